#include "services/game/ZGameFolder.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace twofold {
namespace {

template <class Change>
void TryChange(Change change) {
    try {
        change();
    } catch (const StorageError& error) {
        Log::Error("[ZGameCenter] {}", error.what());
    }
}

}  // namespace

ZGameFolder::ZGameFolder(const std::string& dataDir) {
    if (dataDir.empty()) return;
    root_ = dataDir + "/zgame/";
    TryChange([this] { Files::CreateFolder(root_ + "event"); });
}

bool ZGameFolder::Has(const std::string& name) const {
    return !root_.empty() && Files::Exists(root_ + name);
}

JObject ZGameFolder::ReadObject(const std::string& name) const {
    return JObject::OptParse(Read(name));
}

JArray ZGameFolder::ReadArray(const std::string& name) const {
    return JArray::OptParse(Read(name));
}

void ZGameFolder::Write(const std::string& name, const JCollection& content) const {
    if (!root_.empty()) TryChange([&] { Files::Write(root_ + name, content.ToString(), Files::Flush::ToSystem); });
}

void ZGameFolder::Remove(const std::string& name) const {
    if (!root_.empty()) TryChange([&] { Files::Remove(root_ + name); });
}

std::vector<std::string> ZGameFolder::List(const std::string& subfolder) const {
    return root_.empty() ? std::vector<std::string>() : Files::List(root_ + subfolder);
}

std::string ZGameFolder::Read(const std::string& name) const {
    return root_.empty() ? std::string() : Files::TryRead(root_ + name).value_or("");
}

}  // namespace twofold

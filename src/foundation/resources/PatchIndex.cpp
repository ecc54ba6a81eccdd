#include "foundation/resources/PatchIndex.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/net/WebForm.h"
#include "foundation/data/DESUtil.h"
#include "foundation/resources/ResManager.h"

namespace twofold {

std::string PatchIndex::Full_Index_File_Path() {
    return ResManager::FullDownloadDir().append(INDEX_FILE_NAME);
}

PatchIndex::PatchIndex(const JObject& json, int versionCode)
    : Version(json["Version"].OptInt(versionCode)),
      PatchVersion(json["PatchVersion"].OptInt(0)),
      PatchBaseURL(json["URL"].OptString()),
      PatchInfo(json["Info"].OptString()) {
    for (const JToken& entry : json["Patches"].OptObject()) {
        Patches.emplace_back(entry.Name(),
                             Patch{entry["Version"].OptInt(0), entry["Size"].OptFloat(0), entry["MD5"].OptString()});
    }
}

std::optional<PatchIndex> PatchIndex::ReadFromFile(int versionCode) {
    try {
        return PatchIndex(JToken::Parse(DESFileUtil::DefaultRead(Full_Index_File_Path())).AsObject(), versionCode);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

void PatchIndex::WriteToFile() const {
    JObject patches;
    for (const auto& [name, patch] : Patches) {
        patches.Add(name, JObject{{"Version", patch.Version}, {"Size", patch.Size}, {"MD5", patch.MD5}});
    }
    const JObject json{
        {"Version", Version}, {"PatchVersion", PatchVersion}, {"PatchBaseURL", PatchBaseURL}, {"Patches", patches}};
    DESFileUtil::DefaultWrite(Full_Index_File_Path(), json.ToString());
}

PatchSet PatchIndex::FilterUpdatePatch(const PatchIndex& local, const PatchIndex& server) {
    PatchSet needed;
    for (const auto& [name, patch] : server.Patches) {
        const auto installed = std::ranges::find(local.Patches, name, &PatchSet::value_type::first);
        if (installed == local.Patches.end() || patch.NeedDelete() || installed->second.Version < patch.Version) {
            needed.emplace_back(name, patch);
        }
    }
    return needed;
}

bool PatchIndex::IsPatchName(std::string_view name) {
    using namespace std::string_view_literals;
    const bool hasSeparator = name.find_first_of("/\\\0"sv) != std::string_view::npos;
    const bool onlyDots = name.find_first_not_of('.') == std::string_view::npos;
    return !hasSeparator && !onlyDots && name != INDEX_FILE_NAME;
}

void PatchIndex::UpdatePatch(const std::string& name, const Patch& patch) {
    const auto entry = std::ranges::find(Patches, name, &PatchSet::value_type::first);
    if (entry == Patches.end()) {
        Patches.emplace_back(name, patch);
    } else {
        entry->second = patch;
    }
}

float PatchIndex::TotalPatchSize() const {
    float total = 0;
    for (const auto& [name, patch] : Patches) total += patch.NeedDelete() ? 0 : patch.Size;
    return total;
}

std::string PatchIndex::AddressOf(const std::string& name, const Patch& patch) const {
    // The "!" of the folder separator is legal in an address, so servers get it as it is.
    const std::string escapedName = ReplaceAll(PercentEncode(name), "%21", "!");
    return ReplaceAll(ReplaceAll(PatchBaseURL, "{0}", escapedName), "{1}", std::to_string(patch.Version));
}

}  // namespace twofold

#include "client/core/BaseModule.h"

#include <stdexcept>

#include "client/core/Client.h"
#include "engine/assets/ContentError.h"

namespace twofold {
namespace {

constexpr const char* kNotImplemented = "not implemented";

}  // namespace

void BaseModule::Init(const JsonLiteDB& db, const JObject* json, std::function<void()> done) {
    try {
        InitJsonLiteDB(db, json);
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& error) {
        // A table without a column or a row that the rules need: the game data is damaged, not the save.
        const Client* client = Client::Ins();
        throw ContentError(client ? client->DataFile() : "Data", 0, error.what());
    }
    if (done) done();
}

std::optional<std::string> SelfSavingModule::ToJsonKey() const {
    throw std::logic_error(kNotImplemented);
}

void SelfSavingModule::ToJsonValue() {
    throw std::logic_error(kNotImplemented);
}

}  // namespace twofold

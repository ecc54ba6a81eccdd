#include "client/core/BaseModule.h"

#include <stdexcept>

namespace twofold {
namespace {

constexpr const char* kNotImplemented = "not implemented";

}  // namespace

void BaseModule::Init(const JsonLiteDB& db, const JObject* json, std::function<void()> done) {
    InitJsonLiteDB(db, json);
    if (done) done();
}

std::optional<std::string> SelfSavingModule::ToJsonKey() const {
    throw std::logic_error(kNotImplemented);
}

void SelfSavingModule::ToJsonValue() {
    throw std::logic_error(kNotImplemented);
}

}  // namespace twofold

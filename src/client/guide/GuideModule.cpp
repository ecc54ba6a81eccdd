/*
 * Turns the tutorials on and hands this module to the GuidePort before the base Init runs, then
 * answers questions about the guides held.
 */
#include "client/guide/GuideModule.h"

#include <algorithm>

#include "client/core/Client.h"
#include "client/ports/GuidePort.h"

namespace twofold {

void GuideModule::Init(const JsonLiteDB& db, const JObject* json, std::function<void()> done) {
    Enable = true;
    Client::Ins()->Guides().AddGuides(*this);
    BaseModule::Init(db, json, std::move(done));
}

bool GuideModule::IsGuiding() const {
    return std::ranges::any_of(guides_, &BaseGuide::IsActive);
}

// With no guides this is true, while IsGuiding is false.
bool GuideModule::IsAllEnd() const {
    return std::ranges::all_of(guides_, &BaseGuide::IsEnd);
}

}  // namespace twofold

/*
 * Defines the shared event objects and sends their triggers to the client's analytics module, with
 * parameters paired up from a flat list.
 */
#include "services/analytics/StatEvent.h"

#include "client/core/Client.h"
#include "engine/core/Log.h"
#include "services/analytics/AnalytcsModule.h"

namespace twofold {

const StatEvent StatEvent::解锁英雄("解锁英雄");
const StatEvent StatEvent::获取金币("获取金币");
const StatEvent StatEvent::三个双倍("三个双倍");
const StatEvent StatEvent::自动合成("自动合成");
const StatEvent StatEvent::升级技能("升级技能");

void StatEvent::Trigger(const JObject& param) const {
    // An event triggered while there is no client or no analytics module is dropped silently.
    if (Client::Ins() && Client::Ins()->Analytcs) Client::Ins()->Analytcs->Event(_id, {}, param);
}

JObject StatEvent::Param(const std::vector<JToken>& p) {
    if (p.size() % 2 != 0) Log::Error("Param should be pair!");
    JObject param;
    // Keys "a", 1, "b" give one entry, a with 1.
    for (size_t i = 0; i + 1 < p.size(); i += 2) param.Add(p[i].ToString(), p[i + 1]);
    return param;
}

}  // namespace twofold

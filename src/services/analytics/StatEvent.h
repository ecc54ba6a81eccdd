#pragma once

#include "foundation/json/JCollection.h"

namespace twofold {

// The analytics events around rewarded videos, named by the ids that the host receives. A video button reports one
// label when it is pressed and another when the video was watched: `StatEvent::获取金币.Trigger("获取金币-点击", 1)`.
class StatEvent {
public:
    // Unlocking a hero.
    static const StatEvent 解锁英雄;
    // The gold offer.
    static const StatEvent 获取金币;
    // The gold, drop and speed boosts.
    static const StatEvent 三个双倍;
    // Automatic merging.
    static const StatEvent 自动合成;
    // Upgrading a skill.
    static const StatEvent 升级技能;

    // Takes keys and values in turn.
    template <class... KeysAndValues>
    void Trigger(const KeysAndValues&... p) const {
        Trigger(Param({JToken(p)...}));
    }
    void Trigger(const JObject& param) const;

    // A last key without a value is logged and left out.
    static JObject Param(const std::vector<JToken>& p);

private:
    explicit constexpr StatEvent(const char* id) : _id(id) {}

    const char* _id;
};

}  // namespace twofold

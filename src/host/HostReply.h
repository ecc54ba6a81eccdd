#pragma once

#include <memory>

#include "engine/device/HostApplication.h"
#include "foundation/json/JCollection.h"

namespace twofold {

// The way back to one call's callback. It keeps the callback object of the time of the call: a restarted client
// numbers its callbacks anew, and must not receive an answer that was meant for its predecessor.
class HostReply {
public:
    HostReply(std::shared_ptr<HostCallback> game, int id) : game_(std::move(game)), id_(id) {}

    void Send(const JObject& answer) const {
        if (game_ && id_ != kNoCallback) game_->onCallback(id_, answer.ToString());
    }
    void SendStatus(bool status) const { Send({{"Status", status}}); }

private:
    static constexpr int kNoCallback = -1;

    std::shared_ptr<HostCallback> game_;
    int id_;
};

}  // namespace twofold

/*
 * Sorts a finished request into transfer error, refusal or payload, tested in that order.
 */
#include "services/game/ZGameReply.h"

#include "foundation/json/JCollection.h"

namespace twofold {

ZGameReply ZGameReply::Read(const std::string& transportError, const std::string& body) {
    if (!transportError.empty()) return {.NetErr = transportError};
    const JToken reply = JToken::OptParse(body);
    if (!reply.IsObject()) return {.Err = kFormatError};
    // A text under "E" counts as a refusal even when "P" is there too.
    if (reply["E"].IsString()) return {.Err = reply["E"].AsString()};
    return {.Ret = reply["P"]};
}

}  // namespace twofold

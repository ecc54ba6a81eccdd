/*
 * Waits for a web request frame by frame and hands its error and body to a callback. A missing
 * address travels the same road as a null request.
 */
#include "services/ServiceCall.h"

#include "engine/async/Routine.h"

namespace twofold {
namespace {

Routine Await(WebRequestPtr request, ServiceReplyHandler handler) {
    // This wait comes before the null check, so even an immediate failure reaches the handler
    // after the caller has returned.
    co_await NextFrame();
    if (!request) {
        handler("The service has no address", "");
        co_return;
    }
    while (!request->IsDone()) co_await NextFrame();
    handler(request->Error(), request->Body());
}

}  // namespace

std::string ServiceAddress(const std::string& base, const std::string& path) {
    if (base.empty()) return {};
    return base.substr(0, base.find_last_not_of('/') + 1) + path;
}

void AwaitServiceReply(WebRequestPtr request, ServiceReplyHandler handler) {
    StartFreeTask(Await(std::move(request), std::move(handler)));
}

void PostServiceForm(const std::string& address, const WebForm& form, ServiceReplyHandler handler) {
    AwaitServiceReply(address.empty() ? nullptr : Web::Post(address, form), std::move(handler));
}

}  // namespace twofold

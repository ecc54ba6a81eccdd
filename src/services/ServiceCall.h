#pragma once

#include <functional>
#include <string>

#include "engine/net/Web.h"

namespace twofold {

// `error` is empty unless the transfer failed.
using ServiceReplyHandler = std::function<void(const std::string& error, const std::string& body)>;

// A page of a service; empty when the service has no address.
std::string ServiceAddress(const std::string& base, const std::string& path);

// Runs `handler` in a later frame, unless the client restarts first. A null request stands for a service without an
// address, and fails.
void AwaitServiceReply(WebRequestPtr request, ServiceReplyHandler handler);

// An empty address fails without contacting anything.
void PostServiceForm(const std::string& address, const WebForm& form, ServiceReplyHandler handler);

}  // namespace twofold

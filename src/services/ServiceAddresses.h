#pragma once

#include <string>

namespace twofold {

// The base addresses of the maker's web services. An empty one is never contacted.
struct ServiceAddresses {
    std::string GameServiceURL;
    std::string AdServiceURL;
    std::string AccountServiceURL;
    std::string UserCenterURL;
    // The game's store page.
    std::string ShareURL;
};

// A page of a service. It is empty when the service has no address, and a request to it then fails at once.
inline std::string ServiceAddress(const std::string& base, const std::string& path) {
    return base.empty() ? base : base.substr(0, base.find_last_not_of('/') + 1) + path;
}

}  // namespace twofold

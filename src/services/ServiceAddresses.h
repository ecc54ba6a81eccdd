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

}  // namespace twofold

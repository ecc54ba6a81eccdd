#pragma once

#include <functional>
#include <string>

namespace twofold {

// Shows web pages in the player's own browser.
class Browser {
public:
    using Launcher = std::function<bool(const std::string& url)>;

    // False, with a line in the log, when the address is not http or https or no browser could be started.
    static bool Open(const std::string& url);
    // Lets tests and tools stand in for the browser. An empty function brings the real one back.
    static void SetLauncher(Launcher launcher);
};

}  // namespace twofold

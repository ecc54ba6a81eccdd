#include "engine/net/Browser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "engine/core/Log.h"
#include "engine/net/Web.h"

namespace twofold {
namespace {

Browser::Launcher replacement;

// The address is passed as one argument and no shell sees it.
bool LaunchDesktopBrowser(const std::string& url) {
    std::string program = "xdg-open";
    std::string address = url;
    char* const arguments[] = {program.data(), address.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return false;

    // The opener may live as long as the browser does, so it is collected off the main thread.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace

bool Browser::Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Warning("[Browser] Only http and https addresses are opened");
        return false;
    }
    const bool opened = replacement ? replacement(url) : LaunchDesktopBrowser(url);
    if (!opened) Log::Warning("[Browser] No browser could be started");
    return opened;
}

void Browser::SetLauncher(Launcher launcher) {
    replacement = std::move(launcher);
}

}  // namespace twofold

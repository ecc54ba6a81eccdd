/*
 * Forks a process and talks to it over one socket pair, which serves as its standard input and
 * output. In the child, LiveAsChild runs the work and never returns; in the parent, ReadMore
 * collects output in unread_, from which ReadLine and ReadRest take their share. Wait stores the
 * exit code, and from then on neither Kill nor Wait touches the process id again.
 */
#include "stress/ChildProcess.h"

#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <utility>

namespace twofold {
namespace {

constexpr int kSignalExitBase = 128;

[[noreturn]] void Fail(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

[[noreturn]] int Execute(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    // Returns only on failure. The exception then ends in LiveAsChild, which prints it and exits
    // with 1.
    execvp(arguments.front(), arguments.data());
    Fail("Cannot run " + command.front());
}

[[noreturn]] void LiveAsChild(int channel, const std::function<int()>& work) {
    // The kernel kills this process when its parent dies, so a killed parent leaves no child
    // running.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The copies that dup2 makes lack the close-on-exec flag, so they survive execvp while the
    // original ends are closed by it.
    dup2(channel, STDIN_FILENO);
    dup2(channel, STDOUT_FILENO);
    // A socket would get full buffering. With line buffering a finished line goes out at once and
    // is not lost in a SIGKILL.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    int code = 1;
    try {
        code = work();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    std::fflush(stdout);
    // The handlers that `exit` would run belong to the parent.
    std::_Exit(code);
}

}  // namespace

ChildProcess::ChildProcess(const std::function<int()>& work) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) Fail("Cannot connect to a process");
    // Output still buffered at the fork would be copied into the child and written twice.
    std::fflush(nullptr);
    id_ = fork();
    if (id_ == 0) LiveAsChild(ends[1], work);
    // While the parent held this end open, reading would never see the end of the child's output.
    close(ends[1]);
    channel_ = ends[0];
    if (id_ > 0) return;
    close(channel_);
    Fail("Cannot start a process");
}

ChildProcess::ChildProcess(const std::vector<std::string>& command) : ChildProcess([&] { return Execute(command); }) {}

ChildProcess::~ChildProcess() {
    // Must come before Wait, which would otherwise block for as long as the process cares to run.
    Kill();
    Wait();
    close(channel_);
}

void ChildProcess::WriteLine(const std::string& line) {
    const std::string bytes = line + '\n';
    // Without MSG_NOSIGNAL, writing to a process that has ended would kill this one with SIGPIPE
    // instead of giving an error.
    if (send(channel_, bytes.data(), bytes.size(), MSG_NOSIGNAL) != std::ssize(bytes)) Fail("Cannot write " + line);
}

void ChildProcess::EndInput() {
    shutdown(channel_, SHUT_WR);
}

std::optional<std::string> ChildProcess::ReadLine() {
    while (unread_.find('\n') == std::string::npos) {
        if (!ReadMore()) return std::nullopt;
    }
    std::string line = unread_.substr(0, unread_.find('\n'));
    unread_.erase(0, line.size() + 1);
    return line;
}

std::string ChildProcess::ReadRest() {
    while (ReadMore()) {
    }
    return std::exchange(unread_, {});
}

bool ChildProcess::ReadMore() {
    char bytes[BUFSIZ];
    const ssize_t count = TEMP_FAILURE_RETRY(read(channel_, bytes, sizeof bytes));
    if (count > 0) unread_.append(bytes, count);
    return count > 0;
}

void ChildProcess::Kill() {
    // Once the process has been waited for, its id may belong to another one.
    if (!exitCode_) kill(id_, SIGKILL);
}

int ChildProcess::Wait() {
    if (!exitCode_) {
        int status = 0;
        TEMP_FAILURE_RETRY(waitpid(id_, &status, 0));
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalExitBase + WTERMSIG(status);
    }
    return *exitCode_;
}

}  // namespace twofold

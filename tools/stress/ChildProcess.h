#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace twofold {

// Another process, whose standard input and output are connected to this object. It is killed when the object ends
// before it does.
class ChildProcess {
public:
    // Runs `work` in a copy of this process, which ends with the number that it returns. An exception is written to
    // standard error and ends it with 1.
    explicit ChildProcess(const std::function<int()>& work);
    // Runs the program that the first word names; the PATH is searched.
    explicit ChildProcess(const std::vector<std::string>& command);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void WriteLine(const std::string& line);
    void EndInput();
    // Nothing once its output has ended. A last line without its line break is left out.
    std::optional<std::string> ReadLine();
    // All that it has yet to write.
    std::string ReadRest();

    // Sends SIGKILL. What it has written can still be read.
    void Kill();
    // Its exit code, or 128 plus the number of the signal that ended it.
    int Wait();

    pid_t Id() const { return id_; }

private:
    bool ReadMore();

    pid_t id_ = -1;
    int channel_ = -1;
    std::string unread_;
    std::optional<int> exitCode_;
};

}  // namespace twofold

/*
 * Sends every line through Write, which passes it to the observer first and then, if the output is
 * on, to standard error. The switch, the exception count, the missing names and the observer share
 * one state.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace twofold {
namespace {

struct LogState {
    bool enabled = true;
    int exceptions = 0;
    std::vector<std::string> missing;
    Log::Observer observer;
};

LogState& State() {
    // Built on first use, so that static objects elsewhere can log while they are being
    // constructed.
    static LogState state;
    return state;
}

}  // namespace

void Log::Alert(std::string_view line) {
    // Puts the former setting back afterwards, so an alert does not leave a muted log switched on.
    const bool wasEnabled = std::exchange(State().enabled, true);
    Error(line);
    State().enabled = wasEnabled;
}

void Log::Exception(const std::exception& exception) {
    ++State().exceptions;
    Error("[Exception] {}", exception.what());
}

int Log::ExceptionCount() {
    return State().exceptions;
}

void Log::Missing(std::string_view name) {
    auto& missing = State().missing;
    // Each name is kept once, in the order of its first request.
    if (std::ranges::find(missing, name) == missing.end()) missing.emplace_back(name);
}

const std::vector<std::string>& Log::MissingNames() {
    return State().missing;
}

void Log::SetEnabled(bool enabled) {
    State().enabled = enabled;
}

bool Log::IsEnabled() {
    return State().enabled;
}

void Log::SetObserver(Observer observer) {
    State().observer = std::move(observer);
}

// The observer stays set.
void Log::Reset() {
    State().enabled = true;
    State().exceptions = 0;
    State().missing.clear();
}

bool Log::IsHeard() {
    return State().enabled || State().observer;
}

void Log::Write(Level level, std::string_view line) {
    if (State().observer) State().observer(level, line);
    if (!State().enabled) return;
    // In the order of Level, whose value is the index.
    constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
    // The length is passed along because a string_view need not end in a null character.
    std::fprintf(stderr, "%s%.*s\n", kPrefixes[static_cast<int>(level)], static_cast<int>(line.size()), line.data());
}

}  // namespace twofold

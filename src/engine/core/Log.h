#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace twofold {

// The program's log, written to standard error. Each level takes a finished line, or a format and its arguments.
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Observer = std::function<void(Level, std::string_view)>;

    static void Info(std::string_view line) { Write(Level::Info, line); }
    static void Warning(std::string_view line) { Write(Level::Warning, line); }
    static void Error(std::string_view line) { Write(Level::Error, line); }

    template <class First, class... Rest>
    static void Info(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        if (IsHeard()) Info(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }
    template <class First, class... Rest>
    static void Warning(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        Warning(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }
    template <class First, class... Rest>
    static void Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        Error(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }

    // An error that the player must hear of, so it is written even while the output is switched off.
    static void Alert(std::string_view line);

    // Logs and counts an exception that nobody handled.
    static void Exception(const std::exception& exception);
    static int ExceptionCount();

    // Records a text key, sprite or template that was asked for in vain.
    static void Missing(std::string_view name);
    static const std::vector<std::string>& MissingNames();

    // Switches the output on or off; the observer hears every line either way.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    static void SetObserver(Observer observer);

    // Forgets the counts and switches the output on.
    static void Reset();

private:
    static bool IsHeard();
    static void Write(Level level, std::string_view line);
};

// Runs `action`; an exception from it is logged and counted, and the caller goes on.
template <class Action>
void Guarded(Action&& action) {
    try {
        action();
    } catch (const std::exception& exception) {
        Log::Exception(exception);
    }
}

}  // namespace twofold

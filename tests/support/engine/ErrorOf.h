#pragma once

#include <string>

namespace twofold {

// The message of the exception that an action throws, or "no error".
template <class Exception, class Action>
std::string ErrorOf(Action action) {
    try {
        action();
    } catch (const Exception& error) {
        return error.what();
    }
    return "no error";
}

}  // namespace twofold

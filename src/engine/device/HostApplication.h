#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace twofold {

class HostObject;

// A call that the host cannot serve: an unknown class or method, or arguments of the wrong kind.
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The game's object that the host calls back, from whichever thread it likes.
class HostCallback {
public:
    virtual ~HostCallback() = default;

    // The name of the host's interface that this object stands for.
    virtual const std::string& InterfaceName() const = 0;
    virtual void onCallback(int id, const std::string& content) = 0;
    virtual void onEvent(const std::string& event, const std::string& content) = 0;
};

struct HostJsonArray {
    std::string text;

    bool operator==(const HostJsonArray&) const = default;
};

using HostMapValue = std::variant<std::string, int, bool, double, HostJsonArray>;
using HostMap = std::vector<std::pair<std::string, HostMapValue>>;
using HostBytes = std::vector<uint8_t>;

// What crosses the boundary as an argument or a result.
using HostValue = std::variant<std::monostate, bool, int, int64_t, std::string, HostBytes, HostMap, HostObject*,
                               std::shared_ptr<HostCallback>>;
using HostArguments = std::vector<HostValue>;

// One of the host's classes, with its static methods, or one of its instances. The host owns it.
class HostObject {
public:
    virtual ~HostObject() = default;

    // Throws HostError.
    virtual HostValue Call(const std::string& method, const HostArguments& arguments) = 0;
};

// The application that the game runs inside, which owns advertising, billing, sharing and quitting. The program owns
// it, and calls it on the main thread only.
class HostApplication {
public:
    virtual ~HostApplication() = default;

    virtual std::string Identifier() const = 0;
    // Throws HostError when there is no such class.
    virtual HostObject& FindClass(const std::string& name) = 0;
};

}  // namespace twofold

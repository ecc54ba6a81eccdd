#pragma once

#include <functional>
#include <string>

namespace twofold {

class JObject;
class Object;

// What the client root and its configuration ask of the game service and the host. By default there is neither.
class ServicePort {
public:
    virtual ~ServicePort() = default;

    // Hands the daily notifications to the host when the game goes to the background, and takes them back.
    virtual void RegisterNotifications() {}
    virtual void CleanNotifications() {}

    virtual std::string CheckUpdateURL() const { return {}; }
    virtual std::string FeedbackURL() const { return {}; }
    // The game's store page, shared unless the configuration names another address.
    virtual std::string DefaultShareURL() const { return {}; }
    // Calls `listener` with each configuration that the game service delivers, for as long as `owner` lives.
    virtual void ListenForServerConfig(Object* /*owner*/, std::function<void(const JObject&)> /*listener*/) {}
};

}  // namespace twofold

/*
 * Builds the client setup, the host and the services from the settings, then fills the client's
 * and the services' ports with the implementations from the upper floors.
 */
#include "app/Wiring.h"

#include "battle/SceneBattle.h"
#include "screens/dialogs/ServiceDialogs.h"
#include "tutorials/Tutorials.h"

namespace twofold {
namespace {

// The addresses go in by position, so their order here has to match ServiceAddresses.
ServiceAddresses ReadAddresses(const JObject& settings) {
    const auto address = [&](const char* key) { return settings[key].OptString(); };
    return {address("GameServiceURL"), address("AdServiceURL"), address("AccountServiceURL"), address("UserCenterURL"),
            address("ShareURL")};
}

}  // namespace

// services_ receives client_ and host_, which works because both are declared before it and so are
// built first and destroyed after it. The ports are still unfilled at that point; the body fills
// them.
Wiring::Wiring(const JObject& settings, std::optional<std::string> clientConfig)
    : host_(settings["HostConfig"].OptObject()), services_(client_, host_, ReadAddresses(settings)) {
    client_.ConfigText = std::move(clientConfig);
    client_.Dialogs = std::make_shared<ScreenDialogs>();
    client_.Battle = std::make_shared<SceneBattle>();
    client_.Guides = std::make_shared<Tutorials>();
    services_.Dialogs = std::make_shared<ServiceDialogs>();
}

Wiring::~Wiring() = default;

}  // namespace twofold

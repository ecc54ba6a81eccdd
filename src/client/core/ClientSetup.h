#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "client/core/BaseModule.h"
#include "client/ports/BattlePort.h"
#include "client/ports/DialogPort.h"
#include "client/ports/GuidePort.h"
#include "client/ports/ServicePort.h"
#include "client/ports/VideoPort.h"

namespace twofold {

class AdsModule;
class AnalytcsModule;
class IAPModule;
class LoginModule;
class NativeModule;
class NotificationModule;

// Makes a module of a class that the client knows only by name. Until it is supplied, the client goes without.
template <class T>
class ModuleSupply {
public:
    // Makes the module and points the client's field at it.
    using Factory = std::function<std::unique_ptr<BaseModule>(T*& field)>;

    // To be called where the class is complete.
    template <class Module = T>
    void Supply() {
        make_ = [](T*& field) -> std::unique_ptr<BaseModule> {
            auto module = std::make_unique<Module>();
            field = module.get();
            return module;
        };
    }

    void SupplyWith(Factory make) { make_ = std::move(make); }
    std::unique_ptr<BaseModule> Make(T*& field) const { return make_ ? make_(field) : nullptr; }

private:
    Factory make_;
};

// What the floors above plug into the client. Each client root takes a copy when it is created.
struct ClientSetup {
    // The installed setup; without one, a setup with nothing plugged in.
    static ClientSetup Current();

    std::shared_ptr<BattlePort> Battle = std::make_shared<BattlePort>();
    std::shared_ptr<DialogPort> Dialogs = std::make_shared<DialogPort>();
    std::shared_ptr<VideoPort> Video = std::make_shared<VideoPort>();
    std::shared_ptr<ServicePort> Services = std::make_shared<ServicePort>();
    std::shared_ptr<GuidePort> Guides = std::make_shared<GuidePort>();

    ModuleSupply<NativeModule> Native;
    ModuleSupply<AdsModule> Ads;
    ModuleSupply<AnalytcsModule> Analytcs;
    ModuleSupply<LoginModule> Login;
    ModuleSupply<IAPModule> IAP;
    ModuleSupply<NotificationModule> Notification;

    // Plain JSON texts that stand in for the resources "ClientConfig" and "Data".
    std::optional<std::string> ConfigText;
    std::optional<std::string> DataText;
};

// The setup for every client root created while it lives, also after a restart. The application or a test owns it.
class InstalledClientSetup : public ClientSetup {
public:
    InstalledClientSetup();
    ~InstalledClientSetup();
    InstalledClientSetup(const InstalledClientSetup&) = delete;
    InstalledClientSetup& operator=(const InstalledClientSetup&) = delete;

private:
    const ClientSetup* previous_;
};

}  // namespace twofold

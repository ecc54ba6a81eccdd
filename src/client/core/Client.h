#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace twofold {

class AdsModule;
class AnalytcsModule;
class BagModule;
class BaseModule;
class BattlePort;
class ClientConfig;
class ComposeModule;
class DialogPort;
class EquipModule;
class EventModule;
class GameModule;
class GuideModule;
class GuidePort;
class IAPModule;
class JsonLiteDB;
class LoginModule;
class NativeModule;
class NotificationModule;
class PlayerModule;
class PrizeModule;
class PVEModule;
class PVPModule;
class ServicePort;
class SkillModule;
class TaskModule;
struct TextAsset;
class TransferModule;
class VideoPort;
class WordFilterModule;
struct ClientSetup;
template <class T>
class ModuleSupply;

// The root of all client state. The launcher creates it; it survives scene loads, owns the configuration and the
// modules, and brings the modules up one after another.
class Client : public Component {
public:
    using FailureHandler = std::function<void(std::exception_ptr)>;

    explicit Client(const ClientSetup& setup);
    ~Client() override;

    // Makes the scene object "Client" with a new root and its frame driver. Throws when the configuration is broken.
    static Client* Create();
    static Client* Ins();
    static bool IsInited();

    // Brings all modules up and then runs `cb`. A broken table or saved value stops the start with an exception. As a
    // module may finish frames later, long after this call has returned, `onFailure` receives that exception when it is
    // given; otherwise it is thrown at whoever drives the start at that moment.
    void Init(std::function<void()> cb, FailureHandler onFailure = {});
    // Saves as a quit does, tears everything down and starts again from the launcher.
    void RestartGame();
    // Destroys the client's scene object.
    void Destroy();

    // The ways up to the floors above. They are always there; one that nobody plugged in does nothing.
    BattlePort& Battle() const;
    DialogPort& Dialogs() const;
    VideoPort& Video() const;
    ServicePort& Services() const;
    GuidePort& Guides() const;

    // The file that the game data came from, for messages.
    const std::string& DataFile() const { return dataFile_; }

    bool Inited = false;
    std::unique_ptr<ClientConfig> Config;

    // Null until Init, and the six service modules also when the setup does not supply them.
    NativeModule* Native = nullptr;
    EventModule* Event = nullptr;
    AdsModule* Ads = nullptr;
    AnalytcsModule* Analytcs = nullptr;
    LoginModule* Login = nullptr;
    IAPModule* IAP = nullptr;
    NotificationModule* Notification = nullptr;
    GameModule* Game = nullptr;
    TaskModule* Task = nullptr;
    SkillModule* Skill = nullptr;
    EquipModule* Equip = nullptr;
    ComposeModule* Compose = nullptr;
    BagModule* Bag = nullptr;
    PlayerModule* Player = nullptr;
    PVPModule* PVP = nullptr;
    PVEModule* PVE = nullptr;
    PrizeModule* Prize = nullptr;
    GuideModule* Guide = nullptr;
    WordFilterModule* WordFilter = nullptr;
    TransferModule* Transfer = nullptr;

protected:
    void OnPause(bool paused) override;
    void OnDestroy() override;

private:
    void AddModules();
    template <class T>
    void AddModule(T*& field);
    template <class T>
    void AddModule(T*& field, const ModuleSupply<T>& supply);
    void LoadTables();
    void LoadTables(const TextAsset& data);
    void InitModules(std::function<void()> cb);
    void FinishInit(const std::function<void()>& cb);
    void RunInitStep(const std::function<void()>& step);

    std::unique_ptr<const ClientSetup> setup_;
    std::vector<std::unique_ptr<BaseModule>> modList_;
    std::unique_ptr<JsonLiteDB> db_;
    std::string dataFile_ = "Data";
    FailureHandler onFailure_;
};

}  // namespace twofold

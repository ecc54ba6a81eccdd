#include "client/core/Client.h"

#include <stdexcept>

#include "client/compose/ComposeModule.h"
#include "client/config/ClientConfig.h"
#include "client/core/AsyncExt.h"
#include "client/core/ClientSetup.h"
#include "client/core/EventModule.h"
#include "client/core/SaveAlarm.h"
#include "client/core/SavedJson.h"
#include "client/core/Utility.h"
#include "client/equip/BagModule.h"
#include "client/equip/EquipModule.h"
#include "client/game/GameModule.h"
#include "client/guide/GuideModule.h"
#include "client/player/PlayerModule.h"
#include "client/player/WordFilterModule.h"
#include "client/prize/PrizeModule.h"
#include "client/pve/PVEModule.h"
#include "client/pvp/PVPModule.h"
#include "client/skill/SkillModule.h"
#include "client/tasks/TaskModule.h"
#include "client/transfer/TransferModule.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "foundation/json/JsonException.h"
#include "foundation/resources/LResources.h"

namespace twofold {
namespace {

constexpr const char* kLauncherScene = "Menu";

Ref<Client> instance;

}  // namespace

Client::Client(const ClientSetup& setup) : setup_(std::make_unique<ClientSetup>(setup)) {
    Config = setup.ConfigText ? ClientConfig::FromText(*setup.ConfigText, Services()) : ClientConfig::Load(Services());
}

Client::~Client() = default;

Client* Client::Create() {
    auto client = std::make_unique<Client>(ClientSetup::Current());
    instance = client.get();
    Node* node = Node::Create("Client");
    Scenes::Keep(node);
    node->Attach(std::move(client));
    node->AddComponent<Utility>();
    node->AddComponent<SaveAlarm>();
    return instance;
}

Client* Client::Ins() {
    return instance;
}

bool Client::IsInited() {
    return instance && instance->Inited;
}

BattlePort& Client::Battle() const {
    return *setup_->Battle;
}

DialogPort& Client::Dialogs() const {
    return *setup_->Dialogs;
}

VideoPort& Client::Video() const {
    return *setup_->Video;
}

ServicePort& Client::Services() const {
    return *setup_->Services;
}

GuidePort& Client::Guides() const {
    return *setup_->Guides;
}

void Client::Init(std::function<void()> cb, FailureHandler onFailure) {
    Log::Info("客户端开始初始化");
    onFailure_ = std::move(onFailure);
    RunInitStep([&] {
        AddModules();
        LoadTables();
        InitModules(std::move(cb));
    });
}

template <class T>
void Client::AddModule(T*& field) {
    ModuleSupply<T> supply;
    supply.Supply();
    AddModule(field, supply);
}

template <class T>
void Client::AddModule(T*& field, const ModuleSupply<T>& supply) {
    if (auto module = supply.Make(field)) modList_.push_back(std::move(module));
}

// Later modules rely on earlier ones: the roster, for one, finds its worn items among those already loaded.
void Client::AddModules() {
    AddModule(Native, setup_->Native);
    AddModule(Event);
    AddModule(Ads, setup_->Ads);
    AddModule(Analytcs, setup_->Analytcs);
    AddModule(Login, setup_->Login);
    AddModule(IAP, setup_->IAP);
    AddModule(Notification, setup_->Notification);
    AddModule(Equip);
    AddModule(Game);
    AddModule(Skill);
    AddModule(Compose);
    AddModule(Bag);
    AddModule(Player);
    AddModule(PVP);
    AddModule(PVE);
    AddModule(Prize);
    AddModule(Guide);
    AddModule(WordFilter);
    AddModule(Transfer);
    AddModule(Task);
}

void Client::LoadTables() {
    db_ = std::make_unique<JsonLiteDB>();
    if (setup_->DataText) return db_->Load(*setup_->DataText);
    const auto data = LResources::Load<TextAsset>("Data");
    if (!data) throw std::runtime_error("The resource \"Data\" is missing");
    try {
        LoadTables(*data);
    } catch (const ContentError& error) {
        // The built-in tables stand in for a download that is not even JSON. One that the modules cannot take stops
        // the start by its name, since they have read it by then.
        const auto builtIn = ResManager::IsDownload(data->file) ? LResources::LoadBuiltIn<TextAsset>("Data") : nullptr;
        if (!builtIn) throw;
        Log::Error("[Client] The download cannot be used, so the built-in game data stands in: {}", error.what());
        LoadTables(*builtIn);
    }
}

void Client::LoadTables(const TextAsset& data) {
    db_ = std::make_unique<JsonLiteDB>();
    dataFile_ = data.file;
    try {
        db_->Load(data.text);
    } catch (const JsonException& error) {
        throw ContentError(data.file, 0, error.what());
    }
}

void Client::InitModules(std::function<void()> cb) {
    std::vector<BaseModule*> modules;
    for (const auto& module : modList_) modules.push_back(module.get());
    // A module may answer after a restart has taken this root away.
    const Ref<Client> self = this;
    AsyncExt::ForEachAsync(
        std::move(modules),
        [self](BaseModule* module, const AsyncExt::Continuation& next) {
            if (self) self->RunInitStep([&] { module->Init(*self->db_, nullptr, next); });
        },
        [self, cb = std::move(cb)] {
            if (self) self->RunInitStep([&] { self->FinishInit(cb); });
        });
}

void Client::FinishInit(const std::function<void()>& cb) {
    // Every module has copied what it needs out of the tables, so the document's tree goes before the board is built.
    db_.reset();
    for (const auto& module : modList_) module->Ready();
    Log::Info("客户端初始化结束");
    if (cb) cb();
    Inited = true;
}

void Client::RunInitStep(const std::function<void()>& step) {
    try {
        try {
            step();
        } catch (const SaveMismatch& error) {
            // A save that a download of the game data cannot take is no fault of the save's.
            if (!ResManager::IsDownload(dataFile_)) throw;
            throw ContentError(dataFile_, 0, fmt::format("lacks what the save holds: {}", error.what()));
        }
    } catch (const std::exception&) {
        // The modules before the one that failed may have written defaults; the save must stay as it was found.
        Preferences::DropUncommitted();
        if (!onFailure_) throw;
        onFailure_(std::current_exception());
    }
}

void Client::RestartGame() {
    Utility::SaveModules();
    Scenes::DestroyEverything();
    Scenes::Load(kLauncherScene);
}

void Client::Destroy() {
    GetNode()->Destroy();
}

void Client::OnPause(bool paused) {
    if (!Inited) return;
    if (paused) {
        Services().RegisterNotifications();
    } else {
        Services().CleanNotifications();
    }
}

void Client::OnDestroy() {
    for (const auto& module : modList_) Guarded([&] { module->Destroy(); });
    if (instance == this) instance = nullptr;
}

}  // namespace twofold

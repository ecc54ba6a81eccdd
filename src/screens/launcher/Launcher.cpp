#include "screens/launcher/Launcher.h"

#include <algorithm>

#include "client/config/ClientConfig.h"
#include "client/config/Defines.h"
#include "client/core/Client.h"
#include "client/game/GameModule.h"
#include "engine/assets/ContentError.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "foundation/data/PlayerPrefsAES.h"
#include "foundation/data/SaveError.h"
#include "foundation/localization/LString.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/LocalizedDict.h"
#include "foundation/resources/UpdateManager.h"
#include "foundation/ui/AudioManager.h"
#include "foundation/util/TimeUtil.h"
#include "screens/board/GameBoard.h"
#include "screens/launcher/GameScene.h"
#include "screens/launcher/UpdateDialog.h"
#include "services/bridge/NativeModule.h"

namespace twofold {
namespace {

constexpr bool kUpdatesEnabled = false;
constexpr std::int64_t kUpdateCheckSeconds = 3 * 60 * 60;

LanguageEnum ChooseLanguage() {
    const std::string name = ToLowerAscii(PlayerPrefsAES::GetString("lang"));
    if (const auto saved = ParseLanguage(name); saved && *saved != LanguageEnum::unkonwn) return *saved;
    const LanguageEnum system = Localization::SystemLang();
    const bool isTranslated = std::ranges::count(Defines::Languages, system, ParseLanguage) > 0;
    return isTranslated ? system : LanguageEnum::en;
}

}  // namespace

void Launcher::Bind(Binder& bind) {
    bind.Field("goBg", goBg);
    bind.Optional("goLoading", goLoading);
}

void Launcher::LoadTexts() {
    Localization::Init(ChooseLanguage());
    LString::Load_VornText();
    LString::Load_ScriptText();
    LString::Load_UIPrefabText();
}

void Launcher::OnStart() {
    try {
        LoadTexts();
        StartClient();
    } catch (const std::exception&) {
        Fail(std::current_exception());
    }
}

void Launcher::StartClient() {
    Client* client = Client::Create();
    if (goLoading) goLoading->SetActive(true);
    UpdateManager::Ins()->Init(client->Config->VersionCode, kUpdatesEnabled);
    goBg->SetActive(true);
    client->Init([self = Ref(this)] { self->OnClientReady(); }, Fail);
}

void Launcher::OnClientReady() {
    LoadGame();
    CheckUpdateIfNeed();
    if (goLoading) goLoading->SetActive(false);
    if (AudioManager* audio = AudioManager::Ins()) audio->PlayRandomMusic();
}

void Launcher::LoadGame() {
    // The battle cannot start from a campaign position that the tables lack, and there it would only be logged.
    Client::Ins()->Game->NowMapData();
    GameBoard::Show();
    Scenes::Load(kGameScene);
}

void Launcher::Fail(std::exception_ptr cause) {
    Engine& engine = *Engine::Ins();
    // Whatever the start wrote so far stays out of the save.
    Preferences::DropUncommitted();
    try {
        std::rethrow_exception(cause);
    } catch (const SaveError& error) {
        engine.Fail(fmt::format("The save {}/prefs.db could not be loaded and was left as it is: {}", engine.DataDir(),
                                error.what()));
    } catch (const ContentError& error) {
        engine.Fail(fmt::format("A file of the game is damaged; the save was left as it is: {}", error.what()));
    } catch (const std::exception& error) {
        engine.Fail(fmt::format("An internal error stopped the start; the save was left as it is: {}", error.what()));
    }
}

void Launcher::OnPause(bool paused) {
    if (!paused && passUpdateTime != 0 && Client::IsInited()) CheckUpdateIfNeed();
}

void Launcher::OnDestroy() {
    LocalizedDict::Ins()->UnLoad();
}

void Launcher::CheckUpdateIfNeed() {
    if (TimeUtil::Timestamp() - passUpdateTime <= kUpdateCheckSeconds) return;
    const Client& client = *Client::Ins();
    const JObject customData{{"appId", client.Config->ZGameAppID},
                             {"pkgType", client.Native ? client.Native->GetPkgType() : ""},
                             {"udid", client.Native ? client.Native->GetDeviceID() : ""}};
    UpdateManager::Ins()->CheckUpdate(client.Config->CheckUpdateURL, customData, this);
}

void Launcher::OnPassUpdate() {
    passUpdateTime = TimeUtil::Timestamp();
    Engine::Ins()->AtShutdown([] { passUpdateTime = 0; });
    if (hasPatch == PatchState::Downloading) hasPatch = PatchState::Installed;
    RestartIfUpdate();
}

void Launcher::RestartIfUpdate() {
    if (hasPatch != PatchState::Installed) return;
    Client::Ins()->RestartGame();
    hasPatch = PatchState::None;
}

void Launcher::OnFindMainUpdate(const std::string& /*info*/) {
    UpdateDialog::Show([] { UpdateManager::Ins()->GoToMainUpdate(); });
}

void Launcher::OnFindPatchUpdate(const std::string& info, float size) {
    Log::Info("Find patch: {}, {}", info, size);
    hasPatch = PatchState::Downloading;
    UpdateManager::Ins()->GotoPatchUpdate();
}

void Launcher::OnError(const std::string& error) {
    Log::Error("热更新出错: {}", error);
}

TWOFOLD_COMPONENT(Launcher);

}  // namespace twofold

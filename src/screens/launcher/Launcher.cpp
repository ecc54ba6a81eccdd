/*
 * Brings the game from the start scene to the board and the battle. OnStart registers this
 * component as ModMenu's road, loads the texts and starts the client, which later answers with
 * OnClientReady or Fail. Once the client is ready, the menu is told to load the game and to check
 * for updates. The public overrides are the menu's way back into the game, and they read the
 * client singleton, so all but IsClientInited need the client to exist.
 */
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
#include "screens/board/GameBoard.h"
#include "screens/launcher/GameScene.h"
#include "screens/launcher/UpdateDialog.h"
#include "services/bridge/NativeModule.h"

namespace twofold {
namespace {

constexpr bool kUpdatesEnabled = false;

// Takes the saved language first, then the system's if the game lists it, and English last. The
// saved name is lowered before parsing, so a stored "EN" is looked up as "en". A name that does
// not parse, or that parses to `unkonwn`, counts as no choice.
LanguageEnum ChooseLanguage() {
    const std::string name = ToLowerAscii(PlayerPrefsAES::GetString("lang"));
    if (const auto saved = ParseLanguage(name); saved && *saved != LanguageEnum::unkonwn) return *saved;
    const LanguageEnum system = Localization::SystemLang();
    // ParseLanguage is the projection here: each listed name is parsed, and the result is compared
    // with the system's language.
    const bool isTranslated = std::ranges::count(Defines::Languages, system, ParseLanguage) > 0;
    return isTranslated ? system : LanguageEnum::en;
}

}  // namespace

void Launcher::LoadTexts() {
    Localization::Init(ChooseLanguage());
    LString::Load_VornText();
    LString::Load_ScriptText();
    LString::Load_UIPrefabText();
}

void Launcher::OnStart() {
    menu_ = GetComponent<ModMenu>();
    menu_->SetRoad(this);
    // This catches only what is thrown before OnStart returns. Later failures of the client reach
    // the same Fail through the callback given to Client::Init.
    try {
        LoadTexts();
        StartClient();
    } catch (const std::exception&) {
        Fail(std::current_exception());
    }
}

void Launcher::StartClient() {
    Client* client = Client::Create();
    if (menu_->goLoading) menu_->goLoading->SetActive(true);
    UpdateManager::Ins()->Init(client->Config->VersionCode, kUpdatesEnabled);
    if (menu_->goBg) menu_->goBg->SetActive(true);
    // The callback holds a Ref to this component instead of a bare pointer, as the client may
    // answer after this function has returned.
    client->Init([self = Ref(this)] { self->OnClientReady(); }, Fail);
}

void Launcher::OnClientReady() {
    menu_->LoadGame();
    menu_->CheckUpdateIfNeed();
    // The loading node is hidden only after the calls that load the game and check for updates.
    if (menu_->goLoading) menu_->goLoading->SetActive(false);
    if (AudioManager* audio = AudioManager::Ins()) audio->PlayRandomMusic();
}

void Launcher::OpenBoardAndBattle() {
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
        // Rethrowing lets the handlers sort the cause by type. The first handler that matches
        // wins, so the general std::exception has to stay last, or it would take over the messages
        // for a bad save and for damaged content.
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

void Launcher::OnDestroy() {
    // The menu must not keep a pointer to a destroyed road. `menu_` is still null if OnStart never
    // ran.
    if (menu_) menu_->SetRoad(nullptr);
    LocalizedDict::Ins()->UnLoad();
}

bool Launcher::IsClientInited() const {
    return Client::IsInited();
}

std::string Launcher::UpdateCheckURL() const {
    return Client::Ins()->Config->CheckUpdateURL;
}

// Without the native bridge the package type and device id are sent as empty strings, while the
// app id still comes from the configuration.
JObject Launcher::UpdateCheckData() const {
    const Client& client = *Client::Ins();
    return {{"appId", client.Config->ZGameAppID},
            {"pkgType", client.Native ? client.Native->GetPkgType() : ""},
            {"udid", client.Native ? client.Native->GetDeviceID() : ""}};
}

void Launcher::RestartClient() {
    Client::Ins()->RestartGame();
}

void Launcher::OfferMainUpdate(std::function<void()> update) {
    UpdateDialog::Show(std::move(update));
}

TWOFOLD_COMPONENT(Launcher);

}  // namespace twofold

#pragma once

#include <exception>

#include "engine/scene/Component.h"
#include "foundation/ui/ModMenu.h"

namespace twofold {

// The road from the start scene to a running game: language, texts and client. It sits beside ModMenu, outlives the
// start scene with it, and gives the root what it needs of the game to load it and to follow updates.
class Launcher : public Component, public ModMenu::Road {
public:
    // Chooses the interface language and loads its text tables.
    static void LoadTexts();
    // Ends the game with a message on why it could not start.
    static void Fail(std::exception_ptr cause);

    void OpenBoardAndBattle() override;
    bool IsClientInited() const override;
    std::string UpdateCheckURL() const override;
    JObject UpdateCheckData() const override;
    void RestartClient() override;
    void OfferMainUpdate(std::function<void()> update) override;

private:
    void OnStart() override;
    void OnDestroy() override;

    void StartClient();
    void OnClientReady();

    Ref<ModMenu> menu_;
};

}  // namespace twofold

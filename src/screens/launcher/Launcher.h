#pragma once

#include <cstdint>
#include <exception>

#include "engine/scene/Component.h"
#include "foundation/resources/IUpdateListener.h"

namespace twofold {

// The road from the start scene to a running game: language, texts, client, board and battle. It sits beside ModMenu,
// outlives the start scene with it, and follows the update manager.
class Launcher : public Component, public IUpdateListener {
public:
    // Chooses the interface language and loads its text tables.
    static void LoadTexts();
    // Ends the game with a message on why it could not start.
    static void Fail(std::exception_ptr cause);

    void Bind(Binder& bind) override;

    void OnPassUpdate() override;
    void OnFindMainUpdate(const std::string& info) override;
    void OnFindPatchUpdate(const std::string& info, float size) override;
    void OnPatchDownloadProgress(const std::string&, float, int, int) override {}
    void OnPatchDownloadFail(const std::string&) override {}
    void OnPatchDownloadFinish() override {}
    void OnVerifyStart() override {}
    void OnVerifyFail() override {}
    void OnVerifySuccess() override {}
    void OnError(const std::string& error) override;

private:
    enum class PatchState { None, Downloading, Installed };

    void OnStart() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

    void StartClient();
    void OnClientReady();
    static void LoadGame();
    void CheckUpdateIfNeed();
    void RestartIfUpdate();

    // When an update check last passed, or 0. It outlasts restarts of the client.
    static inline std::int64_t passUpdateTime = 0;

    Ref<Node> goBg;
    Ref<Node> goLoading;
    PatchState hasPatch = PatchState::None;
};

}  // namespace twofold

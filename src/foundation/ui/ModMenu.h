#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/json/Json.h"
#include "foundation/resources/IUpdateListener.h"
#include "foundation/ui/UIMod.h"
#include "foundation/util/Singleton.h"

namespace twofold {

// The dim background that closes its dialog on a tap or the back key, and the one that does not.
inline constexpr const char* kAlphaBG = "UI/AlphaBG";
inline constexpr const char* kAlphaBGBlock = "UI/AlphaBGBlock";

// The page stack of every screen and dialog. It lives in the start scene's interface root, loads the game once the
// client is up, and follows the update manager, which the game keeps switched off.
class ModMenu : public Singleton<ModMenu, UIMod>, public IUpdateListener {
public:
    // What the start-up road needs of the game above this framework. The launcher beside the root supplies it.
    class Road {
    public:
        virtual ~Road() = default;
        // Opens the main board, then starts loading the battle scene, which replaces the start scene.
        virtual void OpenBoardAndBattle() = 0;
        virtual bool IsClientInited() const = 0;
        // Where an update check goes, and the members that it adds to the request.
        virtual std::string UpdateCheckURL() const = 0;
        virtual JObject UpdateCheckData() const = 0;
        // Starts the client again from the start scene, so that new files take effect.
        virtual void RestartClient() = 0;
        // Offers the new main package; `update` opens its page.
        virtual void OfferMainUpdate(std::function<void()> update) = 0;
    };

    // The values of `hasPatch`.
    static constexpr int kNoPatch = 0;
    static constexpr int kPatchDownloading = 1;
    static constexpr int kPatchInstalled = 2;
    // How long a passed update check holds.
    static constexpr int64_t kUpdateCheckSeconds = 3 * 60 * 60;

    void Bind(Binder& bind) override;
    void SetRoad(Road* road) { road_ = road; }

    void LoadGame();
    // Asks for an update check once the last one that passed is more than three hours old.
    void CheckUpdateIfNeed();
    // Restarts the client once a downloaded patch is in place.
    void RestartIfUpdate();
    // The later of `time` and today's 23:59:59.
    static int64_t GetFirstTime(int64_t time);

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

    // The parent of the battle's health bars and floating texts.
    Ref<Node> goHUDRoot;
    // Shown once the update manager is set up.
    Ref<Node> goBg;
    // Shown while the client starts.
    Ref<Node> goLoading;
    int hasPatch = kNoPatch;
    // When an update check last passed, or 0. It outlasts restarts of the client.
    static inline int64_t passUpdateTime = 0;

protected:
    void OnPause(bool paused) override;

private:
    Road* road_ = nullptr;
};

}  // namespace twofold

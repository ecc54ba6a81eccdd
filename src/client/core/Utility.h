#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/assets/Template.h"
#include "engine/core/Color.h"
#include "engine/core/Signal.h"
#include "foundation/util/Singleton.h"

namespace twofold {

class Canvas;

// The frame driver, on the client's own node. Once the client is initialised it advances the modules that run on time,
// checks its timers about once a second, and saves on pause and quit. It also holds the templates spawned most often.
class Utility : public Singleton<Utility> {
public:
    using Action = std::function<void()>;

    // An attribute that fell, and one that rose.
    static constexpr Color color_Attr_Red{1, 0, 0};
    static constexpr Color color_Attr_Green{0, 1, 0};
    static constexpr const char* audio_Hit = "Audio/hit";

    // Saves the modules that hold unsaved state. Does nothing before they have loaded it.
    static void SaveModules();
    // The road by which running timers reach the store: the three boosts and the skill-point wait
    // (GameModule::ToJsonValue) and automatic merging. Taken at every check, about once a second, so that a kill gives
    // back a second at the most, by each purchase of time, so that it is saved with its payment, and once by the battle
    // scene a second after its first frame. Beyond it, only the modules' own saves store them: at pause and quit, and
    // the merge time with the board.
    static void SaveRunningTimers();

    // The interface's root canvas, which converts between its own space and the screen. Null while there is none.
    Canvas* UICamera();

    // Runs `action` once after that many seconds of scaled time.
    void Delay(Action action, float delay);
    // Runs `act` at every check that comes more than `time` unscaled seconds after its last run, while `owner` lives.
    void AddUpdateTimer(float time, const Object* owner, Action act);
    void RemoveUpdateTimer(float time, const Object* owner);
    // Runs `act` once, at the first check from the stamp `date` on.
    void AddTimer(std::int64_t date, const Object* owner, Action act);
    void RemoveTimer(std::int64_t date, const Object* owner);

    // `finishCb` runs only when the video was watched to its end.
    static void Ads_ShowVideo(Action finishCb, const std::string& placement, Action startCb = {});
    static void ShowInter(const std::string& placement, Action startCb = {}, Action finishCb = {});
    static void Ads_ShowBanner();
    static void Ads_HideBanner();

    TemplatePtr goComposeItem;
    TemplatePtr goAttrItem;
    TemplatePtr goHUDText_Normal;
    TemplatePtr goHUDText_Critical;
    TemplatePtr goHUDText_Cure;
    TemplatePtr goHUDText_Miss;
    TemplatePtr goHUDText_Attr;
    TemplatePtr goHUDText_Skill;
    TemplatePtr goHeroHUDBar;
    TemplatePtr goBossHUDBar;
    TemplatePtr goEnemyHUDBar;
    TemplatePtr goEffHit1;
    TemplatePtr goEffHit2;
    TemplatePtr goEffHit3;
    TemplatePtr goEffHit4;
    TemplatePtr goEffHit5;
    TemplatePtr goEffHit6;
    TemplatePtr goEffEquip;
    TemplatePtr goEffBorn;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    struct UpdateTimer {
        double lastUpdateTime = 0;
        Signal<> func;
    };

    void CheckTimers();
    void CheckUpdateTimers(double now);

    Ref<Canvas> uiCamera_;
    std::map<std::int64_t, Signal<>> listTimer_;
    std::map<float, UpdateTimer> listUpdateTimer_;
    double lastUpdateTimer_ = 0;
};

}  // namespace twofold

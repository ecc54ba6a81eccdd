#pragma once

#include <string_view>

#include "client/guide/BaseGuide.h"
#include "engine/async/Routine.h"
#include "engine/core/Math.h"

namespace twofold {

class GuideModule;

// What a guide says about one control.
struct Tip {
    std::string_view key;
    // From a screen or dialog of the page stack.
    std::string_view path;
    // Of the balloon, from the middle of the screen.
    Vec2 offset{};
    bool finger = true;
};

// What all guides share: how they start, the steps their scripts are made of, and how they end. A step that cannot be
// taken cuts the script short, and however a script ends, the player gets the game back.
class ScriptedGuide : public BaseGuide {
public:
    using BaseGuide::BaseGuide;
    ~ScriptedGuide() override;

    void CheckGuide() final;

protected:
    // Goes on from the saved checkpoint; from one that it cannot resume it calls `EndAtOtherStep`.
    virtual Routine Script(int step) = 0;
    // What else must hold for the guide to start.
    virtual bool IsDue() const { return true; }
    // Puts back what a screen changed for the guide's sake, however the script ended.
    virtual void OnEnded() {}
    // The guide that follows this one in the main chain.
    virtual BaseGuide* Next(const GuideModule& /*guides*/) const { return nullptr; }
    // The guide that a saved step which this one cannot resume hands over to. Mostly none: the chain then waits for
    // the next start.
    virtual BaseGuide* NextAfterOtherStep(const GuideModule& /*guides*/) const { return nullptr; }

    // Ends the guide at once, for a saved step that its script cannot go on from.
    [[noreturn]] static void EndAtOtherStep();

    // Shows the tip, switches input on and waits until the player has tapped its control.
    Routine Ask(Tip tip);
    // Only shows it.
    void Show(const Tip& tip);
    // Waits with input off. It stays off until the next `Ask` or the guide's end.
    static Wait Pause(float seconds);
    // Waits with input off until the boss or dungeon fight is decided.
    static Routine WatchFight();
    // Once the guide is no longer due, leaves the script without ending the guide, so that it can start again.
    void PostponeUnlessDue() const;

    // The campaign is running with no dialog over the board.
    static bool IsBoardClear();

private:
    Routine Run();
    void Release();

    RoutineHandle running_;
};

}  // namespace twofold

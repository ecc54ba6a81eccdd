#pragma once

#include <gmock/gmock.h>

#include "client/guide/GuideModule.h"
#include "drive/FollowGuides.h"
#include "drive/Launch.h"
#include "engine/ui/Input.h"
#include "support/scenarios/ScenarioTest.h"
#include "tutorials/overlay/GuideTip.h"

namespace twofold {

// A scenario in which tutorials run.
class GuideScenario : public ScenarioTest {
protected:
    using Names = std::vector<std::string>;

    static constexpr const char* kBalloon = "GuideTip/Balloon";
    static constexpr const char* kBoardPages[] = {"ComposePage", "EquipPage", "SkillPage", "BagPage", "Task"};

    static GuideModule& Guides() { return *Client::Ins()->Guide; }

    // Starts on a save in which only the named guides are still to come.
    void LaunchWithGuides(const Names& toCome);
    // Follows the finger to the end, looking at every tip, and gives the names of the controls it pointed at.
    Names Follow(const std::string& shotName = {});
    // Follows the finger until it points at the control of that name.
    void FollowTo(const std::string& control);
    // Lets the fight that has just been started begin, then kills the team.
    void LoseFight();
    // The control is in view, and the balloon is on screen and clear of it, and of the texts and controls of its
    // dialog or page; coins that fly to the wallet pass under it.
    void ExpectReadableTip();
    void ExpectBalloonLeavesReadable(const Node& control) const;
    // No guide runs, the overlay is gone and input is on.
    void ExpectGameIsFree() const;
};

}  // namespace twofold

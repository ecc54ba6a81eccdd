/*
 * Connects the client's guide port to the tutorials: it registers the guide types with the module
 * and passes the request to hide the tip on to the overlay.
 */
#include "tutorials/Tutorials.h"

#include "client/guide/GuideModule.h"
#include "tutorials/guides/FeatureGuides.h"
#include "tutorials/guides/MainChain.h"
#include "tutorials/overlay/GuideTip.h"

namespace twofold {

// Each guide is tied to a member of the module and to a text name of its own. That name need not
// match the type: PVPLOSEGuide is registered as "PVPLoseGuide".
void Tutorials::AddGuides(GuideModule& module) {
    module.AddGuide<ComposeGuide>(module.ComposeGuide, "ComposeGuide");
    module.AddGuide<PrizeGuide>(module.PrizeGuide, "PrizeGuide");
    module.AddGuide<PVEGuide>(module.PveGuide, "PVEGuide");
    module.AddGuide<PVPGuide>(module.PvpGuide, "PVPGuide");
    module.AddGuide<PVPLOSEGuide>(module.PVPLoseGuide, "PVPLoseGuide");
    module.AddGuide<CoinGuide>(module.coinGuide, "CoinGuide");
    module.AddGuide<FightBOSSGuide>(module.FightBossGuide, "FightBOSSGuide");
    module.AddGuide<EquipGuide>(module.equipGuide, "EquipGuide");
    module.AddGuide<SkillsGuide>(module.skillsGuide, "SkillsGuide");
    module.AddGuide<TaskGuide>(module.taskGuide, "TaskGuide");
}

void Tutorials::HideTip() {
    GuideTip::Hide();
}

}  // namespace twofold

/*
 * Turns a box's task data into a kind and an amount, and from those two derives the icon, the
 * count text and the payment. Since Of is the one place that reads the task type, what is shown
 * and what is paid follow the same rule.
 */
#include "screens/dialogs/daily/BoxPrize.h"

#include "client/core/Client.h"
#include "client/game/GameModule.h"
#include "client/player/PlayerModule.h"
#include "client/tasks/TaskData.h"
#include "engine/render/Sprite.h"
#include "foundation/localization/Format.h"
#include "foundation/util/Atlas.h"
#include "foundation/util/SUtility.h"

namespace twofold {
namespace {

struct PrizeIcon {
    bool ofDungeon;
    const char* name;
};
// In the order of BoxPrize::Kind: gold and diamonds look as in the dungeon, pots and skill points as everywhere.
constexpr PrizeIcon kIcons[] = {{true, "PVECoin"}, {true, "PVEDiamond"}, {false, "碎片"}, {false, "技能点图标"}};

}  // namespace

// Gold scales with the current map: a reward of 5 where OutGold is 200 gives 1000. The map is read
// at each call, so a prize worked out later can differ. A type without a case of its own gives
// diamonds.
BoxPrize BoxPrize::Of(const TaskData& box) {
    const auto reward = static_cast<double>(box.Reward);
    switch (box.Type) {
        case TaskType::ActiveTo10: return {Kind::Gold, reward * Client::Ins()->Game->NowMapData()->OutGold};
        case TaskType::ActiveTo50: return {Kind::Pots, reward};
        case TaskType::ActiveTo80: return {Kind::SkillPoints, reward};
        default: return {Kind::Diamonds, reward};
    }
}

std::shared_ptr<const Sprite> BoxPrize::Icon() const {
    const PrizeIcon& icon = kIcons[static_cast<size_t>(kind)];
    PlayerModule& player = *Client::Ins()->Player;
    return (icon.ofDungeon ? player.PVEAtlas() : player.CommonAtlas())->GetSprite(icon.name);
}

std::string BoxPrize::CountText() const {
    return Format("x{0}", kind == Kind::Gold ? SUtility::Kit_FormatBigNum(amount) : ToText(amount));
}

void BoxPrize::Pay() const {
    PlayerModule& player = *Client::Ins()->Player;
    switch (kind) {
        case Kind::Gold: return player.AddCoin(amount, false);
        // The amount is a double for the sake of gold, so the other kinds are cast back to int,
        // which cuts off any fraction.
        case Kind::Diamonds: return player.AddDiamond(static_cast<int>(amount), false);
        case Kind::Pots: return player.AddPot(static_cast<int>(amount), false);
        case Kind::SkillPoints: return player.AddSkillPoint(static_cast<int>(amount), false);
    }
}

}  // namespace twofold

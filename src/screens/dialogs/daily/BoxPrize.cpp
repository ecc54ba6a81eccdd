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

// In the order of BoxPrize::Kind.
constexpr const char* kIcons[] = {"PVECoin", "PVEDiamond", "Pot", "SkillPoint"};

}  // namespace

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
    return Client::Ins()->Player->CommonAtlas()->GetSprite(kIcons[static_cast<size_t>(kind)]);
}

std::string BoxPrize::CountText() const {
    return Format("x{0}", kind == Kind::Gold ? SUtility::Kit_FormatBigNum(amount) : ToText(amount));
}

void BoxPrize::Pay() const {
    PlayerModule& player = *Client::Ins()->Player;
    switch (kind) {
        case Kind::Gold: return player.AddCoin(amount, false);
        case Kind::Diamonds: return player.AddDiamond(static_cast<int>(amount), false);
        case Kind::Pots: return player.AddPot(static_cast<int>(amount), false);
        case Kind::SkillPoints: return player.AddSkillPoint(static_cast<int>(amount), false);
    }
}

}  // namespace twofold

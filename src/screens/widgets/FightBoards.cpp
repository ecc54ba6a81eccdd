/*
 * Draws the countdown of a timed fight and, for ladder fights, the two teams and a short versus
 * sign. The base board polls the running game's time limit every frame, and both kinds of fight
 * inherit that. The ladder board fills its labels once when shown, from the ladder and player
 * modules, and leaves the sign to a routine.
 */
#include "screens/widgets/FightBoards.h"

#include "battle/GameManager.h"
#include "battle/modes/GameInfoBase.h"
#include "client/pvp/PVPModule.h"
#include "engine/core/Random.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/ui/ModMenu.h"
#include "screens/widgets/FlagSprite.h"

namespace twofold {
namespace {

constexpr float kVsDelay = 1.2f;
constexpr float kVsSeconds = 3;

}  // namespace

void FightBoard::Bind(Binder& bind) {
    bind.Field("txtTime", txtTime);
}

void FightBoard::OnUpdate() {
    if (!GameManager::GameInfo) return;
    // The cast drops the fraction, so 12.9 shows as 12. The text is rebuilt only when the whole
    // second changes; shownSeconds_ starts empty, so the first frame with a game writes it
    // whatever the value.
    const int seconds = static_cast<int>(GameManager::GameInfo->LimitTime);
    if (std::exchange(shownSeconds_, seconds) != seconds) {
        txtTime->SetText(LocalizedUtil::T("UI_PVEFIGHTBOARD", seconds));
    }
}

void PVEFightBoard::Show() {
    ModMenu::Ins()->Cover({"UI/PVEFightBoard"});
}

void PVPFightInfoItem::Bind(Binder& bind) {
    bind.Field("imgFlag", imgFlag);
    bind.Field("txtName", txtName);
    bind.Field("txtScore", txtScore);
}

void PVPFightInfoItem::SetData(int flagIndex, const std::string& name, const std::string& score) {
    imgFlag->SetSprite(FlagSprite(flagIndex));
    txtName->SetText(name);
    txtScore->SetText(LocalizedUtil::T("UI_PVPFIGHTINFOITEM", score));
}

void PVPFightBoard::Show() {
    ModMenu::Ins()->Cover({"UI/PVPFightBoard"});
}

void PVPFightBoard::Bind(Binder& bind) {
    FightBoard::Bind(bind);
    bind.Field("enemyItem", enemyItem);
    bind.Field("heroItem", heroItem);
    bind.Field("txtEnemyName", txtEnemyName);
    bind.Field("txtMyName", txtMyName);
    bind.Field("goVs", goVs);
}

void PVPFightBoard::OnUIShow() {
    const PVPModule& ladder = *Client::Ins()->PVP;
    const PlayerModule& player = *Client::Ins()->Player;
    // The opponent's name is random, so it is drawn once and kept: the info item and the versus
    // label must show the same one.
    const std::string nickname = PVPModule::GetRandomNickname();
    enemyItem->SetData(Random::Cosmetic().Range(0, kFlagCount), nickname, std::to_string(ladder.AIScore));
    heroItem->SetData(player.FlagIndex(), player.Name(), std::to_string(ladder.MySocre()));
    txtEnemyName->SetText(nickname);
    txtMyName->SetText(player.Name());
    StartRoutine(ShowVs());
}

Routine PVPFightBoard::ShowVs() {
    goVs->SetActive(false);
    co_await Seconds(kVsDelay);
    goVs->SetActive(true);
    co_await Seconds(kVsSeconds);
    goVs->SetActive(false);
}

TWOFOLD_COMPONENT(PVEFightBoard);
TWOFOLD_COMPONENT(PVPFightInfoItem);
TWOFOLD_COMPONENT(PVPFightBoard);

}  // namespace twofold

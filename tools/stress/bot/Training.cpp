// The bot raises skills and trains transfer paths, evenly over its team.
#include <algorithm>

#include "battle/GameManager.h"
#include "client/core/Client.h"
#include "client/game/GameModule.h"
#include "client/player/PlayerModule.h"
#include "client/skill/SkillModule.h"
#include "client/transfer/TransferInfo.h"
#include "stress/bot/Chores.h"
#include "stress/bot/Sitting.h"

namespace twofold::Chores {
namespace {

constexpr int kSkillPointsPrice = 100;
// No level or rank costs more.
constexpr int kPointsForAnyRaise = 5;

// Worked back from the path's experience, as the diary keeps no count. A hero without a first path
// has spent none.
int BadgesSpentOn(const HeroInfo& hero) {
    return hero.transferInfos[0] ? hero.transferInfos[0]->Exp() / TransferInfo::WarriorBadgeAddExp : 0;
}

// Each profession is due the same share of all the badges that the player has had, for its first path.
int BadgesDueTo(const HeroInfo& hero) {
    constexpr int kFirstLevelWithTransfer = 10;
    // Heroes below level 10 or with a finished path take no badges, though their share is still
    // set aside by the division below.
    if (hero.Level < kFirstLevelWithTransfer || (hero.transferInfos[0] && hero.transferInfos[0]->IsMaxLevel()))
        return 0;
    // Unspent badges plus those spent by the whole team give all that were ever had. With 7 in
    // hand and 3 spent by one hero, the total is 10 and each share is 2: that hero is due -1, the
    // others 2 each. The division is by a full team even while it is smaller, and a remainder
    // stays unspent.
    int badges = Client::Ins()->Player->WarriorBadges();
    for (const auto& member : Client::Ins()->Game->HeroInfos) badges += BadgesSpentOn(*member);
    return badges / kFullTeam - BadgesSpentOn(hero);
}

}  // namespace

bool RaiseSkill(Sitting& sitting) {
    // Waiting for the highest price means that the skill chosen below can be paid for, whatever
    // its level.
    if (!sitting.habits.upgrades || Client::Ins()->Player->SkillPoints() < kPointsForAnyRaise) return false;
    // Starting at the maximum rules out finished skills, since only a strictly lower level is
    // taken. Among equals the first hero and the first cell win. If nothing qualifies, the
    // profession stays `None` and no page is opened.
    int lowestLevel = SkillModule::MAX_SKILL_LEVEL;
    ProfessionType profession = ProfessionType::None;
    size_t cell = 0;
    for (const auto& hero : Client::Ins()->Game->HeroInfos) {
        const auto& skills = hero->SkillInfos();
        for (size_t i = 0; i < skills.size(); ++i) {
            if (!skills[i]->IsUnlock(*hero) || skills[i]->Level >= lowestLevel) continue;
            lowestLevel = skills[i]->Level;
            profession = hero->Data->ProfessionType;
            cell = i;
        }
    }
    if (profession == ProfessionType::None) return false;
    sitting.hands.OpenPage(PageType::Skill, profession);
    // The cell is the skill's index in the hero's list, so both must keep the same order. The
    // space at the end is part of the path.
    sitting.hands.Tap(Hands::Numbered("BG/SkillItem", cell) + "/Hero/GreenButton ");
    sitting.NoteGain("skills raised");
    return true;
}

// Serves the first hero with badges due and leaves the others to later calls.
bool TrainTransfer(Sitting& sitting) {
    if (!sitting.habits.upgrades || GameManager::Ins()->Mode != GameMode::Normal) return false;
    const auto& heroes = Client::Ins()->Game->HeroInfos;
    const auto due = std::ranges::find_if(heroes, [](const auto& hero) { return BadgesDueTo(*hero) > 0; });
    if (due == heroes.end()) return false;
    const HeroInfo& hero = **due;

    const std::string content = "TransferDialog(Clone)/Content/";
    sitting.hands.OpenDialog("LeftPage/Transfer", "TransferDialog");
    // A tip is not always there, and tapping it unasked would throw.
    if (Hands::IsShown(content + "Tip")) sitting.hands.Tap(content + "Tip");
    sitting.hands.Tap(content + "Tabs/" + Hands::TabOf(hero.Data->ProfessionType));
    // The number is fixed before the first tap. Spending moves a badge from the player to the
    // hero, so the total and the shares stay the same, and a hero due 2 gets 2 taps.
    for (int taps = BadgesDueTo(hero); taps > 0; --taps) {
        sitting.hands.Tap("Path1/Add");
        sitting.NoteGain("badges spent");
    }
    return true;
}

bool GetSkillPoints(Sitting& sitting) {
    const PlayerModule& player = *Client::Ins()->Player;
    if (Client::Ins()->Game->HeroInfos.size() < 2 || player.SkillPoints() >= GameModule::kRecoverLimit) return false;
    // The video is tried first because it costs no diamonds. It has a key of its own, so a day can
    // bring one video and one purchase.
    const bool byVideo = sitting.WantsVideoFor("skill points");
    // Paying takes 100 + 40 = 140 diamonds. That is checked before `IsFirstToday`, so being too
    // poor now leaves the day's purchase open for later.
    if (!byVideo && (player.Diamond() < kSkillPointsPrice + kDiamondsKept || !sitting.IsFirstToday("skill points"))) {
        return false;
    }
    sitting.hands.OpenDialog("RightPage/SkillPoint", "SkillPointDialog");
    sitting.TapAndWatch(Hands::DialogButton(byVideo ? "GreenIconButton" : "Cost"));
    sitting.NoteGain("skill points got");
    return true;
}

}  // namespace twofold::Chores

#include "screens/pages/skill/SkillPage.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "client/compose/ComposeModule.h"
#include "client/core/Client.h"
#include "client/game/GameEnums.h"
#include "client/game/GameModule.h"
#include "client/player/PlayerKeys.h"
#include "client/player/PlayerModule.h"
#include "client/skill/SkillModule.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/data/PlayerPrefsAES.h"
#include "foundation/localization/Format.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/ui/CommonTip.h"
#include "foundation/util/SUtility.h"
#include "screens/board/TogChangeProfessionType.h"
#include "screens/dialogs/boosts/SkillPointDialog.h"
#include "screens/dialogs/daily/DailyActivityDialog.h"
#include "screens/pages/compose/UnlockPanel.h"
#include "screens/pages/skill/SkillItem.h"

namespace twofold {
namespace {

using LocalizedUtil::T;

// A killed game leaves the stamp of an earlier absence behind, whose seconds must not count a second time.
std::int64_t TakeUncountedSecondsAway() {
    const std::int64_t now = SUtility::Stamp_NowDateTime();
    const std::int64_t countedUpTo = PlayerPrefsAES::GetLong(PlayerKeys::kRecoverStamp, 0);
    PlayerPrefsAES::SetLong(PlayerKeys::kRecoverStamp, now);
    // Not the seconds of an offline offer left open: the run that kept it may have counted them already, and its
    // timer ran on after them.
    const std::int64_t away = Client::Ins()->Player->SecondsSinceOfflineTime();
    // A stamp in the future is from before the clock was put back, and says nothing.
    return countedUpTo > now ? away : now - std::max(countedUpTo, now - away);
}

// An absence shortens the wait for the next point, and earns one at the most.
void CountTimeAway() {
    GameModule& game = *Client::Ins()->Game;
    const float left = game.RecoverTime() - static_cast<float>(TakeUncountedSecondsAway());
    if (left <= 0) Client::Ins()->Player->AddSkillPoint(1, true);
    game.SetRecoverTime(left > 0 ? left : GameModule::kRecoverSeconds);
}

}  // namespace

void SkillPage::Bind(Binder& bind) {
    bind.Field("goLocked", goLocked);
    bind.Field("TopShow", TopShow);
    bind.Field("sliderTime", sliderTime);
    bind.Field("RecoverTime", RecoverTime);
    bind.Field("Point", Point);
    bind.Required("SkillItems", SkillItems);
    bind.Action("GetSkillBtn", &SkillPage::GetSkillBtn);
    bind.Action("OpenActivityDialog", &SkillPage::OpenActivityDialog);
}

void SkillPage::OnStart() {
    CountTimeAway();
    goLocked->unlocked.Connect(this, &SkillPage::Refresh);
    // Automatic merging may lift a hero to a new skill while the page lies open.
    GameModule::HeroInfoChanged.Register(this, &SkillPage::SetItemState);
    Refresh();
}

void SkillPage::OnUpdate() {
    const int points = Client::Ins()->Player->SkillPoints();
    if (std::exchange(shownPoints_, points) != points) {
        Point->SetText(Format("{0}/{1}", points, GameModule::kRecoverLimit));
        sliderTime->SetValue(static_cast<float>(points) / GameModule::kRecoverLimit);
        RecoverTime->GetNode()->SetActive(points < GameModule::kRecoverLimit);
    }
    const float seconds = Client::Ins()->Game->RecoverTime();
    if (std::exchange(shownSecond_, static_cast<int>(seconds)) != static_cast<int>(seconds)) {
        RecoverTime->SetText(
            T("GameBoard_Content_SkillPage_TopShow_SkillSlider_RecoverTime", SUtility::Kit_NumToTime(seconds)));
    }
}

void SkillPage::ChangeProfessionType(twofold::ProfessionType type) {
    ProfessionType = type;
    TogChangeProfessionType::Select(*GetNode(), type);
    const bool unlocked = Client::Ins()->Compose->IsHeroUnLock(type);
    goLocked->Show(type);
    TopShow->SetActive(unlocked);
    SetItemState();
    if (!unlocked) CommonTip::Show(T("UI_SKILLPAGE_CHANGEPROFESSIONTYPE"));
}

void SkillPage::SetItemState() {
    const auto skills = Client::Ins()->Skill->GetSkillsByGero(ProfessionType);
    for (size_t i = 0; i < SkillItems.size(); ++i) {
        SkillItems[i]->GetNode()->SetActive(i < skills.size());
        if (i < skills.size()) SkillItems[i]->SetItem(skills[i]);
    }
}

void SkillPage::GetSkillBtn() {
    SkillPointDialog::Show();
}

void SkillPage::OpenActivityDialog() {
    DailyActivityDialog::Show();
}

TWOFOLD_COMPONENT(SkillPage);

}  // namespace twofold

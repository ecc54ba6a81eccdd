/*
 * Drives the profession tabs. A tap goes to whichever page GameBoard shows, and the tab does not
 * highlight itself; that is a separate step, Select, which sets each tab below a node. While
 * enabled, a tab listens for HeroInfoChanged and keeps its lock mark and grey portrait in step
 * with ComposeModule.
 */
#include "screens/board/TogChangeProfessionType.h"

#include "client/compose/ComposeModule.h"
#include "client/core/Client.h"
#include "client/game/GameModule.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Graphic.h"
#include "screens/board/GameBoard.h"

namespace twofold {

void TogChangeProfessionType::Select(const Node& page, twofold::ProfessionType type) {
    for (auto* toggle : page.GetComponentsInChildren<TogChangeProfessionType>()) {
        toggle->SetState(toggle->ProfessionType == type);
    }
}

void TogChangeProfessionType::BindProfession(Binder& bind, twofold::ProfessionType& type) {
    using enum twofold::ProfessionType;
    bind.Enum("ProfessionType", type,
              {{"Soldier", Soldier}, {"Arrow", Arrow}, {"Magic", Magic}, {"Pastor", Pastor}, {"Knight", Knight}});
}

void TogChangeProfessionType::Bind(Binder& bind) {
    BindProfession(bind, ProfessionType);
    bind.Field("goSelect", goSelect);
    bind.Field("lock", lock_);
    bind.Field("portrait", portrait_);
    bind.Action("OnClick", &TogChangeProfessionType::OnClick);
}

void TogChangeProfessionType::SetState(bool flag) {
    goSelect->SetActive(flag);
}

void TogChangeProfessionType::OnEnable() {
    // Changes made while the tab was disabled went unheard, so the lock is read once right after
    // registering.
    GameModule::HeroInfoChanged.Register(this, &TogChangeProfessionType::ShowLock);
    ShowLock();
}

void TogChangeProfessionType::OnDisable() {
    // Must name the same object and method as the registration in OnEnable.
    GameModule::HeroInfoChanged.Remove(this, &TogChangeProfessionType::ShowLock);
}

void TogChangeProfessionType::OnClick() {
    // Without a current page the tap is dropped.
    if (IPage* page = GameBoard::Ins()->CurrentPage()) page->OnProfessionChosen(ProfessionType);
}

void TogChangeProfessionType::ShowLock() {
    const bool locked = !Client::Ins()->Compose->IsHeroUnLock(ProfessionType);
    lock_->SetActive(locked);
    portrait_->SetGrey(locked);
}

TWOFOLD_COMPONENT(TogChangeProfessionType);

}  // namespace twofold

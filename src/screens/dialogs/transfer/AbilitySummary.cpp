/*
 * Writes the ability texts of one transfer path into a row of labels and colours each by whether
 * it is unlocked.
 */
#include "screens/dialogs/transfer/AbilitySummary.h"

#include "client/game/HeroInfo.h"
#include "client/transfer/TransferInfo.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"

namespace twofold {

void AbilitySummary::Bind(Binder& bind) {
    bind.Required("abilities", abilities_);
    bind.Required("unlockedColor", unlockedColor_);
    bind.Required("lockedColor", lockedColor_);
}

void AbilitySummary::SetState(const HeroInfo& hero) {
    const auto& taken = hero.transferInfos.at(slot_);
    // Slots count from 0 and paths from 1, so an empty slot 1 previews path 2. The preview is
    // local and never enters the hero.
    const TransferInfo path = taken ? *taken : TransferInfo(hero.Data->ProfessionType, slot_ + 1, 0);
    const std::vector<std::string> texts = path.GetAbilityDesc();
    for (int i = 0; i < std::ssize(texts); ++i) {
        abilities_.at(i)->SetText(texts[i]);
        abilities_.at(i)->SetColor(path.IsAttrUnlocked(i) ? unlockedColor_ : lockedColor_);
    }
}

TWOFOLD_COMPONENT(MainAddition);
TWOFOLD_COMPONENT(ViceAddition);

}  // namespace twofold

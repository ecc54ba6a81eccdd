/*
 * Tests the running client against a list of rules and returns the text of the first that is
 * broken. The rules are plain functions paired with their messages in kInvariants, and
 * FindBrokenInvariant goes through them in that order. It dereferences Client::Ins(), so the
 * client must be running when it is called.
 */
#include "stress/Invariants.h"

#include "client/compose/ComposeModule.h"
#include "client/core/Client.h"
#include "client/equip/BagModule.h"
#include "client/equip/EquipModule.h"
#include "client/game/GameModule.h"
#include "client/player/PlayerModule.h"
#include "client/pve/PVEModule.h"
#include "client/pvp/PVPModule.h"
#include "client/skill/SkillModule.h"
#include "screens/pages/compose/ComposePage.h"

namespace twofold {
namespace {

bool BalancesAreSound(const Client& client) {
    const PlayerModule& player = *client.Player;
    // The finite test catches NaN and infinity, and infinity would pass `>= 0`. For the other
    // balances it is enough that the smallest is not negative.
    return std::isfinite(player.Coin()) && player.Coin() >= 0 &&
           std::min({player.Diamond(), player.Pot(), player.SkillPoints(), player.WarriorBadges()}) >= 0;
}

bool TriesAreSound(const Client& client) {
    return client.PVE->FreeChallengeNum >= 0 && client.PVP->LeftTimes() >= 0;
}

bool ProfessionsAreSound(const Client& client) {
    return std::ranges::all_of(client.Game->HeroInfos, [&](const auto& hero) {
        const ProfessionType profession = hero->Data->ProfessionType;
        // The lookup gives one hero per profession, so of two heroes that share one, at least one
        // differs from the result and fails.
        return client.Game->GetMyHeroByType(profession) == hero &&
               client.Compose->GetHeroInfosByProfessionType(profession).size() <= ComposePage::kMaxCards;
    });
}

bool ItemsAreSound(const Client& client) {
    // Shared by the worn items and the bag, so an ID that turns up a second time anywhere makes
    // the insertion, and with it the check, fail.
    std::set<int> seen;
    const auto isHeldOnce = [&](const std::shared_ptr<EquipInfo>& item, bool worn) {
        // The lookup must give this very object, not an equal one: a copy under the same ID would
        // drift apart from its record.
        return item->IsEquiped == worn && client.Equip->GetEquipByID(item->ID) == item && seen.insert(item->ID).second;
    };
    for (const auto& hero : client.Game->HeroInfos) {
        for (const auto& item : hero->EquipInfos) {
            // A slot may be empty, and a null item breaks no rule.
            if (item && !isHeldOnce(item, true)) return false;
        }
    }
    return std::ranges::all_of(client.Bag->Bags(),
                               [&](const auto& entry) { return isHeldOnce(entry->ItemInfo, false); });
}

bool SkillsAreSound(const Client& client) {
    return std::ranges::all_of(client.Skill->DicSkillInfos, [](const auto& entry) {
        // Both ends are allowed, so a skill at MAX_SKILL_LEVEL is still sound.
        return entry.second->Level >= 1 && entry.second->Level <= SkillModule::MAX_SKILL_LEVEL;
    });
}

constexpr std::pair<bool (*)(const Client&), const char*> kInvariants[] = {
    {BalancesAreSound, "A balance is negative or no number"},
    {TriesAreSound, "More fights were fought than the day allows"},
    {ProfessionsAreSound, "A profession has two heroes, or more cards than its grid holds"},
    {ItemsAreSound, "An item is in two places, or in one that its record denies"},
    {SkillsAreSound, "A skill's level is out of range"},
};

}  // namespace

std::optional<std::string> FindBrokenInvariant() {
    for (const auto& [holds, problem] : kInvariants) {
        if (!holds(*Client::Ins())) return problem;
    }
    return std::nullopt;
}

}  // namespace twofold

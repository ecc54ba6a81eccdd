// The bot on the merge page.
#include <algorithm>

#include "client/compose/ComposeModule.h"
#include "client/core/Client.h"
#include "client/game/GameModule.h"
#include "client/player/PlayerModule.h"
#include "engine/scene/Node.h"
#include "screens/pages/compose/ComposeItem.h"
#include "screens/pages/compose/ComposePage.h"
#include "stress/bot/Chores.h"
#include "stress/bot/Sitting.h"

namespace twofold::Chores {
namespace {

constexpr ProfessionType kLockedAtFirst[] = {ProfessionType::Arrow, ProfessionType::Magic, ProfessionType::Pastor,
                                             ProfessionType::Knight};

// The lowest level of which the profession has two cards that merge, or 0.
int LevelOfPair(ProfessionType profession) {
    const ComposeModule& compose = *Client::Ins()->Compose;
    const auto cards = compose.GetHeroInfosByProfessionType(profession);
    for (size_t i = cards.size(); i > 1; --i) {
        if (compose.IsCanCompose(cards[i - 1], cards[i - 2])) return cards[i - 1]->Level;
    }
    return 0;
}

// The cells of the profession's cards of that level, once its page is open.
std::vector<const Node*> CellsOf(Hands& hands, ProfessionType profession, int level) {
    hands.OpenPage(PageType::Compose, profession);
    const ComposePage& page = *ComposePage::Ins();
    std::vector<const Node*> cells;
    for (const Node* cell : Hands::Find("ComposePage/Content").Children()) {
        const ComposeItem* card = page.CardIn(cell);
        if (card && card->State == ComposeItemState::IsCanCompose && card->Level() == level) cells.push_back(cell);
    }
    return cells;
}

bool MergePair(Sitting& sitting, ProfessionType profession) {
    const int level = LevelOfPair(profession);
    if (level == 0) return false;
    const auto cells = CellsOf(sitting.hands, profession, level);
    if (cells.size() < 2) return false;
    sitting.hands.Drag(*cells[1], *cells[0]);
    sitting.NoteGain("merges");
    return true;
}

const BuyHeroLvData& OfferFor(ProfessionType profession) {
    const BuyHeroLvData* offer = nullptr;
    Client::Ins()->Compose->GetBuyHeroIdByProfession(profession, &offer);
    return *offer;
}

// A card below the level on offer will never find a partner.
bool SellLeftover(Sitting& sitting, ProfessionType profession) {
    const auto cards = Client::Ins()->Compose->GetHeroInfosByProfessionType(profession);
    if (cards.empty() || cards.back()->Level >= OfferFor(profession).BuyLevel) return false;
    const auto cells = CellsOf(sitting.hands, profession, cards.back()->Level);
    if (cells.empty()) return false;
    sitting.hands.Drag(*cells[0], Hands::Find("ComposePage/Bottom/Sell"));
    sitting.Note("cards sold");
    return true;
}

bool BuyCard(Sitting& sitting, ProfessionType profession) {
    const Client& client = *Client::Ins();
    if (client.Player->Coin() < OfferFor(profession).Price) return false;
    if (client.Compose->GetHeroInfosByProfessionType(profession).size() >= ComposePage::kMaxCards) return false;
    sitting.hands.OpenPage(PageType::Compose, profession);
    sitting.hands.Tap("ComposePage/Bottom/Buy");
    sitting.NoteGain("cards bought");
    return true;
}

}  // namespace

// Waits for the rule rather than watching a video, and learns from the button's mark whether it is met.
bool UnlockProfession(Sitting& sitting) {
    bool looked = false;
    for (const ProfessionType profession : kLockedAtFirst) {
        if (Client::Ins()->Compose->IsHeroUnLock(profession)) continue;
        looked = true;
        sitting.hands.OpenPage(PageType::Compose, profession);
        if (Hands::IsShown("ComposePage/Locked/Unlock/Face/Line/Icon")) continue;
        sitting.hands.Tap("ComposePage/Locked/Unlock");
        sitting.NoteGain("professions unlocked");
    }
    return looked;
}

// Gold goes to the hero of the lowest level, whose cards are the cheapest.
bool MergeOrBuy(Sitting& sitting) {
    const auto heroes = Client::Ins()->Game->HeroInfos;
    const auto& weakest = *std::ranges::min_element(heroes, {}, &HeroInfo::Level);
    const bool mergesByItself = Client::Ins()->Compose->IsCanAutoCompose();
    if (mergesByItself) {
        sitting.hands.OpenPage(PageType::Compose, weakest->Data->ProfessionType);
    } else {
        for (const auto& hero : heroes) {
            const ProfessionType profession = hero->Data->ProfessionType;
            if (MergePair(sitting, profession) || SellLeftover(sitting, profession)) return true;
        }
    }
    return !weakest->IsMaxLevel() && BuyCard(sitting, weakest->Data->ProfessionType);
}

}  // namespace twofold::Chores

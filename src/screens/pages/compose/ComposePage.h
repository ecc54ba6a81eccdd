#pragma once

#include <memory>
#include <vector>

#include "foundation/util/Singleton.h"
#include "screens/board/IPage.h"

namespace twofold {

class ComposeGrid;
class ComposeItem;
class HeroInfo;
class Slider;
class Text;
class UnlockPanel;

// The merge page: one profession's cards on a grid, to buy, merge and sell by hand or under the automatic-merge boost.
// The heroes behind the cards belong to ComposeModule; every change is made there first, and the cards follow.
class ComposePage : public Singleton<ComposePage>, public IPage {
public:
    static constexpr size_t kMaxCards = 10;

    void Bind(Binder& bind) override;

    void Refresh() override { ChangeProfessionType(ProfessionType); }
    void OnProfessionChosen(twofold::ProfessionType type) override;
    // Builds the page anew.
    void ChangeProfessionType(twofold::ProfessionType type);

    // Adds a hero, unless its profession's grid is full. It gets a card if that profession is shown.
    void SpawnHeroItem(const std::shared_ptr<HeroInfo>& info);
    // Merges a dropped card into the one that lay there.
    void ComposeHeroItem(ComposeItem& dragItem, ComposeItem& gridItem);
    // Takes a hero and its card away. False when it was no longer there.
    bool SellHeroItem(const std::shared_ptr<HeroInfo>& info);

    // The card that a cell belongs to, even while that card is carried; null for a free cell.
    ComposeItem* CardIn(const Node* cell) const;
    // For a moment after each automatic merge, when the cards shift under the player's finger.
    bool IsDragLocked() const { return IsCanDragTimer > 0; }
    // While a card is carried, all let touches through to their cells, and its partners light up.
    void SetCarried(const ComposeItem* carried);

    twofold::ProfessionType ProfessionType = twofold::ProfessionType::Soldier;
    // The layer above the grid, for a card that is carried or flies.
    Ref<Node> trsDragItemParent;

private:
    static constexpr float COMPOSE_INTERVAL_TIME = 0.05f;
    static constexpr float ISCANAUTOCOMPOSE_TIME = 0.1f;
    static constexpr float ISCANDRAG_TIME = 0.15f;

    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void OnUpdate() override;

    Node* GetEmptyGrid() const;
    void SpawnComposeItem(const std::shared_ptr<HeroInfo>& info, Node* cell);
    void DeSpawnComposeItem(ComposeItem& item);
    void RefreshBuyPrice();

    void BtnBuyHero() { Buy(/*byHand=*/true); }
    void BtnAutoCompose();
    void BtnSell();
    void Buy(bool byHand);

    // The rules' side of a merge; null when it was refused.
    std::shared_ptr<HeroInfo> MergeHeroes(const ComposeItem& dragItem, const ComposeItem& gridItem);
    void ShowMerged(ComposeItem& dragItem, ComposeItem& gridItem, const std::shared_ptr<HeroInfo>& info);
    static void HeroLvUp(const std::shared_ptr<HeroInfo>& info);

    Routine AutoBuyHero();
    Routine AutoCompose();
    // Merges the lowest pair that is ready. False when there is none.
    bool AutoComposeLowestPair();
    void AutoComposeHeroItem(ComposeItem& dragItem, ComposeItem& gridItem);

    Ref<UnlockPanel> goLocked;
    Ref<Slider> sliAutoComposeTime;
    Ref<Text> txtBuyPrice;
    Ref<Node> burst_;
    std::vector<Ref<ComposeGrid>> listComposeGrids;

    // Oldest first. A card that is fading out is no longer among them.
    std::vector<Ref<ComposeItem>> listComposeItems;
    Ref<const ComposeItem> carried_;
    RoutineHandle corAutoBuy;
    RoutineHandle corAutoCompose;
    float IsCanDragTimer = 0;
    float isCanAutoComposeTimer = 0;
};

}  // namespace twofold

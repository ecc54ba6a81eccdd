#pragma once

#include <memory>
#include <vector>

#include "client/game/GameEnums.h"
#include "foundation/ui/UIBehaviour.h"

namespace twofold {

class ChangeCareer;
class HeroInfo;
class MainTransferShow;
class Text;

// Spends warrior badges on a hero's two transfer paths. The path trained first is the main one, and the other opens
// when that is full.
class TransferDialog : public SingleUiBehaviour<TransferDialog> {
public:
    static constexpr int kHeroLevel = 10;

    // Null unless the roster's hero of that profession is high enough to transfer.
    static std::shared_ptr<HeroInfo> ReadyHero(ProfessionType type);
    // Opens on the last tab that has such a hero.
    static void Show();

    void Bind(Binder& bind) override;
    void OnUIShow() override;

    // Only says why not for a profession without a ready hero.
    void ChangeProfessionType(ProfessionType type);
    void RefreshPanel();

private:
    void RuleBtn();
    void SetTipState() { Tip->SetActive(false); }

    // The hint of the first visit.
    Ref<Node> Tip;
    Ref<Text> warriorBadges;
    std::vector<Ref<ChangeCareer>> ChangeCareers;
    std::vector<Ref<MainTransferShow>> paths_;

    std::shared_ptr<HeroInfo> Hero;
};

// The rules of transfer, which are all in its template.
class TransferRunleDialog : public UIBehaviour {
public:
    static void Show();
    void Bind(Binder& bind) override;
};

}  // namespace twofold

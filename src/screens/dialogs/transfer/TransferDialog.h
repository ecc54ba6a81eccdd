#pragma once

#include <vector>

#include "client/game/GameEnums.h"
#include "foundation/ui/UIBehaviour.h"
#include "foundation/util/Singleton.h"

namespace twofold {

class AddExeprience;
class ChangeCareer;
class Hero;
class MainTransferShow;
class Text;

// Spends warrior badges on a battle hero's two transfer paths. The path trained first is the main one, and the other
// opens when that is full.
class TransferDialog : public SingleUiBehaviour<TransferDialog> {
public:
    // A hero below this level cannot transfer yet.
    static constexpr int kHeroLevel = 10;

    static bool IsReady(const Hero* hero);
    // For a hero on the map that is high enough; the dialog then turns to the last tab that has one.
    static void Show(Hero* hero);

    void Bind(Binder& bind) override;
    void OnUIShowArgs(const Ref<twofold::Hero>& hero);

    // Draws the badges and both paths of the dialog's hero, once `hero` is there.
    void RefreshPanel(const twofold::Hero* hero);
    // The path `index` (1 or 2) of the dialog's hero goes into its slot `transferIndex` and gets its first experience.
    void SetHeroTransferInfo(int index, int transferIndex);

    // The hero shown.
    Ref<twofold::Hero> Hero;

private:
    void RuleBtn();
    void SetTipState() { Tip->SetActive(false); }

    // The hint of the first visit.
    Ref<Node> Tip;
    Ref<Text> warriorBadges;
    Ref<AddExeprience> MainAddExperience;
    Ref<AddExeprience> ViceAddExperience;
    // The panels of paths 1 and 2.
    Ref<twofold::MainTransferShow> MainTransferShow;
    Ref<twofold::MainTransferShow> ViceTransferShow;
};

// The career tabs of the transfer dialog, and the hero whose tab is selected.
class TransferPage : public Singleton<TransferPage> {
public:
    void Bind(Binder& bind) override;

    // Lets every tab look for its hero, so that the last one that has a hero high enough is selected.
    void Init();
    void ChangeProfessionType(twofold::ProfessionType type);
    void RefreshPanel(const twofold::Hero* hero);

    Ref<twofold::Hero> Hero;

private:
    std::vector<Ref<ChangeCareer>> ChangeCareers;
    twofold::ProfessionType ProfessionType = twofold::ProfessionType::Soldier;
};

// Only remembers which path the vice panel shows.
class ViceTransferShow : public Component {
public:
    void Init(int professionTransferType) { ProfessionTransferType = professionTransferType; }

    int ProfessionTransferType = 2;
};

// The rules of transfer, which are all in its template.
class TransferRunleDialog : public UIBehaviour {
public:
    static void Show();
    void Bind(Binder& bind) override;
};

}  // namespace twofold

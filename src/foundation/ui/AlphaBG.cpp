#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Input.h"
#include "foundation/ui/UIBehaviour.h"

namespace twofold {

// The dim background of a dialog. Only the newest is visible, so that dialogs over dialogs do not get ever darker.
class AlphaBG : public UIBehaviour {
public:
    void OnUIShow() override {
        ListAlphaBGs.emplace_back(this);
        ShowOnlyNewest();
    }
    void OnUIClose() override { std::erase(ListAlphaBGs, this); }
    void OnUIResume(bool) override { ShowOnlyNewest(); }

private:
    void OnDestroy() override { std::erase(ListAlphaBGs, this); }

    static void ShowOnlyNewest() {
        for (AlphaBG* background : ListAlphaBGs) background->GetNode()->SetActive(background == ListAlphaBGs.back());
    }

    static inline std::vector<Ref<AlphaBG>> ListAlphaBGs;
};

// Closes the dialog over this background on a tap beside it or on the back key, while that dialog is the newest.
class AlphaBGBack : public UIBehaviour, public PointerClickHandler {
public:
    void OnPointerClick(const PointerEvent&) override {
        if (IsOnTop()) Close();
    }

private:
    void OnUpdate() override {
        if (IsOnTop() && Input::TakeBackKey()) Close();
    }
};

TWOFOLD_COMPONENT(AlphaBG);
TWOFOLD_COMPONENT(AlphaBGBack);

}  // namespace twofold

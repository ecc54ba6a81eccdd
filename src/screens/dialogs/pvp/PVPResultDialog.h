#pragma once

#include "foundation/ui/UIBehaviour.h"

namespace twofold {

class PVPRankItem;
class Text;

// What the ladder's two result dialogs share: the player's new standing, and the return to the campaign however they
// are closed.
class PVPResultDialog : public UIBehaviour {
public:
    void Bind(Binder& bind) override;
    void OnUIShow() override;
    void OnUIClose() override;

protected:
    Ref<Text> txtAddScore;

private:
    Ref<PVPRankItem> standing_;
};

}  // namespace twofold

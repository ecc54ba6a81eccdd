#pragma once

#include "foundation/ui/UIBehaviour.h"

namespace twofold {

class SimpleScroller;

// Everything in the bag, in the bag's present order.
class BagDialog : public UIBehaviour {
public:
    static void Show();

    void Bind(Binder& bind) override;
    void OnUIShow() override { Fill(); }

private:
    void OnUpdate() override;
    void Fill();

    Ref<SimpleScroller> Scroller;
    Ref<Node> emptyHint_;
    int bagRevision_ = 0;
};

}  // namespace twofold

#pragma once

#include "foundation/ui/UIBehaviour.h"

namespace twofold {

class SimpleScroller;

// Lists the diamond packs of the catalogue.
class ShopDialog : public UIBehaviour {
public:
    static void Show();

    void Bind(Binder& bind) override;
    void OnUIShow() override;

private:
    void ListProducts();

    Ref<SimpleScroller> scroller;
    Ref<Node> loading_;
    Ref<Node> empty_;
};

}  // namespace twofold

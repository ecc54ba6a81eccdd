/*
 * Asks the shop service to update its products and, once it answers, lists those that can be
 * bought repeatedly.
 */
#include "screens/dialogs/shop/ShopDialog.h"

#include "client/core/Client.h"
#include "engine/scene/Binder.h"
#include "foundation/ui/ModMenu.h"
#include "foundation/ui/SimpleScroller.h"
#include "services/shop/IAPModule.h"

namespace twofold {

void ShopDialog::Show() {
    ModMenu::Ins()->Overlay({kAlphaBGBlock, "UI/Menu/ShopDialog"});
}

void ShopDialog::Bind(Binder& bind) {
    bind.Field("scroller", scroller);
    bind.Field("loading", loading_);
    bind.Field("empty", empty_);
    bind.Action("Close", &ShopDialog::Close);
}

void ShopDialog::OnUIShow() {
    Client::Ins()->IAP->UpdateProducts([self = Ref(this)] {
        // The answer may come after the dialog has closed, hence the check.
        if (self) self->ListProducts();
    });
}

void ShopDialog::ListProducts() {
    std::vector<IAPProductPtr> products = Client::Ins()->IAP->GetProductList();
    // Filtered before the empty sign is set, so a catalogue of non-consumables alone counts as
    // empty.
    std::erase_if(products,
                  [](const IAPProductPtr& product) { return product->Type == IAPProductType::NonConsumable; });
    loading_->SetActive(false);
    // Must precede the next line, which moves the list away.
    empty_->SetActive(products.empty());
    scroller->SetDatas(std::move(products));
}

TWOFOLD_COMPONENT(ShopDialog);

}  // namespace twofold

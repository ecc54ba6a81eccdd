/*
 * Draws one product of the shop's list and runs its purchase. The scroller gives a product to
 * UpdateCell, which keeps it in data for the button to buy. The payment's answer goes to Deliver,
 * which gets the pack's position by value and touches no cell. DiamondCounts serves both the label
 * and the delivery, each with its own list of goods.
 */
#include "client/core/Client.h"
#include "client/core/Saturate.h"
#include "client/player/PlayerModule.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/localization/Format.h"
#include "foundation/localization/LString.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/ui/CommonTip.h"
#include "foundation/ui/SimpleScroller.h"
#include "foundation/util/Atlas.h"
#include "screens/dialogs/kit/WaitingDialog.h"
#include "screens/widgets/RewardFlight.h"
#include "services/shop/IAPProduct.h"

namespace twofold {
namespace {

// The counts of the diamond entries among [item type, count] pairs.
std::vector<int> DiamondCounts(const JArray& goods) {
    std::vector<int> counts;
    for (const JToken& entry : goods) {
        const JArray pair = entry.OptArray();
        // Entries of other types are left out, so two diamond entries of 60 and 10 among others
        // give 60, 10 in that order.
        if (pair[0].AsInt() == static_cast<int>(IAPItemType::Diamond)) counts.push_back(pair[1].AsInt());
    }
    return counts;
}

std::string PriceOf(const IAPProduct& product) {
    // Only the language chooses between the product's two prices; nothing is converted.
    const bool inYuan = Localization::Language() == LanguageEnum::zh;
    return inYuan ? "￥ " + ToText(product.CNPrice) : "$ " + ToText(product.USPrice);
}

// Needs nothing of the shop, which may be gone by the time a payment answers. The diamonds fly from where the pack
// was bought.
void Deliver(Vec2 pack, const std::optional<JArray>& goods) {
    // Closed before the result is looked at, so a failed payment also ends the waiting.
    if (WaitingDialog* waiting = WaitingDialog::Ins()) waiting->Close();
    // No goods and an empty list are treated alike: a tip, and no diamonds.
    if (!goods || goods->Count() == 0) return CommonTip::Show(LocalizedUtil::T(LString::UI_SHOPITEM_BTNCONSUMABLE));
    int diamonds = 0;
    // Counts are summed with a limit, so a large total cannot overflow int.
    for (const int count : DiamondCounts(*goods)) diamonds = SaturatingAdd(diamonds, count);
    Client::Ins()->Player->AddDiamond(diamonds, true);
    CommonTip::Show(LocalizedUtil::T(LString::UI_COMPOSEPAGE_GETEMPTYGRID));
    FlyReward(CurrencyType::Diamond, pack);
}

// One pack in the shop's list, with the button that buys it.
class ShopItem : public SimpleCellView<IAPProductPtr> {
public:
    void Bind(Binder& bind) override {
        bind.Field("txtName", txtName);
        bind.Field("txtDiamond", txtDiamond);
        bind.Field("txtPrice", txtPrice);
        bind.Field("imgIcon", imgIcon);
        bind.Action("BtnConsumable", &ShopItem::BtnConsumable);
    }

    void UpdateCell(int /*index*/, const IAPProductPtr& product) override {
        data = product;
        const std::vector<int> counts = DiamondCounts(data->Goods);
        // The label takes the last diamond count, or 0 if there is none. Deliver does not use this
        // number.
        buyNum = counts.empty() ? 0 : counts.back();
        const auto picture = Client::Ins()->Player->CommonAtlas()->GetSprite(data->ImgName);
        imgIcon->SetSprite(picture);
        imgIcon->SizeToSprite();
        // Without a picture the icon's node is hidden; a later product that has one shows it
        // again.
        imgIcon->GetNode()->SetActive(picture != nullptr);
        txtName->SetText(data->Name);
        txtDiamond->SetText(Format("x{0}", buyNum));
        txtPrice->SetText(PriceOf(*data));
    }

private:
    void BtnConsumable() {
        // Opened before the purchase starts, so that Deliver finds it even if the answer comes at
        // once.
        WaitingDialog::Show();
        // The position is read now, at the press, because the cell may be showing another product
        // or be gone when the answer comes.
        data->Consumable(
            [pack = imgIcon->GetNode()->Position()](const std::optional<JArray>& goods) { Deliver(pack, goods); },
            false);
    }

    Ref<Text> txtName;
    Ref<Text> txtDiamond;
    Ref<Text> txtPrice;
    Ref<Image> imgIcon;
    IAPProductPtr data;
    int buyNum = 0;
};

}  // namespace

TWOFOLD_COMPONENT(ShopItem);

}  // namespace twofold

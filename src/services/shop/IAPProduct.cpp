/*
 * Turns a catalogue order into a product for the screens and sells it through that order. The
 * product keeps a copy of the order, and Consumable hands it to StartPay together with OtherInfo,
 * then translates the host's answer into goods or nothing.
 */
#include "services/shop/IAPProduct.h"

#include "client/config/ClientConfig.h"
#include "client/core/Client.h"
#include "foundation/localization/Format.h"
#include "foundation/localization/Localization.h"
#include "services/bridge/NativeModule.h"

namespace twofold {

// OtherInfo is built from Type and Desc, so both must stay declared before it in the struct.
IAPProduct::IAPProduct(const ZGamePayOrder& order)
    : ID(order.ID),
      Name(order.Info["name"].OptString()),
      Desc(order.Info["desc"].OptString()),
      ImgName(order.Info["img"].OptString()),
      Type(order.Info["type"].OptEnum(IAPProductType::Consumable)),
      Goods(order.Payload),
      CNPrice(order.CnPrice),
      USPrice(order.UsPrice),
      OrderIndex(order.OrderIndex),
      StoreID(order.StoreID),
      PayOrder(order),
      OtherInfo{{"productType", static_cast<int>(Type)}, {"desc", Desc}, {"payType", Client::Ins()->Config->TypeName}} {
}

std::string IAPProduct::LocalPrice() const {
    const JObject hostPrices = (*Client::Ins()->Config)["IAPPrice"].OptObject();
    if (const JToken price = hostPrices[StoreID]; price.IsValid()) return price.ToString();
    return Localization::Language() == LanguageEnum::zh ? "￥" + ToText(CNPrice) : "$" + ToText(USPrice);
}

void IAPProduct::Consumable(GoodsCallback callback, bool isOnline) const {
    // A default-constructed product has no order to pay, so the callback gets nothing at once.
    if (!PayOrder) {
        callback(std::nullopt);
        return;
    }
    // Settled before the payment starts: an online purchase of a service order yields an empty
    // list, while a shipped order yields its payload even online.
    const JArray goods = isOnline && !PayOrder->isOffine ? JArray() : PayOrder->Payload;
    PayOrder->StartPay(
        1, OtherInfo, [](const JObject& data, HostAnswer answer) { Client::Ins()->Native->Order(data, answer); },
        [callback, goods](const std::optional<JObject>& answer) {
            // An answer without a boolean "Status" counts as paid. An explicit false, or no
            // answer, yields nothing.
            const bool paid = answer && (*answer)["Status"].GetBool().value_or(true);
            callback(paid ? std::optional(goods) : std::nullopt);
        });
}

}  // namespace twofold

#pragma once

#include <memory>

#include "services/shop/ZGamePayOrder.h"

namespace twofold {

enum class IAPItemType { Diamond = 1000 };
enum class IAPProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

// A catalogue entry as the screens show and sell it.
struct IAPProduct {
    // The goods to credit, or nothing when the purchase did not happen.
    using GoodsCallback = std::function<void(const std::optional<JArray>&)>;

    IAPProduct() = default;
    explicit IAPProduct(const ZGamePayOrder& order);

    // The host's price text if it has sent one, else yuan in Simplified Chinese and dollars otherwise.
    std::string LocalPrice() const;
    // Buys one. With `isOnline`, the game service delivers its own orders and the goods handed over are empty.
    void Consumable(GoodsCallback callback, bool isOnline) const;

    int ID = 0;
    std::string Name;
    std::string Desc;
    std::string ImgName;
    IAPProductType Type = IAPProductType::Consumable;
    // [item type, count] pairs of integers.
    JArray Goods;
    float CNPrice = 0;
    float USPrice = 0;
    int OrderIndex = 0;
    std::string StoreID;
    std::optional<ZGamePayOrder> PayOrder;
    JObject OtherInfo;
};

using IAPProductPtr = std::shared_ptr<const IAPProduct>;

}  // namespace twofold

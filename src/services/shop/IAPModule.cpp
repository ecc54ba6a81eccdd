/*
 * Builds the shop's catalogue and gathers the host's prices for it. Ready loads the products and
 * asks for prices only after `Products` is filled, because the request is made up of their store
 * IDs. Prices arrive through the event registered in Init and end up in the client's configuration
 * under "IAPPrice", where IAPProduct looks them up.
 */
#include "services/shop/IAPModule.h"

#include <algorithm>

#include "client/config/ClientConfig.h"
#include "client/config/Defines.h"
#include "client/core/Client.h"
#include "engine/assets/TextAsset.h"
#include "foundation/resources/LResources.h"
#include "services/bridge/NativeModule.h"

namespace twofold {
namespace {

void TakePrices(const JObject& prices) {
    ClientConfig& config = *Client::Ins()->Config;
    // Merged into what is already known, so products that this event does not name keep their
    // earlier price.
    const JObject merged = config["IAPPrice"].Copy().OptObject().Merge(prices);
    config.UpdateNativeConfig(JObject{{"IAPPrice", merged}});
}

}  // namespace

void IAPModule::Init(const JsonLiteDB&, const JObject*, std::function<void()> done) {
    Client::Ins()->Native->RegisterEvent(Defines::IAPUpdateEvent, this, TakePrices);
    done();
}

void IAPModule::Ready() {
    UpdateProducts([this] { AskForPrices(); });
}

void IAPModule::UpdateProducts(std::function<void()> cb) {
    const auto shipped = LResources::Load<TextAsset>("OfflineIAP");
    const auto rebuild = [self = Ref(this), cb](const std::vector<ZGamePayOrder>& orders) {
        // The service may answer late, when the module is gone. Then `cb` is not called either.
        if (!self) return;
        self->Products.clear();
        // Of two orders with the same ID the later one stays. A screen that still holds a product
        // from before the rebuild keeps it alive through its shared pointer.
        for (const ZGamePayOrder& order : orders) self->Products[order.ID] = std::make_shared<IAPProduct>(order);
        if (cb) cb();
    };
    ZGamePayOrder::GetOrderList(rebuild, shipped ? shipped->text : "");
}

std::vector<IAPProductPtr> IAPModule::GetProductList() const {
    std::vector<IAPProductPtr> list;
    for (const auto& [id, product] : Products) list.push_back(product);
    // The ID settles equal places: (1, 3) comes before (1, 7), and both come before (2, 1).
    std::ranges::sort(list, {},
                      [](const IAPProductPtr& product) { return std::pair(product->OrderIndex, product->ID); });
    return list;
}

void IAPModule::AskForPrices() const {
    JObject types;
    for (const auto& [id, product] : Products) types.Add(product->StoreID, static_cast<int>(product->Type));
    Client::Ins()->Native->UpdatePrice(types);
}

}  // namespace twofold

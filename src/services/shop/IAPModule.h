#pragma once

#include <map>
#include <vector>

#include "client/core/BaseModule.h"
#include "services/shop/IAPProduct.h"

namespace twofold {

// The shop's catalogue of diamond packs: from the resource "OfflineIAP" or, without one, from the game service.
class IAPModule : public BaseModule {
public:
    void Init(const JsonLiteDB& db, const JObject* json, std::function<void()> done) override;
    void Ready() override;

    // Rebuilds `Products` and then calls `cb`, at once or later, also when there are none.
    void UpdateProducts(std::function<void()> cb);
    // In display order.
    std::vector<IAPProductPtr> GetProductList() const;

    std::map<int, IAPProductPtr> Products;

private:
    void AskForPrices() const;
};

}  // namespace twofold

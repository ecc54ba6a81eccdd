#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/bridge/HostAnswer.h"

namespace twofold {

// One entry of the shop's catalogue, shipped with the build or sent by the game service.
struct ZGamePayOrder {
    // Hands the order data to whoever takes the money.
    using NativePayFunc = std::function<void(const JObject& data, HostAnswer answer)>;
    // The host's answer, or nothing when no order could be created.
    using PayCallback = std::function<void(const std::optional<JObject>&)>;

    // Throws when a required member is missing or of the wrong kind.
    explicit ZGamePayOrder(const JObject& order);

    // From `offineIAP` at once when that text is not empty, else from the game service. Faulty entries are left out.
    static void GetOrderList(std::function<void(std::vector<ZGamePayOrder>)> cb, const std::string& offineIAP);

    void StartPay(int count, const JObject& otherInfo, NativePayFunc nativePayFunc, PayCallback cb) const;

    int ID;
    std::string Name;
    // The goods, as [item type, count] pairs of integers.
    JArray Payload;
    JObject Info;
    float UsPrice;
    float CnPrice;
    std::string StoreID;
    int OrderIndex;
    bool isOffine = false;
};

}  // namespace twofold

/*
 * Reads the shop's orders and takes one of them to payment. GetOrderList marks each order with its
 * origin in `isOffine`, and StartPay chooses its path by that mark: a shipped order goes straight
 * to the host, while a service order is first created by the service, whose reply supplies the
 * prices and the order ID. Requests to the service describe the customer from the centre's
 * AppConfig, so the centre's Init must have run before them.
 */
#include "services/shop/ZGamePayOrder.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "services/game/ZGameCenter.h"

namespace twofold {
namespace {

// Copies the first two members of each entry and drops the rest, so [1000, 60, 5] becomes [1000,
// 60].
JArray ReadGoods(const JToken& payload) {
    JArray goods;
    for (const JToken& entry : payload.AsArray()) {
        const JArray pair = entry.AsArray();
        // A count of 0 passes. The exception leaves through the constructor of ZGamePayOrder and
        // is caught in ReadOrders, which skips the product.
        if (pair.Count() < 2 || pair[1].AsInt() < 0) throw std::invalid_argument("goods need a type and a count");
        goods.Add(JArray{pair[0].AsInt(), pair[1].AsInt()});
    }
    return goods;
}

std::vector<ZGamePayOrder> ReadOrders(const JArray& entries, bool isOffine) {
    std::vector<ZGamePayOrder> orders;
    for (const JToken& entry : entries) {
        // The try stands inside the loop so that a faulty entry costs only itself. When the
        // constructor throws, emplace_back leaves the list as it was.
        try {
            orders.emplace_back(entry.AsObject()).isOffine = isOffine;
        } catch (const std::exception& fault) {
            Log::Error("[ZGamePayOrder] A product is left out: {}", fault.what());
        }
    }
    return orders;
}

JObject Customer() {
    const ZGameCenter& center = *ZGameCenter::Ins();
    const ZGameConfig& app = *center.AppConfig();
    return {{"appId", app.AppID()}, {"pkgType", app.PkgType()}, {"udid", app.UDID()}, {"uid", center.CurUid()}};
}

// What the host is asked to charge. `created` is the service's reply, for an order that the service made.
JObject OrderData(const ZGamePayOrder& order, int count, const JObject& otherInfo,
                  const std::optional<JObject>& created) {
    // The service's prices take precedence over the catalogue's: with 4.99 in the catalogue and
    // 3.99 in the reply, the host is asked for 3.99.
    JObject data{{"id", order.ID},
                 {"name", order.Name},
                 {"storeID", order.StoreID},
                 {"uid", ZGameCenter::Ins()->CurUid()},
                 {"usPrice", created ? (*created)["usPrice"].AsFloat() : order.UsPrice},
                 {"cnPrice", created ? (*created)["cnPrice"].AsFloat() : order.CnPrice}};
    // Copied as a token because IsCreatedOrder lets both a string and a number through.
    if (created) data.Add("orderId", (*created)["orderId"].Copy());
    data.Add("count", count);
    data.Add("desc", otherInfo["desc"].OptString());
    data.Add("type", otherInfo["productType"].OptInt());
    if (created) data.Add("ext", (*created)["ext"].OptObject());
    return data;
}

// Vouches for the members that OrderData reads with AsFloat, so call it before passing a reply
// there. It also covers a failed request, whose empty payload is no object. "ext" is not tested,
// since it is read as optional.
bool IsCreatedOrder(const JToken& reply) {
    return reply.IsObject() && reply["usPrice"].IsNumber() && reply["cnPrice"].IsNumber() &&
           (reply["orderId"].IsString() || reply["orderId"].IsNumber());
}

}  // namespace

// Only the store ID may be missing. A fault in another member makes the whole order throw.
ZGamePayOrder::ZGamePayOrder(const JObject& order)
    : ID(order["id"].AsInt()),
      Name(order["name"].AsString()),
      Payload(ReadGoods(order["payload"])),
      Info(order["info"].AsObject()),
      UsPrice(order["usPrice"].AsFloat()),
      CnPrice(order["cnPrice"].AsFloat()),
      StoreID(order["googlePlayID"].OptString()),
      OrderIndex(order["order"].AsInt()) {}

void ZGamePayOrder::GetOrderList(std::function<void(std::vector<ZGamePayOrder>)> cb, const std::string& offineIAP) {
    if (!offineIAP.empty()) {
        cb(ReadOrders(JArray::OptParse(offineIAP), true));
        return;
    }
    ZGameCenter::Ins()->RequestAPI("Order.GetList", Customer(),
                                   [cb](const ZGameReply& reply) { cb(ReadOrders(reply.Ret.OptArray(), false)); });
}

void ZGamePayOrder::StartPay(int count, const JObject& otherInfo, NativePayFunc nativePayFunc, PayCallback cb) const {
    if (isOffine) {
        // Without a service reply the host gets the catalogue's prices and neither "orderId" nor
        // "ext".
        nativePayFunc(OrderData(*this, count, otherInfo, std::nullopt), cb);
        return;
    }
    const JObject request =
        Customer().Merge({{"id", ID}, {"count", count}, {"payType", otherInfo["payType"].OptString()}});
    // The catalogue may be rebuilt before the service answers, so the order goes along as a copy.
    ZGameCenter::Ins()->RequestAPI("Order.CreateOrder", request,
                                   [order = *this, count, otherInfo, nativePayFunc, cb](const ZGameReply& reply) {
                                       if (IsCreatedOrder(reply.Ret)) {
                                           nativePayFunc(OrderData(order, count, otherInfo, reply.Ret.AsObject()), cb);
                                       } else {
                                           cb(std::nullopt);
                                       }
                                   });
}

}  // namespace twofold

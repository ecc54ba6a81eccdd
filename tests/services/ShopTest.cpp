/*
 * Lists and buys products with the fake host as the till. The catalogue comes from the text asset
 * shipped with the game or, if that is empty, from the service. BuyFirst() starts a purchase and
 * AwaitOutcome() waits for its end, and in between a test answers the host's order call, unless
 * the service has already failed the purchase. Shipped packs go straight to the host, while
 * products of the service need an order from it first.
 */
#include <gmock/gmock.h>

#include "foundation/localization/Localization.h"
#include "services/shop/IAPModule.h"
#include "support/services/ServicesTest.h"

namespace twofold {
namespace {

class ShopTest : public ServicesTest {
protected:
    static IAPModule& Shop() { return *Client::Ins()->IAP; }

    void LaunchWithTheServiceCatalogue() {
        // The empty asset has to be in place before Launch(), or the start would find the shipped
        // packs and have no need of the service.
        AddAsset("text/en/OfflineIAP.txt", "");
        Launch();
        ASSERT_TRUE(Await([] { return !Shop().Products.empty(); }));
    }
    void BuyFirst() {
        // AwaitOutcome() waits for any text, so the result of an earlier purchase must not be left
        // here.
        outcome.clear();
        Shop().GetProductList().at(0)->Consumable(
            [this](const std::optional<JArray>& goods) { outcome = goods ? goods->ToString() : "failed"; }, false);
    }
    bool AwaitOutcome() {
        return Await([this] { return !outcome.empty(); });
    }

    std::string outcome;
};

TEST_F(ShopTest, TheShippedPacksSellWithoutTheServiceUnlessThePaymentFails) {
    Launch();
    EXPECT_EQ(Shop().Products.size(), 6u);
    const std::string goods = Shop().GetProductList().at(0)->Goods.ToString();
    // Only an explicit false fails the payment: an answer without a Status hands over the goods.
    const std::pair<const char*, std::string> cases[] = {
        {R"({"Status":false})", "failed"}, {R"({"Status":true})", goods}, {"{}", goods}};
    for (const auto& [answer, expected] : cases) {
        BuyFirst();
        // The host can be answered straight away, because a shipped pack reaches it within
        // BuyFirst(). A product of the service has to be awaited first.
        host.Answer(FakeHost::kOrder, answer);
        ASSERT_TRUE(AwaitOutcome());
        EXPECT_EQ(outcome, expected) << answer;
    }
    EXPECT_TRUE(server.Http().Requests("/api/order/createorder").empty());
}

TEST_F(ShopTest, ProductsAreSortedPricedAndLeftOutWhenFaulty) {
    const auto entry = [](int id, int order, const char* payload) {
        // Doubled braces come out as single ones, and {0}, {1} and {2} take the id, the order and
        // the payload, so id 1 is sold as p1.
        return fmt::format(R"({{"id":{0},"name":"n","payload":{2},"info":{{}},"usPrice":0.99,"cnPrice":6,)"
                           R"("googlePlayID":"p{0}","order":{1}}})",
                           id, order, payload);
    };
    // Product 3 has a word where an amount belongs and is left out. Of the others, 2 has order 1
    // and 1 has order 3, so 2 comes first.
    AddAsset("text/en/OfflineIAP.txt",
             "[" + entry(1, 3, "[]") + "," + entry(2, 1, "[]") + "," + entry(3, 2, R"([[1000,"all"]])") + "]");
    Launch();
    const auto products = Shop().GetProductList();
    ASSERT_EQ(products.size(), 2u);
    EXPECT_EQ(products[0]->ID, 2);
    EXPECT_EQ(host.Last<std::string>(FakeHost::kUpdatePrice, 0), R"({"p1":0,"p2":0})");

    // Simplified Chinese shows cnPrice and the others usPrice, in Spanish with a decimal comma.
    // The same product objects are used throughout, so LocalPrice() has to follow a change of
    // language.
    const std::pair<LanguageEnum, const char*> prices[] = {{LanguageEnum::zh, "￥6"},
                                                           {LanguageEnum::zht, "$0.99"},
                                                           {LanguageEnum::es, "$0,99"},
                                                           {LanguageEnum::en, "$0.99"}};
    for (const auto& [language, price] : prices) {
        Localization::SetLanguage(language);
        EXPECT_EQ(products[0]->LocalPrice(), price);
    }
    host.game->onEvent("IAP.Update", R"({"p2":"1 EUR"})");
    // This update names only p1, and the price that p2 got from the one before must stay.
    host.game->onEvent("IAP.Update", R"({"p1":"2 EUR"})");
    EXPECT_EQ(products[0]->LocalPrice(), "1 EUR");
    EXPECT_EQ(products[1]->LocalPrice(), "2 EUR");
}

TEST_F(ShopTest, AnOrderOfTheServiceMakesTheRoundTrip) {
    LaunchWithTheServiceCatalogue();
    BuyFirst();
    // The service has to create the order before the host hears of it, so there is nothing to
    // answer until then.
    ASSERT_TRUE(Await([&] { return host.calls.contains(FakeHost::kOrder); }));
    EXPECT_EQ(
        server.Payloads("/api/order/createorder").at(0).ToString(),
        R"({"appId":"app","pkgType":"test-pkg","udid":"device&1","uid":"device&1","id":7,"count":1,"payType":"test"})");
    const JObject order = JObject::OptParse(host.Last<std::string>(FakeHost::kOrder, 0));
    EXPECT_THAT(order.Keys(), testing::ElementsAre("id", "name", "storeID", "uid", "usPrice", "cnPrice", "orderId",
                                                   "count", "desc", "type", "ext"));
    // 1.5 has an exact binary form, so comparing floats for equality works here.
    EXPECT_EQ(order["usPrice"].AsFloat(), 1.5f);

    host.Answer(FakeHost::kOrder, "{}");
    ASSERT_TRUE(AwaitOutcome());
    EXPECT_EQ(outcome, "[[1000,120]]");
}

TEST_F(ShopTest, ABrokenServiceSellsNothing) {
    LaunchWithTheServiceCatalogue();
    for (const char* reply : kBrokenReplies) {
        server.Http().Serve("/api/order/createorder", reply);
        // The host is given no answer in this loop, so the failure has to come from the service's
        // reply.
        BuyFirst();
        ASSERT_TRUE(AwaitOutcome()) << reply;
        EXPECT_EQ(outcome, "failed") << reply;
    }
    // This loop comes second because it empties the catalogue, and BuyFirst() needs a product to
    // buy.
    for (const char* reply : kBrokenReplies) {
        server.Http().Serve("/api/order/getlist", reply);
        bool updated = false;
        // The callback runs after a failed update too, and the old products are gone by then.
        Shop().UpdateProducts([&] { updated = true; });
        ASSERT_TRUE(Await([&] { return updated; })) << reply;
        EXPECT_TRUE(Shop().Products.empty()) << reply;
    }
}

}  // namespace
}  // namespace twofold

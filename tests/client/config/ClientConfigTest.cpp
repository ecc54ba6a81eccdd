/*
 * Checks how ClientConfig merges its layers. The build text supplies fixed values, and above it
 * the native, server and third layers each override the one before. Every update recomputes the
 * public fields and then raises OnChange.
 */
#include "client/config/ClientConfig.h"

#include <gtest/gtest.h>

#include "support/client/FakePorts.h"

namespace twofold {
namespace {

class ClientConfigTest : public testing::Test {
protected:
    // Declared before config, which is built with a reference to it, so that it is destroyed after
    // config.
    FakeServices services;
    std::unique_ptr<ClientConfig> config = ClientConfig::FromText(R"({"VersionCode":7,"SupportIAP":true})", services);
};

TEST_F(ClientConfigTest, TheBuildGivesOnlyTheFixedValues) {
    EXPECT_EQ(config->VersionCode, 7);
    // The build text says true, but this switch is not taken from the build.
    EXPECT_FALSE(config->SupportIAP);
    EXPECT_EQ(config->CheckUpdateURL, "");
    // A text that is no JSON object yields defaults instead of an error.
    EXPECT_EQ(ClientConfig::FromText("[1]", services)->VersionCode, 0);
}

TEST_F(ClientConfigTest, TheHighestLayerWithAValueWins) {
    config->UpdateThirdConfig(JObject{{"TypeName", "third"}});
    services.deliverConfig(JObject{{"TypeName", "server"}, {"share_url", "server"}});
    config->UpdateNativeConfig(JObject{{"TypeName", "native"}, {"share_url", "native"}, {"SupportIAP", true}});
    EXPECT_EQ(config->TypeName, "third");
    EXPECT_EQ(config->ShareURL, "server");
    EXPECT_TRUE(config->SupportIAP);
    EXPECT_EQ(config->CheckUpdateURL, services.CheckUpdateURL());

    // A null counts as no value, so the server's entry shows through again.
    config->UpdateThirdConfig(JObject{{"TypeName", nullptr}});
    EXPECT_EQ(config->TypeName, "server");
}

TEST_F(ClientConfigTest, AWithdrawnSwitchKeepsItsValueButAdHideTimeDoesNot) {
    config->UpdateNativeConfig(JObject{{"SupportShare", false}, {"AdHideTime", JArray{1, 2}}});
    ASSERT_TRUE(config->AdHideTime);
    config->UpdateNativeConfig(JObject{{"SupportShare", nullptr}, {"AdHideTime", nullptr}});
    EXPECT_FALSE(config->SupportShare);
    EXPECT_FALSE(config->AdHideTime);
}

TEST_F(ClientConfigTest, EveryUpdateIsAnnouncedEvenAnEmptyOne) {
    int changes = 0;
    config->OnChange.Connect(config.get(), [&] { ++changes; });
    config->UpdateServerConfig(JObject());
    // Withdrawing a whole layer is announced like any other update.
    config->UpdateThirdConfig(std::nullopt);
    EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace twofold

#include "engine/net/Web.h"

#include <gtest/gtest.h>

#include "engine/crypto/Deflate.h"
#include "engine/net/Browser.h"
#include "engine/storage/Files.h"
#include "support/engine/LoopbackServer.h"
#include "support/engine/TestPaths.h"

namespace twofold {
namespace {

class WebTest : public testing::Test {
protected:
    void TearDown() override { Web::CancelAll(); }

    static WebRequestPtr Finished(WebRequestPtr request) {
        Web::Wait(*request);
        return request;
    }

    void Redirect(const std::string& path, const std::string& target) {
        server.On(path, [target](const auto&) { return LoopbackServer::Reply{"", 302, {{"Location", target}}}; });
    }

    LoopbackServer server;
};

TEST_F(WebTest, FormsRawBodiesAndHeadersArriveIntact) {
    const std::string bytes("a\0\xFF", 3);
    server.Serve("/in", bytes);
    const auto form = Finished(Web::Post(server.Url("/in"), WebForm().AddField("a b", "1&c=+金").AddField("P", "{}")));
    EXPECT_EQ(form->Error(), "");
    EXPECT_EQ(form->Body(), bytes);
    EXPECT_EQ(form->Progress(), 1);
    Finished(Web::PostRaw(server.Url("/in"), Deflate(bytes),
                          {{"Content-Type", "application/json"}, {"Content-Encoding", "deflate"}}));

    const auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].Fields, (std::map<std::string, std::string>{{"a b", "1&c=+金"}, {"P", "{}"}}));
    EXPECT_EQ(Inflate(seen[1].Body), bytes);
    EXPECT_EQ(seen[1].Headers.at("Content-Encoding"), "deflate");
    EXPECT_FALSE(seen[1].Headers.contains("Transfer-Encoding"));
}

TEST_F(WebTest, FailuresEndWithAnErrorText) {
    Redirect("/loop", "/loop");
    const std::string closedPort = LoopbackServer().Url();
    for (const std::string& url : {server.Url("/missing"), server.Url("/loop"), closedPort, std::string()}) {
        EXPECT_NE(Finished(Web::Get(url))->Error(), "") << url;
    }
}

TEST_F(WebTest, OnlyAnExplicitlyLocalRequestReadsAFile) {
    const TempDir folder;
    const std::string address = "file://" + folder / "secret";
    Files::Write(folder / "secret", "local");
    server.Serve("/page", "remote");
    Redirect("/to-page", server.Url("/page"));
    Redirect("/to-file", address);

    EXPECT_EQ(Web::GetLocal(address)->Body(), "local");
    EXPECT_NE(Web::GetLocal(address + "2")->Error(), "");
    EXPECT_EQ(Finished(Web::Get(server.Url("/to-page")))->Body(), "remote");
    EXPECT_NE(Finished(Web::Get(server.Url("/to-file")))->Error(), "");
    EXPECT_NE(Finished(Web::Get(address))->Error(), "");
}

TEST_F(WebTest, ASilentServerHoldsUpNothingElse) {
    server.Stall("/slow");
    server.Serve("/fast", "ok");
    const auto slow = Web::Get(server.Url("/slow"));
    EXPECT_EQ(Finished(Web::Get(server.Url("/fast")))->Body(), "ok");
    Web::WaitWhileBusy(1);
    EXPECT_TRUE(Web::IsBusy());
    EXPECT_FALSE(slow->IsDone());

    Web::CancelAll();
    EXPECT_FALSE(Web::IsBusy());
    EXPECT_NE(slow->Error(), "");
}

TEST(BrowserTest, OpensOnlyWebAddresses) {
    std::vector<std::string> opened;
    Browser::SetLauncher([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    for (const char* url : {"file:///etc/passwd", "--help", "", "http://a\nb", "HTTPS://example.org/?a=$(b)"})
        Browser::Open(url);
    Browser::SetLauncher({});
    EXPECT_EQ(opened, std::vector<std::string>{"HTTPS://example.org/?a=$(b)"});
}

}  // namespace
}  // namespace twofold

/*
 * Drives registration, login, card binding and the user centre page through a launched client
 * against a test server, and the host's own login when the account service is off. Record() hands
 * out a callback that keeps the answer as text, and Result() runs the client until that text is
 * there, so the tests use them as a pair. What one launch saves is still there for the next
 * Launch() of the same test, which is how automatic login is reached.
 */
#include <gmock/gmock.h>

#include "foundation/resources/HttpManager.h"
#include "services/account/LoginModule.h"
#include "support/services/ServicesTest.h"

namespace twofold {
namespace {

using testing::ElementsAre;

constexpr const char* kLoginPath = "/ucenter/user/login_with_username";

class AccountTest : public ServicesTest {
protected:
    AccountTest() {
        host.config = JObject{{"UseVorn", true}, {"VornAppID", "acc"}};
        clientConfig["Log"] = true;
    }

    static KWPassLogin& Account() { return *KWPassLogin::Ins(); }
    static LoginModule& Login() { return *Client::Ins()->Login; }

    LoginCallback Record() {
        // Result() waits for any text at all, so an answer left from the call before would end the
        // next wait at once.
        result.clear();
        // A missing login becomes a word and not an empty string, so that a refusal ends the wait
        // too.
        return [this](const std::optional<JObject>& login) { result = login ? login->ToString() : "failed"; };
    }
    std::string Result() {
        EXPECT_TRUE(Await([this] { return !result.empty(); }));
        return result;
    }
    bool Bind() {
        std::optional<bool> bound;
        Account().BindCard("张三", "110101199003071234", [&](bool ok) { bound = ok; });
        EXPECT_TRUE(Await([&] { return bound.has_value(); }));
        return bound.value_or(false);
    }

    std::string result;
};

TEST_F(AccountTest, RegistrationLoginBindingAndAutomaticLoginMakeTheRoundTrip) {
    Launch();
    EXPECT_FALSE(Login().LoginData);
    // Nobody is logged in yet, so this attempt fails and leaves the first of the two tips compared
    // below.
    EXPECT_FALSE(Bind());
    // A form body that was not encoded would split or alter this password at its +, = and & signs.
    Account().Register("player_1", "p+ss=w&rd", Record());
    const std::string loggedIn =
        R"({"type":"vorn","appid":"acc","openid":"id-of-player_1","token":"token-of-player_1"})";
    EXPECT_EQ(Result(), loggedIn);
    Account().Login("player_1", "wrong-guess", Record());
    EXPECT_EQ(Result(), "failed");
    EXPECT_THAT(dialogs->tips, ElementsAre("Not logged in", "Wrong name or password"));
    Account().Login("player_1", "p+ss=w&rd", Record());
    EXPECT_EQ(Result(), loggedIn);
    EXPECT_TRUE(serviceDialogs->shown.empty());

    // The saved name keeps the service in use, and an account that is not bound is asked to be.
    host.config.Remove("UseVorn");
    Launch();
    // No login was asked for after the second launch: the start logged in from the saved name and
    // password.
    EXPECT_EQ(Login().LoginData.value().ToString(), loggedIn);
    EXPECT_THAT(serviceDialogs->shown, ElementsAre("BindCard"));
    EXPECT_TRUE(Bind());
    Launch();
    EXPECT_TRUE(Account().isBindCard);
    EXPECT_EQ(serviceDialogs->shown.size(), 1u);

    // This proves that the account code does log, without which the absences checked next would
    // mean nothing.
    EXPECT_TRUE(WasLogged("[KWPass]"));
    for (const char* secret : {"p+ss", "p%2Bss", "wrong-guess", "token-of", "张三", "110101"})
        EXPECT_FALSE(WasLogged(secret));
}

TEST_F(AccountTest, ABrokenOrSilentServiceLogsNobodyInAndLetsTheGameStart) {
    KWPassLogin::SetUsername("player_1");
    KWPassLogin::SetPassword("secret");
    for (const char* reply : kBrokenReplies) {
        server.Http().Serve(kLoginPath, reply);
        Launch();
        EXPECT_FALSE(Login().LoginData) << reply;
    }
    server.Http().Stall(kLoginPath);
    BeginLaunch();
    // The stalled login ends only with its time-out, so the wait is one longer than that.
    EXPECT_TRUE(RunUntil(Client::IsInited, HttpManager::DEFAUT_TIMEOUT + 1));
    EXPECT_FALSE(Login().LoginData);
    EXPECT_EQ(dialogs->tips.back(), "The account service cannot be reached");
    EXPECT_EQ(KWPassLogin::Password(), "secret");
}

TEST_F(AccountTest, TheUserCentreAddressIsPercentEncoded) {
    clientConfig["TVMode"] = true;
    Launch();
    Account().QuickLogin(Record());
    EXPECT_NE(Result(), "failed");
    Login().OpenUserCenter();
    const std::string& url = serviceDialogs->shown.at(0);
    // %7B, %22 and %3A stand for a brace, a quote and a colon, so the data starts as
    // {"appid":"acc".
    EXPECT_THAT(url, testing::StartsWith(server.Http().Url("/user/my.html?data=%7B%22appid%22%3A%22acc%22")));
    EXPECT_EQ(url.find_first_of("&\"{"), std::string::npos);
}

TEST_F(AccountTest, WithoutTheServiceTheHostLogsIn) {
    host.config = JObject();
    Launch();
    Login().Login(true, Record());
    EXPECT_EQ(host.Last<std::string>(FakeHost::kLogin, 0), R"({"autoVisitor":true,"deviceid":"device&1"})");
    host.Answer(FakeHost::kLogin, R"({"openid":"x"})");
    EXPECT_EQ(Result(), R"({"openid":"x"})");
}

}  // namespace
}  // namespace twofold

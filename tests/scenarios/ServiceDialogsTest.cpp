#include "engine/ui/Image.h"
#include "foundation/ui/ModMenu.h"
#include "screens/dialogs/account/AccountForms.h"
#include "screens/dialogs/account/KWPassUI.h"
#include "services/account/KWPassLogin.h"
#include "services/account/LoginModule.h"
#include "services/ads/AdsModule.h"
#include "support/scenarios/OnlineScenario.h"

namespace twofold {
namespace {

using LocalizedUtil::T;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kAccountDialog = "KWPass(Clone)";
constexpr const char* kAdDialog = "VornAdDialog(Clone)";
constexpr const char* kCardID = "11010519491231002X";

struct ServiceDialogsTest : OnlineScenario {
    // The settings have to be in place before a test launches the game, so they are given here.
    ServiceDialogsTest() {
        GoOnline({{"UseVorn", true}, {"VornAppID", "42"}, {"SupportQRCode", true}, {"SupportCDKey", true}});
    }

    void OpenLogin() {
        // A login without a result is recorded as "nobody", which keeps a cancelled one apart from
        // one that never answered.
        Client::Ins()->Login->Login(false, [this](const std::optional<JObject>& result) {
            logins.push_back(result ? (*result)["openid"].OptString() : "nobody");
        });
        game->Wait(0.5);
    }

    void OpenAd() {
        // The ad is loaded in the background, so showing it has to wait until its data is there.
        // The second wait is for the code inside the dialog.
        ASSERT_TRUE(game->WaitUntil([] { return Client::Ins()->Ads->VornAdInfo() != nullptr; }));
        Client::Ins()->Ads->ShowVornAd([this](bool isGranted) { rewards.push_back(isGranted); });
        ASSERT_TRUE(game->WaitUntil([this] { return IsShown("Offer/Plate/Code"); }));
        game->Wait(0.5);
    }

    void LaunchTestBoards() {
        // Another scene than the game's, so it is opened and awaited by its own board.
        options.scene = "TestBoards";
        Open();
        ASSERT_TRUE(game->WaitUntil([this] { return IsShown("MainBoard(Clone)"); }));
    }

    std::vector<std::string> logins;
    std::vector<bool> rewards;
};

TEST_F(ServiceDialogsTest, ANewAccountIsRegisteredBoundAndRemembered) {
    LaunchPastTutorials();
    OpenLogin();
    Tap("Others/New");
    // Too short a name. The form refuses it by itself, and the empty list of requests below shows
    // that nothing was sent.
    Fill("Register/Username/Input", "ab");
    Fill("Register/Password/Input", "secret1");
    Fill("Register/Repeat/Input", "secret1");
    EXPECT_EQ(TextOf("Register/Password/Input/Line/Text"), "•••••••");
    Tap("Register/Agreement/Box");
    Tap("Register/Buttons/Send");
    EXPECT_EQ(Toast(), T("UI_KWPASSUI_DOREGISTER_1"));
    EXPECT_TRUE(server.Http().Requests("/ucenter/user/register_with_username").empty());
    Fill("Register/Username/Input", "captain");
    Send("Register/Buttons/Send");
    // The account exists by now, so closing the question for the identity still reports a login.
    Tap("BindCard/Frame/Close");
    EXPECT_THAT(logins, ElementsAre("id-of-captain"));

    // The next start logs in by itself, and asks again for the identity.
    Kill();
    LaunchPastTutorials();
    Fill("BindCard/Name/Input", "张三");
    Fill("BindCard/Number/Input", kCardID);
    Send("BindCard/Send");
    EXPECT_EQ(Toast(), "实名注册成功");
    EXPECT_FALSE(IsShown(kAccountDialog));
    // With the identity registered, the third start has nothing left to ask.
    Kill();
    LaunchPastTutorials();
    EXPECT_FALSE(IsShown(kAccountDialog));
}

TEST_F(ServiceDialogsTest, TheCallerHearsOnceHowTheLoginEnded) {
    server.AddAccount("captain", "secret1", true);
    LaunchPastTutorials();
    OpenLogin();
    Tap("Login/Forgot");
    EXPECT_THAT(OpenedPages(), ElementsAre(HasSubstr("/reset_password.html")));
    Fill("Login/Username/Input", "captain");
    Fill("Login/Password/Input", "wrong");
    // The agreement is not ticked yet, and that is reported before the wrong password is even
    // sent.
    Tap("Login/Send");
    EXPECT_EQ(Toast(), T("UI_KWPASSUI_DOCHECK"));
    Tap("Login/Agreement/Box");
    Send("Login/Send");
    EXPECT_EQ(Toast(), "Wrong name or password");
    Fill("Login/Password/Input", "secret1");
    Send("Login/Send");
    EXPECT_FALSE(IsShown(kAccountDialog));

    // The dialog offers the name of the last login again.
    OpenLogin();
    EXPECT_EQ(TextOf("Login/Username/Input/Line/Text"), "captain");
    Send("Others/Quick");
    EXPECT_TRUE(IsShown("BindCard"));
    // Going back from the identity question gives the login up, unlike its close button.
    ModMenu::Ins()->Back(true);
    // One entry for each OpenLogin: the refused attempts of the first are not reported to the
    // caller.
    EXPECT_THAT(logins, ElementsAre("id-of-captain", "nobody"));
}

TEST_F(ServiceDialogsTest, FormsNameTheirFirstProblem) {
    Launch();
    // Each form gets one field further than the one before and often has later faults as well, so
    // the table fixes the order of the checks. From the fifth on, the repeated password differs
    // too, yet the fault in the name or password comes first.
    const std::pair<RegisterForm, const char*> registrations[] = {
        {{{false, "", ""}, ""}, "UI_KWPASSUI_DOCHECK"},
        {{{true, "", ""}, ""}, "UI_KWPASSUI_DOLOGIN"},
        {{{true, "ab", ""}, ""}, "UI_KWPASSUI_DOLOGIN_1"},
        {{{true, "ab", "x"}, ""}, "UI_KWPASSUI_DOREGISTER"},
        {{{true, "capitán", "x"}, "y"}, "UI_KWPASSUI_DOREGISTER_1"},
        {{{true, "captain", "with blank"}, "y"}, "UI_KWPASSUI_DOREGISTER_2"},
        {{{true, "captain", "a+b=c@d?"}, "y"}, "UI_KWPASSUI_DOREGISTER_3"},
    };
    for (const auto& [form, key] : registrations) EXPECT_EQ(form.Problem(), T(key));
    // The refused number has 13 as its month. A name with a dot between its parts and the older
    // form of 15 digits are both accepted, shown here as an empty problem.
    const std::pair<CardForm, const char*> cards[] = {
        {{"", ""}, "请输入姓名"},
        {{"张", ""}, "您输入的姓名不正确"},
        {{"Tom", ""}, "您输入的姓名不正确"},
        {{"张三", ""}, "请输入身份证号"},
        {{"张三", "11010519491331002X"}, "您输入的身份证号不正确"},
        {{"阿里·木江", kCardID}, ""},
        {{"张三", "110105491231002"}, ""},
    };
    for (const auto& [form, problem] : cards) EXPECT_EQ(form.Problem().value_or(""), problem) << form.name << form.id;
}

TEST_F(ServiceDialogsTest, TheTVEditionsAdPaysOnceAndCanBeLeftAfterAWhile) {
    UseTVEdition();
    LaunchPastTutorials();
    OpenAd();
    EXPECT_TRUE(IsShown("Screen/Ad") && IsShown("Marks/View") && !IsShown("Marks/Install"));
    EXPECT_FALSE(IsShown("Frame/Close"));
    // A reply that grants nothing: the caller hears false, and the dialog stays open for another
    // try.
    server.Http().Serve("/api/Adv/get_adv_reward", R"({"code": 0, "msg": "Not yet"})");
    Tap("Content/Reward");
    ASSERT_TRUE(game->WaitUntil([this] { return !rewards.empty(); }));
    EXPECT_EQ(Toast(), "Not yet");
    server.Mend();
    Tap("Content/Reward");
    // The next ad has taken the place of the one that was paid.
    ASSERT_TRUE(game->WaitUntil([] { return Client::Ins()->Ads->VornAdInfo()->ID == 2; }));
    EXPECT_FALSE(IsShown(kAdDialog));

    OpenAd();
    // Marks the ad as paid, so the tap is answered on the spot without asking the server.
    Client::Ins()->Ads->VornAdInfo()->IsRewarded = true;
    Tap("Content/Reward");
    EXPECT_EQ(Toast(), "奖励已经领取过啦");
    // The close button was missing at first and appears only after the ad has been up for a while.
    game->Wait(2.5);
    Tap("Frame/Close");
    EXPECT_FALSE(IsShown(kAdDialog));
    // Leaving the second ad adds no entry, and the two requests below both belong to the first.
    EXPECT_THAT(rewards, ElementsAre(false, true));
    EXPECT_EQ(server.Http().Requests("/api/Adv/get_adv_reward").size(), 2u);
}

TEST_F(ServiceDialogsTest, EveryDialogFitsItsTextsInEveryLanguage) {
    UseTVEdition();
    for (const char* name : {"en", "zh", "zht", "es", "vi"}) {
        language = name;
        LaunchPastTutorials();
        const auto visit = [this](const char* button, const char* picture) {
            Tap(button);
            Inspect(picture);
        };
        // Goes back until no dialog is left, since some of them are opened on top of others.
        const auto leave = [this] {
            while (ModMenu::Ins()->HasDialog()) ModMenu::Ins()->Back(true);
            game->Frames();
        };
        visit("Top/Team", "team");
        leave();
        visit("Top/Shop", "shop");
        leave();
        visit("Top/Settings", "settings");
        visit("Redeem/Button", "redeem");
        // Closes only the redeem dialog; the settings below it hold the next button.
        game->Back();
        visit("About/Button", "about");
        leave();
        OpenLogin();
        Inspect("login");
        visit("Login/Forgot", "find-password");
        Tap("FindPassword/Back");
        visit("Others/New", "register");
        Tap("Register/Buttons/Back");
        leave();
        // Opened directly, because reaching it through a login would need an account first.
        KWPassUI::Show("42", {}, KWPassUIType::BindCard);
        game->Wait(0.5);
        Inspect("bind");
        leave();
        Client::Ins()->Login->OpenUserCenter();
        game->Wait(0.5);
        // The code is a picture made for the link, so an empty image would otherwise go unnoticed.
        EXPECT_TRUE(game->Require("QRCodeDialog(Clone)/Content/Plate/Code").GetComponent<Image>()->GetSprite());
        Inspect("qr");
        leave();
        OpenAd();
        Inspect("ad");
        // In this edition a forgotten password leads to a dialog and not to a web page, so no page
        // may have been opened.
        EXPECT_TRUE(OpenedPages().empty());
        // The next language needs a fresh launch.
        Kill();
    }
}

TEST_F(ServiceDialogsTest, TheTestBoardsCallEveryServiceAndLogNoToken) {
    LaunchTestBoards();
    Tap("Calls/Login");
    Send("Others/Quick");
    Tap("BindCard/Frame/Close");
    EXPECT_THAT(game->TakeLog(), testing::AllOf(Contains(HasSubstr("[Login] <<<<<<====== Callback : {")),
                                                Not(Contains(HasSubstr("token")))));
    // There was a token to give away, so its absence from the log means something.
    EXPECT_FALSE(KWPassLogin::Ins()->Token.empty());

    // Cancels the first order and confirms the second; the log has to show a failure and a paid
    // order.
    for (const char* answer : {"Host/Pay/Cancel", "Host/Pay/Confirm"}) {
        Tap("Calls/Order");
        Tap(answer);
    }
    Tap("Calls/ShowInterAd");
    Tap("Host/Inter/Close");
    Tap("Calls/ShowRewardAd");
    // Long enough for the rewarded video to end by itself. The log is taken once afterwards and
    // holds the lines of the orders and of both ads.
    game->Wait(7);
    const std::vector<std::string> log = game->TakeLog();
    for (const char* line : {"Callback : Order Failed", "Callback : [[1000,", "Start Inter : {", "Finish Inter : {",
                             "Start Video : {", "Finish Video : {"}) {
        EXPECT_THAT(log, Contains(HasSubstr(line)));
    }
    // These three kinds differ only in name, so the paths of their buttons and views are built
    // from it.
    for (const std::string kind : {"Banner", "Native", "Float"}) {
        Tap("Calls/Show" + kind + "Ad");
        EXPECT_TRUE(IsShown("Host/" + kind)) << kind;
        Inspect("board-" + kind);
        Tap("Calls/Hide" + kind + "Ad");
        EXPECT_FALSE(IsShown("Host/" + kind)) << kind;
    }

    Tap("Calls/LocalizationTestClick");
    EXPECT_EQ(TextOf("Dynamic"), T("UI_LOCALIZATIONBOARD_ONUISHOW_6"));
    Inspect("localization");
    Tap("Frame/Close");
    EXPECT_TRUE(IsShown("MainBoard(Clone)"));
}

}  // namespace
}  // namespace twofold

/*
 * Sends requests to servers on the loopback interface and checks what arrives there, what comes
 * back and which requests are turned down. Get, Post and PostRaw hand back a request that may
 * still be under way, and Finished waits for its end before a test reads the error or body. The
 * tests cover redirects, size limits, cancelling and local files, and a last one checks which
 * addresses the browser is given. Requests belong to Web as a whole and not to a test, so the
 * fixture cancels what is left after each one.
 */
#include "engine/net/Web.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/crypto/Deflate.h"
#include "engine/net/Browser.h"
#include "engine/storage/Files.h"
#include "support/engine/LoopbackServer.h"
#include "support/engine/TestPaths.h"

namespace twofold {
namespace {

class WebTest : public testing::Test {
protected:
    // The limit that most Get calls pass. The test of reply sizes uses replies of exactly this
    // many bytes and of one more.
    static constexpr size_t kLargest = 100000;

    // This runs before the server member is destroyed, so no request is still talking to it by
    // then.
    void TearDown() override { Web::CancelAll(); }

    // Returns the same request once it has ended, whether well or with an error, so that a check
    // can follow in the same expression.
    static WebRequestPtr Finished(WebRequestPtr request) {
        Web::Wait(*request);
        return request;
    }

    // The handler runs after this function has returned, so it captures the target and status by
    // value. The target may be a bare path or a full address.
    void Redirect(const std::string& path, const std::string& target, int status = 302) {
        server.On(path, [=](const auto&) { return LoopbackServer::Reply{"", status, {{"Location", target}}}; });
    }

    LoopbackServer server;
};

TEST_F(WebTest, FormsRawBodiesAndHeadersArriveIntact) {
    // The length is given because the second byte is zero, where a plain literal would end after
    // the "a".
    const std::string bytes("a\0\xFF", 3);
    server.Serve("/in", bytes);
    // The name and value hold the very signs that separate or encode form fields, so the server
    // sees them whole only if they were escaped.
    const auto form = Finished(Web::Post(server.Url("/in"), WebForm().AddField("a b", "1&c=+金").AddField("P", "{}")));
    EXPECT_EQ(form->Error(), "");
    EXPECT_EQ(form->Body(), bytes);
    EXPECT_EQ(form->Progress(), 1);
    // PostRaw sends the body as it is given: it is deflated here beforehand, and the header only
    // says so. Inflating what the server saw must give back the three bytes.
    Finished(Web::PostRaw(server.Url("/in"), Deflate(bytes),
                          {{"Content-Type", "application/json"}, {"Content-Encoding", "deflate"}}));

    const auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].Fields, (std::map<std::string, std::string>{{"a b", "1&c=+金"}, {"P", "{}"}}));
    EXPECT_EQ(Inflate(seen[1].Body), bytes);
    EXPECT_EQ(seen[1].Headers.at("Content-Encoding"), "deflate");
    // A body sent in chunks would carry this header, so its absence shows that the body went out
    // with its length stated.
    EXPECT_FALSE(seen[1].Headers.contains("Transfer-Encoding"));
}

TEST_F(WebTest, FailuresEndWithAnErrorText) {
    Redirect("/loop", "/loop");
    // The temporary server is gone at the end of this statement, which leaves an address where
    // nothing listens.
    const std::string closedPort = LoopbackServer().Url();
    // Four ways to fail: a page nobody serves, a redirect that never ends, a closed port and an
    // empty address.
    for (const std::string& url : {server.Url("/missing"), server.Url("/loop"), closedPort, std::string()}) {
        EXPECT_NE(Finished(Web::Get(url, kLargest))->Error(), "") << url;
    }
}

TEST_F(WebTest, OnlyAnExplicitlyLocalRequestReadsAFile) {
    const TempDir folder;
    const std::string address = "file://" + folder / "secret";
    Files::Write(folder / "secret", "local");
    server.Serve("/page", "remote");
    Redirect("/to-page", server.Url("/page"));
    Redirect("/to-file", address);

    // GetLocal is read without Finished because its request is already complete when it returns.
    EXPECT_EQ(Web::GetLocal(address)->Body(), "local");
    EXPECT_NE(Web::GetLocal(address + "2")->Error(), "");
    EXPECT_EQ(Finished(Web::Get(server.Url("/to-page"), kLargest))->Body(), "remote");
    // The same file that GetLocal has just read must stay out of reach for Get, both through a
    // redirect and when named directly.
    EXPECT_NE(Finished(Web::Get(server.Url("/to-file"), kLargest))->Error(), "");
    EXPECT_NE(Finished(Web::Get(address, kLargest))->Error(), "");
}

TEST(RedirectRefusalTest, NeverFromHttpsToHttpAndABodyNeverToAnotherHost) {
    struct Case {
        const char* from;
        const char* to;
        bool hasBody;
        // Empty when the redirect may be followed, otherwise the reason it is not.
        std::optional<std::string> refusal;
    };
    const std::string elsewhere = "it leads to another host";
    const std::string downgrade = "it leads from https to http";
    const std::string offTheWeb = "it leads away from http and https";
    const Case cases[] = {
        {"https://a.test/x", "https://a.test/y?z", true, {}},
        {"https://A.Test/x", "https://a.test:443/y", true, {}},
        {"http://a.test:8080/x", "http://a.test:8080/y", true, {}},
        {"https://a.test/x", "https://b.test/y", false, {}},
        {"http://a.test/x", "https://b.test/y", false, {}},
        {"http://a.test/x", "http://b.test/y", false, {}},
        {"https://a.test/x", "https://b.test/y", true, elsewhere},
        {"http://a.test/x", "http://b.test/y", true, elsewhere},
        {"https://a.test/x", "https://a.test:8443/y", true, elsewhere},
        {"http://a.test/x", "https://a.test/y", true, elsewhere},
        {"https://a.test/x", "https://a.test.b.test/y", true, elsewhere},
        {"https://a.test/x", "https://a.test@b.test/y", true, elsewhere},
        {"https://a.test/x", "http://a.test/y", false, downgrade},
        {"https://a.test/x", "http://a.test/y", true, downgrade},
        {"https://a.test/x", "file:///etc/passwd", false, offTheWeb},
        {"https://a.test/x", "ftp://a.test/y", false, offTheWeb},
        {"https://a.test/x", "https://a.test/\nHost: b.test", false, offTheWeb},
    };
    for (const auto& [from, to, hasBody, refusal] : cases) {
        // The starting address is passed twice, as the first address and as the current one, which
        // makes each case the first redirect of a request.
        EXPECT_EQ(RedirectRefusal(from, from, to, hasBody), refusal) << from << " to " << to << " body " << hasBody;
    }
    // The scheme is judged at each step, the host against where the request was first sent.
    EXPECT_EQ(RedirectRefusal("http://a.test/x", "https://b.test/y", "http://b.test/z", false), downgrade);
    EXPECT_EQ(RedirectRefusal("https://a.test/x", "https://a.test/y", "https://b.test/z", true), elsewhere);
    EXPECT_EQ(RedirectRefusal("https://a.test/x", "https://a.test/y", "https://a.test/z", true), std::nullopt);
}

TEST_F(WebTest, ARedirectTakesABodyOnlyToTheSameHost) {
    // This server answers under another host name or address, so a redirect to it counts as
    // leaving the first host.
    LoopbackServer other(LoopbackServer::kOtherHost);
    other.Serve("/in", "other");
    server.Serve("/in", "same");
    std::vector<std::string> log;
    // Gathers the log lines of all cases, to be counted and searched for secrets at the end.
    Log::SetObserver([&](Log::Level, std::string_view line) { log.emplace_back(line); });

    struct Case {
        bool isPost;
        int status;
        bool toOther;
        // Empty for a failed request.
        std::string reply;
        // How the request arrived at "/in", or nothing when it did not.
        std::string arrivedAs;
    };
    // 307 and 308 repeat a POST with its body, while 302 and 303 turn it into a GET. To another
    // host all four are refused for a POST, even those that would have dropped the body. A GET may
    // go to either host.
    const Case cases[] = {
        {true, 307, true, "", ""},          {true, 308, true, "", ""},          {true, 302, true, "", ""},
        {true, 303, true, "", ""},          {true, 307, false, "same", "POST"}, {true, 308, false, "same", "POST"},
        {true, 302, false, "same", "GET"},  {true, 303, false, "same", "GET"},  {false, 302, true, "other", "GET"},
        {false, 307, true, "other", "GET"}, {false, 301, false, "same", "GET"},
    };
    const WebForm form = WebForm().AddField("pwd", "s3cret");
    for (const auto& [isPost, status, toOther, reply, arrivedAs] : cases) {
        LoopbackServer& target = toOther ? other : server;
        const std::string path = fmt::format("/{}-{}", status, toOther ? "other" : "same");
        Redirect(path, target.Url("/in"), status);
        // Requests to "/in" pile up over the cases, so the count is compared with the one before:
        // a refused redirect must add none.
        const size_t before = target.Requests("/in").size();
        // The token here and the password in the form are the two texts that must not turn up in
        // the log.
        const std::string address = server.Url(path + "?token=t0ken");
        const auto request = Finished(isPost ? Web::Post(address, form) : Web::Get(address, kLargest));

        const std::string what = fmt::format("{} {} {}", isPost ? "POST" : "GET", path, status);
        EXPECT_EQ(request->Error().empty(), !reply.empty()) << what << ": " << request->Error();
        EXPECT_EQ(request->Body(), reply) << what;
        const auto arrived = target.Requests("/in");
        ASSERT_EQ(arrived.size(), before + (arrivedAs.empty() ? 0 : 1)) << what;
        if (arrivedAs.empty()) continue;
        EXPECT_EQ(arrived.back().Method, arrivedAs) << what;
        // A POST that has become a GET must arrive with an empty body.
        EXPECT_EQ(arrived.back().Body, arrivedAs == "POST" ? form.Encoded() : "") << what;
    }
    Log::SetObserver({});
    // Of the six cases that lead to the other host only the two GETs get there.
    EXPECT_TRUE(other.Requests("/in").size() == 2 && other.Requests("/in")[0].Method == "GET");
    // One line for each of the four refused POSTs.
    ASSERT_EQ(log.size(), 4u);
    // The colon straight after the path shows that the query, and the token with it, was cut off.
    EXPECT_THAT(log[0], testing::HasSubstr("POST " + server.Url("/307-other") + ": it leads to another host"));
    for (const std::string& line : log)
        EXPECT_THAT(line, testing::Not(testing::AnyOf(testing::HasSubstr("t0ken"), testing::HasSubstr("s3cret"))));
}

TEST_F(WebTest, ASilentServerHoldsUpNothingElse) {
    server.Stall("/slow");
    server.Serve("/fast", "ok");
    // The slow request starts first. If requests ran one after another, the fast one would be
    // stuck behind it.
    const auto slow = Web::Get(server.Url("/slow"), kLargest);
    EXPECT_EQ(Finished(Web::Get(server.Url("/fast"), kLargest))->Body(), "ok");
    // This wait must come back although the slow request is still open.
    Web::WaitWhileBusy(1);
    EXPECT_TRUE(Web::IsBusy());
    EXPECT_FALSE(slow->IsDone());

    // Cancelling counts as a failure, so the request ends with an error text like any other.
    Web::CancelAll();
    EXPECT_FALSE(Web::IsBusy());
    EXPECT_NE(slow->Error(), "");
}

TEST_F(WebTest, AReplyLargerThanItsRequestAllowsFailsAndLeavesNoBody) {
    const std::string chunk(4096, 'x');
    // The last value of the reply sets how many bytes are sent, made up of repeated chunks. The
    // limit is no multiple of 4096: it is 24 whole chunks and 1,696 bytes more.
    const auto stream = [&](const std::string& path, size_t bytes) {
        server.On(path, [=](const auto&) { return LoopbackServer::Reply{chunk, 200, {}, bytes}; });
    };
    // The limit is inclusive: a reply of exactly 100,000 bytes passes and one of 100,001 fails,
    // for both kinds of reply.
    server.Serve("/told-fits", std::string(kLargest, 'x'));
    server.Serve("/told-over", std::string(kLargest + 1, 'x'));
    stream("/fits", kLargest);
    stream("/over", kLargest + 1);
    stream("/endless", LoopbackServer::kEndless);
    const std::string over = fmt::format("The reply is larger than {} bytes", kLargest);
    // Post and PostRaw are given no limit by the caller, so they are held to this one.
    const std::string answerOver = fmt::format("The reply is larger than {} bytes", Web::kLargestAnswer);

    struct Case {
        WebRequestPtr request;
        size_t body;
        std::string error;
    };
    // One at a time, since the server takes only a few connections at once.
    const Case cases[] = {
        {Finished(Web::Get(server.Url("/told-fits"), kLargest)), kLargest, ""},
        {Finished(Web::Get(server.Url("/fits"), kLargest)), kLargest, ""},
        {Finished(Web::Get(server.Url("/told-over"), kLargest)), 0, over},
        {Finished(Web::Get(server.Url("/over"), kLargest)), 0, over},
        {Finished(Web::Get(server.Url("/endless"), kLargest)), 0, over},
        {Finished(Web::Post(server.Url("/endless"), WebForm())), 0, answerOver},
        {Finished(Web::PostRaw(server.Url("/endless"), "{}")), 0, answerOver},
    };
    for (const auto& [request, body, error] : cases) {
        EXPECT_EQ(request->Error(), error) << body;
        // What had arrived before the limit was passed is dropped, so a failed request has no
        // partial body.
        EXPECT_EQ(request->Body().size(), body) << error;
    }
    EXPECT_FALSE(Web::IsBusy());
}

TEST_F(WebTest, ACancelledRequestEndsItsTransferAndNoOther) {
    server.On("/endless", [](const auto&) {
        return LoopbackServer::Reply{std::string(4096, 'x'), 200, {}, LoopbackServer::kEndless};
    });
    server.Stall("/slow");
    // The limit has to be one that is not reached before the cancel below, or the request would
    // end because of its size.
    const auto endless = Web::Get(server.Url("/endless"), Web::kLargestPatch);
    const auto slow = Web::Get(server.Url("/slow"), kLargest);
    while (endless->Body().empty()) Web::WaitWhileBusy(1);
    // By now part of the body has arrived, so this stops a transfer in progress and not one that
    // has yet to start.
    Web::Cancel(*endless);
    EXPECT_TRUE(endless->IsDone());
    EXPECT_NE(endless->Error(), "");
    EXPECT_FALSE(slow->IsDone());
    Web::Cancel(*slow);
    // Nothing may be left running once both have been cancelled one by one.
    EXPECT_FALSE(Web::IsBusy());
}

TEST(BrowserTest, OpensOnlyWebAddresses) {
    std::vector<std::string> opened;
    // This takes the place of the real launcher and only records what it is asked to open.
    Browser::SetLauncher([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    // The first four are turned away: a local file, text that looks like a command option, an
    // empty address and one with a line break. The last shows that the scheme may be in capitals
    // and that signs with a meaning to a shell are passed on unchanged.
    for (const char* url : {"file:///etc/passwd", "--help", "", "http://a\nb", "HTTPS://example.org/?a=$(b)"})
        Browser::Open(url);
    // The launcher refers to the local list, so it is removed before the test returns.
    Browser::SetLauncher({});
    EXPECT_EQ(opened, std::vector<std::string>{"HTTPS://example.org/?a=$(b)"});
}

}  // namespace
}  // namespace twofold

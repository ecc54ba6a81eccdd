#pragma once

#include <functional>

#include "engine/net/Web.h"
#include "foundation/resources/AutoManager.h"

namespace twofold {

// Watches web requests once per frame, gives up on those that take too long, and calls their senders back. A client
// restart drops the pending ones unanswered.
class HttpManager : public AutoManager<HttpManager> {
public:
    // The error is empty on success.
    using OnHttpResponse = std::function<void(const std::string& error, const WebRequest& result)>;
    // Called every frame; in a request's last frame it comes after the response.
    using OnProgress = std::function<void(float progress)>;

    static constexpr const char* kNodeName = "HttpManager(Auto)";
    static constexpr const char* TIMEOUT_ERROR = "TimeOut";
    static constexpr float DEFAUT_TIMEOUT = 20;

    // `timeOut` is in unscaled seconds; zero or less waits for ever. A request that times out ends its transfer. A GET
    // downloads a patch, and its reply may be as large as one.
    static void Post(const std::string& url, const WebForm& form, OnHttpResponse onResponse, OnProgress onProgress = {},
                     float timeOut = 0);
    static void Get(const std::string& url, OnHttpResponse onResponse, OnProgress onProgress = {}, float timeOut = 0);
    // With the default time-out.
    static void SimplePost(const std::string& url, const WebForm& form, OnHttpResponse onResponse,
                           OnProgress onProgress = {});
    static void SimplePostRaw(const std::string& url, std::string body, const WebHeaders& headers,
                              OnHttpResponse onResponse);
    static void SimpleGet(const std::string& url, OnHttpResponse onResponse, OnProgress onProgress = {});

private:
    struct HttpRequest {
        WebRequestPtr www;
        OnHttpResponse onDone;
        OnProgress onProgress;
        double AddTime;
        float TimeOut;
    };

    void OnUpdate() override;

    std::vector<HttpRequest> requests_;
};

}  // namespace twofold

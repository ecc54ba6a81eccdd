#include "foundation/resources/HttpManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/net/Web.h"

namespace twofold {

void HttpManager::Post(const std::string& url, const WebForm& form, OnHttpResponse onResponse, OnProgress onProgress,
                       float timeOut) {
    Ins()->requests_.push_back(
        {Web::Post(url, form), std::move(onResponse), std::move(onProgress), Clock::UnscaledTime(), timeOut});
}

void HttpManager::Get(const std::string& url, OnHttpResponse onResponse, OnProgress onProgress, float timeOut) {
    Ins()->requests_.push_back({Web::Get(url, Web::kLargestPatch), std::move(onResponse), std::move(onProgress),
                                Clock::UnscaledTime(), timeOut});
}

void HttpManager::SimplePost(const std::string& url, const WebForm& form, OnHttpResponse onResponse,
                             OnProgress onProgress) {
    Post(url, form, std::move(onResponse), std::move(onProgress), DEFAUT_TIMEOUT);
}

void HttpManager::SimplePostRaw(const std::string& url, std::string body, const WebHeaders& headers,
                                OnHttpResponse onResponse) {
    Ins()->requests_.push_back({Web::PostRaw(url, std::move(body), headers),
                                std::move(onResponse),
                                {},
                                Clock::UnscaledTime(),
                                DEFAUT_TIMEOUT});
}

void HttpManager::SimpleGet(const std::string& url, OnHttpResponse onResponse, OnProgress onProgress) {
    Get(url, std::move(onResponse), std::move(onProgress), DEFAUT_TIMEOUT);
}

void HttpManager::OnUpdate() {
    // Callbacks may start requests or restart the client, so each step works on a copy and looks at the list anew.
    for (ptrdiff_t i = 0; i < std::ssize(requests_) && IsLive();) {
        const HttpRequest request = *(requests_.begin() + i);
        const WebRequest& www = *request.www;
        const bool timedOut = request.TimeOut > 0 && Clock::UnscaledTime() - request.AddTime >= request.TimeOut;
        if (www.IsDone() || timedOut) {
            const std::string error = www.IsDone() ? www.Error() : TIMEOUT_ERROR;
            // A request given up ends its transfer, which would otherwise go on taking what the server sends.
            Web::Cancel(www);
            requests_.erase(requests_.begin() + i);
            if (request.onDone) Guarded([&] { request.onDone(error, www); });
        } else {
            ++i;
        }
        if (request.onProgress && IsLive()) Guarded([&] { request.onProgress(www.Progress()); });
    }
}

}  // namespace twofold

#include "engine/net/Web.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <map>

#include "engine/storage/Files.h"

namespace twofold {

// One running curl transfer, which writes into its request. Owned by the session below until it is done.
class WebTransfer {
public:
    WebTransfer(CURLM* multi, const std::string& url, std::optional<std::string> body, const WebHeaders& headers)
        : multi_(multi), body_(std::move(body)) {
        // Otherwise curl holds back a large body until the server invites it, which many never do.
        headers_ = curl_slist_append(headers_, "Expect:");
        for (const auto& [name, value] : headers) headers_ = curl_slist_append(headers_, (name + ": " + value).c_str());

        curl_easy_setopt(handle_, CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle_, CURLOPT_HTTPHEADER, headers_);
        curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, kMaxRedirects);
        // A long download may take its time, but a transfer that has gone silent is given up.
        curl_easy_setopt(handle_, CURLOPT_CONNECTTIMEOUT, kLongestSilenceSeconds);
        curl_easy_setopt(handle_, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(handle_, CURLOPT_LOW_SPEED_TIME, kLongestSilenceSeconds);
        // Quitting must not wait for a name look-up that hangs.
        curl_easy_setopt(handle_, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &WebTransfer::Receive);
        curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
        if (body_) {
            curl_easy_setopt(handle_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_->size()));
            curl_easy_setopt(handle_, CURLOPT_POSTFIELDS, body_->data());
        }
        curl_multi_add_handle(multi_, handle_);
    }

    WebTransfer(const WebTransfer&) = delete;
    WebTransfer& operator=(const WebTransfer&) = delete;

    ~WebTransfer() {
        if (!request_->IsDone()) request_->Finish("Cancelled");
        curl_multi_remove_handle(multi_, handle_);
        curl_easy_cleanup(handle_);
        curl_slist_free_all(headers_);
    }

    CURL* Handle() const { return handle_; }
    WebRequestPtr Request() const { return request_; }

    void Finish(CURLcode result) {
        if (result != CURLE_OK) return request_->Finish(curl_easy_strerror(result));
        long status = 0;
        curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
        request_->Finish(status >= kFirstErrorStatus ? fmt::format("HTTP {}", status) : "");
    }

private:
    static constexpr const char* kProtocols = "http,https";
    static constexpr long kMaxRedirects = 10;
    static constexpr long kLongestSilenceSeconds = 30;
    static constexpr long kFirstErrorStatus = 400;

    static size_t Receive(char* bytes, size_t, size_t count, void* self) {
        const auto& transfer = *static_cast<WebTransfer*>(self);
        WebRequest& request = *transfer.request_;
        request.body_.append(bytes, count);
        curl_off_t total = 0;
        curl_easy_getinfo(transfer.handle_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        if (total > 0) request.progress_ = static_cast<float>(request.body_.size()) / static_cast<float>(total);
        return count;
    }

    CURLM* multi_;
    CURL* handle_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    std::optional<std::string> body_;
    std::shared_ptr<WebRequest> request_ = std::make_shared<WebRequest>();
};

namespace {

// Exists from the first request on, so a game without service addresses never starts curl.
struct Session {
    Session() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() {
        transfers.clear();
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    CURLM* multi = nullptr;
    std::map<CURL*, std::unique_ptr<WebTransfer>> transfers;
};

std::optional<Session> session;

void WaitForTraffic(int milliseconds) {
    curl_multi_poll(session->multi, nullptr, 0, milliseconds, nullptr);
    Web::Poll();
}

}  // namespace

bool IsWebAddress(std::string_view address) {
    const auto hasScheme = [&](std::string_view scheme) {
        return address.size() > scheme.size() && strncasecmp(address.data(), scheme.data(), scheme.size()) == 0;
    };
    return (hasScheme("http://") || hasScheme("https://")) &&
           std::ranges::none_of(address, [](unsigned char byte) { return std::iscntrl(byte); });
}

WebRequestPtr Web::Get(const std::string& url, const WebHeaders& headers) {
    return Start(url, std::nullopt, headers);
}
WebRequestPtr Web::Post(const std::string& url, const WebForm& form, const WebHeaders& headers) {
    return Start(url, form.Encoded(), headers);
}
WebRequestPtr Web::PostRaw(const std::string& url, std::string body, const WebHeaders& headers) {
    return Start(url, std::move(body), headers);
}

WebRequestPtr Web::GetLocal(const std::string& address) {
    constexpr std::string_view kScheme = "file://";
    auto request = std::make_shared<WebRequest>();
    auto bytes = address.starts_with(kScheme) ? Files::TryRead(address.substr(kScheme.size())) : std::nullopt;
    if (bytes) request->body_ = std::move(*bytes);
    request->Finish(bytes ? "" : "Cannot read " + address);
    return request;
}

WebRequestPtr Web::Start(const std::string& url, std::optional<std::string> body, const WebHeaders& headers) {
    if (!IsWebAddress(url)) {
        auto refused = std::make_shared<WebRequest>();
        refused->Finish("Not an http or https address");
        return refused;
    }
    if (!session) session.emplace();
    auto transfer = std::make_unique<WebTransfer>(session->multi, url, std::move(body), headers);
    WebRequestPtr request = transfer->Request();
    CURL* handle = transfer->Handle();
    session->transfers.emplace(handle, std::move(transfer));
    return request;
}

void Web::Poll() {
    if (!IsBusy()) return;
    int count = 0;
    curl_multi_perform(session->multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(session->multi, &count)) {
        if (message->msg != CURLMSG_DONE) continue;
        const auto finished = session->transfers.extract(message->easy_handle);
        finished.mapped()->Finish(message->data.result);
    }
}

bool Web::IsBusy() {
    return session && !session->transfers.empty();
}

void Web::WaitWhileBusy(int milliseconds) {
    using std::chrono::steady_clock;
    const auto deadline = steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (IsBusy()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - steady_clock::now()).count();
        if (left <= 0) return;
        WaitForTraffic(static_cast<int>(left));
    }
}

void Web::Wait(const WebRequest& request) {
    constexpr int kSliceMilliseconds = 100;
    while (!request.IsDone()) WaitForTraffic(kSliceMilliseconds);
}

void Web::CancelAll() {
    session.reset();
}

}  // namespace twofold

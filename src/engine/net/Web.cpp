#include "engine/net/Web.h"

#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace twofold {

constexpr const char* kMissingCurl = "Web requests need libcurl.so.4, which is missing";

namespace {

// The parts of curl that we use. It and the dozens of libraries that it needs are loaded on first use, so that a game
// without service addresses starts without them.
struct Curl {
    void (*easy_cleanup)(CURL*);
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
    CURL* (*easy_init)();
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    const char* (*easy_strerror)(CURLcode);
    void (*free)(void*);
    void (*global_cleanup)();
    CURLcode (*global_init)(long);
    CURLMcode (*multi_add_handle)(CURLM*, CURL*);
    CURLMcode (*multi_cleanup)(CURLM*);
    CURLMsg* (*multi_info_read)(CURLM*, int*);
    CURLM* (*multi_init)();
    CURLMcode (*multi_perform)(CURLM*, int*);
    CURLMcode (*multi_poll)(CURLM*, curl_waitfd[], unsigned, int, int*);
    CURLMcode (*multi_remove_handle)(CURLM*, CURL*);
    curl_slist* (*slist_append)(curl_slist*, const char*);
    void (*slist_free_all)(curl_slist*);
    CURLU* (*url)();
    void (*url_cleanup)(CURLU*);
    CURLUcode (*url_get)(const CURLU*, CURLUPart, char**, unsigned int);
    CURLUcode (*url_set)(CURLU*, CURLUPart, const char*, unsigned int);

    // Null when the library is missing.
    static const Curl* Load() {
        static const std::optional<Curl> loaded = []() -> std::optional<Curl> {
            void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
            if (!library) return std::nullopt;
            Curl curl{};
            bool complete = true;
            const auto find = [&](auto& function, const char* name) {
                function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
                complete &= function != nullptr;
            };
            find(curl.easy_cleanup, "curl_easy_cleanup");
            find(curl.easy_getinfo, "curl_easy_getinfo");
            find(curl.easy_init, "curl_easy_init");
            find(curl.easy_setopt, "curl_easy_setopt");
            find(curl.easy_strerror, "curl_easy_strerror");
            find(curl.free, "curl_free");
            find(curl.global_cleanup, "curl_global_cleanup");
            find(curl.global_init, "curl_global_init");
            find(curl.multi_add_handle, "curl_multi_add_handle");
            find(curl.multi_cleanup, "curl_multi_cleanup");
            find(curl.multi_info_read, "curl_multi_info_read");
            find(curl.multi_init, "curl_multi_init");
            find(curl.multi_perform, "curl_multi_perform");
            find(curl.multi_poll, "curl_multi_poll");
            find(curl.multi_remove_handle, "curl_multi_remove_handle");
            find(curl.slist_append, "curl_slist_append");
            find(curl.slist_free_all, "curl_slist_free_all");
            find(curl.url, "curl_url");
            find(curl.url_cleanup, "curl_url_cleanup");
            find(curl.url_get, "curl_url_get");
            find(curl.url_set, "curl_url_set");
            if (complete) return curl;
            return std::nullopt;
        }();
        return loaded ? &*loaded : nullptr;
    }
};

const Curl& Lib() {
    const Curl* curl = Curl::Load();
    if (!curl) throw std::runtime_error(kMissingCurl);
    return *curl;
}

struct UrlCleanup {
    void operator()(CURLU* url) const { Lib().url_cleanup(url); }
};

// Scheme, host and port of an address, as curl reads it, so that the rule and the transfer agree on where it goes.
struct Place {
    std::string scheme;
    std::string host;
    std::string port;
};

std::optional<std::string> PartOf(CURLU* url, CURLUPart part, unsigned int flags = 0) {
    char* text = nullptr;
    if (Lib().url_get(url, part, &text, flags) != CURLUE_OK) return std::nullopt;
    std::string value(text);
    Lib().free(text);
    return value;
}

std::unique_ptr<CURLU, UrlCleanup> ParseUrl(std::string_view address) {
    std::unique_ptr<CURLU, UrlCleanup> url(Lib().url());
    if (Lib().url_set(url.get(), CURLUPART_URL, std::string(address).c_str(), 0) != CURLUE_OK) url.reset();
    return url;
}

std::optional<Place> PlaceOf(std::string_view address) {
    const auto url = ParseUrl(address);
    if (!url) return std::nullopt;
    auto scheme = PartOf(url.get(), CURLUPART_SCHEME);
    auto host = PartOf(url.get(), CURLUPART_HOST);
    auto port = PartOf(url.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
    if (!scheme || !host || !port) return std::nullopt;
    std::ranges::transform(*scheme, scheme->begin(), [](unsigned char c) { return std::tolower(c); });
    std::ranges::transform(*host, host->begin(), [](unsigned char c) { return std::tolower(c); });
    return Place{std::move(*scheme), std::move(*host), std::move(*port)};
}

// The address without its query, fragment and user: enough to tell which request it was, and nothing it carried.
std::string NameOf(std::string_view address) {
    const auto url = ParseUrl(address);
    if (!url) return "an unreadable address";
    for (const CURLUPart part : {CURLUPART_USER, CURLUPART_PASSWORD, CURLUPART_QUERY, CURLUPART_FRAGMENT}) {
        Lib().url_set(url.get(), part, nullptr, 0);
    }
    return PartOf(url.get(), CURLUPART_URL).value_or("an unreadable address");
}

}  // namespace

std::optional<std::string> RedirectRefusal(std::string_view addressed, std::string_view from, std::string_view to,
                                           bool hasBody) {
    const std::optional<Place> first = PlaceOf(addressed);
    const std::optional<Place> source = PlaceOf(from);
    const std::optional<Place> target = IsWebAddress(to) ? PlaceOf(to) : std::nullopt;
    if (!first || !source || !target) return "it leads away from http and https";
    if (source->scheme == "https" && target->scheme != "https") return "it leads from https to http";
    if (hasBody && (target->host != first->host || target->port != first->port)) return "it leads to another host";
    return std::nullopt;
}

// One running curl transfer, which writes into its request, and follows the redirects that it may. Owned by the
// session below until it is done.
class WebTransfer {
public:
    WebTransfer(CURLM* multi, const std::string& url, std::optional<std::string> body, const WebHeaders& headers)
        : multi_(multi), addressed_(url), at_(url), body_(std::move(body)) {
        // Otherwise curl holds back a large body until the server invites it, which many never do.
        headers_ = Lib().slist_append(headers_, "Expect:");
        for (const auto& [name, value] : headers)
            headers_ = Lib().slist_append(headers_, (name + ": " + value).c_str());

        Lib().easy_setopt(handle_, CURLOPT_URL, url.c_str());
        Lib().easy_setopt(handle_, CURLOPT_HTTPHEADER, headers_);
        Lib().easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, kProtocols);
        // Redirects are followed here rather than by curl, which would send a body wherever it is told.
        Lib().easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 0L);
        // A long download may take its time, but a transfer that has gone silent is given up.
        Lib().easy_setopt(handle_, CURLOPT_CONNECTTIMEOUT, kLongestSilenceSeconds);
        Lib().easy_setopt(handle_, CURLOPT_LOW_SPEED_LIMIT, 1L);
        Lib().easy_setopt(handle_, CURLOPT_LOW_SPEED_TIME, kLongestSilenceSeconds);
        // Quitting must not wait for a name look-up that hangs.
        Lib().easy_setopt(handle_, CURLOPT_QUICK_EXIT, 1L);
        Lib().easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &WebTransfer::Receive);
        Lib().easy_setopt(handle_, CURLOPT_WRITEDATA, this);
        if (body_) {
            Lib().easy_setopt(handle_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_->size()));
            Lib().easy_setopt(handle_, CURLOPT_POSTFIELDS, body_->data());
        }
        Lib().multi_add_handle(multi_, handle_);
    }

    WebTransfer(const WebTransfer&) = delete;
    WebTransfer& operator=(const WebTransfer&) = delete;

    ~WebTransfer() {
        if (!request_->IsDone()) request_->Finish("Cancelled");
        Lib().multi_remove_handle(multi_, handle_);
        Lib().easy_cleanup(handle_);
        Lib().slist_free_all(headers_);
    }

    CURL* Handle() const { return handle_; }
    WebRequestPtr Request() const { return request_; }

    // Ends the request with what curl reports, or sends it on to where the answer points. Whether it has ended.
    bool Finish(CURLcode result) {
        if (result != CURLE_OK) {
            request_->Finish(Lib().easy_strerror(result));
            return true;
        }
        long status = 0;
        Lib().easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
        const char* target = nullptr;
        if (IsRedirect(status) && Lib().easy_getinfo(handle_, CURLINFO_REDIRECT_URL, &target) == CURLE_OK && target) {
            return !Follow(status, target);
        }
        request_->Finish(status >= kFirstErrorStatus ? fmt::format("HTTP {}", status) : "");
        return true;
    }

private:
    static constexpr const char* kProtocols = "http,https";
    static constexpr int kMaxRedirects = 10;
    static constexpr long kLongestSilenceSeconds = 30;
    static constexpr long kFirstErrorStatus = 400;

    static bool IsRedirect(long status) {
        return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
    }
    // Only these two ask for the same request again; after the others a form is not sent twice.
    static bool KeepsTheBody(long status) { return status == 307 || status == 308; }

    // Whether the request went on.
    bool Follow(long status, std::string target) {
        if (++redirects_ > kMaxRedirects) {
            request_->Finish(Lib().easy_strerror(CURLE_TOO_MANY_REDIRECTS));
            return false;
        }
        if (const auto refusal = RedirectRefusal(addressed_, at_, target, body_.has_value())) {
            Log::Warning("Web: refused to follow the answer to {} {}: {}", body_ ? "POST" : "GET", NameOf(addressed_),
                         *refusal);
            request_->Finish("Refused a redirect: " + *refusal);
            return false;
        }
        Lib().multi_remove_handle(multi_, handle_);
        at_ = std::move(target);
        Lib().easy_setopt(handle_, CURLOPT_URL, at_.c_str());
        if (!KeepsTheBody(status)) Lib().easy_setopt(handle_, CURLOPT_HTTPGET, 1L);
        request_->body_.clear();
        request_->progress_ = 0;
        Lib().multi_add_handle(multi_, handle_);
        return true;
    }

    static size_t Receive(char* bytes, size_t, size_t count, void* self) {
        const auto& transfer = *static_cast<WebTransfer*>(self);
        WebRequest& request = *transfer.request_;
        request.body_.append(bytes, count);
        curl_off_t total = 0;
        Lib().easy_getinfo(transfer.handle_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        if (total > 0) request.progress_ = static_cast<float>(request.body_.size()) / static_cast<float>(total);
        return count;
    }

    CURLM* multi_;
    CURL* handle_ = Lib().easy_init();
    curl_slist* headers_ = nullptr;
    // Where the request was sent first, and where it is now.
    const std::string addressed_;
    std::string at_;
    // Kept for the whole transfer, since curl reads it in place, and also after the request became a GET.
    const std::optional<std::string> body_;
    int redirects_ = 0;
    std::shared_ptr<WebRequest> request_ = std::make_shared<WebRequest>();
};

namespace {

// Exists from the first request on, so a game without service addresses never starts curl.
struct Session {
    Session() {
        Lib().global_init(CURL_GLOBAL_DEFAULT);
        multi = Lib().multi_init();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() {
        transfers.clear();
        Lib().multi_cleanup(multi);
        Lib().global_cleanup();
    }

    CURLM* multi = nullptr;
    std::map<CURL*, std::unique_ptr<WebTransfer>> transfers;
};

std::optional<Session> session;

void WaitForTraffic(int milliseconds) {
    Lib().multi_poll(session->multi, nullptr, 0, milliseconds, nullptr);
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
    if (!session && !Curl::Load()) {
        auto refused = std::make_shared<WebRequest>();
        refused->Finish(kMissingCurl);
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
    Lib().multi_perform(session->multi, &count);
    while (const CURLMsg* message = Lib().multi_info_read(session->multi, &count)) {
        if (message->msg != CURLMSG_DONE) continue;
        // The message is gone once its handle leaves the multi handle, as it does when it follows a redirect.
        CURL* handle = message->easy_handle;
        const CURLcode result = message->data.result;
        auto finished = session->transfers.extract(handle);
        if (!finished.mapped()->Finish(result)) session->transfers.insert(std::move(finished));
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

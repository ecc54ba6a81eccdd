#include "engine/net/Web.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace twofold {
namespace {

// curl checks the types of its options' and infos' arguments only in C built by GCC. These two hold each call to the
// type that curl's number of the option or info announces, and a write callback to curl's own type for it.
template <CURLoption option, typename Value>
CURLcode SetOption(CURL* handle, Value value) {
    if constexpr (option < CURLOPTTYPE_OBJECTPOINT) {
        static_assert(std::is_same_v<Value, long>, "this option takes a long");
    } else if constexpr (option < CURLOPTTYPE_FUNCTIONPOINT) {
        static_assert(std::is_pointer_v<Value> && !std::is_function_v<std::remove_pointer_t<Value>>,
                      "this option takes a pointer to data");
    } else if constexpr (option < CURLOPTTYPE_OFF_T) {
        static_assert(option == CURLOPT_WRITEFUNCTION, "add the type of this option's callback");
        static_assert(std::is_convertible_v<Value, curl_write_callback>, "a write callback is a curl_write_callback");
        return curl_easy_setopt(handle, option, static_cast<curl_write_callback>(value));
    } else {
        static_assert(option < CURLOPTTYPE_BLOB && std::is_same_v<Value, curl_off_t>, "this option takes a curl_off_t");
    }
    return curl_easy_setopt(handle, option, value);
}

// Nothing when curl cannot tell.
template <CURLINFO info>
auto GetInfo(CURL* handle) {
    constexpr int kind = info & CURLINFO_TYPEMASK;
    static_assert(kind == CURLINFO_STRING || kind == CURLINFO_LONG || kind == CURLINFO_OFF_T,
                  "add the type of this info");
    using Value =
        std::conditional_t<kind == CURLINFO_STRING, char*, std::conditional_t<kind == CURLINFO_LONG, long, curl_off_t>>;
    Value value{};
    return curl_easy_getinfo(handle, info, &value) == CURLE_OK ? std::optional(value) : std::nullopt;
}

struct UrlCleanup {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

// Scheme, host and port of an address, as curl reads it, so that the rule and the transfer agree on where it goes.
struct Place {
    std::string scheme;
    std::string host;
    std::string port;
};

std::optional<std::string> PartOf(CURLU* url, CURLUPart part, unsigned int flags = 0) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, flags) != CURLUE_OK) return std::nullopt;
    std::string value(text);
    curl_free(text);
    return value;
}

std::unique_ptr<CURLU, UrlCleanup> ParseUrl(std::string_view address) {
    std::unique_ptr<CURLU, UrlCleanup> url(curl_url());
    if (curl_url_set(url.get(), CURLUPART_URL, std::string(address).c_str(), 0) != CURLUE_OK) url.reset();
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
        curl_url_set(url.get(), part, nullptr, 0);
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
// session below until it is done or cancelled.
class WebTransfer {
public:
    WebTransfer(CURLM* multi, const std::string& url, std::optional<std::string> body, size_t largestReply,
                const WebHeaders& headers)
        : multi_(multi), addressed_(url), at_(url), body_(std::move(body)), largestReply_(largestReply) {
        // Otherwise curl holds back a large body until the server invites it, which many never do.
        headers_ = curl_slist_append(headers_, "Expect:");
        for (const auto& [name, value] : headers) headers_ = curl_slist_append(headers_, (name + ": " + value).c_str());

        SetOption<CURLOPT_URL>(handle_, url.c_str());
        SetOption<CURLOPT_HTTPHEADER>(handle_, headers_);
        SetOption<CURLOPT_PROTOCOLS_STR>(handle_, kProtocols);
        // Redirects are followed here rather than by curl, which would send a body wherever it is told.
        SetOption<CURLOPT_FOLLOWLOCATION>(handle_, 0L);
        // A long download may take its time, but a transfer that has gone silent is given up.
        SetOption<CURLOPT_CONNECTTIMEOUT>(handle_, kLongestSilenceSeconds);
        SetOption<CURLOPT_LOW_SPEED_LIMIT>(handle_, 1L);
        SetOption<CURLOPT_LOW_SPEED_TIME>(handle_, kLongestSilenceSeconds);
        // Quitting must not wait for a name look-up that hangs.
        SetOption<CURLOPT_QUICK_EXIT>(handle_, 1L);
        SetOption<CURLOPT_WRITEFUNCTION>(handle_, &WebTransfer::Receive);
        SetOption<CURLOPT_WRITEDATA>(handle_, static_cast<void*>(this));
        if (body_) {
            SetOption<CURLOPT_POSTFIELDSIZE_LARGE>(handle_, static_cast<curl_off_t>(body_->size()));
            SetOption<CURLOPT_POSTFIELDS>(handle_, body_->data());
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

    // Ends the request with what curl reports, or sends it on to where the answer points. Whether it has ended.
    bool Finish(CURLcode result) {
        if (result != CURLE_OK) {
            // What was received of a reply that could not be kept whole is of no use, and may be large.
            if (!replyError_.empty()) std::string().swap(request_->body_);
            request_->Finish(replyError_.empty() ? curl_easy_strerror(result) : replyError_);
            return true;
        }
        const long status = GetInfo<CURLINFO_RESPONSE_CODE>(handle_).value_or(0);
        const char* target = GetInfo<CURLINFO_REDIRECT_URL>(handle_).value_or(nullptr);
        if (IsRedirect(status) && target) return !Follow(status, target);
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
            request_->Finish(curl_easy_strerror(CURLE_TOO_MANY_REDIRECTS));
            return false;
        }
        if (const auto refusal = RedirectRefusal(addressed_, at_, target, body_.has_value())) {
            Log::Warning("Web: refused to follow the answer to {} {}: {}", body_ ? "POST" : "GET", NameOf(addressed_),
                         *refusal);
            request_->Finish("Refused a redirect: " + *refusal);
            return false;
        }
        curl_multi_remove_handle(multi_, handle_);
        at_ = std::move(target);
        SetOption<CURLOPT_URL>(handle_, at_.c_str());
        if (!KeepsTheBody(status)) SetOption<CURLOPT_HTTPGET>(handle_, 1L);
        request_->body_.clear();
        request_->progress_ = 0;
        curl_multi_add_handle(multi_, handle_);
        return true;
    }

    // Called by curl, so nothing may leave it by an exception: a count short of what came ends the transfer.
    static size_t Receive(char* bytes, size_t, size_t count, void* self) noexcept {
        auto& transfer = *static_cast<WebTransfer*>(self);
        std::string& body = transfer.request_->body_;
        if (count > transfer.largestReply_ - body.size()) {
            transfer.replyError_ = fmt::format("The reply is larger than {} bytes", transfer.largestReply_);
            return 0;
        }
        try {
            // Growing by doubling would take up to twice the limit.
            if (body.size() + count > body.capacity())
                body.reserve(std::min(transfer.largestReply_, std::max(body.size() + count, 2 * body.capacity())));
            body.append(bytes, count);
        } catch (const std::exception& error) {
            transfer.replyError_ = fmt::format("The reply could not be kept: {}", error.what());
            return 0;
        }
        const curl_off_t total = GetInfo<CURLINFO_CONTENT_LENGTH_DOWNLOAD_T>(transfer.handle_).value_or(0);
        if (total > 0) transfer.request_->progress_ = static_cast<float>(body.size()) / static_cast<float>(total);
        return count;
    }

    CURLM* multi_;
    CURL* handle_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    // Where the request was sent first, and where it is now.
    const std::string addressed_;
    std::string at_;
    // Kept for the whole transfer, since curl reads it in place, and also after the request became a GET.
    const std::optional<std::string> body_;
    const size_t largestReply_;
    // Why the reply was not kept, when the transfer ended for that.
    std::string replyError_;
    int redirects_ = 0;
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

WebRequestPtr Web::Get(const std::string& url, size_t largestReply, const WebHeaders& headers) {
    return Start(url, std::nullopt, largestReply, headers);
}
WebRequestPtr Web::Post(const std::string& url, const WebForm& form, const WebHeaders& headers) {
    return Start(url, form.Encoded(), kLargestAnswer, headers);
}
WebRequestPtr Web::PostRaw(const std::string& url, std::string body, const WebHeaders& headers) {
    return Start(url, std::move(body), kLargestAnswer, headers);
}

WebRequestPtr Web::GetLocal(const std::string& address) {
    constexpr std::string_view kScheme = "file://";
    auto request = std::make_shared<WebRequest>();
    auto bytes = address.starts_with(kScheme) ? Files::TryRead(address.substr(kScheme.size())) : std::nullopt;
    if (bytes) request->body_ = std::move(*bytes);
    request->Finish(bytes ? "" : "Cannot read " + address);
    return request;
}

WebRequestPtr Web::Start(const std::string& url, std::optional<std::string> body, size_t largestReply,
                         const WebHeaders& headers) {
    if (!IsWebAddress(url)) {
        auto refused = std::make_shared<WebRequest>();
        refused->Finish("Not an http or https address");
        return refused;
    }
    if (!session) session.emplace();
    auto transfer = std::make_unique<WebTransfer>(session->multi, url, std::move(body), largestReply, headers);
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

void Web::Cancel(const WebRequest& request) {
    if (!session) return;
    std::erase_if(session->transfers, [&](const auto& entry) { return entry.second->Request().get() == &request; });
}

void Web::CancelAll() {
    session.reset();
}

}  // namespace twofold

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"

namespace twofold {

using WebHeaders = std::vector<std::pair<std::string, std::string>>;

// Starts web requests and moves them along without ever holding up a frame. Only http and https are spoken, and
// certificates are verified. Redirects are followed as far as `RedirectRefusal` allows; one it refuses fails the
// request, and the log names the request by its address without the query. A reply larger than its request allows
// fails the request, so that a server that sends without end fills no memory. A request runs to its end even when
// nobody holds it any more, unless it is cancelled.
class Web {
public:
    // The most bytes that a reply may carry, by what it carries. Forms and raw posts get a service's answer.
    static constexpr size_t kLargestAnswer = size_t{4} << 20;
    static constexpr size_t kLargestPicture = size_t{16} << 20;
    static constexpr size_t kLargestPatch = size_t{64} << 20;

    static WebRequestPtr Get(const std::string& url, size_t largestReply, const WebHeaders& headers = {});
    static WebRequestPtr Post(const std::string& url, const WebForm& form, const WebHeaders& headers = {});
    static WebRequestPtr PostRaw(const std::string& url, std::string body, const WebHeaders& headers = {});
    // Reads "file://" followed by a path and is done at once. It is apart from Get so that an address which came
    // from a server can never name a local file.
    static WebRequestPtr GetLocal(const std::string& address);

    // The engine calls this once per frame.
    static void Poll();
    // Whether any request is under way.
    static bool IsBusy();
    // Blocks until no request is under way, but for at most this much real time.
    static void WaitWhileBusy(int milliseconds);
    // Blocks until the request is done.
    static void Wait(const WebRequest& request);
    // Ends the request with an error and closes its connection, if it is still under way.
    static void Cancel(const WebRequest& request);
    // Ends every request under way with an error and closes the connections.
    static void CancelAll();

private:
    static WebRequestPtr Start(const std::string& url, std::optional<std::string> body, size_t largestReply,
                               const WebHeaders& headers);
};

// Whether the text starts with "http://" or "https://" and holds no control characters.
bool IsWebAddress(std::string_view address);

// Why a request that was addressed to `addressed` may not follow a redirect from `from` to `to`, or nothing when it
// may. A redirect never leads from https to http nor away from the web, and a request that was sent with a body is
// never sent to another host or port, so that a form, a token or a report goes only where the game sent it.
std::optional<std::string> RedirectRefusal(std::string_view addressed, std::string_view from, std::string_view to,
                                           bool hasBody);

}  // namespace twofold

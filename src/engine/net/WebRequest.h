#pragma once

#include <memory>
#include <string>

namespace twofold {

// The state of one transfer started through Web, which updates it between frames until it is done.
class WebRequest {
public:
    bool IsDone() const { return done_; }
    // From 0 to 1; it stays 0 until the end when the server does not tell the size.
    float Progress() const { return progress_; }
    // Empty unless the transfer failed. An HTTP status of 400 or above is a failure.
    const std::string& Error() const { return error_; }
    // The reply, as text or bytes.
    const std::string& Body() const { return body_; }

private:
    friend class Web;
    friend class WebTransfer;

    void Finish(std::string error) {
        error_ = std::move(error);
        if (error_.empty()) progress_ = 1;
        done_ = true;
    }

    bool done_ = false;
    float progress_ = 0;
    std::string error_;
    std::string body_;
};

using WebRequestPtr = std::shared_ptr<const WebRequest>;

}  // namespace twofold

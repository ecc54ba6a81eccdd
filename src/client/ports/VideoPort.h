#pragma once

#include <functional>
#include <string>

namespace twofold {

// What the rules ask of the advertising service. By default no video is ever ready. Callbacks may be empty.
class VideoPort {
public:
    using OnStart = std::function<void()>;
    // `watched` is the "Status" of the host's reply, false when it has none.
    using OnFinish = std::function<void(bool watched)>;

    virtual ~VideoPort() = default;

    virtual bool IsVideoReady(const std::string& /*placement*/) { return false; }
    virtual void ShowVideo(const std::string& /*placement*/, OnStart /*start*/, OnFinish /*finish*/) {}
    virtual void ShowInter(const std::string& /*placement*/, OnStart /*start*/, OnFinish /*finish*/) {}
    virtual void ShowBanner(const std::string& /*placement*/) {}
    virtual void HideBanner() {}
};

}  // namespace twofold

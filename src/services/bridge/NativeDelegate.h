#pragma once

#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Signal.h"
#include "services/bridge/HostAnswer.h"

namespace twofold {

// The pending callbacks and the event listeners of one client root. The two `On` functions may be called from any
// thread; everything else, and every callback and listener, runs on the thread that created it.
class NativeDelegate {
public:
    static constexpr int kNoCallback = -1;

    // The id under which the host answers, once.
    int WrapCallback(HostAnswer cb);
    void RegisterEvent(const std::string& evt, const Object* owner, HostAnswer cb);
    void RemoveEvent(const std::string& evt, const Object* owner);

    void OnCallback(int id, const std::string& content);
    // On the main thread the listeners run at once.
    void OnEvent(const std::string& evt, const std::string& content);

    // Runs what arrived before this frame.
    void Deliver();

private:
    struct Delivery {
        int64_t frame;
        std::function<void()> run;
    };

    bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }
    void Post(std::function<void()> run);
    void Answer(int id, const std::string& content);
    void Announce(const std::string& evt, const std::string& content);

    const std::thread::id mainThread_ = std::this_thread::get_id();
    std::map<std::string, Signal<const JObject&>> evtList_;
    std::map<int, HostAnswer> cbList_;
    int cbID_ = 0;

    std::mutex inboxLock_;
    std::vector<Delivery> inbox_;
};

}  // namespace twofold

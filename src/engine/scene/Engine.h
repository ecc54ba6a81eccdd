#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace twofold {

struct EngineOptions {
    // Where preferences and downloaded files live. Empty: preferences stay in memory.
    std::string dataDir;
    // The packed assets. Empty: the folder "assets" beside the program.
    std::string assetsDir;
    // Absent: a different game every time.
    std::optional<uint64_t> seed;
    // The wall clock at the start, from where it moves with the frames. Absent: the system's clock.
    std::optional<double> now;
};

// The running engine: sets up its services, runs their steps in order each frame, and takes everything down again.
// The program or a test owns the one instance.
class Engine {
public:
    // Throws `StorageError` when the data folder or its preferences cannot be used.
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Sets glibc's allocator to the way the game uses memory. First thing in main(): the number of heaps it sets holds
    // only for the threads that start afterwards.
    static void TuneTheHeap();

    static Engine* Ins() { return instance_; }
    const std::string& DataDir() const { return options_.dataDir; }

    // Runs one frame that is `seconds` long. `draw` is called at the point where the frame can be drawn.
    void Step(float seconds, const std::function<void()>& draw = {});
    // Tells the components that the application went to the background or came back.
    void SetPaused(bool paused);

    // Asks the main loop to end; it then calls `Quit`.
    void RequestQuit() { quitRequested_ = true; }
    bool IsQuitRequested() const { return quitRequested_; }
    // Runs the components' quit handlers and saves.
    void Quit();

    // Ends the program with an error for the player. From here on nothing is saved and no quit handler runs.
    void Fail(std::string message);
    const std::optional<std::string>& Failure() const { return failure_; }

    // Lets a floor above forget its static state when this engine ends.
    void AtShutdown(void (*forget)()) { atShutdown_.push_back(forget); }

private:
    void RunFixedSteps();
    void Save();

    static inline Engine* instance_ = nullptr;

    EngineOptions options_;
    std::vector<void (*)()> atShutdown_;
    double fixedTime_ = 0;
    bool paused_ = false;
    bool quitRequested_ = false;
    std::optional<std::string> failure_;
};

}  // namespace twofold

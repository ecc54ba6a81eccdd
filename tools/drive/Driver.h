#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Application.h"

namespace twofold {

class Node;
class Renderer;

// Plays the real game without a player, on a simulated clock, through the same input, hit test, rules and save as the
// window. Frames pass only inside its calls. A path names the first active node whose full path ends with it; a call
// whose path names none throws.
class Driver {
public:
    static constexpr float kFrame = 1.0f / 60;

    using Frame = std::function<void(Engine&)>;

    // `language` is the device's.
    Driver(ApplicationOptions options, const std::string& language);
    // Ends like a killed process unless `Quit` came first.
    ~Driver();

    // For whoever measures or watches every frame: it then steps the engine by `kFrame` itself.
    void SetFrame(Frame frame) { frame_ = std::move(frame); }
    void Frames(int count = 1);
    void Wait(double seconds);
    // False when the condition still fails after that long.
    bool WaitUntil(const std::function<bool()>& condition, double seconds = 60);

    void Tap(const std::string& path) { Hold(path, 0); }
    void Hold(const std::string& path, double seconds);
    void Drag(const std::string& fromPath, const std::string& toPath);
    // These take pixels from the bottom left.
    void TapAt(Vec2 point, double holdSeconds = 0);
    void DragBetween(Vec2 from, Vec2 to);
    void Type(const std::string& text);
    void Back();

    // Draws the screen and keeps no picture of it.
    void Draw();
    void Shot(const std::string& pngFile);
    void MoveClock(double seconds);
    void SetPaused(bool paused);
    void Quit();

    Node& Require(const std::string& path) const;
    // What was logged since the last call.
    std::vector<std::string> TakeLog();
    // Of the last shot.
    int DrawCalls() const;
    Engine& GetEngine() { return application_->GetEngine(); }

private:
    Renderer& ReadyRenderer();
    void Remember(std::string_view line);

    Frame frame_;
    std::vector<std::string> log_;
    std::unique_ptr<Application> application_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace twofold

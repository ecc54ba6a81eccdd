#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimatedProperty.h"
#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

namespace twofold {

// Plays named states, each a set of keyframed tracks on nodes (see docs/templates.md). It starts in its first state
// whenever its node is activated; disabled, it holds its pose.
class Animator : public Component {
public:
    void Bind(Binder& bind) override;

    // Starts the state from its beginning and takes its first pose. An unknown state is ignored.
    void Play(std::string_view state);
    // Blends into the state over `share` of its length.
    void CrossFade(std::string_view state, float share);
    // Starts the state that is marked `trigger="name"`, if there is one.
    void SetTrigger(std::string_view name);
    // Goes over to the state that is marked `parameter="name"` (and `value`, if it has one), unless it is playing.
    void SetInteger(std::string_view name, int value);
    void SetSpeed(float speed) { speed_ = speed; }

    // Empty before the first state.
    std::string_view CurrentState() const;
    // 0 for an unknown state.
    float ClipLength(std::string_view state) const;

private:
    struct Channel {
        AnimatedProperty property;
        float shown = 0;
        float fadeFrom = 0;
    };
    struct State {
        std::string name;
        std::string trigger;
        std::string parameter;
        std::optional<int> value;
        std::string next;
        bool loop = false;
        float length = 0;
        // By channel. Where a state has no curve the property rests.
        std::vector<Curve> curves;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void BindState(Binder& bind);
    void BindTrack(Binder& bind, State& state);
    const State* Find(std::string_view name) const;
    void Enter(const State* state, float fadeSeconds);
    void Pose();

    std::vector<Channel> channels_;
    std::vector<State> states_;
    const State* current_ = nullptr;
    float time_ = 0;
    float fadeSeconds_ = 0;
    float speed_ = 1;
    bool unscaled_ = false;
};

}  // namespace twofold

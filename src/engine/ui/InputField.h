#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBuffer.h"
#include "engine/ui/Input.h"

namespace twofold {

class Text;

// One line of text that the player edits after tapping it. A long line slides in the label's parent, which clips it.
class InputField : public Control {
public:
    void Bind(Binder& bind) override;

    const std::string& GetText() const { return buffer_.Value(); }
    void SetText(std::string text);
    bool IsFocused() const { return Input::Focus() == this; }

    // After each edit by the player.
    Signal<std::string> changed;
    // When it loses the keyboard: by Enter, by the back key or by a press elsewhere.
    Signal<std::string> endEdit;

private:
    friend class Input;

    void Type(const std::string& text);
    void Compose(std::string text);
    void PressKey(EditKey key);
    void FocusChanged(bool focused);

    void OnCreate() override;
    void OnEnable() override { Show(); }
    void OnDisable() override;
    void OnUpdate() override;
    void OnTapped() override;
    void Edited(const std::string& before);
    std::string Shown(std::string_view text) const;
    void Show();

    Ref<Text> label_;
    Ref<Node> placeholder_;
    Ref<Node> caret_;
    bool masked_ = false;

    EditBuffer buffer_;
    std::string composition_;
    Vec2 labelRest_{};
    double blinkStart_ = 0;
};

}  // namespace twofold

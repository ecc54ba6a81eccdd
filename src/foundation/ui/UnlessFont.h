#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace twofold {

// Has the font look up the characters of `fontStr` every frame ahead of their first use, which also opens the Chinese
// face while the game loads. Their pictures are still made on first use, since those depend on each label's size and
// outline. Without a `fontStr` of its own it takes every character that the shipped texts use.
class UnlessFont : public Component {
public:
    // The text resource that the packer fills with those characters.
    static constexpr const char* kDefaultText = "FontCharacters";

    void Bind(Binder& bind) override;

    std::string fontStr;

private:
    void OnCreate() override;
    void OnUpdate() override;

    // Each character of `fontStr` once, since only which ones it holds matters.
    std::u32string characters_;
};

}  // namespace twofold

#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace twofold {

// Gives the label on its node the text of a key, once, when it is created. The attribute `key` of a template adds one.
class TextHelper : public Component {
public:
    void Bind(Binder& bind) override;

    // Editing aids: blank the label, and put the authored text back into a blank one.
    void DebugClean();
    void DebugRecover();

    std::string Key;
    std::string OriginStringValue;

private:
    void OnCreate() override;
};

}  // namespace twofold

#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace twofold {

class Image;
class Text;

// One of a transfer path's abilities.
class TransferAddListItem : public Component {
public:
    void Bind(Binder& bind) override;
    void Init(const std::string& text, bool isUnlocked);

private:
    Ref<Text> DescText;
    Ref<Image> title;
    // The path's level that unlocks it.
    int index = 1;
    Color unlockedColor_;
    Color lockedColor_;
};

}  // namespace twofold

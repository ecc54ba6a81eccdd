#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace twofold {

class Image;
class Text;

// The team's name and flag at the top of the board. A tap opens the dialog that changes them.
class NameClick : public Component {
public:
    void Bind(Binder& bind) override;
    // Shows and saves both.
    void Refresh(const std::string& newName, int newImgIndex);

private:
    void OnEnable() override;
    void OnClick();

    Ref<Text> txtName;
    Ref<Image> imgFlag;
    std::string name;
    int imgIndex = 0;
};

}  // namespace twofold

#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

// Greys out what cannot be used at the moment.
namespace twofold::UIGrey {

inline void SetGreyMaterail(Graphic* graphic, bool grey) {
    graphic->SetGrey(grey);
}

inline bool IsGrey(const Graphic* graphic) {
    return graphic->IsGrey();
}

inline void SetImagesGrey(const Node& node, bool grey) {
    for (Image* image : node.GetComponentsInChildren<Image>()) image->SetGrey(grey);
}

// A disabled button takes no clicks, and every image on and below it is grey.
inline void SetBtnDisableGrey(Button* button, bool enable) {
    button->SetInteractable(enable);
    SetImagesGrey(*button->GetNode(), !enable);
}

}  // namespace twofold::UIGrey

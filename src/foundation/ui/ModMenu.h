#pragma once

#include "foundation/ui/UIMod.h"
#include "foundation/util/Singleton.h"

namespace twofold {

// The dim background that closes its dialog on a tap or the back key, and the one that does not.
inline constexpr const char* kAlphaBG = "UI/AlphaBG";
inline constexpr const char* kAlphaBGBlock = "UI/AlphaBGBlock";

// The page stack of every screen and dialog. It lives in the start scene's interface root.
class ModMenu : public Singleton<ModMenu, UIMod> {
public:
    void Bind(Binder& bind) override;

    // The parent of the battle's health bars and floating texts.
    Ref<Node> goHUDRoot;
};

}  // namespace twofold

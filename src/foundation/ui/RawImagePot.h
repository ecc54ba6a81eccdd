#pragma once

#include "engine/ui/Image.h"

namespace twofold {

// An image that knows the size its picture was made for.
class RawImagePot : public Image {
public:
    void Bind(Binder& bind) override;

    // Stops stretching with the parent and takes that size.
    void SetOriginSize();

    Vec2 OriginSize{100, 100};
};

}  // namespace twofold

#pragma once

#include "client/ports/GuidePort.h"

namespace twofold {

// Gives the client its guides and their overlay. The application plugs it in.
class Tutorials : public GuidePort {
public:
    void AddGuides(GuideModule& module) override;
    void HideTip() override;
};

}  // namespace twofold

#pragma once

namespace twofold {

class GuideModule;

// What the tutorial state asks of the tutorials. By default there are none.
class GuidePort {
public:
    virtual ~GuidePort() = default;

    // Creates every guide, in their fixed order, with GuideModule::AddGuide.
    virtual void AddGuides(GuideModule& /*module*/) {}
    // Hides the guide overlay.
    virtual void HideTip() {}
};

}  // namespace twofold

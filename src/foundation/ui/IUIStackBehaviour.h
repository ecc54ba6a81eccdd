#pragma once

namespace twofold {

// What a component on the root of a screen or dialog hears from the page stack.
class IUIStackBehaviour {
public:
    // Arguments, if there are any, follow at once: see UIArgs.
    virtual void OnUIShow() = 0;
    virtual void OnUIClose() = 0;
    // `cover` tells a new page, which hides this one, from a dialog laid over it.
    virtual void OnUIPause(bool cover) = 0;
    virtual void OnUIResume(bool fromCover) = 0;

protected:
    ~IUIStackBehaviour() = default;
};

}  // namespace twofold

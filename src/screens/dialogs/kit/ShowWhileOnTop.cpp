#include "engine/scene/Binder.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/ui/UIBehaviour.h"

namespace twofold {

// On a dialog's close button and title ribbon: shows them only while nothing is opened over their dialog. Under the dim
// layer of a smaller dialog opened over it, the button would stand beside that dialog's own, as if either closed the
// dialog in front, and the ribbon would peek out above the other's.
class ShowWhileOnTop : public Component {
public:
    void Bind(Binder& bind) override { bind.Field("group", group_); }

private:
    void OnStart() override { dialog_ = GetNode()->GetComponentInParents<UIBehaviour>(); }

    void OnUpdate() override {
        // A dialog that was never opened on the stack, such as one shown in a gallery, is always in front.
        const bool inFront = !dialog_ || !dialog_->IsOpen() || dialog_->IsOnTop();
        group_->SetAlpha(inFront ? 1 : 0);
        group_->SetBlocksTouches(inFront);
    }

    Ref<CanvasGroup> group_;
    Ref<UIBehaviour> dialog_;
};

TWOFOLD_COMPONENT(ShowWhileOnTop);

}  // namespace twofold

#pragma once

#include <functional>
#include <utility>

#include "foundation/ui/IUIStackBehaviour.h"

namespace twofold {

// The arguments that a screen or dialog is opened with. The stack hands them to its public
// `OnUIShowArgs` right after `OnUIShow`, and the compiler checks them against that method:
//
//     ModMenu::Ins()->Overlay({kAlphaBG, "UI/RuleDialog"}, UIArgs::For<RuleDialog>(title, rules));
class UIArgs {
public:
    template <class Receiver, class... Values>
    static UIArgs For(Values... values) {
        UIArgs args;
        args.deliver_ = [... values = std::move(values)](IUIStackBehaviour& behaviour) {
            if (auto* receiver = dynamic_cast<Receiver*>(&behaviour)) receiver->OnUIShowArgs(values...);
        };
        return args;
    }

    // Does nothing to a behaviour that the arguments are not for.
    void DeliverTo(IUIStackBehaviour& behaviour) const {
        if (deliver_) deliver_(behaviour);
    }

private:
    std::function<void(IUIStackBehaviour&)> deliver_;
};

}  // namespace twofold

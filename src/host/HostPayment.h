#pragma once

#include "engine/scene/Component.h"

namespace twofold {

class JObject;
class Text;

// Fills the payment sheet with an order's product and price.
class HostPayment : public Component {
public:
    void Bind(Binder& bind) override;
    void Show(const JObject& order);

private:
    Ref<Text> product_;
    Ref<Text> price_;
};

}  // namespace twofold

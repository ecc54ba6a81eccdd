/*
 * Writes an order's product and price into two bound texts, with the language at the time of the
 * call deciding the currency.
 */
#include "host/HostPayment.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/json/JCollection.h"
#include "foundation/localization/Format.h"
#include "foundation/localization/Localization.h"

namespace twofold {

TWOFOLD_COMPONENT(HostPayment);

void HostPayment::Bind(Binder& bind) {
    bind.Field("product", product_);
    bind.Field("price", price_);
}

void HostPayment::Show(const JObject& order) {
    // An empty description gives way to the order's name.
    const std::string description = order["desc"].OptString();
    product_->SetText(description.empty() ? order["name"].OptString() : description);
    // The language picks the sign and the price field together; no amount is converted.
    const bool inYuan = Localization::Language() == LanguageEnum::zh;
    price_->SetText(inYuan ? Format("￥ {0}", order["cnPrice"].OptFloat())
                           : Format("$ {0}", order["usPrice"].OptFloat()));
}

}  // namespace twofold

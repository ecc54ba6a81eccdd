#include "foundation/localization/TextHelper.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizedUtil.h"

namespace twofold {

TWOFOLD_COMPONENT(TextHelper);

void TextHelper::Bind(Binder& bind) {
    bind.Field("Key", Key);
    bind.Field("OriginStringValue", OriginStringValue);
}

void TextHelper::OnCreate() {
    if (Text* label = GetComponent<Text>(); label && !Key.empty()) label->SetText(LocalizedUtil::ToLocalized(Key));
}

void TextHelper::DebugClean() {
    if (Text* label = GetComponent<Text>()) label->SetText("");
}

void TextHelper::DebugRecover() {
    if (Text* label = GetComponent<Text>(); label && label->GetText().empty()) label->SetText(OriginStringValue);
}

}  // namespace twofold

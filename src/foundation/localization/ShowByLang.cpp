#include "foundation/localization/ShowByLang.h"

#include <algorithm>

#include "engine/scene/Binder.h"
#include "foundation/localization/Localization.h"

namespace twofold {

TWOFOLD_COMPONENT(ShowByLang);

void ShowByLang::Bind(Binder& bind) {
    std::vector<std::string> names;
    bind.Field("langs", names);
    for (const std::string& name : names) {
        const auto language = ParseLanguage(name);
        if (!language) bind.Fail("unknown language " + name);
        langs.push_back(*language);
    }
    bind.Field("show", show);
    bind.Field("Targets", Targets);
}

void ShowByLang::OnCreate() {
    const bool found = std::ranges::find(langs, Localization::Language()) != langs.end();
    if (Targets.empty()) GetNode()->SetActive(found == show);
    for (const Ref<Node>& target : Targets) target->SetActive(found == show);
}

}  // namespace twofold

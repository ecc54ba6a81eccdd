#pragma once

#include "engine/scene/Component.h"
#include "foundation/localization/LanguageEnum.h"

namespace twofold {

// Shows or hides nodes by the interface language, once, when it is created: <ShowByLang langs="zh|zht" show="true"/>.
class ShowByLang : public Component {
public:
    void Bind(Binder& bind) override;

    std::vector<LanguageEnum> langs;
    // Whether the nodes are shown in those languages or in all others.
    bool show = true;
    // When there are none, the component's own node is meant.
    std::vector<Ref<Node>> Targets;

private:
    void OnCreate() override;
};

}  // namespace twofold

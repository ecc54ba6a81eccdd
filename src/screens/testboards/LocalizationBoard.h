#pragma once

#include "foundation/ui/UIBehaviour.h"

namespace twofold {

class Text;

// A developer's page that shows a text set by its template beside one set from code.
class LocalizationBoard : public UIBehaviour {
public:
    static void Show();

    void Bind(Binder& bind) override;
    void OnUIShow() override;

private:
    void OnBackClick() { Close(); }

    Ref<Text> dynamicText;
};

}  // namespace twofold

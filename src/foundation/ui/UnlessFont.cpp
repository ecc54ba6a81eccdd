#include "engine/core/Utf8.h"
#include "engine/render/Font.h"
#include "engine/scene/Binder.h"

namespace twofold {

// Has the font look up characters ahead of their first use, which also opens the Chinese face while the game loads.
// Their pictures are still made on first use, since those depend on each label's size and outline.
class UnlessFont : public Component {
public:
    void Bind(Binder& bind) override { bind.Required("fontStr", fontStr); }

private:
    void OnCreate() override {
        for (std::size_t position = 0; position < fontStr.size();) Font::Shared().Find(DecodeUtf8(fontStr, position));
    }

    std::string fontStr;
};

TWOFOLD_COMPONENT(UnlessFont);

}  // namespace twofold

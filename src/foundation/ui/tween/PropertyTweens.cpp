/*
 * Builds tween components that each drive one property of another component on the same node. A
 * shared template takes the getter and setter as arguments, so a further property needs only an
 * alias and a registration. The label counter is written out by hand, because it turns its number
 * into text.
 */
#include "engine/audio/AudioSource.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/localization/Format.h"
#include "foundation/ui/tween/ValueTweener.h"

namespace twofold {

// Tweens one property of another component on its node.
template <class Target, class T, auto kGet, auto kSet>
class PropertyTweener : public ValueTweener<T> {
public:
    void Bind(Binder& bind) override {
        ValueTweener<T>::Bind(bind);
        target_ = this->template GetComponent<Target>();
        // Value and SetValue use target_ without a check, so a node that lacks the component has
        // to be reported here.
        if (!target_) bind.Fail("the node lacks the component that this tween changes");
    }
    T Value() const override { return std::invoke(kGet, *target_); }
    void SetValue(T value) override { std::invoke(kSet, *target_, value); }

private:
    Ref<Target> target_;
};

using TweenAlpha = PropertyTweener<Graphic, float, &Graphic::Alpha, &Graphic::SetAlpha>;
using TweenCanvasGroupAlpha = PropertyTweener<CanvasGroup, float, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha>;
using TweenColor = PropertyTweener<Graphic, Color, &Graphic::GetColor, &Graphic::SetColor>;
using TweenSlider = PropertyTweener<Slider, float, &Slider::Value, &Slider::SetValue>;
using TweenVolume = PropertyTweener<AudioSource, float, &AudioSource::Volume, &AudioSource::SetVolume>;

// Counts a number up or down in its node's label, with `digits` decimals.
class TweenText : public ValueTweener<float> {
public:
    void Bind(Binder& bind) override {
        ValueTweener::Bind(bind);
        bind.Field("digits", digits);
        if (!GetComponent<Text>()) bind.Fail("TweenText needs a Text on its node");
    }
    // The number last set, or 0 before that; the label's own text is not read back.
    float Value() const override { return value_; }
    void SetValue(float value) override {
        value_ = value;
        // With digits = 2 the pattern becomes "{0:0.00}", and with 0 or less it is "{0:0}",
        // without a decimal point.
        const std::string decimals = digits > 0 ? "." + std::string(digits, '0') : "";
        GetComponent<Text>()->SetText(Format("{0:0" + decimals + "}", value));
    }

private:
    int digits = 0;
    float value_ = 0;
};

TWOFOLD_COMPONENT(TweenAlpha);
TWOFOLD_COMPONENT(TweenCanvasGroupAlpha);
TWOFOLD_COMPONENT(TweenColor);
TWOFOLD_COMPONENT(TweenSlider);
TWOFOLD_COMPONENT(TweenVolume);
TWOFOLD_COMPONENT(TweenText);

}  // namespace twofold

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Element.h"
#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Geometry.h"

namespace twofold {

// The points of a rectangle that templates call by name, as shares from its bottom left.
inline constexpr std::pair<std::string_view, Vec2> kNamedPoints[] = {
    {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
    {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
    {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
};

// Each reads an attribute as one type of value, and throws `ContentError` when it is not one.
void ReadValue(const Attribute& attribute, std::string& value);
void ReadValue(const Attribute& attribute, bool& value);
void ReadValue(const Attribute& attribute, int& value);
void ReadValue(const Attribute& attribute, float& value);
// "x y", or one number for both.
void ReadValue(const Attribute& attribute, Vec2& value);
// "left top right bottom", "horizontal vertical", or one number for all.
void ReadValue(const Attribute& attribute, Insets& value);
void ReadValue(const Attribute& attribute, Color& value);
void ReadValue(const Attribute& attribute, Curve& value);

// An enumeration by its number.
template <class T>
    requires std::is_enum_v<T>
void ReadValue(const Attribute& attribute, T& value) {
    int number = 0;
    ReadValue(attribute, number);
    value = static_cast<T>(number);
}

[[noreturn]] void FailMissingAsset(const Attribute& attribute, const AssetKind& kind);

// An asset by its path.
template <class T>
void ReadValue(const Attribute& attribute, std::shared_ptr<const T>& value) {
    value = Assets::Load<T>(attribute.value);
    if (!value) FailMissingAsset(attribute, T::kKind);
}

// The items of a list, which "|" separates.
std::vector<Attribute> ItemsOf(const Attribute& list);

}  // namespace twofold

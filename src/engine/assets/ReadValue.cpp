/*
 * Turns the text of attributes into typed values, with one overload for each type. Each checks the
 * whole text and fails with the attribute's name, its value and what was expected, at the line
 * where it was written. The numeric types other than int share one parser and differ in how many
 * numbers they accept.
 */
#include "engine/assets/ReadValue.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace twofold {
namespace {

[[noreturn]] void FailExpecting(const Attribute& attribute, std::string_view expected) {
    attribute.where.Fail(fmt::format("{}=\"{}\" should be {}", attribute.name, attribute.value, expected));
}

std::vector<float> NumbersOf(const Attribute& attribute) {
    // Text that does not parse becomes an empty list, so the callers' checks on the count catch it
    // too.
    return ParseNumbers(attribute.value).value_or(std::vector<float>{});
}

}  // namespace

void ReadValue(const Attribute& attribute, std::string& value) {
    value = attribute.value;
}

void ReadValue(const Attribute& attribute, bool& value) {
    if (attribute.value != "true" && attribute.value != "false") FailExpecting(attribute, "true or false");
    value = attribute.value == "true";
}

void ReadValue(const Attribute& attribute, int& value) {
    const char* end = attribute.value.data() + attribute.value.size();
    const auto result = std::from_chars(attribute.value.data(), end, value);
    // "12px" parses as 12 but stops before the end, so it is rejected, as is a number too large
    // for int. The target may already have been written when this throws.
    if (result.ec != std::errc{} || result.ptr != end) FailExpecting(attribute, "a whole number");
}

void ReadValue(const Attribute& attribute, float& value) {
    const auto numbers = NumbersOf(attribute);
    if (numbers.size() != 1) FailExpecting(attribute, "a number");
    value = numbers.front();
}

void ReadValue(const Attribute& attribute, Vec2& value) {
    const auto numbers = NumbersOf(attribute);
    if (numbers.empty() || numbers.size() > 2) FailExpecting(attribute, "one or two numbers");
    // With a single number, front and back are the same element, so "3" gives 3 and 3.
    value = {numbers.front(), numbers.back()};
}

void ReadValue(const Attribute& attribute, Insets& value) {
    const auto numbers = NumbersOf(attribute);
    const size_t count = numbers.size();
    if (count != 1 && count != 2 && count != 4) FailExpecting(attribute, "one, two or four numbers");
    // The remainder repeats short lists: "8 4" gives 8, 4, 8, 4 for left, top, right and bottom,
    // and "8" gives 8 four times. Three numbers are refused above, as they have no such reading.
    value = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

void ReadValue(const Attribute& attribute, Color& value) {
    const auto color = Color::Parse(attribute.value);
    if (!color) FailExpecting(attribute, "a colour such as #ffc83d");
    value = *color;
}

void ReadValue(const Attribute& attribute, Curve& value) {
    auto curve = Curve::Parse(attribute.value);
    if (!curve) FailExpecting(attribute, "pairs of rising time and value, such as \"0 0, 1 1\"");
    value = std::move(*curve);
}

void FailMissingAsset(const Attribute& attribute, const AssetKind& kind) {
    const std::string file = kind.FileOf(attribute.value);
    // The missing file is logged before the throw, so the log names it even if a caller catches
    // the error.
    Log::Missing(file);
    attribute.where.Fail(fmt::format("{} names {}, which does not exist", attribute.name, file));
}

std::vector<Attribute> ItemsOf(const Attribute& list) {
    std::vector<Attribute> items;
    for (const std::string_view item : Split(list.value, '|'))
        items.push_back({list.name, std::string(item), list.where});
    return items;
}

}  // namespace twofold

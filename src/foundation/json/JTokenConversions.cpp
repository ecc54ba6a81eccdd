// The Get... and Opt... accessors of JToken.
#include <cmath>
#include <limits>

#include "foundation/json/JNode.h"
#include "foundation/json/Json.h"
#include "foundation/localization/ParseValue.h"

namespace twofold {
namespace {

template <class To, class From>
To ConvertNumber(From value) {
    // Casting a floating-point value outside the target's range is undefined behaviour, so such
    // values are clamped first: 1e10 as int gives 2147483647. Values in range lose their fraction,
    // so 3.9 gives 3.
    if constexpr (std::is_integral_v<To> && std::is_floating_point_v<From>) {
        using Limits = std::numeric_limits<To>;
        if (std::isnan(value)) return 0;
        // The comparison needs `>=`, because the maximum may round up when cast: the largest int
        // becomes 2147483648 as a float, which no longer fits.
        if (value >= static_cast<From>(Limits::max())) return Limits::max();
        if (value <= static_cast<From>(Limits::min())) return Limits::min();
    }
    return static_cast<To>(value);
}

// Also accepts a null payload, for which get_if() returns null, so nodes without a value end in
// nullopt. Booleans are not tried: `true` is not read as 1.
template <class To>
std::optional<To> NumberOf(const JPayload* payload) {
    if (const auto* value = std::get_if<int>(payload)) return ConvertNumber<To>(*value);
    if (const auto* value = std::get_if<int64_t>(payload)) return ConvertNumber<To>(*value);
    if (const auto* value = std::get_if<float>(payload)) return ConvertNumber<To>(*value);
    if (const auto* value = std::get_if<double>(payload)) return ConvertNumber<To>(*value);
    return std::nullopt;
}

// Takes no other type, so GetBool() refuses the number 1 and GetString() refuses any number.
template <class T>
std::optional<T> Exactly(const JPayload* payload) {
    if (const auto* value = std::get_if<T>(payload)) return *value;
    return std::nullopt;
}

}  // namespace

std::optional<JPayload> JToken::GetValue() const {
    if (!IsValue()) return std::nullopt;
    return node_->payload;
}

std::optional<bool> JToken::GetBool() const {
    return Exactly<bool>(Payload());
}
std::optional<int> JToken::GetInt() const {
    return NumberOf<int>(Payload());
}
std::optional<int64_t> JToken::GetLong() const {
    return NumberOf<int64_t>(Payload());
}
std::optional<float> JToken::GetFloat() const {
    return NumberOf<float>(Payload());
}
std::optional<double> JToken::GetDouble() const {
    return NumberOf<double>(Payload());
}
std::optional<std::string> JToken::GetString() const {
    return Exactly<std::string>(Payload());
}

std::optional<JCollection> JToken::GetCollection() const {
    if (!IsObject() && !IsArray()) return std::nullopt;
    // The result shares this node, so changes made through it show up in the tree.
    return JCollection(node_);
}

std::optional<JArray> JToken::GetArray() const {
    if (!IsArray()) return std::nullopt;
    return JArray(node_);
}

std::optional<JObject> JToken::GetObject() const {
    if (!IsObject()) return std::nullopt;
    return JObject(node_);
}

// `def` replaces null, None and containers, but never an existing value of another type than the
// one in `def`.
JPayload JToken::OptValue(JPayload def) const {
    return GetValue().value_or(std::move(def));
}
bool JToken::OptBool(bool def) const {
    // A text that does not parse gives `def`, and so does a number, since GetBool() converts
    // nothing.
    return (IsString() ? ParseBool(AsString()) : GetBool()).value_or(def);
}
int JToken::OptInt(int def) const {
    // The text branch cannot throw from AsString(), as the type was just tested. Numbers still go
    // through GetInt() and its clamping.
    return (IsString() ? ParseInt(AsString()) : GetInt()).value_or(def);
}
int64_t JToken::OptLong(int64_t def) const {
    return (IsString() ? ParseLong(AsString()) : GetLong()).value_or(def);
}
float JToken::OptFloat(float def) const {
    // The culture decides how the text is read, so the same JSON text can give different results
    // under different cultures.
    return (IsString() ? ParseFloat(AsString(), Culture::Current()) : GetFloat()).value_or(def);
}
double JToken::OptDouble(double def) const {
    return (IsString() ? ParseDouble(AsString(), Culture::Current()) : GetDouble()).value_or(def);
}
std::string JToken::OptString(std::string_view def) const {
    // Numbers and booleans become text here, unlike in AsString(). The IsValue() test matters
    // because ToString() would turn a null node into "null" instead of `def`.
    return IsValue() ? ToString() : std::string(def);
}
JCollection JToken::OptCollection() const {
    // The fallback is a new empty array that belongs to no tree: items added to it do not appear
    // under this node.
    return OptCollection(JArray());
}
JCollection JToken::OptCollection(const JCollection& def) const {
    return GetCollection().value_or(def);
}
JArray JToken::OptArray() const {
    return OptArray(JArray());
}
JArray JToken::OptArray(const JArray& def) const {
    return GetArray().value_or(def);
}
JObject JToken::OptObject() const {
    return OptObject(JObject());
}
JObject JToken::OptObject(const JObject& def) const {
    return GetObject().value_or(def);
}

}  // namespace twofold

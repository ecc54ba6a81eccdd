#pragma once

#include "foundation/json/JToken.h"

namespace twofold {

// A boolean, number or text node. Plain values convert to JToken by themselves; these names are for choosing
// the width explicitly, as in `JDouble(1)`.
class JValue : public JToken {
public:
    explicit JValue(JPayload payload) : JToken(FromPayload(std::move(payload))) {}
    const JPayload& Value() const { return *Payload(); }
};

// A value node whose payload is known to be a `T`.
template <class T>
class JValueOf : public JValue {
public:
    explicit JValueOf(T value) : JValue(std::move(value)) {}
};

using JBool = JValueOf<bool>;
using JInt = JValueOf<int>;
using JLong = JValueOf<int64_t>;
using JFloat = JValueOf<float>;
using JDouble = JValueOf<double>;
using JString = JValueOf<std::string>;

// An explicit null.
class JNull : public JToken {
public:
    explicit JNull(std::string_view name = {});
};

// The result of a failed lookup, named after what was asked for so that errors can tell.
class JNone : public JToken {
public:
    explicit JNone(std::string_view name = {});
};

}  // namespace twofold

// Feeds arbitrary bytes to the JSON reader. It may refuse them with JsonException and in no other way, and what it
// accepts must survive being written and read again.
#include <cstdlib>

#include "foundation/json/Json.h"

namespace {

using twofold::JToken;

bool SameShape(const JToken& a, const JToken& b) {
    if (a.Type() != b.Type()) return false;
    if (!a.IsObject() && !a.IsArray()) return true;
    if (a.Count() != b.Count()) return false;
    auto other = b.AsCollection().begin();
    for (const JToken& child : a.AsCollection()) {
        if (!SameShape(child, *other++)) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    JToken parsed;
    try {
        parsed = JToken::Parse({reinterpret_cast<const char*>(data), size});
    } catch (const twofold::JsonException&) {
        return 0;
    }
    if (parsed.IsAbsent()) return 0;

    const std::string compact = parsed.ToString();
    if (parsed.Copy().ToString() != compact) std::abort();
    // JSON has no way to write an infinite number, and malformed UTF-8 may fold two member names into one.
    if (compact.find("Infinity") != std::string::npos || compact.find("\\uFFFD") != std::string::npos) return 0;
    if (!SameShape(parsed, JToken::Parse(compact)) || !SameShape(parsed, JToken::Parse(parsed.ToFormatString())))
        std::abort();
    return 0;
}

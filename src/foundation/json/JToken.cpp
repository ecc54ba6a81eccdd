/*
 * Builds, reads, changes, compares and writes the nodes that JToken handles share. Parsing
 * recurses: ParseToken() hands containers to ReadObject() or ReadArray(), which call it again for
 * each child. The throwing accessors wrap their optional counterparts, and assignments through an
 * indexer end in Set() on the parent. A handle may hold no node at all; it then counts as None,
 * and Set() turns it into a null node before storing it.
 */
#include <algorithm>
#include <array>

#include "foundation/json/JNode.h"
#include "foundation/json/Json.h"
#include "foundation/json/JsonReader.h"
#include "foundation/json/JsonWriter.h"
#include "foundation/localization/Format.h"
#include "foundation/localization/ParseValue.h"

namespace twofold {
namespace {

[[noreturn]] void ThrowInvalidType(const JToken& token, std::string_view operation) {
    // Indexed by the numeric value of JType, so the order must follow the enum.
    constexpr std::array kTypeNames{"None", "Null", "Bool", "Number", "String", "Object", "Array"};
    throw JInvalidTypeException(Format("Try to do {0}() on {1} token! (name=\"{2}\")", operation,
                                       kTypeNames.at(static_cast<size_t>(token.Type())), token.Name()));
}

template <class T>
T Required(std::optional<T> value, const JToken& token, std::string_view operation) {
    if (!value) ThrowInvalidType(token, operation);
    return *std::move(value);
}

size_t CheckedIndex(const JToken& array, int index) {
    if (index < 0 || index >= array.Count()) {
        throw JIndexOutOfRangeException(
            Format("Index {0} out of array range! (count={1},name=\"{2}\")", index, array.Count(), array.Name()));
    }
    return static_cast<size_t>(index);
}

// Stored children must own a node: Set() writes the name through `node_`, which an absent handle
// lacks.
JToken Storable(JToken value) {
    return value.IsAbsent() ? JToken(nullptr) : std::move(value);
}

std::string WriteText(const JToken& token, bool pretty) {
    JsonWriter writer;
    writer.SetPrettyPrint(pretty);
    token.Write(writer);
    return writer.ToString();
}

// Starts with the reader on the object's opening token. Parsing a value leaves the reader on that
// value's last token, so the loop's Read() moves to the next name or the end. A repeated key keeps
// its first position and takes the last value.
JToken ReadObject(JsonReader& reader) {
    JObject object;
    while (reader.Read() && reader.Token() == JsonToken::PropertyName) {
        const std::string name = std::get<std::string>(reader.Value());
        reader.Read();
        object.Add(name, JToken::ParseToken(reader));
    }
    return object;
}

JToken ReadArray(JsonReader& reader) {
    // A nested array consumes its own end token inside ParseToken(), so the end token that stops
    // this loop belongs to this array.
    JArray array;
    while (reader.Read() && reader.Token() != JsonToken::ArrayEnd) array.Add(JToken::ParseToken(reader));
    return array;
}

struct ScalarToNode {
    JToken operator()(std::monostate) const { return nullptr; }
    // JPayload has no unsigned type, so precision can be lost: 18446744073709551615 becomes
    // 18446744073709551616.
    JToken operator()(uint64_t tooLargeForLong) const { return static_cast<double>(tooLargeForLong); }
    JToken operator()(const auto& value) const { return value; }
};

}  // namespace

JToken::JToken(std::nullptr_t) : node_(JNode::Make(JType::Null)) {}
JToken::JToken(int value) : JToken(FromPayload(value)) {}
// Both long types land in the 64-bit payload, so 5L equals 5LL but not the int 5.
JToken::JToken(long value) : JToken(FromPayload(int64_t{value})) {}
JToken::JToken(long long value) : JToken(FromPayload(int64_t{value})) {}
JToken::JToken(float value) : JToken(FromPayload(value)) {}
JToken::JToken(double value) : JToken(FromPayload(value)) {}
// A null pointer becomes a null node, since a std::string cannot be built from it.
JToken::JToken(const char* text) : JToken(text ? FromPayload(std::string(text)) : JToken(nullptr)) {}
JToken::JToken(std::string text) : JToken(FromPayload(std::move(text))) {}
JToken::JToken(std::string_view text) : JToken(FromPayload(std::string(text))) {}

JNull::JNull(std::string_view name) : JToken(JNode::Make(JType::Null, name)) {}
JNone::JNone(std::string_view name) : JToken(JNode::Make(JType::None, name)) {}

JToken JToken::FromPayload(JPayload payload) {
    auto node = JNode::Make(JType::Number);
    if (std::holds_alternative<bool>(payload)) node->type = JType::Bool;
    if (std::holds_alternative<std::string>(payload)) node->type = JType::String;
    node->payload = std::move(payload);
    return JToken(std::move(node));
}

JToken JToken::Parse(std::string_view text) {
    JsonReader reader(text);
    // Reads up to the first token; text after the first complete value is not looked at here.
    reader.Read();
    return ParseToken(reader);
}

JToken JToken::OptParse(std::string_view text, JToken def) {
    try {
        return Parse(text);
    } catch (const JsonException&) {
        // Covers malformed text only. When Parse() finds no value, its absent result is returned
        // instead of `def`.
        return def;
    }
}

JToken JToken::ParseToken(JsonReader& reader) {
    switch (reader.Token()) {
        case JsonToken::ObjectStart: return ReadObject(reader);
        case JsonToken::ArrayStart: return ReadArray(reader);
        // None of these tokens starts a value, so the result is absent; a container adding it
        // stores null.
        case JsonToken::None:
        case JsonToken::PropertyName:
        case JsonToken::ObjectEnd:
        case JsonToken::ArrayEnd: return {};
        default: return std::visit(ScalarToNode{}, reader.Value());
    }
}

JType JToken::Type() const {
    return node_ ? node_->type : JType::None;
}

// The reference points into the node: it lasts only as long as the node, and its text changes when
// an object stores the node under another key.
const std::string& JToken::Name() const {
    static const std::string unnamed;
    return node_ ? node_->name : unnamed;
}

// Null for None, Null and containers, which is what IsValue() tests. The three accepted types
// imply that a node exists.
const JPayload* JToken::Payload() const {
    return IsBool() || IsNumber() || IsString() ? &node_->payload : nullptr;
}

JPayload JToken::AsValue() const {
    return Required(GetValue(), *this, "AsValue");
}
bool JToken::AsBool() const {
    return Required(GetBool(), *this, "AsBool");
}
// Accepts a number of any width, so 3.7 gives 3. A text such as "5" throws here, while OptInt()
// would try to parse it.
int JToken::AsInt() const {
    return Required(GetInt(), *this, "AsInt");
}
int64_t JToken::AsLong() const {
    return Required(GetLong(), *this, "AsLong");
}
float JToken::AsFloat() const {
    return Required(GetFloat(), *this, "AsFloat");
}
double JToken::AsDouble() const {
    return Required(GetDouble(), *this, "AsDouble");
}
std::string JToken::AsString() const {
    return Required(GetString(), *this, "AsString");
}
JCollection JToken::AsCollection() const {
    return Required(GetCollection(), *this, "AsCollection");
}
JArray JToken::AsArray() const {
    return Required(GetArray(), *this, "AsArray");
}
JObject JToken::AsObject() const {
    return Required(GetObject(), *this, "AsObject");
}

JToken JToken::operator[](std::string_view name) const {
    if (IsObject()) {
        const auto found = node_->positions.find(name);
        // This node is not added to the object. It carries the key so that a later As... failure
        // can name the missing member.
        if (found == node_->positions.end()) return JNone(name);
        return node_->children[found->second];
    }
    const auto index = ParseInt(name);
    if (!IsArray() || !index) ThrowInvalidType(*this, "Get[string]");
    return (*this)[*index];
}

JToken JToken::operator[](int index) const {
    if (IsObject()) return (*this)[std::to_string(index)];
    if (!IsArray()) ThrowInvalidType(*this, "Get[int]");
    return node_->children[CheckedIndex(*this, index)];
}

JSlot JToken::operator[](std::string_view name) {
    // Without as_const this would call itself forever. The slot owns a copy of the name, because
    // the view may not outlive the call.
    return {std::as_const(*this)[name], *this, std::string(name)};
}

JSlot JToken::operator[](int index) {
    return {std::as_const(*this)[index], *this, std::to_string(index)};
}

void JToken::Set(std::string_view name, JToken value) {
    if (!IsObject()) {
        const auto index = ParseInt(name);
        if (!IsArray() || !index) ThrowInvalidType(*this, "Set[string]");
        return Set(*index, std::move(value));
    }
    // For an existing key emplace() changes nothing and returns the old entry, so the member keeps
    // its place. For a new key the current size is the index that the next line fills.
    const auto [entry, isNew] = node_->positions.emplace(name, node_->children.size());
    if (isNew) node_->children.emplace_back();
    JToken& stored = node_->children[entry->second];
    stored = Storable(std::move(value));
    // Write() and Merge() take keys from the child's name, so it must match the map key. The name
    // sits on the shared node, so each holder of that node sees the change.
    stored.node_->name = entry->first;
}

void JToken::Set(int index, JToken value) {
    if (IsObject()) return Set(std::to_string(index), std::move(value));
    if (!IsArray()) ThrowInvalidType(*this, "Set[int]");
    // Replaces an existing element only; an index equal to Count() throws, so growing an array
    // takes Add() or Insert().
    node_->children[CheckedIndex(*this, index)] = Storable(std::move(value));
}

int JToken::Count() const {
    if (!IsObject() && !IsArray()) ThrowInvalidType(*this, "Count");
    return static_cast<int>(node_->children.size());
}

JToken JToken::Get(std::string_view path) const {
    if (!IsObject() && !IsArray()) return JNone(path);
    JToken current = *this;
    // "Heros.0.Level" has 13 characters and yields the ranges 0-5, 6-7 and 8-13; start then
    // becomes 14 and the loop ends. The `<=` makes an empty path look up one empty name.
    for (size_t start = 0; start <= path.size();) {
        const size_t end = std::min(path.find('.', start), path.size());
        const std::string_view segment = path.substr(start, end - start);
        if (!current.IsObject() && !current.IsArray()) return JNone(segment);
        // On an array the segment must parse as an index within range, or the indexer throws.
        current = std::as_const(current)[segment];
        start = end + 1;
    }
    return current;
}

JToken JToken::Copy() const {
    if (IsAbsent()) return {};
    if (IsValue()) return FromPayload(node_->payload);
    JToken copy(JNode::Make(Type()));
    for (const JToken& child : node_->children) {
        if (IsObject()) {
            // Set() rebuilds the key positions and names, which an array does not need. The copied
            // root itself gets no name.
            copy.Set(child.Name(), child.Copy());
        } else {
            copy.node_->children.push_back(child.Copy());
        }
    }
    return copy;
}

bool JToken::Equals(const JToken& other) const {
    // An absent handle equals only another absent one, not a None node.
    if (IsAbsent() || other.IsAbsent() || IsObject() || IsArray()) return node_ == other.node_;
    return Type() == other.Type() && (!IsValue() || node_->payload == other.node_->payload);
}

// Agrees with Equals(): null, None and absent nodes share 0, containers hash by address, and
// values hash by payload, including its width.
size_t JToken::GetHashCode() const {
    if (IsValue()) return std::hash<JPayload>{}(node_->payload);
    return IsValid() ? std::hash<JNode*>{}(node_.get()) : 0;
}

std::string JToken::ToString() const {
    if (IsValue()) return std::visit([](const auto& value) { return ToText(value); }, node_->payload);
    return IsValid() ? WriteText(*this, false) : "null";
}

std::string JToken::ToFormatString() const {
    return WriteText(*this, true);
}

void JToken::Write(JsonWriter& writer) const {
    if (IsObject()) {
        writer.WriteObjectStart();
        for (const JToken& child : node_->children) {
            writer.WritePropertyName(child.Name());
            child.Write(writer);
        }
        writer.WriteObjectEnd();
    } else if (IsArray()) {
        writer.WriteArrayStart();
        for (const JToken& child : node_->children) child.Write(writer);
        writer.WriteArrayEnd();
    } else if (IsValue()) {
        std::visit([&](const auto& value) { writer.Write(value); }, node_->payload);
    } else {
        writer.Write(nullptr);
    }
}

JSlot::JSlot(JToken found, JToken parent, std::string name)
    : JToken(std::move(found)), parent_(std::move(parent)), name_(std::move(name)) {}

// Replaces the child in the parent; the slot itself still refers to the node found earlier. Being
// limited to temporaries, it serves `json["a"] = 1` but not a named slot.
void JSlot::operator=(JToken value) && {
    parent_.Set(name_, std::move(value));
}

// Chosen for `a["x"] = b["y"]`. The node found at `b["y"]` is shared with the new parent, not
// copied.
void JSlot::operator=(const JSlot& value) && {
    parent_.Set(name_, value);
}

}  // namespace twofold

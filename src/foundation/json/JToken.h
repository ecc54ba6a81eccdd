#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "foundation/json/JsonException.h"

namespace twofold {

class JArray;
class JCollection;
class JObject;
class JSlot;
class JsonReader;
class JsonWriter;
struct JNode;

enum class JType { None, Null, Bool, Number, String, Object, Array };

// What a value node holds. The four number widths stay apart: 5 and 5L are different values.
using JPayload = std::variant<bool, int, int64_t, float, double, std::string>;

// A handle to one node of a JSON tree. Copies of a handle share the node; Copy() makes a new tree.
//
// The three accessor families differ in how they treat a node of the wrong kind: As... throws
// JInvalidTypeException, Get... returns nullopt, Opt... returns the default. A missing member reads as a
// None node, so `json["Level"].OptInt(1)` is always safe on an object.
class JToken {
public:
    // An absent node. It reads like None, and a container stores it as null.
    JToken() = default;
    JToken(std::nullptr_t);
    // A template, so that pointers and numbers never turn into booleans by accident.
    template <std::same_as<bool> Bool>
    JToken(Bool value) : JToken(FromPayload(value)) {}
    JToken(int value);
    JToken(long value);
    JToken(long long value);
    JToken(float value);
    JToken(double value);
    JToken(const char* text);
    JToken(std::string text);
    JToken(std::string_view text);
    template <class T>
    JToken(const std::optional<T>& value) : JToken(value ? JToken(*value) : JToken(nullptr)) {}

    JToken(const JToken&) = default;
    JToken(JToken&&) = default;
    // Only named handles can be rebound: assigning to a temporary would silently store nothing.
    JToken& operator=(const JToken&) & = default;
    JToken& operator=(JToken&&) & = default;

    // The node for a plain value, or an array for a sequence of them. Other types do not compile.
    template <class T>
    static JToken Create(const T& value);

    // The first value of the text; absent when there is none. Throws JsonException.
    static JToken Parse(std::string_view text);
    static JToken OptParse(std::string_view text, JToken def = {});
    // The node that starts at the reader's current token.
    static JToken ParseToken(JsonReader& reader);

    JType Type() const;
    // The key under which an object last stored this node; for a None node, the key that was not found.
    const std::string& Name() const;

    bool Is(JType type) const { return Type() == type; }
    bool IsAbsent() const { return node_ == nullptr; }
    bool IsNone() const { return Is(JType::None); }
    bool IsNull() const { return Is(JType::Null); }
    bool IsValid() const { return !IsNone() && !IsNull(); }
    bool IsValue() const { return Payload() != nullptr; }
    bool IsBool() const { return Is(JType::Bool); }
    bool IsNumber() const { return Is(JType::Number); }
    bool IsString() const { return Is(JType::String); }
    bool IsObject() const { return Is(JType::Object); }
    bool IsArray() const { return Is(JType::Array); }

    JPayload AsValue() const;
    bool AsBool() const;
    int AsInt() const;
    int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    std::string AsString() const;
    JCollection AsCollection() const;
    JArray AsArray() const;
    JObject AsObject() const;
    template <class Enum>
    Enum AsEnum() const {
        return static_cast<Enum>(AsInt());
    }

    std::optional<JPayload> GetValue() const;
    std::optional<bool> GetBool() const;
    std::optional<int> GetInt() const;
    std::optional<int64_t> GetLong() const;
    std::optional<float> GetFloat() const;
    std::optional<double> GetDouble() const;
    std::optional<std::string> GetString() const;
    std::optional<JCollection> GetCollection() const;
    std::optional<JArray> GetArray() const;
    std::optional<JObject> GetObject() const;

    // Only this family converts between texts and other values, and it does so in the current culture.
    JPayload OptValue(JPayload def) const;
    bool OptBool(bool def = false) const;
    int OptInt(int def = 0) const;
    int64_t OptLong(int64_t def = 0) const;
    float OptFloat(float def = 0) const;
    double OptDouble(double def = 0) const;
    std::string OptString(std::string_view def = {}) const;
    JCollection OptCollection() const;
    JCollection OptCollection(const JCollection& def) const;
    JArray OptArray() const;
    JArray OptArray(const JArray& def) const;
    JObject OptObject() const;
    JObject OptObject(const JObject& def) const;
    template <class Enum>
    Enum OptEnum(Enum def) const {
        return static_cast<Enum>(OptInt(static_cast<int>(def)));
    }

    // Members and elements; other kinds than object and array throw. An object takes an index as the member of
    // that name, and an array takes a numeric name as an index.
    JToken operator[](std::string_view name) const;
    JToken operator[](int index) const;
    JSlot operator[](std::string_view name);
    JSlot operator[](int index);
    void Set(std::string_view name, JToken value);
    void Set(int index, JToken value);
    int Count() const;
    // Walks a dotted path such as "Heros.0.Level"; gives None where the path leaves the tree.
    JToken Get(std::string_view path) const;

    JToken Copy() const;
    // Values compare by width and payload, containers by identity.
    bool Equals(const JToken& other) const;
    bool operator==(const JToken& other) const { return Equals(other); }
    size_t GetHashCode() const;

    // Compact JSON for a container; for a value its plain text in the current culture.
    std::string ToString() const;
    // Indented JSON of a container.
    std::string ToFormatString() const;
    void Write(JsonWriter& writer) const;

protected:
    explicit JToken(std::shared_ptr<JNode> node) : node_(std::move(node)) {}
    static JToken FromPayload(JPayload payload);
    JNode& Data() const { return *node_; }
    const JPayload* Payload() const;

private:
    std::shared_ptr<JNode> node_;
};

// What an indexer returns: the node found there, which also accepts `json["Level"] = 3`.
class JSlot : public JToken {
public:
    JSlot(const JSlot&) = default;
    void operator=(JToken value) &&;
    void operator=(const JSlot& value) &&;

private:
    friend class JToken;
    JSlot(JToken found, JToken parent, std::string name);

    JToken parent_;
    std::string name_;
};

}  // namespace twofold

/*
 * Maps values by recursion over their static type: WriteValue and ReadValue choose a branch from
 * the shape of T, largely at compile time, and call themselves for the parts. Writing pushes
 * pieces into a JsonWriter and counts the depth. Reading pulls tokens from a JsonReader; ReadValue
 * starts at the current token and ends on the last token of the value, which the loops around it
 * rely on. Records go through JsonMembers, whose stored functions, defined at the end, lead back
 * into the mapper. Converters are looked up at run time.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <ranges>

#include "foundation/json/JToken.h"
#include "foundation/json/JsonConverters.h"
#include "foundation/json/JsonMembers.h"
#include "foundation/json/JsonWriter.h"
#include "foundation/localization/Format.h"
#include "foundation/localization/ParseValue.h"

namespace twofold {

// The shapes of type that JsonMapper tells apart.
namespace JsonShape {
// The types that WriteValue hands straight to JsonWriter. Having std::string here keeps a text
// from being treated as a range of characters or, through its push_back, as a List.
template <class T>
concept Plain = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, int64_t> || std::same_as<T, float> ||
                std::same_as<T, double> || std::same_as<T, std::string>;
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Nullable = Optional<T> || std::same_as<T, std::shared_ptr<typename T::element_type>>;
template <class T>
concept Dictionary = requires { typename T::mapped_type; };
template <class T>
concept List = !Plain<T> && requires(T list, typename T::value_type item) { list.push_back(std::move(item)); };
template <class T>
concept Record = requires(JsonMembers<T>& members) { T::Describe(members); };
}  // namespace JsonShape

// Converts between JSON text and plain C++ objects: numbers, texts, enumerations, optionals and shared pointers,
// lists, dictionaries, types that describe their members (see JsonMembers), and whatever has a registered
// converter. Failures throw JsonException. Several threads may map at once.
class JsonMapper {
public:
    // Also what stops an object graph with a cycle.
    static constexpr int kMaxNestingDepth = 100;

    template <class T>
    static std::string ToJson(const T& object, bool pretty = false) {
        // A null root is refused with std::invalid_argument, while a null further down is written
        // as null. JsonWriter would not take a bare null at the root.
        if constexpr (JsonShape::Nullable<T>) {
            if (!object) throw std::invalid_argument("obj");
        }
        JsonWriter writer;
        writer.SetPrettyPrint(pretty);
        ToJson(object, writer);
        return writer.ToString();
    }
    template <class T>
    static void ToJson(const T& object, JsonWriter& writer) {
        WriteValue(object, writer, 0);
    }

    // Nullopt when the input holds no value.
    template <class T>
    static std::optional<T> ToObject(JsonReader& reader) {
        // The caller may hand over a reader that stands inside a document: calls repeated after an
        // ArrayStart take the items one by one, and the ArrayEnd gives nullopt.
        if (!reader.Read() || reader.Token() == JsonToken::ArrayEnd || reader.Token() == JsonToken::ObjectEnd ||
            reader.Token() == JsonToken::PropertyName)
            return std::nullopt;
        return ReadValue<T>(reader);
    }
    template <class T>
    static std::optional<T> ToObject(std::string_view text) {
        JsonReader reader(text);
        return ToObject<T>(reader);
    }
    template <class T>
    static std::optional<T> ToObject(std::istream& source) {
        JsonReader reader(source);
        return ToObject<T>(reader);
    }

    // WriteValue looks for an exporter after the nullable, plain, dictionary and range branches,
    // so one that is registered for a type of those shapes is not asked.
    template <class T>
    static void RegisterExporter(std::function<void(const T&, JsonWriter&)> exporter) {
        JsonConverters::AddExporter(typeid(T), JsonConverters::WrapExporter<T>(std::move(exporter)));
    }
    // Json has to be the alternative of JsonTokenValue that the reader really delivers. For 1.5
    // that is float and not double, for 7 it is int and not int64_t, so a target may need several
    // importers.
    template <class Json, class T>
    static void RegisterImporter(std::function<T(const Json&)> importer) {
        JsonConverters::AddImporter(typeid(Json), typeid(T),
                                    JsonConverters::WrapImporter<Json, T>(std::move(importer)));
    }
    static void UnregisterExporters() { JsonConverters::ClearExporters(); }
    static void UnregisterImporters() { JsonConverters::ClearImporters(); }

private:
    template <class>
    friend class JsonMembers;

    template <class T>
    static std::string NameOf() {
        return JsonConverters::TypeName(typeid(T));
    }

    template <class T>
    static void WriteValue(const T& value, JsonWriter& writer, int depth) {
        // The contents of a container or record lie one level deeper; an optional or a pointer
        // adds no level. The root has depth 0, so depth 100 is still written and 101 throws.
        if (depth > kMaxNestingDepth) {
            throw JsonException(
                Format("Max allowed object depth reached while trying to export from type {0}", NameOf<T>()));
        }
        if constexpr (JsonShape::Nullable<T>) {
            value ? WriteValue(*value, writer, depth) : writer.Write(nullptr);
        } else if constexpr (JsonShape::Plain<T>) {
            writer.Write(value);
        } else if constexpr (JsonShape::Dictionary<T>) {
            writer.WriteObjectStart();
            for (const auto& [key, item] : value) {
                writer.WritePropertyName(KeyText(key));
                WriteValue(item, writer, depth + 1);
            }
            writer.WriteObjectEnd();
        } else if constexpr (std::ranges::range<T>) {
            writer.WriteArrayStart();
            // Naming the value type turns the proxy that a vector of bool yields into a real bool,
            // which then matches Plain.
            for (const std::ranges::range_value_t<T>& item : value) WriteValue(item, writer, depth + 1);
            writer.WriteArrayEnd();
        } else if (const auto* exporter = JsonConverters::FindExporter(typeid(T))) {
            (*exporter)(&value, writer);
        } else if constexpr (std::is_enum_v<T>) {
            // The unary plus promotes a narrow underlying type, so an enumeration over uint8_t
            // with value 3 goes on as an int and is written as 3.
            WriteValue(+static_cast<std::underlying_type_t<T>>(value), writer, depth);
        } else if constexpr (JsonShape::Record<T>) {
            WriteMembers(value, writer, depth);
        } else {
            throw JsonException(Format("Type {0} has neither described members nor an exporter", NameOf<T>()));
        }
    }

    template <class T>
    static void WriteMembers(const T& record, JsonWriter& writer, int depth) {
        writer.WriteObjectStart();
        for (const auto& member : JsonMembers<T>::All()) {
            if (!member.write) continue;
            writer.WritePropertyName(member.name);
            member.write(record, writer, depth + 1);
        }
        writer.WriteObjectEnd();
    }

    // Reads the value that starts at the reader's current token.
    template <class T>
    static T ReadValue(JsonReader& reader) {
        if constexpr (JsonShape::Nullable<T>) {
            using Inner = std::remove_cvref_t<decltype(*T())>;
            if (reader.Token() == JsonToken::Null) return {};
            if constexpr (JsonShape::Optional<T>) {
                return ReadValue<Inner>(reader);
            } else {
                return std::make_shared<Inner>(ReadValue<Inner>(reader));
            }
        } else {
            // The start tokens carry std::monostate, as Null does. They have to branch off before
            // the visit, which would take them for null.
            if (reader.Token() == JsonToken::ArrayStart) return ReadArray<T>(reader);
            if (reader.Token() == JsonToken::ObjectStart) return ReadObject<T>(reader);
            return std::visit([](const auto& value) { return Convert<T>(value); }, reader.Value());
        }
    }

    template <class T>
    static T Convert(std::monostate) {
        // A text or a collection has an empty form to stand for null.
        if constexpr (std::ranges::range<T>) return {};
        throw JsonException(Format("Can't assign null to an Instance of type {0}", NameOf<T>()));
    }

    template <class T, class Json>
    static T Convert(const Json& value) {
        // Returned before importers are looked up, so an importer from a type to itself has no
        // effect.
        if constexpr (std::same_as<T, Json>) {
            return value;
        } else if (const auto* importer = JsonConverters::FindImporter(typeid(Json), typeid(T))) {
            return std::any_cast<T>((*importer)(value));
        } else if constexpr (std::is_enum_v<T> && std::is_integral_v<Json>) {
            return static_cast<T>(value);
        } else if constexpr (std::is_class_v<T> && std::is_convertible_v<Json, T>) {
            // Implicit conversion is left to class targets. Between numbers it would silently cut
            // values, such as 1.5 to 1 for an int, so those need an importer and throw without
            // one.
            return value;
        } else {
            throw JsonException(
                Format("Can't assign value '{0}' (type {1}) to type {2}", value, NameOf<Json>(), NameOf<T>()));
        }
    }

    template <class T>
    static T ReadArray(JsonReader& reader) {
        if constexpr (JsonShape::List<T>) {
            T list;
            // Each ReadValue consumes its item up to the item's own end. In [[1],[2]] the inner
            // calls take the inner ArrayEnd tokens, and the one seen here closes this list.
            while (reader.Read() && reader.Token() != JsonToken::ArrayEnd)
                list.push_back(ReadValue<typename T::value_type>(reader));
            return list;
        }
        throw JsonException(Format("Type {0} can't act as an array", NameOf<T>()));
    }

    template <class T>
    static T ReadObject(JsonReader& reader) {
        if constexpr (JsonShape::Dictionary<T> || JsonShape::Record<T>) {
            // Members that the text leaves out keep the value they have after this initialisation.
            T object{};
            while (reader.Read() && reader.Token() == JsonToken::PropertyName) {
                // Copied, because the next Read replaces the reader's value.
                const std::string name = std::get<std::string>(reader.Value());
                reader.Read();
                ReadMember(object, name, reader);
            }
            return object;
        }
        throw JsonException(Format("Type {0} can't act as an object", NameOf<T>()));
    }

    // A repeated key keeps its last value. The constraints alone tell the two overloads apart, so
    // a type with both mapped_type and Describe would make the call ambiguous.
    template <JsonShape::Dictionary T>
    static void ReadMember(T& dictionary, const std::string& name, JsonReader& reader) {
        dictionary.insert_or_assign(ParseKey<typename T::key_type>(name), ReadValue<typename T::mapped_type>(reader));
    }

    template <JsonShape::Record T>
    static void ReadMember(T& record, const std::string& name, JsonReader& reader) {
        const auto& members = JsonMembers<T>::All();
        // The first match counts, and properties come before fields in All, so a property hides a
        // field of the same name.
        const auto member = std::ranges::find(members, name, &JsonMembers<T>::Member::name);
        if (member == members.end() && !reader.SkipNonMembers()) {
            throw JsonException(Format("The type {0} doesn't have the property '{1}'", NameOf<T>(), name));
        }
        // A known member without a setter falls through and its value is dropped, even when
        // SkipNonMembers is off. The value must be consumed so that ReadObject finds the next
        // name.
        if (member != members.end() && member->read) return member->read(record, reader);
        // Read and dropped, however deep it goes.
        JToken::ParseToken(reader);
    }

    template <class Key>
    static std::string KeyText(const Key& key) {
        // An enumeration as key needs a JsonEnumNames specialisation to compile. A value missing
        // from kNames is written as its number, which ParseKey takes back: 7 becomes "7" and then
        // 7 again.
        if constexpr (std::is_enum_v<Key>) {
            for (const auto& [value, name] : JsonEnumNames<Key>::kNames) {
                if (value == key) return std::string(name);
            }
            return ToInvariantText(static_cast<int64_t>(key));
        } else {
            return ToInvariantText(key);
        }
    }

    template <class Key>
    static Key ParseKey(const std::string& text) {
        if constexpr (std::same_as<Key, std::string>) {
            return text;
        } else if constexpr (std::is_enum_v<Key>) {
            for (const auto& [value, name] : JsonEnumNames<Key>::kNames) {
                if (name == text) return value;
            }
            return static_cast<Key>(ParseKey<std::underlying_type_t<Key>>(text));
        } else if constexpr (std::same_as<Key, bool>) {
            if (const auto flag = ParseBool(text)) return *flag;
        } else if constexpr (std::is_floating_point_v<Key>) {
            if (const auto number = ParseDouble(text)) return static_cast<Key>(*number);
        } else {
            // The range check refuses what the key type cannot hold: "300" for a uint8_t key goes
            // on to the throw instead of wrapping to 44.
            if (const auto number = ParseLong(text); number && std::in_range<Key>(*number))
                return static_cast<Key>(*number);
        }
        throw JsonException(Format("Can't use '{0}' as a key of type {1}", text, NameOf<Key>()));
    }
};

template <class Owner>
template <class Getter>
typename JsonMembers<Owner>::Writer JsonMembers<Owner>::Writing(Getter get) {
    return [get](const Owner& owner, JsonWriter& writer, int depth) {
        JsonMapper::WriteValue(std::invoke(get, owner), writer, depth);
    };
}

// A setter that takes a const std::string& gives a reference type as Value; with that stripped,
// ReadValue produces a std::string to pass to it.
template <class Owner>
template <class Value, class Setter>
typename JsonMembers<Owner>::Reader JsonMembers<Owner>::Reading(Setter set) {
    return [set](Owner& owner, JsonReader& reader) {
        std::invoke(set, owner, JsonMapper::ReadValue<std::remove_cvref_t<Value>>(reader));
    };
}

}  // namespace twofold

/*
 * Finds the function that writes a C++ type as JSON, or that turns a JSON value of one type into a
 * target type. Each lookup tries the custom table, filled at run time, and then a built-in table
 * created on the first lookup. A custom entry therefore overrides a built-in one with the same
 * key, and clearing the custom tables brings the built-in behaviour back.
 */
#include "foundation/json/JsonConverters.h"

#include <cxxabi.h>

#include <cstdio>
#include <map>
#include <memory>
#include <utility>

#include "foundation/json/JsonException.h"
#include "foundation/json/JsonWriter.h"
#include "foundation/util/DateTime.h"

namespace twofold::JsonConverters {
namespace {

using Exporters = std::map<std::type_index, ExporterFunc>;
using Importers = std::map<std::pair<std::type_index, std::type_index>, ImporterFunc>;

// Used both for writing dates and for checking them on reading, so a change here must be matched
// in the sscanf pattern of ReadDateTime().
constexpr std::string_view kDateTimeFormat = "MM/dd/yyyy HH:mm:ss";

Exporters customExporters;
Importers customImporters;

template <class Written, class... Types>
void ExportAs(Exporters& table) {
    ((table[typeid(Types)] =
          WrapExporter<Types>([](Types value, JsonWriter& writer) { writer.Write(Written{value}); })),
     ...);
}

template <class Json, class Target>
Target ConvertNumber(Json value) {
    if constexpr (std::is_integral_v<Target>) {
        // in_range() compares correctly across signedness: -1 is refused for uint32_t and 300 for
        // uint8_t. Both throw rather than wrap.
        if (!std::in_range<Target>(value))
            throw std::overflow_error(std::to_string(value) + " does not fit in " + TypeName(typeid(Target)));
    }
    // Floating-point targets are not range-checked and may round: the int 16777217 becomes
    // 16777216 as a float.
    return static_cast<Target>(value);
}

template <class Json, class... Targets>
void ImportNumbers(Importers& table) {
    ((table[{typeid(Json), typeid(Targets)}] = WrapImporter<Json, Targets>(ConvertNumber<Json, Targets>)), ...);
}

char ReadCharacter(const std::string& text) {
    // Counts bytes, so an empty text and a character that takes several bytes in UTF-8 are both
    // refused.
    if (text.size() != 1) throw JsonException("'" + text + "' is not a single character");
    return text.front();
}

DateTime ReadDateTime(const std::string& text) {
    DateTime time;
    // The number of fields read is not checked here. The comparison below covers it, since the
    // whole text must come back unchanged; trailing characters therefore fail too.
    std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d", &time.Month, &time.Day, &time.Year, &time.Hour, &time.Minute,
                &time.Second);
    // Only a complete and possible date survives the round trip.
    if (DateTime::FromSeconds(time.ToSeconds()).ToString(kDateTimeFormat) != text)
        throw JsonException("'" + text + "' is not a date and time");
    return time;
}

Exporters MakeBaseExporters() {
    Exporters table;
    ExportAs<int, uint8_t, int8_t, int16_t, uint16_t>(table);
    ExportAs<uint64_t, uint32_t, uint64_t>(table);
    // Written as a one-character text, which ReadCharacter() turns back into a char.
    table[typeid(char)] =
        WrapExporter<char>([](char value, JsonWriter& writer) { writer.Write(std::string(1, value)); });
    table[typeid(DateTime)] = WrapExporter<DateTime>(
        [](const DateTime& time, JsonWriter& writer) { writer.Write(time.ToString(kDateTimeFormat)); });
    return table;
}

Importers MakeBaseImporters() {
    Importers table;
    ImportNumbers<int, uint8_t, int8_t, int16_t, uint16_t, uint32_t, int64_t, uint64_t, float, double>(table);
    // Lets uint32_t take values above the int range, such as 4000000000. Other targets for a
    // 64-bit JSON number need a custom importer.
    ImportNumbers<int64_t, uint32_t>(table);
    table[{typeid(std::string), typeid(char)}] = WrapImporter<std::string, char>(ReadCharacter);
    table[{typeid(std::string), typeid(DateTime)}] = WrapImporter<std::string, DateTime>(ReadDateTime);
    return table;
}

template <class Table>
const typename Table::mapped_type* Find(const Table& custom, const Table& base, const typename Table::key_type& key) {
    for (const Table* table : {&custom, &base}) {
        // The pointer leads into the table. It survives later insertions, but not the clearing of
        // a custom table that holds the entry.
        if (const auto found = table->find(key); found != table->end()) return &found->second;
    }
    return nullptr;
}

}  // namespace

void AddExporter(std::type_index type, ExporterFunc exporter) {
    // Registering a type again replaces its earlier exporter.
    customExporters[type] = std::move(exporter);
}
void AddImporter(std::type_index jsonType, std::type_index target, ImporterFunc importer) {
    customImporters[{jsonType, target}] = std::move(importer);
}
void ClearExporters() {
    customExporters.clear();
}
void ClearImporters() {
    customImporters.clear();
}

const ExporterFunc* FindExporter(std::type_index type) {
    static const Exporters base = MakeBaseExporters();
    return Find(customExporters, base, type);
}

const ImporterFunc* FindImporter(std::type_index jsonType, std::type_index target) {
    static const Importers base = MakeBaseImporters();
    return Find(customImporters, base, {jsonType, target});
}

std::string TypeName(std::type_index type) {
    // The demangled name would be the long basic_string template, so the short one is given
    // instead.
    if (type == typeid(std::string)) return "std::string";
    // The demangler allocates its result with malloc, hence std::free. It returns null on failure,
    // and the raw type name is used then.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

}  // namespace twofold::JsonConverters

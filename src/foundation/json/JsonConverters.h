#pragma once

#include <any>
#include <functional>
#include <string>
#include <typeindex>

#include "foundation/json/JsonReader.h"

namespace twofold {

class JsonWriter;

// The conversions behind JsonMapper between single JSON values and other types: the base ones (narrow integers,
// char, DateTime) and the custom ones, which win. They are not locked, so register before threads start.
namespace JsonConverters {

using ExporterFunc = std::function<void(const void* value, JsonWriter&)>;
using ImporterFunc = std::function<std::any(const JsonTokenValue&)>;

void AddExporter(std::type_index type, ExporterFunc exporter);
void AddImporter(std::type_index jsonType, std::type_index target, ImporterFunc importer);
void ClearExporters();
void ClearImporters();
// Null when there is none.
const ExporterFunc* FindExporter(std::type_index type);
const ImporterFunc* FindImporter(std::type_index jsonType, std::type_index target);

template <class T, class Exporter>
ExporterFunc WrapExporter(Exporter exporter) {
    return [exporter](const void* value, JsonWriter& writer) { exporter(*static_cast<const T*>(value), writer); };
}

template <class Json, class Target, class Importer>
ImporterFunc WrapImporter(Importer importer) {
    return [importer](const JsonTokenValue& value) { return std::make_any<Target>(importer(std::get<Json>(value))); };
}

// The readable name of a type, for error messages.
std::string TypeName(std::type_index type);

}  // namespace JsonConverters
}  // namespace twofold

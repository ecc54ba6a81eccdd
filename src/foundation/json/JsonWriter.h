#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace twofold {

// Writes one JSON document, compact or indented, and throws JsonException at a call that would make it
// malformed. The output is plain ASCII and the same in every interface language.
class JsonWriter {
public:
    // Collects the text for ToString().
    JsonWriter() = default;
    // Writes to a stream that outlives the writer.
    explicit JsonWriter(std::ostream& sink) : sink_(&sink) {}

    void WriteObjectStart();
    void WriteObjectEnd();
    void WriteArrayStart();
    void WriteArrayEnd();
    void WritePropertyName(std::string_view name);

    void Write(std::nullptr_t);
    void Write(bool value);
    void Write(int value);
    void Write(int64_t value);
    void Write(uint64_t value);
    void Write(float value);
    void Write(double value);
    void Write(std::string_view text);
    void Write(const char* text);

    bool PrettyPrint() const { return prettyPrint_; }
    void SetPrettyPrint(bool pretty) { prettyPrint_ = pretty; }
    // Tabs per level.
    int IndentValue() const { return indentValue_; }
    void SetIndentValue(int tabs) { indentValue_ = tabs; }
    bool Validate() const { return validate_; }
    void SetValidate(bool validate) { validate_ = validate; }

    // Makes the writer ready for another document.
    void Reset();
    const std::string& ToString() const { return text_; }

private:
    enum class Condition { InArray, InObject, NotAProperty, Property, Value };

    struct WriterContext {
        int Count = 0;
        bool InArray = false;
        bool InObject = false;
        bool ExpectingValue = false;
        // The member that the current value belongs to, for messages.
        std::string Key;
    };

    void Check(Condition condition) const;
    void BeginItem(Condition condition);
    void Open(std::string_view bracket, WriterContext context);
    void Close(std::string_view bracket, Condition condition);
    void WriteValue(std::string_view text);
    void BreakLine();
    void Put(std::string_view text);

    std::ostream* sink_ = nullptr;
    std::string text_;
    std::vector<WriterContext> contexts_{1};
    bool hasWritten_ = false;
    bool hasReachedEnd_ = false;
    bool prettyPrint_ = false;
    bool validate_ = true;
    int indentValue_ = 1;
};

}  // namespace twofold

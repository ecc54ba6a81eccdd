/*
 * Turns a sequence of calls into JSON text while keeping a stack of contexts, whose bottom entry
 * stands for the document itself. An opening bracket, a name or a value passes BeginItem, which
 * checks the call and adds the comma and line break; a closing bracket passes Check alone. The
 * text then goes through Put to the stream or to text_. Closing the outermost container ends the
 * document, and under validation Reset has to come before the next one.
 */
#include "foundation/json/JsonWriter.h"

#include <algorithm>
#include <ostream>

#include "foundation/json/JsonException.h"
#include "foundation/localization/Format.h"
#include "foundation/util/Utf16.h"

namespace twofold {
namespace {

std::string Quoted(std::string_view text) {
    constexpr std::u16string_view kEscaped = u"\"\\\b\t\n\f\r";
    constexpr std::string_view kEscapeLetters = "\"\\btnfr";
    std::string quoted = "\"";
    for (const char16_t unit : ToUtf16(text)) {
        if (const size_t escape = kEscaped.find(unit); escape != std::u16string_view::npos) {
            quoted += {'\\', kEscapeLetters[escape]};
        } else if (unit >= u' ' && unit <= u'~') {
            quoted += static_cast<char>(unit);
        } else {
            quoted += "\\u" + ToText(static_cast<int>(unit), "X4");
        }
    }
    return quoted + '"';
}

// The ".0" keeps a whole number from reading back as an integer.
std::string DecimalText(std::string text) {
    return text.find_first_of(".E") == std::string::npos ? text + ".0" : text;
}

void Require(bool holds, const char* complaint) {
    if (!holds) throw JsonException(complaint);
}

}  // namespace

void JsonWriter::WriteObjectStart() {
    Open("{", {.InObject = true});
}
void JsonWriter::WriteObjectEnd() {
    Close("}", Condition::InObject);
}
void JsonWriter::WriteArrayStart() {
    Open("[", {.InArray = true});
}
void JsonWriter::WriteArrayEnd() {
    Close("]", Condition::InArray);
}

void JsonWriter::WritePropertyName(std::string_view name) {
    BeginItem(Condition::Property);
    Put(Quoted(name));
    Put(prettyPrint_ ? ": " : ":");
    // The value that follows sees this flag in BeginItem and adds neither comma nor line break.
    contexts_.back().ExpectingValue = true;
    contexts_.back().Key = name;
}

void JsonWriter::Write(std::nullptr_t) {
    WriteValue("null");
}
void JsonWriter::Write(bool value) {
    WriteValue(value ? "true" : "false");
}
void JsonWriter::Write(int value) {
    WriteValue(std::to_string(value));
}
void JsonWriter::Write(int64_t value) {
    WriteValue(std::to_string(value));
}
void JsonWriter::Write(uint64_t value) {
    WriteValue(std::to_string(value));
}
// A number that is not finite would make the whole document unreadable, so ToStoredText writes 0 in its place.
void JsonWriter::Write(float value) {
    WriteValue(DecimalText(ToStoredText(value, contexts_.back().Key)));
}
void JsonWriter::Write(double value) {
    WriteValue(DecimalText(ToStoredText(value, contexts_.back().Key)));
}
void JsonWriter::Write(std::string_view text) {
    WriteValue(Quoted(text));
}
void JsonWriter::Write(const char* text) {
    WriteValue(text ? Quoted(text) : "null");
}

void JsonWriter::Reset() {
    text_.clear();
    contexts_.assign(1, {});
    hasWritten_ = false;
    hasReachedEnd_ = false;
}

void JsonWriter::Check(Condition condition) const {
    if (!validate_) return;
    Require(!hasReachedEnd_, "A complete JSON symbol has already been written");
    const WriterContext& context = contexts_.back();
    const bool expectsName = context.InObject && !context.ExpectingValue;
    switch (condition) {
        case Condition::InArray: return Require(context.InArray, "Can't close an array here");
        case Condition::InObject: return Require(expectsName, "Can't close an object here");
        case Condition::NotAProperty: return Require(!expectsName, "Expected a property");
        case Condition::Property: return Require(expectsName, "Can't add a property here");
        // A bare value at the root is refused, as the root context is neither an array nor
        // awaiting a value.
        case Condition::Value: return Require(context.InArray || context.ExpectingValue, "Can't add a value here");
    }
}

void JsonWriter::BeginItem(Condition condition) {
    Check(condition);
    WriterContext& context = contexts_.back();
    if (context.ExpectingValue) {
        context.ExpectingValue = false;
        return;
    }
    if (++context.Count > 1) Put(",");
    BreakLine();
}

void JsonWriter::Open(std::string_view bracket, WriterContext context) {
    // Runs before the push, because the new container counts as an item of its parent.
    BeginItem(Condition::NotAProperty);
    Put(bracket);
    // Array elements have no name of their own, so messages about them use that of the enclosing
    // member.
    context.Key = contexts_.back().Key;
    contexts_.push_back(std::move(context));
}

void JsonWriter::Close(std::string_view bracket, Condition condition) {
    Check(condition);
    // With validation off there may be more closes than opens; the bottom entry stays, because
    // later calls read contexts_.back().
    if (contexts_.size() > 1) contexts_.pop_back();
    hasReachedEnd_ = contexts_.size() == 1;
    // Comes after the pop, so the bracket lines up with the parent's level.
    BreakLine();
    Put(bracket);
}

void JsonWriter::WriteValue(std::string_view text) {
    BeginItem(Condition::Value);
    Put(text);
}

void JsonWriter::BreakLine() {
    if (!prettyPrint_ || !hasWritten_) return;
    Put("\n");
    // Two open containers make three contexts, which at one tab per level gives two tabs. A
    // negative setting counts as 0 rather than turning into a huge size_t.
    Put(std::string((contexts_.size() - 1) * static_cast<size_t>(std::max(indentValue_, 0)), '\t'));
}

void JsonWriter::Put(std::string_view text) {
    hasWritten_ = true;
    if (sink_) {
        *sink_ << text;
    } else {
        text_ += text;
    }
}

}  // namespace twofold

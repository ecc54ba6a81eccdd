#pragma once

#include <stdexcept>

namespace twofold {

// Any failure of the JSON library: malformed text, a misused writer, a value that cannot be mapped.
class JsonException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A node was asked for something that its kind cannot give.
class JInvalidTypeException : public JsonException {
public:
    using JsonException::JsonException;
};

// An array was indexed outside its elements.
class JIndexOutOfRangeException : public JsonException {
public:
    using JsonException::JsonException;
};

}  // namespace twofold

#pragma once

#include <string>
#include <string_view>

namespace twofold {

// Escapes everything but letters, digits and "-._~", for use inside an address or a form.
std::string PercentEncode(std::string_view text);

// The fields of a form POST, in the order they were added.
class WebForm {
public:
    WebForm& AddField(std::string_view name, std::string_view value);
    // As "application/x-www-form-urlencoded", which is also the form of an address's query.
    const std::string& Encoded() const { return encoded_; }

private:
    std::string encoded_;
};

}  // namespace twofold

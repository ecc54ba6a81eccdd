#pragma once

#include <optional>
#include <string>

namespace twofold {

// What the player has entered on the account dialog's panels. Each `Problem` gives the message for the first thing
// wrong with its form, or nothing when the form can be sent.

struct LoginForm {
    std::optional<std::string> Problem() const;

    bool agreed = false;
    std::string username;
    std::string password;
};

struct RegisterForm {
    std::optional<std::string> Problem() const;

    LoginForm login;
    std::string repeatedPassword;
};

// A Chinese resident identity card, so its messages are Chinese in every language.
struct CardForm {
    std::optional<std::string> Problem() const;

    std::string name;
    std::string id;
};

}  // namespace twofold

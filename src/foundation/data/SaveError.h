#pragma once

#include <stdexcept>

namespace twofold {

// The player's save cannot be read: a value that cannot be deciphered or parsed, or one that the game cannot take.
// It stops the start, so that a damaged save is never mistaken for a new game and written over.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace twofold

/*
 * Prints four draws from random_device as eight zero-padded digits each.
 */
#include "engine/crypto/Guid.h"

#include <fmt/format.h>

#include <random>

namespace twofold {

std::string NewGuid() {
    std::random_device source;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
}

}  // namespace twofold

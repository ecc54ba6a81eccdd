#pragma once

#include "foundation/localization/Culture.h"

namespace twofold {

// Shows numbers in another culture until the end of the scope.
class ScopedCulture {
public:
    explicit ScopedCulture(std::string_view name) { Culture::SetCurrent(Culture::Named(name)); }
    ScopedCulture(const ScopedCulture&) = delete;
    ScopedCulture& operator=(const ScopedCulture&) = delete;
    ~ScopedCulture() { Culture::SetCurrent(previous_); }

private:
    const Culture& previous_ = Culture::Current();
};

}  // namespace twofold

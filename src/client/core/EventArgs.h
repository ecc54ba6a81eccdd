#pragma once

#include <any>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace twofold {

// What a ClientEvent was triggered with. Each event's declaration says what it carries; most carry nothing.
class EventArgs {
public:
    EventArgs() = default;
    explicit EventArgs(std::vector<std::any> values) : values_(std::move(values)) {}

    std::size_t Size() const { return values_.size(); }

    // Null when there is no argument of that type at that place.
    template <class T>
    const T* Find(std::size_t index) const {
        return index < values_.size() ? std::any_cast<T>(&values_[index]) : nullptr;
    }

    template <class T>
    const T& Get(std::size_t index) const {
        if (const T* value = Find<T>(index)) return *value;
        throw std::invalid_argument("Event argument " + std::to_string(index) + " is missing or of another type");
    }

private:
    std::vector<std::any> values_;
};

}  // namespace twofold

#pragma once

#include <cstddef>
#include <deque>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

namespace twofold {

// The rows of one table, found by key and walked in table order. A row's address never changes, so records may point
// at it for as long as the owning module lives.
template <class Row, class Key = int>
class TableMap {
public:
    explicit TableMap(std::string name) : name_(std::move(name)) {}

    // A key that is already taken is an error in the table.
    const Row& Add(Key key, Row row) {
        if (!positions_.emplace(key, rows_.size()).second) throw std::invalid_argument(Describe("has two rows", key));
        return rows_.emplace_back(std::move(row));
    }

    // Null when there is no such row.
    const Row* Find(Key key) const {
        const auto found = positions_.find(key);
        return found == positions_.end() ? nullptr : &rows_[found->second];
    }

    // Throws std::out_of_range, naming table and key, when there is no such row.
    const Row& At(Key key) const {
        if (const Row* row = Find(key)) return *row;
        throw std::out_of_range(Describe("has no row", key));
    }

    const std::string& Name() const { return name_; }
    bool Contains(Key key) const { return positions_.contains(key); }
    std::size_t Size() const { return rows_.size(); }
    bool IsEmpty() const { return rows_.empty(); }
    const Row& First() const { return rows_.at(0); }
    const Row& Last() const { return rows_.at(rows_.size() - 1); }

    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

private:
    std::string Describe(const char* problem, Key key) const {
        return "The table \"" + name_ + "\" " + problem + " with the key " + std::to_string(static_cast<int>(key));
    }

    std::string name_;
    std::deque<Row> rows_;
    std::unordered_map<Key, std::size_t> positions_;
};

}  // namespace twofold

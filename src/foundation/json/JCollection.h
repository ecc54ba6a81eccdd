#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "foundation/json/JToken.h"

namespace twofold {

// An object or an array. Iterating gives the child nodes in order; a member's key is its Name().
class JCollection : public JToken {
public:
    // Declared so that a move copies the handle: a container handle is never left empty.
    JCollection(const JCollection&) = default;
    JCollection& operator=(const JCollection&) & = default;

    std::vector<JToken>::const_iterator begin() const;
    std::vector<JToken>::const_iterator end() const;
    void Clear();

protected:
    friend class JToken;
    explicit JCollection(std::shared_ptr<JNode> node) : JToken(std::move(node)) {}
};

// Named members in the order of their first insertion: `JObject{{"ID", 7}, {"Tags", JArray{"a", "b"}}}`.
class JObject : public JCollection {
public:
    JObject();
    JObject(std::initializer_list<std::pair<std::string_view, JToken>> members);

    // Nullopt when the text holds no object. Throws JsonException on malformed text.
    static std::optional<JObject> Parse(std::string_view text);
    static JObject OptParse(std::string_view text, const JObject& def = {});

    void Add(std::string_view name, JToken value) { Set(name, std::move(value)); }
    void Remove(std::string_view name);
    std::vector<std::string> Keys() const;
    // Copies the other's members in; objects and arrays present on both sides merge in turn.
    JObject Merge(const JObject& other);
    JObject ToJson() const { return *this; }

private:
    friend class JToken;
    explicit JObject(std::shared_ptr<JNode> node) : JCollection(std::move(node)) {}
};

// A list of nodes: `JArray{1, "two", 3.0f}` or `JArray::From(ids)`.
class JArray : public JCollection {
public:
    JArray();
    JArray(std::initializer_list<JToken> items);

    template <class Range>
    static JArray From(const Range& items) {
        JArray array;
        array.AddRange(items);
        return array;
    }
    template <class Range, class ToNode>
    static JArray From(const Range& items, ToNode toNode) {
        JArray array;
        for (const auto& item : items) array.Add(toNode(item));
        return array;
    }

    // Nullopt when the text holds no array. Throws JsonException on malformed text.
    static std::optional<JArray> Parse(std::string_view text);
    static JArray OptParse(std::string_view text, const JArray& def = {});

    void Add(JToken item);
    template <class Range>
    void AddRange(const Range& items) {
        // Gathered first, because `items` may be this very array.
        std::vector<JToken> nodes;
        for (const auto& item : items) nodes.push_back(Create(item));
        for (JToken& node : nodes) Add(std::move(node));
    }
    void Insert(int index, JToken item);
    void RemoveAt(int index);
    bool Remove(const JToken& item);
    int IndexOf(const JToken& item) const;
    bool Contains(const JToken& item) const { return IndexOf(item) >= 0; }
    void CopyTo(std::vector<JToken>& target, int start) const;
    // Absent when the array is empty.
    JToken First() const;
    JToken Last() const;
    // Merges position by position, never by value.
    JArray Merge(const JArray& other);

    template <class FromNode>
    auto ToList(FromNode fromNode) const {
        std::vector<decltype(fromNode(JToken()))> list;
        for (const JToken& item : *this) list.push_back(fromNode(item));
        return list;
    }

private:
    friend class JToken;
    explicit JArray(std::shared_ptr<JNode> node) : JCollection(std::move(node)) {}
};

// A record that can describe itself as a JSON object.
class IToJson {
public:
    virtual ~IToJson() = default;
    virtual JObject ToJson() const = 0;
};

template <class T>
JToken JToken::Create(const T& value) {
    if constexpr (std::convertible_to<const T&, JToken>) {
        return value;
    } else {
        return JArray::From(value);
    }
}

}  // namespace twofold

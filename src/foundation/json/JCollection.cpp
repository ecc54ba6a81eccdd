/*
 * Builds and edits the containers of a JSON tree through handles that share one JNode. An object
 * keeps its children in a vector and a map from key to vector index beside it, so code that
 * removes or clears members must change both. Parsing is left to JToken, whose result is then
 * narrowed to an object or an array. The two Merge() methods reach each other through MergeInto()
 * to work down nested containers.
 */
#include "foundation/json/JCollection.h"

#include <algorithm>

#include "foundation/json/JNode.h"

namespace twofold {
namespace {

// Merges `source` into `target` when both are containers of one kind; false when the caller must replace it.
bool MergeInto(const JToken& target, const JToken& source) {
    if (target.IsObject() && source.IsObject()) {
        // AsObject() gives a temporary handle on the same node, so merging through it changes the
        // tree that `target` belongs to.
        target.AsObject().Merge(source.AsObject());
        return true;
    }
    if (target.IsArray() && source.IsArray()) {
        target.AsArray().Merge(source.AsArray());
        return true;
    }
    return false;
}

}  // namespace

std::vector<JToken>::const_iterator JCollection::begin() const {
    return Data().children.cbegin();
}
std::vector<JToken>::const_iterator JCollection::end() const {
    return Data().children.cend();
}

void JCollection::Clear() {
    Data().children.clear();
    Data().positions.clear();
}

JObject::JObject() : JCollection(JNode::Make(JType::Object)) {}

JObject::JObject(std::initializer_list<std::pair<std::string_view, JToken>> members) : JObject() {
    for (const auto& [name, value] : members) Add(name, value);
}

std::optional<JObject> JObject::Parse(std::string_view text) {
    return JToken::Parse(text).GetObject();
}
JObject JObject::OptParse(std::string_view text, const JObject& def) {
    return JToken::OptParse(text).OptObject(def);
}

void JObject::Remove(std::string_view name) {
    JNode& node = Data();
    const auto found = node.positions.find(name);
    if (found == node.positions.end()) return;
    // Copied out because the erase below invalidates `found`. Later members then move down by one:
    // with a=0, b=1, c=2, removing a leaves b=0, c=1.
    const size_t removed = found->second;
    node.positions.erase(found);
    node.children.erase(node.children.begin() + static_cast<ptrdiff_t>(removed));
    for (auto& [key, position] : node.positions) {
        if (position > removed) --position;
    }
}

std::vector<std::string> JObject::Keys() const {
    std::vector<std::string> keys(Data().children.size());
    // The map iterates in key order; writing by position restores the insertion order. This needs
    // the positions to run from 0 without gaps.
    for (const auto& [key, position] : Data().positions) keys[position] = key;
    return keys;
}

JObject JObject::Merge(const JObject& other) {
    // Containers are equal only by identity, so this catches just the merge of a node into itself.
    if (Equals(other)) return *this;
    for (const JToken& child : other) {
        // A missing member reads as None, so it falls through to Set(). Merging
        // {"a":{"y":2},"b":3} into {"a":{"x":1}} gives {"a":{"x":1,"y":2},"b":3}; the copies keep
        // the two trees apart.
        if (!MergeInto((*this)[child.Name()], child)) Set(child.Name(), child.Copy());
    }
    return *this;
}

JArray::JArray() : JCollection(JNode::Make(JType::Array)) {}

JArray::JArray(std::initializer_list<JToken> items) : JArray() {
    for (const JToken& item : items) Add(item);
}

std::optional<JArray> JArray::Parse(std::string_view text) {
    return JToken::Parse(text).GetArray();
}
JArray JArray::OptParse(std::string_view text, const JArray& def) {
    return JToken::OptParse(text).OptArray(def);
}

void JArray::Add(JToken item) {
    Insert(Count(), std::move(item));
}

void JArray::Insert(int index, JToken item) {
    // An index equal to Count() is allowed and appends, which Add() relies on.
    if (index < 0 || index > Count()) throw std::out_of_range("JArray::Insert: index out of range");
    Data().children.insert(begin() + index, item.IsAbsent() ? JToken(nullptr) : std::move(item));
}

void JArray::RemoveAt(int index) {
    if (index < 0 || index >= Count()) throw std::out_of_range("JArray::RemoveAt: index out of range");
    Data().children.erase(begin() + index);
}

bool JArray::Remove(const JToken& item) {
    const int index = IndexOf(item);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
}

int JArray::IndexOf(const JToken& item) const {
    // Uses Equals(), so an int 5 does not find a 64-bit 5, and a container is found only by
    // identity.
    const auto found = std::find(begin(), end(), item);
    return found == end() ? -1 : static_cast<int>(found - begin());
}

void JArray::CopyTo(std::vector<JToken>& target, int start) const {
    // Signed arithmetic keeps a start beyond the target negative: size 2 and start 3 give -1,
    // which is refused even for an empty array.
    if (start < 0 || std::ssize(target) - start < Count()) throw std::out_of_range("JArray::CopyTo: target too short");
    std::copy(begin(), end(), target.begin() + start);
}

JToken JArray::First() const {
    return Count() > 0 ? Data().children.front() : JToken();
}
JToken JArray::Last() const {
    return Count() > 0 ? Data().children.back() : JToken();
}

JArray JArray::Merge(const JArray& other) {
    if (Equals(other)) return *this;
    for (int i = 0; i < other.Count(); ++i) {
        // Merging [2,{"b":2},3] into [1,{"a":1}] gives [2,{"a":1,"b":2},3]. Elements past the
        // other's end stay.
        if (i >= Count()) {
            Add(other[i].Copy());
        } else if (!MergeInto((*this)[i], other[i])) {
            Set(i, other[i].Copy());
        }
    }
    return *this;
}

}  // namespace twofold

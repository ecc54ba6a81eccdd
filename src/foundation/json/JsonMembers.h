#pragma once

#include <functional>
#include <string>
#include <vector>

namespace twofold {

class JsonReader;
class JsonWriter;

// The members that a type shows to JsonMapper. The type lists them in a static function, and what it does not list
// is neither written nor read:
//
//     static void Describe(JsonMembers<Hero>& members) {
//         members.Property("Level", &Hero::Level, &Hero::SetLevel);
//         members.Field("Name", &Hero::Name);
//     }
//
// Properties are written before fields. The functions are defined in JsonMapper.h.
template <class Owner>
class JsonMembers {
public:
    using Writer = std::function<void(const Owner&, JsonWriter&, int depth)>;
    using Reader = std::function<void(Owner&, JsonReader&)>;

    struct Member {
        std::string name;
        // Empty for a property without a getter.
        Writer write;
        // Starts at the reader's current token. Empty for a property without a setter.
        Reader read;
    };

    // Built on first use, which is safe from any thread.
    static const std::vector<Member>& All() {
        static const std::vector<Member> all = [] {
            JsonMembers members;
            Owner::Describe(members);
            members.properties_.insert(members.properties_.end(), members.fields_.begin(), members.fields_.end());
            return members.properties_;
        }();
        return all;
    }

    template <class Value>
    void Field(std::string name, Value Owner::* field) {
        fields_.push_back({std::move(name), Writing(field),
                           Reading<Value>([field](Owner& owner, Value value) { owner.*field = std::move(value); })});
    }
    template <class Result, class Value>
    void Property(std::string name, Result (Owner::*get)() const, void (Owner::*set)(Value)) {
        properties_.push_back({std::move(name), Writing(get), Reading<Value>(set)});
    }
    template <class Result>
    void Property(std::string name, Result (Owner::*get)() const) {
        properties_.push_back({std::move(name), Writing(get), nullptr});
    }
    template <class Value>
    void Property(std::string name, void (Owner::*set)(Value)) {
        properties_.push_back({std::move(name), nullptr, Reading<Value>(set)});
    }

private:
    template <class Getter>
    static Writer Writing(Getter get);
    template <class Value, class Setter>
    static Reader Reading(Setter set);

    std::vector<Member> properties_;
    std::vector<Member> fields_;
};

// Specialise this for an enumeration that keys a dictionary, to give it the names that stand in the JSON text:
// `static constexpr std::pair<Slot, std::string_view> kNames[] = {{Slot::Ring, "Ring"}, ...};`
template <class Enum>
struct JsonEnumNames;

}  // namespace twofold

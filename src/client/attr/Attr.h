#pragma once

#include <string>

#include "client/attr/AttrType.h"
#include "client/core/TableRows.h"

namespace twofold {

class JObject;

// The six base fighting attributes, as a plain value. Its arithmetic saturates.
struct Attr {
    int HP = 0;
    int Attack = 0;
    int Armor = 0;
    float AttackRate = 0;
    int AttackRange = 0;
    int MoveSpeed = 0;

    // Throws when the "Array" is too short.
    static Attr FromJson(const JObject& json);
    // From the columns named like the fields; a missing column is 0.
    static Attr FromRow(const TableRow& row);

    JObject ToJson() const;
    // One line in the player's language for each positive field.
    std::string ToString() const;

    Attr operator+(const Attr& other) const;
    Attr operator-(const Attr& other) const;
    // Raises the positive fields and clears the others.
    Attr operator+(int amount) const;
    // Scales and floors all but range and move speed.
    Attr operator*(float factor) const;
    // Each field's percentage, floored.
    Attr operator*(const Attr& percent) const;
    Attr& operator+=(const Attr& other) { return *this = *this + other; }
    bool operator==(const Attr&) const = default;
};

// The four extra fighting attributes, all of them ratings, as a plain value that behaves like Attr.
struct ExtraAttr {
    int Critical = 0;
    int CriticalDamage = 0;
    int Hit = 0;
    int Dodge = 0;

    static ExtraAttr FromJson(const JObject& json);
    static ExtraAttr FromRow(const TableRow& row);

    JObject ToJson() const;
    std::string ToString() const;

    ExtraAttr operator+(const ExtraAttr& other) const;
    ExtraAttr operator-(const ExtraAttr& other) const;
    ExtraAttr operator+(int amount) const;
    ExtraAttr operator*(float factor) const;
    ExtraAttr& operator+=(const ExtraAttr& other) { return *this = *this + other; }
    bool operator==(const ExtraAttr&) const = default;
};

// One of the ten attributes, from whichever record holds it.
double AttrValue(const Attr& attr, const ExtraAttr& extra, AttrType type);

}  // namespace twofold

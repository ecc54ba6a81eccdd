/*
 * Does the arithmetic, storage and display of two attribute records. Whole numbers saturate when
 * records are added or subtracted, and are rounded down when scaled. Saved records are bare arrays
 * in which position alone tells the attributes apart, so FromJson and ToJson must agree on the
 * order, whereas table rows are read by column name. The operators return new records and leave
 * their operands as they are.
 */
#include "client/attr/Attr.h"

#include <fmt/format.h>

#include <cmath>

#include "client/core/Saturate.h"
#include "foundation/json/Json.h"
#include "foundation/localization/LocalizedUtil.h"

namespace twofold {
namespace {

constexpr float kPercent = 0.01f;

// Raises only what is already there: by 5, a 10 becomes 15, but 0 and -3 both give 0.
int Raise(int value, int amount) {
    return value > 0 ? SaturatingAdd(value, amount) : 0;
}

// Rounds down, not towards zero: 15 times 0.5 gives 7, and -5 times 0.5 gives -3. The detour
// through float loses exactness for values above 16,777,216.
int Scale(int value, float factor) {
    return FloorToInt(static_cast<float>(value) * factor);
}

int PercentOf(int value, int percent) {
    // Widened before the multiplication, because 50,000,000 at 120 percent passes through
    // 6,000,000,000, more than a 32-bit int holds. In small numbers, 33 percent of 250 is 82.5 and
    // gives 82.
    return FloorToInt(static_cast<float>(std::int64_t{value} * percent) * kPercent);
}

template <class Number>
void Describe(std::string& text, AttrType type, Number value) {
    // Attributes at 0 or below get no line. The break goes in front of each later line, so HP 100,
    // Attack 0 and Armor 5 give two lines with no blank one between or after them.
    if (value <= 0) return;
    if (!text.empty()) text += '\n';
    text += LocalizedUtil::T(AttrTextKey(type), value);
}

// The record built from its numbers. When too few are saved, the error names the record, as the array of a record
// that lacks one has no name of its own.
template <class Build>
auto FromNumbers(const JObject& json, Build build) {
    try {
        return build(json["Array"].OptArray());
    } catch (const JIndexOutOfRangeException& error) {
        // Rethrown as the same type, so a handler for the index error still catches it.
        throw JIndexOutOfRangeException(
            fmt::format("The attribute record \"{}\" lacks numbers: {}", json.Name(), error.what()));
    }
}

}  // namespace

Attr Attr::FromJson(const JObject& json) {
    return FromNumbers(json, [](const JArray& values) {
        // The positions are the save format: a new attribute belongs at the end, here and in
        // ToJson, or older records would be read into the wrong fields.
        return Attr{values[0].OptInt(),   values[1].OptInt(), values[2].OptInt(),
                    values[3].OptFloat(), values[4].OptInt(), values[5].OptInt()};
    });
}

Attr Attr::FromRow(const TableRow& row) {
    return {row["HP"].OptInt(),           row["Attack"].OptInt(),      row["Armor"].OptInt(),
            row["AttackRate"].OptFloat(), row["AttackRange"].OptInt(), row["MoveSpeed"].OptInt()};
}

JObject Attr::ToJson() const {
    return {{"Array", JArray{HP, Attack, Armor, AttackRate, AttackRange, MoveSpeed}}};
}

std::string Attr::ToString() const {
    std::string text;
    Describe(text, AttrType::HP, HP);
    Describe(text, AttrType::Attack, Attack);
    Describe(text, AttrType::Armor, Armor);
    Describe(text, AttrType::AttackRate, AttackRate);
    Describe(text, AttrType::AttackRange, AttackRange);
    Describe(text, AttrType::MoveSpeed, MoveSpeed);
    return text;
}

Attr Attr::operator+(const Attr& other) const {
    return {SaturatingAdd(HP, other.HP),
            SaturatingAdd(Attack, other.Attack),
            SaturatingAdd(Armor, other.Armor),
            AttackRate + other.AttackRate,
            SaturatingAdd(AttackRange, other.AttackRange),
            SaturatingAdd(MoveSpeed, other.MoveSpeed)};
}

// Results may fall below 0; ToString then leaves those attributes out.
Attr Attr::operator-(const Attr& other) const {
    return {SaturatingSubtract(HP, other.HP),
            SaturatingSubtract(Attack, other.Attack),
            SaturatingSubtract(Armor, other.Armor),
            AttackRate - other.AttackRate,
            SaturatingSubtract(AttackRange, other.AttackRange),
            SaturatingSubtract(MoveSpeed, other.MoveSpeed)};
}

// Adds the same amount to each attribute that is above 0, so a record for attack alone does not
// gain HP or armour. AttackRate follows the rule of Raise, in float.
Attr Attr::operator+(int amount) const {
    return {Raise(HP, amount),          Raise(Attack, amount),
            Raise(Armor, amount),       AttackRate > 0 ? AttackRate + static_cast<float>(amount) : 0,
            Raise(AttackRange, amount), Raise(MoveSpeed, amount)};
}

// AttackRange and MoveSpeed are carried over unscaled. AttackRate loses its fraction: 1.5 times
// 1.5 is 2.25 and gives 2.
Attr Attr::operator*(float factor) const {
    return {Scale(HP, factor),    Scale(Attack, factor),
            Scale(Armor, factor), std::floor(AttackRate * factor),
            AttackRange,          MoveSpeed};
}

// Each attribute has its own percentage: 100 stands for the whole value, and an attribute left at
// 0 in `percent` comes out as 0, not unchanged.
Attr Attr::operator*(const Attr& percent) const {
    return {PercentOf(HP, percent.HP),
            PercentOf(Attack, percent.Attack),
            PercentOf(Armor, percent.Armor),
            std::floor(AttackRate * percent.AttackRate * kPercent),
            PercentOf(AttackRange, percent.AttackRange),
            PercentOf(MoveSpeed, percent.MoveSpeed)};
}

ExtraAttr ExtraAttr::FromJson(const JObject& json) {
    return FromNumbers(json, [](const JArray& values) {
        // Critical, CriticalDamage, Hit, Dodge: the same order as in ToJson below.
        return ExtraAttr{values[0].OptInt(), values[1].OptInt(), values[2].OptInt(), values[3].OptInt()};
    });
}

ExtraAttr ExtraAttr::FromRow(const TableRow& row) {
    return {row["Critical"].OptInt(), row["CriticalDamage"].OptInt(), row["Hit"].OptInt(), row["Dodge"].OptInt()};
}

JObject ExtraAttr::ToJson() const {
    return {{"Array", JArray{Critical, CriticalDamage, Hit, Dodge}}};
}

std::string ExtraAttr::ToString() const {
    std::string text;
    Describe(text, AttrType::Critical, Critical);
    Describe(text, AttrType::CriticalDamage, CriticalDamage);
    Describe(text, AttrType::Hit, Hit);
    Describe(text, AttrType::Dodge, Dodge);
    return text;
}

ExtraAttr ExtraAttr::operator+(const ExtraAttr& other) const {
    return {SaturatingAdd(Critical, other.Critical), SaturatingAdd(CriticalDamage, other.CriticalDamage),
            SaturatingAdd(Hit, other.Hit), SaturatingAdd(Dodge, other.Dodge)};
}

ExtraAttr ExtraAttr::operator-(const ExtraAttr& other) const {
    return {SaturatingSubtract(Critical, other.Critical), SaturatingSubtract(CriticalDamage, other.CriticalDamage),
            SaturatingSubtract(Hit, other.Hit), SaturatingSubtract(Dodge, other.Dodge)};
}

ExtraAttr ExtraAttr::operator+(int amount) const {
    return {Raise(Critical, amount), Raise(CriticalDamage, amount), Raise(Hit, amount), Raise(Dodge, amount)};
}

ExtraAttr ExtraAttr::operator*(float factor) const {
    return {Scale(Critical, factor), Scale(CriticalDamage, factor), Scale(Hit, factor), Scale(Dodge, factor)};
}

// Looks an attribute up in whichever record holds it. A double takes the float AttackRate as well
// as any 32-bit int without loss.
double AttrValue(const Attr& attr, const ExtraAttr& extra, AttrType type) {
    switch (type) {
        case AttrType::HP: return attr.HP;
        case AttrType::Attack: return attr.Attack;
        case AttrType::Armor: return attr.Armor;
        case AttrType::AttackRate: return attr.AttackRate;
        case AttrType::AttackRange: return attr.AttackRange;
        case AttrType::MoveSpeed: return attr.MoveSpeed;
        case AttrType::Critical: return extra.Critical;
        case AttrType::CriticalDamage: return extra.CriticalDamage;
        case AttrType::Hit: return extra.Hit;
        case AttrType::Dodge: return extra.Dodge;
    }
    // Reached only by a value outside the enumerators above. With no default in the switch, a
    // compiler can warn when a new type lacks its case.
    return 0;
}

}  // namespace twofold

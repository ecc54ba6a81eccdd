/*
 * Turns the tables into the shipped files: a JSON object with all Data tables, a JSON array of
 * diamond packs, and a plain word list. Text cells hold keys; TextOf replaces them with one
 * language's text and fills its braces with numbers of the same row, so the first two files are
 * made per language and the word list is not.
 */
#include "pack/tables/ShippedTables.h"

#include <fmt/format.h>

#include "foundation/json/Json.h"
#include "foundation/localization/Format.h"

namespace twofold {
namespace {

// The shop's numbers for goods that are diamonds and for a product that can be bought again.
constexpr int kDiamondGoods = 1000;
constexpr int kConsumable = 0;

std::string Quote(const SourceRow& row, std::string column, const Culture& culture) {
    // A sign after the name chooses the format: {AddValue} is written with 0.## and {AddValue%}
    // with 0%. The sign is cut off before the column is looked up.
    const bool isShare = column.ends_with('%');
    if (isShare) column.pop_back();
    row.Require(row.Has(column), fmt::format("its text quotes {{{}}}, which is not a column", column));
    return ToText(row.Number(column), isShare ? "0%" : "0.##", culture);
}

std::string TextOf(const SourceRow& row, const std::string& column, const CellTexts& texts) {
    const auto found = texts.byKey.find(row.Cell(column));
    row.Require(found != texts.byKey.end(), "there is no text " + row.Cell(column));
    std::string text = found->second;
    // Goes on from where the number was put in, so replacements of another length skip nothing.
    // With an AddValue of 5, "Adds {AddValue} HP" becomes "Adds 5 HP".
    for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', open)) {
        const auto close = text.find('}', open);
        row.Require(close != std::string::npos, fmt::format("the text {} leaves a brace open", found->first));
        text.replace(open, close - open + 1, Quote(row, text.substr(open + 1, close - open - 1), *texts.culture));
    }
    return text;
}

JToken CellOf(const SourceRow& row, const Column& column, const CellTexts& texts) {
    switch (column.kind) {
        case CellKind::Int: return row.Int(column.name);
        // A decimal literal would be read back with single precision only.
        case CellKind::Amount: return static_cast<std::int64_t>(row.Number(column.name));
        case CellKind::Decimal: return row.Number(column.name);
        case CellKind::Text: return TextOf(row, column.name, texts);
        // Literals and both kinds of list ship as the string in their cell, which leaves splitting
        // a list to the reader.
        default: return row.Cell(column.name);
    }
}

}  // namespace

std::string DataDocument(const GameTables& tables, const CellTexts& texts) {
    JObject document;
    for (const SourceTable& table : tables.Data) {
        // Names and cells both follow this list, so the nth value of a row belongs to the nth
        // name.
        const std::vector<Column>& columns = table.Schema().columns;
        const auto cellsOf = [&](const SourceRow& row) {
            return JArray::From(columns, [&](const Column& column) { return CellOf(row, column, texts); });
        };
        document.Add(table.Schema().name,
                     JObject{{"Columes", JArray::From(columns, [](const Column& column) { return column.name; })},
                             {"Values", JArray::From(table.Rows(), cellsOf)}});
    }
    return document.ToString();
}

std::string ShopDocument(const GameTables& tables, const CellTexts& texts) {
    JArray orders;
    for (const SourceRow& pack : tables.DiamondPacks.Rows()) {
        JArray goods;
        // Goods are pairs of kind and count: a pack of 60 diamonds gives [[1000, 60]].
        goods.Add(JArray{kDiamondGoods, pack.Int("Diamonds")});
        const JObject info{{"name", TextOf(pack, "Name", texts)},
                           {"desc", TextOf(pack, "Desc", texts)},
                           {"img", pack.Cell("Icon")},
                           {"type", kConsumable}};
        // The order is the count before this pack is added, so the first pack gets 0.
        orders.Add(JObject{{"id", pack.Int("ID")},
                           {"name", pack.Cell("StoreID")},
                           {"payload", goods},
                           {"info", info},
                           {"usPrice", pack.Number("UsPrice")},
                           {"cnPrice", pack.Number("CnPrice")},
                           {"googlePlayID", pack.Cell("StoreID")},
                           {"order", orders.Count()}});
    }
    return orders.ToString();
}

std::string WordList(const GameTables& tables) {
    std::string list;
    // The last word is followed by a line break as well.
    for (const SourceRow& row : tables.WordFilter.Rows()) list += row.Cell("Word") + "\r\n";
    return list;
}

}  // namespace twofold

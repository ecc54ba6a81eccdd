#pragma once

#include <map>
#include <string>

#include "pack/tables/GameTables.h"

// The tables in the form that the game reads. A text that is missing or cannot be filled throws a ContentError.
namespace twofold {

struct Culture;

// The texts that table cells name, in one language. A text may quote a number of its row as {Column}, or as
// {Column%} when the column holds a share, so that tuning a number never leaves its description behind.
struct CellTexts {
    std::map<std::string, std::string> byKey;
    const Culture* culture = nullptr;
};

// The resource "Data".
std::string DataDocument(const GameTables& tables, const CellTexts& texts);
// The resource "OfflineIAP".
std::string ShopDocument(const GameTables& tables, const CellTexts& texts);
// The resource "WordFilter".
std::string WordList(const GameTables& tables);

}  // namespace twofold

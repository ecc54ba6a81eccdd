#pragma once

#include <map>
#include <string>

#include "pack/PackJob.h"

namespace twofold {

// Turns assets/texts/<Table>/*.csv, with the columns key,en,zh,zht,es,vi, into one JSON resource per table and
// language, such as "en/ScriptText". Every key must be defined once, in all five languages and with the same
// placeholders; otherwise it throws with one "file:line:" message per fault.
void PackTextTables(const PackJob& job);

// Writes the text resource UnlessFont::kDefaultText: the printable ASCII characters, then every other character of the
// three text tables and of the table cells' texts, each once, Chinese first.
void PackFontCharacters(const PackJob& job);

// The texts of <folder>/Data, which the cells of the game's tables name, by language and key. They are checked
// likewise.
std::map<std::string, std::map<std::string, std::string>> ReadCellTexts(const std::string& folder);

}  // namespace twofold

#pragma once

#include "pack/PackJob.h"

namespace twofold {

// Turns assets/texts/<Table>/*.csv, with the columns key,en,zh,zht,es,vi, into one JSON resource per table and
// language, such as "en/ScriptText". Every key must be defined once, in all five languages and with the same
// placeholders; otherwise it throws with one "file:line:" message per fault.
void PackTextTables(const PackJob& job);

}  // namespace twofold

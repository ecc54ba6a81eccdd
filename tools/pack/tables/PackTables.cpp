/*
 * Reads the tables, checks them and the skill templates, and only then writes, so a table that
 * fails its checks leaves no document behind. A missing text shows up later, while a language's
 * documents are built, when those of earlier languages are already written.
 */
#include "pack/tables/PackTables.h"

#include "engine/assets/Element.h"
#include "engine/assets/TextAsset.h"
#include "engine/storage/Files.h"
#include "foundation/localization/LanguageEnum.h"
#include "pack/PackJob.h"
#include "pack/TextTables.h"
#include "pack/tables/ShippedTables.h"
#include "pack/tables/TableChecks.h"

namespace twofold {

void PackTables(const PackJob& job) {
    const GameTables tables(
        [&](const std::string& name) { return Csv::Read(job.Assets() / "tables" / (name + ".csv")); });
    CheckTables(tables);
    CheckSkillTemplates(tables, [&](const std::string& path) {
        const std::string file = job.Assets() / "templates" / (path + ".xml");
        return Element::Parse({path, file, Files::Read(file)});
    });

    for (auto& [language, byKey] : ReadCellTexts(job.Assets() / "texts")) {
        // Moves the texts out of the entry, which is used up after this; both documents share
        // them.
        const CellTexts texts{std::move(byKey), &CultureOf(ParseLanguage(language).value())};
        job.Write(TextAsset::kKind.FileOf(language + "/Data"), DataDocument(tables, texts));
        job.Write(TextAsset::kKind.FileOf(language + "/OfflineIAP"), ShopDocument(tables, texts));
    }
    job.Write(TextAsset::kKind.FileOf("WordFilter"), WordList(tables));
}

}  // namespace twofold

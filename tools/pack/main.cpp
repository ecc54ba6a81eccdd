/*
 * Offers two commands: one turns a source tree into the folder of shipped assets, the other
 * bundles chosen packed files into a patch. The work runs in the subcommands' callbacks, so it
 * happens inside the call that parses the command line, and its exceptions come out there as well.
 */
#include <fmt/format.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "engine/storage/Files.h"
#include "pack/PackBundle.h"
#include "pack/PackJob.h"
#include "pack/PackSecrets.h"
#include "pack/TextTables.h"
#include "pack/maps/CheckMaps.h"
#include "pack/sound/PackSounds.h"
#include "pack/tables/PackTables.h"

using namespace twofold;

namespace {

// Each step throws on failure, which skips the later ones but leaves what earlier ones wrote.
// CheckMaps comes first, so a map it refuses stops the run before the other steps write.
void PackAll(const PackJob& job) {
    CheckMaps(job);
    CopyPlainAssets(job);
    PackSecrets(job);
    PackTextTables(job);
    PackFontCharacters(job);
    PackTables(job);
    PackSounds(job);
    job.Write("settings.json", Files::Read(job.source / "config/settings.json"));
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Turns the assets of Twofold Heroes into their shipped form.");
    // Exactly one subcommand must be given.
    app.require_subcommand(1);

    PackJob job;
    CLI::App* all = app.add_subcommand("all", "Pack every asset");
    all->add_option("--source", job.source, "The root of the source tree")->required();
    all->add_option("--keys", job.keys, "The cipher keys")->required();
    all->add_option("--out", job.out, "The folder to fill")->required();
    // The job is captured by reference, because its paths are filled in only during parsing.
    all->callback([&] { PackAll(job); });

    std::string assets;
    std::string patch;
    std::vector<std::string> files;
    CLI::App* bundle = app.add_subcommand("bundle", "Pack a patch for the update server and print its MD5");
    bundle->add_option("--assets", assets, "A folder of packed assets")->required();
    bundle->add_option("--out", patch, "The patch, named like its resource with _!_ for each slash")->required();
    bundle->add_option("files", files, "Files below that folder, such as templates/UI/GameBoard.xml")->required();
    // The MD5 stands alone on standard output, and errors go to standard error, so a script can
    // take the output as it is.
    bundle->callback([&] { fmt::print("{}\n", PackBundle(assets, files, patch)); });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // This handler must precede the general one, since ParseError is itself a std::exception.
        // A request for help arrives here too, and `exit` prints the text and gives 0 for it.
        return app.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}

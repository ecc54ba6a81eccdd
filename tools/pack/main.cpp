#include <fmt/format.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "pack/PackJob.h"
#include "pack/maps/CheckMaps.h"
#include "pack/sound/PackSounds.h"

using namespace twofold;

namespace {

void PackAll(const PackJob& job) {
    CheckMaps(job);
    CopyPlainAssets(job);
    PackSounds(job);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Turns the assets of Twofold Heroes into their shipped form.");
    app.require_subcommand(1);

    PackJob job;
    CLI::App* all = app.add_subcommand("all", "Pack every asset");
    all->add_option("--source", job.source, "The root of the source tree")->required();
    all->add_option("--keys", job.keys, "The cipher keys")->required();
    all->add_option("--out", job.out, "The folder to fill")->required();
    all->callback([&] { PackAll(job); });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}

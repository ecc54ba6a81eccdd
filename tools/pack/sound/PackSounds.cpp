/*
 * Brings the folder of rendered sounds in line with the scores. It first removes outputs whose
 * score is gone, then renders each score whose output is missing or out of date, from ParseScore
 * through Synthesise to EncodeWav.
 */
#include "pack/sound/PackSounds.h"

#include "engine/storage/Files.h"
#include "pack/sound/Synthesiser.h"

namespace twofold {
namespace {

namespace fs = std::filesystem;

constexpr const char* kScoreExtension = ".score";

// When the instruments or the synthesiser last changed. The packer's own date would not do: any change to the engine
// links it anew.
fs::file_time_type LastChangeOfTimbre(const PackJob& job, const fs::path& instruments) {
    const fs::path synthesiser = job.source / "tools/pack/sound";
    fs::file_time_type latest = fs::last_write_time(instruments);
    // The paths are relative to the folder searched, hence the join before asking for the date.
    for (const fs::path& file : FilesBelow(synthesiser)) {
        latest = std::max(latest, fs::last_write_time(synthesiser / file));
    }
    return latest;
}

}  // namespace

void PackSounds(const PackJob& job) {
    const fs::path from = job.Assets() / AudioClip::kKind.folder;
    const fs::path to = job.out / AudioClip::kKind.folder;
    for (const fs::path& file : FilesBelow(to)) {
        // The relative path is kept, so an output in a subfolder is matched with the score in the
        // same subfolder.
        if (!fs::exists((from / file).replace_extension(kScoreExtension))) fs::remove(to / file);
    }

    const fs::path instrumentsFile = from / "instruments.txt";
    const Instruments instruments = ParseInstruments(instrumentsFile, Files::Read(instrumentsFile));
    const fs::file_time_type timbreChanged = LastChangeOfTimbre(job, instrumentsFile);
    for (const fs::path& file : FilesBelow(from)) {
        if (file.extension() != kScoreExtension) continue;
        const fs::path score = from / file;
        const fs::path wav = (to / file).replace_extension(AudioClip::kKind.extension);
        // Has to be strictly newer: equal times render again, which costs time but cannot leave a
        // stale sound.
        if (fs::exists(wav) && fs::last_write_time(wav) > std::max(timbreChanged, fs::last_write_time(score))) continue;
        Files::Write(wav, EncodeWav(Synthesise(ParseScore(score, Files::Read(score), instruments))));
    }
}

}  // namespace twofold

#pragma once

#include "engine/assets/Bundle.h"
#include "engine/storage/Files.h"
#include "foundation/resources/ResManager.h"

namespace twofold {

// The bytes of a bundle that holds one file.
inline std::string BundleOf(const std::string& file, const std::string& bytes) {
    Bundle bundle;
    bundle.Add(file, bytes);
    return bundle.ToBytes();
}

// Puts a file into the download folder as a finished update would.
inline void PlaceDownload(const std::string& name, const std::string& bytes) {
    Files::Write(ResManager::FullDownloadDir() + name, bytes);
    ResManager::Ins()->ReadDownloadDir();
}

}  // namespace twofold

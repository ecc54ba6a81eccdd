/*
 * Reads each file whole into a bundle under its relative name, writes the bundle, then hashes the
 * file on disk, so the MD5 covers exactly what was written.
 */
#include "pack/PackBundle.h"

#include "engine/assets/Bundle.h"
#include "engine/storage/Files.h"
#include "foundation/data/MD5Util.h"

namespace twofold {

std::string PackBundle(const std::string& assets, const std::vector<std::string>& files, const std::string& out) {
    Bundle bundle;
    for (const std::string& file : files) bundle.Add(file, Files::Read(assets + "/" + file));
    Files::Write(out, bundle.ToBytes());
    return MD5Util::GetMD5ForFile(out);
}

}  // namespace twofold

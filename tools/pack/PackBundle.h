#pragma once

#include <string>
#include <vector>

namespace twofold {

// Writes a patch: a bundle of files named below the folder `assets`, such as "templates/UI/GameBoard.xml". Gives the
// MD5 under which the update server must list it.
std::string PackBundle(const std::string& assets, const std::vector<std::string>& files, const std::string& out);

}  // namespace twofold

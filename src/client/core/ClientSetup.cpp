/*
 * Points at the innermost installed setup and hands out copies; each installation restores its
 * predecessor, so they must end in reverse order.
 */
#include "client/core/ClientSetup.h"

#include <utility>

namespace twofold {
namespace {

const ClientSetup* installed = nullptr;

}  // namespace

ClientSetup ClientSetup::Current() {
    return installed ? *installed : ClientSetup();
}

InstalledClientSetup::InstalledClientSetup() : previous_(std::exchange(installed, this)) {}

InstalledClientSetup::~InstalledClientSetup() {
    installed = previous_;
}

}  // namespace twofold

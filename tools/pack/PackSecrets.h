#pragma once

#include "pack/PackJob.h"

namespace twofold {

// Writes the resources "AESKey" and "DESKey" from the job's key file, and config/client.json, enciphered with the
// DES key, as "ClientConfig". Throws when a file is not a JSON object or a key has the wrong length.
void PackSecrets(const PackJob& job);

}  // namespace twofold

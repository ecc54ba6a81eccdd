#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/data/SaveError.h"
#include "foundation/json/Json.h"

namespace twofold {

// The JSON document saved under a key, or nothing when the key is absent or empty. Any other content throws, naming the
// key, so that a damaged save is never mistaken for a new game.
std::optional<JObject> ReadSavedObject(const std::string& key);
std::optional<JArray> ReadSavedArray(const std::string& key);
// A saved value that the game data lacks a row for. The save may be sound, and a download of the game data at fault.
class SaveMismatch : public SaveError {
public:
    using SaveError::SaveError;
};

// What read() gives of the saved value under `key`. Whatever it throws, such as a member that is missing or a row
// that the tables lack (a SaveMismatch), becomes a SaveError that names the key.
template <class Read>
decltype(auto) FromSaved(const std::string& key, Read&& read) {
    const auto describe = [&](const std::exception& error) {
        return "The saved value \"" + key + "\" cannot be read: " + error.what();
    };
    try {
        return read();
    } catch (const SaveError&) {
        throw;
    } catch (const std::out_of_range& error) {
        throw SaveMismatch(describe(error));
    } catch (const std::exception& error) {
        throw SaveError(describe(error));
    }
}

// Hands the document of each key that holds one to visit(index of the key, document), deciphering, parsing and
// visiting on all cores, so visit must be safe to run beside itself. Throws as ReadSavedObject does, for the first
// key that fails.
void VisitSavedObjects(const std::vector<std::string>& keys, const std::function<void(size_t, const JObject&)>& visit);

}  // namespace twofold

#pragma once

#include "drive/Driver.h"
#include "stress/PreparedSave.h"

namespace twofold {

// Writes the save into a new folder, and gives the options that start on it.
ApplicationOptions Prepare(const PreparedSave& save);

// The whole game, played up to its board with the log switched off. It saves to the disk as usual.
class PreparedGame : public Driver {
public:
    explicit PreparedGame(const ApplicationOptions& options);

    // Waits for the dialogs that open by themselves, and closes all.
    void ClearBoard();
};

// Runs a frame as the window does, and gives our own processor time in milliseconds: all but SDL's drawing of the
// batch.
double DrawnFrame(Engine& engine, Renderer& renderer);

}  // namespace twofold

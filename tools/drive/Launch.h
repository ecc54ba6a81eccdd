#pragma once

namespace twofold {

class Driver;

// Marks every tutorial as over. For a save that is open and has not run a frame.
void EndTutorials();

// Whether the board stands over the running battle, with the title screen gone.
bool IsBoardUp();

// Plays until it does, and the board has started what it starts then; throws when it never will.
void PlayUntilBoard(Driver& game);

}  // namespace twofold

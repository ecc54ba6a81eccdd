#pragma once

namespace twofold {

// The way a fighter faces.
enum class MoveDirection { Left = 1, Right = 2, Up = 3, Down = 4 };

}  // namespace twofold

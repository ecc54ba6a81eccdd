/*
 * Brings a game on a chosen save to its board for the other measurements, and times single frames
 * of it.
 */
#include "bench/PreparedGame.h"

#include "bench/Bench.h"
#include "drive/Launch.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "screens/board/GameBoard.h"

namespace twofold {

ApplicationOptions Prepare(const PreparedSave& save) {
    const ApplicationOptions options = RepeatableRun(Bench::NewFolder(), 1);
    save.Write(options);
    return options;
}

PreparedGame::PreparedGame(const ApplicationOptions& options) : Driver(options, "en") {
    Log::SetEnabled(false);
    PlayUntilBoard(*this);
}

// The wait comes before the closing, so that dialogs which open within those two seconds are
// closed too.
void PreparedGame::ClearBoard() {
    Wait(2);
    GameBoard::ReturnTo();
    Frames();
}

// Present is left to the caller, outside the measured time.
double DrawnFrame(Engine& engine, Renderer& renderer) {
    return ProcessorMilliseconds([&] { engine.Step(Driver::kFrame, [&] { renderer.Prepare(); }); });
}

}  // namespace twofold

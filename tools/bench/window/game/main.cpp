#include <iostream>

#include "app/Application.h"
#include "engine/async/Routine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/device/Window.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "screens/board/GameBoard.h"

using namespace twofold;

namespace {

constexpr float kSecondsOfPlay = 5;

Routine Report() {
    co_await Until([] { return GameBoard::Ins() && Scenes::Find("Game"); });
    std::cout << "started" << std::endl;
    co_await EndOfFrame();
    std::cout << "drawn" << std::endl;
    co_await Until([] { return !Scenes::Find("LoadingBG"); });
    GameBoard::Ins()->ShowPage(PageType::Compose);
    co_await RealSeconds(kSecondsOfPlay);
    std::cout << "played" << std::endl;
}

}  // namespace

// The game in its window, on the save in the folder given. It writes a line once the board and the battle are built,
// one when they are first drawn in the window and one after some seconds of play, and goes on until it is killed.
int main(int argc, char** argv) {
    Engine::TuneTheHeap();
    if (argc != 2) return 2;
    const ApplicationOptions options{.engine = {.dataDir = argv[1]}};
    const AudioDevice audio;
    Application application(options);
    Log::SetEnabled(false);
    Window window("Twofold Heroes", options.screenSize);
    StartFreeTask(Report());
    window.Run(application.GetEngine());
}

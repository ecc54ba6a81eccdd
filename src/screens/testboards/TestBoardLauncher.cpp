#include "client/core/Client.h"
#include "engine/scene/Binder.h"
#include "screens/launcher/Launcher.h"
#include "screens/testboards/MainBoard.h"

namespace twofold {
namespace {

// Starts the scene "TestBoards": the texts and the client as in the game, but no board and no battle.
class TestBoardLauncher : public Component {
    void OnStart() override {
        Launcher::LoadTexts();
        Client::Create()->Init(MainBoard::Show, Launcher::Fail);
    }
};

}  // namespace

TWOFOLD_COMPONENT(TestBoardLauncher);

}  // namespace twofold

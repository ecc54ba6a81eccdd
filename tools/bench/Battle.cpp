#include <ctime>
#include <stdexcept>

#include "battle/SceneBattle.h"
#include "bench/Bench.h"
#include "client/core/Client.h"
#include "client/core/ClientSetup.h"
#include "client/game/GameModule.h"
#include "client/game/HeroInfo.h"
#include "client/player/PlayerModule.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "foundation/ui/ModMenu.h"

namespace twofold {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kFramesPerMinute = 3600;
// Every skill is unlocked at this hero level. The campaign level has five enemies a wave who are a
// match for such heroes, and a boss after it that keeps the team there.
constexpr int kHeroLevel = 15;
constexpr int kMapLevel = 1043;

// What the battle needs of the interface, without any screen.
void BuildBareInterface() {
    Node* canvas = Node::Create("Canvas");
    canvas->AddComponent<Canvas>()->SetReference({1080, 1920});
    Node::Create("Menu", canvas)->AddComponent<ModMenu>()->goHUDRoot = Node::Create("HUD", canvas);
    Assets::Require<Template>("UI/Black")->Instantiate(canvas);
    Scenes::Keep(canvas);
}

void StartBattle() {
    GameModule& game = *Client::Ins()->Game;
    game.HeroInfos.clear();
    for (auto profession : {ProfessionType::Soldier, ProfessionType::Arrow, ProfessionType::Magic,
                            ProfessionType::Pastor, ProfessionType::Knight}) {
        game.HeroInfos.push_back(std::make_shared<HeroInfo>(HeroData::IdOf(profession, kHeroLevel)));
    }
    game.SetNowMapLevel(kMapLevel);
    if (std::ssize(game.NowMapData()->EnemiesID) < MapData::MaxEnemyCount)
        throw std::logic_error("The waves are not full");
    Scenes::Load("_Game/__Scenes/Game");
}

void Play(Engine& engine, int minutes) {
    for (int frame = 0; frame < minutes * kFramesPerMinute; ++frame) engine.Step(kFrame);
}

double NodesBelow(const std::vector<Node*>& nodes) {
    double count = 0;
    for (const Node* node : nodes) count += 1 + NodesBelow(node->Children());
    return count;
}

}  // namespace

// An hour of five heroes with all their skills against full waves, undrawn. It follows half an hour in
// which every map is loaded and the pools grow to their size.
TWOFOLD_MEASUREMENT(Battle) {
    constexpr int kWarmUpMinutes = 30;
    constexpr int kMinutes = 60;
    constexpr double kTimesRealTime = 500;

    InstalledClientSetup setup;
    setup.Battle = std::make_shared<SceneBattle>();
    Engine engine({.seed = 1, .now = 0});
    Log::SetEnabled(false);
    BuildBareInterface();
    Client::Create()->Init(StartBattle);
    Play(engine, kWarmUpMinutes);

    const double nodes = NodesBelow(Scenes::Roots());
    const double heap = HeapKilobytes();
    const double coin = Client::Ins()->Player->Coin();
    const std::clock_t start = std::clock();
    Play(engine, kMinutes);
    const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;

    Bench::Figure("processor time for an hour of battle", seconds, "s", kMinutes * 60 / kTimesRealTime);
    Bench::Figure("times real time", kMinutes * 60 / seconds, "");
    Bench::Figure("enemies killed", (Client::Ins()->Player->Coin() - coin) / Client::Ins()->Game->NowMapData()->OutGold,
                  "");
    // A pool still grows now and then, when more of its kind are in the air than ever before.
    Bench::Figure("nodes before", nodes, "");
    Bench::Figure("nodes added in the hour", NodesBelow(Scenes::Roots()) - nodes, "", nodes / 20);
    Bench::Figure("heap before", heap, "KiB");
    Bench::Figure("heap added in the hour", HeapKilobytes() - heap, "KiB", heap / 50);
    Bench::Figure("exceptions", Log::ExceptionCount(), "", 0);
}

}  // namespace twofold

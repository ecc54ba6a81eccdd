/*
 * Plays the game with random input and throws as soon as something goes wrong. Play alternates
 * Act, a random number of frames and Check, and at intervals ReturnToCampaign proves that the game
 * can still be brought back to its main screen and earns coins there. Choices come from dice_ and
 * gestures from hand_, both seeded from the options, so the same options lead to the same play.
 * Restart replaces game_, so references into the client must not be kept across Check or Act.
 */
#include "stress/Monkey.h"

#include <fmt/ranges.h>

#include "client/core/Client.h"
#include "client/game/GameModule.h"
#include "client/guide/GuideModule.h"
#include "client/player/PlayerModule.h"
#include "client/ports/BattlePort.h"
#include "drive/Launch.h"
#include "drive/ScreenSurvey.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Input.h"
#include "foundation/ui/ModMenu.h"
#include "stress/Invariants.h"

namespace twofold {
namespace {

constexpr int kActionsBetweenReturns = 500;
// The way back may lead through a tutorial, which the monkey has to pass by chance.
constexpr int kMostStepsBack = 1500;
constexpr double kStepBackSeconds = 0.5;
// Even a weak team beats an enemy within this time.
constexpr double kSecondsToEarn = 180;

// Most actions follow one another before the screen has settled.
constexpr int kMostFramesBetweenActions = 24;
// Long enough for a video to end.
constexpr float kLongestIdle = 8;
// Left to chance, it would nearly always break these off and never see what follows them.
constexpr const char* kThingsToSitThrough[] = {"Host/Video", "PVPMatchDialog(Clone)", "PVPFightBoard(Clone)"};
constexpr double kClockShifts[] = {5, 700, 3600, 86400, 40 * 86400, -5, -3600, -86400, -40 * 86400};

constexpr const char* kLanguages[] = {"en", "zh", "zh-TW", "es", "vi"};
constexpr Cell kScreens[] = {{540, 960}, {360, 840}, {800, 600}, {768, 1024}};
// Indexed by the number of the GameMode in Check, so the order must follow that enum.
constexpr const char* kModeNames[] = {"campaign", "boss fight", "ladder fight", "dungeon fight"};
constexpr const char* kMergeButton = "BottomButtons/PageButton (2)";

using Move = void (RandomHand::*)(Driver&);

constexpr Move kWaysBack[] = {&RandomHand::Back, &RandomHand::Tap, &RandomHand::Drag};

// A gesture's chance is its weight out of kAllWeights: 600 of 968, or about 62%, for a tap.
struct Gesture {
    int weight;
    Move make;
};

constexpr Gesture kGestures[] = {
    {600, &RandomHand::Tap},         {60, &RandomHand::TapTwice},  {40, &RandomHand::TapAnywhere},
    {10, &RandomHand::Hold},         {120, &RandomHand::Drag},     {25, &RandomHand::DragAnywhere},
    {5, &RandomHand::InterruptDrag}, {10, &RandomHand::TurnWheel}, {40, &RandomHand::Back},
};
constexpr int kIdleWeight = 30;
constexpr int kPauseWeight = 15;
constexpr int kClockWeight = 10;
constexpr int kRestartWeight = 3;
// Summed at compile time, so a gesture added to the table is counted by itself. The gestures make
// 910 and the other four 58.
constexpr int kAllWeights = [] {
    int sum = kIdleWeight + kPauseWeight + kClockWeight + kRestartWeight;
    for (const Gesture& gesture : kGestures) sum += gesture.weight;
    return sum;
}();

template <class T, size_t Count>
const T& AnyOf(const T (&choices)[Count], RandomStream& dice) {
    return choices[dice.Range(0, static_cast<int>(Count))];
}

}  // namespace

// Empty when nothing lies over the first page. A second page counts as something on top even
// without a dialog.
std::string TopDialogName() {
    const ModMenu* menu = ModMenu::Ins();
    if (!menu || !menu->TopGroup() || (menu->Pages().size() == 1 && !menu->HasDialog())) return {};
    const TemplatePtr& dialog = menu->TopGroup()->Items.back().Template;
    return dialog ? dialog->Name() : "";
}

// The seed is inverted so that the monkey's dice do not run in step with a stream that the game
// seeds with the same number. hand_ draws its seed from dice_, which must be initialised first.
Monkey::Monkey(ApplicationOptions options, Habits habits)
    : options_(std::move(options)),
      habits_(std::move(habits)),
      dice_(~options_.engine.seed.value()),
      hand_(dice_.Bits()) {
    Start();
}

Monkey::~Monkey() = default;

void Monkey::Start() {
    game_.emplace(options_, language_);
    Log::SetEnabled(false);
    // Set before the way to the board is played, so that the hook sees those frames too.
    game_->SetFrame(habits_.frame);
    PlayUntilBoard(*game_);
}

void Monkey::Play(int actions) {
    for (int action = 1; action <= actions; ++action) {
        Act();
        game_->Frames(dice_.Range(0, kMostFramesBetweenActions));
        Check();
        if (habits_.drawsEvery > 0 && action % habits_.drawsEvery == 0) game_->Draw();
        // The last action is left out because a return follows the loop anyway: Play(1000) returns
        // after action 500 and at the end, and Play(0) does nothing but return.
        if (action % kActionsBetweenReturns == 0 && action < actions) ReturnToCampaign();
    }
    ReturnToCampaign();
}

void Monkey::Act() {
    // With a text field in focus, two actions in three type into it; the third may be anything,
    // such as a tap elsewhere.
    if (Input::Focus() && dice_.Range(0, 3) > 0) return hand_.Type(*game_);
    const bool needsPatience = std::ranges::any_of(kThingsToSitThrough, Scenes::Find);
    if (needsPatience && dice_.Range(0, 2) == 0) return game_->Wait(kLongestIdle);

    int roll = dice_.Range(0, kAllWeights);
    for (const Gesture& gesture : kGestures) {
        // Walks down the weights until the roll falls below zero. A roll of 630 leaves 30 after
        // Tap, and TapTwice with its 60 takes it.
        if ((roll -= gesture.weight) < 0) return (hand_.*gesture.make)(*game_);
    }
    if ((roll -= kPauseWeight) < 0) return PauseAndResume();
    if ((roll -= kClockWeight) < 0) return ShiftClock();
    // When restarts are off, their share of the rolls falls through to Idle.
    if ((roll -= kRestartWeight) < 0 && habits_.restarts) return Restart();
    Idle();
}

void Monkey::Idle() {
    hand_.Note("wait");
    game_->Wait(dice_.Range(0.0f, kLongestIdle));
}

void Monkey::PauseAndResume() {
    hand_.Note("pause and resume");
    game_->SetPaused(true);
    // Shifted while the game is paused, so that on resuming it finds the time changed, as after a
    // long absence.
    ShiftClock();
    game_->SetPaused(false);
}

void Monkey::ShiftClock() {
    if (!habits_.shiftsClock) return;
    const double seconds = AnyOf(kClockShifts, dice_);
    hand_.Note(fmt::format("shift the clock by {} s", seconds));
    game_->MoveClock(seconds);
}

void Monkey::Restart() {
    // Also reached from Check once the game has asked to quit, and then it must quit properly.
    // Otherwise a coin decides whether the game is dropped without a Quit.
    const bool quits = game_->GetEngine().IsQuitRequested() || dice_.Range(0, 2) == 0;
    hand_.Note(quits ? "quit and start again" : "kill and start again");
    if (quits) game_->Quit();
    // The exceptions of the quit itself have to be looked at now, before the next game starts.
    if (Log::ExceptionCount() > 0) Fail("An exception was thrown");
    ShiftClock();
    // The next game goes on from the shifted time instead of the one that the options began with.
    options_.engine.now = Clock::Now();
    options_.engine.seed = dice_.Bits();
    // A quit from within the game leads here even when restarts are off; screen and language then
    // stay as they are.
    if (habits_.restarts) {
        options_.screenSize = AnyOf(kScreens, dice_);
        language_ = AnyOf(kLanguages, dice_);
    }
    game_.reset();
    Start();
}

void Monkey::ReturnToCampaign() {
    hand_.Note("set out for the campaign");
    // Goes back, taps and drags at random until the campaign is free. Check runs after each step,
    // since the way itself can break something or restart the game.
    for (int step = 0; !IsAtCampaign(); ++step) {
        if (step == kMostStepsBack) Fail("The campaign cannot be reached");
        (hand_.*AnyOf(kWaysBack, dice_))(*game_);
        game_->Wait(kStepBackSeconds);
        Check();
    }

    // Fetched only after the loop, in which Check may have replaced the client.
    const Client& client = *Client::Ins();
    const double coin = client.Player->Coin();
    const auto movesOn = [&] {
        // A tutorial or dialog may come up and hold the campaign, so either counts as moving on,
        // like any change of the coins.
        return client.Player->Coin() != coin || client.Guide->IsGuiding() || !TopDialogName().empty();
    };
    if (!game_->WaitUntil(movesOn, kSecondsToEarn)) Fail("The campaign stands still");
    Check();
}

bool Monkey::IsAtCampaign() {
    const Client& client = *Client::Ins();
    if (!TopDialogName().empty() || client.Battle().Mode() != GameMode::Normal || client.Guide->IsGuiding())
        return false;
    const Node& button = game_->Require(kMergeButton);
    // The button must also be reachable by a tap, which rules out a cover that is no dialog.
    return Input::IsEnabled() && TapReaches(ScreenCenterOf(button), button);
}

void Monkey::Check() {
    const Engine& engine = game_->GetEngine();
    // Failures come first, then a game that has quit or restarted is brought back to the board,
    // because the invariants below need a running client.
    if (engine.Failure()) Fail(*engine.Failure());
    if (Log::ExceptionCount() > 0) Fail("An exception was thrown");
    if (!Log::MissingNames().empty()) Fail(fmt::format("Asked for in vain: {}", Log::MissingNames()));
    // The player can quit, and can restart the client by choosing a language.
    if (engine.IsQuitRequested()) {
        Restart();
    } else if (!Client::IsInited()) {
        // The client is restarting inside the same engine, so the game is kept and only led to the
        // board again.
        PlayUntilBoard(*game_);
    }
    if (const auto broken = FindBrokenInvariant()) Fail(*broken);

    visited_.insert(kModeNames[static_cast<int>(Client::Ins()->Battle().Mode())]);
    if (Client::Ins()->Guide->IsGuiding()) visited_.insert("a tutorial");
    if (std::string dialog = TopDialogName(); !dialog.empty()) visited_.insert(std::move(dialog));
}

void Monkey::Fail(const std::string& problem) {
    std::vector<std::string> exceptions = game_->TakeLog();
    // Keeps only the exceptions, so that the message is not buried under ordinary log lines.
    std::erase_if(exceptions, [](const std::string& line) { return !line.starts_with("[Exception]"); });
    // A picture of the screen is saved only when this variable names a folder.
    if (const char* folder = std::getenv("TWOFOLD_SHOTS")) game_->Shot(fmt::format("{}/monkey.png", folder));
    throw std::runtime_error(fmt::format("{}\n{}\nOn top: {}\nThe monkey's latest actions:\n  {}", problem,
                                         fmt::join(exceptions, "\n"), TopDialogName(),
                                         fmt::join(hand_.LatestDeeds(), "\n  ")));
}

}  // namespace twofold

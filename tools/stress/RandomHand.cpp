/*
 * Finds the controls on the screen that a pointer can really reach, picks among them at random and
 * makes a gesture on the pick. A gesture is noted before it is made, so the list of deeds already
 * holds it if the game fails on the way. One stream of dice feeds every choice, so a repeated run
 * depends on the same draws in the same order. The counts of earlier choices last from gesture to
 * gesture and steer the later ones.
 */
#include "stress/RandomHand.h"

#include "drive/Driver.h"
#include "engine/core/Clock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicOrder.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Input.h"

namespace twofold {
namespace {

constexpr size_t kRememberedDeeds = 40;
constexpr float kLongestHold = 2;
constexpr float kMostWheelNotches = 10;

constexpr const char* kTypedTexts[] = {
    "Ada",
    "player_01",
    "123456",
    "a@example.org",
    " ",
    "勇者",
    "Nguyễn",
    "🙂",
    "{0} %s \"\\'<b>",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
};

template <class Handler>
bool Has(const Node& node) {
    return std::ranges::any_of(node.Components(),
                               [](const auto& component) { return dynamic_cast<const Handler*>(component.get()); });
}

// The nearest node with a handler, from this one upwards.
const Node* HandlerAbove(const Node* node) {
    while (node && !TakesTouches(*node)) node = node->Parent();
    return node;
}

void Click(Vec2 point) {
    Input::PressPointer(point);
    Input::ReleasePointer(point);
}

}  // namespace

std::vector<RandomHand::Target> RandomHand::FindTargets() {
    std::vector<PlacedGraphic> graphics;
    CollectGraphics(graphics);
    // Graphics that let touches through must go first, or they would seem to cover the controls
    // below them in the search that follows.
    std::erase_if(graphics, [](const PlacedGraphic& placed) { return !placed.graphic->TakesTouches(); });

    std::vector<Target> targets;
    for (const PlacedGraphic& placed : graphics) {
        // Only what lies within both the clip and the screen can be touched. A control that is
        // scrolled out of view leaves an empty rectangle and is skipped.
        const Rect shown = placed.ScreenRect().Intersection(placed.clip).Intersection({{}, Screen::Size()});
        const Node* node = HandlerAbove(placed.graphic->GetNode());
        if (!node || shown.IsEmpty()) continue;
        // The middle of a dialog's background lies under the dialog.
        for (const Vec2 point : {shown.Center(), shown.min + shown.Size() * Vec2(dice_.Value(), dice_.Value())}) {
            // Searches from the end, where the topmost graphics are. The point counts only if the
            // first one to catch it belongs to this control; otherwise something covers it there,
            // and the random point gets its turn.
            const auto hit = std::find_if(graphics.rbegin(), graphics.rend(),
                                          [&](const PlacedGraphic& other) { return other.Catches(point); });
            if (hit == graphics.rend() || !hit->graphic->GetNode()->IsWithin(node)) continue;
            targets.push_back({node->Path(), point, Has<DragHandler>(*node), Has<DropHandler>(*node)});
            break;
        }
    }
    return targets;
}

RandomHand::Target RandomHand::Choose(const std::vector<Target>& targets) {
    if (targets.empty()) return {"nothing", AnyPoint()};
    std::vector<float> sums;
    for (float sum = 0; const Target& target : targets) {
        const auto times = touched_.find(target.path);
        // The weight falls with the number of earlier choices: 1 for a fresh control, 0.5 after 3
        // and 0.25 after 15. It does not reach zero, so familiar controls still come up.
        sums.push_back(sum += 1 / std::sqrt(1.0f + (times == touched_.end() ? 0 : times->second)));
    }
    // The sums divide a line into pieces as long as the weights. Weights of 1 and 0.5 give sums of
    // 1 and 1.5; a roll of 0.8 then means 1.2, and the first sum not below that belongs to the
    // second control.
    const Target& chosen = targets[std::ranges::lower_bound(sums, dice_.Value() * sums.back()) - sums.begin()];
    ++touched_[chosen.path];
    return chosen;
}

std::pair<RandomHand::Target, RandomHand::Target> RandomHand::ChooseDrag() {
    const std::vector<Target> targets = FindTargets();
    const auto chooseWhere = [&](bool Target::* wanted) {
        std::vector<Target> fitting = targets;
        std::erase_if(fitting, [&](const Target& target) { return !(target.*wanted); });
        // Where no control fits, any will do, so a drag is tried even on a screen with nothing to
        // drag.
        return Choose(fitting.empty() ? targets : fitting);
    };
    return {chooseWhere(&Target::drags), chooseWhere(&Target::takesDrops)};
}

Vec2 RandomHand::AnyPoint() {
    return Screen::Size() * Vec2(dice_.Value(), dice_.Value());
}

void RandomHand::Note(std::string deed) {
    deeds_.push_back(fmt::format("frame {}: {}", Clock::Frame(), deed));
    if (deeds_.size() > kRememberedDeeds) deeds_.pop_front();
}

void RandomHand::Tap(Driver& game) {
    const Target target = Choose(FindTargets());
    Note("tap " + target.path);
    game.TapAt(target.point);
}

void RandomHand::TapTwice(Driver& game) {
    const std::vector<Target> targets = FindTargets();
    const Target first = Choose(targets);
    const Target second = dice_.Range(0, 2) == 0 ? first : Choose(targets);
    const int framesBetween = dice_.Range(0, 3);
    Note(fmt::format("tap {}, and {} frames later {}", first.path, framesBetween, second.path));
    Click(first.point);
    game.Frames(framesBetween);
    game.TapAt(second.point);
}

void RandomHand::TapAnywhere(Driver& game) {
    const Vec2 point = AnyPoint();
    // Looked up before the tap, which may change what lies under the point.
    const Node* hit = HitTest(point);
    Note("stray tap on " + (hit ? hit->Path() : "nothing"));
    game.TapAt(point);
}

void RandomHand::Hold(Driver& game) {
    const Target target = Choose(FindTargets());
    Note("hold " + target.path);
    game.TapAt(target.point, dice_.Range(0.0f, kLongestHold));
}

void RandomHand::Drag(Driver& game) {
    const auto [from, to] = ChooseDrag();
    Note(fmt::format("drag {} to {}", from.path, to.path));
    game.DragBetween(from.point, to.point);
}

void RandomHand::DragAnywhere(Driver& game) {
    const Target from = Choose(FindTargets());
    Note("drag away " + from.path);
    game.DragBetween(from.point, AnyPoint());
}

void RandomHand::InterruptDrag(Driver& game) {
    const auto [from, to] = ChooseDrag();
    Note(fmt::format("drag {} to {}, going back on the way", from.path, to.path));
    Input::PressPointer(from.point);
    Input::MovePointer(to.point);
    // The pointer is still down here and stays down through the wait, so the release can meet
    // another screen than the one where the drag began.
    game.Back();
    game.Wait(dice_.Range(0.0f, kLongestHold));
    Input::ReleasePointer(to.point);
    game.Frames();
}

void RandomHand::TurnWheel(Driver& game) {
    const Target target = Choose(FindTargets());
    Note("turn the wheel over " + target.path);
    Input::MovePointer(target.point);
    Input::TurnWheel(dice_.Range(-kMostWheelNotches, kMostWheelNotches));
    game.Frames();
}

void RandomHand::Type(Driver& game) {
    if (!Input::Focus()) return;
    const std::string text = kTypedTexts[dice_.Range(0, std::ssize(kTypedTexts))];
    // The upper end of a whole-number range is left out, so the 1 lets Enter itself come up.
    const int key = dice_.Range(0, static_cast<int>(EditKey::Enter) + 1);
    Note(fmt::format("type {} and press key {}", text, key));
    game.Type(text);
    Input::PressKey(static_cast<EditKey>(key));
    game.Frames();
}

void RandomHand::Back(Driver& game) {
    Note("back");
    game.Back();
}

}  // namespace twofold

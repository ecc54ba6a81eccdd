/*
 * Turns node paths into taps and drags, each followed by a pause in which the game runs on. A path
 * is first resolved to a node, then the node's centre is tested for reach, and only then does the
 * driver act. Whatever is missing or covered ends in `OutOfReach`, so a chore stops at that step
 * and its later lines do not run. Pages and dialogs are built on these taps, with a longer pause
 * for looking.
 */
#include "stress/bot/Hands.h"

#include <array>

#include "drive/Driver.h"
#include "drive/ScreenSurvey.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Input.h"
#include "screens/board/GameBoard.h"
#include "stress/Monkey.h"

namespace twofold {
namespace {

constexpr double kSecondsAfterTap = 0.35;
constexpr double kSecondsAfterDrag = 0.55;
// To take in a page or a dialog that has just come up.
constexpr double kSecondsToLook = 0.5;
// While this node exists, a video counts as playing.
constexpr const char* kVideo = "Host/Video";

// The button is looked up under "BottomButtons/", while the page name is the root for its tabs.
struct PagePaths {
    const char* button;
    const char* page;
};

// Indexed by PageType.
constexpr std::array<PagePaths, 5> kPages = {{{"PageButton (2)", "ComposePage"},
                                              {"PageButton (3)", "EquipPage"},
                                              {"PageButton (4)", "SkillPage"},
                                              {"PageButton (1)", "BagPage"},
                                              {"PageButton", "Task"}}};
// Indexed by ProfessionType.
constexpr std::array kTabs = {"", "Soldier", "Arrow", "Magic", "Pastor", "Knight"};

// Being in the scene is not enough: the tap at the node's centre must arrive at that node, with
// input enabled.
bool IsInReach(const Node& node) {
    return Input::IsEnabled() && TapReaches(ScreenCenterOf(node), node);
}

Vec2 ReachFor(const Node& node) {
    if (!IsInReach(node)) throw OutOfReach(node.Path());
    return ScreenCenterOf(node);
}

}  // namespace

void Hands::Tap(const std::string& path) {
    Tap(Find(path));
}

void Hands::Tap(const Node& node) {
    driver_.TapAt(ReachFor(node));
    Wait(kSecondsAfterTap);
}

// Both ends are tested before the driver is called, so a covered target never leaves a drag half
// done.
void Hands::Drag(const Node& from, const Node& to) {
    driver_.DragBetween(ReachFor(from), ReachFor(to));
    Wait(kSecondsAfterDrag);
}

// A page that is already open is left as it is, without a tap or a wait.
void Hands::OpenPage(PageType page) {
    if (GameBoard::Ins()->CurPageType == page) return;
    Tap(std::string("BottomButtons/") + kPages.at(static_cast<size_t>(page)).button);
    Wait(kSecondsToLook);
}

// The "Select" node under a tab marks the one already chosen, which needs no second tap.
void Hands::OpenPage(PageType page, ProfessionType tab) {
    OpenPage(page);
    const std::string path = std::string(kPages.at(static_cast<size_t>(page)).page) + "/Tabs/" + TabOf(tab);
    if (!IsShown(path + "/Face/Select")) Tap(path);
}

// Looks once, about 0.85 seconds after the tap. If another dialog is on top by then, the error
// names the expected dialog and not the button.
void Hands::OpenDialog(const std::string& path, const std::string& dialog) {
    Tap(path);
    Wait(kSecondsToLook);
    if (TopDialogName() != dialog) throw OutOfReach(dialog);
}

void Hands::Back() {
    driver_.Back();
    Wait(kSecondsAfterTap);
}

void Hands::Wait(double seconds) {
    driver_.Wait(seconds);
}

// Must follow the tap directly, as it looks for the video at once. It polls every half second with
// no upper limit, then pauses once more before the caller goes on.
bool Hands::WatchVideo() {
    if (!IsShown(kVideo)) return false;
    while (IsShown(kVideo)) Wait(kSecondsToLook);
    Wait(kSecondsToLook);
    return true;
}

const Node& Hands::Find(const std::string& path) {
    const Node* node = Scenes::Find(path);
    if (!node) throw OutOfReach(path);
    return *node;
}

std::string Hands::TabOf(ProfessionType profession) {
    return kTabs.at(static_cast<size_t>(profession));
}

// Index 0 has no suffix: "Item" for 0, "Item (2)" for 2.
std::string Hands::Numbered(const std::string& name, size_t index) {
    return index == 0 ? name : name + " (" + std::to_string(index) + ")";
}

// Says only that the node is found. It may still be covered, in which case a tap throws.
bool Hands::IsShown(const std::string& path) {
    return Scenes::Find(path) != nullptr;
}

// Depends on the moment of the call: with "GameWinDialog" on top, "OK" becomes
// "GameWinDialog(Clone)/Content/Bottom/OK".
std::string Hands::DialogButton(const std::string& name) {
    return TopDialogName() + "(Clone)/Content/Bottom/" + name;
}

}  // namespace twofold

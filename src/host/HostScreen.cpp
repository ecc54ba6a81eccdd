/*
 * Puts sheets and panels on the host's canvas, both by way of Spawn, which makes sure of the root
 * before it instantiates a template under it. The sheet is held in one reference and counts as
 * open for as long as it says so itself. Panels are held by name, and showing a name again
 * replaces the node that had it.
 */
#include "host/HostScreen.h"

#include <algorithm>

#include "engine/assets/Template.h"
#include "engine/core/Strings.h"
#include "engine/device/HostApplication.h"
#include "engine/scene/Scenes.h"
#include "host/HostSheet.h"

namespace twofold {
namespace {

// The text measures top downwards and anchors measure upwards, hence 1 - top. "0.1|0.2|0.5|0.3"
// has its top left corner at (0.1, 0.8) and gives anchors from (0.1, 0.5) to (0.6, 0.8). Anything
// but four numbers throws HostError.
Placement ReadRectangle(std::string text) {
    // The game writes the numbers in the player's culture, which may use a decimal comma.
    std::ranges::replace(text, ',', '.');
    std::ranges::replace(text, '|', ' ');
    const auto numbers = ParseNumbers(text);
    if (!numbers || numbers->size() != 4) throw HostError("Not a rectangle: " + text);
    const Vec2 topLeft{(*numbers)[0], 1 - (*numbers)[1]};
    const Vec2 size{(*numbers)[2], (*numbers)[3]};
    return {.anchorMin = {topLeft.x, topLeft.y - size.y}, .anchorMax = {topLeft.x + size.x, topLeft.y}};
}

}  // namespace

HostSheet* HostScreen::OpenSheet(const std::string& name, std::function<void(bool)> onClosed) {
    // A confirmed sheet that still lingers on screen no longer counts as open, so it does not
    // block the next one.
    if (Sheet()) {
        onClosed(false);
        return nullptr;
    }
    sheet_ = Spawn(name, name)->GetComponent<HostSheet>();
    sheet_->OnClosed = std::move(onClosed);
    return sheet_;
}

HostSheet* HostScreen::Sheet() const {
    return sheet_ && sheet_->IsOpen() ? sheet_.Get() : nullptr;
}

void HostScreen::ShowPanel(const std::string& name, const std::string& rectangle) {
    // Read before anything is spawned: a bad rectangle throws while the earlier panel of that name
    // still stands.
    const Placement placement = ReadRectangle(rectangle);
    SpawnPanel("Panel", name)->SetPlacement(placement);
}

void HostScreen::ShowBanner() {
    SpawnPanel("Banner", "Banner");
}

void HostScreen::HidePanel(const std::string& name) {
    // The entry leaves the map even when its node is already gone. An unknown name does nothing.
    if (const auto panel = panels_.extract(name); panel && panel.mapped()) panel.mapped()->Destroy();
}

Node* HostScreen::Spawn(const std::string& templateName, const std::string& name) {
    if (!root_ || root_->IsDestroyed()) {
        root_ = Assets::Require<Template>("Host/Host")->InstantiateAs("Host", nullptr);
        Scenes::Keep(root_);
    }
    return Assets::Require<Template>("Host/" + templateName)->InstantiateAs(name, root_);
}

Node* HostScreen::SpawnPanel(const std::string& templateName, const std::string& name) {
    HidePanel(name);
    Node* panel = Spawn(templateName, name);
    // Behind any sheet.
    panel->SetSiblingIndex(0);
    panels_[name] = panel;
    return panel;
}

}  // namespace twofold

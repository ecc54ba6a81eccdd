#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/Node.h"

namespace twofold {

class HostSheet;

// What the desktop host shows over the game: one sheet at a time, and panels where ads would lie. All of it hangs from
// a root canvas "Host", which is made when first needed and again after a client restart has swept it away.
class HostScreen {
public:
    // Opens the template "Host/<name>". While another sheet is open, `onClosed` hears false and the result is null.
    HostSheet* OpenSheet(const std::string& name, std::function<void(bool confirmed)> onClosed);
    // The open sheet, or null.
    HostSheet* Sheet() const;

    // Panels take no touches. `rectangle` is "left|top|width|height" in shares of the screen.
    void ShowPanel(const std::string& name, const std::string& rectangle);
    void ShowBanner();
    void HidePanel(const std::string& name);

private:
    Node* Spawn(const std::string& templateName, const std::string& name);
    Node* SpawnPanel(const std::string& templateName, const std::string& name);

    Ref<Node> root_;
    Ref<HostSheet> sheet_;
    std::map<std::string, Ref<Node>> panels_;
};

}  // namespace twofold

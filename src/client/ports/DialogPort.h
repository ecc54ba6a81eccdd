#pragma once

#include <memory>
#include <string>
#include <vector>

namespace twofold {

class EquipInfo;

// What the rules show to the player. By default only toasts appear, since those need no screen.
class DialogPort {
public:
    virtual ~DialogPort() = default;

    // A toast with a text that is already in the player's language.
    virtual void ShowTip(const std::string& text);

    virtual void ShowSkillPointDialog() {}
    virtual void ShowGameWinDialog(const std::vector<std::shared_ptr<EquipInfo>>& /*normal*/,
                                   const std::vector<std::shared_ptr<EquipInfo>>& /*better*/) {}
    virtual void ShowGameLoseDialog() {}
    virtual void ShowPVEFightBoard() {}
    virtual void ShowPVEWinDialog() {}
    virtual void ShowPVELoseDialog() {}
    virtual void ShowPVPWinDialog(int /*scoreChange*/) {}
    virtual void ShowPVPLoseDialog(int /*scoreChange*/) {}
    // Closes everything above the main board.
    virtual void BackToBoard() {}
};

}  // namespace twofold

#pragma once

#include "battle/BoardPort.h"
#include "client/ports/DialogPort.h"

namespace twofold {

// Opens the dialogs that the rules ask for. The application puts one into its ClientSetup.
class ScreenDialogs : public DialogPort {
public:
    void ShowSkillPointDialog() override;
    void ShowGameWinDialog(const std::vector<std::shared_ptr<EquipInfo>>& normal,
                           const std::vector<std::shared_ptr<EquipInfo>>& better) override;
    void ShowGameLoseDialog() override;
    void ShowPVEFightBoard() override;
    void ShowPVEWinDialog() override;
    void ShowPVELoseDialog() override;
    void ShowPVPWinDialog(int scoreChange) override;
    void ShowPVPLoseDialog(int scoreChange) override;
    void BackToBoard() override;
};

// Passes the battle's requests on to the board, if there is one. It is plugged in for as long as it lives.
class ScreenBoard : public BoardPort {
public:
    ScreenBoard() { Plug(this); }
    ~ScreenBoard() override { Plug(nullptr); }
    ScreenBoard(const ScreenBoard&) = delete;
    ScreenBoard& operator=(const ScreenBoard&) = delete;

    void ShowFightBoss(bool isShow) override;
    void ShowBossMap(const MapData& mapData) override;
    void EnterOtherMode(bool isEnter) override;
    void FlyCoins(Vec2 from, int min, int max) override;
    void RefreshTasks() override;
    bool IsPageOpen() const override;
    std::optional<Rect> OpenField() const override;
};

}  // namespace twofold

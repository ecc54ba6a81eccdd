#pragma once

#include <optional>
#include <string>

#include "foundation/ui/UIBehaviour.h"

namespace twofold {

class Image;
class Text;

// A screen that covers the board during a fight against the clock, and shows the seconds left. The fight's result
// dialog closes it on its way back to the board.
class FightBoard : public UIBehaviour {
public:
    void Bind(Binder& bind) override;

private:
    void OnUpdate() override;

    Ref<Text> txtTime;
    std::optional<int> shownSeconds_;
};

// Over a dungeon fight.
class PVEFightBoard : public FightBoard {
public:
    static void Show();
};

// One team's flag, name and score in a ladder fight.
class PVPFightInfoItem : public Component {
public:
    void Bind(Binder& bind) override;
    void SetData(int flagIndex, const std::string& name, const std::string& score);

private:
    Ref<Image> imgFlag;
    Ref<Text> txtName;
    Ref<Text> txtScore;
};

// Over a ladder fight; it also introduces the two teams.
class PVPFightBoard : public FightBoard {
public:
    static void Show();

    void Bind(Binder& bind) override;
    void OnUIShow() override;

private:
    Routine ShowVs();

    Ref<PVPFightInfoItem> enemyItem;
    Ref<PVPFightInfoItem> heroItem;
    Ref<Text> txtEnemyName;
    Ref<Text> txtMyName;
    Ref<Node> goVs;
};

}  // namespace twofold

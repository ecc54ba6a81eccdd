#pragma once

#include "engine/scene/Component.h"

namespace twofold {

class Image;
class Slider;
class Text;

struct PVEMapData;

// A chapter's card in the dungeon dialog. The current chapter's shows the next boss.
class PVEItem : public Component {
public:
    void Bind(Binder& bind) override;
    void SetData();

private:
    void ShowBoss(const PVEMapData& level);

    // From the current chapter: -1, 0 or 1.
    int ChapterOffset = 0;
    Ref<Image> imgBG;
    Ref<Image> imgTitle;
    Ref<Node> goChapterLock;
    Ref<Node> goChapterPass;
    // Holds the widgets below.
    Ref<Node> goBoss;
    Ref<Image> imgBoss;
    Ref<Slider> sliBossHP;
    Ref<Slider> sliLevelProgress;
    Ref<Text> txtBossNameHP;
    Ref<Text> txtBossLevel;
    Ref<Text> txtLevelProgress;
};

}  // namespace twofold

#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace twofold {

class HeroInfo;
class Image;
class Slider;
class Text;
class TransferAddListItem;
class TransferInfo;

// The panel of one of a hero's two transfer paths, with the button that trains it.
class MainTransferShow : public Component {
public:
    void Bind(Binder& bind) override;
    void Refresh(std::shared_ptr<twofold::HeroInfo> hero);
    // For the panel of path `index` only: its path goes into the hero's slot `transferIndex` and gets its first
    // experience.
    void SetHeroTransferInfo(int index, int transferIndex);

private:
    bool IsTaken() const;
    // The other path, while that is the main one and not full yet.
    const twofold::TransferInfo* PathInTheWay() const;
    void InitPage();

    // The path: 1 or 2.
    int ProfessionTransferType = 1;
    Ref<Slider> ProgressSlider;
    Ref<Image> TransferIcon;
    Ref<Text> TransferTitle;
    Ref<Text> TransferDesc;
    Ref<Text> TransferLevel;
    Ref<Text> TransferExp;
    std::vector<Ref<TransferAddListItem>> TransferPropItems;
    // Tinted grey while a press would train nothing.
    Ref<Node> MainAddBtn;
    // Marks a path that the hero has taken.
    Ref<Node> Frame;

    std::shared_ptr<twofold::HeroInfo> HeroInfo;
    // The hero's own or, for a path not taken, a fresh one that only the panel holds.
    std::shared_ptr<twofold::TransferInfo> TransferInfo;
};

}  // namespace twofold

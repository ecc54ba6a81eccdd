#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerHandlers.h"

namespace twofold {

class CanvasGroup;
class Graphic;
class HeroInfo;
class Image;
class Text;

enum class ComposeItemState { None, IsCanCompose, IsComposing, IsDraging };

// A hero's card on the merge page, which takes it from the battle's pool. Wherever it is dragged or flies, it keeps
// its cell until a drop gives it another.
class ComposeItem : public Component, public DragHandler {
public:
    // The card that the pointer has picked up, if any.
    static ComposeItem* CarriedBy(const PointerEvent& event);

    void Bind(Binder& bind) override;

    // Shows that hero, and grows into the cell.
    void Init(std::shared_ptr<twofold::HeroInfo> info, Node* cell);
    int Level() const;
    // Makes that cell its own and lies down in it.
    void PlaceIn(Node* cell);
    // Leaves the grid's layer for the one above it.
    void Lift();
    void FlyTo(const ComposeItem& other, float seconds, std::function<void()> onArrival);
    // Shrinks away, out of the pointer's reach, and returns to the pool.
    void DeSpawnDoScale();
    void DeSpawn();

    void SetCatchesTouches(bool catches);
    // Lights the card up as a partner for the one being dragged.
    void ShowAsMatch(bool isMatch);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    std::shared_ptr<twofold::HeroInfo> HeroInfo;
    ComposeItemState State = ComposeItemState::None;
    // Its cell.
    Ref<Node> originParent;

private:
    // The frame's colour from a level on.
    struct Tier {
        int level = 1;
        Color color;
    };

    static constexpr float DOSCALE_TIME = 0.3f;

    void OnDisable() override;
    void ShowHero();
    void KillTweens();

    Ref<Text> txtLevel;
    Ref<Text> txtName;
    Ref<Image> imgHeroIcon;
    Ref<twofold::CanvasGroup> CanvasGroup;
    Ref<Node> match_;
    std::vector<Ref<Graphic>> tinted_;
    std::vector<Tier> tiers_;

    // The pointer's drag began on this card, and not on an earlier use of the pooled object.
    bool grabbed_ = false;
    Tween twSpawnDoScale;
    Tween twDeSpawnDoScale;
    Tween twAutoCompose;
};

}  // namespace twofold

#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/device/Surface.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/WorldDrawable.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace twofold {

Renderer::Renderer() : hidden_(true) {}

Renderer::Renderer(std::unique_ptr<Surface> surface) : hidden_(false), surface_(std::move(surface)) {}

Renderer::~Renderer() = default;

void Renderer::FollowScreenSize() {
    const Cell size(Screen::Size());
    if (size == size_) return;
    // Every picture was made for the old scale.
    painter_.reset();
    if (hidden_) {
        surface_.reset();
        surface_ = Surface::Hidden(size);
    }
    painter_ = std::make_unique<Painter>(surface_ ? surface_->SdlRenderer() : nullptr);
    size_ = size;
}

void Renderer::TakeSurface(std::unique_ptr<Surface> surface, SDL_Texture* page) {
    surface_ = std::move(surface);
    if (painter_) {
        painter_->Attach(surface_->SdlRenderer(), page);
    } else if (page) {
        SDL_DestroyTexture(page);
    }
}

void Renderer::Prepare() {
    FollowScreenSize();
    // The first drawing only requests the sprites that are not on the page yet, as a new screen can need dozens. They
    // are made together, on all cores, and put on the page, which makes room for them as it must; then the frame is
    // drawn again with them.
    TexturePage& page = painter_->Page();
    page.RequestSprites(true);
    Draw(/*again=*/false);
    page.RequestSprites(false);
    if (page.MakeRequested()) Draw(/*again=*/true);
    page.Send();
}

void Renderer::Draw(bool again) {
    const Camera* camera = Camera::Main();
    if (surface_) surface_->Clear(camera ? ToPixel(camera->Background()) : Pixel{});
    painter_->Begin(Screen::Size(), again);
    // The second drawing of a frame meets the same things as the first.
    if (!again) {
        world_.clear();
        if (camera) {
            for (const Node* root : Scenes::Roots()) Gather(*root, nullptr);
            std::ranges::sort(world_, {}, [](const Sorted& entry) {
                return std::tuple(entry.leader->Layer(), entry.leader->SortingOrder(), entry.treeIndex);
            });
        }
        CollectDrawables(interface_);
    }
    if (camera) DrawWorld(*camera);
    DrawCanvases();
}

void Renderer::Present() {
    painter_->End();
    if (surface_) surface_->Present();
}

Bitmap Renderer::Capture() {
    Prepare();
    painter_->End();
    return surface_->ReadPixels();
}

void Renderer::Gather(const Node& node, const WorldDrawable* group) {
    if (!node.IsActive()) return;
    if (std::ranges::any_of(Canvas::Enabled(), [&](const Canvas* canvas) { return canvas->GetNode() == &node; }))
        return;
    const std::size_t first = world_.size();
    for (const auto& component : node.Components()) {
        if (component->DrawingRole() != Component::Role::WorldDrawable) continue;
        auto* drawable = static_cast<WorldDrawable*>(component.get());
        if (!drawable->IsEnabled() || drawable->IsDestroyed()) continue;
        if (!group && drawable->SortsDescendants()) group = drawable;
        world_.push_back({drawable, drawable, world_.size()});
    }
    if (group) {
        for (std::size_t i = first; i < world_.size(); ++i) world_[i].leader = group;
    }
    for (const Node* child : node.Children()) Gather(*child, group);
}

void Renderer::DrawWorld(const Camera& camera) {
    const Affine view = camera.ViewTransform();
    painter_->SetSpace(camera.PicturePixelsPerUnit(), /*snap=*/false);
    for (const Sorted& entry : world_) Guarded([&] { entry.drawable->Draw(*painter_, view); });
}

void Renderer::DrawCanvases() {
    const Canvas* canvas = nullptr;
    Affine view;
    for (const PlacedGraphic& entry : interface_) {
        // An image that is clipped away, such as one of a dialog that is about to slide in, only has its picture made
        // ahead.
        if (entry.alpha <= 0 || (entry.clip.IsEmpty() && !dynamic_cast<const Image*>(entry.drawable))) continue;
        if (entry.canvas != canvas) {
            canvas = entry.canvas;
            view = canvas->ViewTransform();
            painter_->SetSpace(canvas->PixelsPerUnit(), /*snap=*/true);
        }
        painter_->SetClip(entry.clip);
        painter_->SetOpacity(entry.alpha);
        Guarded([&] { entry.drawable->Draw(*painter_, view); });
    }
}

void Renderer::ForgetPictures() {
    if (painter_) painter_->Page().Reset();
}

int Renderer::DrawCalls() const {
    return painter_ ? painter_->Batch().DrawCalls() : 0;
}

int Renderer::Polygons() const {
    return painter_ ? painter_->Batch().Polygons() : 0;
}

int Renderer::PicturesDrawn() const {
    return painter_ ? painter_->Page().PicturesDrawn() : 0;
}

int Renderer::PicturesMadeAhead() const {
    return painter_ ? painter_->Page().PicturesMadeAhead() : 0;
}

}  // namespace twofold

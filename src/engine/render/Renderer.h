#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/ui/GraphicOrder.h"

struct SDL_Texture;

namespace twofold {

class Camera;
class Painter;
class Surface;
class WorldDrawable;

// Draws a frame: the world through the main camera, then the canvases over it. Owned by the window, or by whoever
// wants screenshots without one.
class Renderer {
public:
    // Draws on a hidden surface of the screen's size, which is not made before the first frame is drawn.
    Renderer();
    // Draws on `surface`. Without one yet, it prepares frames and shows none: their pictures wait for TakeSurface.
    explicit Renderer(std::unique_ptr<Surface> surface);
    ~Renderer();

    // Gathers the frame's quads: all of our own work.
    void Prepare();
    // Has SDL draw them and shows the result.
    void Present();

    // These draw the frame themselves.
    Bitmap Capture();
    void SaveScreenshot(const std::string& pngPath) { Capture().SavePng(pngPath); }

    // `page` is from TexturePage::MakeFirstTexture for the surface's renderer, or null.
    void TakeSurface(std::unique_ptr<Surface> surface, SDL_Texture* page);

    // For when the graphics driver has lost the textures.
    void ForgetPictures();

    // Of the last frame.
    int DrawCalls() const;
    int Polygons() const;
    // How many sprite and glyph pictures have been put on the page so far, and how many of those were made ahead.
    int PicturesDrawn() const;
    int PicturesMadeAhead() const;

private:
    struct Sorted {
        WorldDrawable* drawable;
        const WorldDrawable* leader;  // gives the layer and order: its sort group, or itself
        std::size_t treeIndex;
    };

    void FollowScreenSize();
    void Draw(bool again);
    void Gather(const Node& node, const WorldDrawable* group);
    void DrawWorld(const Camera& camera);
    void DrawCanvases();

    bool hidden_;
    std::unique_ptr<Surface> surface_;
    std::unique_ptr<Painter> painter_;
    Cell size_{0, 0};
    std::vector<Sorted> world_;
    std::vector<PlacedGraphic> interface_;
};

}  // namespace twofold

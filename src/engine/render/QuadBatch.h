#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace twofold {

// A corner of something drawn: its point on the screen and on the texture page.
struct Corner {
    Vec2 at;
    Vec2 uv;
};

// Gathers a frame's quads and hands them to SDL in one call. It cuts them to the clip rectangle itself,
// since changing the graphics card's would end the batch. Owned by the painter.
class QuadBatch {
public:
    static constexpr std::size_t kMostCorners = 8;

    // Without a renderer, what is flushed goes nowhere.
    explicit QuadBatch(SDL_Renderer* renderer) : renderer_(renderer) {}
    void SetRenderer(SDL_Renderer* renderer) { renderer_ = renderer; }

    void Begin(Vec2 screenSize);
    void SetTexture(SDL_Texture* texture) { texture_ = texture; }
    const Rect& Clip() const { return clip_; }
    void SetClip(const Rect& clip) { clip_ = clip; }
    // Whether anything within the rectangle could show.
    bool Reaches(const Rect& bounds) const { return clip_.Overlaps(bounds); }

    // Adds a convex polygon of at most kMostCorners corners.
    void Add(std::span<const Corner> polygon, Pixel tint);
    void Flush();

    // Both since Begin.
    int DrawCalls() const { return drawCalls_; }
    int Polygons() const { return polygons_; }

private:
    struct Vertex {
        float x, y;
        Pixel tint;
        float u, v;
    };

    void AddCut(std::span<const Corner> polygon, Pixel tint);
    void AddWhole(std::span<const Corner> polygon, Pixel tint);

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    float screenHeight_ = 0;
    Rect clip_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    int drawCalls_ = 0;
    int polygons_ = 0;
};

}  // namespace twofold

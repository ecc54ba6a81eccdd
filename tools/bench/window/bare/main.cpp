#include <SDL.h>

#include <cstdio>

// The least that an SDL game does, as the yardstick for our start and memory: opens a window like the game's, writes a
// line after its first frame and another after five seconds' worth, and goes on until it is killed.
int main() {
    constexpr int kWidth = 540;
    constexpr int kHeight = 960;
    constexpr int kFramesOfPlay = 300;
    constexpr int kFrameMilliseconds = 16;

    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window =
        SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return 1;
    }
    for (int frame = 0; !SDL_QuitRequested(); ++frame) {
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (frame == 0 || frame == kFramesOfPlay) std::puts(frame == 0 ? "started" : "played");
        std::fflush(stdout);
        SDL_Delay(kFrameMilliseconds);
    }
}

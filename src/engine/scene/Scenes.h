#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Signal.h"

namespace twofold {

// Replaces the scene: destroys every root that is not kept and builds assets/scenes/<name>.xml as a new root.
class Scenes {
public:
    // The scene changes at the end of the frame, and `onLoaded` is called after that. Throws `ContentError` at once
    // when the scene is missing or faulty.
    static void Load(const std::string& name, std::function<void()> onLoaded = {});
    static bool CanLoad(const std::string& name);
    // Serves `name` from this template in place of the built-in scene; null withdraws it.
    static void Offer(const std::string& name, TemplatePtr scene);
    static const std::string& ActiveName();
    // Emitted with the scene's name once its components are created.
    static Signal<const std::string&>& Loaded();
    // Whether a scene is to replace the one there at the end of this frame.
    static bool IsLoadPending();

    // Makes the node a root that survives scene loads.
    static void Keep(Node* node);
    static const std::vector<Node*>& Roots();
    // The first node that a path of names leads to from any active node, such as "Canvas" or "Content/Buy".
    static Node* Find(std::string_view path);

    // For a restart: destroys every root, kept or not, and cancels all routines, free tasks and tweens.
    static void DestroyEverything();

private:
    friend class Engine;

    static void ApplyPendingLoad();
    static void Reset();
};

}  // namespace twofold

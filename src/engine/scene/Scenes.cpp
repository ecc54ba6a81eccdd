/*
 * Swaps one scene for another at fixed points of the frame instead of in the middle of the code
 * that asks for it. `Load` only records a request; `ApplyPendingLoad`, which the engine calls at
 * the start and end of a step, destroys the roots that are not kept, frees them and builds the new
 * scene. The functions share one static state, which lasts until `Reset`.
 */
#include "engine/scene/Scenes.h"

#include <map>
#include <optional>

#include "engine/assets/Assets.h"
#include "engine/async/Scheduler.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Stage.h"
#include "engine/tween/Tween.h"

namespace twofold {
namespace {

// A template that lies in the folder of scenes.
struct SceneFile {
    static constexpr AssetKind kKind{"scenes", ".xml"};
    static std::shared_ptr<const SceneFile> Parse(const AssetFile& file) {
        return std::make_shared<SceneFile>(SceneFile{Template::Parse(file)});
    }
    TemplatePtr content;
};

struct PendingLoad {
    std::string name;
    TemplatePtr scene;
    std::function<void()> onLoaded;
};

struct ScenesState {
    std::string active;
    std::optional<PendingLoad> pending;
    std::vector<Ref<Node>> kept;
    std::map<std::string, TemplatePtr> offered;
    Signal<const std::string&> loaded;
};

ScenesState state;

// The first name may match at any depth, but the rest must lead on from there. A match whose rest
// is absent or inactive does not end the search, while an inactive node hides everything below it.
Node* FindActive(Node* node, std::string_view name, std::string_view rest) {
    if (!node->IsActiveInHierarchy()) return nullptr;
    if (node->Name() == name) {
        if (Node* found = node->Find(rest); found && found->IsActiveInHierarchy()) return found;
    }
    for (Node* child : node->Children()) {
        if (Node* found = FindActive(child, name, rest)) return found;
    }
    return nullptr;
}

}  // namespace

void Scenes::Load(const std::string& name, std::function<void()> onLoaded) {
    const auto offer = state.offered.find(name);
    // An offered template goes before a file of the same name. It is fetched now, so a later
    // change to the offers does not affect this load.
    TemplatePtr scene = offer != state.offered.end() ? offer->second : Assets::Require<SceneFile>(name)->content;
    // A second request before the first is applied replaces it, and the first one's `onLoaded` is
    // never called.
    state.pending = PendingLoad{name, std::move(scene), std::move(onLoaded)};
}

bool Scenes::CanLoad(const std::string& name) {
    return state.offered.contains(name) || Assets::Exists<SceneFile>(name);
}

void Scenes::Offer(const std::string& name, TemplatePtr scene) {
    if (scene) {
        state.offered[name] = std::move(scene);
    } else {
        state.offered.erase(name);
    }
}

const std::string& Scenes::ActiveName() {
    return state.active;
}

Signal<const std::string&>& Scenes::Loaded() {
    return state.loaded;
}

void Scenes::Keep(Node* node) {
    // A load compares only roots with the kept list, so a kept node has to be a root.
    if (node->Parent()) node->SetParentKeepingPosition(nullptr);
    std::erase_if(state.kept, [](const Ref<Node>& kept) { return !kept; });
    state.kept.emplace_back(node);
}

const std::vector<Node*>& Scenes::Roots() {
    return Stage::Get().Roots();
}

Node* Scenes::Find(std::string_view path) {
    const auto [name, rest] = SplitAtFirst(path, '/');
    for (Node* root : Roots()) {
        if (Node* found = FindActive(root, name, rest)) return found;
    }
    return nullptr;
}

void Scenes::DestroyEverything() {
    // Walks a copy, since hooks that run during `Destroy` may change the list of roots.
    for (Node* root : std::vector(Roots())) root->Destroy();
    Scheduler::StopAll();
    Tween::KillAll();
}

void Scenes::ApplyPendingLoad() {
    if (!state.pending) return;
    // Emptied before anything else runs, so a `Load` called while the new scene is being built
    // stays pending for the next call.
    const PendingLoad load = *std::exchange(state.pending, std::nullopt);
    for (Node* root : std::vector(Roots())) {
        if (std::ranges::find(state.kept, root, &Ref<Node>::Get) == state.kept.end()) root->Destroy();
    }
    // Frees the old scene before the new one is built, so the two do not exist side by side.
    Stage::Get().FreeDestroyed();

    // Set before the nodes are made, so their `OnCreate` already sees the new name. `Loaded` and
    // then `onLoaded` follow once the nodes exist.
    state.active = load.name;
    Guarded([&] {
        load.scene->InstantiateAs(load.scene->Name(), nullptr);
        state.loaded.Emit(load.name);
        if (load.onLoaded) load.onLoaded();
    });
}

bool Scenes::IsLoadPending() {
    return state.pending.has_value();
}

void Scenes::Reset() {
    // Also drops a pending load, the offers and whatever is connected to `Loaded`.
    state = {};
}

}  // namespace twofold

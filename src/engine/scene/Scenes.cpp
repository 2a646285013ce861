/*
 * Holds at most one requested scene. Advance swaps it in by destroying the old nodes and then
 * building the layout. The caller shares the SceneLoad and so can hold the swap back.
 */
#include "engine/scene/Scenes.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Node.h"

namespace {

std::shared_ptr<SceneLoad> gPending;
std::string gCurrent;
bool gUnloading = false;

const Layout& SceneLayout(const std::string& name) {
    const Layout* layout = Layout::Find("Scenes/" + name);
    if (!layout) throw AssetError("there is no scene " + name);
    return *layout;
}

void Unload(bool keptToo) {
    gUnloading = true;
    // Looks again after each one, since a node that goes may leave a new one behind.
    for (int i = 0; Node* node = Node::Root().Child(i);) {
        if (keptToo || !node->IsKeptAcrossScenes()) {
            node->Destroy();
            i = 0;
        } else {
            ++i;
        }
    }
    gUnloading = false;
}

}  // namespace

void Scenes::Load(std::string name) {
    LoadAsync(std::move(name))->progress = SceneLoad::kReady;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string name) {
    gPending = std::make_shared<SceneLoad>(SceneLoad{std::move(name)});
    return gPending;
}

const std::string& Scenes::Current() {
    return gCurrent;
}

bool Scenes::IsUnloading() {
    return gUnloading;
}

void Scenes::Advance() {
    if (!gPending) return;
    const Layout& layout = SceneLayout(gPending->name);
    // LoadAsync starts at 0, so the first pass only raises progress to 0.9 and a later one
    // activates; Load sets 0.9 itself and is activated in the first pass.
    if (std::exchange(gPending->progress, SceneLoad::kReady) < SceneLoad::kReady || !gPending->allowActivation) return;

    // Emptied before any hook runs, so that a load requested during the swap stays pending.
    const auto load = std::exchange(gPending, nullptr);
    Unload(false);
    gCurrent = load->name;
    layout.Instantiate(nullptr);
    load->progress = 1;
    load->isDone = true;
}

void Scenes::UnloadEverything() {
    gPending.reset();
    Unload(true);
    gCurrent.clear();
}

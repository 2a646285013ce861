#pragma once

#include <memory>
#include <string>

// A scene on its way in.
struct SceneLoad {
    // The progress at which the scene is ready and waits only for `allowActivation`.
    static constexpr float kReady = 0.9f;

    std::string name;
    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
};

// Replaces the scene, between frames, by the layout "Scenes/<name>". A newer request replaces an older one.
namespace Scenes {

// Takes effect at the start of the next frame.
void Load(std::string name);
// Reads the scene in the next frame and activates it in a later one.
std::shared_ptr<SceneLoad> LoadAsync(std::string name);

// Empty before the first scene.
const std::string& Current();
// True while a scene's nodes are being destroyed.
bool IsUnloading();

// For the engine's frame.
void Advance();
// Also those kept across scenes, after which no scene is current.
void UnloadEverything();

}  // namespace Scenes

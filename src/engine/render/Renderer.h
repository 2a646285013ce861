#pragma once

#include "engine/host/Graphics.h"
#include "engine/render/Drawable.h"

class Camera;

// Turns the scene into draw batches.
namespace Renderer {

struct Visible {
    Drawable* drawable;
    Placement placement;
    size_t treeOrder;
};

// What the camera shows, from back to front. Good until the next call.
const std::vector<Visible>& Gather(const Camera& camera);
// How many nodes the last `Gather` looked into: those that it could skip with all below them are not counted.
size_t VisitedNodes();
// Good until the next call.
std::span<const DrawBatch> BuildFrame();
Color Background();

}  // namespace Renderer

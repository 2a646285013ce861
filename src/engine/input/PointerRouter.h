#pragma once

// Turns fingers and the wheel into presses, clicks and drags of the colliders under them.
namespace PointerRouter {

// For the engine's frame.
void Dispatch();

}  // namespace PointerRouter

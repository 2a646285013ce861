#pragma once

#include <string_view>

#include "engine/base/Math.h"

class Camera;
class Label;
class Panel;
class Sortable;
class Sprite;

// Helpers for widgets and the screen. Each accepts an absent widget.
namespace Util {

void SetUISpriteFileName(Sprite* sprite, std::string_view name, bool autoSize);
// Shows the loose texture "path/name" at its own size. When there is none the widget keeps what it had.
void SetUITexture(Sprite* texture, std::string_view name, std::string_view path);

void SetSkeletonDepth(Sortable* skeleton, int depth);
void SetParticleDepth(Sortable* effect, int depth);
void SetPanelDepth(Panel* panel, int depth);

// Shows as much of the text as fits the label's box at its full font size, and `clampText` in place of the rest.
void ClampContentForLabel(Label* label, std::string_view text, std::string_view clampText);

// Lets the camera draw only in that part of the viewport.
void SetScissorRect(Camera* camera, Rect part);

// The height of the screen in whole layout units.
float activeHeight();
// Layout units per pixel.
float pixelSizeAdjustment();
// In pixels. A window has no notch, so it is all of it.
Rect GetSafeArea();
// `activeHeight`, less the notch of a tall iOS phone.
float GetScreenSize();

}  // namespace Util

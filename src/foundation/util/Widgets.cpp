/*
 * Sets pictures, drawing order and text on widgets, and converts between window pixels and layout
 * units. ClampContentForLabel relies on Fits to measure each candidate text before the label is
 * given one. The screen functions build on activeHeight, which is worked out afresh from the
 * current window size at each call.
 */
#include "foundation/util/Widgets.h"

#include <cmath>

#include "engine/base/Format.h"
#include "engine/base/Logging.h"
#include "engine/host/Host.h"
#include "engine/render/Camera.h"
#include "engine/render/Pictures.h"
#include "engine/render/Screen.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/Util.h"
#include "foundation/resources/ResourcesManager.h"
#include "platform/Device.h"

namespace {

// Measures the text without its tags, at the label's own font size and wrapped to its width. With
// no typesetter there is nothing to measure with, and any text counts as fitting.
bool Fits(Label& label, std::string_view text) {
    Typesetter* typesetter = TheHost().typesetter;
    if (!typesetter) return true;
    const Vec2 room = label.GetNode().Size();
    const Vec2 size = typesetter->Shape(TaggedText(text).plain, label.FontSize(), room.x, TextAlign::Left).size;
    return size.x <= room.x && size.y <= room.y;
}

}  // namespace

namespace Util {

void SetUISpriteFileName(Sprite* sprite, std::string_view name, bool autoSize) {
    if (!sprite) return;
    sprite->SetPicture(name);
    if (autoSize) sprite->SizeToPicture();
}

void SetUITexture(Sprite* texture, std::string_view name, std::string_view path) {
    if (!texture) return;
    const std::string fullPath = Format("{0}/{1}", path, name);
    const Picture* picture = ResourcesManager::LoadAsset<Picture>(AssetBundleType::Texture, fullPath);
    // The check comes before the widget is touched, as sizing it belongs only with a picture that
    // was found.
    if (!picture) return ReportProblem("Missing texture " + fullPath);
    texture->SetPicture(picture);
    texture->SizeToPicture();
}

void SetSkeletonDepth(Sortable* skeleton, int depth) {
    if (skeleton) skeleton->SetSortingOrder(depth);
}

void SetParticleDepth(Sortable* effect, int depth) {
    SetSkeletonDepth(effect, depth);
}

void SetPanelDepth(Panel* panel, int depth) {
    if (panel) panel->SetOrder(depth);
}

void ClampContentForLabel(Label* label, std::string_view text, std::string_view clampText) {
    if (!label) return;
    if (Fits(*label, text)) return label->SetText(text);
    const auto clamped = [&](size_t length) { return std::string(text.substr(0, length)).append(clampText); };
    size_t kept = 0;
    // Grows the kept part one whole character at a time, so a multi-byte character is never split,
    // and measures it with clampText attached. Each step shapes the text again, so long texts cost
    // more. If not even one character fits, clampText is shown alone.
    while (kept < text.size()) {
        const size_t longer = kept + FirstCharacterLength(text.substr(kept));
        if (!Fits(*label, clamped(longer))) break;
        kept = longer;
    }
    label->SetText(clamped(kept));
}

void SetScissorRect(Camera* camera, Rect part) {
    if (camera) camera->SetScissor(part);
}

float activeHeight() {
    // ManualHeight is the least height. On a window narrower in proportion than the layout, the
    // second value is larger and keeps ManualWidth units across.
    return std::floor(std::max(ManualHeight, Ratio(ManualWidth * Screen::Size().y, Screen::Size().x)));
}

float pixelSizeAdjustment() {
    return Ratio(activeHeight(), Screen::Size().y);
}

Rect GetSafeArea() {
    return {{0, 0}, Screen::Size()};
}

float GetScreenSize() {
    constexpr float kNotch = 45;
    // Only a window more than twice as tall as wide counts: 400 by 900 does, 400 by 800 does not.
    const bool notched = Device::Kind() == PlatformKind::IOS && Screen::Size().x < Screen::Size().y / 2;
    return activeHeight() - (notched ? kNotch : 0);
}

}  // namespace Util

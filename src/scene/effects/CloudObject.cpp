/*
 * Moves a cloud by its own random speed and puts it back at the left limit once it passes the
 * right one. Start works out both limits from the sprite's width, and Update relies on them each
 * frame.
 */
#include "scene/effects/CloudObject.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/layout/Schema.h"
#include "engine/widgets/Sprite.h"

REGISTER_COMPONENT(CloudObject, Component);

namespace {

constexpr float kSlowest = 0.025f;
constexpr float kFastest = 0.075f;

}  // namespace

void CloudObject::Describe(Schema<CloudObject>& schema) {
    schema.Field("getPostiontype", &CloudObject::getPostiontype);
    schema.Field("bgmove_x", &CloudObject::bgmove_x);
    schema.Field("mCloudSprite", &CloudObject::mCloudSprite);
}

void CloudObject::Start() {
    CloudSpeed = GameRandom().Range(kSlowest, kFastest);
    if (!mCloudSprite) mCloudSprite = GetNode().Get<Sprite>();
    if (!mCloudSprite) return;

    // With a half sky of 1292 and a sprite 100 wide, the edges are 746 and 2038. A Left cloud then
    // runs from -746 to 2038, a Right one from -2038 to 746.
    const float nearEdge = bgmove_x * 0.5f + mCloudSprite->Width();
    const float farEdge = nearEdge + bgmove_x;
    const bool isLeft = getPostiontype == CloudPosition::Left;
    MinX = -(isLeft ? nearEdge : farEdge);
    MaxX = isLeft ? farEdge : nearEdge;
}

void CloudObject::Update() {
    const float x = GetNode().Position().x + Time::Delta() * CloudSpeed * kUnitsPerWorldUnit;
    // Without a sprite the limits are still zero, so the cloud drifts on and does not wrap.
    GetNode().SetX(mCloudSprite && x > MaxX ? MinX : x);
}

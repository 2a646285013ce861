/*
 * Shows a skeleton file as a drawable. The layout's fields name the data, and `OnCreate` passes
 * the path to `SetData`, which ends in `Initialize`. From then on `Animate` only moves the
 * playhead in `mState`, while `Draw` and `PoseBounds` ask the data for the pose at that position.
 * The skin and the current animation point into the data, so both are looked up anew when it is
 * set.
 */
#include "engine/skeleton/Skeleton.h"

#include <fmt/format.h>

#include "engine/base/Logging.h"
#include "engine/base/Time.h"
#include "engine/layout/Schema.h"
#include "engine/render/Canvas.h"
#include "engine/skeleton/SkeletonData.h"

REGISTER_COMPONENT(Skeleton, Drawable);

void Skeleton::Describe(Schema<Skeleton>& schema) {
    schema.Field("data", &Skeleton::mPath);
    schema.Field("skin", &Skeleton::mInitialSkin);
    schema.Field("animation", &Skeleton::mInitialAnimation);
    schema.Field("loop", &Skeleton::mInitialLoop);
    schema.Field("speed", &Skeleton::mSpeed);
    schema.Field("realTime", &Skeleton::mRealTime);
    schema.Field("flipX", &Skeleton::mFlipX);
    schema.Field("opacity", &Skeleton::mOpacity);
}

void Skeleton::OnCreate() {
    Drawable::OnCreate();
    if (!mPath.empty()) SetData(mPath);
}

// `mData` must be set before `Initialize`, which looks up the skin and the animation in it and
// drops the pointers into the previous data.
void Skeleton::SetData(const SkeletonData* data) {
    mData = data;
    mReach = data ? data->Reach() : Rect{};
    GetNode().ReachChanged();
    Initialize();
}

void Skeleton::SetFlipX(bool flip) {
    if (std::exchange(mFlipX, flip) != flip) GetNode().ReachChanged();
}

void Skeleton::SetFlipY(bool flip) {
    if (std::exchange(mFlipY, flip) != flip) GetNode().ReachChanged();
}

void Skeleton::SetData(std::string_view path) {
    // A path that is not found still replaces the old data with null, so nothing is drawn
    // afterwards.
    SetData(SkeletonData::Find(path));
    if (!mData) ReportProblem(fmt::format("Missing skeleton {}", path));
}

void Skeleton::Initialize() {
    mState.Reset();
    mSkin = nullptr;
    if (!mInitialSkin.empty()) SetSkin(mInitialSkin);
    if (!mInitialAnimation.empty()) Play(mInitialAnimation, mInitialLoop);
}

void Skeleton::SetSkin(std::string_view name) {
    if (!mData) return;
    if (const Skin* skin = mData->FindSkin(name)) {
        mSkin = skin;
    } else {
        ReportProblem(fmt::format("Missing skin {} in {}", name, mData->file));
    }
}

std::string_view Skeleton::SkinName() const {
    return mSkin ? mSkin->name : SkeletonData::kDefaultSkin;
}

void Skeleton::Play(std::string_view animation, bool loop) {
    if (const Animation* found = RequireAnimation(animation)) mState.Play(found, loop);
}

void Skeleton::Queue(std::string_view animation, bool loop) {
    if (const Animation* found = RequireAnimation(animation)) mState.Queue(*found, loop);
}

std::string_view Skeleton::AnimationName() const {
    return mState.Current() ? mState.Current()->name : std::string_view{};
}

Rect Skeleton::PoseBounds() const {
    return mData ? Flip()(mData->BoundsOf(mData->Pose(mSkin, mState.Current(), mState.Position()))) : Rect{};
}

void Skeleton::Animate() {
    // A negative speed counts as 0: the playhead looks for stops ahead of it only, so it must not
    // run backwards.
    mState.Advance((mRealTime ? Time::RealDelta() : Time::Delta()) * std::max(mSpeed, 0.0f));
}

Rect Skeleton::Bounds() {
    // Uses the reach of all poses, not the present one, so the result changes with the data and
    // the flips but not from frame to frame.
    return mFlipX || mFlipY ? Flip()(mReach) : mReach;
}

void Skeleton::Draw(Canvas& canvas) {
    if (!mData) return;
    const Affine flip = Flip();
    const Color tint = GetColor() * Color{}.WithAlpha(mOpacity);
    for (const PosedBone& bone : mData->Pose(mSkin, mState.Current(), mState.Position())) {
        if (const Picture* picture = mData->PictureOf(bone)) {
            // The flip stands on the left and so acts last, mirroring the whole figure about the
            // node's origin.
            canvas.Draw(*picture, flip * bone.transform, tint * bone.color, bone.blend);
        }
    }
}

const Animation* Skeleton::RequireAnimation(std::string_view name) const {
    if (!mData) return nullptr;
    const Animation* animation = mData->FindAnimation(name);
    if (!animation) ReportProblem(fmt::format("Missing animation {} in {}", name, mData->file));
    return animation;
}

Affine Skeleton::Flip() const {
    // With `mFlipX` alone, the point (3, 5) goes to (-3, 5).
    return {{mFlipX ? -1 : 1, 0}, {0, mFlipY ? -1 : 1}};
}

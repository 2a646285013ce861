/*
 * Loads skeleton files into a shared store and works out how their bones look at a given time.
 * `Pose` fills one static buffer, which `BoundsOf` and the drawing code read through `PictureOf`
 * to skip what is invisible. `Reach` runs the same path over every skin and animation to find the
 * space a skeleton may need, and keeps the answer.
 */
#include "engine/skeleton/SkeletonData.h"

#include <map>

#include "engine/base/Assets.h"
#include "engine/render/Pictures.h"

namespace {

constexpr float kSamplesPerSecond = 30;
// Covers what moves further out between two samples.
constexpr float kReachMargin = 16;

template <class T>
const T* FindNamed(const std::vector<T>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &T::name);
    return found == items.end() ? nullptr : &*found;
}

}  // namespace

const SkeletonData* SkeletonData::Find(std::string_view path) {
    // A map's entries stay put as it grows, so the pointers handed out remain valid. A missing
    // file is not remembered and is looked for again at the next call.
    static std::map<std::string, SkeletonData, std::less<>> loaded;
    if (const auto found = loaded.find(path); found != loaded.end()) return &found->second;

    const std::string file = "skeletons/" + std::string(path) + ".skel";
    const std::optional<std::string> text = Assets::ReadText(file);
    return text ? &loaded.emplace(path, Parse(*text, file)).first->second : nullptr;
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
    return FindNamed(skins, name);
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    return FindNamed(animations, name);
}

std::span<const PosedBone> SkeletonData::Pose(const Skin* skin, const Animation* animation, float time) const {
    static std::vector<PosedBone> pose;
    pose.clear();
    for (const Bone& bone : bones) {
        pose.push_back({{}, bone.color, bone.sprite, bone.blend, bone.position, bone.turn, bone.scale});
    }

    if (skin) {
        for (const Skin::Change& change : skin->changes) {
            PosedBone& bone = pose[change.bone];
            bone.sprite = change.sprite.value_or(bone.sprite);
            bone.color = change.color.value_or(bone.color);
        }
    }
    if (animation) {
        // Tracks come after the skin, so they work on the sprites and colours that it has put on.
        for (const Track& track : animation->tracks) track.Apply(time, pose[track.bone]);
    }

    // A parent has a lower index than its children, so one pass is enough: its transform and
    // colour are already final here.
    for (size_t i = 0; i < bones.size(); ++i) {
        PosedBone& bone = pose[i];
        bone.transform = bones[i].place * Affine::From(bone.position, bone.turn, bone.scale);
        if (bones[i].parent < 0) continue;
        const PosedBone& parent = pose[bones[i].parent];
        bone.transform = parent.transform * bone.transform;
        bone.color = parent.color * bone.color;
    }
    return pose;
}

const Picture* SkeletonData::PictureOf(const PosedBone& bone) const {
    const Affine& transform = bone.transform;
    // The axes span no area, as when one scale is 0, so there is nothing to draw.
    const bool flat = transform.x.x * transform.y.y == transform.x.y * transform.y.x;
    if (bone.sprite == kNoSprite || bone.color.a <= 0 || flat) return nullptr;
    while (mPictures.size() < sprites.size()) mPictures.push_back(Pictures::Require(sprites[mPictures.size()]));
    return mPictures[bone.sprite];
}

Rect SkeletonData::BoundsOf(std::span<const PosedBone> pose) const {
    std::optional<Rect> bounds;
    for (const PosedBone& bone : pose) {
        if (const Picture* picture = PictureOf(bone)) {
            const Rect box = bone.transform(picture->Box());
            // The first box starts the union, so the origin is not drawn in when the figure stands
            // away from it.
            bounds = bounds.value_or(box).Union(box);
        }
    }
    return bounds.value_or(Rect{});
}

Rect SkeletonData::Reach() const {
    if (mReach) return *mReach;
    Rect reach;
    for (const Skin& skin : skins) {
        reach = reach.Union(BoundsOf(Pose(&skin, nullptr, 0)));
        for (const Animation& animation : animations) {
            // Rounding up takes in the end: a length of 0.5 gives 16 poses, from 0 to 15/30.
            for (int i = 0; i <= CeilToInt(animation.length * kSamplesPerSecond); ++i) {
                reach = reach.Union(BoundsOf(Pose(&skin, &animation, static_cast<float>(i) / kSamplesPerSecond)));
            }
        }
    }
    return mReach.emplace(reach.Grown(kReachMargin));
}

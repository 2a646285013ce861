#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/host/Graphics.h"
#include "engine/skeleton/Track.h"

struct Picture;

// An index into `SkeletonData::sprites` that shows nothing.
constexpr int kNoSprite = -1;

// A joint that may carry one sprite, in its rest pose.
struct Bone {
    std::string name;
    // An earlier bone, or -1 for the skeleton's origin.
    int parent = -1;
    // Where this copy of a repeated bone stands within its parent.
    Affine place;
    Vec2 position{0};
    float turn = 0;
    Vec2 scale{1};
    Color color;
    int sprite = kNoSprite;
    Blend blend = Blend::Alpha;
};

// A named set of changes to the bones' sprites and colours.
struct Skin {
    struct Change {
        int bone = 0;
        std::optional<int> sprite;
        std::optional<Color> color;
    };

    std::string name;
    std::vector<Change> changes;
};

// A named stretch of keyed curves and events.
struct Animation {
    struct Signal {
        float time = 0;
        std::string name;
    };

    std::string name;
    float length = 0;
    std::vector<Track> tracks;
    // In order of time.
    std::vector<Signal> signals;
};

// A bone at one moment, in the skeleton's own space.
struct PosedBone {
    Affine transform;
    Color color;
    int sprite = kNoSprite;
    Blend blend = Blend::Alpha;
    // Within the parent.
    Vec2 position{0};
    float turn = 0;
    Vec2 scale{1};
};

// The contents of a skeleton file, shared by all skeletons that show it. docs/skeletons.md describes the format.
class SkeletonData {
public:
    static constexpr std::string_view kDefaultSkin = "default";

    // Reads "skeletons/<path>.skel" once and keeps it. Null when there is no such file; a broken one is an
    // `AssetError`.
    static const SkeletonData* Find(std::string_view path);
    static SkeletonData Parse(std::string_view text, std::string_view file);

    const Skin* FindSkin(std::string_view name) const;
    const Animation* FindAnimation(std::string_view name) const;

    // Without an animation this is the rest pose. It is valid until any skeleton is posed again.
    std::span<const PosedBone> Pose(const Skin* skin, const Animation* animation, float time) const;
    // Null when the bone shows nothing at that moment.
    const Picture* PictureOf(const PosedBone& bone) const;
    Rect BoundsOf(std::span<const PosedBone> pose) const;
    // Holds every pose of every skin.
    Rect Reach() const;

    std::string file;
    std::vector<std::string> sprites;
    // In drawing order, back to front.
    std::vector<Bone> bones;
    std::vector<Skin> skins;
    std::vector<Animation> animations;

private:
    // Both are worked out when they are first needed.
    mutable std::vector<const Picture*> mPictures;
    mutable std::optional<Rect> mReach;
};

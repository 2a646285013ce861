#pragma once

#include <array>
#include <deque>
#include <functional>

#include "foundation/UI_Singleton.h"
#include "services/web/PhotoCache.h"

class Sprite;

// Puts pictures from the web on sprites, one at a time, and fetches lists of them ahead of need.
class ImageLoader final : public UI_Singleton<ImageLoader> {
public:
    using Completion = std::function<void(bool shown)>;

    static const Picture* defaultPhoto();

    // Replaces the target's waiting request. `rounded` is the corners' radius as a share of the picture's sides, and a
    // pixel-perfect target takes the picture's size. An empty address asks for nothing and is not answered.
    static void DisplayImage(Sprite* target, std::string url, float rounded, bool useDefaultPhoto, bool isPixelPerfect,
                             Completion callback);
    // A request that is already being shown goes on.
    static void Cancel(const Sprite* target);
    // A later list takes the place of what is left of this one, and of its callback.
    static void CacheImages(const std::vector<std::string>& urls, Action callback);

    void OnCreate() override;
    void Update() override;

private:
    static constexpr size_t kLanes = 5;

    struct PhotoQueue {
        Ref<Sprite> target;
        std::string url;
        float roundedCorner;
        bool useDefaultImage;
        bool isPixelPerfect;
        Completion callback;

        void Show(const Picture* picture) const;
    };

    void doDisplay();
    Routine Display(PhotoQueue request);
    Routine PreCache(size_t lane);

    PhotoCache mCache;
    std::deque<PhotoQueue> m_downloadQueue;
    bool m_isDisplaying = false;

    std::array<std::deque<std::string>, kLanes> m_cacheImageUrls;
    int mRunningLanes = 0;
    Action m_cacheImageCallback;
};

#include "services/web/ImageLoader.h"

#include "engine/render/Pictures.h"
#include "engine/widgets/Sprite.h"
#include "foundation/resources/ResourcesManager.h"
#include "services/web/WWW.h"

const Picture* ImageLoader::defaultPhoto() {
    return ResourcesManager::LoadAsset<Picture>(AssetBundleType::None, "Texture/photo_default");
}

void ImageLoader::OnCreate() {
    GetNode().KeepAcrossScenes();
    PhotoCache::checkOldPhoto();
}

void ImageLoader::PhotoQueue::Show(const Picture* picture) const {
    if (!target) return;
    target->SetPicture(picture);
    if (isPixelPerfect) target->SizeToPicture();
}

void ImageLoader::DisplayImage(Sprite* target, std::string url, float rounded, bool useDefaultPhoto,
                               bool isPixelPerfect, Completion callback) {
    Cancel(target);
    PhotoQueue request{target, std::move(url), rounded, useDefaultPhoto, isPixelPerfect, std::move(callback)};
    if (useDefaultPhoto) request.Show(defaultPhoto());
    if (request.url.empty()) return;
    Instance()->m_downloadQueue.push_back(std::move(request));
    Instance()->doDisplay();
}

void ImageLoader::Cancel(const Sprite* target) {
    if (!target) return;
    std::erase_if(Instance()->m_downloadQueue,
                  [target](const PhotoQueue& waiting) { return waiting.target == target; });
}

void ImageLoader::doDisplay() {
    if (m_isDisplaying || m_downloadQueue.empty()) return;
    m_isDisplaying = true;
    PhotoQueue next = std::move(m_downloadQueue.front());
    m_downloadQueue.pop_front();
    StartRoutine(Display(std::move(next)));
}

Routine ImageLoader::Display(PhotoQueue request) {
    const std::string& url = request.url;
    if (request.target && !mCache.IsInMemory(url) && !mCache.loadLocalFile(url)) {
        if (request.useDefaultImage) request.Show(defaultPhoto());
        const Brelvane::WWW www(url);
        while (!www.isDone()) co_await NextFrame{};
        if (!www.error()) mCache.saveFile(url, www.bytes());
    }
    const Picture* picture = mCache.Find(url, request.roundedCorner);
    if (picture) request.Show(picture);
    if (request.callback) request.callback(picture != nullptr);
    m_isDisplaying = false;
    doDisplay();
}

void ImageLoader::CacheImages(const std::vector<std::string>& urls, Action callback) {
    if (urls.empty()) return Run(callback);
    ImageLoader& loader = *Instance();
    loader.m_cacheImageCallback = std::move(callback);
    loader.m_cacheImageUrls = {};
    for (size_t i = 0; i < urls.size(); ++i) loader.m_cacheImageUrls[i % kLanes].push_back(urls[i]);
    for (size_t lane = 0; lane < kLanes; ++lane) loader.StartRoutine(loader.PreCache(lane));
}

Routine ImageLoader::PreCache(size_t lane) {
    ++mRunningLanes;
    for (auto& urls = m_cacheImageUrls[lane]; !urls.empty();) {
        const std::string url = std::move(urls.front());
        urls.pop_front();
        if (url.empty() || mCache.IsInMemory(url) || mCache.loadLocalFile(url)) continue;
        const Brelvane::WWW www(url);
        while (!www.isDone()) co_await NextFrame{};
        if (!www.error()) mCache.saveFile(url, www.bytes());
    }
    --mRunningLanes;
}

void ImageLoader::Update() {
    if (mRunningLanes == 0) Run(std::exchange(m_cacheImageCallback, nullptr));
}

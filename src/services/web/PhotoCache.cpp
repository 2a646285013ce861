#include "services/web/PhotoCache.h"

#include <chrono>
#include <cmath>

#include "engine/base/Assets.h"
#include "engine/render/Pictures.h"
#include "foundation/util/Encoding.h"
#include "platform/Bitmap.h"
#include "platform/Files.h"
#include "platform/UserFolders.h"

namespace {

namespace fs = std::filesystem;

constexpr float kLeastRounding = 0.01f;
constexpr float kFullTurn = 2 * 3.1415930f;
constexpr float kStepsPerColumn = 10;
constexpr Bitmap::Pixel kClear{255, 255, 255, 0};

void ClearColumn(Bitmap& bitmap, float x, float fromY, float toY) {
    const int column = ToInt(x);
    if (column < 0 || column >= bitmap.width) return;
    for (float y = fromY; y <= toY; ++y) {
        const int fromBottom = ToInt(static_cast<float>(bitmap.height) - y - 1);
        if (fromBottom >= 0 && fromBottom < bitmap.height) bitmap.At(column, bitmap.height - 1 - fromBottom) = kClear;
    }
}

}  // namespace

fs::path PhotoCache::getPath() {
    return UserFolders::Cache() / "photo_cache";
}

std::string PhotoCache::getName(std::string_view url) {
    return Util::MD5(url);
}

void PhotoCache::CutCorners(Bitmap& bitmap, float share) {
    const Vec2 size(bitmap.width, bitmap.height);
    const Vec2 radius = size * share;
    for (float t = 0; t <= 1; t += 1 / size.x / kStepsPerColumn) {
        const Vec2 rim = radius * Vec2(std::cos(kFullTurn * t), std::sin(kFullTurn * t));
        const float left = radius.x + rim.x;
        const float right = rim.x + size.x - radius.x;
        const float bottom = rim.y + size.y - radius.y;
        const float top = radius.y + rim.y;
        if (t <= 0.25f) ClearColumn(bitmap, right, bottom, size.y);
        if (t >= 0.25f && t <= 0.5f) ClearColumn(bitmap, left, bottom, size.y);
        if (t >= 0.5f && t <= 0.75f) ClearColumn(bitmap, left, 0, top);
        if (t >= 0.75f) ClearColumn(bitmap, right, 0, top);
    }
}

// A file's time of modification stands for its last use, as many file systems keep no time of access.
void PhotoCache::checkOldPhoto() {
    const auto oldest = fs::file_time_type::clock::now() - std::chrono::days(IMAGE_AGE);
    std::error_code error;
    for (fs::directory_iterator file(getPath(), error); file != fs::end(file); file.increment(error)) {
        if (file->last_write_time(error) < oldest) fs::remove(file->path(), error);
    }
}

bool PhotoCache::loadLocalFile(const std::string& url) {
    const fs::path file = getPath() / getName(url);
    if (!Hold(url, ReadFile(file).value_or(""))) return false;
    std::error_code error;
    fs::last_write_time(file, fs::file_time_type::clock::now(), error);
    return true;
}

bool PhotoCache::saveFile(const std::string& url, std::string_view downloaded) {
    if (IsInMemory(url)) return true;
    const auto bitmap = Bitmap::Decode(downloaded);
    if (!bitmap || !Hold(url, bitmap->EncodePng())) return false;
    WriteFileAtomically(getPath() / getName(url), mPhotos[url].png);
    return true;
}

bool PhotoCache::Hold(const std::string& url, std::string png) {
    auto picture = Pictures::Decode(png);
    if (!picture) return false;
    mPhotos.try_emplace(url, Photo{std::move(png), std::move(picture), nullptr});
    return true;
}

const Picture* PhotoCache::Find(const std::string& url, float roundedCorner) {
    if (!IsInMemory(url)) return nullptr;
    Photo& photo = mPhotos[url];
    if (roundedCorner <= kLeastRounding) return photo.square.get();
    if (!photo.rounded) {
        Bitmap bitmap = Bitmap::Decode(photo.png).value();
        CutCorners(bitmap, roundedCorner);
        photo.rounded = Pictures::Decode(bitmap.EncodePng());
    }
    return photo.rounded.get();
}

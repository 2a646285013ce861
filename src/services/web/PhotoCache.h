#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

struct Bitmap;
struct Picture;

// The pictures of web addresses: in memory for the whole run, and as PNG files until they have lain unused for a week.
class PhotoCache {
public:
    static constexpr int IMAGE_AGE = 7;

    static std::filesystem::path getPath();
    static std::string getName(std::string_view url);
    // Clears the four corners along quarter ellipses whose radii are that share of the width and of the height.
    static void CutCorners(Bitmap& bitmap, float share);

    // Deletes the expired files.
    static void checkOldPhoto();

    bool IsInMemory(const std::string& url) const { return mPhotos.contains(url); }
    // These two bring a picture into memory. False when there is none that decodes.
    bool loadLocalFile(const std::string& url);
    bool saveFile(const std::string& url, std::string_view downloaded);
    // Null unless it is in memory. The corners are cut once, by the first share that is asked for.
    const Picture* Find(const std::string& url, float roundedCorner);

private:
    struct Photo {
        std::string png;
        std::shared_ptr<const Picture> square;
        std::shared_ptr<const Picture> rounded;
    };

    bool Hold(const std::string& url, std::string png);

    std::map<std::string, Photo> mPhotos;
};

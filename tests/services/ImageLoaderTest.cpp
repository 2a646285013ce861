/*
 * Loads pictures from a local server into a Texture and checks what ends up on the screen, in the
 * cache folder and in the server's list of requests. Display waits for the loader's answer, so
 * most checks can follow it directly. A URL maps to one file name, which lets tests age, damage or
 * look for the cached copy. The last test cuts the corners of a bitmap without any loading.
 */
#include "services/web/ImageLoader.h"

#include "engine/widgets/Sprite.h"
#include "platform/Bitmap.h"
#include "tests/support/PlayTest.h"
#include "tests/support/TestServer.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

Bitmap Red(int width, int height) {
    return {width, height, std::vector(width * height, Bitmap::Pixel{255, 0, 0, 255})};
}

class WebPictures : public PlayTest {
protected:
    WebPictures() {
        Start("Empty");
        mTarget = &Node::Create("photo").Add<Texture>();
    }

    bool Display(const std::string& url, float rounded = 0) {
        // The callback writes to this local variable, so the method must not return before the
        // answer has come.
        std::optional<bool> outcome;
        ImageLoader::DisplayImage(mTarget, url, rounded, true, true, [&](bool shown) { outcome = shown; });
        AwaitNetwork([&] { return outcome.has_value(); });
        return *outcome;
    }

    std::string ServePicture(const std::string& path) { return mServer.Serve(path, {Red(30, 20).EncodePng()}); }
    static fs::path FileOf(const std::string& url) { return PhotoCache::getPath() / PhotoCache::getName(url); }

    TestServer mServer;
    Ref<Texture> mTarget;
};

TEST_F(WebPictures, APictureIsFetchedOnceAndKeptForAWeekAfterItsLastUse) {
    const std::string used = ServePicture("/used");
    const std::string forgotten = ServePicture("/forgotten");
    // Three displays of two addresses: the third comes from the cache, so the server sees 2
    // requests.
    for (const std::string& url : {used, forgotten, used}) EXPECT_TRUE(Display(url, 0.2f));
    EXPECT_EQ(mTarget->Size(), Vec2(30, 20));
    EXPECT_EQ(mServer.Requests().size(), 2);

    const auto now = fs::file_time_type::clock::now();
    // A week has 168 hours, so 167 lies just inside the limit and 169 just outside.
    last_write_time(FileOf(used), now - 167h);
    last_write_time(FileOf(forgotten), now - 169h);
    mTarget->SetPicture("");
    // Makes the next request start with a new loader, after which the expired file is gone.
    ImageLoader::Instance()->GetNode().Destroy();
    EXPECT_TRUE(Display(used));
    EXPECT_EQ(mServer.Requests().size(), 2);
    // Using a cached picture renews its file time, which is why the week counts from the last use
    // and not from the download.
    EXPECT_GT(last_write_time(FileOf(used)), now - 1h);
    EXPECT_FALSE(exists(FileOf(forgotten)));
}

TEST_F(WebPictures, AFailureLeavesTheDefaultPictureAndCachesNothing) {
    for (const std::string& url : {mServer.Url("/missing"), mServer.Serve("/text", {"<html>"})}) {
        EXPECT_FALSE(Display(url));
        EXPECT_EQ(mTarget->PictureName(), "Texture/photo_default");
        EXPECT_FALSE(exists(FileOf(url)));
    }
    // Plants a broken cache file for an address that now serves a picture. The loader has to fetch
    // it again instead of failing on the file.
    WriteFileAtomically(FileOf(mServer.Url("/text")), "damaged");
    EXPECT_TRUE(Display(ServePicture("/text")));
}

TEST_F(WebPictures, AWaitingRequestIsReplacedByTheTargetsNext) {
    ImageLoader::DisplayImage(mTarget, ServePicture("/running"), 0, false, false, nullptr);
    // Still waiting behind the running request when the same target asks for another picture, so
    // it is dropped and never reaches the server. The running one is finished and cached all the
    // same.
    ImageLoader::DisplayImage(mTarget, ServePicture("/replaced"), 0, false, false, nullptr);
    Display(ServePicture("/last"));
    EXPECT_TRUE(exists(FileOf(mServer.Url("/running"))));
    EXPECT_EQ(mServer.Requests().size(), 2);
}

TEST_F(WebPictures, AListIsFetchedAheadAndReportedOnce) {
    // An empty address and a failing one are in the list, and neither may hold up the report or
    // leave a file: 10 of the 12 are cached.
    std::vector<std::string> urls{"", mServer.Url("/missing")};
    for (int i = 0; i < 10; ++i) urls.push_back(ServePicture("/" + std::to_string(i)));
    int reports = 0;
    ImageLoader::CacheImages(urls, [&] { ++reports; });
    AwaitNetwork([&] { return reports > 0; });
    // Leaves time for a second report, which would be wrong.
    Wait(0.1);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(PhotoCache::getPath()), {}), 10);
}

TEST(PhotoCache, CutsAllFourCorners) {
    Bitmap bitmap = Red(100, 100);
    // A radius of 0.2 * 100 = 20 puts the arc's centre at (20, 20). Pixel (4, 4) is about 22.6
    // away and is cut; (8, 8) is about 17 away and stays.
    PhotoCache::CutCorners(bitmap, 0.2f);
    for (const bool right : {false, true}) {
        for (const bool bottom : {false, true}) {
            const auto alpha = [&](int x, int y) { return bitmap.At(right ? 99 - x : x, bottom ? 99 - y : y).a; };
            // Alpha is never negative, so a sum of 0 means that all four are transparent; the &
            // below gives 255 only if all three are opaque.
            EXPECT_EQ(alpha(0, 0) + alpha(4, 4) + alpha(10, 0) + alpha(0, 10), 0);
            EXPECT_EQ(alpha(8, 8) & alpha(22, 0) & alpha(0, 22), 255);
        }
    }
}

}  // namespace

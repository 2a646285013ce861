/*
 * Downloads zip archives from a local test server through the asset manager and then loads layouts
 * out of them. Request queues a download and records its result, and Finish waits until there are
 * as many results as requests. The order of the results and the number of requests the server saw
 * show what was queued, refused or taken from disk. The last test puts the versioned WWW cache
 * through the same kind of check.
 */
#include "foundation/resources/AssetManager.h"

#include <gmock/gmock.h>
#include <zip.h>

#include "engine/layout/Layout.h"
#include "platform/Crypto.h"
#include "platform/Files.h"
#include "services/web/WWW.h"
#include "tests/support/TestServer.h"

using testing::ElementsAre;
using enum AssetManager::Result;

namespace {

std::string Zip(const std::map<std::string, std::string>& files) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "archive.zip";
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, bytes] : files) {
        // The source points at the caller's bytes without copying them, and libzip reads them only
        // in zip_close, so the map has to live until then.
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    }
    zip_close(archive);
    return ReadFile(file).value();
}

// The name of the layout's root, or "none".
std::string RootOf(const Layout* layout) {
    return layout ? layout->Instantiate(nullptr).Name() : "none";
}

class Bundles : public testing::Test {
protected:
    // The digest is taken from the expected bytes, not from those served, so a test can stage a
    // mismatch by passing other text.
    void Request(const std::string& name, const std::string& url, const std::string& expected) {
        ++mRequested;
        AssetManager::Instance()->LoadAsset(
            {AssetManager::AssetType::AssetBundle, name, url, Crypto::ToHex(Crypto::Md5(expected))}, nullptr,
            [this](AssetManager::Result result) { mResults.push_back(result); }, 5);
    }

    void Finish() {
        AwaitNetwork([this] { return mResults.size() == mRequested; });
    }

    // The first layout has a built-in namesake whose root is called BVWWW, so the root's name
    // tells which one was loaded. The second cannot be built, which makes the load fall back to
    // the built-in Interface.
    const std::string mBundle = Zip(
        {{"layouts/Velloran/BVWWW.xml", "<Node id='bundled'/>"}, {"layouts/Interface.xml", "<Node><Unknown/></Node>"}});
    TestServer mServer;
    size_t mRequested = 0;
    std::vector<AssetManager::Result> mResults;
};

TEST_F(Bundles, ADownloadedBundleGoesBeforeTheBuiltInResources) {
    Request("prefab", mServer.Serve("/prefab", {mBundle}), mBundle);
    Finish();
    EXPECT_EQ(RootOf(ResourcesManager::LoadAsset<Layout>(AssetBundleType::Prefab, "Velloran\\BVWWW")), "bundled");
    EXPECT_EQ(RootOf(ResourcesManager::LoadAsset<Layout>(AssetBundleType::None, "Velloran/BVWWW")), "BVWWW");
    EXPECT_EQ(ResourcesManager::LoadAsset<Layout>(AssetBundleType::Prefab, "Interface"), Layout::Find("Interface"));

    // The next Instance starts without the old one's memory. The bundle on disk still matches its
    // digest, so the result is there without waiting and the server sees no second request.
    AssetManager::Instance()->GetNode().Destroy();
    Request("prefab", mServer.Url("/prefab"), mBundle);
    EXPECT_THAT(mResults, ElementsAre(Done, Done));
    EXPECT_EQ(mServer.Requests().size(), 1);
}

TEST_F(Bundles, TheQueueGoesOnAfterEveryFailure) {
    const std::string url = mServer.Serve("/bundle", {mBundle});
    Request("../outside", url, mBundle);
    // This one ends only by its time limit, so the loop below steps the engine until two results
    // are in. The requests behind it must still get their turn.
    Request("slow", mServer.Serve("/slow", {.body = "", .hang = true}), mBundle);
    Request("missing", mServer.Url("/missing"), mBundle);
    Request("altered", url, "other bytes");
    Request("sound", url, mBundle);
    while (mResults.size() < 2) Engine::Step(0.25f);
    Finish();
    EXPECT_THAT(mResults, ElementsAre(Failed, TimedOut, Failed, Failed, Done));
    EXPECT_FALSE(exists(AssetManager::AssetPath() / "altered.bundle"));
}

TEST_F(Bundles, TheUnitPackIsUnpackedIntoItsOwnFolderOnly) {
    // Joined to the pack's own folder, the second name would land one level up, in the asset
    // folder.
    const std::string pack = Zip({{"cat.v1.bundle", mBundle}, {"../escaped.bundle", mBundle}});
    Request("prefab_unit", mServer.Serve("/units", {pack}), pack);
    Finish();
    EXPECT_EQ(RootOf(ResourcesManager::LoadAsset<Layout>(AssetBundleType::Prefab_Unit, "Cat", "Velloran/BVWWW")),
              "bundled");
    EXPECT_FALSE(exists(AssetManager::AssetPath() / "escaped.bundle"));
}

TEST_F(Bundles, ABundleRequestIsCheckedAndThenCachedByItsVersion) {
    const std::string url = mServer.Serve("/bundle", {mBundle});
    const auto opens = [&](int version, uint32_t crc) {
        const auto www = Brelvane::WWW::LoadFromCacheOrDownload(url, version, crc);
        AwaitNetwork([&] { return www.isDone(); });
        return www.assetBundle() != nullptr;
    };
    EXPECT_FALSE(opens(1, 12345));
    for (const int version : {1, 1, 2}) EXPECT_TRUE(opens(version, Brelvane::WWW::NullCRC));
    // The download with the wrong checksum is not cached, so version 1 is fetched again. Its
    // second opening comes from the cache and version 2 is fetched: three requests for four
    // openings.
    EXPECT_EQ(mServer.Requests().size(), 3);
}

}  // namespace

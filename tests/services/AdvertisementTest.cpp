/*
 * Runs rewarded ads from request to answer against a scripted ad provider and checks that the
 * callback gets one result, that the busy indicator comes down and that paid views are counted.
 * Preload starts a load, Script decides how loads and ads end, Ask requests an ad and ExpectEnd
 * waits for the outcome. Several tests change the script between a load and its request, so the
 * order of these calls is what they test. Others put a network probe in front of the ad or look at
 * the ad card and the multiplier labels.
 */
#include "engine/base/Time.h"
#include "engine/layout/Layout.h"
#include "foundation/ConfigTable.h"
#include "platform/Settings.h"
#include "player/RecordManager.h"
#include "player/VLUser.h"
#include "services/ads/AdvertisementManager.h"
#include "tests/support/PlayTest.h"
#include "tests/support/ShippedTables.h"
#include "tests/support/TestServer.h"
#include "ui/alerts/CommonIndicatorManager.h"
#include "ui/localisation/LangPack.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Ads : public PlayTest {
protected:
    Ads() {
        VLUser::LoadStaticDatas();
        Start("Empty");
    }

    static AdvertisementManager& Manager() { return *AdvertisementManager::Instance(); }
    static int64_t Views() { return RecordManager::Instance().Get(RecordType::ADView); }

    void Preload() {
        Manager().InitRewardADList();
        Wait(0.1);
    }

    // Clears the earlier results first, so ExpectEnd judges this request alone.
    void Ask() {
        mResults.clear();
        Manager().ShowRewardADVideo(ADViewRewardType::Ads_common, [this](bool paid) { mResults.push_back(paid); });
    }

    // The request was answered once, nothing blocks the screen, and the toast has had time to go.
    void ExpectEnd(bool paid, const std::string& warning = {}) {
        // A load that hangs is still awaited after 9 seconds and given up before 11, hence the
        // limit. The warning is looked for before the long wait, since the toast would be gone
        // afterwards. The 12 seconds also outlast that give-up time, so a second, late answer
        // would show up as an extra element.
        WaitUntil([this] { return !mResults.empty(); }, 11);
        if (!warning.empty()) WaitUntil([&] { return Shows(warning); }, 1);
        Wait(12);
        EXPECT_THAT(mResults, ElementsAre(paid));
        EXPECT_FALSE(GameFacts::IsBusy());
    }

    std::vector<bool> mResults;
};

TEST_F(Ads, EveryEndingIsAnsweredOnceAndLeavesTheNextAdReady) {
    Preload();
    const std::pair<std::string, std::string> failures[] = {
        {"close", LangPack::Get("AdLoadFailDesc")},
        {"show-failure", "HandleRewardedAdFailedToShow"},
    };
    // Preload is not called again inside the loop, so every further request depends on the manager
    // loading the next ad by itself after a close, a failure or a reward.
    for (const auto& [ending, warning] : failures) {
        SCOPED_TRACE(ending);
        Script("ad " + ending);
        Ask();
        EXPECT_TRUE(GameFacts::IsBusy());
        ExpectEnd(false, warning);

        Script("ad reward");
        Ask();
        ExpectEnd(true);
    }
    // One reward in each of the two rounds; the failed endings add no view.
    EXPECT_EQ(Views(), 2);
}

TEST_F(Ads, ARequestWaitsForTheLoad) {
    Script("ad endless-load");
    Preload();
    Ask();
    Wait(9);
    EXPECT_TRUE(GameFacts::IsBusy());
    // The load is still pending here, so the new script lets it finish and the waiting request is
    // then served.
    Script("ad reward");
    ExpectEnd(true);
}

TEST_F(Ads, AHangingLoadIsGivenUpAndShowsNothingWhenItArrives) {
    Script("ad endless-load");
    Preload();
    Ask();
    ExpectEnd(false, LangPack::Get("AdLoadFailDesc"));

    // By now the request has been answered with false. Had the late ad been shown, its reward
    // would have raised the view count.
    Script("ad reward\nwait 1");
    EXPECT_EQ(Views(), 0);
}

TEST_F(Ads, AHangingLoadGivesBackOnlyItsOwnHoldOnTheIndicator) {
    Script("ad endless-load");
    Preload();
    // This hold belongs to the test, next to the one the request takes. ExpectEnd cannot be used
    // here because it demands that nothing is busy.
    CommonIndicatorManager::Show();
    Ask();
    WaitUntil([this] { return !mResults.empty(); }, 11);
    Wait(0.5);
    EXPECT_THAT(mResults, ElementsAre(false));
    EXPECT_TRUE(CommonIndicatorManager::IsShowIndicator());
    CommonIndicatorManager::Hide(1);
    EXPECT_FALSE(GameFacts::IsBusy());
}

TEST_F(Ads, AfterAFailedLoadTheNextLoadShowsNothingUnasked) {
    Script("ad endless-load");
    Preload();
    Ask();
    Script("wait 1\nad load-failure");
    ExpectEnd(false, LangPack::Get("AdLoadFailDesc"));

    // The failed request must not linger: if it did, this load would play the ad at once and count
    // a view.
    Script("ad reward");
    Preload();
    Wait(1);
    EXPECT_EQ(Views(), 0);
}

TEST_F(Ads, ARequestAfterAFailedLoadLoadsAgain) {
    Script("ad load-failure");
    Preload();
    Wait(3);
    Ask();
    ExpectEnd(false);

    // With no ad at hand, asking starts a load. If that load fails, the answer is false; if it
    // succeeds, the indicator goes down with the callback unanswered, and the next Ask plays the
    // ad.
    Script("ad reward");
    Ask();
    Wait(1);
    EXPECT_THAT(mResults, IsEmpty());
    EXPECT_FALSE(GameFacts::IsBusy());
    Ask();
    ExpectEnd(true);
}

TEST_F(Ads, ARequestJustAfterACloseWaitsForTheNextAdAndLeavesTheLastOnesPayment) {
    const std::pair<std::string, bool> reloads[] = {{"reward", true}, {"load-failure", false}, {"endless-load", false}};
    for (const auto& [reload, paid] : reloads) {
        SCOPED_TRACE(reload);
        Script("ad reward");
        Preload();
        std::vector<bool> last;
        Manager().ShowRewardADVideo(ADViewRewardType::Ads_common, [&last](bool watched) { last.push_back(watched); });
        // The ad has played and closed; its payment and the next load are due in a moment.
        Wait(3.0 / 60);
        // Makes sure the moment between close and payment was really hit; otherwise the rest of
        // the round would prove nothing.
        ASSERT_THAT(last, IsEmpty());
        Script("ad " + reload);
        Ask();
        // The new request settles the previous ad's payment at once, through that ad's own
        // callback, and not through mResults.
        EXPECT_THAT(last, ElementsAre(true));
        Wait(0.5);
        EXPECT_EQ(GameFacts::IsBusy(), reload == "endless-load");
        ExpectEnd(paid, paid ? "" : LangPack::Get("AdLoadFailDesc"));
    }
    // Three rounds pay for their first ad, and the round that reloads with a reward pays for a
    // second: 3 + 1 = 4.
    EXPECT_EQ(Views(), 4);
}

TEST_F(Ads, AnAdThatLoadsDuringTheProbeLeavesTheIndicatorUp) {
    // Optional so that the server can be destroyed in mid-test, which ends the hanging probe with
    // a network error.
    std::optional<TestServer> server(std::in_place);
    Settings::Set("probe_url", server->Serve("/probe", {.status = 503, .hang = true}));
    Script("ad endless-load");
    Preload();
    Ask();
    Script("ad reward");
    Wait(0.5);
    EXPECT_TRUE(GameFacts::IsBusy());
    server.reset();
    AwaitNetwork([this] { return !mResults.empty(); });
    ExpectEnd(false, LangPack::Get("WarningNetworkConnectDesc"));
}

TEST_F(Ads, ARewardJustAfterTheCloseStillPaysOnce) {
    Script("ad manual");
    Preload();
    Ask();
    Tap("AdCard/close");
    // Delivers the reward by hand after the close, the order in which the payment could be lost or
    // made twice.
    Manager().HandleUserEarnedReward("Reward", 1);
    ExpectEnd(true);
    EXPECT_EQ(Views(), 1);
}

TEST_F(Ads, TheCardPaysOnlyAfterItsCountdown) {
    Settings::Set("platform_kind", "iOS");
    Script("ad manual");
    Preload();
    Ask();
    // The countdown goes on although the game's time scale is 0 while the card is up. At 2.5
    // seconds it shows 3 and collecting is barred; by 5.5 seconds it is open.
    Wait(2.5);
    EXPECT_EQ(Text("countdown"), "3");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(CanTap("collect"));
    PressBack();
    EXPECT_THAT(Popups(), IsEmpty());
    Shot("ad-card");
    Tap("AdCard/close");
    ExpectEnd(false);

    Ask();
    Wait(5.5);
    // OutOfIndex ends the enumeration, so the loop visits each language before it. The last one
    // stays selected for the rest of the test.
    for (int language = 0; language < static_cast<int>(LangType::OutOfIndex); ++language) {
        LangPack::ChangeLangType(static_cast<LangType>(language));
        EXPECT_NE(Text("collect/label"), "");
    }
    Shot("ad-card-watched");
    Tap("collect");
    ExpectEnd(true);
}

TEST_F(Ads, TheProbeNeedsStatus200) {
    TestServer server;
    Preload();
    // 204 is a success code too, but only 200 lets the ad through. The preloaded ad is not used up
    // by these refusals.
    for (const int status : {204, 503}) {
        Settings::Set("probe_url", server.Serve("/probe", {"", status}));
        Ask();
        AwaitNetwork([this] { return !mResults.empty(); });
        ExpectEnd(false, LangPack::Get("WarningNetworkConnectDesc"));
    }
    EXPECT_EQ(Views(), 0);

    // Serves the same path with the default status; probe_url still points to it.
    server.Serve("/probe", {""});
    Ask();
    AwaitNetwork([] { return !GameFacts::IsBusy(); });
    ExpectEnd(true);
    EXPECT_EQ(server.Requests().back().method, "HEAD");
}

TEST_F(Ads, EachSiblingShowsOneMultiplier) {
    const ConfigChange change;
    // Three rates for four siblings: the fourth has none, and Texts finds no label for it, not
    // even the placeholder. The fractions are exact in binary, so 0.625 gives the text 62.5%
    // without rounding noise.
    ConfigTable().InsertData(JSONObject(R"({"ADViewRates":"0.625/0.25/0.125"})"));
    Layout("Rates", R"(<Node layer="UI"><Repeat count="4"><Node y="40*$i">
        <ADViewInfo mLang="#./times" mRate="#./rate"/><Text id="times" text="-"/><Text id="rate" text="-" x="100"/>
    </Node></Repeat></Node>)")
        .Instantiate(nullptr);
    EXPECT_THAT(Texts("times"), ElementsAre("x2", "x3", "x4"));
    EXPECT_THAT(Texts("rate"), ElementsAre("62.5%", "25%", "12.5%"));
}

}  // namespace

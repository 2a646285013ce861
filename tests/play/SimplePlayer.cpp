/*
 * Works in rounds: an Act call measures income, clears whatever covers the street, then runs the
 * first errand that applies, from moving on down to calling guests. Purchases flow from Offers,
 * which lists what is on sale, through Choose, which weighs it against gold and income, to Buy,
 * which presses the buttons. Buttons are found by handler name through Tap, whose false result
 * makes a chain of taps stop early. The steps assume an uncovered street, so ClearScreen runs
 * before them and again after visits that open popups.
 */
#include "tests/play/SimplePlayer.h"

#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/widgets/Button.h"
#include "foundation/Config.h"
#include "foundation/ConfigTable.h"
#include "player/AttendanceManager.h"
#include "player/RecordManager.h"
#include "player/VLUser.h"
#include "player/Wealth.h"
#include "player/tutorial/TutorialManager.h"
#include "scene/GameLayer.h"
#include "scene/touch/TouchController.h"
#include "screens/street/hud/GameUI.h"
#include "screens/street/landscapes/LandScapeCell.h"
#include "tools/driver/Driver.h"
#include "tools/driver/GameFacts.h"
#include "ui/popups/PopupUI.h"
#include "world/buildings/BuildingManager.h"
#include "world/buildings/BuildingSlot.h"
#include "world/buildings/BuildingSlotManager.h"
#include "world/landscapes/LandScapeManager.h"
#include "world/landscapes/LandScapeSlot.h"
#include "world/landscapes/LandScapeSlotManager.h"
#include "world/streets/StreetManager.h"

namespace {

// The time that a person takes between two taps, which also lets a popup open.
constexpr double kPace = 0.45;
// On the pavement of the top row, where a press reaches nothing.
constexpr Vec2 kBareStreet{320, 462};

// Read anew at each call, so Act can compare two readings to learn whether a purchase went
// through.
int64_t Gold() {
    return Wealth::Instance().Gold();
}

const Street& ThisStreet() {
    return *StreetManager::Instance().SelectStreet();
}

// The back of the stack is the popup on top. Null means that no popup is open, and callers use it
// as that test.
PopupUI* TopPopup() {
    return PopupUI::popupStack().empty() ? nullptr : PopupUI::popupStack().back();
}

// Null without a popup. Passing that null on to Tap widens the search to the whole tree, so Buy
// tests the result first where it goes on to pick a child.
Node* InPopup(std::string_view path) {
    return TopPopup() ? TopPopup()->GetNode().Find(path) : nullptr;
}

Node* InHud(std::string_view path) {
    return GameUI::Instance()->GetNode().Find(path);
}

// Slots that are not running are left out, because Tap skips buttons that are not running. The
// pointers are borrowed from the scene.
std::vector<BuildingSlot*> Slots() {
    auto slots = BuildingSlotManager::Instance()->GetNode().GetAllBelow<BuildingSlot>();
    std::erase_if(slots, [](const BuildingSlot* slot) { return !slot->IsRunning(); });
    return slots;
}

// In window pixels.
std::optional<Vec2> ReachablePoint(const Button& button) {
    const Node& node = button.GetNode();
    // A layer may be drawn by a camera with its own scale and offset, so the area is converted for
    // whichever camera shows it.
    for (const Camera* camera : Camera::All()) {
        if (!camera->Shows(node.GetLayer())) continue;
        const Rect rect = (camera->ToWindow() * node.ToRoot())(button.Area());
        // The centre is tried first. The other points serve a button whose middle is covered: on
        // one 100 wide starting at x 200, they lie at 230, 270 and 250.
        for (const Vec2 fraction : {Vec2{0.5f}, Vec2{0.3f, 0.8f}, Vec2{0.7f, 0.8f}, Vec2{0.5f, 0.2f}}) {
            const Vec2 point = rect.At(fraction);
            const bool onScreen = Rect{Vec2{0}, Screen::Size()}.Contains(point);
            // The hit test counts y from the opposite edge to the window, so y is flipped: on a
            // screen 1136 high, 462 becomes 674. The collider found must be this very button,
            // which rules out one lying under something else.
            if (onScreen && Collider::AtScreenPoint({point.x, Screen::Size().y - point.y}) == &button) return point;
        }
    }
    return std::nullopt;
}

// Price can rise until its maximum. Seats and waiting places must also be earned by price levels:
// with a factor of 5, going from level 2 to 3 needs price level 5 * 3 = 15.
bool IsUpgradable(const Building& shop, BuildStat stat) {
    if (stat == BuildStat::Price) return !shop.IsMaxEnchantPrice();
    const bool seats = stat == BuildStat::Seat;
    const int factor = seats ? ConfigTable::SeatToGoldTimes() : ConfigTable::WaitingToGoldTimes();
    return !(seats ? shop.IsMaxEnchantSeat() : shop.IsMaxEnchantWait()) &&
           shop.GetPriceEnchantLevel() >= factor * (shop.GetLevel(stat) + 1);
}

bool WantsRebirth() {
    return VLUser::Instance().SellCount() == 0 && StreetManager::Instance().CheckReStart() &&
           Wealth::Instance().Diamond() >= Config::CONST_REBIRTH_COST;
}

}  // namespace

// Without a node the search covers the whole tree. True means that the tap was sent, not that the
// game did anything with it; callers that care look at the state afterwards.
bool SimplePlayer::Tap(std::string_view handler, Node* within) {
    for (const Button* button : (within ? *within : Node::Root()).GetAllBelow<Button>()) {
        if (!button->IsRunning() || button->TargetName() != handler) continue;
        if (const auto point = ReachablePoint(*button)) {
            mDriver.Tap(*point);
            // Waiting here lets the next Tap in a chain find the buttons of a popup that this one
            // opened.
            mDriver.Wait(kPace);
            return true;
        }
    }
    return false;
}

bool SimplePlayer::ScrollAndTap(std::string_view handler, Node* within) {
    // A tap or a wait can change the scene, so the scope is tested again before each turn. Once it
    // is gone the loop ends, since a null scope would make Tap search the whole tree.
    const Ref<Node> scope = within;
    for (int turns = 0; turns < 10 && (scope || !within); ++turns) {
        if (Tap(handler, scope)) return true;
        mDriver.TurnWheel({320, 850}, -2);
        mDriver.Wait(kPace);
    }
    return false;
}

// Drags until the node is within 120 pixels of the middle column, or gives up after 16 drags.
// Callers need this because Tap reaches only buttons that are on screen.
void SimplePlayer::PanTo(const Node& node) {
    for (int drags = 0; drags < 16; ++drags) {
        const Camera& camera = *GameLayer::Instance()->IngameCamera;
        const float before = camera.GetNode().Position().x;
        const float way = camera.ToWindow()(node.ToRoot().origin).x - kBareStreet.x;
        if (std::abs(way) < 120) return;
        // The drag runs from +half to -half and so covers the whole distance, up to 400 pixels.
        // For a node 300 to the right it goes from x 470 to 170; for one 1000 away it goes from
        // 520 to 120, and the next round does more.
        const Vec2 half{std::clamp(way / 2, -200.0f, 200.0f), 0};
        mDriver.Press(kBareStreet + half);
        mDriver.Move(kBareStreet - half);
        mDriver.Wait(0.15);
        mDriver.Release();
        // An unmoved camera has reached its limit or is held back, so more drags would not help.
        if (camera.GetNode().Position().x == before) return;
    }
}

// The button toggles, so pressing it without checking the state could switch the mode the wrong
// way.
void SimplePlayer::SetTouchMode(bool on) {
    if (GameUI::Instance()->mTouchController->IsOpen() != on) Tap("ClickOpenCloseBtn");
}

void SimplePlayer::ClearScreen() {
    for (int tries = 0; TopPopup() || TutorialManager::IsTutorial || GameFacts::IsBusy() || Time::Scale() == 0;
         ++tries) {
        // Stops a run that is stuck instead of looping forever: 401 rounds are allowed before this
        // throws.
        if (tries > 400) throw std::runtime_error("The player cannot get back to the street.");
        const PopupType top = TopPopup() ? TopPopup()->popupType() : PopupType::OutOfIndex;
        if (TutorialManager::IsTutorial) {
            // Quickly, for the sake of the step that wants the gauge filled.
            if (!Tap("Click_TouchFingerTutorial") && !Tap("OnClickOK") && !Tap("Click_TouchBox")) {
                // Some steps show none of the three buttons, and a tap on the bare street moves
                // them along or does no harm.
                mDriver.Tap(kBareStreet);
            }
            // The tutorial is handled before popups and skips the rest of the round, so the back
            // key is not pressed while it runs.
            mDriver.Wait(0.1);
            continue;
        }
        // The order matters, as a Tap that succeeds ends the chain. Popups with an answer of their
        // own come first, then the two handlers shared by others.
        const bool answered =
            (top == PopupType::AttendancePopup && AttendanceManager::Instance().Valid() && Tap("Click_OK")) ||
            (top == PopupType::StreetMapPopup && MoveOn()) ||
            (top == PopupType::BuildingInfoPopup && Tap("Click_Cancel")) || Tap("Click_Action") || Tap("Click_Skip");
        // The stack is read again, because a tap above may have closed the popup, and the back key
        // must not go to the bare street. With no popup left, the round just waits for the game to
        // settle.
        if (!answered && TopPopup()) mDriver.PressBack();
        mDriver.Wait(kPace);
    }
}

// Lists offers whether or not there is gold for them; Choose and Buy filter by price. Gains are
// shares of the summed shop prices, so they can be compared between shops.
std::vector<SimplePlayer::Offer> SimplePlayer::Offers() {
    // Starting at 1 keeps the divisions below valid when there is no shop yet.
    double prices = 1;
    for (const Building* shop : BuildingManager::Instance().Buildings())
        prices += shop->GetCurrentValue(BuildStat::Price);

    std::vector<Offer> offers;
    for (BuildingSlot* slot : Slots()) {
        const Building* shop = slot->mBuilding;
        if (!shop && !slot->IsLock() && !slot->IsDiaLock()) {
            for (const BuildingData& kind : BuildingTable::Datas()) {
                if (kind.OpenStreetIndex > ThisStreet().Id() || kind.BuildRequireType != WealthType::Gold) continue;
                // With a price sum of 100, a kind whose basic price is 20 counts as a gain of 0.2.
                offers.push_back({slot, kind.BuildRequireValue, kind.BasicPrice / prices, &kind});
            }
        }
        // The shop is dereferenced from here on, so an empty slot must not count as operating.
        if (!slot->IsOperating()) continue;
        const double share = shop->GetCurrentValue(BuildStat::Price) / prices;
        const double rise =
            static_cast<double>(shop->GetNextValue(BuildStat::Price)) / shop->GetCurrentValue(BuildStat::Price) - 1;
        // The gains are estimates. A price going from 100 to 110 is a rise of 0.1, kept between
        // 0.02 and 0.15; one more seat beside five counts 0.1; a waiting place counts a flat 0.04.
        // Each is then scaled by the shop's share.
        const std::pair<BuildStat, double> gains[] = {{BuildStat::Price, std::clamp(rise, 0.02, 0.15)},
                                                      {BuildStat::Seat, 0.5 / shop->Seat()},
                                                      {BuildStat::Wait, 0.04}};
        const size_t before = offers.size();
        for (const auto& [stat, gain] : gains) {
            if (IsUpgradable(*shop, stat))
                offers.push_back({slot, shop->GetEnchanCost(stat), share * gain, nullptr, stat});
        }
        // Remodelling is offered only when no upgrade of this shop was added above, and only where
        // it costs no diamonds. Grades start at 1, hence the index grade - 1.
        const int grade = shop->GradeLevel();
        if (offers.size() == before && grade < Config::CONST_MAX_GRADE_LEVEL &&
            shop->Data()->RemodelingCosts_Dia[grade - 1] == 0) {
            offers.push_back({slot, shop->Data()->RemodelingCosts_Gold[grade - 1], share * 0.4});
        }
    }
    return offers;
}

// With nothing on offer the result is the largest value, so a comparison with the gold at hand
// says that nothing is affordable.
int64_t SimplePlayer::CheapestOffer() {
    const auto offers = Offers();
    return offers.empty() ? INT64_MAX : std::ranges::min(offers, {}, &Offer::price).price;
}

std::optional<SimplePlayer::Offer> SimplePlayer::Choose() const {
    const StreetManager& streets = StreetManager::Instance();
    const bool needsShops =
        BuildingManager::Instance().GetBuildingsTotalCount() < ThisStreet().Data()->NextBuildingCondition;
    // Negative once there is gold enough for the next street; then no offer passes the payback
    // test and the gold is kept. Income counts as at least 1, so nothing is divided by zero before
    // the first measurement.
    const double secondsToNextStreet = static_cast<double>(streets.GetNeedValue() - Gold()) / std::max(mIncome, 1.0);
    const auto payback = [this](const Offer& offer) {
        return static_cast<double>(offer.price) / (offer.gain * std::max(mIncome, 1.0));
    };

    auto offers = Offers();
    // With 6000 gold missing and an income of 50, the next street is 120 seconds away. An offer of
    // 1000 with gain 0.1 pays back in 1000 / (0.1 * 50) = 200 seconds and is dropped. While the
    // street still lacks buildings, this test is waived for upgrades too.
    std::erase_if(offers, [&](const Offer& offer) {
        return offer.price > Gold() || (!needsShops && payback(offer) > secondsToNextStreet);
    });
    if (offers.empty()) return std::nullopt;
    // A free plot gets the finest shop within reach.
    const auto worth = [&](const Offer& offer) { return offer.kind ? offer.gain : -payback(offer); };
    // Upgrades score their payback time negated, so a new shop with its positive gain beats them,
    // and a payback of 60 seconds beats one of 200.
    return std::ranges::max(offers, {}, worth);
}

void SimplePlayer::Buy(const Offer& offer) {
    PanTo(offer.slot->GetNode());
    if (offer.kind) {
        if (!Tap("OnClickEmpty", &offer.slot->GetNode()) || !InPopup("tabs")) return;
        // The list holds one group per type with this many rows, so id 6 is row (6 - 1) % 4 = 1 of
        // its group.
        constexpr int kKindsAType = 4;
        const int type = static_cast<int>(offer.kind->BuildType);
        Tap("OnClick", InPopup("tabs")->Child(type));
        if (InPopup("list"))
            ScrollAndTap("Click_Buy", InPopup("list")->Child(type)->Child((offer.kind->id - 1) % kKindsAType));
        return;
    }
    if (!Tap("OnClickBuilding", &offer.slot->GetNode())) return;
    // While it is there, it takes whatever else this shop offers at about the same value.
    for (std::optional next = offer; next && TopPopup() && !TutorialManager::IsTutorial;) {
        const bool remodels = next->stat == BuildStat::None;
        const char* line = next->stat == BuildStat::Price  ? "priceLine"
                           : next->stat == BuildStat::Seat ? "seatLine"
                                                           : "waitLine";
        if (!(remodels ? Tap("Click_Remodeling") : Tap("Click_Upgrade", InPopup(line)))) return;
        // Cleared so that the loop ends unless a fresh offer qualifies. Offers are computed again
        // because the purchase changed prices, levels and shares.
        next.reset();
        for (const Offer& other : Offers()) {
            // Compares gain per gold with the first offer: after 0.02 for 1000, an offer of 0.01
            // for 1200 still passes the 40 percent mark. If several pass, the last one listed is
            // taken.
            const bool asGood =
                other.gain / static_cast<double>(other.price) > 0.4 * offer.gain / static_cast<double>(offer.price);
            if (other.slot == offer.slot && other.price <= Gold() && asGood) next = other;
        }
    }
}

// Finishes at most one building a call, and tries the next slot when a button cannot be reached.
bool SimplePlayer::CompleteConstruction() {
    for (BuildingSlot* slot : Slots()) {
        if (!slot->mBuilding || slot->mBuilding->GetConstructionRemainTime() != 0) continue;
        PanTo(slot->GetNode());
        if (Tap("Click_CompleteConstruction", &slot->GetNode())) return true;
    }
    return false;
}

// May start from the street or with the map already open, as when ClearScreen calls it. Rebirth
// needs the bare street, so it is considered only without a popup, and then goes before the next
// street.
bool SimplePlayer::MoveOn() {
    if (WantsRebirth() && !TopPopup()) return Tap("Click_MyOffice") && Tap("Click_RestartBtn") && Tap("Click_Rebirth");
    if (StreetManager::Instance().CheckIsAvailableNextStreet() != NextStreetReturn::Success) return false;
    if (!TopPopup() && !Tap("Click_MapPopup")) return false;
    return ScrollAndTap("Click_Buy") && Tap("Click_BuyStreet");
}

void SimplePlayer::CollectGifts() {
    const auto visit = [this](std::string_view door, std::string_view gift, Node* within = nullptr) {
        if (!Tap(door, within)) return;
        mDriver.Wait(1.5);
        // One popup may hold several gifts, so the same handler is tapped until none is reachable,
        // 16 times at most.
        for (int taps = 0; taps < 16 && Tap(gift);) ++taps;
        ClearScreen();
    };
    visit("Click_MissionBtn", "Click_RewardMission");
    visit("Click_MyOffice", "Click_Box");
    visit("Click_ShopPopup", "Click_Buy");
    visit("onClickDiamondPlus", "Click_Buy");
    if (AttendanceManager::Instance().Valid()) visit("Click_AttendacePOP", "Click_OK");
    // OnClick is a handler that other buttons share, so the search is confined to this part of the
    // HUD.
    if (!VLUser::Instance().isGoldBuff()) visit("OnClick", "Click_ADVIEW", InHud("goldEvent"));
    Decorate();
}

void SimplePlayer::Decorate() {
    // Draws only when the price is under a tenth of the gold: with 5000, anything below 500.
    if (VLUser::Instance().GetBasicGachaPriceValue() < Gold() / 10 && Tap("POP_DecorationPopBtn")) {
        Tap("Click_BasicGach");
        ClearScreen();
    }
    const auto& owned = LandScapeManager::Instance().LandScapes();
    // Looked up after the draw, so a piece just won can be placed at once.
    const auto spare = std::ranges::find(owned, false, &LandScape::IsEquip);
    for (int index = 0; LandScapeSlot* plot = LandScapeSlotManager::Instance()->GetSlot(index); ++index) {
        if (spare == owned.end() || !plot->IsRunning() || plot->GetLandScape()) continue;
        PanTo(plot->GetNode());
        if (!Tap("OnClick_Decoration_Slot_Left_DecoPOP", &plot->GetNode()) || !InPopup("rows")) continue;
        // Relies on the cells standing in order of id, starting at 1. An id beyond the cells makes
        // at() throw.
        LandScapeCell* cell = InPopup("rows")->GetAllBelow<LandScapeCell>().at(spare->Data()->id - 1);
        if (ScrollAndTap("Click_Info", &cell->GetNode())) Tap("Click_SetupBuilding");
        return;
    }
}

void SimplePlayer::CallGuests() {
    // A finger that works a third of the time.
    SetTouchMode(true);
    // 25 taps take about 4 seconds, followed by 10 of rest. A popup or tutorial stops the taps,
    // and the next ClearScreen deals with it.
    for (int taps = 0; taps < 25 && !TopPopup() && !TutorialManager::IsTutorial; ++taps) {
        mDriver.Tap(kBareStreet);
        mDriver.Wait(0.16);
    }
    mDriver.Wait(10);
}

void SimplePlayer::MeasureIncome() {
    const int64_t revenue = RecordManager::Instance().Get(RecordType::Revenue);
    // Over a short span a single payment would swing the figure, so the old income stands until 30
    // seconds have passed.
    if (Time::Now() - mMeasuredAt < 30) return;
    // Each exchange stores the new reading and yields the old one: revenue going from 4000 to 7000
    // in 60 seconds gives 50.
    mIncome = static_cast<double>(revenue - std::exchange(mRevenue, revenue)) /
              (Time::Now() - std::exchange(mMeasuredAt, Time::Now()));
}

void SimplePlayer::Act() {
    constexpr double kSecondsBetweenGifts = 240;
    MeasureIncome();
    ClearScreen();
    // These two are there only at times, so a failed tap is no matter. Either may open something,
    // hence the second ClearScreen.
    Tap("Click_RewardTimeMission");
    Tap("Click_Ballon");
    ClearScreen();
    // CallGuests leaves touch mode on, so it is switched off before the errands that press things
    // in the street.
    SetTouchMode(false);
    if (MoveOn() || CompleteConstruction()) return;
    if (Time::Now() >= mNextGifts) {
        mNextGifts = Time::Now() + kSecondsBetweenGifts;
        return CollectGifts();
    }
    const int64_t gold = Gold();
    if (const auto offer = Choose()) {
        Buy(*offer);
        // Buy reports nothing, so less gold or a popup left open is taken as a sign that it got
        // somewhere. Otherwise the round is spent on guests.
        if (Gold() < gold || TopPopup()) return;
    }
    CallGuests();
}

/*
 * Decides when, where and how many guests appear on the two rows of the street. Update spawns them
 * by a timer for each row, while touches and the tour bus start routines that release guests one
 * after another. LoadDatas must run first, because it collects the spawn points that these paths
 * use. The guests themselves are made by the spawn points; mListGuest is what the limit on timed
 * spawning is measured against. The remaining functions answer questions about places, rates and
 * guest data.
 */
#include "scene/guests/GuestManager.h"

#include "engine/base/Logging.h"
#include "engine/base/Time.h"
#include "engine/layout/Schema.h"
#include "foundation/Config.h"
#include "foundation/ConfigTable.h"
#include "foundation/Util.h"
#include "foundation/VLUtil.h"
#include "player/VLUser.h"
#include "player/tutorial/TutorialManager.h"
#include "scene/guests/GuestObject.h"
#include "scene/guests/GuestTable.h"
#include "scene/guests/GuestTypeController.h"
#include "scene/guests/MoveBusController.h"
#include "world/buildings/Building.h"
#include "world/buildings/BuildingSlot.h"
#include "world/buildings/BuildingSlotManager.h"
#include "world/landscapes/LandScapeManager.h"
#include "world/streets/StreetManager.h"

REGISTER_COMPONENT(GuestManager, Component);

namespace {

using enum BuildingSlotLocateDir;

// The least draw order of a guest of the bus.
constexpr int bussorting = 10;

}  // namespace

void GuestManager::Describe(Schema<GuestManager>& schema) {
    schema.Field("mBottom", &GuestManager::mBottom);
    schema.Field("mTop", &GuestManager::mTop);
    schema.Field("GuestStartPosition", &GuestManager::GuestStartPosition);
    schema.Field("GuestStartPosition_Top", &GuestManager::GuestStartPosition_Top);
    schema.Field("GuestEndPosition", &GuestManager::GuestEndPosition);
    schema.Field("GuestEndPosition_Top", &GuestManager::GuestEndPosition_Top);
    schema.Field("GuestRoadPostion", &GuestManager::GuestRoadPostion);
    schema.Field("GuestRoadOutPosition", &GuestManager::GuestRoadOutPosition);
    schema.Field("GuestTemplate", &GuestManager::GuestTemplate);
    schema.Field("mBusController", &GuestManager::mBusController);
    schema.Field("mDoubleTouch", &GuestManager::mDoubleTouch);
    schema.Field("GuestinitMinus_Y", &GuestManager::GuestinitMinus_Y);
    schema.Field("GuestinitPlus_Y", &GuestManager::GuestinitPlus_Y);
    schema.Field("TouchGusetInterval", &GuestManager::TouchGusetInterval);
    schema.Field("BusGuestInterval", &GuestManager::BusGuestInterval);
    schema.Field("GuestFrontAni", &GuestManager::GuestFrontAni);
}

void GuestManager::OnCreate() {
    // Copies the end points out of the fields, so those have to be filled in by now; later changes
    // to the fields do not reach the rows.
    mRows = {Row{Bottom, GuestStartPosition, GuestEndPosition}, Row{Top, GuestStartPosition_Top, GuestEndPosition_Top}};
}

void GuestManager::LoadDatas() {
    // Forgets the listed guests but does not destroy them here.
    mListGuest.clear();
    InitGuestController(RowOf(Bottom), mBottom);
    InitGuestController(RowOf(Top), mTop);
    ShowBusAnimation();
}

void GuestManager::InitGuestController(Row& row, Node* parent) {
    // Without a parent the row keeps the points it had.
    if (parent) row.points = parent->GetAllBelow<GuestTypeController>();
    for (GuestTypeController* point : row.points) point->InitController(row.direction, GuestTemplate);
}

void GuestManager::Refresh() {
    for (const Row& row : mRows) {
        for (GuestTypeController* point : row.points) point->Refresh();
    }
    // Loops over a copy, so the loop stays valid if a guest is taken off the list meanwhile.
    for (GuestObject* guest : std::vector(mListGuest)) guest->RefreshGuest(false);
}

void GuestManager::DestroyBuilding(const Building* building) {
    const BuildingSlot* slot = BuildingSlotManager::Instance()->GetSlot(building->SlotDirection, building->SlotIndex);
    for (GuestObject* guest : std::vector(mListGuest)) {
        // Guests bound for this slot go with the building, but those still looking for a shop are
        // spared.
        if (slot && guest->PurposeSlot() == slot && !guest->IsLookingForShop()) guest->DestroyGuest();
    }
}

bool GuestManager::RemoveGuestObj(GuestObject* guest) {
    // False means the guest was not on the list, so a second removal is harmless.
    return std::erase(mListGuest, guest) > 0;
}

void GuestManager::Update() {
    // The timers stand still too, so no waiting time builds up during this phase.
    if (VLUser::tutorialIsFirst) return;
    for (Row& row : mRows) {
        row.sinceSpawn += Time::Delta();
        // The timer of a row without points keeps running, so its first guest may come as soon as
        // it has one.
        if (row.points.empty() || row.sinceSpawn <= static_cast<float>(GetGuestInterval(row.direction))) continue;
        CreateGuest(row.direction);
        row.sinceSpawn = 0;
    }
}

int GuestManager::GetOperatebuildingCount(BuildingSlotLocateDir row) const {
    return static_cast<int>(BuildingSlotManager::Instance()->CompleteSlots(row).size());
}

int GuestManager::GetGuestInterval(BuildingSlotLocateDir row) const {
    // Every second building moves on to the next interval.
    const std::vector<int>& intervals = ConfigTable::StreetGuestIntervalOfBuildingCount();
    // One or two buildings, or none, give step 0, three or four step 1, five step 2. Beyond the
    // end of the list the last interval holds.
    const auto step = static_cast<size_t>(std::max(GetOperatebuildingCount(row) - 1, 0) / 2);
    return intervals.at(std::min(step, intervals.size() - 1));
}

void GuestManager::CreateGuest(BuildingSlotLocateDir row) {
    Row& spawning = RowOf(row);
    // Never negative, even if touches or the bus have pushed the list past the limit. With a
    // SellCount of 3 and room for 2, two guests come; a SellCount of 0 still counts as 1.
    const int room = std::max(kMostGuests - static_cast<int>(mListGuest.size()), 0);
    for (int left = std::min(std::max(VLUser::Instance().SellCount(), 1), room); left > 0; --left) {
        // The position is kept between calls, so spawning goes on with the next point instead of
        // starting from the first each time.
        if (spawning.nextPoint >= GetOperatebuildingCount(row)) spawning.nextPoint = 0;
        spawning.points.at(spawning.nextPoint++)->CreateAllTypeGuest();
    }
}

void GuestManager::CreateGuestTouchEvent() {
    const float chance = LandScapeManager::Instance().Buff_Touch() + Config::CONST_TOUCH_DOUBLE_BUFF;
    const bool isDouble = VLUtil::Randvalue() <= chance;
    if (isDouble) SetActive(mDoubleTouch, true);
    // A cheat count of 2 or more replaces the result of the roll, though the double sign still
    // depends on the roll alone.
    const int rounds = GuestCountCheat >= 2 ? GuestCountCheat : isDouble ? 2 : 1;
    // Both rows release their guests side by side, each at its own pace. The limit on timed
    // spawning is not checked here.
    StartRoutine(CreateGuestWithControllers(Top, rounds));
    StartRoutine(CreateGuestWithControllers(Bottom, rounds));
    TutorialManager::TutorialFirstEvent(QuestType::TouchGauge);
}

void GuestManager::AddWorkingPoints(const Row& row, SpawnPoints& points) {
    for (GuestTypeController* point : row.points) {
        // Appends without clearing, which lets the bus gather both rows into one list.
        if (point->IsOperate() && point->Type() != BuildingType::None) points.push_back(point);
    }
}

Routine GuestManager::CreateGuestWithControllers(BuildingSlotLocateDir row, int rounds) {
    SpawnPoints points;
    // The points are gathered once, so a shop that opens during the routine is not included.
    AddWorkingPoints(RowOf(row), points);
    // Three points and two rounds make six guests, in the order 0, 1, 2, 0, 1, 2. With no points
    // the loop ends at once, so the remainder is never taken by zero.
    for (size_t i = 0; i < points.size() * rounds; ++i) {
        points[i % points.size()]->GuestInisiate();
        co_await Seconds{TouchGusetInterval};
    }
}

void GuestManager::ShowBusAnimation() {
    // Ends the chain of repeats once the buff is over; LoadDatas can begin it again.
    if (!VLUser::Instance().isBusBuff()) return;
    if (mBusController) mBusController->ShowBusAnimation();
    // Schedules itself again even without a bus controller.
    Invoke(&GuestManager::ShowBusAnimation, Config::CONST_TOURIST_BUS_INTERVAL);
}

void GuestManager::CreateBusGuest() {
    const int shops = std::max(GetOperatebuildingCount(Bottom), 3) + std::max(GetOperatebuildingCount(Top), 3);
    LogInfo("Bus Guest Create = " + std::to_string(shops));
    SpawnPoints points;
    for (const Row& row : mRows) AddWorkingPoints(row, points);
    if (!points.empty()) StartRoutine(UnloadBus(std::move(points)));
}

// Takes the list by value, since the routine goes on after the function that started it has
// returned.
Routine GuestManager::UnloadBus(SpawnPoints points) {
    const int total = static_cast<int>(points.size()) * ConfigTable::BusEnterMultipleCount();
    for (int i = 0; i < total; ++i) {
        // Earlier guests get the higher draw order: of six, the first has 16 and the last 11, so
        // none falls to bussorting or below.
        points[i % points.size()]->CreateBusGuest(mBusController->StopPoint(), total - i + bussorting);
        co_await Seconds{BusGuestInterval};
    }
    // Comes after the last guest's wait, so the door stays open until everyone is out.
    mBusController->SetState(MovingBusState::Door_Close);
}

const GuestData* GuestManager::GetGuestData(BuildingType type) {
    const auto rows = GuestTable::GetGuestType(type);
    if (rows.empty()) return nullptr;
    const int last = static_cast<int>(rows.size()) - 1;
    // A roll outside the bands takes the last row, and a band beyond the rows is cut back to it:
    // with three rows, band 4 gives row 2.
    return rows[std::min(Util::BandOf(ConfigTable::GuestIDRates(), VLUtil::Randvalue()).value_or(last), last)];
}

Node* GuestManager::GetCloserTransform(BuildingSlotLocateDir row, const Node& target) const {
    const Row& ends = RowOf(row);
    // Both ends are needed for a comparison, so one missing end already gives null.
    if (!ends.start || !ends.end) return nullptr;
    const auto distanceTo = [&](const Node* end) {
        return glm::distance(end->WorldPosition(), target.WorldPosition());
    };
    // At equal distance the start wins.
    return distanceTo(ends.start) <= distanceTo(ends.end) ? ends.start : ends.end;
}

Node* GuestManager::GetCloserPosition(const GuestObject& guest) const {
    return GetCloserTransform(guest.SlotDirection, guest.GetNode());
}

Vec2 GuestManager::GetPointNear(const Node* place) const {
    // The random offset is in the place's own coordinates, so its scale and position apply;
    // without a place the root is used.
    return (place ? *place : Node::Root()).LocalToWorld({GetRandomRangeX(), GetRandomRangeY()});
}

float GuestManager::GetRandomRangeX() const {
    return Lerp(GuestinitMinus_Y, GuestinitPlus_Y, VLUtil::Randvalue());
}

float GuestManager::GetRandomRangeY_Bus() const {
    // A roll of 0.5 gives -220, the middle of the range.
    return Lerp(-260.0f, -180.0f, VLUtil::Randvalue());
}

int GuestManager::MaxGuest() const {
    // Needs a selected street that has its data, as neither is checked.
    return StreetManager::Instance().SelectStreet()->Data()->MaxGuestCount;
}

float GuestManager::GetGuestPerMin() const {
    float total = 0;
    for (const Row& row : mRows) {
        // Adds up both rows, whether or not a point is operating; each point gives its own rate.
        for (const GuestTypeController* point : row.points) total += point->Guestpermin();
    }
    return total;
}

GuestTypeController* GuestManager::GetGuestTypeController(const GuestData& data, BuildingSlotLocateDir row) const {
    const SpawnPoints& points = RowOf(row).points;
    // Takes the first point of the row with the guest's building type, and gives null when there
    // is none.
    const auto found = std::ranges::find(points, data.Type, &GuestTypeController::Type);
    return found == points.end() ? nullptr : *found;
}

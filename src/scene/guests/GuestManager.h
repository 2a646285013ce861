#pragma once

#include <vector>

#include "foundation/UI_Singleton.h"
#include "world/buildings/BuildingTypes.h"

class Building;
class GuestObject;
class GuestTypeController;
class Layout;
class MoveBusController;
struct GuestData;

// Brings guests onto the street, by the clock, in waves and by bus, and keeps the list of those who are on it.
class GuestManager final : public UI_Singleton<GuestManager> {
public:
    static void Describe(Schema<GuestManager>& schema);

    void LoadDatas();
    // Has the spawn points and the guests take a new look at the buildings.
    void Refresh() override;
    // Removes the guests who had got to the building, or were leaving after a try at it.
    void DestroyBuilding(const Building* building);

    // A street spawn brings one guest for every rebirth, and a thousand rebirths keep some 40,000 on the street. Past
    // this many the frame no longer keeps up with the clock, and a count far beyond any run's would fill the memory in
    // one spawn, so the spawn waits for guests to leave.
    static constexpr int kMostGuests = 50'000;

    // Sends out one guest for every rebirth, and at least one, as far as the street has room.
    void CreateGuest(BuildingSlotLocateDir row);
    // In seconds.
    int GetGuestInterval(BuildingSlotLocateDir row) const;
    // Unfinished buildings count too.
    int GetOperatebuildingCount(BuildingSlotLocateDir row) const;
    // A wave: one guest for each working building, and now and then two.
    void CreateGuestTouchEvent();
    // Sends a bus now and at intervals, for as long as the bus buff runs.
    void ShowBusAnimation();
    void CreateBusGuest();

    // Draws a row of the type. Null when it has none.
    static const GuestData* GetGuestData(BuildingType type);
    // False for a guest that is not listed.
    bool RemoveGuestObj(GuestObject* guest);

    // The nearer end of a row's pavement. Null when the layout lacks one.
    Node* GetCloserTransform(BuildingSlotLocateDir row, const Node& target) const;
    Node* GetCloserPosition(const GuestObject& guest) const;
    Node* GetStartPosition(BuildingSlotLocateDir row) const { return RowOf(row).start; }
    // A random world point by the start of a row, and by any place.
    Vec2 GetTransformPosition(BuildingSlotLocateDir row) const { return GetPointNear(GetStartPosition(row)); }
    Vec2 GetPointNear(const Node* place) const;
    float GetRandomRangeX() const;
    float GetRandomRangeY() const { return GetRandomRangeX(); }
    float GetRandomRangeY_Bus() const;

    // What the street was planned for; it limits nothing.
    int MaxGuest() const;
    float GetGuestPerMin() const;
    GuestTypeController* GetGuestTypeController(const GuestData& data, BuildingSlotLocateDir row) const;

    void OnCreate() override;
    void Update() override;

    // Oldest first. A guest of the bus joins when it has reached the pavement.
    std::vector<GuestObject*> mListGuest;
    Ref<Node> GuestRoadPostion;
    Ref<Node> GuestRoadOutPosition;
    // From 2 up, the number of guests for each building in every wave.
    int GuestCountCheat = 1;
    float GuestFrontAni = 0.5f;

private:
    using SpawnPoints = std::vector<GuestTypeController*>;

    struct Row {
        BuildingSlotLocateDir direction;
        Ref<Node> start = nullptr;
        Ref<Node> end = nullptr;
        // By slot.
        SpawnPoints points = {};
        int nextPoint = 0;
        float sinceSpawn = 0;
    };

    Row& RowOf(BuildingSlotLocateDir row) { return mRows[row != BuildingSlotLocateDir::Bottom]; }
    const Row& RowOf(BuildingSlotLocateDir row) const { return mRows[row != BuildingSlotLocateDir::Bottom]; }
    void InitGuestController(Row& row, Node* parent);
    static void AddWorkingPoints(const Row& row, SpawnPoints& points);
    Routine CreateGuestWithControllers(BuildingSlotLocateDir row, int rounds);
    Routine UnloadBus(SpawnPoints points);

    std::array<Row, 2> mRows{Row{BuildingSlotLocateDir::Bottom}, Row{BuildingSlotLocateDir::Top}};
    Ref<Node> mBottom;
    Ref<Node> mTop;
    Ref<Node> GuestStartPosition;
    Ref<Node> GuestStartPosition_Top;
    Ref<Node> GuestEndPosition;
    Ref<Node> GuestEndPosition_Top;
    const Layout* GuestTemplate = nullptr;
    Ref<MoveBusController> mBusController;
    Ref<Node> mDoubleTouch;
    // The range of the random offset of a new guest, along both axes.
    float GuestinitMinus_Y = -100;
    float GuestinitPlus_Y = 100;
    float TouchGusetInterval = 0.3f;
    float BusGuestInterval = 0.5f;
};

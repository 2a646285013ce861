/*
 * Helpers for tests of the street's screens: some read the saved records, others reach slots,
 * cells and the draw machine by name.
 */
#include "tests/support/StreetScreensTest.h"

#include "engine/base/Format.h"
#include "foundation/Config.h"
#include "foundation/Stored.h"

const BuildingData& StreetScreensTest::CoffeeShop() {
    return *BuildingTable::GetData(kCoffeeShop);
}

int64_t StreetScreensTest::CostOfLevels(BuildStat stat, int from, int to) {
    int64_t cost = 0;
    // The last level is not paid for: from 1 to 4 adds the costs at levels 1, 2 and 3.
    for (int level = from; level < to; ++level) cost += BuildingStat(CoffeeShop(), stat, level).NextEnchantCost();
    return cost;
}

Json StreetScreensTest::SavedBuilding(int slot) {
    // Stays a default Json if no record matches; of several matches the last one counts.
    Json found;
    Stored::ReadRecords(Config::SAVE_STREET_BUILDING_KEY, [&](const Json& record) {
        if (record["SlotIndex"].AsInt() == slot && record["Direction"].ToText() == "Bottom") found = record;
    });
    return found;
}

std::vector<OwnedLandscape> StreetScreensTest::SavedLandscapes() {
    std::vector<OwnedLandscape> saved;
    Stored::ReadRecords(Config::SAVE_LANDSCAPE_KEY, [&](const Json& record) {
        saved.push_back({record["ID"].AsInt(), record["EnchantLevel"].AsInt(), record["CurrentCount"].AsInt(),
                         record["LandSlotIndex"].AsInt()});
    });
    return saved;
}

int StreetScreensTest::SavedDraws() {
    int draws = 0;
    // Each landscape counts as one draw plus its pieces, so two with 0 and 3 pieces make 5.
    for (const OwnedLandscape& land : SavedLandscapes()) draws += 1 + land.pieces;
    return draws;
}

std::string StreetScreensTest::Slot(int index, const std::string& handler) {
    return Format("bottom/slot[{0}]/{1}", index, handler);
}

void StreetScreensTest::Hold(const std::string& name, double seconds) {
    WaitUntil([&] { return CanTap(name); });
    Wait(0.2);
    // The finger stays down on return, so the caller has to release it.
    Game().Press(Targets(name).at(0).point);
    Wait(seconds);
}

void StreetScreensTest::TapCell(int id) {
    // Ids start at 1 and fill rows of four: id 6 is cell 1 of row 1.
    const std::string cell = Format("rows/Row[{0}]/cell[{1}]", (id - 1) / 4, (id - 1) % 4);
    Wait(0.5);
    // Scrolls until the cell can be reached; after ten drags the Tap below reports what is on the
    // screen.
    for (int drags = 0; drags < 10 && !CanTap(cell); ++drags) {
        Drag({320, 950}, {320, 800}, 1);
        Wait(1);
    }
    Tap(cell);
    Wait(0.5);
}

void StreetScreensTest::RunMachine() {
    Tap("Click_Action");
    WaitUntil([&] { return Popups().back() == "ResultGachaPopup"; });
}

void StreetScreensTest::FinishDraw() {
    RunMachine();
    Tap("Click_Skip");
    Tap("ResultGachaPopup/ok");
}

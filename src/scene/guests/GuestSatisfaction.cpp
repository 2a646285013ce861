#include "scene/guests/GuestSatisfaction.h"

#include "engine/base/Json.h"
#include "engine/base/Math.h"
#include "world/buildings/Building.h"

namespace {

BuildingType ReadType(const Json& stored) {
    if (stored.IsNull()) return BuildingType::Cafe;
    if (const auto type = EnumFromName<BuildingType>(stored.ToText())) return *type;
    throw JsonError("A building type is unknown");
}

int ReadCount(const Json& stored) {
    return std::max(ParseInt(stored.ToText()).value_or(0), 0);
}

bool ReadFlag(const Json& stored) {
    return stored == Json(1);
}

}  // namespace

GuestSatisfaction::GuestSatisfaction(const Json& stored)
    : mBuildingType(ReadType(stored["BuildingType"])),
      mBottom{ReadCount(stored["Good_bottom"]), ReadCount(stored["Bad_bottom"]), ReadFlag(stored["ShowWowPopup_B"]),
              ReadFlag(stored["ShowOOPSPopup_B"])},
      mTop{ReadCount(stored["Good_top"]), ReadCount(stored["Bad_top"]), ReadFlag(stored["ShowWowPopup_T"]),
           ReadFlag(stored["ShowOOPSPopup_T"])} {}

Json GuestSatisfaction::getSaveData() const {
    return Json::Map{{"BuildingType", NameOf(mBuildingType)},
                     {"Good_bottom", mBottom.good},
                     {"Bad_bottom", mBottom.bad},
                     {"Good_top", mTop.good},
                     {"Bad_top", mTop.bad},
                     {"ShowWowPopup_T", int{mTop.wowShown}},
                     {"ShowOOPSPopup_T", int{mTop.oopsShown}},
                     {"ShowWowPopup_B", int{mBottom.wowShown}},
                     {"ShowOOPSPopup_B", int{mBottom.oopsShown}}};
}

GuestSatisfaction::Tally* GuestSatisfaction::TallyOf(BuildingSlotLocateDir dir) {
    switch (dir) {
        case BuildingSlotLocateDir::Bottom: return &mBottom;
        case BuildingSlotLocateDir::Top: return &mTop;
        default: return nullptr;
    }
}

void GuestSatisfaction::AddGoodCount(const Building& building) {
    if (Tally* tally = TallyOf(building.SlotDirection); tally && building.GetBuildingType() == mBuildingType) {
        tally->good = ClampToInt(int64_t{tally->good} + 1);
        // TODO(WowPopup): add CheckWowPopup(dir) with the good limits, and call it here.
    }
    Run(m_callback);
}

void GuestSatisfaction::AddBadCount(BuildingType type, BuildingSlotLocateDir dir) {
    if (Tally* tally = TallyOf(dir); tally && type == mBuildingType) {
        tally->bad = ClampToInt(int64_t{tally->bad} + 1);
        // TODO(OOPSPopup): add CheckOOPSPopup(dir) with the bad limits, and call it here.
    }
    Run(m_callback);
}

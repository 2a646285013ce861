/*
 * Fills one row of lifetime figures with an icon, a caption and a number, all picked by the row's
 * index among its siblings. Start sets the icon and the caption once and then calls Refresh, which
 * renews only the number and so can be called again.
 */
#include "screens/progress/information/StreetStatCell.h"

#include "engine/layout/Schema.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/Util.h"
#include "foundation/util/Widgets.h"
#include "player/RecordManager.h"
#include "ui/localisation/LangPack.h"

REGISTER_COMPONENT(StreetStatCell, Component);

namespace {

constexpr std::array iconNames{"icon_building_info_1", "icon_building_info_4", "icon_building_info_12"};

}  // namespace

void StreetStatCell::Describe(Schema<StreetStatCell>& schema) {
    schema.Field("miconsprite", &StreetStatCell::miconsprite);
    schema.Field("mStatLangName", &StreetStatCell::mStatLangName);
    schema.Field("mStatvalue", &StreetStatCell::mStatvalue);
}

void StreetStatCell::Start() {
    // The index must stay below 3, as at() throws beyond the last icon.
    Util::SetUISpriteFileName(miconsprite, iconNames.at(ChildNum()), true);
    // Caption keys count from one, so index 0 reads StreetStat_Lang_Des_1.
    SetText(mStatLangName, LangPack::Get(Format("StreetStat_Lang_Des_{0}", ChildNum() + 1)));
    Refresh();
}

void StreetStatCell::Refresh() {
    const RecordManager& records = RecordManager::Instance();
    if (Stat() == StreetStat::CumulativeRevenue) {
        SetText(mStatvalue, Util::NumberSymbol(records.Get(RecordType::Revenue), true));
    } else if (Stat() == StreetStat::CumulativeGuest) {
        SetText(mStatvalue, Util::NumberSymbol(records.Get(RecordType::GuestCount)));
    }
}

/*
 * Shows the icon, the name and four guest counts for the building type that matches the cell's
 * child index. The first OnEnable draws everything and hangs a callback on the player's record;
 * from then on a report to that record runs StatSetting, which reads the counts afresh. The cell
 * keeps no counts of its own.
 */
#include "scene/guests/GuestSatisfactionCell.h"

#include "engine/base/Format.h"
#include "engine/layout/Schema.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/Util.h"
#include "player/VLUser.h"
#include "ui/localisation/LangPack.h"

REGISTER_COMPONENT(GuestSatisfactionCell, Component);

void GuestSatisfactionCell::Describe(Schema<GuestSatisfactionCell>& schema) {
    schema.Field("mTypeIcon", &GuestSatisfactionCell::mTypeIcon);
    schema.Field("mTypeName", &GuestSatisfactionCell::mTypeName);
    schema.Field("GoodValue_Top", &GuestSatisfactionCell::GoodValue_Top);
    schema.Field("BadValue_Top", &GuestSatisfactionCell::BadValue_Top);
    schema.Field("GoodValue_Bottom", &GuestSatisfactionCell::GoodValue_Bottom);
    schema.Field("BadValue_Bottom", &GuestSatisfactionCell::BadValue_Bottom);
}

GuestSatisfaction* GuestSatisfactionCell::Record() const {
    return VLUser::Instance().GetGuestSatisfaction(static_cast<BuildingType>(ChildNum()));
}

void GuestSatisfactionCell::OnEnable() {
    // The flag is set before the record is looked up, so the set-up is tried only once, on the
    // first enabling.
    if (std::exchange(mIsSetUp, true) || !Record()) return;
    // The record outlives the cell.
    Record()->m_callback = [self = Ref(this)] {
        if (self) self->StatSetting();
    };
    TypeIconSetting();
    StatSetting();
}

void GuestSatisfactionCell::TypeIconSetting() {
    // Icons are numbered one higher than names: the cell at index 2 takes icon 3 and name 2.
    SetSprite(mTypeIcon, Format(Util::TypeIconFormat, ChildNum() + 1));
    SetText(mTypeName, LangPack::Get(Format(Util::TypeNameFormat, ChildNum())));
}

void GuestSatisfactionCell::StatSetting() {
    const GuestSatisfaction* record = Record();
    if (!record) return;
    SetText(GoodValue_Top, Util::NumberSymbol(record->GetGoodCount_Top()));
    SetText(BadValue_Top, Util::NumberSymbol(record->GetBadCount_Top()));
    SetText(GoodValue_Bottom, Util::NumberSymbol(record->GetGoodCount_Bottom()));
    SetText(BadValue_Bottom, Util::NumberSymbol(record->GetBadCount_Bottom()));
}

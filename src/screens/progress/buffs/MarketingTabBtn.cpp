/*
 * Dresses a campaign's tab from the table row that its place among its siblings selects, and marks
 * it while that campaign runs. The mark is read from VLUser at the start and then follows the
 * event of MarketingLayer.
 */
#include "screens/progress/buffs/MarketingTabBtn.h"

#include "engine/layout/Schema.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/util/Widgets.h"
#include "player/VLUser.h"
#include "screens/progress/buffs/MarketingLayer.h"

REGISTER_COMPONENT(MarketingTabBtn, TabButton);

void MarketingTabBtn::Describe(Schema<MarketingTabBtn>& schema) {
    schema.Field("mTypeName", &MarketingTabBtn::mTypeName);
    schema.Field("mActiveObj", &MarketingTabBtn::mActiveObj);
    schema.Field("mOn", &MarketingTabBtn::mOn);
    schema.Field("mOff", &MarketingTabBtn::mOff);
}

void MarketingTabBtn::OnCreate() {
    // A place without a row leaves the name and icons as they were laid out.
    if (const MarketingData* row = MarketingTable::GetDataWitType(Type())) {
        SetText(mTypeName, row->name_eng());
        Util::SetUISpriteFileName(mOn, row->IconSpriteNameOn, true);
        Util::SetUISpriteFileName(mOff, row->IconSpriteNameOff, true);
    }
    TabButton::OnCreate();
}

void MarketingTabBtn::Start() {
    TabButton::Start();
    // The event tells nothing about earlier sends, so a campaign that already runs is asked for
    // here.
    MarketingLayer_OnActiveMarketing(VLUser::Instance().isActiveMarketIngName());
}

void MarketingTabBtn::AddEnable() {
    MarketingLayer::OnActiveMarketing.Add(this, &MarketingTabBtn::MarketingLayer_OnActiveMarketing);
}

void MarketingTabBtn::AddDisAble() {
    MarketingLayer::OnActiveMarketing.Remove(this);
}

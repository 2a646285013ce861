/*
 * Fills one row of the bonus list with its title and strength. The row's index selects the kind,
 * the landscapes supply the value, and prices also take in the street and the user's sell buff.
 * Both labels take their colour from the shared isActive flag.
 */
#include "screens/progress/buffs/BuffViewCell.h"

#include "engine/layout/Schema.h"
#include "engine/widgets/Label.h"
#include "foundation/Util.h"
#include "player/VLUser.h"
#include "ui/localisation/LangPack.h"
#include "world/landscapes/LandScapeManager.h"
#include "world/streets/StreetManager.h"

REGISTER_COMPONENT(BuffViewCell, Component);

void BuffViewCell::Describe(Schema<BuffViewCell>& schema) {
    schema.Field("mTitle", &BuffViewCell::mTitle);
    schema.Field("mStatLabel", &BuffViewCell::mStatLabel);
    schema.Handler("OnChangeLang", &BuffViewCell::TitleLabelSetting);
}

float BuffViewCell::StreetPriceFactor() {
    return StreetManager::Instance().SelectStreet()->Profit() + VLUser::Instance().GetSellBuff();
}

BuffType BuffViewCell::mbuffType() const {
    // Rows beyond the known kinds are held at None.
    return std::min(static_cast<BuffType>(ChildNum()), BuffType::None);
}

// The stat goes first, because it sets the flag that colours the title.
void BuffViewCell::CellSetting() {
    StatSetting();
    TitleLabelSetting();
}

void BuffViewCell::StatSetting() {
    const bool price = mbuffType() == BuffType::Price;
    float value = LandScapeManager::Instance().GetLandScapeBuffType(mbuffType());
    if (price) value += StreetPriceFactor();
    // Prices have a neutral factor of 1, the other kinds a neutral bonus of 0. A street factor of
    // 1.5 and a landscape bonus of 0.2 give 1.7, shown as +170%, while 0.2 of another kind shows
    // as +20%.
    isActive = value > (price ? 1.0f : 0.0f);
    SetText(mStatLabel, isActive ? Format("+{0}%", value * 100) : "-");
    SetColor(mStatLabel, isActive ? Util::WhiteColor : Util::GrayColor);
}

void BuffViewCell::TitleLabelSetting() {
    SetText(mTitle, LangPack::Get(Format("BuffViewCell_{0}", mbuffType())));
    SetColor(mTitle, isActive ? Util::YellowColor : Util::GrayColor);
}

/*
 * Fills one row of the reward table from its place among its siblings, which picks both the
 * multiplier and the rate.
 */
#include "services/ads/ADViewInfo.h"

#include "engine/layout/Schema.h"
#include "engine/widgets/Label.h"
#include "foundation/ConfigTable.h"
#include "ui/localisation/LangPack.h"

REGISTER_COMPONENT(ADViewInfo, BVBehaviour);

void ADViewInfo::Describe(Schema<ADViewInfo>& schema) {
    schema.Field("ADType", &ADViewInfo::ADType);
    schema.Field("mLang", &ADViewInfo::mLang);
    schema.Field("mRate", &ADViewInfo::mRate);
}

void ADViewInfo::OnCreate() {
    if (ADType == ADViewType::None) return;
    const std::vector<float>& rates = ConfigTable::ADViewRates();
    // With four rates, children 0 to 3 show the multipliers 2 to 5, and a fifth child hides
    // itself.
    if (ChildNum() >= std::ssize(rates)) return GetNode().SetActive(false);
    SetLangLabel(mLang, Multiplecount());
    SetRates(mRate, rates[ChildNum()]);
}

void ADViewInfo::SetLangLabel(Label* label, int multi) {
    SetText(label, LangPack::Get(Langmulticode, multi));
}

void ADViewInfo::SetRates(Label* label, float value) {
    // Rates are fractions: 0.25 is shown as 25 percent.
    SetText(label, Format("{0}%", value * 100));
}

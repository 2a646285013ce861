#pragma once

#include "foundation/BVBehaviour.h"

class Label;

enum class ADViewType { Attendance, Gift, None };
ENUM_NAMES(ADViewType, "Attendance", "Gift", "None");

// Shows one multiplier of the ad reward beside its chance. Its place among its siblings says which.
class ADViewInfo final : public BVBehaviour {
public:
    static constexpr std::string_view Langmulticode = "ADViewRates_MultiLang";

    static void Describe(Schema<ADViewInfo>& schema);
    static void SetLangLabel(Label* label, int multi);
    static void SetRates(Label* label, float value);

    int Multiplecount() const { return ChildNum() + kLowestMultiplier; }

    void OnCreate() override;

private:
    static constexpr int kLowestMultiplier = 2;

    ADViewType ADType = ADViewType::Attendance;
    Ref<Label> mLang;
    Ref<Label> mRate;
};

#pragma once

#include "foundation/BVBehaviour.h"

class Label;
enum class BuffType;

// One row in the list of bonuses. Its place in the list is its kind.
class BuffViewCell final : public BVBehaviour {
public:
    static void Describe(Schema<BuffViewCell>& schema);

    // What the street and the rebirths multiply prices by.
    static float StreetPriceFactor();

    BuffType mbuffType() const;
    void CellSetting();
    void StatSetting();
    void TitleLabelSetting();

private:
    Ref<Label> mTitle;
    Ref<Label> mStatLabel;
    bool isActive = false;
};

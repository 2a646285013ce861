#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "world/landscapes/LandScapeTable.h"

class Label;
class LandScape;
class Sprite;

// One skill of a landscape: what it does, and its value now and at the next level.
class LandScapeStat final : public Component {
public:
    static void Describe(Schema<LandScapeStat>& schema);

    // For an owned landscape, and for one in the catalogue. The skill `None` hides the widget.
    void SettingStat(const LandScape* land, SkillType skill);
    void SetStatWithData(const LandScapeData* row, SkillType skill);

private:
    // Shows the icon and the description; false when there is no skill to show.
    bool ShowSkill(const LandScapeData& row, const LandScape* land, SkillType skill);
    void TypeLangSetting(const std::string& text, const LandScapeData& row, const LandScape* land);
    void TypeStatSetting(std::string_view text, bool isMax);
    void TypeStatNextSetting(std::string_view text, bool isMax);

    Ref<Sprite> mTypeIcon;
    Ref<Label> mLangLabel;
    Ref<Label> mCurrentValue;
    Ref<Label> mNextValue;
    Ref<Node> mArrow;
};

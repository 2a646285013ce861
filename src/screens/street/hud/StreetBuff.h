#pragma once

#include "engine/scene/Node.h"

class Grid;
class Label;

// Shows the building types that the street favours, and on a tap what they earn.
class StreetBuff final : public Component {
public:
    static void Describe(Schema<StreetBuff>& schema);

    void SettingStreetBuff();
    void LangLabelSetting();
    void Click_InfoStreet();
    void CloseInfo();

private:
    // Holds one sprite for each building type.
    Ref<Grid> mStreetBuffGrid;
    Ref<Label> mLangLabel_1;
    Ref<Label> mLanglabel_2;
    Ref<Node> mFrameInfo;
};

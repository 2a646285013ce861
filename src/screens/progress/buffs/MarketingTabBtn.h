#pragma once

#include "ui/widgets/TabButton.h"

class Label;
class Sprite;
enum class MarketingType;

// The tab of one kind of campaign, marked while that campaign runs.
class MarketingTabBtn final : public TabButton {
public:
    static void Describe(Schema<MarketingTabBtn>& schema);

    MarketingTabBtn() : TabButton(TabType::Marketing) {}

    void OnCreate() override;
    void Start() override;

private:
    MarketingType Type() const { return static_cast<MarketingType>(ChildNum()); }
    void AddEnable() override;
    void AddDisAble() override;
    void MarketingLayer_OnActiveMarketing(MarketingType type) { SetActive(mActiveObj, type == Type()); }

    Ref<Label> mTypeName;
    Ref<Node> mActiveObj;
    // Its icon when it is selected, and when it is not.
    Ref<Sprite> mOn;
    Ref<Sprite> mOff;
};

#pragma once

#include "ui/popups/PopupUI.h"
#include "ui/widgets/TabButton.h"

class ScrollView;
class Skeleton;

// The shop's tabs, in their order on screen.
namespace ShopTab {
inline constexpr int Packages = 0;
inline constexpr int Diamonds = 1;
inline constexpr int Others = 2;
}  // namespace ShopTab

struct ShopPopupData : PopupData {
    explicit ShopPopupData(int tab) : ShopTabIndex(tab) {}

    // One of ShopTab.
    int ShopTabIndex;
};

// A tab of the shop, which also follows the tab that an opener asks for.
class ShopTabBtn final : public TabButton {
public:
    ShopTabBtn() : TabButton(TabType::Shop) {}

    void OnCreate() override;

private:
    void ActiveButton(bool active) override;
    void AddEnable() override;
    void AddDisAble() override;
};

// The shop, with one page of offers for each tab.
class ShopPopup final : public PopupUI {
public:
    static void Describe(Schema<ShopPopup>& schema);

    // Tells the tabs which of them the shop opens on.
    static inline Event<int> OnTabSetting;

    void SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) override;
    void ActiveLayer(int index);

    void OnEnable() override;
    void OnDisable() override;

private:
    void TabButton_OnClickTab(TabType type, int num);
    void PlayOpeningSounds();
    void InvokeSountEffect_2nd();

    Ref<ScrollView> mScrollveiw;
    Ref<Sprite> mBackSprite;
    Ref<Skeleton> mSkeletonObj;
    std::vector<Ref<Node>> mLayers;
};

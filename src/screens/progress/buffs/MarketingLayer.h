#pragma once

#include "player/MarketingTable.h"
#include "screens/progress/buffs/BoostPage.h"

class Label;
enum class TabType;

// The page on which gold buys a campaign, priced by the street's income.
class MarketingLayer final : public BoostPage {
public:
    static void Describe(Schema<MarketingLayer>& schema);

    // With the campaign that now runs, which is `None` once it has ended.
    static inline Event<MarketingType> OnActiveMarketing;

    MarketingLayer() : BoostPage("marketing") {}

    bool IsActive() const override;
    MarketingType Type() const { return m_Type; }
    void SetType(MarketingType type);
    void Refresh() override { ActiveMarketIng(); }
    void ActiveMarketIng();
    void Click_Markteting();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTab(TabType group, int index);
    void SelectMarketing(MarketingType type);
    void ShowRunningCampaign();

    Ref<Node> LockObj;
    Ref<Node> BuyObj;
    Ref<Label> mMarketingTime;
    Ref<Label> mActiveDes;
    Ref<Label> mCostLabel;
    Ref<Label> mLockCostLabel;

    MarketingType m_Type = MarketingType::Adballon;
    const MarketingData* m_selectData = nullptr;
    int64_t mCost = 0;
};

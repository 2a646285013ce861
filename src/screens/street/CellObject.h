#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "foundation/BVBehaviour.h"

class Label;
class Sprite;

// The base of the cells in the street's lists: an icon, a title, stats and a price, locked or unlocked.
class CellObject : public BVBehaviour {
public:
    static void Describe(Schema<CellObject>& schema);

    bool IsLock() const { return CheckLock(); }
    virtual bool CheckLock() const = 0;
    // Shows the locked or the unlocked look, and then the stats.
    virtual void SettingObj();
    virtual void StatSetting() {}

    virtual void Click_Upgrade() {}
    virtual void Click_Buy() {}
    virtual void Click_Info() = 0;
    virtual void CellObject_onTest();

    // The id of the row that it shows.
    int m_DataIndex = 0;

protected:
    // Null where the layout has no such stat label.
    Label* Stat(size_t index) const;

    Ref<Sprite> m_ChangeUI;
    Ref<Node> m_LockObj;
    Ref<Node> m_UnLockObj;
    Ref<Label> m_Title;
    std::vector<Ref<Label>> m_Stats;
    bool b_isShowStat = true;
    // The currency's icon and the price.
    Ref<Sprite> mBuyType;
    Ref<Label> mValue;
};

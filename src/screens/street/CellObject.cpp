/*
 * Switches a cell between its locked and unlocked look and refreshes its stats. The derived cell
 * supplies CheckLock, so its data must be in place before SettingObj runs.
 */
#include "screens/street/CellObject.h"

#include "engine/base/Format.h"
#include "engine/base/Logging.h"
#include "engine/layout/Schema.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

REGISTER_COMPONENT(CellObject, Component);

void CellObject::Describe(Schema<CellObject>& schema) {
    schema.Field("m_ChangeUI", &CellObject::m_ChangeUI);
    schema.Field("m_LockObj", &CellObject::m_LockObj);
    schema.Field("m_UnLockObj", &CellObject::m_UnLockObj);
    schema.Field("m_Title", &CellObject::m_Title);
    schema.Field("m_Stats", &CellObject::m_Stats);
    schema.Field("b_isShowStat", &CellObject::b_isShowStat);
    schema.Field("mBuyType", &CellObject::mBuyType);
    schema.Field("mValue", &CellObject::mValue);
    schema.Handler("Click_Upgrade", &CellObject::Click_Upgrade);
    schema.Handler("Click_Buy", &CellObject::Click_Buy);
    schema.Handler("Click_Info", &CellObject::Click_Info);
    schema.Handler("CellObject_onTest", &CellObject::CellObject_onTest);
}

// The lock is asked for once, so exactly one of the two looks is switched on. Stats are refreshed
// for locked cells too, unless the layout turned b_isShowStat off.
void CellObject::SettingObj() {
    const bool locked = CheckLock();
    SetActive(m_LockObj, locked);
    SetActive(m_UnLockObj, !locked);
    if (b_isShowStat) StatSetting();
}

void CellObject::CellObject_onTest() {
    LogInfo(Format("On Test Debug = {0}", ChildNum()));
}

// With two labels in m_Stats, index 2 gives null instead of reading past the end.
Label* CellObject::Stat(size_t index) const {
    return index < m_Stats.size() ? m_Stats[index].Get() : nullptr;
}

#pragma once

#include "screens/street/CellObject.h"
#include "world/buildings/BuildingTypes.h"

class AlignTools;
struct BuildingData;

// One kind of building in the build list or the guide book.
class BuildingCell final : public CellObject {
public:
    static void Describe(Schema<BuildingCell>& schema);

    // `close` runs once the building has been bought.
    void Show(const BuildingData* row, int slotIndex, BuildingSlotLocateDir direction, Action close);
    void ShowBook(const BuildingData* row);
    void LineSetting() { SetActive(mLine, !IsLastCell()); }
    bool IsLastCell() const;

    bool CheckLock() const override;
    void SettingObj() override;
    void StatSetting() override;

    void Click_Upgrade() override;
    void Click_Buy() override;
    void Click_Info() override;

private:
    void ShowRow(const BuildingData* row, Label* lockLabel, std::string_view lockKey);
    // Tells the player when the balance is short.
    bool Pay() const;
    void Build();

    Ref<Label> mBuildTime;
    Ref<Label> mLockDes;
    Ref<Label> mLockDes_Book;
    Ref<AlignTools> mtools;
    Ref<Node> mLine;

    const BuildingData* m_data = nullptr;
    int mSlotIndex = 0;
    BuildingSlotLocateDir mdir = BuildingSlotLocateDir::None;
    Action m_PopupClose;
};

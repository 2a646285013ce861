#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "foundation/UI_Singleton.h"

class AlertTextBox;
class Building;
class Layout;
class Panel;

// Shows one toast at a time above the top popup. A toast that is asked for while another shows is dropped.
class AlertManager final : public UI_Singleton<AlertManager> {
public:
    enum class WaringType {
        FailSave,
        FailLoad,
        Internet,
        AdLoad,
        GameServiceLogin,
        GoldLack,
        BuildingLess,
        BuildingSlot_W,
        BothFail,
        None
    };
    enum class NomalType { SuccessSave, CopyComplete, BuyError, None };
    enum class NoticeType { BuildingSlot, Upgrade, Award };

    static void Describe(Schema<AlertManager>& schema);
    // The key of a warning's text.
    static std::string GetLangCode(WaringType type);

    void ShowWarningText(WaringType type);
    void ShowErrorWarningText(std::string_view text);
    void ShowLangNomalText(NomalType type);
    // `Upgrade` takes a building; the other two take none, and the number of a slot or an award.
    void ShowNoticeText(NoticeType type, const Building* building, int index);
    bool IsShowBox() const;

    // Lifts the toast above the top popup. Whoever calls `CreateTextBox` directly calls this first.
    void InitSetting();
    // Only a normal toast takes a hold time, in seconds; 0 is the usual one.
    void CreateTextBox(std::string_view text, bool normal, float hold = 0);

private:
    Ref<Panel> mPanel;
    const Layout* mPrefab = nullptr;
    Ref<AlertTextBox> mTextBox;
};

ENUM_NAMES(AlertManager::WaringType, "FailSave", "FailLoad", "Internet", "AdLoad", "GameServiceLogin", "GoldLack",
           "BuildingLess", "BuildingSlot_W", "BothFail", "None");
ENUM_NAMES(AlertManager::NomalType, "SuccessSave", "CopyComplete", "BuyError", "None");
ENUM_NAMES(AlertManager::NoticeType, "BuildingSlot", "Upgrade", "Award");

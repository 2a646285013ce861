/*
 * Turns an alert type into localised text and shows it in a toast built from a layout. The show
 * methods call `InitSetting` to place the panel, then `CreateTextBox`, which may drop the request.
 * Enum names form part of the language keys, so renaming one also changes the key that is looked
 * up.
 */
#include "ui/alerts/AlertManager.h"

#include "engine/layout/Layout.h"
#include "engine/layout/Schema.h"
#include "engine/render/Drawable.h"
#include "foundation/Config.h"
#include "foundation/ConfigTable.h"
#include "ui/alerts/AlertTextBox.h"
#include "ui/localisation/LangPack.h"
#include "ui/popups/PopupUI.h"
#include "ui/sound/SoundController.h"
#include "world/buildings/Building.h"

namespace {

constexpr int kDepthWithoutPopup = 210;
constexpr int kDepthAbovePopup = 10;
constexpr float kWarningHold = 0.5f;
constexpr float kNormalHold = 1;

// `GoldLack`, for example, becomes "AlertManager_GoldLack".
std::string KeyOf(NamedEnum auto type) {
    return Format("AlertManager_{0}", type);
}

}  // namespace

REGISTER_COMPONENT(AlertManager, Component);

void AlertManager::Describe(Schema<AlertManager>& schema) {
    schema.Field("mPanel", &AlertManager::mPanel);
    schema.Field("mPrefab", &AlertManager::mPrefab);
}

// Three warnings have keys outside the usual pattern and `None` has an empty one; the rest go
// through `KeyOf`.
std::string AlertManager::GetLangCode(WaringType type) {
    switch (type) {
        case WaringType::Internet: return "WarningNetworkConnectDesc";
        case WaringType::AdLoad: return "AdLoadFailDesc";
        case WaringType::GameServiceLogin: return "GooglePlayServiceLogin";
        case WaringType::None: return "";
        default: return KeyOf(type);
    }
}

void AlertManager::ShowWarningText(WaringType type) {
    ShowErrorWarningText(LangPack::Get(GetLangCode(type)));
}

// Takes finished text, not a language key.
void AlertManager::ShowErrorWarningText(std::string_view text) {
    InitSetting();
    CreateTextBox(text, false);
}

void AlertManager::ShowLangNomalText(NomalType type) {
    InitSetting();
    CreateTextBox(LangPack::Get(KeyOf(type)), true);
}

// A type shows its text only with the arguments that fit it. Anything else, such as `Award` with
// index 0, ends in the last branch with an empty text and no sound. The sounds play before
// `CreateTextBox` decides, so they are heard even if the toast is dropped.
void AlertManager::ShowNoticeText(NoticeType type, const Building* building, int index) {
    InitSetting();
    SoundController& sound = SoundController::Instance();
    const std::vector<int>& slotLevels = ConfigTable::BuildingSlotOpenSlotLevels();
    const bool numbered = !building && index > 0;

    // Index 0 is ruled out by `numbered`, and the size check keeps the lookup inside the table.
    if (type == NoticeType::BuildingSlot && numbered && index < std::ssize(slotLevels)) {
        sound.EffectMainBTN();
        CreateTextBox(LangPack::Get(KeyOf(type), slotLevels[index]), true);
    } else if (type == NoticeType::Award && numbered) {
        sound.EffectMainBTN();
        // Each award has its own text: index 2 reads "AlertManager_Award_2".
        CreateTextBox(LangPack::Get(Format("{0}_{1}", KeyOf(type), index)), true);
    } else if (type == NoticeType::Upgrade && building) {
        sound.Effect_Toast_Upgrade();
        // The table holds a factor and the text takes a percentage, so 1.5 is shown as 150.
        const float percent = ConfigTable::GetGradeForPriceTimes(building->GradeLevel()) * 100;
        CreateTextBox(LangPack::Get(KeyOf(type), building->GetBuildingFullName(), percent), true,
                      Config::CONST_ALERT_UPGRADE_DELAYTIME);
    } else {
        CreateTextBox("", true);
    }
}

bool AlertManager::IsShowBox() const {
    return mTextBox != nullptr;
}

// A top popup with a `LowDepth` of 300 puts the panel at 310; with no popup it sits at 210.
void AlertManager::InitSetting() {
    const auto& popups = PopupUI::popupStack();
    if (mPanel) mPanel->SetOrder(popups.empty() ? kDepthWithoutPopup : popups.back()->LowDepth + kDepthAbovePopup);
}

void AlertManager::CreateTextBox(std::string_view text, bool normal, float hold) {
    // Nothing here clears `mTextBox`. The guard relies on the reference reading as null once the
    // toast has destroyed its node.
    if (IsShowBox()) return;
    mTextBox = Instantiate<AlertTextBox>(mPrefab, &GetNode());
    // A warning ignores `hold` and stays 0.5 seconds. A normal toast uses a positive `hold`, and 1
    // second otherwise.
    if (mTextBox) mTextBox->Show(text, normal, !normal ? kWarningHold : hold > 0 ? hold : kNormalHold);
}

#pragma once

#include "engine/scene/Node.h"
#include "foundation/BVBehaviour.h"

class Label;
class Sprite;

enum class SettingToggle { BGM, SOUND, PUSH, SLEEP, None };
ENUM_NAMES(SettingToggle, "BGM", "SOUND", "PUSH", "SLEEP", "None");

// One switch of the settings: the one whose `SettingToggle` is its place among its siblings.
class ToggleBtn : public BVBehaviour {
public:
    static void Describe(Schema<ToggleBtn>& schema);

    static bool GetActive(SettingToggle toggle);
    // Stores the switch and puts it into effect.
    static void SetActive(SettingToggle toggle, bool active);

    void InitToggleBtn();
    void Refresh();
    void OnClick();

protected:
    // For a kind that shows more than the name, the icon and the frame.
    virtual void AddSettingValue() {}

private:
    SettingToggle mToggleType = SettingToggle::BGM;
    bool IsActive = true;
    Ref<Sprite> mFrame;
    Ref<Sprite> mIcon;
    Ref<Label> mToggleName;
};

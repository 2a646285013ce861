#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/widgets/AlignTools.h"

// Carries an index for a layout.
class zkIndexScript final : public Component {
public:
    static void Describe(Schema<zkIndexScript>& schema);

    int Index = -1;
};

// Holds the parts of a labelled button.
class zkUILabelButton final : public Component {
public:
    static void Describe(Schema<zkUILabelButton>& schema);

    Ref<::Button> Button;
    Ref<::Label> Label;
    Ref<::Sprite> Sprite;
    Ref<::Sprite> SelectSprite;
};

// Holds a button and its sprite.
class zkUISpriteButton : public Component {
public:
    static void Describe(Schema<zkUISpriteButton>& schema);

    Ref<::Button> Button;
    Ref<::Sprite> Sprite;
};

class zkToggleButtons;

// A member of a `zkToggleButtons` group.
class zkToggleButton final : public zkUISpriteButton {
public:
    static void Describe(Schema<zkToggleButton>& schema);

    void onClick();

private:
    int index = 0;
    Ref<zkToggleButtons> toggleButtons;
};

// A group of sprite buttons, of which one at most is selected.
class zkToggleButtons final : public Component {
public:
    static void Describe(Schema<zkToggleButtons>& schema);

    enum class Type { SpriteFileChange, SpriteColorChange, None };

    void Select(int index);

    std::function<void(int)> changeCallback;

private:
    Type type = Type::SpriteFileChange;
    std::vector<Ref<zkToggleButton>> m_buttons;
    // Unselected, then selected.
    std::vector<std::string> SpriteFileName{"btn_gray", "btn_yellow_m"};
    int m_selectIndex = -1;
};
ENUM_NAMES(zkToggleButtons::Type, "SpriteFileChange", "SpriteColorChange", "None");

// A button with a normal and a locked look.
class zkUIButton final : public Component {
public:
    static void Describe(Schema<zkUIButton>& schema);

    bool Enabled() const { return m_enalbed; }
    // Switches the look and the collider; the component itself runs on.
    void SetUnlocked(bool enabled);
    bool ValueEnabled() const { return m_valueEnalbed; }
    void SetValueEnabled(bool enabled);
    void SetColliderEnabled(bool enabled) { SetEnabled(m_collider, enabled); }
    void SetValue(std::string_view text);
    void SetValueColor(bool normal) { SetColor(m_valueLabel, normal ? m_normalColor : m_lockColor); }
    void SetIconSpriteName(std::string_view name);
    void onClick() { OnClick(this); }

    Event<zkUIButton*> OnClick;
    int Index = 0;

private:
    Ref<Sprite> m_bgSprite;
    Ref<Sprite> m_iconSprite;
    Ref<Label> m_valueLabel;
    Ref<Collider> m_collider;
    std::string m_normalSpriteName;
    std::string m_lockSpriteName;
    std::string m_normalIconSpriteName;
    std::string m_lockIconSpriteName;
    Color m_normalColor;
    Color m_lockColor;
    Ref<AlignTools> m_alignTools;
    Ref<Node> m_onObject;
    Ref<Node> m_offObject;
    Ref<Label> m_descLabel;
    Color m_descNormalColor;
    Color m_descLockColor;
    bool EnabledIconSprite = true;
    bool EnabledColor = true;
    bool m_enalbed = true;
    bool m_valueEnalbed = true;
};

// A group of `zkUIButton`s in which all but the selected one are locked.
class zkToggleButtonsB final : public Component {
public:
    static void Describe(Schema<zkToggleButtonsB>& schema);

    // Does not call back.
    void SetSelectIndex(int index);
    void select(int index);
    void onClick(zkUIButton* button);
    void update();

    void OnCreate() override;

    std::function<void(int)> OnChange;
    Action OnClick;

private:
    std::vector<Ref<zkUIButton>> m_buttons;
    int m_selectIndex = 0;
};

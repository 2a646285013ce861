#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "foundation/BVBehaviour.h"

class LangPackUI;

// The groups of tabs. A click moves only the tabs of its own group.
enum class TabType { Lang, Shop, Information, MissionPop, Marketing, Building, ManageMent, None };

// The base of every tab. Its number is its place among its siblings.
class TabButton : public BVBehaviour {
public:
    static void Describe(Schema<TabButton>& schema);

    // Every click on any tab, with its group and number. The screen that owns the group turns its page on this.
    static Event<TabType, int>& OnClickTab();

    TabType Tab() const { return tabType; }
    void SetTab(TabType group) { tabType = group; }

    // Both show this tab as active if the number is its own, and tell nobody.
    void TabinitClick(int tabnum) { ActiveButton(tabnum == ChildNum()); }
    void InitNumSetting(int initnum) { TabinitClick(initnum); }
    // A click without its sound.
    void ClickEvent() { OnClickTab()(tabType, ChildNum()); }
    virtual void OnClick();

    // A kind that makes up its own `LangKey` sets it before calling this.
    void OnCreate() override;
    void Start() override;
    void OnEnable() final;
    void OnDisable() final;

protected:
    explicit TabButton(TabType group = TabType::None) : tabType(group) {}

    virtual void ActiveButton(bool active);
    // For a kind's own listeners, which last as long as the tab is enabled.
    virtual void AddEnable() {}
    virtual void AddDisAble() {}
    void TextColorChange(bool active, std::optional<Color> customcolor = {});

    TabType tabType;
    Ref<Node> SelectImage;
    Ref<Node> DeselectImage;
    Ref<LangPackUI> mlangPackUI;
    std::string LangKey;
    // The first tab of the group starts active.
    bool IsinitSetting = true;

private:
    void TabButton_OnClickTab(TabType type, int num);
};

/*
 * Fills an icon, a name and a description for one skill when the component is created. The skill
 * comes from the node's place in its parent, so reordering the nodes in the layout changes what
 * each of them explains.
 */
#include "engine/layout/Schema.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/BVBehaviour.h"
#include "screens/street/landscapes/LandScapeLook.h"
#include "ui/localisation/LangPack.h"
#include "world/landscapes/LandScapeTable.h"

// Explains the skill whose number is its place among its siblings.
class LandScapeInfo final : public BVBehaviour {
public:
    static void Describe(Schema<LandScapeInfo>& schema) {
        schema.Field("mTypeSprite", &LandScapeInfo::mTypeSprite);
        schema.Field("mTypeName", &LandScapeInfo::mTypeName);
        schema.Field("mTypeDes", &LandScapeInfo::mTypeDes);
    }

    void OnCreate() override {
        // Places past the last skill are clamped to None, which leaves the widgets as the layout
        // has them. This relies on None being the highest value.
        const SkillType skill = std::min(static_cast<SkillType>(ChildNum()), SkillType::None);
        if (skill != SkillType::None) SettingInfo(skill);
    }

private:
    void SettingInfo(SkillType skill) {
        SetSprite(mTypeSprite, LandScapeLook::SkillIcon(skill));
        SetText(mTypeName, LangPack::Get(Format("LandInfo_{0}_Name", skill)));
        SetText(mTypeDes, LangPack::Get(Format("LandInfo_{0}_Des", skill)));
    }

    Ref<Sprite> mTypeSprite;
    Ref<Label> mTypeName;
    Ref<Label> mTypeDes;
};

REGISTER_COMPONENT(LandScapeInfo, Component);

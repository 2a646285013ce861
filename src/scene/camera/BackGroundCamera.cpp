/*
 * Builds one cover from its layout on demand and keeps it through scene changes.
 */
#include "scene/camera/BackGroundCamera.h"

#include "engine/layout/Layout.h"
#include "engine/layout/Schema.h"
#include "foundation/resources/ResourcesManager.h"

REGISTER_COMPONENT(BackGroundCamera, Component);

void BackGroundCamera::Describe(Schema<BackGroundCamera>& schema) {
    schema.Field("blackObj", &BackGroundCamera::blackObj);
}

BackGroundCamera* BackGroundCamera::Instance() {
    static Ref<BackGroundCamera> s_instance;
    if (s_instance) return s_instance;
    const Layout* layout = ResourcesManager::LoadAsset<Layout>(AssetBundleType::None, "UI/BackGroundCamera");
    s_instance = Instantiate<BackGroundCamera>(layout, nullptr);
    // If the layout yields no instance, the reference stays empty: the caller gets null, and the
    // next call tries again.
    if (s_instance) {
        s_instance->GetNode().KeepAcrossScenes();
        s_instance->ShowBackGround();
    }
    return s_instance;
}

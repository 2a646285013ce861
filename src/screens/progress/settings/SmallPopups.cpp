/*
 * Holds the behaviour of the small popups that mostly ask one question. Their buttons do their own
 * work and then pass to OnClickOK, while the quit and credit popups add nothing to PopupUI.
 */
#include "screens/progress/settings/SmallPopups.h"

#include "engine/base/Logging.h"
#include "engine/layout/Schema.h"
#include "platform/Desktop.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "player/VLUser.h"

REGISTER_COMPONENT(QuitPopup, PopupUI);
REGISTER_COMPONENT(CreditPopup, PopupUI);
REGISTER_COMPONENT(ReviewPopup, PopupUI);
REGISTER_COMPONENT(DownloadPopup, PopupUI);
REGISTER_COMPONENT(UploadPopup, PopupUI);

void ReviewPopup::Describe(Schema<ReviewPopup>& schema) {
    schema.Handler("Click_OkBtn", &ReviewPopup::Click_OkBtn);
}

void ReviewPopup::SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) {
    // Noted as soon as the popup opens, whatever the player then answers. The visit to the store
    // page is noted separately, on a tap of the button.
    VLUser::Instance().SetReviewPopView(true);
    PopupUI::SetPopupInfo(type, data, ok, cancel);
}

void ReviewPopup::Click_OkBtn() {
    const bool android = Device::Kind() == PlatformKind::Android;
    if (!android) LogInfo("OPEN IPHONE URL");
    // Every platform other than Android gets the iOS page.
    Desktop::OpenLink(Settings::GetString(android ? "store_url_android" : "store_url_ios"));
    VLUser::Instance().SetReviewWebView(true);
    OnClickOK();
}

void DownloadPopup::Describe(Schema<DownloadPopup>& schema) {
    schema.Handler("Click_DownLoad", &DownloadPopup::Click_DownLoad);
}

void DownloadPopup::Click_DownLoad() {
    // Without an action to confirm, the tap does nothing.
    if (m_okAction) OnClickOK();
}

void UploadPopup::Describe(Schema<UploadPopup>& schema) {
    schema.Handler("Click_Upload", &UploadPopup::Click_Upload);
}

void UploadPopup::Click_Upload() {
    if (m_okAction) OnClickOK();
}

#pragma once

#include "ui/popups/PopupUI.h"

// Asks whether to leave the game.
class QuitPopup final : public PopupUI {};

// Names those whose work the game uses.
class CreditPopup final : public PopupUI {};

// Asks for a review, and leads to the store page.
class ReviewPopup final : public PopupUI {
public:
    static void Describe(Schema<ReviewPopup>& schema);

    void SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) override;
    void Click_OkBtn();
};

// Confirms a restore from the cloud.
class DownloadPopup final : public PopupUI {
public:
    static void Describe(Schema<DownloadPopup>& schema);

    void Click_DownLoad();
};

// Confirms a backup to the cloud.
class UploadPopup final : public PopupUI {
public:
    static void Describe(Schema<UploadPopup>& schema);

    void Click_Upload();
};

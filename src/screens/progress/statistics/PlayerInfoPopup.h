#pragma once

#include "foundation/BVBehaviour.h"
#include "ui/popups/PopupUI.h"

class Grid;

enum class InfoType { SellStreet, TotalBuilding, GachaCount, BoxOpen, ADView, PlayerTime };

// One lifetime statistic: the one whose `InfoType` is its place among its siblings.
class PlayerInfoValue final : public BVBehaviour {
public:
    static void Describe(Schema<PlayerInfoValue>& schema);

    void Init();

private:
    static std::string ValueOf(InfoType type);

    Ref<Label> mName;
    Ref<Label> mValue;
};

// Lists the player's lifetime statistics.
class PlayerInfoPopup final : public PopupUI {
public:
    static void Describe(Schema<PlayerInfoPopup>& schema);

    void SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) override;

private:
    Ref<Grid> mgrid;
};

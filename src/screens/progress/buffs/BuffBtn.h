#pragma once

#include "engine/scene/Node.h"

class BuffViewCell;
class Grid;
class Sprite;

// The HUD button that lights up while a bonus is in force, and opens the list of them.
class BuffBtn final : public Component {
public:
    static void Describe(Schema<BuffBtn>& schema);

    void CheckBuff();
    void OnClick();
    // Opens or closes the list.
    void ActiveBuffBox();
    void CloseBuffBox();
    void SettingBuff();
    void initSettingbuffcells();

private:
    Ref<Node> mBuffboxFrame;
    Ref<Grid> mBuffGrid;
    Ref<Sprite> mBuffSprite;
    std::vector<BuffViewCell*> buffcells;
};

/*
 * Writes a number onto a row of sprites, one digit each, and then has the align tools place them.
 * Digits beyond the row are dropped, and a negative number counts as 0.
 */
#include "ui/numbers/SpriteNumber.h"

#include "engine/base/Format.h"
#include "engine/layout/Schema.h"
#include "ui/numbers/Digits.h"

REGISTER_COMPONENT(SpriteNumber, Component);

void SpriteNumber::Describe(Schema<SpriteNumber>& schema) {
    schema.Field("alignTools", &SpriteNumber::alignTools);
    schema.Field("numberSprite", &SpriteNumber::numberSprite);
    schema.Field("imgName", &SpriteNumber::imgName);
}

void SpriteNumber::SetValue(int value) {
    bool started = false;
    // Goes from the highest place down, so leading zeros stay off until the first other digit.
    // With three sprites, 70 turns the first off and shows 7 and 0; 0 still shows its ones digit.
    for (int place = static_cast<int>(numberSprite.size()) - 1; place >= 0; --place) {
        const int digit = Digits::get(std::max(value, 0), place);
        started |= digit != 0 || place == 0;
        SetActive(numberSprite[place], started);
        if (started) SetSprite(numberSprite[place], Format(imgName, digit));
    }
    for (AlignTools* tools : alignTools) {
        if (tools) tools->SetAllign();
    }
}

void SpriteNumber::SetAlpha(float alpha) {
    for (Sprite* sprite : numberSprite) {
        if (IsActive(sprite)) sprite->SetAlpha(Clamp01(alpha));
    }
}

/*
 * Tries the payment first; only a refusal brings up the popup and the fail sound.
 */
#include "screens/PayDiamonds.h"

#include "player/Wealth.h"
#include "screens/street/hud/GameUI.h"
#include "ui/sound/SoundController.h"

bool PayDiamonds(int price) {
    if (Wealth::Instance().UseDiamond(price)) return true;
    GameUI::Instance()->POP_DiaLack();
    SoundController::Instance().EffectFailBTN();
    return false;
}

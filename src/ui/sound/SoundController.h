#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/ZK_Singleton.h"

// The vocabulary of the game's sounds: one operation for each.
class SoundController : public ZK_Singleton<SoundController> {
public:
    // An empty name plays the first street's music.
    void BGMPlay_On(std::string_view music);
    void BGMPlay_Off();
    // Cuts off the effects that are still sounding, as a closing popup does. Button sounds go on.
    void StopEffectSound();

    // The story's sounds. Music that is asked for again carries on, also through `Intro_BGMStop` with its name.
    void Intro_BGMSound(std::string_view bgm);
    void Intro_BGMStop(std::string_view sound = {});
    void Intro_EffectSound(std::string_view effect);
    void Intro_EffectStop();

    // Buttons and notices.
    void EffectMainBTN() { PlayUI("btn_main"); }
    void EffectFailBTN() { PlayUI("btn_fail"); }
    void Effect_Keyboard() { Play("keyboard_short"); }
    void Effect_Popup() { Play("popup"); }
    void Effect_Toast_Upgrade() { Play("toast_popup"); }
    void EffectLogo() { Play("logo"); }

    // The street.
    void EffectStatUpgrade() { PlayUI("upgrade"); }
    void Effect_Double() { Play("double"); }
    void Effect_Touchsound() { Play("touch_sound"); }
    void Effect_ResultSound() { Play("result_sound"); }
    void EffectLandScapeEquip() { Play("equip"); }
    void EffectMoveBusStart() { Play("bus_start"); }
    void EffectDoorOpen() { Play("door_open"); }
    void EffectBusReady() { Play("bus_ready"); }
    void EffectBomb() { Play("bomb"); }
    void EffectCompleteConstruction() { Play("building_complete"); }
    void EffectUpgradeBuilding() { Play("building_upgrade"); }
    void EffectCoin() { Play("get_coin"); }
    void EffectOrder() { Play("oder"); }
    void EffectUnderConstruction() { Play("under_construction"); }

    // Landscape draws.
    void EffectResult_All() { Play("result_all"); }
    void EffectResult_5Star() { Play("result_5"); }
    void EffectResult_4Star() { Play("result_4"); }
    void EffectResult_1to3Star() { Play("result_1"); }
    void EffectGahcaAction() { Play("gacha_start"); }
    void EffectGachaReadyVIP() { Play("vip_gacha_ready"); }
    void EffectGachaReady() { Play("gacha_ready"); }
    void EffectGachaBoom() { Play("gacha_boom"); }

    // Rewards.
    void Effect_OfflineReward() { Play("offline_reward"); }
    void Effect_Stamp() { Play("stamp"); }
    void Effect_MyOfficeReward() { Play("throw"); }
    void Effect_Rerward_double() { Play("rerward_double"); }
    void EffectRewardPopup() { Play("rerward_double"); }
    void EffectReward() { Play("reward"); }

    // The guide.
    void Effect_DavidHaHa() { Play("david_haha"); }
    void DavidEffect_yo() { Play("david_yo"); }
    void Effect_MyOfficeDavid_Animation(int index);

    // Popups.
    void Effect_GoldEventPopup() { Play("popup_marketing"); }
    void Effect_Ranking_Up() { Play("david_turnaround"); }
    void Effect_Rich_ranking() { Play("rich_ranking"); }
    void Effect_Rebirth_End() { Play("rebirth_end"); }
    void Effect_Rebirth_Start() { Play("rebirth_start"); }
    void Effect_Rebirth_Popup() { Play("rebirth_popup"); }
    void Effect_Remodeling() { Play("remodeling"); }
    void Effect_MyOfficePopup() { Play("voice_humming"); }
    void Effect_ShopPopup() { Play("popup_shop"); }
    void Effect_WowPOP() { Play("girl_aha"); }
    void Effect_Oops() { Play("fired"); }
    void Effect_StreetOpen() { Play("result_5"); }
    void Effect_MarketingClickSound() { Play("start_marketing"); }
    void Effect_MissinFailedPop() { Play("mission_failed"); }
    void Effect_MissinPop() { Play("david_happy"); }
    void EffectBusPop() { Play("bus_popup"); }

    // The names that `StopEffectSound` will stop; `SoundManager` keeps the list.
    std::vector<std::string> ActiveEffect;

private:
    void Play(std::string_view clip);
    void PlayUI(std::string_view clip);

    std::string introbgm;
    std::string introEffect;
};

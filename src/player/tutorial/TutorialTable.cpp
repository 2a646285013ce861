/*
 * Reads one tutorial step from its table row, where the two switches are numbers and only 1 turns
 * them on.
 */
#include "player/tutorial/TutorialTable.h"

#include "foundation/JSONObject.h"
#include "foundation/Util.h"

void TutorialData::Init(const JSONObject& data) {
    constexpr float kUsualDelay = 0.5f;
    BVEntity::Init(data);
    TutorialType = Util::Parse<::TutorialType>(data.GetString("TutorialType"));
    NextID = data.GetInt("NextID");
    Phase = data.GetInt("Phase");
    QuestType = Util::Parse<::QuestType>(data.GetString("QuestType"));
    TutorialLayOut = data.GetInt("TutorialLayOut");
    GameCameraZoom = data.GetFloat("GameCameraZoom");
    TimeZeroNeed = data.GetInt("TimeZeroNeed") == 1;
    DelayTime = data.GetFloat("DelayTime");
    // A row cannot ask for no delay at all: 0 stands for the usual half second, while 0.1 is kept.
    if (DelayTime == 0) DelayTime = kUsualDelay;
    TouchFingerActive = data.GetInt("TouchFingerActive") == 1;
}

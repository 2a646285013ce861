/*
 * Runs a world clock twenty-four times as fast as real time. Start takes the seconds past the
 * current real hour; Update adds each frame's real time, wraps at the end of the day and refreshes
 * the text and the AM or PM sprites.
 */
#include "foundation/components/LocalTimeObject.h"

#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "engine/base/Logging.h"
#include "engine/layout/Schema.h"
#include "foundation/RealTime.h"

REGISTER_COMPONENT(LocalTimeObject, Component);

namespace {

constexpr std::string_view TimeFormat = "{0} {1}:{2:0#}";
constexpr float C_Hour = 150;
constexpr float kDay = 24 * C_Hour;

}  // namespace

void LocalTimeObject::Describe(Schema<LocalTimeObject>& schema) {
    schema.Field("mText", &LocalTimeObject::mText);
    schema.Field("AmSprite", &LocalTimeObject::AmSprite);
    schema.Field("PmSprite", &LocalTimeObject::PmSprite);
    schema.Field("mFilter", &LocalTimeObject::mFilter);
}

void LocalTimeObject::Start() {
    const DateTime now = WallClock::Now();
    mTime = static_cast<float>(now.Minute() * 60 + now.Second());
    LogInfo(Format("Start time = {0}", mTime));
}

void LocalTimeObject::Update() {
    mTime += RealTime::deltaTime();
    const bool isAM = mTime <= kDay / 2;
    AMPMSetting(isAM);
    if (mTime > kDay) mTime -= kDay;

    // A start at 21 minutes 15 seconds past the hour gives 1275. 1275 / 150 is 8.5, so the hour is
    // 8, the remaining half becomes minute 30, and the text reads "a.m 8:30".
    const int hour = FloorToInt(mTime / C_Hour);
    const int minute = FloorToInt((mTime / C_Hour - static_cast<float>(hour)) * 60);
    SetText(mText, Format(TimeFormat, isAM ? "a.m" : "p.m", hour, minute));
}

void LocalTimeObject::AMPMSetting(bool isAM) {
    Noon = isAM ? Time12Hour::AM : Time12Hour::PM;
    SetActive(AmSprite, isAM);
    SetActive(PmSprite, !isAM);
    SetEnabled(mFilter, !isAM);
}

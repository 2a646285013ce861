/*
 * Runs a full-screen card that counts real seconds up to a set length and then reports whether it
 * was watched to the end. Open creates the card and may stop game time, Update advances the count
 * and redraws, and Click_Close restores the time scale before it hands over the result.
 */
#include "platform/online/AdCard.h"

#include <cmath>

#include "engine/base/Time.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Schema.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"

REGISTER_COMPONENT(AdCard, Component);

void AdCard::Describe(Schema<AdCard>& schema) {
    schema.Field("mSeconds", &AdCard::mSeconds);
    schema.Field("mCountdown", &AdCard::mCountdown);
    schema.Field("mProgress", &AdCard::mProgress);
    schema.Field("mWaiting", &AdCard::mWaiting);
    schema.Field("mWatched", &AdCard::mWatched);
    schema.Handler("Click_Close", &AdCard::Click_Close);
}

bool AdCard::Open(bool stopGameTime, Closed closed) {
    AdCard* card = Instantiate<AdCard>(Layout::Find("Platform/AdCard"), nullptr);
    if (!card) return false;
    card->GetNode().KeepAcrossScenes();
    card->mClosed = std::move(closed);
    card->Refresh();
    if (stopGameTime) {
        // Kept only when this card stops the time, so that closing leaves the scale alone
        // otherwise. The countdown still runs at scale 0, because Update adds real time.
        card->mTimeScaleBefore = Time::Scale();
        Time::SetScale(0);
    }
    return true;
}

void AdCard::Update() {
    mShownFor += Time::RealDelta();
    Refresh();
}

void AdCard::Click_Close() {
    if (mTimeScaleBefore) Time::SetScale(*mTimeScaleBefore);
    GetNode().Destroy();
    if (mClosed) mClosed(IsWatched());
}

void AdCard::Refresh() {
    SetActive(mWaiting, !IsWatched());
    SetActive(mWatched, IsWatched());
    SetValue(mProgress, mShownFor / mSeconds);
    // Rounding up keeps the last second at 1: with 5 seconds, 0.2 shown gives 5 and 4.9 shown
    // gives 1.
    if (!IsWatched()) SetText(mCountdown, std::to_string(ToInt(std::ceil(mSeconds - mShownFor))));
}

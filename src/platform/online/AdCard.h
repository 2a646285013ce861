#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Component.h"

class Label;
class ProgressBar;

// What the local ad service shows in place of a video: a full-screen card, which counts as watched once its countdown
// has run out.
class AdCard final : public Component {
public:
    using Closed = std::function<void(bool watched)>;

    static void Describe(Schema<AdCard>& schema);
    // False when the card has no layout.
    static bool Open(bool stopGameTime, Closed closed);

    void Update() override;
    void Click_Close();

private:
    void Refresh();
    bool IsWatched() const { return mShownFor >= mSeconds; }

    float mSeconds = 5;
    Ref<Label> mCountdown;
    Ref<ProgressBar> mProgress;
    Ref<Node> mWaiting;
    Ref<Node> mWatched;

    float mShownFor = 0;
    std::optional<float> mTimeScaleBefore;
    Closed mClosed;
};

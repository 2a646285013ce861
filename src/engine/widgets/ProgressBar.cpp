/*
 * Holds a value between 0 and 1 and shows it through an optional fill sprite and an optional
 * thumb; the slider turns pointer positions into that value.
 */
#include "engine/widgets/ProgressBar.h"

#include "engine/layout/Schema.h"
#include "engine/widgets/Sprite.h"

REGISTER_COMPONENT(ProgressBar, Component);
REGISTER_COMPONENT(Slider, ProgressBar);

void ProgressBar::Describe(Schema<ProgressBar>& schema) {
    schema.Field("fill", &ProgressBar::mFill);
    schema.Field("thumb", &ProgressBar::mThumb);
    schema.Field("value", &ProgressBar::mValue);
}

void ProgressBar::SetValue(float value) {
    // NaN fails the comparison and so becomes 0.
    mValue = value > 0 ? std::min(value, 1.0f) : 0;
    if (mFill) mFill->SetFill(mValue);
    if (mThumb) mThumb->SetX(GetNode().Box().At(Vec2{mValue}).x);
}

void Slider::Describe(Schema<Slider>& schema) {
    schema.Field("changed", &Slider::changed);
}

void Slider::OnCreate() {
    ProgressBar::OnCreate();
    GetNode().GetOrAdd<Collider>();
}

void Slider::OnGrab(Vec2 worldPoint) {
    const Rect box = GetNode().Box();
    // In a box from -100 to 100, a local x of 50 gives 150 / 200 = 0.75.
    SetValue(Ratio(GetNode().WorldToLocal(worldPoint).x - box.min.x, box.Size().x));
    changed();
}

void SetValue(ProgressBar* bar, float value) {
    if (bar) bar->SetValue(value);
}

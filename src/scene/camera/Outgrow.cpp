/*
 * Keeps the size from the layout and recomputes from it at each window resize, so that repeated
 * resizes do not add up.
 */
#include "scene/camera/Outgrow.h"

#include "engine/layout/Schema.h"
#include "engine/render/Screen.h"

REGISTER_COMPONENT(Outgrow, Component);

void Outgrow::Describe(Schema<Outgrow>& schema) {
    schema.Field("views", &Outgrow::mViews);
}

void Outgrow::OnCreate() {
    mLaidOutSize = GetNode().Size();
    Screen::Resized().Add(this, &Outgrow::Fit);
    Fit();
}

void Outgrow::Fit() {
    GetNode().SetSize(mLaidOutSize + Screen::ViewSize() * mViews);
}

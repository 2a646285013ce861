#pragma once

#include "foundation/BVBehaviour.h"

class GuestSatisfaction;
class Label;
class Sprite;

// Shows the served and the lost guests of one building type, which is the cell's place in its list.
class GuestSatisfactionCell final : public BVBehaviour {
public:
    static void Describe(Schema<GuestSatisfactionCell>& schema);

    void TypeIconSetting();
    void StatSetting();

    void OnEnable() override;

private:
    GuestSatisfaction* Record() const;

    bool mIsSetUp = false;
    Ref<Sprite> mTypeIcon;
    Ref<Label> mTypeName;
    Ref<Label> GoodValue_Top;
    Ref<Label> BadValue_Top;
    Ref<Label> GoodValue_Bottom;
    Ref<Label> BadValue_Bottom;
};

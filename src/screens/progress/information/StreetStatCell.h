#pragma once

#include "foundation/BVBehaviour.h"

class Label;
class Sprite;

enum class StreetStat { CumulativeRevenue, CumulativeGuest, GuestStatisfy };

// One lifetime figure of the street information, chosen by the cell's place among its siblings.
class StreetStatCell final : public BVBehaviour {
public:
    static void Describe(Schema<StreetStatCell>& schema);

    StreetStat Stat() const { return static_cast<StreetStat>(ChildNum()); }
    void Refresh();

    void Start() override;

private:
    Ref<Sprite> miconsprite;
    Ref<Label> mStatLangName;
    Ref<Label> mStatvalue;
};

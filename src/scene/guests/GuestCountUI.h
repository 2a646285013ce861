#pragma once

#include <vector>

#include "engine/scene/Node.h"

class GuestObject;
class Label;

// Shows how many guests are on the street.
class GuestCountUI final : public Component {
public:
    static void Describe(Schema<GuestCountUI>& schema);

    void Update() override;

private:
    Ref<Label> mTotalGuest;
};

// Remembers the guests that are reported to it.
class TriggerCollider final : public Component {
public:
    void SetLIstAdd(GuestObject* guest);

    std::vector<Ref<GuestObject>> guests;
};

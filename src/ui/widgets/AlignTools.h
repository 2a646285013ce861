#pragma once

#include <vector>

#include "engine/scene/Node.h"

class AlignTools;

// Measures its node for an `AlignTools`, which places it by its origin: give it a centred pivot.
class AlignItem final : public Component {
public:
    // What gives the natural size. `SpriteRenderer` is the picture's own size in hundreds of pixels.
    enum class ItemType { Sprite, Label, Collider, SpriteTable, Texture, Fixed, SpriteRenderer, totalCheckType };

    static void Describe(Schema<AlignItem>& schema);

    // The natural size, raised to `FixedSize` and scaled with the node.
    Vec2 Size() const { return glm::max(NaturalSize(), FixedSize) * GetNode().Scale(); }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    bool IsActive() const { return GetNode().IsActive(); }
    void SetIsActive(bool active) { GetNode().SetActive(active); }

    // The tool that laid it out last.
    Ref<AlignTools> alignTools;
    Vec2 FixedSize{0};

private:
    Vec2 NaturalSize() const;

    ItemType Type = ItemType::Sprite;
};

// Packs its active items edge to edge: to the right in a row, and upwards in a column.
class AlignTools final : public Component {
public:
    // The part of the line that lies on the origin. In a column `Left` is the bottom.
    enum class Align { Left, Right, Center };

    static void Describe(Schema<AlignTools>& schema);

    // These two lay out at once, after which being enabled no longer does.
    void EarlySetAllign() { BeforeSetAllign(defaultAlign, margin); }
    void BeforeSetAllign(Align type, float interval);
    // These lay out at the end of the frame, and not at all on an inactive node.
    void SetAllign() { SetAllign(defaultAlign); }
    void SetAllign(Align type) { SetAllign(type, margin); }
    void SetAllign(Align type, float interval) { StartRoutine(LateSetAlign(type, interval)); }

    void OnEnable() override;

    Align defaultAlign = Align::Left;
    float margin = 30;

private:
    Routine LateSetAlign(Align type, float interval);
    void LayOut(Align type, float interval);
    void Pack(int axis, Align type, float interval);

    std::vector<Ref<AlignItem>> AlignItems;
    bool alignHorizontal = true;
    bool alignVerticle = false;
    std::vector<AlignItem*> m_activeAlignItems;
    bool m_beforeAllign = false;
};

ENUM_NAMES(AlignItem::ItemType, "Sprite", "Label", "Collider", "SpriteTable", "Texture", "Fixed", "SpriteRenderer",
           "totalCheckType");
ENUM_NAMES(AlignTools::Align, "Left", "Right", "Center");

// Lays out at once. Accepts an absent reference.
void Realign(AlignTools* tools);

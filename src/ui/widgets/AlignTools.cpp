/*
 * Lines up items along one or both axes by measuring each active one and setting its position.
 * Layout runs either at once or at the end of the frame, and both ways end in LayOut, which
 * collects the active items again each time. Nothing watches the items, so a change of size or
 * visibility needs a new call.
 */
#include "ui/widgets/AlignTools.h"

#include "engine/input/Collider.h"
#include "engine/layout/Schema.h"
#include "engine/render/Pictures.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/numbers/SpriteTable.h"

REGISTER_COMPONENT(AlignItem, Component);
REGISTER_COMPONENT(AlignTools, Component);

void AlignItem::Describe(Schema<AlignItem>& schema) {
    schema.Field("Type", &AlignItem::Type);
    schema.Field("FixedSize", &AlignItem::FixedSize);
}

Vec2 AlignItem::NaturalSize() const {
    constexpr float kPixelsPerUnit = 100;
    const Node& node = GetNode();
    switch (Type) {
        case ItemType::Sprite:
        case ItemType::Texture:
            if (auto* sprite = node.Get<Sprite>()) return sprite->Size();
            break;
        case ItemType::Label:
            if (auto* label = node.Get<Label>()) return label->TextBox().Size();
            break;
        case ItemType::Collider:
            if (const auto* collider = node.Get<Collider>()) {
                const Rect area = collider->Area();
                return {area.Size().x, node.ToRoot()(area).Size().y / kUnitsPerWorldUnit};
            }
            break;
        case ItemType::SpriteTable:
            // Gives no height, so a column takes it from FixedSize.
            if (const auto* table = node.Get<SpriteTable>()) return {table->TotalWidth(), 0};
            break;
        case ItemType::SpriteRenderer:
            if (const auto* sprite = node.Get<Sprite>(); sprite && sprite->GetPicture()) {
                return sprite->GetPicture()->size / kPixelsPerUnit;
            }
            break;
        // Zero lets FixedSize alone decide, as it also does when the expected widget is absent.
        case ItemType::Fixed:
        case ItemType::totalCheckType: break;
    }
    return Vec2{0};
}

void AlignTools::Describe(Schema<AlignTools>& schema) {
    schema.Field("AlignItems", &AlignTools::AlignItems);
    schema.Field("defaultAlign", &AlignTools::defaultAlign);
    schema.Field("margin", &AlignTools::margin);
    schema.Field("alignHorizontal", &AlignTools::alignHorizontal);
    schema.Field("alignVerticle", &AlignTools::alignVerticle);
}

void AlignTools::OnEnable() {
    if (!m_beforeAllign) SetAllign();
}

void AlignTools::BeforeSetAllign(Align type, float interval) {
    LayOut(type, interval);
    m_beforeAllign = true;
}

Routine AlignTools::LateSetAlign(Align type, float interval) {
    // Sizes and active states are read after this wait, so changes made earlier in the frame
    // count.
    co_await EndOfFrame{};
    LayOut(type, interval);
}

void AlignTools::LayOut(Align type, float interval) {
    m_activeAlignItems.clear();
    for (AlignItem* item : AlignItems) {
        if (!item) continue;
        // Set on inactive items too, so they also know their tool.
        item->alignTools = this;
        if (item->IsActive()) m_activeAlignItems.push_back(item);
    }
    if (alignHorizontal) Pack(0, type, interval);
    if (alignVerticle) Pack(1, type, interval);
}

void AlignTools::Pack(int axis, Align type, float interval) {
    // Starts one gap short, so that gaps count only between items: sizes 100 and 50 with a gap of
    // 30 give 180.
    float length = -interval;
    for (const AlignItem* item : m_activeAlignItems) length += item->Size()[axis] + interval;

    // For a centred line of 180 the edge starts at -90; the items of 100 and 50 then get their
    // centres at -40 and 65, and the line ends at 90.
    float edge = type == Align::Left ? 0 : type == Align::Center ? -length / 2 : -length;
    for (const AlignItem* item : m_activeAlignItems) {
        const float size = item->Size()[axis];
        Vec2 position = item->GetNode().Position();
        // Only this axis changes, so the other coordinate survives and both passes can run in
        // turn.
        position[axis] = edge + size / 2;
        item->GetNode().SetPosition(position);
        edge += size + interval;
    }
}

void Realign(AlignTools* tools) {
    if (tools) tools->EarlySetAllign();
}

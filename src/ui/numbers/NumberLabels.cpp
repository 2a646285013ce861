/*
 * Draws numbers by moving child quads into place and pointing each one's texture offset at a
 * digit's cell. Both labels take digits from the ones place, cap the count at the quads they have,
 * and scale the spare quads to zero. UINumberLabel lays itself out in every Update, while
 * UINumberUVLabel does so only when SetValue brings a change, and works out its cells from the
 * grid on the first redraw.
 */
#include "ui/numbers/NumberLabels.h"

#include "engine/layout/Schema.h"
#include "engine/widgets/Sprite.h"
#include "ui/numbers/Digits.h"

REGISTER_COMPONENT(DigitQuads, Component);
REGISTER_COMPONENT(UINumberLabel, DigitQuads);
REGISTER_COMPONENT(UINumberUVLabel, DigitQuads);

void DigitQuads::Describe(Schema<DigitQuads>& schema) {
    schema.Field("fontDefWidthPrefix", &DigitQuads::fontDefWidthPrefix);
}

std::vector<Vec2> DigitQuads::DefaultOffsets() {
    std::vector<Vec2> cells;
    // Rows count from the bottom of the sheet, so 0 is in the top one. Digit 6 is in column 2 and
    // row 2, which gives {0.4375, 0.5}.
    for (int digit = 0; digit < 10; ++digit) cells.push_back(Vec2(digit % 4, 3 - digit / 4) * Vec2{0.21875f, 0.25f});
    return cells;
}

Vec2 DigitQuads::ForDigit(const std::vector<Vec2>& table, int digit) {
    // The tables can be set from a layout, so one with fewer than ten entries gives zero for the
    // digits it lacks.
    return digit < std::ssize(table) ? table[digit] : Vec2{0};
}

float DigitQuads::Adjustment(int digit) const {
    return digit < std::ssize(fontDefWidthPrefix) ? fontDefWidthPrefix[digit] : 0;
}

void DigitQuads::ShowQuad(int index, float x, Vec2 offset, Vec2 scale) {
    Node* quad = GetNode().Child(index);
    if (!quad) return;
    quad->SetPosition({x, 0});
    quad->SetScale(scale);
    if (auto* texture = quad->Get<Texture>()) texture->SetOffset(offset);
}

// Scale hides a quad here, and ShowQuad sets it again when the number grows. The loop ends at the
// first index without a child.
void DigitQuads::HideQuadsFrom(int index) {
    while (Node* quad = GetNode().Child(index++)) quad->SetScale(0);
}

void UINumberLabel::Describe(Schema<UINumberLabel>& schema) {
    schema.Field("fontDefWidth", &UINumberLabel::fontDefWidth);
    schema.Field("fontSize", &UINumberLabel::fontSize);
    schema.Field("labelAlign", &UINumberLabel::labelAlign);
    schema.Field("alpha", &UINumberLabel::alpha);
    schema.Field("value", &UINumberLabel::value);
    schema.Field("offsets", &UINumberLabel::offsets);
}

void UINumberLabel::Update() {
    value = std::max(value, 0);
    // With five quads, 1234567 is drawn as 34567.
    const int count = std::min(Digits::intLen(value), GetNode().ChildCount());
    const bool fromLeft = labelAlign == LabelAlign::Left;
    const float direction = fromLeft ? 1 : -1;

    float x = 0;
    for (int i = 0; i < count; ++i) {
        const int place = fromLeft ? count - 1 - i : i;
        const int digit = Digits::get(value, place);
        // The adjustment applies on both sides of a digit, except on the outer side of the first.
        // For 12 aligned right with the defaults, the 2 is at 0, x moves by 28 to -28, the 1 takes
        // back 9 and is drawn at -19, and x ends at -42.
        if (i > 0) x += direction * Adjustment(digit);
        ShowQuad(place, x, ForDigit(offsets, digit), fontSize);
        x += direction * (Adjustment(digit) + fontDefWidth);
    }
    HideQuadsFrom(count);
    // Moves the node by half the advance of a zero, and when centred also by half the run. For the
    // 12 above, that is -14 aligned right and (-28 + 42) / 2 = 7 centred.
    GetNode().SetPosition(
        {(direction * (Adjustment(0) + fontDefWidth) - (labelAlign == LabelAlign::Center ? x : 0)) / 2, 0});

    if (std::exchange(m_appliedAlpha, alpha) == alpha) return;
    // Includes the hidden quads, so a digit that appears later already has the right alpha.
    for (Node* quad : GetNode().Children()) quad->SetAlpha(alpha);
}

void UINumberUVLabel::Describe(Schema<UINumberUVLabel>& schema) {
    schema.Field("colCnt", &UINumberUVLabel::colCnt);
    schema.Field("rowCnt", &UINumberUVLabel::rowCnt);
    schema.Field("prefixCnt", &UINumberUVLabel::prefixCnt);
    schema.Field("typeCnt", &UINumberUVLabel::typeCnt);
    schema.Field("fontDefWidth", &UINumberUVLabel::fontDefWidth);
    schema.Field("rightAlign", &UINumberUVLabel::rightAlign);
    schema.Field("IsUseFrontIcon", &UINumberUVLabel::IsUseFrontIcon);
    schema.Field("IsUseBackIcon", &UINumberUVLabel::IsUseBackIcon);
    schema.Field("frontFontDefWidthPrefix", &UINumberUVLabel::frontFontDefWidthPrefix);
    schema.Field("backFontDefWidthPrefix", &UINumberUVLabel::backFontDefWidthPrefix);
    schema.Field("frontFontSize", &UINumberUVLabel::frontFontSize);
    schema.Field("backFontSize", &UINumberUVLabel::backFontSize);
    schema.Field("frontFontOffsets", &UINumberUVLabel::frontFontOffsets);
    schema.Field("frontFontOffsets_type2", &UINumberUVLabel::frontFontOffsets_type2);
    schema.Field("frontFontOffsets_type3", &UINumberUVLabel::frontFontOffsets_type3);
    schema.Field("backFontOffsets", &UINumberUVLabel::backFontOffsets);
    schema.Field("backFontOffsets_type2", &UINumberUVLabel::backFontOffsets_type2);
    schema.Field("backFontOffsets_type3", &UINumberUVLabel::backFontOffsets_type3);
    schema.Field("offsets", &UINumberUVLabel::offsets);
    schema.Field("offsets_type2", &UINumberUVLabel::offsets_type2);
    schema.Field("offsets_type3", &UINumberUVLabel::offsets_type3);
    schema.Field("size", &UINumberUVLabel::size);
}

void UINumberUVLabel::ReadGridOnce() {
    // Runs once because prefixCnt, the first cell to read, is itself used as the counter and moves
    // on. Without a positive column and row count the offsets keep their present values.
    if (std::exchange(m_isInit, true) || colCnt <= 0 || rowCnt <= 0) return;
    const auto nextCell = [this] {
        const int cell = prefixCnt++;
        // Cells run from the top left, but offsets count from the bottom. On a 7 by 7 grid, cell 8
        // is in column 1 of the second row and gives {1/7, 5/7}.
        return Vec2(cell % colCnt, rowCnt - 1 - cell / colCnt) / Vec2(colCnt, rowCnt);
    };
    // A block runs in drawing order, from the right: the icon after the number, the digits, the icon before it.
    for (int type = 0; type < std::min(typeCnt, kVariants); ++type) {
        const Variant variant = VariantAt(type);
        // With both icons, the back one takes the first cell of the block and the front one the
        // last. Alone, the front icon takes the first cell, and the back icon the one after the
        // digits.
        if (IsUseFrontIcon) (IsUseBackIcon ? variant.back : variant.front) = nextCell();
        variant.digits.resize(10);
        std::ranges::generate(variant.digits, nextCell);
        if (IsUseBackIcon) (IsUseFrontIcon ? variant.front : variant.back) = nextCell();
    }
}

void UINumberUVLabel::SetValue(int value, int type) {
    if (value == m_value && type == m_currentType) return;
    m_value = std::max(value, 0);
    m_currentType = type;
    // An unknown type keeps the variant last shown, while m_currentType still remembers the
    // request, so repeating it does not redraw.
    if (type >= 0 && type < kVariants) mShownType = type;
    Redraw();
}

UINumberUVLabel::Variant UINumberUVLabel::VariantAt(int type) {
    if (type == 1) return {offsets_type2, frontFontOffsets_type2, backFontOffsets_type2};
    if (type == 2) return {offsets_type3, frontFontOffsets_type3, backFontOffsets_type3};
    // The members are references to this label's own fields, so ReadGridOnce fills those fields by
    // writing to the result.
    return {offsets, frontFontOffsets, backFontOffsets};
}

void UINumberUVLabel::Redraw() {
    ReadGridOnce();
    const Variant variant = VariantAt(mShownType);
    // Each icon in use takes one quad away from the digits.
    const int count = std::min(Digits::intLen(m_value), GetNode().ChildCount() - IsUseBackIcon - IsUseFrontIcon);
    float x = 0;
    int quad = 0;
    if (IsUseBackIcon) {
        ShowQuad(quad++, x, variant.back, backFontSize);
        x -= backFontDefWidthPrefix + fontDefWidth;
    }
    for (int place = 0; place < count; ++place) {
        const int digit = Digits::get(m_value, place);
        if (quad > 0) x -= Adjustment(digit);
        ShowQuad(quad++, x, ForDigit(variant.digits, digit), ForDigit(size, digit));
        // Nothing is added after the last quad, so x ends at the leftmost one and can serve for
        // centring.
        if (place < count - 1 || IsUseFrontIcon) x -= Adjustment(digit) + fontDefWidth;
    }
    if (IsUseFrontIcon) {
        x -= frontFontDefWidthPrefix;
        ShowQuad(quad++, x, variant.front, frontFontSize);
    }
    HideQuadsFrom(quad);
    // With a width of 38 and no icons, 12 ends at x = -25, and the node moves to 12, a whole
    // number.
    if (!rightAlign) GetNode().SetPosition({-std::trunc(x / 2), 0});

    if (std::exchange(m_appliedAlpha, m_alpha) == m_alpha) return;
    // Switches activity and not scale, so showing the label again does not reveal the spare quads.
    for (Node* child : GetNode().Children()) child->SetActive(m_alpha == 1);
}

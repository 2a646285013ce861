#pragma once

#include "engine/scene/Node.h"

// What the digit labels share. Their children are textures of size 1, each a window onto one cell of a digit sheet such
// as "Texture/digits". Of a number that is too long, the lowest digits are drawn.
class DigitQuads : public Component {
public:
    static void Describe(Schema<DigitQuads>& schema);

protected:
    DigitQuads() = default;

    // The cells of 0 to 9 on a sheet of four columns.
    static std::vector<Vec2> DefaultOffsets();
    static Vec2 ForDigit(const std::vector<Vec2>& table, int digit);

    float Adjustment(int digit) const;
    void ShowQuad(int index, float x, Vec2 offset, Vec2 scale);
    void HideQuadsFrom(int index);

private:
    std::vector<float> fontDefWidthPrefix{-4, -9, -4, -5, -4, -4, -5, -3, -7, -2};
};

// Draws `value` in every frame.
class UINumberLabel final : public DigitQuads {
public:
    static void Describe(Schema<UINumberLabel>& schema);

    enum class LabelAlign { Left, Right, Center };

    void SetValue(int number) { value = number; }
    void SetAlpha(float opacity) { alpha = opacity; }

    void Update() override;

private:
    float fontDefWidth = 32;
    Vec2 fontSize{28, 32};
    LabelAlign labelAlign = LabelAlign::Right;
    float alpha = 0;
    float m_appliedAlpha = -1;
    int value = 1234567890;
    std::vector<Vec2> offsets = DefaultOffsets();
};
ENUM_NAMES(UINumberLabel::LabelAlign, "Left", "Right", "Center");

// Draws a number in one of three colour variants of a grid sheet, with an icon before and after it if asked.
class UINumberUVLabel final : public DigitQuads {
public:
    static void Describe(Schema<UINumberUVLabel>& schema);

    // Redraws at once, if either has changed.
    void SetValue(int value, int type);
    // For all such labels, from their next redraw on. Anything but 1 hides them.
    static void SetAlpha(float alpha) { m_alpha = alpha; }

private:
    struct Variant {
        std::vector<Vec2>& digits;
        Vec2& front;
        Vec2& back;
    };
    static constexpr int kVariants = 3;

    void ReadGridOnce();
    Variant VariantAt(int type);
    void Redraw();

    static inline float m_alpha = 1;

    int colCnt = 7;
    int rowCnt = 7;
    int prefixCnt = 0;
    int typeCnt = 1;
    int fontDefWidth = 38;
    bool rightAlign = true;
    bool IsUseFrontIcon = false;
    bool IsUseBackIcon = false;
    int frontFontDefWidthPrefix = 0;
    int backFontDefWidthPrefix = 0;
    Vec2 frontFontSize{0};
    Vec2 backFontSize{0};
    Vec2 frontFontOffsets{0}, frontFontOffsets_type2{0}, frontFontOffsets_type3{0};
    Vec2 backFontOffsets{0}, backFontOffsets_type2{0}, backFontOffsets_type3{0};
    std::vector<Vec2> offsets = DefaultOffsets();
    std::vector<Vec2> offsets_type2 = DefaultOffsets();
    std::vector<Vec2> offsets_type3 = DefaultOffsets();
    std::vector<Vec2> size = DefaultOffsets();

    bool m_isInit = false;
    int m_value = 1234567890;
    int m_currentType = 0;
    int mShownType = 0;
    float m_appliedAlpha = 1;
};

#pragma once

#include "engine/widgets/Sprite.h"
#include "ui/numbers/AutoSpriteAnim.h"

// A digit, comma or icon of a `SpriteTable`.
class SpriteTableItem final : public Component {
public:
    static void Describe(Schema<SpriteTableItem>& schema);

    enum class ItemType { Number, Comma, Icon, None };

    void Init();

    Sprite* SpriteImage() const { return Target().Get<Sprite>(); }
    AutoSpriteAnim* SpriteAnim() const { return Target().Get<AutoSpriteAnim>(); }
    bool IsAnimation() const { return SpriteAnim() != nullptr; }
    bool IsActive() const { return m_isActive; }
    int SingleDigit() const { return m_singleDigit; }
    float Width() const { return m_width; }

private:
    friend class SpriteTable;

    const Node& Target() const { return targetTransform ? *targetTransform : GetNode(); }
    float Left() const { return FixedMargin ? LeftMargin : m_width / 2; }
    float Right() const { return FixedMargin ? RightMargin : m_width / 2; }

    ItemType Type = ItemType::Number;
    bool FixedMargin = false;
    float LeftMargin = 0;
    float RightMargin = 0;
    Ref<Node> targetTransform;
    bool m_isActive = false;
    int m_singleDigit = 0;
    float m_width = 0;
};
ENUM_NAMES(SpriteTableItem::ItemType, "Number", "Comma", "Icon", "None");

// A score built from the right out of sprites, whose digits can spin and stop one after another.
class SpriteTable final : public Component {
public:
    static void Describe(Schema<SpriteTable>& schema);

    enum class Align { Left, Right, Center };

    // The entries show in the next frame. A negative number is only recorded.
    void SetNumber(int number);
    // Shows the first `count` icons.
    void ShowIcon(int count);

    int Num() const { return m_num; }
    float TotalWidth() const { return m_totalWidth; }
    bool IsScoring() const { return m_isScoring; }

    void OnCreate() override { _init(); }
    void Update() override;

private:
    using Items = std::vector<Ref<SpriteTableItem>>;

    void _init();
    Items ActiveItems() const;
    // Gives the width of the row.
    float Pack(const Items& items) const;
    void LayOut(const Items& items);
    void Score();

    // From the right.
    Items spriteItemArray;
    Items spriteIconItemArray;
    bool IsPlayAnimation = false;
    std::string strSpriteNumNamePrefix = "score_num_";
    std::string strSpriteNumNamePostfix;
    Align align = Align::Center;
    float WidthRate = 1;
    float xScale = 1;
    float m_scoringTime = 0.4f;

    int m_num = 0;
    float m_totalWidth = 0;
    bool m_isNumberSet = false;
    bool m_isScoring = false;
    float m_scoringTimer = 0;
    size_t m_scoringIndex = 0;
    bool m_isInited = false;
    Vec2 defaultLocalPosition{0};
};
ENUM_NAMES(SpriteTable::Align, "Left", "Right", "Center");

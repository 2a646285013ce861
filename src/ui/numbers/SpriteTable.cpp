/*
 * Shows a number or a count of icons on a row of items, packed from right to left. SetNumber picks
 * the digit pictures and lays the row out at once, but leaves switching the items on and off to
 * the next Update. If animation is on, Update also starts the scoring, in which the spinning
 * digits stop one after another. ShowIcon switches its icons at once and has no scoring.
 */
#include "ui/numbers/SpriteTable.h"

#include "engine/base/Time.h"
#include "engine/layout/Schema.h"
#include "engine/render/Pictures.h"
#include "foundation/util/Widgets.h"

REGISTER_COMPONENT(SpriteTableItem, Component);
REGISTER_COMPONENT(SpriteTable, Component);

void SpriteTableItem::Describe(Schema<SpriteTableItem>& schema) {
    schema.Field("Type", &SpriteTableItem::Type);
    schema.Field("FixedMargin", &SpriteTableItem::FixedMargin);
    schema.Field("LeftMargin", &SpriteTableItem::LeftMargin);
    schema.Field("RightMargin", &SpriteTableItem::RightMargin);
    schema.Field("targetTransform", &SpriteTableItem::targetTransform);
}

void SpriteTableItem::Init() {
    m_isActive = false;
    GetNode().SetActive(false);
}

void SpriteTable::Describe(Schema<SpriteTable>& schema) {
    schema.Field("spriteItemArray", &SpriteTable::spriteItemArray);
    schema.Field("IsPlayAnimation", &SpriteTable::IsPlayAnimation);
    schema.Field("strSpriteNumNamePrefix", &SpriteTable::strSpriteNumNamePrefix);
    schema.Field("strSpriteNumNamePostfix", &SpriteTable::strSpriteNumNamePostfix);
    schema.Field("align", &SpriteTable::align);
    schema.Field("WidthRate", &SpriteTable::WidthRate);
    schema.Field("xScale", &SpriteTable::xScale);
    schema.Field("m_scoringTime", &SpriteTable::m_scoringTime);
}

void SpriteTable::_init() {
    // Runs once, before the node is first moved, so defaultLocalPosition is the layout's own
    // position, from which LayOut measures each shift.
    if (std::exchange(m_isInited, true)) return;
    // Later loops use the items without a null check.
    std::erase_if(spriteItemArray, [](const auto& item) { return !item; });
    for (const auto& item : spriteItemArray) {
        item->Init();
        if (item->Type == SpriteTableItem::ItemType::Icon) spriteIconItemArray.push_back(item);
    }
    defaultLocalPosition = GetNode().Position();
}

void SpriteTable::SetNumber(int number) {
    _init();
    m_num = number;
    // A negative number is stored, but the row stays as it was.
    if (number < 0) return;
    m_isNumberSet = true;
    bool exhausted = false;
    for (const auto& item : spriteItemArray) {
        // The array starts at the ones place. Once the digits run out, only icons stay active, so
        // an item of another type placed after three digits is active for 1234 but not for 123.
        item->m_isActive = !exhausted || item->Type == SpriteTableItem::ItemType::Icon;
        if (exhausted || item->Type != SpriteTableItem::ItemType::Number) continue;
        item->m_singleDigit = number % 10;
        Util::SetUISpriteFileName(item->SpriteImage(),
                                  strSpriteNumNamePrefix + std::to_string(number % 10) + strSpriteNumNamePostfix, true);
        number /= 10;
        // Tested after a digit is written, so 0 still shows one digit.
        exhausted = number == 0;
    }
    LayOut(ActiveItems());
}

void SpriteTable::ShowIcon(int count) {
    _init();
    if (count < 0 || count > std::ssize(spriteIconItemArray)) return;
    for (int i = 0; const auto& icon : spriteIconItemArray) {
        icon->m_isActive = i++ < count;
        SetActive(icon, icon->m_isActive);
    }
    // Takes the first `count` icons in reverse. Pack begins at the right, so the first icon ends
    // up leftmost.
    LayOut(Items(spriteIconItemArray.rend() - count, spriteIconItemArray.rend()));
}

void SpriteTable::Update() {
    if (std::exchange(m_isNumberSet, false)) {
        for (const auto& item : spriteItemArray) {
            SetActive(item, item->m_isActive);
            if (IsPlayAnimation && item->IsAnimation()) item->SpriteAnim()->currentIndex = item->m_singleDigit;
        }
        m_scoringIndex = 0;
        m_isScoring = IsPlayAnimation;
    }
    if (m_isScoring) Score();
    // The pictures can change width while they spin, so the items are packed again in each frame
    // until scoring ends. The table's own position stays as LayOut set it.
    if (m_isScoring) Pack(ActiveItems());
}

SpriteTable::Items SpriteTable::ActiveItems() const {
    Items items = spriteItemArray;
    std::erase_if(items, [](const auto& item) { return !item->m_isActive; });
    return items;
}

float SpriteTable::Pack(const Items& items) const {
    float sum = 0;
    for (const auto& item : items) {
        const Sprite* sprite = item->SpriteImage();
        item->m_width = sprite && sprite->GetPicture() ? WidthRate * sprite->GetPicture()->size.x : 0;
        // With two items of width 20, and 12 for both Right and Left, the nodes go to -12 and -36.
        // The result is 48 - 12 + 10 = 46, as the last item counts half its picture instead of its
        // Left.
        item->GetNode().SetX(-(sum + item->Right()));
        sum += item->Right() + item->Left();
    }
    return items.empty() ? 0 : sum - items.back()->Left() + items.back()->m_width / 2;
}

void SpriteTable::LayOut(const Items& items) {
    m_totalWidth = Pack(items);
    float shift = 0;
    if (align == Align::Center) {
        shift = m_totalWidth / 2;
    } else if (align == Align::Left) {
        if (!items.empty()) shift = m_totalWidth - items.back()->m_width / 2;
    } else {
        // Passes over items without a picture, whose width is 0.
        const auto first = std::ranges::find_if(items, [](const auto& item) { return item->m_width != 0; });
        if (first != items.end()) shift = (*first)->m_width / 2;
    }
    // Starts from the stored position and not the present one, so repeated calls do not add up.
    // Centred, a total of 46 with an xScale of 1 moves the table by 23.
    GetNode().SetX(xScale * shift + defaultLocalPosition.x);
}

void SpriteTable::Score() {
    if (m_scoringIndex >= spriteItemArray.size()) {
        m_isScoring = false;
        return;
    }
    const SpriteTableItem& item = *spriteItemArray[m_scoringIndex];
    if (AutoSpriteAnim* spin = item.SpriteAnim(); spin && item.m_isActive) {
        m_scoringTimer += Time::Delta();
        // The digit spins for longer than m_scoringTime and then on until its own picture comes
        // up. The check has to precede Stop, which sets currentIndex back to 0.
        if (m_scoringTimer <= m_scoringTime || spin->currentIndex != item.m_singleDigit) return;
        spin->Stop();
        m_scoringTimer = 0;
    }
    // Items that are inactive or have no animation take one frame each and do not wait.
    ++m_scoringIndex;
}

#pragma once

#include <optional>
#include <string>

#include "engine/base/EnumNames.h"
#include "foundation/tables/RowTable.h"

class RewardPoolData;

enum class ShopType { Package, Diamond, Other };
ENUM_NAMES(ShopType, "Package", "Diamond", "Other");

enum class PriceType { Gold, Diamond, Cash, AD, Ticket };
ENUM_NAMES(PriceType, "Gold", "Diamond", "Cash", "AD", "Ticket");

enum class PurchaseLimitType { Account, Day, None };
ENUM_NAMES(PurchaseLimitType, "Account", "Day", "None");

// One offer of the shop.
class ShopData final : public BVEntity {
public:
    void Init(const JSONObject& data) override;

    // Null when the pool is missing.
    const ::RewardPoolData* RewardPoolData() const;

    ShopType Type = ShopType::Package;
    ::PriceType PriceType = ::PriceType::Gold;
    int Price = 0;
    // The part of a diamond offer that is shown as a bonus.
    int PriceIncreaseRate = 0;
    // 0 for a listed offer; for the auto touch, the id of the row that follows it.
    int Index = 0;
    std::string TagText;
    std::string IconFileName;
    std::string FrameColor;
    int RewardPoolID = 0;
    float IconScale = 0;
    std::string PurchasePopupDesc;
    ::PurchaseLimitType PurchaseLimitType = ::PurchaseLimitType::Account;
    int PurchaseLimitValue = 0;
    int LightFrameIndex = 0;
};

// The offers of the shop's three tabs.
class ShopTable final : public RowTable<ShopTable, ShopData> {
public:
    static constexpr std::string_view tableName = "ShopDatas";

    using RowTable::GetData;
    static std::vector<const ShopData*> GetData(ShopType type);
    // How often the offers of the permanent auto touch can be bought in all; none when one of them never runs out.
    static std::optional<int> AutoTouchPurchaseLimit();
};

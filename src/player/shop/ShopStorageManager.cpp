/*
 * Decides from one record for each offer id, its last purchase time and count, whether the offer
 * may be taken again. A daily count is not cleared at midnight: `Valid` merely ignores a stale
 * one, while `Get` and `Purchase` reset it. Each call of `Purchase` also saves all records, and
 * loading replaces those in memory.
 */
#include "player/shop/ShopStorageManager.h"

#include "engine/base/Math.h"
#include "engine/base/Prefs.h"
#include "foundation/Config.h"
#include "foundation/Stored.h"
#include "player/shop/ShopTable.h"

namespace {

bool IsRenewed(const ShopData& offer, const ShopStorageData& purchases) {
    return offer.PurchaseLimitType == PurchaseLimitType::Day && purchases.time.Date() != WallClock::Today();
}

}  // namespace

// A time that cannot be parsed becomes the default `DateTime` and a negative count becomes 0, so
// neither rejects the record.
std::pair<int, ShopStorageData> ShopStorageData::FromRecord(const Json& record) {
    return {record["ID"].AsInt(),
            {DateTime::Parse(record["Time"].AsString()).value_or(DateTime()), std::max(record["Count"].AsInt(), 0)}};
}

void ShopStorageData::Purchase() {
    time = WallClock::Now();
    // The sum is made in 64 bits and clamped, so a full counter stays at its maximum instead of
    // turning negative and passing the limit again.
    count = ClampToInt(int64_t{count} + 1);
}

bool ShopStorageManager::Valid(const ShopData* data) const {
    if (!data) return false;
    const auto found = mPurchases.find(data->id);
    if (found == mPurchases.end() || data->PurchaseLimitType == PurchaseLimitType::None) return true;
    // With a limit of 3, a count of 2 still passes and a count of 3 does not.
    return IsRenewed(*data, found->second) || found->second.count < data->PurchaseLimitValue;
}

const ShopStorageData* ShopStorageManager::Get(const ShopData* data) {
    const auto found = data ? mPurchases.find(data->id) : mPurchases.end();
    if (found == mPurchases.end()) return nullptr;
    if (IsRenewed(*data, found->second)) found->second.count = 0;
    return &found->second;
}

void ShopStorageManager::Purchase(const ShopData* data) {
    if (Valid(data)) {
        Prefs::SetString(Config::PURCASE_ITEM_NAME, "");
        ShopStorageData& purchases = mPurchases[data->id];
        // This has to come before `Purchase`, which sets the time to now and so hides that the
        // count is from another day.
        if (IsRenewed(*data, purchases)) purchases.count = 0;
        purchases.Purchase();
    }
    SaveDatas();
}

void ShopStorageManager::LoadDatas() {
    mPurchases.clear();
    // Of an offer stored twice, the record with more purchases counts, so that a repeat never makes a limited offer
    // buyable again.
    bool sound = true;
    const auto offers = Stored::GetRecordsByRow(
        Config::SAVE_SHOP_STORAGE_KEY, &ShopStorageData::FromRecord, [](const auto& offer) { return offer.first; },
        [](const auto& kept, const auto& later) { return later.second.count > kept.second.count; }, sound);
    mPurchases.insert(offers.begin(), offers.end());
    if (!sound) SaveDatas();
}

void ShopStorageManager::SaveDatas() const {
    Json::List stored;
    for (const auto& [id, purchases] : mPurchases) {
        stored.push_back(Json::Map{{"ID", id}, {"Time", purchases.time.ToString()}, {"Count", purchases.count}});
    }
    Stored::SetJson(Config::SAVE_SHOP_STORAGE_KEY, std::move(stored));
}

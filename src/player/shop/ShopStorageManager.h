#pragma once

#include <map>

#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "foundation/ZK_Singleton.h"

class ShopData;

// When an offer was last taken, and how often that counts towards its limit.
struct ShopStorageData {
    // A stored record: the offer's id and its purchases. Throws `JsonError` when it is not one.
    static std::pair<int, ShopStorageData> FromRecord(const Json& record);

    void Purchase();

    DateTime time;
    int count = 0;
};

// Keeps the shop's offers within their daily and lifetime limits.
class ShopStorageManager : public ZK_Singleton<ShopStorageManager> {
public:
    // The offer may be taken now.
    bool Valid(const ShopData* data) const;
    // Null for an offer never taken. A daily count from another day is reset first.
    const ShopStorageData* Get(const ShopData* data);
    // Counts the offer as taken, unless its limit is reached.
    void Purchase(const ShopData* data);

    void LoadDatas();
    void SaveDatas() const;

private:
    std::map<int, ShopStorageData> mPurchases;
};

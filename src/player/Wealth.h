#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/base/Event.h"
#include "foundation/ZK_Singleton.h"
#include "world/buildings/BuildingTypes.h"

// The player's three currencies. Every reward, price and payment passes through here.
class Wealth : public ZK_Singleton<Wealth> {
public:
    static constexpr int64_t kStartingGold = 5000;

    Wealth() { LoadLocalDatas(); }

    int64_t Gold() const { return mGold; }
    int64_t Diamond() const { return mDiamond; }
    int64_t VipGachaTicket() const { return mTicket; }
    // These neither notify nor store; the `Save` functions do both.
    void SetGold(int64_t gold) { mGold = gold; }
    void SetDiamond(int64_t diamonds) { mDiamond = diamonds; }
    void SetVipGachaTicket(int64_t tickets) { mTicket = tickets; }

    void AddGold(int64_t v);
    void AddDiamond(int v);
    void AddTicket(int v);

    // False, with nothing changed, when the balance is short.
    bool UseGold(int64_t v);
    bool UseDiamond(int v);
    bool UseTicket(int v);
    // Spends gold or diamonds, never tickets.
    bool Use(WealthType type, int v);

    void SaveGoldData();
    void SaveDiamondData();
    void SaveTicketData();
    void LoadLocalDatas();

    // The name of the currency's icon.
    static std::string_view GetStringWealth(WealthType type);
    // The balance that a stored text holds: decimal digits of 0 or more. None for any other text.
    static std::optional<int64_t> ReadBalance(std::string_view text);

    Event<> ChangeGold;
    Event<> ChangeDiamond;
    Event<> ChangeTicket;

private:
    void LoadGoldData();
    void LoadDiamondData();
    void LoadTicketData();
    static void NextstreetCheck(WealthType earned);

    int64_t mGold = 0;
    int64_t mDiamond = 0;
    int64_t mTicket = 0;
};

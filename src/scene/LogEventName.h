/*
 * Gives each analytics event a value for the code and a text for the report, so that callers name
 * an event without spelling its string.
 */
#pragma once

#include "engine/base/EnumNames.h"

// The analytics events. A name that ends in an underscore is sent with a number after it.
enum class LogEventName {
    first_play,
    complete_tuto,
    upgrade_,
    buy_wineshop,
    buy_gamecenter,
    buy_hotel,
    buy_slot,
    buy_street_,
    value_,
    sell_,
    perm_auto_touch_,
    auto_touch_10,
    bus_dia,
    gacha_nor,
    gacha_vip_dia,
    gacha_vip_ticket,
    ad_auto_touch,
    ad_income_x2,
    ad_free_gold,
    ad_free_dia,
    ad_gift_dia_,
    ad_gift_ticket_x2,
    ad_gift_gold_x2,
    ad_attendance,
    ad_construction,
    ad_offline,
    ad_bus
};
// The texts stand in the order of the values above. A new event goes in at the same place in both,
// or texts and values no longer match.
ENUM_NAMES(LogEventName, "first_play", "complete_tuto", "upgrade_", "buy_wineshop", "buy_gamecenter", "buy_hotel",
           "buy_slot", "buy_street_", "value_", "sell_", "perm_auto_touch_", "auto_touch_10", "bus_dia", "gacha_nor",
           "gacha_vip_dia", "gacha_vip_ticket", "ad_auto_touch", "ad_income_x2", "ad_free_gold", "ad_free_dia",
           "ad_gift_dia_", "ad_gift_ticket_x2", "ad_gift_gold_x2", "ad_attendance", "ad_construction", "ad_offline",
           "ad_bus");

#pragma once

#include "foundation/ConfigTable.h"

// Lets a test change the table "Config", which the process reads once, and gives back the shipped one when it goes.
class ConfigChange {
public:
    ConfigChange() = default;
    ~ConfigChange() { ConfigTable::loadDatas(); }
    ConfigChange(const ConfigChange&) = delete;
    ConfigChange& operator=(const ConfigChange&) = delete;
};

/*
 * Reads a property's points, ranking and icon after the base fields.
 */
#include "world/streets/Property.h"

void PropertyData::Init(const JSONObject& data) {
    BVEntity::Init(data);
    PropertyPoint = data.GetInt("PropertyPoint");
    BaseRanking = data.GetInt("BaseRanking");
    IconName = data.GetString("IconName");
}

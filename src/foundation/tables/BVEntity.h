#pragma once

#include <array>
#include <string>
#include <string_view>

#include "foundation/LangType.h"
#include "foundation/tables/ListDataBase.h"

class JSONObject;

// A table row: an id, and a name and a description in every language.
class BVEntity : public ListDataBase {
public:
    static constexpr int kMissingId = 9999;

    // A column of a name or a description in one language; a table without it shows the empty text.
    static bool IsLanguageColumn(std::string_view column);

    virtual ~BVEntity() = default;

    // A row class calls this and then reads its own columns.
    virtual void Init(const JSONObject& data) { setDatas(data); }
    virtual void Update(const JSONObject& data) { setDatas(data); }

    // In the current language.
    const std::string& name() const;
    const std::string& descript() const;
    const std::string& name_eng() const { return mNames[static_cast<size_t>(LangType::ENG)]; }

    int id = 0;

private:
    void setDatas(const JSONObject& data);

    std::array<std::string, kLanguageCount> mNames;
    std::array<std::string, kLanguageCount> mDescriptions;
};

/*
 * Builds one row of a draw's odds when it is created. The row's place among its siblings decides
 * both how many stars it makes and which rate it shows, while Type picks the draw and with it the
 * first grade and the list of rates.
 */
#include "engine/base/Format.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Schema.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "foundation/BVBehaviour.h"
#include "foundation/ConfigTable.h"

enum class GachaType { Basic, Rare, None };
ENUM_NAMES(GachaType, "Basic", "Rare", "None");

// A row of a draw's odds: the stars of one grade and its chance. The rows stand in the order of their grades.
class StarInfo final : public BVBehaviour {
public:
    static void Describe(Schema<StarInfo>& schema) {
        schema.Field("Type", &StarInfo::Type);
        schema.Field("mPrefab", &StarInfo::mPrefab);
        schema.Field("mstargrid", &StarInfo::mstargrid);
        schema.Field("mLabel", &StarInfo::mLabel);
    }

    void OnCreate() override {
        // None is the default, and such a row stays as it was laid out.
        if (Type == GachaType::None) return;
        CreateStar();
        SetLabel();
    }

private:
    // Child 0 stands for 1 star in the basic draw and 3 in the rare one, so child 2 gives 3 or 5.
    int StarCount() const { return ChildNum() + (Type == GachaType::Basic ? 1 : 3); }

    void CreateStar() {
        if (!mPrefab || !mstargrid) return;
        for (int i = 0; i < StarCount(); ++i) mPrefab->Instantiate(&mstargrid->GetNode());
        mstargrid->Reposition();
    }

    void SetLabel() {
        const std::vector<float>& rates =
            Type == GachaType::Basic ? ConfigTable::BasicGacha1to3StarRates() : ConfigTable::RareGacha3to5StarRates();
        // Rates are fractions, so 0.25 is shown as 25%. A row beyond the end of the list keeps its
        // label.
        if (ChildNum() < std::ssize(rates)) SetText(mLabel, Format("{0}%", rates[ChildNum()] * 100));
    }

    GachaType Type = GachaType::None;
    const Layout* mPrefab = nullptr;
    Ref<Grid> mstargrid;
    Ref<Label> mLabel;
};

REGISTER_COMPONENT(StarInfo, Component);

#pragma once

#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "foundation/BVBehaviour.h"
#include "ui/widgets/AlignTools.h"

class Layout;

// Puts its node at a side or the centre of the main camera's view.
class zkHorizontalAnchor final : public BVBehaviour {
public:
    static void Describe(Schema<zkHorizontalAnchor>& schema);

    enum class Side { Left, Center, Right };

    void Set();
    void Start() override;

private:
    Side side = Side::Left;
    // Of the view, in world units.
    float width = 0;
};
ENUM_NAMES(zkHorizontalAnchor::Side, "Left", "Center", "Right");

// Puts its node at the top, middle or bottom of the interface, clear of a tall phone's notch.
class zkVerticalAnchor final : public BVBehaviour {
public:
    static void Describe(Schema<zkVerticalAnchor>& schema);

    enum class Side { Top, Center, Bottom };

    void Set();
    void Start() override { Set(); }

private:
    Side side = Side::Top;
};
ENUM_NAMES(zkVerticalAnchor::Side, "Top", "Center", "Bottom");

// Lays out a row of labels whose pivots are on their left.
class zkHorizontalLabelAlign final : public Component {
public:
    static void Describe(Schema<zkHorizontalLabelAlign>& schema);

    // `Right` starts at the origin, as `Left` does.
    using Side = zkHorizontalAnchor::Side;

    void Set();

private:
    Side side = Side::Left;
    std::vector<Ref<Label>> m_labels;
    float Margin = 0;
};

// Stacks labels downwards.
class zkVerticalLabelAlign final : public Component {
public:
    static void Describe(Schema<zkVerticalLabelAlign>& schema);

    void Set();

private:
    std::vector<Ref<Label>> m_labels;
    float Margin = 0;
};

// A progress bar with a label such as "3/10".
class zkUILabelProgressBar final : public Component {
public:
    static void Describe(Schema<zkUILabelProgressBar>& schema);

    void ShowUI(float current, int max);

private:
    Ref<Label> m_valueLabel;
    Ref<ProgressBar> m_progressBar;
};

// Shows a number of like items in a grid: `m_item`, which lies in it, and copies of it.
class zkUIWidgetAlign final : public Component {
public:
    static void Describe(Schema<zkUIWidgetAlign>& schema);

    void Show(int count);

private:
    Ref<Grid> m_grid;
    Ref<Node> m_item;
    Ref<AlignItem> m_alignItem;
    Vec2 m_size{0};
    std::vector<Ref<Node>> m_objects;
};

#pragma once

#include "engine/scene/Node.h"

// Puts its children in cells, left to right and then downwards.
class Grid final : public Component {
public:
    static void Describe(Schema<Grid>& schema);

    Vec2 cell{100};
    // 0 is one endless row, and 1 a column.
    int columns = 0;
    // The point of the cells' centres that lies on the origin: by default the first one.
    Vec2 align{0, 1};
    // Inactive children take no cell.
    bool hideInactive = true;

    // Runs at creation. Call it after adding, removing, showing or hiding children.
    void Reposition();

    void OnCreate() override { Reposition(); }
};

// Accepts an absent reference.
void Reposition(Grid* grid);

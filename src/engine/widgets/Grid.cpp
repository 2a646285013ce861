/*
 * Sets the positions of a node's children in rows of equal cells around its origin.
 */
#include "engine/widgets/Grid.h"

#include "engine/layout/Schema.h"

REGISTER_COMPONENT(Grid, Component);

void Grid::Describe(Schema<Grid>& schema) {
    schema.MakesNode();
    schema.Field("cell", &Grid::cell);
    schema.Field("columns", &Grid::columns);
    schema.Field("align", &Grid::align);
    schema.Field("hideInactive", &Grid::hideInactive);
}

void Grid::Reposition() {
    std::vector<Node*> children = GetNode().Children();
    if (hideInactive) std::erase_if(children, [](const Node* child) { return !child->IsActive(); });
    const int count = static_cast<int>(children.size());
    // Leaving here also keeps `perRow` above 0 for the divisions below.
    if (count == 0) return;

    const int perRow = columns > 0 ? std::min(columns, count) : count;
    const Vec2 extent = Vec2(perRow - 1, (count - 1) / perRow) * cell;
    // Five children in 3 columns with cell 100 and align 0.5 both ways span 200 by 100, so the
    // first centre is at -100, 50.
    const Vec2 first{-extent.x * align.x, extent.y * (1 - align.y)};
    for (int i = 0; i < count; ++i) children[i]->SetPosition(first + Vec2(i % perRow, -(i / perRow)) * cell);
}

void Reposition(Grid* grid) {
    if (grid) grid->Reposition();
}

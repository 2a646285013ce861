/*
 * Switches a grid's children on or off by index, then repositions the grid.
 */
#include "ui/widgets/Stars.h"

#include "engine/widgets/Grid.h"

void ShowStars(Grid* stars, int count) {
    if (!stars) return;
    for (int i = 0; Node* star = stars->GetNode().Child(i); ++i) star->SetActive(i < count);
    stars->Reposition();
}

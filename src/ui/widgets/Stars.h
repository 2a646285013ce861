#pragma once

class Grid;

// Shows the first `count` children of a grid of stars and hides the rest. Accepts an absent reference.
void ShowStars(Grid* stars, int count);

#pragma once

#include "engine/scene/Node.h"

// A node of a recycling list, and the index of the entry that it shows.
struct CListViewItem {
    int m_Index = 0;
    Ref<Node> node;
};

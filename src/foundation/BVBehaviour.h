#pragma once

#include "engine/scene/Node.h"

// A component that knows its place in a row or a list.
class BVBehaviour : public Component {
public:
    // The node's position among its siblings when this was first asked, unless another has been set.
    int ChildNum() const;
    void SetChildNum(int childNum) { m_childnum = childNum; }

private:
    static constexpr int kUnknown = -1;

    mutable int m_childnum = kUnknown;
};

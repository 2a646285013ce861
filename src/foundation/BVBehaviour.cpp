/*
 * Registers the component and looks up its sibling index once, on demand.
 */
#include "foundation/BVBehaviour.h"

#include "engine/layout/Schema.h"

REGISTER_COMPONENT(BVBehaviour, Component);

int BVBehaviour::ChildNum() const {
    if (m_childnum == kUnknown) m_childnum = GetNode().SiblingIndex();
    return m_childnum;
}

#pragma once

#include "engine/scene/Component.h"

// The base of a component that runs on a time scale of its own.
class baseObject : public Component {
public:
    bool isActive() const { return m_isActive; }
    bool isPause() const { return m_isPause; }
    float timeScale() const { return m_timeScale; }
    float currentTimeScale() const { return m_timeScale; }
    virtual void SetTimeScale(float time) { m_timeScale = time; }

protected:
    bool m_isActive = false;
    bool m_isPause = false;
    float m_timeScale = 1;
};

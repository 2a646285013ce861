#pragma once

#include <typeinfo>

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

// A node at the top of the scene, named after a class.
Node& CreateNodeFor(const std::type_info& type);

// The base of a component of which there is one at a time, for as long as its node lives.
template <class T>
class UI_Singleton : public Component {
public:
    // Without one in the scene, it makes a node that carries a new one. Null from the start of quitting on, so that
    // what runs while the game shuts down neither makes new nodes nor reaches those that are going.
    static T* Instance() {
        if (Engine::IsQuitting()) return nullptr;
        if (!_instance) _instance = Node::Root().GetBelow<T>();
        if (!_instance) CreateNodeFor(typeid(T)).template Add<T>();
        return static_cast<T*>(_instance.Get());
    }
    // Makes nothing. False from the start of quitting on, as `Instance` then gives none.
    static bool HasInstance() { return !Engine::IsQuitting() && _instance != nullptr; }
    static bool IsDestroyed() { return !HasInstance(); }

    virtual void ShowUI() { GetNode().SetActive(true); }
    virtual void HideUI() {
        if (_instance) _instance->GetNode().Destroy();
    }
    virtual void Refresh() {}

protected:
    UI_Singleton() {
        if (!_instance) _instance = this;
    }

private:
    static inline Ref<UI_Singleton> _instance;
};

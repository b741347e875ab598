#pragma once

namespace Engine {

class Component;

/// Copies a component through its field declaration (VisitFields): the name, the enabled flag
/// and every declared field of `from` go to `to`, a fresh component of the same type. What a
/// type does not declare keeps the fresh component's defaults, so runtime state (tweens,
/// counters, caches) is never copied. Instantiate copies every component this way.
class FieldCopy {
public:
    static void Copy(const Component& from, Component& to);
};

}  // namespace Engine

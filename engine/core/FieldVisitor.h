#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace Engine {

class Object;

template <class T>
constexpr bool IS_REF = false;
template <class T>
constexpr bool IS_REF<Ref<T>> = true;

/// One declaration of a type's fields serves prefab loading, reference remapping on
/// Instantiate and inspection. A type lists its fields in `void VisitFields(FieldVisitor&)`.
/// A null name means "the current array element".
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    virtual void Field(const char* name, bool& value) = 0;
    virtual void Field(const char* name, int& value) = 0;
    virtual void Field(const char* name, float& value) = 0;
    virtual void Field(const char* name, double& value) = 0;
    virtual void Field(const char* name, std::string& value) = 0;
    virtual void Field(const char* name, glm::vec2& value) = 0;
    virtual void Field(const char* name, glm::vec3& value) = 0;
    virtual void Field(const char* name, glm::vec4& value) = 0;
    virtual void Field(const char* name, glm::quat& value) = 0;
    virtual void Field(const char* name, Color& value) = 0;

    /// An object reference held by id; `cast` yields the object if it has the field's type.
    /// The slot stays valid until the visit of the whole object ends.
    virtual void ObjectField(const char* name, ObjectId& id, Object* (*cast)(Object*)) = 0;

    /// Nested record: returns false to skip it.
    virtual bool BeginStruct(const char* name) = 0;
    virtual void EndStruct() = 0;
    /// List: the visitor may change `size` (a reader sets it from its data).
    virtual bool BeginArray(const char* name, size_t& size) = 0;
    virtual void EndArray() = 0;
    /// Called before each element of the open list.
    virtual void Element(size_t index) = 0;
    /// True when a list of references is to lose its empty entries once visited: a prefab's
    /// references that point at nothing, so that users of the list see its valid entries only.
    virtual bool DropsEmptyReferences() const { return false; }

    void Field(const char* name, unsigned& value) {
        int v = static_cast<int>(value);
        Field(name, v);
        value = static_cast<unsigned>(v);
    }

    template <class E>
    requires std::is_enum_v<E>
    void Field(const char* name, E& value) {
        int v = static_cast<int>(value);
        Field(name, v);
        value = static_cast<E>(v);
    }

    template <class T>
    void Field(const char* name, Ref<T>& ref) {
        ObjectField(name, ref.IdSlot(), [](Object* o) -> Object* { return dynamic_cast<T*>(o); });
    }

    template <class S>
    requires requires(S s, FieldVisitor& v) { s.VisitFields(v); }
    void Field(const char* name, S& value) {
        if (BeginStruct(name)) {
            value.VisitFields(*this);
            EndStruct();
        }
    }

    template <class T>
    void Field(const char* name, std::vector<T>& list) {
        size_t size = list.size();
        if (!BeginArray(name, size)) {
            return;
        }
        list.resize(size);
        for (size_t i = 0; i < size; ++i) {
            Element(i);
            if constexpr (std::is_same_v<T, bool>) {
                bool b = list[i];
                Field(nullptr, b);
                list[i] = b;
            } else {
                Field(nullptr, list[i]);
            }
        }
        EndArray();
        if constexpr (IS_REF<T>) {
            if (DropsEmptyReferences()) {
                std::erase_if(list, [](const T& ref) { return ref.GetId().IsNull(); });
            }
        }
    }
};

/// A visitor that does nothing but what a subclass overrides (base for remappers, walkers).
class FieldWalker : public FieldVisitor {
public:
    void Field(const char*, bool&) override {}
    void Field(const char*, int&) override {}
    void Field(const char*, float&) override {}
    void Field(const char*, double&) override {}
    void Field(const char*, std::string&) override {}
    void Field(const char*, glm::vec2&) override {}
    void Field(const char*, glm::vec3&) override {}
    void Field(const char*, glm::vec4&) override {}
    void Field(const char*, glm::quat&) override {}
    void Field(const char*, Color&) override {}
    void ObjectField(const char*, ObjectId&, Object* (*)(Object*)) override {}
    bool BeginStruct(const char*) override { return true; }
    void EndStruct() override {}
    bool BeginArray(const char*, size_t&) override { return true; }
    void EndArray() override {}
    void Element(size_t) override {}
    using FieldVisitor::Field;
};

}  // namespace Engine

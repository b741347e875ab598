/*
 * Turns JSON into a tree of game objects and makes copies of such trees. Loading builds the
 * objects and components first and queues each reference as a path; once the tree is complete the
 * paths become object ids, and list entries that found nothing are dropped. Cloning copies the
 * tree while noting which new id replaces which old one, then rewrites the copied references
 * through that map. Neither runs lifecycle callbacks on the tree; Instantiate hands the finished
 * copy to the current SceneRuntime.
 */
#include "engine/core/Prefab.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/CheckedJson.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/MissingComponent.h"
#include "engine/core/Rotation.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Transform.h"

namespace Engine {

/// Builds hierarchies outside the world, without running any lifecycle.
struct HierarchyAccess {
    // Writes the flag alone, whereas GameObject::SetActive would run OnEnable or OnDisable on the
    // components.
    static void SetActiveFlag(GameObject& go, bool active) { go.active = active; }
    static void AddChild(GameObject& parent, std::unique_ptr<GameObject> child) {
        // The back pointer is set first, because the move on the next line leaves `child` empty.
        child->parent = &parent;
        parent.children.push_back(std::move(child));
    }
    // Unlike GameObject::AddComponent, this runs neither Awake nor OnEnable, even on an active
    // object.
    static void AddComponent(GameObject& go, std::unique_ptr<Component> c) {
        c->gameObject = &go;
        go.components.push_back(std::move(c));
    }
    static void SetEnabledFlag(Component& c, bool enabled) { c.enabled = enabled; }
};

namespace {

using nlohmann::json;
using namespace CheckedJson;

// Both halves go into the key, so ids that reuse an index under a new generation still differ:
// index 1, generation 2 gives 0x100000002.
struct ObjectIdHash {
    size_t operator()(ObjectId id) const {
        // In 64 bits whatever size_t is: a shift by 32 of a 32-bit size_t is undefined.
        return std::hash<uint64_t>{}((static_cast<uint64_t>(id.index) << 32) | id.generation);
    }
};

/// A reference found while reading, resolved once the whole hierarchy exists.
struct PendingRef {
    // Points into a field of a component in the tree. It stays valid only while that component
    // lives and the list around it is not resized or erased from.
    ObjectId* slot;
    std::string path;
    Object* (*cast)(Object*);
    std::string field;
};

bool ReadFloats(const json& j, float* out, size_t n) {
    // The length is checked before anything is written, so a caller can try one length and then
    // another with the same buffer.
    if (!j.is_array() || j.size() != n) {
        return false;
    }
    for (size_t i = 0; i < n; ++i) {
        if (!HoldsType<float>(j[i])) {
            return false;
        }
        out[i] = j[i].get<float>();
    }
    return true;
}

// The value of a hex digit in either case ('b' and 'B' give 11), or -1 for any other character.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Accepts #RRGGBB and #RRGGBBAA. "#FF8000" gives 1, 128/255 (about 0.5) and 0, and alpha keeps its
// preset 1. Both allowed lengths are odd, so each digit pair after '#' is complete and s[i + 1]
// stays in range. `out` changes only on success.
bool ReadHexColor(const std::string& s, Color& out) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') {
        return false;
    }
    float v[4] = {1, 1, 1, 1};
    for (size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
        const int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) {
            return false;
        }
        v[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

/// Reads fields from a JSON object; a missing key leaves the default, a wrong type warns.
class JsonFieldReader final : public FieldVisitor {
public:
    // Keeps a pointer to the JSON and a reference to the caller's list, so both must outlive the
    // reader. The bottom frame is the object itself; nested records and lists are pushed on top of
    // it.
    JsonFieldReader(const json& object, std::string_view source, std::vector<PendingRef>& refs)
        : source(source), refs(refs) {
        stack.push_back({&object, 0});
    }

    using FieldVisitor::Field;

    void Field(const char* name, bool& v) override { Read(name, v); }
    void Field(const char* name, int& v) override { Read(name, v); }
    void Field(const char* name, float& v) override { Read(name, v); }
    void Field(const char* name, double& v) override { Read(name, v); }
    void Field(const char* name, std::string& v) override { Read(name, v); }
    void Field(const char* name, glm::vec2& v) override { ReadVec(name, &v.x, 2); }
    void Field(const char* name, glm::vec3& v) override { ReadVec(name, &v.x, 3); }
    void Field(const char* name, glm::vec4& v) override { ReadVec(name, &v.x, 4); }
    void Field(const char* name, glm::quat& q) override {
        const json* j = Lookup(name);
        if (!j) {
            return;
        }
        float f[4];
        if (ReadFloats(*j, f, 3)) {
            q = EulerToQuat({f[0], f[1], f[2]});
        } else if (ReadFloats(*j, f, 4)) {
            // The file order is x, y, z, w, but the constructor takes w first. Normalising lets
            // the file hold any non-zero length: [0, 0, 0, 2] becomes the identity rotation.
            q = glm::normalize(glm::quat(f[3], f[0], f[1], f[2]));
        } else {
            WrongType(name, "3 Euler angles or a quaternion x,y,z,w");
        }
    }
    void Field(const char* name, Color& c) override {
        const json* j = Lookup(name);
        if (!j) {
            return;
        }
        // Alpha starts at 1, so a colour of three numbers is opaque.
        float f[4] = {1, 1, 1, 1};
        if (ReadFloats(*j, f, 4) || ReadFloats(*j, f, 3)) {
            c = {f[0], f[1], f[2], f[3]};
        } else if (!(j->is_string() && ReadHexColor(j->get<std::string>(), c))) {
            WrongType(name, "a colour");
        }
    }
    // Only queues the reference, since its target may come later in the document. A missing or
    // null value queues nothing and leaves the id as it was; in a freshly sized list that is an
    // empty entry, which is dropped at the end of Build.
    void ObjectField(const char* name, ObjectId& id, Object* (*cast)(Object*)) override {
        const json* j = Lookup(name);
        if (!j || j->is_null()) {
            return;
        }
        const json* ref = Member(*j, "ref");
        if (!ref || !ref->is_string()) {
            WrongType(name, "{\"ref\": path}");
            return;
        }
        refs.push_back({&id, ref->get<std::string>(), cast, FieldName(name)});
    }
    // A frame is pushed only when this returns true, and the visitor calls EndStruct only in that
    // case, so pushes and pops stay paired. BeginArray and EndArray follow the same rule.
    bool BeginStruct(const char* name) override {
        const json* j = Lookup(name);
        if (!j) {
            return false;
        }
        if (!j->is_object()) {
            WrongType(name, "an object");
            return false;
        }
        stack.push_back({j, 0});
        return true;
    }
    void EndStruct() override { stack.pop_back(); }
    bool BeginArray(const char* name, size_t& size) override {
        const json* j = Lookup(name);
        if (!j) {
            return false;
        }
        if (!j->is_array()) {
            WrongType(name, "a list");
            return false;
        }
        // The caller resizes its list to this length, so the file's list replaces the default one:
        // three default entries and one in the file leave one. A missing key returns false above
        // and keeps the defaults.
        size = j->size();
        stack.push_back({j, 0});
        return true;
    }
    void EndArray() override { stack.pop_back(); }
    void Element(size_t index) override { stack.back().index = index; }

private:
    struct Frame {
        const json* node;
        size_t index;
    };

    // Finds the value for a field in the innermost open frame: by key when there is a name, by the
    // index last given to Element when there is none. For "points": [[1, 2], [3, 4]], Element(1)
    // followed by a nameless field yields [3, 4].
    const json* Lookup(const char* name) {
        const Frame& f = stack.back();
        if (!name) {
            return f.node->is_array() && f.index < f.node->size() ? &(*f.node)[f.index] : nullptr;
        }
        return Member(*f.node, name);
    }

    static const char* FieldName(const char* name) { return name ? name : "[]"; }

    template <class T>
    void Read(const char* name, T& value) {
        ReadChecked(Lookup(name), value, source, FieldName(name));
    }

    void ReadVec(const char* name, float* out, size_t n) {
        const json* j = Lookup(name);
        if (j && !ReadFloats(*j, out, n)) {
            WrongType(name, fmt::format("{} numbers", n));
        }
    }

    void WrongType(const char* name, std::string_view expected) {
        CheckedJson::WrongType(source, FieldName(name), expected);
    }

    std::string_view source;
    std::vector<PendingRef>& refs;
    std::vector<Frame> stack;
};

/// Rewrites every reference that points into the original hierarchy to the copy.
class RefRemapper final : public FieldWalker {
public:
    explicit RefRemapper(const std::unordered_map<ObjectId, ObjectId, ObjectIdHash>& map)
        : map(map) {}
    using FieldWalker::Field;
    void ObjectField(const char*, ObjectId& id, Object* (*)(Object*)) override {
        // An id that is not in the map belongs to something outside the copied tree, or is null,
        // and stays as it is. Copied components therefore go on sharing outside objects with the
        // original.
        auto it = map.find(id);
        if (it != map.end()) {
            id = it->second;
        }
    }

private:
    const std::unordered_map<ObjectId, ObjectId, ObjectIdHash>& map;
};

/// Drops the empty entries of lists of references; a single reference stays empty.
class EmptyRefDropper final : public FieldWalker {
public:
    // The list overload of FieldVisitor::Field asks this after visiting a list and then erases the
    // entries with a null id. The inherited visits change nothing, so values and list sizes are
    // otherwise untouched.
    bool DropsEmptyReferences() const override { return true; }
};

// Serves a single Build: `refs` and `built` are not cleared afterwards, and both hold raw pointers
// into the tree that Build returns.
class PrefabBuilder {
public:
    explicit PrefabBuilder(std::string_view source) : source(source) {}

    std::unique_ptr<GameObject> Build(const json& doc) {
        auto root = BuildObject(doc, "", ObjectName(doc));
        if (!root) {
            return nullptr;
        }
        // Waits for the whole tree, so a reference may point forwards, backwards or to its own
        // object.
        for (const PendingRef& ref : refs) {
            Resolve(*root, ref);
        }
        // Must follow the resolving loop. Before it, queued references are still empty and would
        // be erased, and erasing moves list entries that the queued slots point to.
        EmptyRefDropper dropper;
        for (Component* c : built) {
            c->VisitFields(dropper);
        }
        return root;
    }

private:
    // Builds one object and, by recursion, everything below it. A null result from any child is
    // passed up, so one malformed object rejects the whole prefab, and the unique_ptrs free what
    // was built so far. An unknown component type only warns.
    std::unique_ptr<GameObject> BuildObject(const json& j, const std::string& path,
                                            const std::string& name) {
        if (!j.is_object()) {
            Log::Error("RESOURCE: {}: object at '{}' is not a JSON object", source, path);
            return nullptr;
        }
        auto go = std::make_unique<GameObject>(name);
        if (int layer = 0; ReadChecked(Member(j, "layer"), layer, source, "layer")) {
            go->SetLayer(layer);
        }
        if (bool active = true; ReadChecked(Member(j, "active"), active, source, "active")) {
            HierarchyAccess::SetActiveFlag(*go, active);
        }
        // Transform fields sit directly in the object's JSON, not in its component list, which is
        // why AddComponent does not accept "Transform" as an entry there.
        JsonFieldReader transformReader(j, source, refs);
        go->GetTransform()->VisitFields(transformReader);

        if (const json* components = Member(j, "components")) {
            if (!components->is_array()) {
                Log::Error("RESOURCE: {}: 'components' of '{}' is not a list", source, path);
                return nullptr;
            }
            for (const json& cj : *components) {
                AddComponent(*go, cj, path);
            }
        }
        if (const json* children = Member(j, "children")) {
            if (!children->is_array()) {
                Log::Error("RESOURCE: {}: 'children' of '{}' is not a list", source, path);
                return nullptr;
            }
            for (const json& child : *children) {
                const std::string childName = ObjectName(child);
                // The root's path is empty and its name is left out, so paths start at its
                // children: "Rig", then "Rig/Camera". These paths serve the messages and have the
                // form GameObject::Find takes.
                auto built = BuildObject(child, path.empty() ? childName : path + "/" + childName,
                                         childName);
                if (!built) {
                    return nullptr;
                }
                HierarchyAccess::AddChild(*go, std::move(built));
            }
        }
        return go;
    }

    /// An object's name; a name that is not a string warns and is replaced.
    std::string ObjectName(const json& j) {
        // Stays in place when the JSON gives no name.
        std::string name = "GameObject";
        ReadChecked(Member(j, "name"), name, source, "name");
        return name;
    }

    void AddComponent(GameObject& go, const json& cj, const std::string& path) {
        std::string type;
        ReadChecked(Member(cj, "type"), type, source, "type");
        const ComponentRegistry::Entry* entry = ComponentRegistry::Find(type);
        std::unique_ptr<Component> c;
        if (!entry || type == "Transform") {
            Log::Warning("RESOURCE: {}: unknown component type '{}' on '{}'; kept as data", source,
                         type, path.empty() ? go.GetName() : path);
            auto missing = std::make_unique<MissingComponent>();
            missing->typeName = type;
            // The entire entry is kept, including "type" and "enabled", so nothing of the unknown
            // component is lost.
            missing->data = cj;
            c = std::move(missing);
        } else {
            c = entry->create();
            JsonFieldReader reader(cj, source, refs);
            // The fields are read before the component is attached, so VisitFields cannot rely on
            // its GameObject here.
            c->VisitFields(reader);
            // The raw pointer survives the move into the object below, because only ownership
            // changes hands and the component stays at its address.
            built.push_back(c.get());
            if (bool enabled = true;
                ReadChecked(Member(cj, "enabled"), enabled, source, "enabled")) {
                HierarchyAccess::SetEnabledFlag(*c, enabled);
            }
        }
        HierarchyAccess::AddComponent(go, std::move(c));
    }

    // Turns a path into the id of the first thing there that fits the field's type, trying the
    // object itself and then its components in order. For a camera field and the path "Rig", the
    // object fails the cast and the first matching component of Rig is taken. If nothing fits, the
    // slot is left untouched.
    void Resolve(GameObject& root, const PendingRef& ref) {
        GameObject* target = root.Find(ref.path);
        Object* found = nullptr;
        if (target) {
            found = ref.cast(target);
            for (size_t i = 0; !found && i < target->GetComponents().size(); ++i) {
                found = ref.cast(target->GetComponents()[i].get());
            }
        }
        if (!found) {
            Log::Warning(
                "RESOURCE: {}: field '{}' refers to '{}', which has no object of that type", source,
                ref.field, ref.path);
            return;
        }
        *ref.slot = found->GetId();
    }

    std::string_view source;
    std::vector<PendingRef> refs;
    /// Every component read, for the pass that drops unresolved list entries.
    std::vector<Component*> built;
};

// A hierarchy copy without lifecycle: the copy is attached to the world by the caller.
std::unique_ptr<GameObject> CopyTree(const GameObject& from,
                                     std::unordered_map<ObjectId, ObjectId, ObjectIdHash>& map,
                                     std::vector<Component*>& copies) {
    auto go = std::make_unique<GameObject>(from.GetName());
    // Each copied object, Transform and component gets its own entry, since a reference may hold
    // the id of any of them.
    map[from.GetId()] = go->GetId();
    go->SetLayer(from.GetLayer());
    HierarchyAccess::SetActiveFlag(*go, from.activeSelf());
    const Transform* t = from.GetTransform();
    Transform* ct = go->GetTransform();
    ct->localPosition = t->localPosition;
    ct->localRotation = t->localRotation;
    ct->localScale = t->localScale;
    map[t->GetId()] = ct->GetId();
    // Starts at 1 to skip the Transform, which the new object already has and whose values were
    // copied above.
    for (size_t i = 1; i < from.GetComponents().size(); ++i) {
        const Component& src = *from.GetComponents()[i];
        auto copy = ComponentRegistry::Clone(src);
        // A type that was never registered gives null; the copy goes without that component and
        // the rest of the tree is still copied.
        if (!copy) {
            continue;
        }
        map[src.GetId()] = copy->GetId();
        copies.push_back(copy.get());
        HierarchyAccess::AddComponent(*go, std::move(copy));
    }
    for (const auto& child : from.GetChildren()) {
        // The children share the same map and list, so after the outermost call both cover the
        // whole tree.
        HierarchyAccess::AddChild(*go, CopyTree(*child, map, copies));
    }
    return go;
}

}  // namespace

std::unique_ptr<Prefab> Prefab::FromJson(const json& doc, std::string_view source) {
    auto root = PrefabBuilder(source).Build(doc);
    return root ? std::make_unique<Prefab>(std::move(root)) : nullptr;
}

std::unique_ptr<Prefab> Prefab::FromText(std::string_view text, std::string_view source) {
    // The last argument turns exceptions off, so bad text gives a discarded value, which is tested
    // next.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        Log::Error("RESOURCE: {}: not valid JSON", source);
        return nullptr;
    }
    return FromJson(doc, source);
}

// Copied fields first hold the original ids, so the remap runs once the whole tree is in the map.
// If the original's child 7 became 12, a copied reference to 7 becomes 12, while one to an outside
// object 30 stays 30.
std::unique_ptr<GameObject> Prefab::Clone(const GameObject& original) {
    std::unordered_map<ObjectId, ObjectId, ObjectIdHash> map;
    std::vector<Component*> copies;
    auto root = CopyTree(original, map, copies);
    RefRemapper remap(map);
    for (Component* c : copies) {
        c->VisitFields(remap);
    }
    return root;
}

// References are already remapped when the copy reaches Adopt, which takes ownership of it.
GameObject* Instantiate(const GameObject& original, GameObject* parent) {
    return SceneRuntime::Current().Adopt(Prefab::Clone(original), parent);
}

}  // namespace Engine

#include "engine/core/FieldCopy.h"

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

// One declared value, or the length of a declared list.
using FieldValue = std::variant<bool, int, float, double, std::string, glm::vec2, glm::vec3,
                                glm::vec4, glm::quat, Color, ObjectId, size_t>;

// Notes every declared value in visiting order, or hands the noted values back in the same
// order. A noted value of another kind than the field means the two visits took different
// shapes; the rest of the copy then keeps its defaults.
class FieldTape final : public FieldVisitor {
public:
    /// A tape that records.
    FieldTape() = default;
    /// A tape that plays `recorded` back.
    explicit FieldTape(std::vector<FieldValue> recorded)
        : values(std::move(recorded)), playing(true) {}

    std::vector<FieldValue> values;
    bool mismatched = false;

    void Field(const char*, bool& v) override { Pass(v); }
    void Field(const char*, int& v) override { Pass(v); }
    void Field(const char*, float& v) override { Pass(v); }
    void Field(const char*, double& v) override { Pass(v); }
    void Field(const char*, std::string& v) override { Pass(v); }
    void Field(const char*, glm::vec2& v) override { Pass(v); }
    void Field(const char*, glm::vec3& v) override { Pass(v); }
    void Field(const char*, glm::vec4& v) override { Pass(v); }
    void Field(const char*, glm::quat& v) override { Pass(v); }
    void Field(const char*, Color& v) override { Pass(v); }
    void ObjectField(const char*, ObjectId& id, Object* (*)(Object*)) override { Pass(id); }
    bool BeginStruct(const char*) override { return true; }
    void EndStruct() override {}
    bool BeginArray(const char*, size_t& size) override {
        Pass(size);
        return !mismatched;
    }
    void EndArray() override {}
    void Element(size_t) override {}
    using FieldVisitor::Field;

private:
    template <class T>
    void Pass(T& v) {
        if (!playing) {
            values.emplace_back(v);
            return;
        }
        const T* noted =
            !mismatched && next < values.size() ? std::get_if<T>(&values[next]) : nullptr;
        if (!noted) {
            mismatched = true;
            return;
        }
        v = *noted;
        ++next;
    }

    bool playing = false;
    size_t next = 0;
};

}  // namespace

void FieldCopy::Copy(const Component& from, Component& to) {
    to.SetName(from.GetName());
    to.SetEnabled(from.IsEnabled());
    FieldTape recorder;
    // A recording tape only reads, so visiting the original through a mutable reference is
    // safe.
    const_cast<Component&>(from).VisitFields(recorder);
    FieldTape player(std::move(recorder.values));
    to.VisitFields(player);
    if (player.mismatched) {
        Log::Error(
            "OBJECT: {}: the fields of {} did not read back alike; the copy keeps "
            "defaults for the rest",
            from.GetGameObject() ? from.GetGameObject()->GetName() : "?",
            ComponentRegistry::NameOf(from));
    }
}

}  // namespace Engine

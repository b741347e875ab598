/*
 * Reads prefabs from JSON text, copies them with Engine::Instantiate, and checks fields,
 * references and the log lines for bad input. Linked covers references and nested lists in prefab
 * text, while Tracked cannot be copy-constructed and so shows copying through VisitFields alone.
 * The fixture registers both under the type names used in the JSON. References inside a copied
 * hierarchy must point into the copy, and references to outside objects must stay as they are.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/MissingComponent.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "tests/support/RuntimeFixture.h"

namespace {

using Engine::GameObject;

// A plain struct without a component base: a VisitFields of its own is enough for it to be read as
// an element of a list field.
struct Wave {
    float height = 1;
    std::vector<glm::vec2> points;
    void VisitFields(Engine::FieldVisitor& v) {
        v.Field("height", height);
        v.Field("points", points);
    }
};

class Linked : public Engine::Component {
public:
    int count = 0;
    std::string label;
    Engine::Color tint;
    Engine::Ref<Engine::Transform> target;
    Engine::Ref<Linked> peer;
    std::vector<Engine::Ref<GameObject>> items;
    std::vector<Wave> waves;
    // Stays -1 until Awake runs, which then records 1 if the target was already set and 0 if not.
    // The tests can thus tell a template from a live copy.
    int awakeSawTarget = -1;

    void VisitFields(Engine::FieldVisitor& v) override {
        v.Field("count", count);
        v.Field("label", label);
        v.Field("tint", tint);
        v.Field("target", target);
        v.Field("peer", peer);
        v.Field("items", items);
        v.Field("waves", waves);
    }
    void Awake() override { awakeSawTarget = target ? 1 : 0; }
};

enum class Mood { Calm, Busy };

// A type with runtime state of its own: it has no copy constructor, so copies come from its
// declared fields alone.
class Tracked : public Engine::Component {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;

    bool lit = false;
    double weight = 0;
    Mood mood = Mood::Calm;
    glm::quat turn{1, 0, 0, 0};
    std::vector<bool> flags;
    std::vector<Wave> waves;
    Engine::Ref<Engine::Transform> target;
    Engine::Ref<GameObject> outside;
    int frames = 0;            // runtime state: never declared, never copied
    bool declareMore = false;  // a fault: the declaration depends on undeclared state

    void VisitFields(Engine::FieldVisitor& v) override {
        v.Field("lit", lit);
        v.Field("weight", weight);
        v.Field("mood", mood);
        v.Field("turn", turn);
        v.Field("flags", flags);
        v.Field("waves", waves);
        v.Field("target", target);
        // Placed between target and outside on purpose. When only the original declares this
        // field, the ones before it still match and outside comes after the point where the two
        // differ.
        if (declareMore) {
            v.Field("frames", frames);
        }
        v.Field("outside", outside);
    }
};

// A ref is a path of object names, and the empty one names the root. The tint is written as red,
// green, blue and alpha, so its last two 80s are blue and alpha and the first is green. The second
// wave is an empty object and keeps its defaults.
constexpr const char* PREFAB = R"({
  "name": "Root", "position": [1, 2, 3], "rotation": [0, 90, 0],
  "components": [{"type": "Test.Linked", "count": 4, "label": "hi", "tint": "#FF800080",
                  "target": {"ref": "Arm/Hand"}, "peer": {"ref": "Arm"},
                  "items": [{"ref": ""}, {"ref": "Arm/Hand"}],
                  "waves": [{"height": 2, "points": [[0, 0], [1, 2]]}, {}]}],
  "children": [{"name": "Arm", "active": false, "layer": 11,
                "components": [{"type": "Test.Linked", "count": 9}],
                "children": [{"name": "Hand", "scale": [2, 2, 2]}]}]
})";

class PrefabTest : public TestSupport::RuntimeFixture {
protected:
    PrefabTest() {
        // Registration has to come before the JSON is read, since an unregistered type name
        // becomes a MissingComponent.
        Engine::ComponentRegistry::Register<Linked>("Test.Linked");
        Engine::ComponentRegistry::Register<Tracked>("Test.Tracked");
    }

    // A live object with a Tracked whose every declared field differs from the defaults, and a
    // child its target points at.
    Tracked* MakeTracked() {
        GameObject* root = runtime.CreateObject("Root");
        GameObject* hand = runtime.CreateObject("Hand");
        // Hand belongs to the hierarchy that gets copied, while the object called Outside has no
        // parent here. One reference is therefore remapped and the other kept.
        hand->GetTransform()->SetParent(root->GetTransform());
        auto* tracked = root->AddComponent<Tracked>();
        tracked->SetName("Tracker");
        tracked->SetEnabled(false);
        tracked->lit = true;
        tracked->weight = 2.5;
        tracked->mood = Mood::Busy;
        tracked->turn = glm::quat(0, 1, 0, 0);
        tracked->flags = {true, false, true};
        tracked->waves = {Wave{3, {{1, 2}}}, Wave{}};
        tracked->target = hand->GetTransform();
        tracked->outside = runtime.CreateObject("Outside");
        tracked->frames = 7;
        return tracked;
    }
};

TEST_F(PrefabTest, ReadsObjectsComponentsFieldsAndReferences) {
    auto prefab = Engine::Prefab::FromText(PREFAB, "test");
    ASSERT_TRUE(prefab);
    GameObject* root = prefab->Root();
    auto* linked = root->GetComponent<Linked>();
    ASSERT_NE(linked, nullptr);
    EXPECT_EQ(linked->count, 4);
    EXPECT_EQ(linked->label, "hi");
    // Hexadecimal 80 is 128, so the channel reads as 128 / 255, about 0.502.
    EXPECT_NEAR(linked->tint.g, 128 / 255.0f, 1e-6f);
    EXPECT_NEAR(linked->tint.a, 128 / 255.0f, 1e-6f);
    GameObject* arm = root->Find("Arm");
    // Find reaches Hand although its parent Arm is inactive.
    GameObject* hand = root->Find("Arm/Hand");
    EXPECT_EQ(linked->target.Get(), hand->GetTransform());
    EXPECT_EQ(linked->peer.Get(), arm->GetComponent<Linked>());
    ASSERT_EQ(linked->items.size(), 2u);
    EXPECT_EQ(linked->items[0].Get(), root);
    ASSERT_EQ(linked->waves.size(), 2u);
    EXPECT_EQ(linked->waves[0].points[1], glm::vec2(1, 2));
    // The entry was an empty object, so the height is the struct's default.
    EXPECT_EQ(linked->waves[1].height, 1);
    EXPECT_FALSE(arm->activeSelf());
    EXPECT_EQ(arm->GetLayer(), 11);
    EXPECT_EQ(hand->GetTransform()->localScale, glm::vec3(2));
    // A template never runs its lifecycle.
    EXPECT_EQ(linked->awakeSawTarget, -1);
}

TEST_F(PrefabTest, InstantiateCopiesAndRemapsInternalReferences) {
    auto prefab = Engine::Prefab::FromText(PREFAB, "test");
    GameObject* outside = runtime.CreateObject("Outside");
    // Changes the template itself. The JSON lists two items, so this one gets index 2 in the copy
    // as well.
    prefab->Root()->GetComponent<Linked>()->items.push_back(outside);

    GameObject* copy = Engine::Instantiate(*prefab->Root());
    auto* linked = copy->GetComponent<Linked>();
    EXPECT_EQ(linked->target.Get(), copy->Find("Arm/Hand")->GetTransform());
    EXPECT_EQ(linked->peer.Get(), copy->Find("Arm")->GetComponent<Linked>());
    EXPECT_EQ(linked->items[0].Get(), copy);
    EXPECT_EQ(linked->items[2].Get(), outside);  // outside references are kept
    EXPECT_EQ(linked->awakeSawTarget, 1);        // Awake sees remapped references
    EXPECT_EQ(copy->GetScene(), scene);
    EXPECT_NEAR(copy->GetTransform()->GetPosition().y, 2, 1e-5f);

    // Given a component, Instantiate copies its whole object, places it under the given parent,
    // and returns the matching component of the new object.
    auto* copiedLinked = Engine::Instantiate(*linked, copy);
    EXPECT_EQ(copiedLinked->GetGameObject()->GetParent(), copy);
    EXPECT_EQ(copiedLinked->count, 4);
}

TEST_F(PrefabTest, ATypeWithoutACopyConstructorIsCopiedThroughItsFields) {
    Tracked* original = MakeTracked();
    GameObject* root = Engine::Instantiate(*original->GetGameObject());
    const Tracked* copy = root->GetComponent<Tracked>();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, original);
    // The name and the enabled flag do not appear in Tracked's VisitFields, yet they are carried
    // over too.
    EXPECT_EQ(copy->GetName(), "Tracker");
    EXPECT_FALSE(copy->IsEnabled());
    EXPECT_TRUE(copy->lit);
    EXPECT_EQ(copy->weight, 2.5);
    EXPECT_EQ(copy->mood, Mood::Busy);
    EXPECT_EQ(copy->turn, glm::quat(0, 1, 0, 0));
    EXPECT_EQ(copy->flags, (std::vector<bool>{true, false, true}));
    ASSERT_EQ(copy->waves.size(), 2u);
    EXPECT_EQ(copy->waves[0].height, 3);
    EXPECT_EQ(copy->waves[0].points, (std::vector<glm::vec2>{{1, 2}}));
    EXPECT_EQ(copy->waves[1].height, 1);
    EXPECT_EQ(copy->target.Get(), root->Find("Hand")->GetTransform());  // remapped inside
    EXPECT_EQ(copy->outside.Get(), original->outside.Get());            // kept outside
    // The counter is not declared, so the copy starts at 0 while the original keeps its 7.
    EXPECT_EQ(copy->frames, 0);
    EXPECT_EQ(original->frames, 7);
}

TEST_F(PrefabTest, ACopyWhoseFieldsReadBackOtherwiseSaysSoAndKeepsDefaults) {
    Tracked* original = MakeTracked();
    original->declareMore = true;  // the fresh copy will not declare "frames"
    Engine::LogCapture log;
    const Tracked* copy = Engine::Instantiate(*original->GetGameObject())->GetComponent<Tracked>();
    // The copy starts with declareMore false, so it asks for outside where the original wrote
    // frames. That mismatch is logged once for the component, not once for each field after it.
    EXPECT_EQ(log.Count("fields of Test.Tracked did not read back alike"), 1);
    EXPECT_TRUE(copy->lit);                   // before the fields part ways
    // A reference left empty here shows that fields after the mismatch keep their defaults instead
    // of taking a neighbour's value.
    EXPECT_EQ(copy->outside.Get(), nullptr);  // after
}

TEST_F(PrefabTest, BadInputGivesOneClearLineAndNoCrash) {
    struct Case {
        const char* json;
        const char* line;
        bool loads;
    };
    // Faults in the structure, such as a list where an object belongs, give no prefab. An unknown
    // type, a bad value or a reference to nothing still loads, with one line to say so.
    const Case cases[] = {
        {"{not json", "test: not valid JSON", false},
        {"[1,2]", "is not a JSON object", false},
        {R"({"components": 5})", "'components' of '' is not a list", false},
        {R"({"children": [3]})", "is not a JSON object", false},
        {R"({"components": [{"type": "Nope.Thing", "x": 1}]})",
         "unknown component type 'Nope.Thing'", true},
        {R"({"components": [{"type": "Test.Linked", "count": "four"}]})", "field 'count' should be",
         true},
        {R"({"components": [{"type": "Test.Linked", "peer": {"ref": "Ghost"}}]})",
         "refers to 'Ghost'", true},
        {R"({"position": [1, 2]})", "field 'position' should be 3 numbers", true},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case keeps the counts apart.
        Engine::LogCapture log;
        auto prefab = Engine::Prefab::FromText(c.json, "test");
        EXPECT_EQ(prefab != nullptr, c.loads) << c.json;
        EXPECT_EQ(log.Count(c.line), 1) << c.json;
    }
}

TEST_F(PrefabTest, AListOfReferencesKeepsTheEntriesThatResolveAndAFieldThatDoesNotStaysEmpty) {
    struct Case {
        const char* items;
        std::vector<const char*> kept;
        int warnings;
    };
    // An entry that does not resolve is dropped with a warning, and a null entry is dropped
    // without one. The remaining entries keep their order.
    const Case cases[] = {
        {R"([{"ref": "Arm"}, {"ref": "Gone"}, {"ref": ""}])", {"Arm", ""}, 1},
        {R"([{"ref": "Gone"}, {"ref": "Arm/Nope"}])", {}, 2},
        {R"([null, {"ref": "Arm"}])", {"Arm"}, 0},
        {R"([{"ref": "Arm"}, {"ref": ""}])", {"Arm", ""}, 0},
    };
    for (const Case& c : cases) {
        // Doubled braces come out of fmt::format as single ones; only the lone pair takes the item
        // list.
        const std::string text = fmt::format(
            R"({{"components": [{{"type": "Test.Linked", "peer": {{"ref": "Gone"}},
                 "items": {}}}], "children": [{{"name": "Arm"}}]}})",
            c.items);
        Engine::LogCapture log;
        auto prefab = Engine::Prefab::FromText(text, "test");
        ASSERT_TRUE(prefab) << c.items;
        const auto* linked = prefab->Root()->GetComponent<Linked>();
        EXPECT_FALSE(linked->peer) << c.items;
        std::vector<std::string> kept;
        for (const Engine::Ref<GameObject>& item : linked->items) {
            // Writes the root as an empty string, as its ref does, and other objects by name. An
            // empty reference left in the list would show up as "null" and fail the comparison.
            kept.push_back(item ? (item.Get() == prefab->Root() ? "" : item->GetName()) : "null");
        }
        EXPECT_EQ(kept, std::vector<std::string>(c.kept.begin(), c.kept.end())) << c.items;
        // The peer field also refers to the missing "Gone", which adds one warning in each case.
        // The first row thus expects two.
        EXPECT_EQ(log.Count("refers to"), c.warnings + 1) << c.items;
    }
}

TEST_F(PrefabTest, FieldOfTheWrongTypeWarnsAndKeepsTheDefault) {
    struct Case {
        const char* json;
        const char* field;
    };
    // Some values fail on kind or range and not on being a number: 1e3 is a floating-point literal
    // where an integer is needed, 3000000000 is beyond the int maximum of 2147483647, and 1e300
    // does not fit a float.
    const Case cases[] = {
        {R"({"name": 7})", "name"},
        {R"({"children": [{"name": [1]}]})", "name"},
        {R"({"layer": "top"})", "layer"},
        {R"({"layer": 1e3})", "layer"},
        {R"({"active": 1})", "active"},
        {R"({"components": [{"type": 3}]})", "type"},
        {R"({"components": [{"type": "Test.Linked", "enabled": "yes"}]})", "enabled"},
        {R"({"components": [{"type": "Test.Linked", "count": 3000000000}]})", "count"},
        {R"({"components": [{"type": "Test.Linked", "label": 12}]})", "label"},
        {R"({"components": [{"type": "Test.Linked", "peer": {"ref": 4}}]})", "peer"},
        {R"({"components": [{"type": "Test.Linked", "waves": [{"height": 1e300}]}]})", "height"},
    };
    for (const Case& c : cases) {
        Engine::LogCapture log;
        auto prefab = Engine::Prefab::FromText(c.json, "Levels/Bad");
        ASSERT_TRUE(prefab) << c.json;
        // The line names the resource and the innermost field, so a bad height inside a wave is
        // reported as height and not as waves.
        EXPECT_EQ(log.Count(fmt::format("RESOURCE: Levels/Bad: field '{}' should be", c.field)), 1)
            << c.json;
        GameObject* root = prefab->Root();
        EXPECT_EQ(root->GetLayer(), 0) << c.json;
        EXPECT_TRUE(root->activeSelf()) << c.json;
        // Rows without a Linked component skip these checks. In the others the fields must have
        // their defaults, whichever one was bad.
        if (auto* linked = root->GetComponent<Linked>()) {
            EXPECT_TRUE(linked->IsEnabled()) << c.json;
            EXPECT_EQ(linked->count, 0) << c.json;
            EXPECT_EQ(linked->label, "") << c.json;
            // Only the last row has a wave. Its entry stays in the list with the default height
            // instead of being dropped.
            EXPECT_TRUE(linked->waves.empty() || linked->waves[0].height == 1) << c.json;
        }
    }
    // A bad name falls back to the default object name, for the root and for a child alike, and
    // the child can then be found by it.
    auto named = Engine::Prefab::FromText(R"({"name": 7, "children": [{"name": false}]})", "t");
    EXPECT_EQ(named->Root()->GetName(), "GameObject");
    EXPECT_NE(named->Root()->Find("GameObject"), nullptr);
}

TEST_F(PrefabTest, UnknownComponentKeepsItsData) {
    auto prefab =
        Engine::Prefab::FromText(R"({"components": [{"type": "Later.Type", "speed": 3}]})", "test");
    auto* missing = prefab->Root()->GetComponent<Engine::MissingComponent>();
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->typeName, "Later.Type");
    EXPECT_EQ(missing->data["speed"], 3);
    GameObject* copy = Engine::Instantiate(*prefab->Root());
    EXPECT_EQ(copy->GetComponent<Engine::MissingComponent>()->data["speed"], 3);
}

TEST_F(PrefabTest, ResourcesCacheAndReportMissingFiles) {
    Engine::LogCapture log;
    EXPECT_EQ(Engine::Resources::LoadPrefab("Does/Not/Exist"), nullptr);
    EXPECT_TRUE(log.Contains("RESOURCE: Does/Not/Exist: prefab not found"));
    // A name that climbs out with ".." and an absolute path both find nothing.
    EXPECT_EQ(Engine::Resources::LoadText("../secrets"), nullptr);
    EXPECT_FALSE(Engine::Resources::FindFile("/etc/passwd", {""}).has_value());
}

}  // namespace

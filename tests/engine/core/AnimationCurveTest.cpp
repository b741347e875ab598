/*
 * Tests curve evaluation, key editing and loading from prefab text. A key is written as time,
 * value, in tangent and out tangent, and the segment between two keys is a Hermite curve shaped by
 * the first key's out tangent and the second key's in tangent.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/AnimationCurve.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Prefab.h"

namespace Engine {
namespace {

TEST(AnimationCurveTest, EvaluatesHermiteSegmentsAndHoldsTheEnds) {
    // Flat tangents: the smoothstep from 0 to 1 over [0, 1], then a straight line to 3 at 2.
    const AnimationCurve curve({{0, 0, 0, 0}, {1, 1, 0, 2}, {2, 3, 2, 0}});
    struct Case {
        float time, expected;
    };
    // At 0.25 the smoothstep gives 3 * 0.0625 - 2 * 0.015625 = 0.15625. In the second segment both
    // tangents equal the slope of 2, so 1.5 gives 1 + 2 * 0.5 = 2.
    const Case cases[] = {{-5, 0}, {0, 0}, {0.25f, 0.15625f}, {0.5f, 0.5f}, {1, 1}, {1.5f, 2},
                          {2, 3},  {9, 3}};
    for (const Case& c : cases) {
        EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5f) << c.time;
    }
    EXPECT_EQ(AnimationCurve().Evaluate(1), 0.0f);
    EXPECT_EQ(AnimationCurve({{4, 7, 0, 0}}).Evaluate(-1), 7.0f);
}

TEST(AnimationCurveTest, FactoriesAndSteps) {
    const AnimationCurve constant = AnimationCurve::Constant(0, 1, 0.1f);
    const AnimationCurve line = AnimationCurve::Linear(0, 0.05f, 1, 0.2f);
    for (const float t : {0.0f, 0.3f, 0.7f, 1.0f}) {
        EXPECT_NEAR(constant.Evaluate(t), 0.1f, 1e-6f);
        EXPECT_NEAR(line.Evaluate(t), 0.05f + 0.15f * t, 1e-6f);
    }
    const float inf = std::numeric_limits<float>::infinity();
    // An infinite tangent turns the segment into a step: the first value holds right up to the
    // next key's time.
    const AnimationCurve step({{0, 1, 0, inf}, {1, 5, 0, 0}});
    EXPECT_EQ(step.Evaluate(0.9f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurveTest, KeysStaySortedWithOnePerTime) {
    AnimationCurve curve;
    // AddKey returns the index at which the key landed after sorting, or -1 if its time is already
    // taken.
    EXPECT_EQ(curve.AddKey({1, 10, 0, 0}), 0);
    EXPECT_EQ(curve.AddKey({0, 0, 0, 0}), 0);
    EXPECT_EQ(curve.AddKey({0.5f, 5, 0, 0}), 1);
    EXPECT_EQ(curve.AddKey({0.5f, 99, 0, 0}), -1);
    EXPECT_EQ(curve.length(), 3);
    EXPECT_EQ(curve[1].value, 5);

    // Moving a key past another re-sorts; onto another key's time keeps its own time.
    EXPECT_EQ(curve.MoveKey(0, {2, 20, 0, 0}), 2);
    EXPECT_EQ(curve[2].time, 2);
    EXPECT_EQ(curve[0].time, 0.5f);
    // The keys now stand at 0.5, 1 and 2. Time 1 is taken, so only the new value is stored and the
    // index stays.
    EXPECT_EQ(curve.MoveKey(0, {1, 7, 0, 0}), 0);
    EXPECT_EQ(curve[0].time, 0.5f);
    EXPECT_EQ(curve[0].value, 7);
    EXPECT_EQ(curve.MoveKey(5, {1, 1, 0, 0}), -1);

    const AnimationCurve built({{2, 2, 0, 0}, {1, 1, 0, 0}, {2, 9, 0, 0}});
    ASSERT_EQ(built.length(), 2);
    EXPECT_EQ(built[0].time, 1);
    EXPECT_EQ(built[1].value, 2) << "the first key of a time wins";
}

/// A component with a curve field, as prefabs carry them.
class CurveHolder : public Component {
public:
    AnimationCurve curve;
    void VisitFields(FieldVisitor& v) override { v.Field("curve", curve); }
};

TEST(AnimationCurveTest, LoadsFromPrefabFieldsInAnyKeyOrder) {
    // The type must be registered before the text that names it is read.
    ComponentRegistry::Register<CurveHolder>("CurveHolderTest");
    const auto prefab = Prefab::FromText(R"({"name": "Holder", "components": [{
        "type": "CurveHolderTest",
        "curve": {"keys": [{"time": 1, "value": 3}, {"time": 0, "value": 1, "outTangent": 0}]}
    }]})",
                                         "test");
    ASSERT_NE(prefab, nullptr);
    const auto* holder = prefab->Root()->GetComponent<CurveHolder>();
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->curve.length(), 2);
    EXPECT_EQ(holder->curve[0].time, 0);
    // Halfway, a Hermite segment gives the mean of its values only if both tangents are equal, so
    // the tangent left out of the text reads as 0.
    EXPECT_NEAR(holder->curve.Evaluate(0.5f), 2.0f, 1e-5f);
}

}  // namespace
}  // namespace Engine

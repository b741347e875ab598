/*
 * Runs the pastry bag through its life in a stepped headless world: loading a skin, flying to a
 * path, pressing, lifting, idling, finishing and falling. The tests drive the bag by calls such as
 * Begin, Press and Fall, let frames pass, then read its transforms, tint and tip. Touch and
 * readiness travel through the static Path::Input(), so tests that loop over several bags clear it
 * between rows where they have used it. Most waits are chosen around the bag's timings, which are
 * a lift of 0.1 s and a flight of between 0.4 and 0.6 s.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/tools/Brush.h"
#include "game/tools/BrushMaterial.h"
#include "game/tools/PastryHard.h"
#include "game/tools/PastrySkin.h"
#include "game/tools/PastrySoft.h"
#include "game/tools/TwistBrush.h"
#include "tests/game/tools/BagFixture.h"
#include "tests/support/AllocationCounter.h"

namespace Orvo::BagTests {
namespace {

using Engine::Color;

// Degrees of the turn from `a` to `b` (asin keeps small angles exact where acos would not).
float AngleBetween(const glm::quat& a, const glm::quat& b) {
    // The vector part of the relative rotation has the length sin(angle / 2). A turn of 90 degrees
    // gives 0.7071, whose arc sine of 45 degrees is doubled. The length ignores the sign of the
    // quaternion, so q and -q count as the same turn, and min() keeps rounding from pushing the
    // value above 1, where asin is undefined.
    const glm::quat d = glm::conjugate(a) * b;
    const float s = std::min(1.0f, glm::length(glm::vec3(d.x, d.y, d.z)));
    return glm::degrees(2.0f * std::asin(s));
}

// Reads only the first renderer, so the skin must be loaded and have at least one.
Color FirstTint(const PastryBag& bag) {
    return bag.GetSkin()->Renderers().front()->GetMaterial()->GetColor();
}

void ExpectColor(const Color& actual, const Color& expected, float tolerance = 2e-3f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

TEST_F(BagTest, EveryShippedSkinLoadsWithItsKindMeshesAndBrushMaterial) {
    struct Case {
        const char* name;
        bool hard;
        bool soft;
    };
    for (const Case& c :
         {Case{"Default", false, false}, Case{"Pencil", true, false}, Case{"Cloth", false, true}}) {
        SCOPED_TRACE(c.name);
        // Starts capturing before the bag is made, so a warning given while the skin loads is
        // caught too.
        Engine::LogCapture log;
        PastryBag* bag = NewBag(c.name);
        PastrySkin* skin = bag->GetSkin();
        ASSERT_NE(skin, nullptr);
        EXPECT_EQ(skin->GetGameObject()->GetName(), c.name);
        EXPECT_EQ(skin->GetTransform()->GetParent(), bag->GetRotateTransform());
        EXPECT_EQ(dynamic_cast<PastryHard*>(skin) != nullptr, c.hard);
        EXPECT_EQ(dynamic_cast<PastrySoft*>(skin) != nullptr, c.soft);
        EXPECT_NE(skin->GetBrushMaterial(), nullptr);
        ASSERT_FALSE(skin->Renderers().empty());
        for (const auto& r : skin->Renderers()) {
            ASSERT_TRUE(r);
            const auto& mesh = r->GetComponent<Engine::MeshFilter>()->GetMesh();
            ASSERT_TRUE(mesh);
            EXPECT_GT(mesh->vertices.size(), 20u);
            EXPECT_TRUE(mesh->IsValid());
        }
        // The message is only evaluated when the check fails, and then there is at least one line,
        // so front() is not called on an empty list.
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
        // A new bag lifts by itself, without a press or a release. After 0.3 s the lift is over
        // and both the bag and its skin should be idling.
        Seconds(0.3f);
        EXPECT_FALSE(bag->GetTip()->activeSelf());
        EXPECT_TRUE(bag->IsAnimating()) << "the bag idles once lifted";
        EXPECT_TRUE(skin->IsIdling());
        Engine::Destroy(holder);
        Step();
    }
}

TEST_F(BagTest, EachSkinsBrushMaterialCanShapeEveryDecoration) {
    struct Case {
        const char* skin;
        int shaperRing;  // 0: the path's own brush shapes the tube
        bool twisted;
    };
    for (const Case& c :
         {Case{"Default", 0, false}, Case{"Pencil", 5, false}, Case{"Cloth", 13, true}}) {
        SCOPED_TRACE(c.skin);
        BrushMaterial* material = NewBag(c.skin)->GetSkin()->GetBrushMaterial();
        ASSERT_NE(material, nullptr);
        ASSERT_TRUE(material->GetMaterial());
        EXPECT_NE(material->GetMaterial()->GetShader()->name, "Frosting/Error");
        Brush::SetMaterial(material);
        Brush* shaper = material->GetBrush();
        EXPECT_EQ(shaper != nullptr, c.shaperRing > 0);
        if (shaper) {
            EXPECT_EQ(shaper->GetTipVertexCount(), c.shaperRing);
            EXPECT_EQ(dynamic_cast<TwistBrush*>(shaper) != nullptr, c.twisted);
        }
        // The static material pointer is cleared before the holder goes, because the material
        // belongs to the skin under that holder and would otherwise be left dangling.
        Brush::SetMaterial(nullptr);
        Engine::Destroy(holder);
        Step();
    }
}

TEST_F(BagTest, AMissingSkinFallsBackToTheDefaultWithOneWarning) {
    Engine::LogCapture log;
    PastryBag* bag = NewBag("NoSuchSkin");
    ASSERT_NE(bag->GetSkin(), nullptr);
    EXPECT_EQ(bag->GetSkin()->GetGameObject()->GetName(), "Default");
    // Exactly one line: the missing skin is reported, and loading the default in its place adds
    // nothing.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("PASTRY: skin PastrySkins/NoSuchSkin"));
}

TEST_F(BagTest, TintingABagLeavesTheSkinAssetAlone) {
    PastryBag* bag = NewBag("Default");
    bag->Begin(holder->GetTransform(), {0, 0}, {0.5f, 0.4f, 0.2f, 1}, 0);
    Seconds(0.6f);
    // The tint is the icing colour times 1.1 with the alpha set to 0.5: red 0.5 becomes 0.55,
    // green 0.4 becomes 0.44 and blue 0.2 becomes 0.22.
    ExpectColor(FirstTint(*bag), {0.55f, 0.44f, 0.22f, 0.5f});
    // Loads the template again and looks at its own material. If the bag tinted a shared material
    // instead of its own, the white here would be gone and later bags would start out coloured.
    const auto asset = Engine::Resources::LoadPrefab("PastrySkins/Default");
    const auto* original = asset->Root()->Find("Body")->GetComponent<Engine::MeshRenderer>();
    ExpectColor(original->GetMaterial()->GetColor(), Color::White());
}

TEST_F(BagTest, BeginFliesTheBagOntoThePathStartAndMarksItReadyOnArrival) {
    constexpr float ROUND_FACE_LEAN = 40.0f;
    constexpr float DEGREES = 57.29578f;
    struct Case {
        float radius;
        glm::vec2 point;
        glm::vec3 position;
        float yaw;
    };
    // The bend's angles for the two round rows, half of x over the radius: 2 / 2 * 0.5 = 0.5 and
    // -1 / 2 * 0.5 = -0.25. The sine has the sign of x, so z comes out positive on both sides.
    const float a = 0.5f, b = -0.25f;
    const Case cases[] = {
        {0, {1.5f, 2}, {1.5f, 2, 0}, 0},
        {2, {2, 1}, {2 * std::cos(a), 1, 2 * std::sin(a)}, a},
        {2, {-1, 0.5f}, {-std::cos(b), 0.5f, -std::sin(b)}, b},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        PastryBag* bag = NewBag("Default");
        Engine::GameObject* drawing = runtime.CreateObject("Drawing");
        // The drawing is placed away from the origin so that local and world positions differ.
        // Begin has to change the parent without a visible jump, and the landing point is then
        // expected in the drawing's own space.
        drawing->GetTransform()->localPosition = {3, 0, 1};
        const glm::vec3 before = bag->GetTransform()->GetPosition();
        bag->Begin(drawing->GetTransform(), c.point, {1, 0, 0, 1}, c.radius);
        EXPECT_EQ(bag->GetTransform()->GetParent(), drawing->GetTransform());
        ExpectNear(bag->GetTransform()->GetPosition(), before);
        EXPECT_FALSE(Path::Input().ready);
        // The two waits bracket the arrival: still on the way after 0.4 s, ready by 0.6 s.
        Seconds(0.4f);
        EXPECT_FALSE(Path::Input().ready);
        Seconds(0.2f);
        EXPECT_TRUE(Path::Input().ready);
        ExpectNear(bag->GetTransform()->localPosition, c.position);
        // Flat: the identity. Round: turned about the vertical by the bend's angle, after a
        // lean up the face (about x) so that the camera facing the side sees a bag, not a ball.
        const float lean = c.radius > 0 ? ROUND_FACE_LEAN : 0.0f;
        ExpectNear(bag->GetTransform()->localRotation * glm::vec3(0, 0, 1),
                   Engine::EulerToQuat({lean, c.yaw * DEGREES, 0}) * glm::vec3(0, 0, 1));
        // A lean about x leaves the x axis where it was, so this check sees the yaw alone, while
        // the one before it sees lean and yaw together.
        ExpectNear(bag->GetTransform()->localRotation * glm::vec3(1, 0, 0),
                   {std::cos(c.yaw), 0, -std::sin(c.yaw)});
        // The skin holder spun a whole turn and stopped where it started.
        EXPECT_LT(AngleBetween(bag->GetRotateTransform()->localRotation, glm::quat(1, 0, 0, 0)),
                  0.05f);
        // Move places the bag at once, with no frame in between. For the second row x becomes 2.5,
        // so the expected angle is 2.5 / 2 * 0.5 = 0.625 radians.
        bag->Move({c.point.x + 0.5f, c.point.y}, c.radius);
        const float phi = c.radius > 0 ? (c.point.x + 0.5f) / c.radius * 0.5f : 0.0f;
        ExpectNear(bag->GetTransform()->localRotation * glm::vec3(1, 0, 0),
                   {std::cos(phi), 0, -std::sin(phi)});
        Engine::Destroy(holder);
        Engine::Destroy(drawing);
        Step();
        // Without this the ready flag of this row would still be set when the next row expects it
        // to be clear.
        ClearFlags();
    }
}

TEST_F(BagTest, ATouchHeldOrAutoAtArrivalPressesTheBag) {
    struct Case {
        const char* what;
        bool touched;
        bool liftBeforeArrival;
        bool automatic;
        bool pressed;
    };
    const Case cases[] = {
        {"finger down", true, false, false, true},
        {"finger lifted on the way", true, true, false, false},
        {"no finger", false, false, false, false},
        {"shop sample", false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PastryBag* bag = NewBag("Default");
        bag->Begin(holder->GetTransform(), {0, 0}, {0, 0, 1, 1}, 0);
        // The finger goes down after Begin, while the bag is in flight. The lifted row shows that
        // the state at arrival decides, not the one at the start.
        Path::Input().touched = c.touched;
        Path::Input().automatic = c.automatic;
        Seconds(0.2f);
        if (c.liftBeforeArrival) {
            Path::Input().touched = false;
        }
        Seconds(0.6f);
        EXPECT_EQ(bag->GetTip()->activeSelf(), c.pressed);
        EXPECT_EQ(bag->IsDrawing(), c.pressed);
        // A lifted bag sways by up to 0.1 while idle, so the tolerance is just above that.
        EXPECT_NEAR(bag->GetBagTransform()->localPosition.z,
                    c.pressed ? 0.0f : PastryBag::LIFTED_DEPTH, 0.11f);
        EXPECT_EQ(bag->GetSkin()->IsIdling(), !c.pressed);
        Engine::Destroy(holder);
        Step();
        ClearFlags();
    }
}

TEST_F(BagTest, APressDuringTheLiftCancelsItsIdle) {
    PastryBag* bag = NewBag("Default");
    Seconds(0.5f);
    bag->Press();
    Seconds(0.2f);
    bag->Release(false);
    // Three frames are 0.05 s, half of the lift. The press that follows must also cancel the idle
    // that was due when the lift ended, or the bag would start swaying while pressed.
    Step(3);
    bag->Press();
    Seconds(0.5f);
    EXPECT_FALSE(bag->IsAnimating());
    EXPECT_FALSE(bag->GetSkin()->IsIdling());
    ExpectNear(bag->GetBagTransform()->localPosition, {0, 0, 0});
    EXPECT_TRUE(bag->GetTip()->activeSelf());

    bag->Release(false);
    Seconds(0.3f);
    EXPECT_TRUE(bag->IsAnimating());
    EXPECT_TRUE(bag->GetSkin()->IsIdling());
    EXPECT_FALSE(bag->GetTip()->activeSelf());
}

TEST_F(BagTest, OnlyAReleaseWithEffectFlashesTheIcingColour) {
    for (bool effect : {false, true}) {
        SCOPED_TRACE(effect);
        PastryBag* bag = NewBag("Default");
        bag->Begin(holder->GetTransform(), {0, 0}, {0.5f, 0.4f, 0.2f, 1}, 0);
        Seconds(0.6f);
        bag->Release(effect);
        float brightest = 0;
        // The flash rises and fades within these 30 frames, so its peak is caught by sampling
        // every one. With the effect red reaches 0.75; without it red stays at the tint's 0.55.
        // Both rows end on the plain tint.
        for (int i = 0; i < 30; ++i) {
            Step();
            brightest = std::max(brightest, FirstTint(*bag).r);
        }
        EXPECT_NEAR(brightest, effect ? 0.75f : 0.55f, 2e-3f);
        ExpectColor(FirstTint(*bag), {0.55f, 0.44f, 0.22f, 0.5f});
        Engine::Destroy(holder);
        Step();
        ClearFlags();
    }
}

TEST_F(BagTest, FinishRisesUnderItsTargetOnceAndFallDropsTheTip) {
    PastryBag* bag = NewBag("Default");
    Engine::Transform* first = runtime.CreateObject("Winner")->GetTransform();
    Engine::Transform* second = runtime.CreateObject("Other")->GetTransform();
    second->localPosition = {5, 0, 0};
    bag->Finish(first);
    EXPECT_TRUE(bag->IsFinished());
    Seconds(0.6f);
    EXPECT_EQ(bag->GetTransform()->GetParent(), first);
    ExpectNear(bag->GetTransform()->localPosition, {0, 8, 0});
    // The bag is already finished, so a second target is ignored: it keeps its first parent and
    // its height of 8.
    bag->Finish(second);
    Seconds(0.6f);
    EXPECT_EQ(bag->GetTransform()->GetParent(), first);
    ExpectNear(bag->GetTransform()->localPosition, {0, 8, 0});

    // Begin clears the finished state, which makes the bag usable again. The touch then gets it
    // pressed on arrival, so that Fall has an active tip to switch off.
    bag->Begin(holder->GetTransform(), {0, 0}, {1, 1, 1, 1}, 0);
    EXPECT_FALSE(bag->IsFinished());
    Path::Input().touched = true;
    Seconds(0.7f);
    ASSERT_TRUE(bag->GetTip()->activeSelf());
    // The checks after this run without a frame in between, so the tip, the state and the
    // animations must change within the call itself.
    bag->Fall();
    EXPECT_TRUE(bag->IsFinished());
    EXPECT_FALSE(bag->GetTip()->activeSelf());
    EXPECT_FALSE(bag->IsAnimating());
}

TEST_F(BagTest, TheDrawingQueryNeedsTheTipAndTheReadyFlag) {
    PastryBag* bag = NewBag("Default");
    for (bool tip : {false, true}) {
        for (bool ready : {false, true}) {
            // Sets the tip and the flag directly and runs no frame, so no routine can change
            // either before the query. Only the pair with both set counts as drawing.
            bag->GetTip()->SetActive(tip);
            Path::Input().ready = ready;
            EXPECT_EQ(bag->IsDrawing(), tip && ready) << tip << ready;
        }
    }
}

TEST_F(BagTest, TheIdleShakesTheBagGentlyAndTheSkinWigglesEveryFewSeconds) {
    PastryBag* bag = NewBag("Default");
    Engine::Transform* skin = bag->GetSkin()->GetTransform();
    // Taken before any frame runs, so it is the skin's pose without a wiggle in it.
    const glm::quat rest = skin->localRotation;
    Step(8);  // the lift (0.1 s) has ended; both idles run from here
    float furthest = 0;
    // Stays at -1 if no wiggle is seen in the 210 frames, which then fails the lower bound below.
    int firstWiggle = -1;
    for (int frame = 0; frame < 60 * 3 + 30; ++frame) {
        Step();
        const glm::vec3 offset =
            bag->GetBagTransform()->localPosition - glm::vec3(0, 0, PastryBag::LIFTED_DEPTH);
        // Tracks the largest offset on a single axis, not the distance, so the limit of 0.1 holds
        // for x, y and z separately.
        furthest = std::max({furthest, std::abs(offset.x), std::abs(offset.y), std::abs(offset.z)});
        if (firstWiggle < 0 && AngleBetween(skin->localRotation, rest) > 0.5f) {
            firstWiggle = frame;
        }
    }
    EXPECT_GT(furthest, 0.001f) << "the bag sways";
    EXPECT_LE(furthest, 0.1f + 1e-4f);
    // At 60 frames a second these bounds are about 2.97 and 3.2 s after the lift.
    EXPECT_GE(firstWiggle, 178);
    EXPECT_LE(firstWiggle, 192);
    // A wiggle seen by frame 192 has had at least 17 more frames in the loop; 24 more let it end
    // before the pose is compared.
    Seconds(0.4f);
    EXPECT_LT(AngleBetween(skin->localRotation, rest), 0.01f) << "a wiggle ends where it began";
}

TEST_F(BagTest, TheHardBagFallsAsOneBodyAndComesHomeOnTheNextPath) {
    PastryBag* bag = NewBag("Pencil");
    auto* skin = dynamic_cast<PastryHard*>(bag->GetSkin());
    ASSERT_NE(skin, nullptr);
    Engine::Rigidbody* body = skin->GetRigidbody();
    Step(5);
    const glm::vec3 start = body->GetTransform()->GetPosition();
    // Lead is a child of the body. Its local position must be the same after the drop, which shows
    // that the bag fell in one piece.
    const glm::vec3 lead = body->GetTransform()->Find("Lead")->localPosition;
    bag->Fall();
    EXPECT_FALSE(body->isKinematic);
    std::vector<Engine::SphereCollider*> spheres;
    skin->GetGameObject()->GetComponentsInChildren(spheres, true);
    ASSERT_FALSE(spheres.empty());
    for (auto* s : spheres) {
        EXPECT_TRUE(s->IsEnabled());
    }
    Seconds(0.5f);
    // Half a second of free fall at 9.81 covers about 1.2 units, so a drop of more than 1 means
    // that little held the body back.
    EXPECT_LT(body->GetTransform()->GetPosition().y, start.y - 1.0f) << "dropped under gravity";
    ExpectNear(body->GetTransform()->Find("Lead")->localPosition, lead);

    bag->Begin(holder->GetTransform(), {0, 0}, {1, 1, 1, 1}, 0);
    // Physics lets go within the Begin call: the body is kinematic and the same spheres are off
    // before a frame runs. The way back to the rest pose then takes up to 0.4 s.
    EXPECT_TRUE(body->isKinematic);
    for (auto* s : spheres) {
        EXPECT_FALSE(s->IsEnabled());
    }
    Seconds(0.4f);
    ExpectNear(body->GetTransform()->localPosition, {0, 0, 0});
    EXPECT_LT(AngleBetween(body->GetTransform()->localRotation, glm::quat(1, 0, 0, 0)), 0.05f);
}

TEST_F(BagTest, TheSoftBagsChainStandsUntilItCollapsesAndIsPutBackStraight) {
    Engine::GameObject* ground = runtime.CreateObject("Ground");
    // The box is 1 high and centred at -0.5, so its top face lies at y = 0 and heights below can
    // be read as distances from the ground.
    ground->GetTransform()->localPosition = {0, -0.5f, 0};
    ground->AddComponent<Engine::BoxCollider>()->size = {20, 1, 20};
    PastryBag* bag = NewBag("Cloth");
    holder->GetTransform()->localPosition = {0, 1.2f, 0};
    auto* skin = dynamic_cast<PastrySoft*>(bag->GetSkin());
    ASSERT_NE(skin, nullptr);
    Engine::Transform* root = skin->GetRootBone();
    // Pushes the root bone out of place to show that a standing skin puts it back within one
    // frame.
    root->localPosition = {1, 1, 1};
    Step();
    ExpectNear(root->localPosition, PastrySoft::ROOT_POSITION, 1e-6f);

    std::vector<Engine::Rigidbody*> bodies;
    skin->GetGameObject()->GetComponentsInChildren(bodies, true);
    // Three bodies make two links, the least that can show a bend; the checks below index up to
    // the third.
    ASSERT_GE(bodies.size(), 3u);
    auto bonePositions = [&] {
        std::vector<glm::vec3> p;
        for (auto* b : bodies) {
            p.push_back(b->GetTransform()->GetPosition());
        }
        return p;
    };
    const std::vector<glm::vec3> standing = bonePositions();
    const float link = glm::distance(standing[0], standing[1]);
    EXPECT_NEAR(link, 0.5f, 1e-3f);

    bag->Fall();
    EXPECT_TRUE(skin->IsFinished());
    for (auto* b : bodies) {
        EXPECT_TRUE(b->useGravity);
    }
    Seconds(2.0f);
    const std::vector<glm::vec3> fallen = bonePositions();
    for (size_t i = 0; i < fallen.size(); ++i) {
        // The chain starts well above the ground, and a height under one link length for every
        // bone means that it has collapsed rather than stayed upright.
        EXPECT_LT(fallen[i].y, 0.5f) << "bone " << i << " lies near the ground";
        if (i > 0) {
            EXPECT_NEAR(glm::distance(fallen[i - 1], fallen[i]), link, 0.05f) << "joint " << i;
        }
    }
    const glm::vec3 upper = glm::normalize(fallen[1] - fallen[0]);
    const glm::vec3 lower = glm::normalize(fallen[2] - fallen[1]);
    // A chain that fell like a stiff rod would give a dot product of 1. Staying under cos(10
    // degrees), about 0.985, takes a bend of more than 10 degrees between the two links.
    EXPECT_LT(glm::dot(upper, lower), std::cos(glm::radians(10.0f))) << "the chain bent";

    bag->Begin(holder->GetTransform(), {0, 0}, {1, 1, 1, 1}, 0);
    // The bones are put back and gravity is off as soon as Begin returns, yet the skin still reads
    // as finished at this point.
    EXPECT_TRUE(skin->IsFinished());
    ExpectNear(root->localPosition, PastrySoft::ROOT_POSITION, 1e-6f);
    EXPECT_LT(AngleBetween(root->localRotation, Engine::EulerToQuat(PastrySoft::ROOT_EULER)),
              0.01f);
    for (size_t i = 1; i < bodies.size(); ++i) {
        ExpectNear(bodies[i]->GetTransform()->localPosition, PastrySoft::BONE_POSITION, 1e-6f);
    }
    for (auto* b : bodies) {
        EXPECT_FALSE(b->useGravity);
    }
    Seconds(0.6f);
    const std::vector<glm::vec3> restored = bonePositions();
    // The first and third bones can only be two links apart, here 1.0, when the bone between them
    // lies on a straight line.
    EXPECT_NEAR(glm::distance(restored[0], restored[2]), 2 * link, 0.01f) << "straight again";
}

TEST_F(BagTest, MovingTheBagEveryFrameAllocatesNothing) {
    PastryBag* bag = NewBag("Default");
    bag->Begin(holder->GetTransform(), {0, 0}, {1, 0, 0, 1}, 2);
    Path::Input().touched = true;
    // Lets the bag land and press first, so that the allocations of flight and press fall outside
    // the counter. No frames run inside the loop: the count covers Move and SetEmissionRate alone.
    Seconds(0.7f);
    ASSERT_TRUE(bag->IsDrawing());
    TestSupport::AllocationCounter heap;
    for (int i = 0; i < 120; ++i) {
        bag->Move({0.01f * static_cast<float>(i), 0.5f}, 2);
        bag->SetEmissionRate(5.0f);
    }
    EXPECT_EQ(heap.Count(), 0u);
}

}  // namespace
}  // namespace Orvo::BagTests

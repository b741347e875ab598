/*
 * Runs a PhysicsWorld inside a SceneRuntime and checks which contacts are reported and where
 * bodies end up. Each frame advances Time, then ticks the runtime, which steps the world after the
 * components' updates, so changes made to a Transform, layer or flag between frames are seen by
 * the next step. ContactLog components collect the messages as text, and the tests compare whole
 * lists, which catches repeated or unwanted messages as well as lost ones. Resting heights follow
 * from the shapes, and tolerances leave room for the solver.
 */
#include <gtest/gtest.h>
#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace Engine {
namespace {

// Writes down every contact message its object hears, as "enter:Other", "exit:Other",
// "hit:Other".
class ContactLog : public Component {
public:
    std::vector<std::string> lines;
    // Holds copies, so normals, points and velocities can be checked after the callback's argument
    // is gone.
    std::vector<Collision> hits;

    void OnTriggerEnter(Collider* other) override {
        // The name is stored as text at once, so the line stays readable even if the other object
        // is destroyed later.
        lines.push_back("enter:" + other->GetGameObject()->GetName());
    }
    void OnTriggerExit(Collider* other) override {
        lines.push_back("exit:" + other->GetGameObject()->GetName());
    }
    void OnCollisionEnter(const Collision& c) override {
        lines.push_back("hit:" + c.gameObject->GetName());
        hits.push_back(c);
    }
};

class PhysicsWorldTest : public ::testing::Test {
protected:
    SceneRuntime runtime;
    PhysicsWorld world;

    void SetUp() override {
        runtime.CreateScene("Physics");
        // The step hangs on the runtime's own frame, so it sees Transforms as the frame's updates
        // left them. Its length is read from Time at that moment.
        runtime.AddFrameStep(FramePhase::AfterUpdate, [this] { world.Step(Time::deltaTime()); });
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Time has to move before the tick, because the physics step inside Tick reads
            // deltaTime.
            Time::Advance(Time::HEADLESS_FRAME);
            runtime.Tick();
        }
    }

    // The position is local to the parent, so it is a world position only for objects made without
    // one.
    GameObject* Make(const std::string& name, glm::vec3 position, GameObject* parent = nullptr) {
        GameObject* go = runtime.CreateObject(name, parent);
        go->GetTransform()->localPosition = position;
        return go;
    }
    // The trigger flag is set after the collider has been added, so the world has to take the
    // flag's current value when it steps, not the one at creation.
    template <class C>
    C* With(GameObject* go, bool trigger = false) {
        C* c = go->AddComponent<C>();
        c->isTrigger = trigger;
        return c;
    }
    Rigidbody* Body(GameObject* go, bool kinematic) {
        auto* rb = go->AddComponent<Rigidbody>();
        rb->isKinematic = kinematic;
        return rb;
    }
    GameObject* Ground() {
        GameObject* ground = Make("Ground", {0, -0.5f, 0});
        // The box is 1 high and centred at y = -0.5, which puts its top at y = 0. A ball of radius
        // 0.5 therefore rests with its centre at 0.5.
        With<BoxCollider>(ground)->size = {20, 1, 20};
        return ground;
    }
    static float Y(GameObject* go) { return go->GetTransform()->GetPosition().y; }
};

TEST_F(PhysicsWorldTest, TriggerEntersOnceWhileOverlappingAndExitsWhenLeft) {
    GameObject* gate = Make("Gate", {0, 0, 0});
    With<BoxCollider>(gate, true);
    auto* gateLog = gate->AddComponent<ContactLog>();
    GameObject* bag = Make("Bag", {-3, 0, 0});
    With<SphereCollider>(bag)->radius = 0.25f;
    Body(bag, true);
    auto* bagLog = bag->AddComponent<ContactLog>();

    // Walk the kinematic bag through the gate, 0.1 per frame.
    for (int i = 0; i < 60; ++i) {
        bag->GetTransform()->localPosition.x += 0.1f;
        Frames(1);
        const float x = bag->GetTransform()->localPosition.x;
        // Only the middle of the gate is checked, because the exact frame of entry or exit near
        // the edges isn't the point. Comparing the whole list in every such frame shows that a
        // lasting overlap doesn't repeat its enter message.
        if (x > -0.6f && x < 0.6f) {
            EXPECT_EQ(gateLog->lines, std::vector<std::string>{"enter:Bag"}) << "x " << x;
        }
    }
    EXPECT_EQ(gateLog->lines, (std::vector<std::string>{"enter:Bag", "exit:Bag"}));
    EXPECT_EQ(bagLog->lines, (std::vector<std::string>{"enter:Gate", "exit:Gate"}));
}

TEST_F(PhysicsWorldTest, WithoutBodiesOnlyATriggerAndASolidMeet) {
    // All four shapes overlap, which makes six pairs. The trigger pair and the solid pair stay
    // silent, and the four mixed pairs are reported, so each of the two logs gets two lines.
    GameObject* trigger = Make("Trigger", {0, 0, 0});
    With<BoxCollider>(trigger, true);
    auto* triggerLog = trigger->AddComponent<ContactLog>();
    GameObject* otherTrigger = Make("OtherTrigger", {0.1f, 0, 0});
    With<BoxCollider>(otherTrigger, true);
    GameObject* solidA = Make("SolidA", {0.2f, 0, 0});
    With<SphereCollider>(solidA);
    auto* solidLog = solidA->AddComponent<ContactLog>();
    GameObject* solidB = Make("SolidB", {0.4f, 0, 0});
    With<SphereCollider>(solidB);
    Frames(3);
    // Pairs are reported in id order, which depends on which object slots were free.
    std::sort(triggerLog->lines.begin(), triggerLog->lines.end());
    std::sort(solidLog->lines.begin(), solidLog->lines.end());
    EXPECT_EQ(triggerLog->lines, (std::vector<std::string>{"enter:SolidA", "enter:SolidB"}));
    EXPECT_EQ(solidLog->lines, (std::vector<std::string>{"enter:OtherTrigger", "enter:Trigger"}));
}

TEST_F(PhysicsWorldTest, DynamicBallFallsOntoBoxAndRestsOnIt) {
    Ground();
    GameObject* ball = Make("Ball", {0, 3, 0});
    With<SphereCollider>(ball)->radius = 0.5f;
    Body(ball, false);
    auto* log = ball->AddComponent<ContactLog>();

    Frames(20);
    // The bound allows for 80% of a free fall of 0.3 s: 0.5 * 9.81 * 0.09 * 0.8 is about 0.35, so
    // the ball must be below about 2.65.
    EXPECT_LT(Y(ball), 3.0f - 0.5f * 9.81f * 0.3f * 0.3f * 0.8f);  // it fell under gravity
    EXPECT_TRUE(log->lines.empty());
    Frames(160);
    EXPECT_NEAR(Y(ball), 0.5f, 0.05f);
    EXPECT_NEAR(glm::length(ball->GetComponent<Rigidbody>()->GetVelocity()), 0.0f, 0.05f);
    // The ball has been lying on the ground for many frames, yet there is one line: a lasting
    // contact is reported only when it starts.
    ASSERT_EQ(log->lines, std::vector<std::string>{"hit:Ground"});
    const Collision& hit = log->hits[0];
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);   // from the ground towards the ball
    // The ball's centre drops from 3 to 0.5, so it lands at sqrt(2 * 9.81 * 2.5), about 7 m/s. The
    // value is the other side's velocity minus the ball's own, 0 - (-7), hence positive, and it is
    // taken from before the impact stops the ball.
    EXPECT_GT(hit.relativeVelocity.y, 5.0f);  // the ground rushed up at ~7 m/s
    EXPECT_NEAR(hit.point.y, 0.0f, 0.1f);
    // The ground has a collider but no Rigidbody, so there is none to name.
    EXPECT_EQ(hit.rigidbody, nullptr);
}

TEST_F(PhysicsWorldTest, ChainOfJointedBodiesCollapsesAndStaysLinked) {
    constexpr int LINKS = 5;
    constexpr float SPACING = 0.5f;
    std::vector<GameObject*> links;
    for (int i = 0; i < LINKS; ++i) {
        GameObject* link =
            Make("Link" + std::to_string(i), {SPACING * static_cast<float>(i + 1), 0, 0});
        With<CapsuleCollider>(link)->radius = 0.1f;
        link->GetComponent<CapsuleCollider>()->height = 0.4f;
        link->GetComponent<CapsuleCollider>()->direction = 0;
        Body(link, false)->angularDrag = 0.3f;
        auto* joint = link->AddComponent<Joint>();
        joint->anchor = {-SPACING, 0, 0};  // the previous link's centre, or the fixed point
        // links.back() is still the previous link, because this one is only added below. The first
        // link has no neighbour, and with a null body its anchor is tied to a point in the world,
        // here the origin.
        joint->connectedBody = i > 0 ? links.back()->GetComponent<Rigidbody>() : nullptr;
        links.push_back(link);
    }
    Frames(240);
    for (int i = 0; i < LINKS; ++i) {
        const glm::vec3 p = links[static_cast<size_t>(i)]->GetTransform()->GetPosition();
        const glm::vec3 prev =
            i > 0 ? links[static_cast<size_t>(i - 1)]->GetTransform()->GetPosition() : glm::vec3(0);
        // The bound grows with the index, from -0.1 for the first link to -0.5 for the last. The
        // chain is 5 * 0.5 = 2.5 long, so the final check, below -1.5, asks for most of that
        // length to hang down.
        EXPECT_LT(p.y, -0.1f * static_cast<float>(i + 1))
            << "link " << i << " hangs below the fixed point";
        EXPECT_NEAR(glm::distance(p, prev), SPACING, 0.05f)
            << "link " << i << " keeps its distance";
    }
    EXPECT_LT(links.back()->GetTransform()->GetPosition().y, -1.5f);
}

TEST_F(PhysicsWorldTest, LayerMatrixAndLayerChecksFilterContacts) {
    // The pair has no order: it is set as (11, 3) and read back further down as (3, 11).
    world.SetLayerCollision(11, 3, false);
    // Blind and Seeing are equally far from the bag, one on each side, so only their layers can
    // explain a difference between the logs.
    GameObject* blind = Make("Blind", {-0.6f, 0, 0});
    blind->SetLayer(3);
    With<BoxCollider>(blind, true);
    auto* blindLog = blind->AddComponent<ContactLog>();
    GameObject* seeing = Make("Seeing", {0.6f, 0, 0});
    seeing->SetLayer(4);
    With<BoxCollider>(seeing, true);
    auto* seeingLog = seeing->AddComponent<ContactLog>();
    GameObject* bag = Make("Bag", {0, 0, 0});
    bag->SetLayer(11);
    With<SphereCollider>(bag);
    Body(bag, true);
    Frames(2);
    EXPECT_TRUE(blindLog->lines.empty());
    EXPECT_EQ(seeingLog->lines, std::vector<std::string>{"enter:Bag"});

    // Switching the layer at run time takes effect at the next step.
    bag->SetLayer(5);
    Frames(2);
    EXPECT_EQ(blindLog->lines, std::vector<std::string>{"enter:Bag"});
    EXPECT_TRUE(world.GetLayerCollision(3, 5));
    EXPECT_FALSE(world.GetLayerCollision(3, 11));
}

TEST_F(PhysicsWorldTest, SwitchedOffCollidersLeaveSilentlyAndEnterAgainWhenBack) {
    GameObject* gate = Make("Gate", {0, 0, 0});
    With<BoxCollider>(gate, true);
    auto* log = gate->AddComponent<ContactLog>();
    GameObject* bag = Make("Bag", {0, 0, 0});
    With<SphereCollider>(bag);
    Body(bag, true);
    Frames(2);
    ASSERT_EQ(world.ColliderCount(), 2u);

    bag->SetActive(false);
    // Counted without a frame in between: deactivating the object takes its collider and its body
    // out of the world at once, not at the next step.
    EXPECT_EQ(world.ColliderCount(), 1u);
    EXPECT_EQ(world.BodyCount(), 0u);
    Frames(2);
    bag->SetActive(true);
    Frames(2);
    // Two enters with no exit between them: switching off sends no message, but it does forget the
    // pair, so coming back counts as a new contact.
    EXPECT_EQ(log->lines, (std::vector<std::string>{"enter:Bag", "enter:Bag"}));

    bag->GetComponent<SphereCollider>()->SetEnabled(false);
    Frames(1);
    Destroy(bag);
    Frames(2);
    EXPECT_EQ(world.ColliderCount(), 1u);
    // Still the two old lines, so neither disabling the collider nor destroying its object
    // produced an exit.
    EXPECT_EQ(log->lines.size(), 2u);
}

TEST_F(PhysicsWorldTest, HandlerThatDestroysTheOtherObjectAtOnceIsSafe) {
    class Eater : public Component {
    public:
        void OnTriggerEnter(Collider* other) override {
            // This destroys the other object while the world is still handing out messages. The
            // crumb has a listener too, so its object may be gone before its own message for the
            // same contact is due.
            SceneRuntime::Current().DestroyImmediate(other->GetGameObject());
        }
    };
    GameObject* mouth = Make("Mouth", {0, 0, 0});
    With<BoxCollider>(mouth, true);
    mouth->AddComponent<Eater>();
    GameObject* crumb = Make("Crumb", {0, 0, 0});
    With<SphereCollider>(crumb);
    Body(crumb, true);
    crumb->AddComponent<ContactLog>();
    Frames(2);
    EXPECT_EQ(world.ColliderCount(), 1u);
}

TEST_F(PhysicsWorldTest, TriggerMadeSolidCatchesAFallingBody) {
    GameObject* ledge = Make("Ledge", {0, 0, 0});
    auto* box = With<BoxCollider>(ledge, true);
    box->size = {4, 0.2f, 4};
    auto* ledgeLog = ledge->AddComponent<ContactLog>();
    GameObject* bag = Make("Bag", {0, 2, 0});
    With<SphereCollider>(bag)->radius = 0.2f;
    auto* rb = Body(bag, true);
    Frames(5);
    EXPECT_FLOAT_EQ(Y(bag), 2.0f);  // kinematic: held where its Transform is

    // Both flags change on live components with nothing re-added, so the next step has to pick
    // them up. The box is 0.2 high with its top at 0.1, and the bag's radius is 0.2, hence the
    // resting height of 0.3.
    box->isTrigger = false;
    rb->isKinematic = false;
    Frames(120);
    EXPECT_NEAR(Y(bag), 0.1f + 0.2f, 0.05f);
    // A solid contact arrives as a hit. An enter line here would mean that the box was still
    // treated as a trigger.
    EXPECT_EQ(ledgeLog->lines, std::vector<std::string>{"hit:Bag"});
}

TEST_F(PhysicsWorldTest, CollidersBelowABodyMoveWithItAndReportThemselves) {
    Ground();
    // Ground was the first object made in this scene, so it is the first root. Creating anything
    // before it would break this lookup.
    GameObject* ground = runtime.GetActiveScene()->GetRootGameObjects()[0].get();
    auto* groundLog = ground->AddComponent<ContactLog>();
    GameObject* root = Make("Root", {0, 1, 0});
    Body(root, false);
    auto* rootLog = root->AddComponent<ContactLog>();
    // Low starts with its centre at y = 0.5 and High at 1.5, so Low lands first. The offset
    // between them is (4, -1, 0), whose length, about 4.12, has to stay the same while the body
    // moves.
    GameObject* low = Make("Low", {2, -0.5f, 0}, root);
    With<SphereCollider>(low)->radius = 0.25f;
    GameObject* high = Make("High", {-2, 0.5f, 0}, root);
    With<SphereCollider>(high)->radius = 0.25f;
    Frames(30);
    ASSERT_FALSE(groundLog->lines.empty());
    EXPECT_EQ(groundLog->lines[0], "hit:Low");
    // The ground's log names the child that was touched, while the rigidbody is the one on the
    // root above it.
    EXPECT_EQ(groundLog->hits[0].rigidbody, root->GetComponent<Rigidbody>());
    ASSERT_FALSE(rootLog->lines.empty());
    EXPECT_EQ(rootLog->lines[0], "hit:Ground");  // the body's object hears its children's contacts
    EXPECT_EQ(low->GetComponent<SphereCollider>()->GetAttachedRigidbody(),
              root->GetComponent<Rigidbody>());
    // The children keep their place on the body.
    EXPECT_NEAR(
        glm::distance(low->GetTransform()->GetPosition(), high->GetTransform()->GetPosition()),
        glm::length(glm::vec3(4, 1, 0)), 1e-3f);
}

TEST_F(PhysicsWorldTest, MovingADynamicBodysTransformPlacesItThere) {
    GameObject* holder = Make("Holder", {0, 0, 0});
    GameObject* bone = Make("Bone", {0, 0, 0}, holder);
    With<SphereCollider>(bone)->radius = 0.1f;
    auto* rb = Body(bone, false);
    Frames(30);
    ASSERT_LT(bone->GetTransform()->GetPosition().y, -0.5f);

    // Without gravity or leftover speed the body has no reason to drift, so ten frames later its
    // position shows just where the move put it.
    rb->useGravity = false;
    rb->SetVelocity({0, 0, 0});
    holder->GetTransform()->localPosition = {5, 5, 0};
    // The parent and the child both move, and the body must land at their sum, (5, 5.0025, 0). The
    // child's 0.0025 is 25 times the tolerance, so losing it would fail the test.
    bone->GetTransform()->localPosition = {0, 0.0025f, 0};
    Frames(10);
    EXPECT_NEAR(bone->GetTransform()->GetPosition().x, 5.0f, 1e-4f);
    EXPECT_NEAR(bone->GetTransform()->GetPosition().y, 5.0025f, 1e-4f);
}

TEST_F(PhysicsWorldTest, MeshFloorHoldsABallAndBadTrianglesAreDroppedWithOneWarning) {
    LogCapture capture;
    GameObject* floor = Make("Floor", {0, 0, 0});
    auto* mesh = With<MeshCollider>(floor);
    // Four corners take indices 0 to 3. The first two triangles make up the floor, wound so that
    // their normals, by the right-hand rule, point up. The third names vertex 9, which doesn't
    // exist, so it is dropped and the rest still carry the ball.
    mesh->SetMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 2, 1, 0, 3, 2, 0, 1, 9});
    GameObject* ball = Make("Ball", {1, 2, 1});
    With<SphereCollider>(ball)->radius = 0.5f;
    Body(ball, false);
    Frames(150);
    EXPECT_NEAR(Y(ball), 0.5f, 0.05f);
    // One warning after 150 frames shows that the mesh isn't reported again at every step.
    EXPECT_EQ(capture.Count("PHYSICS: Floor: mesh collider has 1 triangles with bad indices"), 1);

    GameObject* empty = Make("Empty", {0, 0, 0});
    With<MeshCollider>(empty);
    Frames(3);
    EXPECT_EQ(capture.Count("PHYSICS: Empty: mesh collider has no triangles"), 1);
}

TEST_F(PhysicsWorldTest, TimeScaleZeroHoldsEverythingStill) {
    GameObject* ball = Make("Ball", {0, 3, 0});
    With<SphereCollider>(ball);
    Body(ball, false);
    Frames(1);
    // Measured after one frame of falling, so the ball already has a speed that any step of
    // nonzero length would turn into movement.
    const float y = Y(ball);
    Time::SetTimeScale(0);
    Frames(30);
    EXPECT_FLOAT_EQ(Y(ball), y);
    // The scale is static state of Time, not part of the fixture, so it is put back here rather
    // than left at zero for whatever runs next.
    Time::SetTimeScale(1);
}

}  // namespace
}  // namespace Engine

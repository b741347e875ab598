/*
 * Strews small meshes in clumps along a path or a freely drawn stroke, while a hand holding a
 * pinch of them follows. Awake builds the hand; Begin or InitDraw must come before strewing, since
 * they make the group it fills. On a path, Refresh turns a length into a number of clumps and
 * Advance finds their places; in free drawing, Draw measures the distance from the last clump.
 * Both end in Strew, which records each sprinkle and passes it to the batch. Input becomes ready
 * when the hand lands and stops being so in EndDecoration.
 */
#include "game/tools/Sprinkles.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Rotation.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/decoration/CakeSurface.h"
#include "game/decoration/CylinderBend.h"
#include "game/decoration/Path.h"
#include "game/decoration/RendererTint.h"
#include "game/frame/Utils.h"
#include "game/tools/IdleShake.h"
#include "game/tools/PastryBag.h"

namespace Orvo {
namespace {

constexpr float DEFAULT_SPACING = 0.4f;
constexpr float HAND_DURATION = 0.5f;
constexpr float DEGREES_PER_RADIAN = 57.29578f;

// A uniformly random point of the unit disc.
glm::vec2 InsideUnitCircle() {
    // The square root keeps the density even: the inner half of the radius covers a quarter of the
    // area, so a value of 0.25 has to map to 0.5.
    const float r = std::sqrt(Engine::Random::value());
    const float a = Engine::Random::value() * 2.0f * std::numbers::pi_v<float>;
    return {r * std::cos(a), r * std::sin(a)};
}

}  // namespace

// Members are initialised in the order of their declaration, so the X curves must stay declared
// ahead of the Y and Z curves copied from them.
Sprinkles::Sprinkles()
    : objectSizeX(Engine::AnimationCurve::Linear(0, 0.05f, 1, 0.2f)),
      objectSizeY(objectSizeX),
      objectSizeZ(objectSizeX),
      rotationX(Engine::AnimationCurve::Linear(0, 0, 1, 360)),
      rotationY(rotationX),
      rotationZ(rotationX) {}

void Sprinkles::VisitFields(Engine::FieldVisitor& v) {
    v.Field("objects", objects);
    v.Field("objectSizeX", objectSizeX);
    v.Field("objectSizeY", objectSizeY);
    v.Field("objectSizeZ", objectSizeZ);
    v.Field("rotationX", rotationX);
    v.Field("rotationY", rotationY);
    v.Field("rotationZ", rotationZ);
    v.Field("color", color);
    v.Field("spacing", spacing);
    v.Field("radius", radius);
    v.Field("count", count);
}

// Awake checks the spacing and fills the hand from these values, so a call after it changes what
// is strewn but not what the hand holds.
void Sprinkles::Configure(std::vector<Engine::Ref<Engine::MeshRenderer>> templates,
                          float clumpSpacing, float clumpRadius, int clumpCount) {
    objects = std::move(templates);
    spacing = clumpSpacing;
    radius = clumpRadius;
    count = clumpCount;
}

void Sprinkles::Awake() {
    // Written as a negation so that NaN is caught along with zero and negative values; the spacing
    // is a divisor here, in Begin and in Refresh.
    if (!(spacing > 0)) {
        Engine::Log::Warning("SPRINKLES: {}: spacing {} is not positive, using {}",
                             GetGameObject()->GetName(), spacing, DEFAULT_SPACING);
        spacing = DEFAULT_SPACING;
    }
    Engine::GameObject* handObject = Engine::CreateGameObject("hand");
    // The pinch hangs on a child of its own, so the idle shake can move it without disturbing the
    // place and turn that SetHandPosition gives the hand.
    Engine::GameObject* idleObject = Engine::CreateGameObject("idle", handObject);
    hand = handObject;
    idle = idleObject;
    // About as many sprinkles as half a unit of path takes, and at least one: spacing 0.25 and
    // count 5 give 10.
    const int k = std::max(1, static_cast<int>(0.5f / spacing * static_cast<float>(count)));
    for (int i = 0; i < k; ++i) {
        StrewnSprinkle drawn;
        if (!DrawSprinkle(drawn)) {
            continue;
        }
        const Engine::MeshRenderer* original =
            objects[static_cast<size_t>(drawn.templateIndex)].Get();
        // DrawSprinkle returned true, so this template is not null. The copy is switched on
        // explicitly because the template itself may be inactive.
        Engine::GameObject* copy = Engine::Instantiate(*original->GetGameObject(), idleObject);
        copy->SetActive(true);
        Engine::Transform* t = copy->GetTransform();
        t->localScale = drawn.scale;
        t->localRotation = drawn.rotation;
        if (Engine::Material* own =
                RendererTint::OwnMaterial(copy->GetComponent<Engine::MeshRenderer>())) {
            own->SetColor(drawn.color);
        }
        t->localPosition = glm::vec3(InsideUnitCircle() * radius * 0.5f, 0);
    }
    handObject->GetTransform()->SetPosition(HAND_AWAY);
    handObject->GetTransform()->SetParent(GetTransform()->GetParent(), true);
    // Switched off until its path, as after it: parked above the table it would throw a
    // shadow with no hand in view.
    handObject->SetActive(false);
}

void Sprinkles::OnDestroy() {
    idleAnim.Kill();
}

// Resets the walk along the path and makes a new group. A preview stops there and leaves input,
// hand and bag alone; a real path blocks input until the hand has arrived.
Engine::GameObject* Sprinkles::Begin(bool preview) {
    iPoint = 1;
    segTraveledDistance = 0;
    filledIndex = 0;
    const float length = GetPath()->GetLength();
    const int clumps = length > 0 ? static_cast<int>(length / spacing) : 0;
    // The same division as in Refresh, so the room matches a full path: length 2, spacing 0.5 and
    // count 6 give 4 clumps, 24 sprinkles. A negative count is raised to 0, as it would become
    // huge when cast to size_t.
    CreateSprinkleGroup(static_cast<size_t>(clumps) * static_cast<size_t>(std::max(count, 0)));
    if (!preview) {
        Path::Input().ready = false;
        if (CakeSurface* surface = GetPath()->GetSurface()) {
            surface->HideObstacles();
        }
        AnimateHandIn();
        LeaveBag();
    }
    return group.Get();
}

void Sprinkles::InitDraw() {
    // The length of a free stroke is not known ahead, so no room is reserved.
    CreateSprinkleGroup(0);
    AnimateHandIn();
    LeaveBag();
}

void Sprinkles::LeaveBag() {
    CakeSurface* surface = GetPath()->GetSurface();
    PastryBag* bag = surface ? surface->GetPastryBag().Get() : nullptr;
    if (!bag) {
        return;
    }
    bag->Finish(surface->BagOwner());
}

// The group is made beside the brush, not under it. The previous group is not destroyed here; the
// reference, the batch and the `strewn` list just move on to the new one.
void Sprinkles::CreateSprinkleGroup(size_t expected) {
    Engine::Transform* parent = GetTransform()->GetParent();
    Engine::GameObject* made =
        Engine::CreateGameObject("sprinkles", parent ? parent->GetGameObject() : nullptr);
    group = made;
    batch.Begin(made, expected, objects);
    strewn.clear();
    strewn.reserve(expected);
    GetPath()->SetGuidelineColor(GUIDELINE_GREEN);
    GetPath()->PlaceDrawing(made->GetTransform());
}

void Sprinkles::AnimateHandIn() {
    Engine::GameObject* handObject = hand.Get();
    Engine::GameObject* groupObject = group.Get();
    if (!handObject || !groupObject) {
        return;
    }
    Engine::Transform* t = handObject->GetTransform();
    t->SetParent(groupObject->GetTransform(), true);
    // SetHandPosition turns the hand only on a curved surface, so a turn left from an earlier path
    // has to be cleared for a flat one.
    t->localRotation = glm::quat(1, 0, 0, 0);
    // UpdateHand is used to measure the target: it puts the hand there, the place is read, and the
    // hand is put back to fly in. Both places are read after the change of parent, so they share
    // the group's space. The turn is not put back, so the hand flies in already turned.
    const glm::vec3 remembered = t->localPosition;
    UpdateHand();
    const glm::vec3 target = t->localPosition;
    t->localPosition = remembered;
    // A flight out that is still running would switch the hand off when it completes.
    handTween.Kill();
    handObject->SetActive(true);
    // The callback holds a Ref, not a bare pointer, so it can tell that the brush was destroyed
    // during the flight.
    Engine::Ref<Sprinkles> self(this);
    handTween = Engine::TransformTweens::LocalMove(t, target, HAND_DURATION)
                    .SetEase(Engine::Ease::InOutCubic)
                    .OnComplete([self] {
                        if (!self) {
                            return;
                        }
                        self->handTween = {};
                        Path::Input().ready = true;
                        self->StartIdle();
                    });
}

void Sprinkles::EndDecoration() {
    Path::Input().ready = false;
    Engine::GameObject* handObject = hand.Get();
    if (!handObject) {
        return;
    }
    handTween.Kill();  // a hand still on its way in must not mark the ended path ready
    Engine::Ref<Sprinkles> self(this);
    handTween = Engine::TransformTweens::Move(handObject->GetTransform(), HAND_AWAY, HAND_DURATION)
                    .SetEase(Engine::Ease::InOutCubic)
                    .OnComplete([self] {
                        if (!self) {
                            return;
                        }
                        if (Engine::GameObject* h = self->hand.Get()) {
                            h->SetActive(false);
                        }
                        self->handTween = {};
                        // The shake goes on during the flight out and stops once the hand is
                        // hidden.
                        self->idleAnim.Kill();
                    });
}

// Strews the whole path in one call; Begin must have reset the walk first.
void Sprinkles::MakePreview() {
    Refresh(GetPath()->GetLength());
}

void Sprinkles::UpdateDecoration() {
    Refresh(GetPath()->GetTraveledDistance());
    UpdateHand();
}

// The stroke's start counts as the last clump, so the first real one falls a full spacing away
// from it.
void Sprinkles::BeginDraw(glm::vec2 point) {
    strewPosition = point;
}

void Sprinkles::MoveCharacter(glm::vec2 point) {
    SetHandPosition(point.x, point.y);
}

// Looks at the newest point alone and strews at most one clump per call. With spacing 0.4, a point
// 0.3 away does nothing, while one 0.9 away gets a single clump and becomes the new reference.
void Sprinkles::Draw(const std::vector<glm::vec2>& strokePoints) {
    if (strokePoints.empty()) {
        return;
    }
    const glm::vec2 q = strokePoints.back();
    if (glm::distance(strewPosition, q) < spacing) {
        return;
    }
    strewPosition = q;
    Strew(q);
}

// Moves the walk on by `length` and returns the place reached, or the last point once the path is
// used up. For points (0,0), (1,0), (1,1) and steps of 0.4 it gives (0.4,0), (0.8,0), then
// (1,0.2), as the third step spends 0.2 on each segment. The path needs at least one point.
glm::vec2 Sprinkles::Advance(float length) {
    const std::vector<glm::vec2>& points = GetPath()->GetPoints();
    const int n = static_cast<int>(points.size());
    while (length > 0 && iPoint < n) {
        const glm::vec2 segment = points[iPoint] - points[iPoint - 1];
        const float m = glm::length(segment);
        // A segment of zero length fails this test, because `length` is above 0 here; it is
        // skipped and never divides by m.
        if (length <= m - segTraveledDistance) {
            segTraveledDistance += length;
            return points[iPoint - 1] + segment / m * segTraveledDistance;
        }
        length -= m - segTraveledDistance;
        ++iPoint;
        segTraveledDistance = 0;
    }
    return points[std::min(iPoint, n) - 1];
}

// Strews the clumps still missing up to `length`: at length 1.1 and spacing 0.5 there should be 2,
// so with 1 done it adds one. A long jump is filled evenly, and a shorter length adds nothing and
// keeps the count.
void Sprinkles::Refresh(float length) {
    const int n = static_cast<int>(length / spacing);
    for (int i = filledIndex; i < n; ++i) {
        Strew(Advance(spacing));
    }
    filledIndex = std::max(filledIndex, n);
}

void Sprinkles::Strew(glm::vec2 position) {
    if (!group.Get()) {
        return;
    }
    const float r = SurfaceRadius();
    for (int i = 0; i < count; ++i) {
        StrewnSprinkle s;
        if (!DrawSprinkle(s)) {
            continue;
        }
        // Scattered in the flat plane first and bent onto the surface afterwards. The halving
        // makes `radius` the width of the clump: 0.4 scatters up to 0.2 from its centre.
        const glm::vec2 p = position + InsideUnitCircle() * radius * 0.5f;
        s.position = CylinderBend::Point({p, 0}, r);
        strewn.push_back(s);
        // The matrix a sprinkle object of this place, turn and size would have.
        const glm::mat4 local = glm::scale(
            glm::translate(glm::mat4(1.0f), s.position) * glm::mat4_cast(s.rotation), s.scale);
        // The index refers to the template list given to the batch when the group was made, so
        // `objects` must keep its order while the group is being filled.
        batch.Add(static_cast<size_t>(s.templateIndex), local, s.color);
    }
}

// Picks a template, size, turn and colour at random. An empty reference in the list fails the draw
// without a second try, so clumps then come out smaller; `out` is untouched on false.
bool Sprinkles::DrawSprinkle(StrewnSprinkle& out) const {
    if (objects.empty()) {
        return false;
    }
    const int pick = Engine::Random::Range(0, static_cast<int>(objects.size()));
    const Engine::MeshRenderer* original = objects[static_cast<size_t>(pick)].Get();
    if (!original) {
        return false;
    }
    out.templateIndex = pick;
    out.scale = {Utils::RandomCurveValue(objectSizeX), Utils::RandomCurveValue(objectSizeY),
                 Utils::RandomCurveValue(objectSizeZ)};
    out.rotation =
        Engine::EulerToQuat({Utils::RandomCurveValue(rotationX), Utils::RandomCurveValue(rotationY),
                             Utils::RandomCurveValue(rotationZ)});
    // A template without a material takes no colour (and draws none from the gradient).
    out.color = original->GetMaterial() ? color.Evaluate(Engine::Random::value())
                                        : Engine::Color{1, 1, 1, 1};
    return true;
}

void Sprinkles::StartIdle() {
    // Ends the previous shake first, so that two never run on the same transform.
    idleAnim.Kill();
    Engine::GameObject* idleObject = idle.Get();
    if (!idleObject) {
        return;
    }
    Engine::Transform* t = idleObject->GetTransform();
    idleAnim = IdleShake::Start(t);
}

void Sprinkles::UpdateHand() {
    const glm::vec2 p = GetPath()->GetCurrentPosition();
    SetHandPosition(p.x, p.y);
}

void Sprinkles::SetHandPosition(float x, float y) {
    Engine::GameObject* handObject = hand.Get();
    if (!handObject) {
        return;
    }
    Engine::Transform* t = handObject->GetTransform();
    const float r = SurfaceRadius();
    // Turns the hand about y to follow the curve; the angle comes in radians and is converted to
    // degrees. With radius 0 the turn stays as it was.
    if (r > 0) {
        t->SetLocalEulerAngles({0, CylinderBend::Angle(x, r) * DEGREES_PER_RADIAN, 0});
    }
    t->localPosition = CylinderBend::Point({x, y, HAND_DEPTH}, r);
}

float Sprinkles::SurfaceRadius() const {
    const Path* p = GetPath();
    return p ? p->GetSurfaceRadius() : 0.0f;
}

Engine::GameObject* Sprinkles::GetGroup() const {
    return group.Get();
}

Engine::GameObject* Sprinkles::GetHand() const {
    return hand.Get();
}

Engine::GameObject* Sprinkles::GetIdle() const {
    return idle.Get();
}

}  // namespace Orvo

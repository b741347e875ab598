#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Gradient.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/decoration/Decorator.h"
#include "game/tools/SprinkleBatch.h"

namespace Engine {
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace Engine

namespace Orvo {

/// One sprinkle on a path: its template (an index into the decorator's `objects`), where it
/// lies in the group, its turn, size and colour.
struct StrewnSprinkle {
    int templateIndex = 0;
    glm::vec3 position{0.0f};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1.0f};
    Engine::Color color;
};

/// The decorator that scatters sprinkles along a path: the piping bag leaves, a hand holding a
/// little cluster of sprinkles comes in, follows the path and drops a clump of `count`
/// sprinkles every `spacing` units of travel. Each sprinkle gets a random template, size,
/// rotation, place within the clump's disc and colour from the gradient. The strewn sprinkles
/// are drawn in one batch (SprinkleBatch); the hand's cluster is made of objects, which shake.
///
/// Lifetime: the hand lives as long as the decorator; each path's group of sprinkles is that
/// path's drawing and goes with it.
class Sprinkles : public Decorator {
public:
    /// Colour of the guideline of a sprinkles path (RGB 117, 209, 71).
    static constexpr Engine::Color GUIDELINE_GREEN{0.45882353f, 0.81960785f, 0.2784314f, 1};
    /// Depth of the hand in front of the surface.
    static constexpr float HAND_DEPTH = -0.3f;
    /// Where the hand waits off screen, in world space.
    static constexpr glm::vec3 HAND_AWAY{0, 6, 0};

    Sprinkles();

    void VisitFields(Engine::FieldVisitor& v) override;
    /// Makes the hand and its cluster.
    void Awake() override;
    bool DropsSprinkles() const override { return true; }
    /// Kills the idle shake.
    void OnDestroy() override;

    void EndDecoration() override;
    void MakePreview() override;
    void UpdateDecoration() override;
    using Decorator::InitDraw;
    void BeginDraw(glm::vec2 point) override;
    void MoveCharacter(glm::vec2 point) override;
    void Draw(const std::vector<glm::vec2>& strokePoints) override;

    /// Walks the strewing cursor `length` further along the path; the point it reaches (the
    /// last point once the end is passed).
    glm::vec2 Advance(float length);

    /// Distance between two clumps.
    float GetSpacing() const { return spacing; }
    /// Sprinkles per clump.
    int GetCount() const { return count; }
    /// Clumps strewn on the current path.
    int GetFilledIndex() const { return filledIndex; }
    /// The sprinkles strewn on the current path, in the order they fell.
    const std::vector<StrewnSprinkle>& GetStrewn() const { return strewn; }
    /// The object holding the current path's sprinkles.
    Engine::GameObject* GetGroup() const;
    /// The hand, or null.
    Engine::GameObject* GetHand() const;
    /// The hand's own cluster, which carries the idle shake.
    Engine::GameObject* GetIdle() const;
    /// True while the hand's idle shake runs.
    bool IsIdling() const { return idleAnim.IsActive(); }

    /// Configures the decorator (level assets do it through the fields).
    void Configure(std::vector<Engine::Ref<Engine::MeshRenderer>> templates, float clumpSpacing,
                   float clumpRadius, int clumpCount);
    /// The sprinkle colours.
    void SetColor(Engine::Gradient value) { color = std::move(value); }

protected:
    Engine::GameObject* Begin(bool preview) override;
    void InitDraw() override;

private:
    /// Makes the group, with room for `expected` sprinkles (0: not known).
    void CreateSprinkleGroup(size_t expected);
    void AnimateHandIn();
    void Refresh(float length);
    void Strew(glm::vec2 position);
    void StartIdle();
    void UpdateHand();
    void SetHandPosition(float x, float y);
    void LeaveBag();
    /// Draws a random template, size, turn and colour into `out`; false when the drawn entry is
    /// empty.
    bool DrawSprinkle(StrewnSprinkle& out) const;
    float SurfaceRadius() const;

    std::vector<Engine::Ref<Engine::MeshRenderer>> objects;
    Engine::AnimationCurve objectSizeX;
    Engine::AnimationCurve objectSizeY;
    Engine::AnimationCurve objectSizeZ;
    Engine::AnimationCurve rotationX;
    Engine::AnimationCurve rotationY;
    Engine::AnimationCurve rotationZ;
    Engine::Gradient color;
    float spacing = 0.4f;
    float radius = 0.4f;
    int count = 10;
    Engine::Ref<Engine::GameObject> group;
    Engine::Ref<Engine::GameObject> hand;
    Engine::Ref<Engine::GameObject> idle;
    Engine::Tween handTween;
    int filledIndex = 0;
    Engine::Sequence idleAnim;
    int iPoint = 1;
    float segTraveledDistance = 0;
    glm::vec2 strewPosition{0.0f};
    std::vector<StrewnSprinkle> strewn;
    SprinkleBatch batch;
};

}  // namespace Orvo

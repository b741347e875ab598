#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class GameObject;
class MeshRenderer;
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Orvo {

class PastrySkin;

/// The piping bag the player sees: a brush sends it to the start of each path, presses it
/// while the finger is down, lifts it when the finger goes up, moves it along the path and
/// sets its stream of icing; the game sends it up on a win and drops it on a loss. Between
/// presses it idles with a slow shake. Its look is a skin loaded by name.
///
/// Lifetime: the skin object is created under `rotateTransform` and destroyed by LoadSkin or
/// with the bag; the bag's own tween sequence dies with the bag.
class PastryBag : public Engine::Component {
public:
    /// Folder of the skin resources.
    static constexpr const char* SKIN_FOLDER = "PastrySkins/";
    /// The skin worn when none is chosen, and the fallback of a missing one.
    static constexpr const char* DEFAULT_SKIN = "Default";
    /// Depth of `bagTransform` while the bag is lifted (it is 0 while pressed).
    static constexpr float LIFTED_DEPTH = -0.5f;

    PastryBag() = default;

    void VisitFields(Engine::FieldVisitor& v) override;
    /// Kills the bag's own sequence.
    void OnDestroy() override;

    /// Loads the skin "PastrySkins/" + `skinName` (the default skin when it is missing),
    /// creates it under the skin holder and lifts the bag. Once per scene, before anything else.
    void Init(const std::string& skinName);
    /// Replaces the current skin with `skinName`.
    void LoadSkin(const std::string& skinName);
    /// Starts a path: the bag flies under `parent` to plane point `position` of a surface of
    /// `radius`, spinning once, tinted with `color`; Path::Input().ready is set when it arrives.
    void Begin(Engine::Transform* parent, glm::vec2 position, const Engine::Color& color,
               float radius);
    /// Puts the bag at once on plane point `position` of a surface of `radius`.
    void Move(glm::vec2 position, float radius);
    /// Lowers the bag onto the cake and shows the tip.
    void Press();
    /// Lifts the bag and hides the tip; `effect` flashes the icing colour.
    void Release(bool effect);
    /// The icing stream's rate, particles per second.
    void SetEmissionRate(float rate);
    /// One full spin of the skin holder in 0.5 s; lifts the bag when it ends.
    void Rotate();
    /// Sends the bag up and away under `t` (once; later calls do nothing).
    void Finish(Engine::Transform* t);
    /// Drops the bag: its skin falls.
    void Fall();
    /// Shrinks the bag out of the picture at once (while the home screen is up, it would
    /// stand over the screen's ribbon and bar), or with `shown` grows it back in.
    void SetShown(bool shown);

    /// The skin worn now, or null before Init.
    PastrySkin* GetSkin() const;
    /// True while the tip is shown and Path::Input().ready is set (keys are picked up only then).
    bool IsDrawing() const;
    /// True once the bag has left the game (finished or fallen) until the next Begin.
    bool IsFinished() const { return finished; }
    /// The icing colour of the current path.
    const Engine::Color& GetColor() const { return color; }
    /// True while a press, lift or idle sequence runs.
    bool IsAnimating() const { return anim.IsActive(); }

    /// The part that moves in depth and idles.
    Engine::Transform* GetBagTransform() const;
    /// The icing stream.
    Engine::ParticleSystem* GetFx() const;
    /// The object shown while the bag is pressed.
    Engine::GameObject* GetTip() const;
    /// The holder of the skin, which spins when a path begins.
    Engine::Transform* GetRotateTransform() const;

private:
    /// Where the bag goes for a plane point: its local position and orientation.
    struct Placement {
        glm::vec3 position;
        glm::quat rotation;
    };
    static Placement Place(glm::vec2 position, float radius);

    void Arrive(const Placement& target);
    Engine::MeshRenderer* TipRenderer() const;
    void StopAnim();
    void StartIdle();

    Engine::Ref<Engine::Transform> bagTransform;
    Engine::Ref<Engine::ParticleSystem> fx;
    Engine::Ref<Engine::GameObject> tip;
    Engine::Ref<Engine::Transform> rotateTransform;
    bool finished = false;
    Engine::Ref<PastrySkin> skin;
    Engine::Sequence anim;
    Engine::Color color;
};

}  // namespace Orvo

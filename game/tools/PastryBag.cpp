/*
 * Runs the piping bag: it wears a skin, flies to a path's start, presses while drawing, lifts on
 * release and leaves at the end. Begin clears the shared ready flag and starts two half-second
 * tweens, a spin of the holder and a flight of the whole bag; landing sets the flag and presses at
 * once if a touch is waiting or the path is automatic. The inner bag is moved by one sequence,
 * `anim`, so a new motion there stops the old one first. Callbacks check a Ref before using the
 * bag, which may be gone by then.
 */
#include "game/tools/PastryBag.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Rotation.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "game/decoration/CylinderBend.h"
#include "game/decoration/Path.h"
#include "game/decoration/RendererTint.h"
#include "game/tools/IdleShake.h"
#include "game/tools/PastrySkin.h"

namespace Orvo {
namespace {

constexpr float TINT = 1.1f;
constexpr float FLASH = 1.5f;
constexpr float TINT_ALPHA = 0.5f;
constexpr float TINT_DURATION = 0.25f;
constexpr float FLASH_DURATION = 0.1f;
constexpr float FLASH_BACK_DURATION = 0.2f;
constexpr float ARRIVAL_DURATION = 0.5f;
constexpr float SPIN_DURATION = 0.5f;
constexpr float SHOW_SECONDS = 0.3f;
constexpr float PRESS_DURATION = 0.05f;
constexpr float LIFT_DURATION = 0.1f;
constexpr float FINISH_DURATION = 0.5f;
constexpr glm::vec3 FINISH_POSITION{0, 8, 0};
constexpr float DEGREES_PER_RADIAN = 57.29578f;
// On a side face the camera looks along the surface normal, and a bag standing on the normal
// shows only its round back; leaning it up the face shows its cone and nozzle.
constexpr float ROUND_FACE_LEAN = 40.0f;

// Scales without clamping and replaces the alpha: a channel of 0.8 becomes 0.88 at TINT and 1.2 at
// FLASH, so a flash may exceed 1.
Engine::Color Tint(const Engine::Color& c, float scale) {
    return {c.r * scale, c.g * scale, c.b * scale, TINT_ALPHA};
}

// Gives every renderer of the skin a material of its own, so tinting one bag leaves the
// skin asset and every other bag alone.
void OwnMaterials(PastrySkin& skin) {
    for (const auto& ref : skin.Renderers()) {
        RendererTint::OwnMaterial(ref.Get());
    }
}

}  // namespace

void PastryBag::VisitFields(Engine::FieldVisitor& v) {
    v.Field("bagTransform", bagTransform);
    v.Field("fx", fx);
    v.Field("tip", tip);
    v.Field("rotateTransform", rotateTransform);
    v.Field("color", color);
}

// The idle shake has no end of its own, so it has to be killed with the bag.
void PastryBag::OnDestroy() {
    anim.Kill();
}

// Tries the named skin, then the default; if the default is the one that fails there is no second
// try. The bag then goes on bare, which is why the other methods check `skin` before use.
void PastryBag::Init(const std::string& skinName) {
    std::shared_ptr<Engine::Prefab> asset;
    if (Engine::Resources::Exists(SKIN_FOLDER + skinName, ".json")) {
        asset = Engine::Resources::LoadPrefab(SKIN_FOLDER + skinName);
    }
    if (!asset && skinName != DEFAULT_SKIN) {
        Engine::Log::Warning("PASTRY: skin {}{} is missing or unreadable, wearing {}", SKIN_FOLDER,
                             skinName, DEFAULT_SKIN);
        asset = Engine::Resources::LoadPrefab(std::string(SKIN_FOLDER) + DEFAULT_SKIN);
    }
    Engine::Transform* holder = rotateTransform.Get();
    if (asset && holder) {
        // Hangs under the holder, so the spin and SetShown carry the skin along.
        Engine::GameObject* object = Engine::Instantiate(*asset->Root(), holder->GetGameObject());
        skin = object->GetComponent<PastrySkin>();
        if (!skin) {
            Engine::Log::Warning("PASTRY: skin {}{} has no PastrySkin on its root", SKIN_FOLDER,
                                 skinName);
        }
    } else {
        Engine::Log::Error("PASTRY: no skin to wear, the bag stays bare");
    }
    if (PastrySkin* s = skin.Get()) {
        OwnMaterials(*s);
    }
    // A copy for this bag alone, because Arrive recolours it.
    if (Engine::ParticleSystem* stream = fx.Get(); stream && stream->material) {
        stream->material = std::make_shared<Engine::Material>(*stream->material);
    }
    RendererTint::OwnMaterial(TipRenderer());
    // Comes last because the lift ends by starting the idle motion of the skin found above.
    Release(false);
}

void PastryBag::LoadSkin(const std::string& skinName) {
    if (PastrySkin* s = skin.Get()) {
        // Stops the old skin's idle while it can still be reached. The Ref is reset so that Init
        // cannot go on with the old skin if it finds no new one.
        StopAnim();
        Engine::Destroy(s->GetGameObject());
        skin.Reset();
    }
    Init(skinName);
}

// The parent is set before Arrive, whose target is in the new parent's local space. Clearing
// `finished` lets Finish run again.
void PastryBag::Begin(Engine::Transform* parent, glm::vec2 position, const Engine::Color& value,
                      float radius) {
    if (PastrySkin* s = skin.Get()) {
        s->Begin();
    }
    finished = false;
    color = value;
    Path::Input().ready = false;
    SetEmissionRate(0);
    GetTransform()->SetParent(parent, true);
    if (PastrySkin* s = skin.Get()) {
        for (const auto& r : s->Renderers()) {
            if (r) {
                RendererTint::ColorTween(r.Get(), Tint(color, TINT), TINT_DURATION);
            }
        }
    }
    Rotate();
    Arrive(Place(position, radius));
}

void PastryBag::Arrive(const Placement& target) {
    if (Engine::ParticleSystem* stream = fx.Get()) {
        stream->startColor = color;
        if (stream->material) {
            stream->material->SetColor(color);
        }
    }
    // The icing showing at the tip is the stream's icing.
    if (Engine::MeshRenderer* r = TipRenderer(); r && r->GetMaterial()) {
        r->GetMaterial()->SetColor(color);
    }
    Engine::Transform* t = GetTransform();
    Engine::TransformTweens::LocalRotate(t, target.rotation, ARRIVAL_DURATION);
    Engine::Ref<PastryBag> self(this);
    Engine::TransformTweens::LocalMove(t, target.position, ARRIVAL_DURATION).OnComplete([self] {
        Path::Input().ready = true;
        if (self && (Path::Input().touched || Path::Input().automatic)) {
            self->Press();
        }
    });
}

void PastryBag::Move(glm::vec2 position, float radius) {
    const Placement target = Place(position, radius);
    Engine::Transform* t = GetTransform();
    t->localPosition = target.position;
    t->localRotation = target.rotation;
}

// A radius that is not above 0 means a flat surface and no turn. Otherwise phi is in radians while
// the rotation is built from degrees: 0.5 gives about 28.6 around y, along with the lean of 40
// around x.
PastryBag::Placement PastryBag::Place(glm::vec2 position, float radius) {
    if (radius > 0) {
        const float phi = CylinderBend::Angle(position.x, radius);
        return {CylinderBend::Turn({position, 0}, phi),
                Engine::EulerToQuat({ROUND_FACE_LEAN, phi * DEGREES_PER_RADIAN, 0})};
    }
    return {{position.x, position.y, 0}, glm::quat(1, 0, 0, 0)};
}

// Shows the tip even when there is no bag transform, since IsDrawing goes by the tip.
void PastryBag::Press() {
    if (Engine::GameObject* t = tip.Get()) {
        t->SetActive(true);
    }
    StopAnim();
    Engine::Transform* bag = bagTransform.Get();
    if (!bag) {
        return;
    }
    // The idle shake may have been stopped mid-swing; the press also squares the bag up.
    anim = Engine::Tweens::NewSequence();
    anim.Append(Engine::TransformTweens::LocalMove(bag, glm::vec3(0.0f), PRESS_DURATION))
        .Join(Engine::TransformTweens::LocalRotate(bag, glm::quat(1, 0, 0, 0), PRESS_DURATION));
}

// The lift and the flash run side by side: the flash is a sequence of its own, which StopAnim does
// not touch. The stream stops on every release, with or without `effect`.
void PastryBag::Release(bool effect) {
    if (Engine::GameObject* t = tip.Get()) {
        t->SetActive(false);
    }
    StopAnim();
    if (Engine::Transform* bag = bagTransform.Get()) {
        Engine::Ref<PastryBag> self(this);
        anim = Engine::Tweens::NewSequence();
        anim.Append(Engine::TransformTweens::LocalMove(bag, {0, 0, LIFTED_DEPTH}, LIFT_DURATION))
            .OnComplete([self] {
                if (!self) {
                    return;
                }
                // Cleared first: StartIdle kills whatever `anim` holds, which would be the
                // sequence this callback belongs to.
                self->anim = {};
                self->StartIdle();
                // Must follow StartIdle, whose StopAnim would end the skin's idle again.
                if (PastrySkin* s = self->skin.Get()) {
                    s->StartIdle();
                }
            });
    }
    SetEmissionRate(0);
    PastrySkin* s = skin.Get();
    if (!effect || !s) {
        return;
    }
    Engine::Sequence flash = Engine::Tweens::NewSequence();
    for (const auto& r : s->Renderers()) {
        if (r) {
            flash.Join(RendererTint::ColorTween(r.Get(), Tint(color, FLASH), FLASH_DURATION));
        }
    }
    // The skin may be swapped or the colour changed during the 0.1 s flash, so the callback holds
    // a Ref to this skin and the tint as it is now.
    Engine::Ref<PastrySkin> flashed(s);
    const Engine::Color back = Tint(color, TINT);
    flash.OnComplete([flashed, back] {
        if (!flashed) {
            return;
        }
        for (const auto& r : flashed->Renderers()) {
            if (r) {
                RendererTint::ColorTween(r.Get(), back, FLASH_BACK_DURATION);
            }
        }
    });
}

void PastryBag::SetEmissionRate(float rate) {
    if (Engine::ParticleSystem* stream = fx.Get()) {
        stream->SetEmissionRate(rate);
    }
}

// The turn is added, because a target rotation of -360 degrees would equal the rest pose and show
// no spin. Its end lifts the bag and starts the idle motion.
void PastryBag::Rotate() {
    Engine::Transform* holder = rotateTransform.Get();
    if (!holder) {
        return;
    }
    Engine::Ref<PastryBag> self(this);
    Engine::TransformTweens::LocalRotate(holder, {0, 0, -360}, SPIN_DURATION,
                                         Engine::RotateMode::LocalAxisAdd)
        .OnComplete([self] {
            if (self) {
                self->Release(false);
            }
        });
}

// Runs once per Begin; after Fall it does nothing, as the flag is already set.
void PastryBag::Finish(Engine::Transform* t) {
    if (finished) {
        return;
    }
    StopAnim();
    finished = true;
    Engine::Transform* own = GetTransform();
    // A half-done arrival must neither pull the bag back nor mark the path ready.
    Engine::TweenManager::Current().Kill(own);
    own->SetParent(t, true);
    Engine::TransformTweens::LocalMove(own, FINISH_POSITION, FINISH_DURATION)
        .SetEase(Engine::Ease::InOutQuad);
}

// Hiding is instant, showing takes 0.3 s. Only the holder's scale changes, so IsDrawing keeps its
// answer.
void PastryBag::SetShown(bool shown) {
    Engine::Transform* holder = rotateTransform.Get();
    if (!holder) {
        return;
    }
    if (!shown) {
        holder->localScale = glm::vec3(0);
        return;
    }
    Engine::TransformTweens::Scale(holder, 1, SHOW_SECONDS).SetEase(Engine::Ease::OutBack);
}

void PastryBag::Fall() {
    finished = true;
    StopAnim();
    if (Engine::GameObject* t = tip.Get()) {
        t->SetActive(false);
    }
    if (PastrySkin* s = skin.Get()) {
        s->Fall();
    }
}

// Also runs on an empty sequence, as in Init's first Release. It ends the skin's idle too, so
// callers start that again themselves.
void PastryBag::StopAnim() {
    anim.Kill();
    anim = {};
    if (PastrySkin* s = skin.Get()) {
        s->StopIdle();
    }
}

void PastryBag::StartIdle() {
    StopAnim();
    Engine::Transform* bag = bagTransform.Get();
    if (!bag) {
        return;
    }
    anim = IdleShake::Start(bag);
}

Engine::MeshRenderer* PastryBag::TipRenderer() const {
    const Engine::GameObject* t = tip.Get();
    return t ? t->GetComponent<Engine::MeshRenderer>() : nullptr;
}

PastrySkin* PastryBag::GetSkin() const {
    return skin.Get();
}

// An active tip is not enough: Begin clears the ready flag without hiding the tip itself, and
// drawing has to wait for the landing.
bool PastryBag::IsDrawing() const {
    const Engine::GameObject* t = tip.Get();
    return t && t->activeSelf() && Path::Input().ready;
}

Engine::Transform* PastryBag::GetBagTransform() const {
    return bagTransform.Get();
}

Engine::ParticleSystem* PastryBag::GetFx() const {
    return fx.Get();
}

Engine::GameObject* PastryBag::GetTip() const {
    return tip.Get();
}

Engine::Transform* PastryBag::GetRotateTransform() const {
    return rotateTransform.Get();
}

}  // namespace Orvo

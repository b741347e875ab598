/*
 * Runs one face of a cake. Init gathers the child paths and settles whether a key lies there,
 * Begin takes the bag, listener and obstacles and starts the first path, and DoFrame then plays
 * the paths one after another. The shared position in that sequence is iPath, which equals the
 * path count once the face is finished. Init has to come before Begin, which starts the first
 * entry of the list Init built. Obstacles are gathered in Begin, so showing, hiding or hardening
 * them has no effect before it.
 */
#include "game/decoration/CakeSurface.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/RoutineWaits.h"
#include "engine/tween/TransformTweens.h"
#include "game/data/Profile.h"
#include "game/decoration/Decorator.h"
#include "game/decoration/Key.h"
#include "game/decoration/Obstacle.h"
#include "game/decoration/Path.h"
#include "game/decoration/ProgressListener.h"
#include "game/frame/Utils.h"

namespace Orvo {

void CakeSurface::VisitFields(Engine::FieldVisitor& v) {
    // "type" names the component in a prefab, so the kind is stored as "surfaceType".
    v.Field("surfaceType", type);
    v.Field("setting", setting);
}

// Early levels are listed singly, and from 10 on the remainder by 6 decides: 11 (5), 12 (0) and 15
// (3) have a key, while 10 (4), 13 (1) and 14 (2) have none.
bool CakeSurface::LevelHasKey(int level) {
    if (level == 4 || level == 6 || level == 9) {
        return true;
    }
    const int r = level % 6;
    return level > 9 && (r == 0 || r == 3 || r == 5);
}

void CakeSurface::Init(bool preview, bool addKey) {
    // A round face takes its radius from its local z, so it has to sit on the negative side: z =
    // -1.5 gives 1.5. A flat face gets 0, which CylinderBend::Point treats as no bend.
    radius = type == Type::Round ? -GetTransform()->localPosition.z : 0.0f;
    // Emptied first, so that a repeated Init does not count a path or its length twice.
    paths.clear();
    keyCandidates.clear();
    totalLength = 0;
    std::vector<Path*> found;
    GetGameObject()->GetComponentsInChildren(found);
    for (Path* path : found) {
        paths.emplace_back(path);
        path->SetSurface(this);
        path->Init(false);
        path->GetGameObject()->SetActive(preview);
        totalLength += path->GetLength();
        const Decorator* decorator = path->GetDecorator();
        const bool sprinkles = decorator && decorator->DropsSprinkles();
        // PlaceKey indexes into the points of its chosen path, so a path without points must stay
        // out of this list. A path with no decorator still qualifies.
        if (!sprinkles && !path->GetPoints().empty()) {
            keyCandidates.emplace_back(path);
        }
    }
    const bool keyBelongs =
        addKey && !keyCandidates.empty() && LevelHasKey(Profile::Instance()->Level());
    // A key already among the children is kept instead of doubled, and when no key belongs here
    // those present are destroyed.
    if (!keyBelongs) {
        RemoveKeys();
    } else if (!GetGameObject()->GetComponentInChildren<Key>(true)) {
        PlaceKey();
    }
    if (preview) {
        Engine::RoutineScheduler::Current().Start(this, RefreshPreview());
    }
}

void CakeSurface::RemoveKeys() {
    std::vector<Key*> keys;
    GetGameObject()->GetComponentsInChildren(keys, true);
    for (Key* key : keys) {
        Engine::Destroy(key->GetGameObject());
    }
}

// Picks the candidate, then the point, two thirds of the way through each list: 5 candidates give
// index 3, 30 points give index 20. The integer division stays below the count for a non-empty
// list, so the caller must have checked that there is a candidate; Init's filter ensures that it
// has points.
void CakeSurface::PlaceKey() {
    const size_t count = keyCandidates.size();
    const Path* path = keyCandidates[count * 2 / 3].Get();
    const std::vector<glm::vec2>& points = path->GetPoints();
    const glm::vec2 point = points[points.size() * 2 / 3];
    std::shared_ptr<Engine::Prefab> templ = Engine::Resources::LoadPrefab("Key");
    if (!templ) {
        return;  // Resources has logged the missing template
    }
    Engine::GameObject* key = Engine::Instantiate(*templ->Root(), GetGameObject());
    key->GetTransform()->localPosition = {point.x, point.y, -0.4f};
    key->GetTransform()->SetLocalEulerAngles({-80, 0, 0});
}

// Waits a frame before building the previews, then tests each reference, since a path may have
// been destroyed in the meantime.
Engine::Routine CakeSurface::RefreshPreview() {
    co_await Engine::WaitFrame();
    for (const Engine::Ref<Path>& path : paths) {
        if (path) {
            path->RefreshPreview();
        }
    }
}

void CakeSurface::Begin(Engine::Ref<PastryBag> bag, ProgressListener* listener) {
    progressListener = listener;
    BeginDraw(std::move(bag), listener ? listener->GetTransform() : nullptr);
    obstacles.clear();
    std::vector<Obstacle*> found;
    GetGameObject()->GetComponentsInChildren(found, true);
    for (Obstacle* obstacle : found) {
        obstacles.emplace_back(obstacle);
        // Obstacles start out of sight, and ShowObstacles brings in only those that are switched
        // off.
        obstacle->GetGameObject()->SetActive(false);
    }
    GetGameObject()->SetActive(true);
    if (!paths.empty()) {
        paths[0]->BeginDecoration();
    }
}

// Sets only the bag and its owner; listener, obstacles and path index stay as they were.
void CakeSurface::BeginDraw(Engine::Ref<PastryBag> bag, Engine::Transform* owner) {
    pastryBag = std::move(bag);
    bagOwner = owner;
}

Engine::Transform* CakeSurface::BagOwner() const {
    return bagOwner.Get();
}

void CakeSurface::DoFrame() {
    if (Finished()) {
        return;
    }
    Path* path = paths[static_cast<size_t>(iPath)].Get();
    path->DoFrame();
    if (!path->IsFinished()) {
        return;
    }
    if (ProgressListener* listener = progressListener.Get()) {
        // The length moves from the current path to the finished total in one step, so that their
        // sum does not count it twice: 10 finished and a path of 4 become 14 finished and 0
        // current.
        listener->SetFinishedLength(listener->FinishedLength() + path->GetLength());
        listener->SetCurrentPathLength(0);
    }
    // Ends the path before the index moves, so CurrentPath still returns it during the call. After
    // the increment the index may equal the path count, hence the second Finished test.
    path->EndDecoration();
    ++iPath;
    if (!Finished()) {
        paths[static_cast<size_t>(iPath)]->BeginDecoration();
    }
    Utils::Instance()->VibrateLight();
}

void CakeSurface::StartOver() {
    iPath = 0;
    for (const Engine::Ref<Path>& path : paths) {
        if (path) {
            path->StartOver();
        }
    }
}

void CakeSurface::ShowObstacles() {
    for (const Engine::Ref<Obstacle>& obstacle : obstacles) {
        if (!obstacle || obstacle->GetGameObject()->activeSelf()) {
            continue;
        }
        obstacle->GetGameObject()->SetActive(true);
        Engine::Transform* t = obstacle->GetTransform();
        // Starts from nothing so that there is something to grow; OutBack overshoots full size
        // before settling.
        t->localScale = glm::vec3(0.0f);
        Engine::TransformTweens::Scale(t, 1.0f, 0.5f).SetEase(Engine::Ease::OutBack);
    }
}

void CakeSurface::HideObstacles() {
    for (const Engine::Ref<Obstacle>& obstacle : obstacles) {
        if (!obstacle || !obstacle->GetGameObject()->activeSelf()) {
            continue;
        }
        // The object stays active until the shrinking ends, or the animation would not be seen.
        // The callback holds a Ref because the obstacle may be destroyed before then.
        Engine::Ref<Engine::GameObject> object(obstacle->GetGameObject());
        Engine::TransformTweens::Scale(obstacle->GetTransform(), 0.0f, 0.5f)
            .SetEase(Engine::Ease::InBack)
            .OnComplete([object] {
                if (object) {
                    object->SetActive(false);
                }
            });
    }
}

void CakeSurface::DisableObstacleTriggers() {
    for (const Engine::Ref<Obstacle>& obstacle : obstacles) {
        if (Engine::Collider* collider = obstacle ? obstacle->Collider() : nullptr) {
            collider->isTrigger = false;
        }
    }
}

// Without a setting the face's own position stands in, and LightRotation falls back to zero
// angles.
glm::vec3 CakeSurface::CameraPosition() const {
    return setting ? setting->GetPosition() : GetTransform()->GetPosition();
}

glm::vec3 CakeSurface::LightRotation() const {
    return setting ? setting->GetLocalEulerAngles() : glm::vec3(0.0f);
}

Path* CakeSurface::CurrentPath() const {
    return Finished() ? nullptr : paths[static_cast<size_t>(iPath)].Get();
}

ProgressListener* CakeSurface::GetProgressListener() const {
    return progressListener.Get();
}

}  // namespace Orvo

/*
 * Makes a copy of the current level for an academy screen and gives the screen's table and camera
 * that level's background colour. The copy is renamed and returned, and the caller decides when to
 * destroy it.
 */
#include "game/academy/Lesson.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/Profile.h"
#include "game/decoration/AssetManager.h"
#include "game/decoration/Level.h"

namespace Orvo {

Level* Lesson::Place(Engine::GameObject* parent, Engine::MeshRenderer* table,
                     Engine::Camera* camera) {
    const Level* asset = AssetManager::Instance()->GetLevel();
    if (!asset) {
        return nullptr;
    }
    Level* copy = Engine::Instantiate(*asset, parent);
    copy->GetGameObject()->SetName(AssetManager::LevelName(Profile::Instance()->Level()));
    // Table and camera are tinted independently, so leaving one out does not keep the other from
    // its colour.
    if (table && table->GetMaterial()) {
        table->GetMaterial()->SetColor(copy->BackgroundColor());
    }
    if (camera) {
        camera->backgroundColor = copy->BackgroundColor();
    }
    return copy;
}

}  // namespace Orvo

/*
 * Builds a drop-down of numbered levels and, when the developer picks another one, stores it in
 * the profile and reloads the gameplay scene. Create wires the widgets, Start fills the list and
 * starts listening, and OnLevelChosen acts on a pick. List indices count from 0 and profile levels
 * from 1, so each crossing between them shifts by one.
 */
#include "game/devtools/LevelSelect.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/data/Profile.h"
#include "game/decoration/AssetManager.h"
#include "game/navigation/SceneManager.h"
#include "game/widgets/ScreenWidgets.h"

namespace Orvo {

LevelSelect* LevelSelect::Create(Engine::GameObject* parent) {
    using W = ScreenWidgets;
    Engine::GameObject* root = Engine::CreateGameObject("LevelSelect", parent);
    // Kept off until the drop-down is assigned below, so that Start finds it.
    root->SetActive(false);
    root->AddComponent<Engine::RectTransform>()->Stretch();
    root->AddComponent<Engine::Canvas>()->sortOrder = SORT_ORDER;
    Engine::Image* face =
        W::Panel(root, "dropdown", "Sprites/pill", {0.5f, 1.0f}, {0, -64}, {440, 88}, W::WHITE);
    auto* list = face->GetGameObject()->AddComponent<Engine::Dropdown>();
    list->targetGraphic = face;
    list->itemHeight = 70;
    // Room for ten entries of 70 units at once.
    list->maxListHeight = 700;
    list->itemFontSize = 34;
    list->captionText = W::Label(face->GetGameObject(), "caption", "", {0.5f, 0.5f}, {0, 2},
                                 {380, 60}, 36, W::COCOA);
    auto* select = root->AddComponent<LevelSelect>();
    select->dropdown = list;
    root->SetActive(true);
    return select;
}

void LevelSelect::Start() {
    Engine::Dropdown* list = dropdown.Get();
    if (!list) {
        return;
    }
    const std::vector<std::string>& levels = AssetManager::LevelList();
    std::vector<std::string> options;
    options.reserve(levels.size());
    for (size_t i = 0; i < levels.size(); ++i) {
        options.push_back(fmt::format("{}. {}", i + 1, levels[i]));
    }
    list->ClearOptions();
    list->AddOptions(options);
    // Level 5 selects index 4. The list must be filled first, or there would be no such entry to
    // select.
    list->SetValueWithoutNotify(Profile::Instance()->Level() - 1);
    Engine::Ref<LevelSelect> self(this);
    list->onValueChanged.AddListener([self](int index) {
        if (self) {
            self->OnLevelChosen(index);
        }
    });
}

void LevelSelect::OnLevelChosen(int index) {
    Profile* profile = Profile::Instance();
    // Picking the level already being played leaves the running scene alone.
    if (profile->Level() == index + 1) {
        return;
    }
    profile->SetLevel(index + 1);
    SceneManager::Instance()->ReloadScene(SceneID::Gameplay);
}

}  // namespace Orvo

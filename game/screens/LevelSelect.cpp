/*
 * Fills a drop-down with the numbered level list and turns a choice into a level change. Start
 * selects the current level before it subscribes; a choice then stores the new level in the
 * profile and reloads the gameplay scene.
 */
#include "game/screens/LevelSelect.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "game/data/Profile.h"
#include "game/screens/GameplayLink.h"
#include "game/screens/SceneManager.h"

namespace Orvo {

void LevelSelect::Start() {
    Engine::Dropdown* list = dropdown.Get();
    if (!list) {
        return;
    }
    const std::vector<std::string> levels = GameplayLink::Get().LevelList();
    std::vector<std::string> options;
    options.reserve(levels.size());
    for (size_t i = 0; i < levels.size(); ++i) {
        options.push_back(fmt::format("{}. {}", i + 1, levels[i]));
    }
    list->ClearOptions();
    list->AddOptions(options);
    // Levels count from 1 and options from 0: level 5 is option 4.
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
    // Choosing the current level again must not restart it.
    if (profile->Level() == index + 1) {
        return;
    }
    profile->SetLevel(index + 1);
    SceneManager::Instance()->ReloadScene(SceneID::Gameplay);
}

}  // namespace Orvo

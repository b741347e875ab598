#pragma once

#include <memory>
#include <string>

namespace Engine {
class Prefab;
}  // namespace Engine

namespace Authoring {

class LevelChecker;

/// Checks what the shop catalogue and the box list name: every skin loads as a skin with its
/// brush material and sprite, the catalogue keeps its fixed places ("Default" first, the box
/// brush at 4, a "Glitter" skin, the "Pencil", a hard and a soft bag), every box loads with its
/// parts, sprite and decoratable face, and the shared templates and the reward screens' props
/// exist. Faults go to `checker`.
class CatalogueChecker {
public:
    explicit CatalogueChecker(LevelChecker& checker) : checker(checker) {}

    void Check();

private:
    void CheckSkins();
    void CheckBoxes();
    void CheckTemplates();
    /// The props of the reward screens, and a shelf for each box of a set on the shelf unit.
    void CheckRewardProps();
    /// Loads a prefab, recording every log line of the load as a fault of `file`.
    std::shared_ptr<Engine::Prefab> Load(const std::string& path, const std::string& file);
    void NeedSprite(const std::string& name, const std::string& file);

    LevelChecker& checker;
};

}  // namespace Authoring

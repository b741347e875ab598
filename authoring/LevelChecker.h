#pragma once

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Orvo {
class Cake;
class CakeSurface;
}  // namespace Orvo

namespace Authoring {

/// One problem found in the shipped content, with the file it is in.
struct ContentFault {
    std::string file;
    std::string what;
};

/// Loads shipped content the way the game does and reports what would break or spoil play:
/// paths with fewer than two points, zero-length segments or turns back on themselves, paths
/// without a decorator, missing resources, cakes without faces, keys on sprinkles paths,
/// obstacles that leave no way through a path, and level faces without the academy's draw
/// surface of their shape.
class LevelChecker {
public:
    /// Checks every level named by the level list resource `listName`.
    void CheckLevelList(const std::string& listName);
    /// Checks the level asset "Levels/" + `name`.
    void CheckLevel(const std::string& name);
    /// Checks the faces of a cake box (or any object holding surfaces) in `file`.
    void CheckSurfaces(const std::string& file, const Engine::GameObject& root);
    /// Records a fault.
    void Fail(const std::string& file, std::string what);

    const std::vector<ContentFault>& Faults() const { return faults; }
    int CheckedLevels() const { return checkedLevels; }

private:
    struct PathSample;

    void CheckSurface(const std::string& file, const Orvo::CakeSurface& surface);
    /// The face carries one draw surface, of the kind that fits its shape.
    void CheckDrawSurface(const std::string& file, const Orvo::Cake& cake,
                          const Orvo::CakeSurface& surface);
    /// The path's polyline in its surface's frame, or empty with a fault.
    std::vector<glm::vec3> PathPoints(const std::string& file, const std::string& label,
                                      const Engine::GameObject& path, float radius);
    void CheckObstacles(const std::string& file, const Orvo::CakeSurface& surface,
                        const std::vector<PathSample>& paths);
    float BagRadius();

    std::vector<ContentFault> faults;
    int checkedLevels = 0;
    float bagRadius = -1;
};

}  // namespace Authoring

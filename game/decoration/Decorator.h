#pragma once

#include <glm/vec2.hpp>

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
}

namespace Orvo {

class Path;

/// Base of the tools that turn a path's progress into something visible on the cake. The
/// base operations do nothing; a decorator keeps only the path it works on now.
class Decorator : public Engine::Component {
public:
    /// Drops loose sprinkles instead of laying a strip; no key is placed on such a path.
    virtual bool DropsSprinkles() const { return false; }
    /// Colour of a guideline nobody recoloured.
    virtual Engine::Color GuidelineColor() const { return {0, 1, 0, 1}; }
    /// Prepares the decorator at level set-up.
    virtual void Init() {}
    /// The path is finished.
    virtual void EndDecoration() {}
    /// Builds the decoration of the whole path at once.
    virtual void MakePreview() {}
    /// The path moved on: builds up to the travelled distance.
    virtual void UpdateDecoration() {}
    /// A finger came down.
    virtual void Press() {}
    /// A finger was lifted (or an obstacle was hit).
    virtual void Release() {}
    /// Academy: the stroke starts at `point`.
    virtual void BeginDraw(glm::vec2 point) { (void)point; }
    /// Academy: the stroke ended.
    virtual void EndDraw() {}
    /// Academy: the cursor moved to `point`.
    virtual void MoveCharacter(glm::vec2 point) { (void)point; }
    /// Academy: a point was added to the growing stroke.
    virtual void Draw(const std::vector<glm::vec2>& strokePoints) { (void)strokePoints; }

    /// Starts decorating `path`; returns the object that holds its decoration (may be null).
    Engine::GameObject* StartDecoration(Path* path, bool preview);
    /// Academy: `path` becomes the one to draw.
    void InitDraw(Path* path);
    /// Academy: the player completed the path.
    void FinishDraw();

    /// The path being decorated.
    Path* GetPath() const;
    /// The last point of the path being decorated.
    glm::vec2 GetCurrentPosition() const { return currentPosition; }

protected:
    /// Begins the stored path; returns the decoration's object.
    virtual Engine::GameObject* Begin(bool preview) {
        (void)preview;
        return nullptr;
    }
    /// Academy: the stored path becomes the one to draw.
    virtual void InitDraw() {}

private:
    Engine::Ref<Path> path;
    glm::vec2 currentPosition{0.0f};
};

}  // namespace Orvo

/*
 * Enters the components of the decoration game in the engine's component registry, each under a
 * string equal to its class name without the namespace; it keeps no state of its own.
 */
#include "game/decoration/DecorationTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "game/decoration/AssetManager.h"
#include "game/decoration/BezierPath.h"
#include "game/decoration/Cake.h"
#include "game/decoration/CakeRenderer.h"
#include "game/decoration/CakeSurface.h"
#include "game/decoration/CameraController.h"
#include "game/decoration/CirclePath.h"
#include "game/decoration/Decorator.h"
#include "game/decoration/Drawing.h"
#include "game/decoration/Guideline.h"
#include "game/decoration/Key.h"
#include "game/decoration/KeyGroup.h"
#include "game/decoration/Level.h"
#include "game/decoration/Obstacle.h"
#include "game/decoration/Path.h"
#include "game/decoration/PatrolBehavior.h"
#include "game/decoration/Rotate.h"
#include "game/decoration/RotateBehavior.h"
#include "game/decoration/RotateX.h"
#include "game/decoration/TikTokBehavior.h"
#include "game/decoration/TriggerAnimator.h"

namespace Orvo {

// The entries exist once this function has run, so it must be called before one of these names is
// looked up. A new component gets its own line, with a name that no other line uses.
void RegisterDecorationTypes() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<Path>("Path");
    ComponentRegistry::Register<BezierPath>("BezierPath");
    ComponentRegistry::Register<CirclePath>("CirclePath");
    ComponentRegistry::Register<Guideline>("Guideline");
    // The base class is an entry too: its virtual functions have bodies that do nothing or return
    // a default, so a bare Decorator works as one that draws nothing.
    ComponentRegistry::Register<Decorator>("Decorator");
    ComponentRegistry::Register<Drawing>("Drawing");
    ComponentRegistry::Register<AssetManager>("AssetManager");
    ComponentRegistry::Register<Level>("Level");
    ComponentRegistry::Register<Cake>("Cake");
    ComponentRegistry::Register<CakeRenderer>("CakeRenderer");
    ComponentRegistry::Register<CakeSurface>("CakeSurface");
    ComponentRegistry::Register<CameraController>("CameraController");
    ComponentRegistry::Register<TriggerAnimator>("TriggerAnimator");
    ComponentRegistry::Register<Obstacle>("Obstacle");
    ComponentRegistry::Register<Key>("Key");
    ComponentRegistry::Register<KeyGroup>("KeyGroup");
    ComponentRegistry::Register<PatrolBehavior>("PatrolBehavior");
    ComponentRegistry::Register<RotateBehavior>("RotateBehavior");
    ComponentRegistry::Register<TikTokBehavior>("TikTokBehavior");
    ComponentRegistry::Register<Rotate>("Rotate");
    ComponentRegistry::Register<RotateX>("RotateX");
}

}  // namespace Orvo

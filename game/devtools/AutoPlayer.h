#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Orvo {

class UIChestRoom;

class Gameplay;
class Path;

/// One finished level as the bot saw it.
struct AutoPlayResult {
    int level = 0;
    std::string name;
    bool won = false;
    int64_t frames = 0;
    int hits = 0;
};

/// The autoplay bot: starts each level, holds the finger, lets go while an obstacle lies on
/// the path just ahead of the bag and holds again once the way is clear. It judges "ahead"
/// by playing the next HORIZON seconds forward: the bag at the drawing speed, each obstacle
/// at the speed it was seen moving. After each level it reports the result and reloads the
/// gameplay scene, until `levels` levels are done. Between levels it plays through the rewards
/// as a player would: it pipes the box with the pencil, takes the upgrade at every other box
/// (declining at the others), waits out the box collection and opens free gifts, tapping each
/// button through the input as a finger does once nothing covers the screens. Lives in the
/// persistent scene.
class AutoPlayer final : public Engine::Component {
public:
    /// Seconds ahead the bot looks when it judges whether to move on.
    static constexpr float HORIZON = 0.35f;
    /// How close (world units) the bag may come to an obstacle's centre.
    static constexpr float CLEARANCE = 0.42f;
    /// Obstacles followed at once.
    static constexpr size_t MAX_TRACKED = 16;
    /// Seconds the bot waits on the result before it reloads the level.
    static constexpr float RESULT_PAUSE = 2.0f;
    /// Real seconds between two taps in the chest room, as a player watches each chest open.
    static constexpr float CHEST_TAP_PAUSE = 0.6f;

    /// Levels to play; 0 or less: keep playing.
    int levels = 0;
    /// Receives each finished level (the default prints one line).
    std::function<void(const AutoPlayResult&)> onLevel;

    void Awake() override;
    void Update() override;

    int FinishedLevels() const { return finishedLevels; }
    /// True once `levels` levels are finished and what followed the last one (a box, the
    /// collection) is over: the next level is set up.
    bool Done() const { return levels > 0 && finishedLevels >= levels && !betweenLevels; }
    /// Boxes the bot has decorated.
    int BoxesDecorated() const { return boxesDecorated; }

    /// The closest the bag comes to an obstacle at `obstacle` moving at `velocity` (world
    /// units per second) within HORIZON, the bag moving along `path` at `speed` units per
    /// second (0: staying where it is).
    static float ClosestApproach(const Path& path, float speed, const glm::vec3& obstacle,
                                 const glm::vec3& velocity);
    /// The world point of plane point `point` of `path`, placed as the path's drawings are.
    static glm::vec3 PathPointToWorld(const Path& path, glm::vec2 point);
    /// A screen point (pixels) where a finger touches no interface element, as a player taps
    /// beside the buttons.
    static glm::vec2 FreeSpot();
    /// The point at distance `d` along the polyline `points` (its last point beyond the end).
    static glm::vec2 PointAt(const std::vector<glm::vec2>& points, float d);

private:
    /// Last seen place of an obstacle.
    struct Tracked {
        Engine::ObjectId id;
        glm::vec3 position;
    };

    void Steer();
    /// Plays the box collection, the gift scene or the chest room when one is up; true when
    /// one was.
    bool PlayRewardScreen();
    /// Opens chests while keys last, watches the key video once, then leaves.
    void PlayChestRoom(const UIChestRoom& room);
    /// Pipes the box, then answers the upgrade offer.
    void DecorateBox(Gameplay& gameplay);
    /// Takes the home screen's free gift when it shows; true when it did.
    bool TakeGift();
    /// Opens the shop from the home screen when an unlock is affordable, once a level.
    bool GoShopping(Gameplay& gameplay);
    /// With the shop up: one random unlock (which equips the skin), then back out.
    bool Shop();
    /// True while the home screen lies over the level, waiting for a tap.
    static bool HomeScreenOpen();
    /// Presses the skip control of a level lost twice in a row (once a level); true if it did.
    bool TakeSkipOffer();
    /// With an ad up: waits for its end and closes it; false when no ad shows.
    bool WatchAd();
    void PressBack(bool down);
    /// Puts a finger down on `button` once it is fully shown; it comes up next frame, which
    /// clicks the button unless something covers it. True when it did.
    bool TapWhenShown(Engine::GameObject* button);
    /// Whether moving on is safer than waiting, given the obstacles' seen motion.
    bool ShouldHold(const Path& path);
    glm::vec3 VelocityOf(const Engine::Object& obstacle, const glm::vec3& position);
    void SetFinger(bool down);
    void FinishLevel(bool won);
    void ReloadGameplay();

    int finishedLevels = 0;
    bool betweenLevels = false;
    int boxesDecorated = 0;
    bool upgradeAsked = false;
    bool boxAnswered = false;
    bool giftOpened = false;
    bool keyVideoAsked = false;
    float chestTappedAt = 0;
    int64_t levelStartFrame = 0;
    bool fingerDown = false;
    /// The finger is down on a button and comes up next frame.
    bool tapping = false;
    bool backDown = false;
    int64_t pressedAt = 0;
    bool reported = false;
    float resultShownAt = 0;
    Engine::Ref<Gameplay> replaced;
    /// The level whose skip offer was taken (one video a level).
    Engine::Ref<Gameplay> skipFor;
    bool skipAsked = false;
    /// The level from whose home screen the bot last went shopping (one visit a level).
    Engine::Ref<Gameplay> shoppedFor;
    bool unlockAsked = false;
    int buysBefore = 0;
    std::vector<Tracked> tracked;
};

}  // namespace Orvo

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
class RawImage;
class RectTransform;
class Text;
}  // namespace Engine

namespace Orvo {

/// The home screen's small "more games" tile: the video of one of our other games, its title
/// and a line of incentive; a tap opens the game's store page. It shows only once a video is
/// prepared, plays while its screen is up and stops (moving on to the next game) when the
/// screen closes.
class MiniXPromoView : public Engine::Component {
public:
    /// The tile's share of its (MiniXPromoWidth x MiniXPromoHeight) layout on the screen.
    static constexpr float TILE_SCALE = 0.42f;

    /// The panel whose size is set from the remote configuration.
    Engine::Ref<Engine::RectTransform> popup;
    Engine::Ref<Engine::RawImage> rawImage;
    Engine::Ref<Engine::Text> title;
    Engine::Ref<Engine::Text> incentiveText;

    /// Builds the tile in the top right corner of a screen, hidden until it has a video.
    static MiniXPromoView* Create(Engine::GameObject* screen);

    void VisitFields(Engine::FieldVisitor& v) override;
    void Update() override;
    void OnDisable() override;

    /// Shows the prepared game's video and plays it; false (the tile hidden) without one.
    bool Play();
    void Stop();
    /// The tile shows a game whose video is playing.
    bool Playing() const;
    /// Opens the shown game's store page.
    void Click();

private:
    void SetShown(bool value);

    bool shown = false;
};

}  // namespace Orvo

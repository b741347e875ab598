#pragma once

#include <glm/vec2.hpp>

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Orvo {

/// The screens' shared look — a warm pastel palette, rounded sliced sprites, bold labels —
/// and the small builders that the screen layouts are written with. Positions and sizes are
/// in canvas units (1080 wide); anchors are fractions of the parent.
struct ScreenWidgets {
    static inline const Engine::Color CREAM{1.0f, 0.957f, 0.902f, 1};
    static inline const Engine::Color COCOA{0.357f, 0.227f, 0.161f, 1};
    static inline const Engine::Color PINK{1.0f, 0.478f, 0.576f, 1};
    static inline const Engine::Color MINT{0.298f, 0.78f, 0.651f, 1};
    static inline const Engine::Color BUTTER{1.0f, 0.765f, 0.30f, 1};
    static inline const Engine::Color LILAC{0.655f, 0.553f, 0.89f, 1};
    static inline const Engine::Color SKY{0.42f, 0.73f, 0.9f, 1};
    static inline const Engine::Color WHITE{1, 1, 1, 1};
    static inline const Engine::Color DIM{0.24f, 0.13f, 0.09f, 0.55f};

    static constexpr const char* BOLD_FONT = "NotoSans-Bold";
    /// The widest picture the layouts are made for, width over height (portrait 9:16); a wider
    /// window shows the game pillarboxed.
    static constexpr float WIDEST_ASPECT = 9.0f / 16.0f;
    /// The anchor at the middle of the parent.
    static constexpr glm::vec2 CENTRE{0.5f, 0.5f};

    /// Switches a widget's object on or off; nothing for a missing one.
    static void SetShown(Engine::GameObject* go, bool shown);
    static void SetShown(Engine::Component* widget, bool shown);

    /// The root of a screen: a canvas of `sortOrder` in the scene being built.
    static Engine::RectTransform* Root(const char* name, int sortOrder);
    /// An empty rectangle anchored at one point of the parent, pivot in its middle.
    static Engine::RectTransform* Rect(Engine::GameObject* parent, const char* name,
                                       glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
    /// An empty rectangle over the whole parent.
    static Engine::RectTransform* Fill(Engine::GameObject* parent, const char* name);
    /// A sprite kept at its aspect; does not catch touches.
    static Engine::Image* Icon(Engine::GameObject* parent, const char* name, const char* sprite,
                               glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
    /// A nine-sliced sprite tinted `color` (a plain rectangle without sprite).
    static Engine::Image* Panel(Engine::GameObject* parent, const char* name, const char* sprite,
                                glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                                const Engine::Color& color);
    /// A round sprite of `diameter` tinted `color`, centred at `position` from the parent's
    /// centre; does not catch touches.
    static Engine::Image* Disc(Engine::GameObject* parent, const char* name, glm::vec2 position,
                               float diameter, const Engine::Color& color);
    /// A centred label in the bold font.
    static Engine::Text* Label(Engine::GameObject* parent, const char* name, std::string text,
                               glm::vec2 anchor, glm::vec2 position, glm::vec2 size, int fontSize,
                               const Engine::Color& color);
    /// A label with a soft dark copy beneath it, for text on coloured buttons; both sit in a
    /// holder at `position` from the parent's centre, which moves (and scales) them together.
    static Engine::Text* ShadowLabel(Engine::GameObject* parent, const char* name, std::string text,
                                     glm::vec2 size, int fontSize, glm::vec2 position = {0, 0});
    /// A label ringed by a cocoa outline over a soft shadow, for captions that lie on the scene
    /// itself (a white doily, a pale cake) rather than on a coloured button; placed as ShadowLabel.
    static Engine::Text* OutlinedLabel(Engine::GameObject* parent, const char* name,
                                       std::string text, glm::vec2 size, int fontSize,
                                       glm::vec2 position = {0, 0});
    /// Keeps a label showing the table's text of `key` in the player's language, with
    /// `argument` in place of "{0}"; called again on the same label, it shows the new key.
    static Engine::Text* Localize(Engine::Text* label, std::string key, std::string argument = {});
    /// Hands a label that Localize keeps back to the code that writes it: a language change no
    /// longer rewrites it.
    static void ReleaseCaption(Engine::Text* label);
    /// A rounded, raised button of `color` with a white caption, the table's text of
    /// `captionKey` (none for an empty key).
    static Engine::Button* TextButton(Engine::GameObject* parent, const char* name,
                                      const char* captionKey, glm::vec2 anchor, glm::vec2 position,
                                      glm::vec2 size, const Engine::Color& color);
    /// An icon of `size` at the start (or with `atEnd`, the end) of a TextButton's face; the
    /// caption narrows to the rest of the face, so that no caption runs under the icon.
    static Engine::Image* ButtonIcon(Engine::Button* button, const char* name, const char* sprite,
                                     float size, bool atEnd = false);
    /// A round, raised button of `color` carrying an icon.
    static Engine::Button* IconButton(Engine::GameObject* parent, const char* name,
                                      const char* icon, glm::vec2 anchor, glm::vec2 position,
                                      float diameter, const Engine::Color& color);
    /// The caption label of a TextButton.
    static Engine::Text* CaptionOf(Engine::Button* button);
    /// Names the sprite an image draws; it is loaded the first time the image is drawn.
    static void SetSprite(Engine::Image* image, const char* sprite);

    /// Calls `method` of the controller behind `controller` when the button is tapped, while
    /// the controller is there.
    template <class T>
    static void OnClick(Engine::Button* button, T* controller, void (T::*method)()) {
        Engine::Ref<T> ref(controller);
        button->onClick.AddListener([ref, method] {
            if (ref) {
                (ref.Get()->*method)();
            }
        });
    }
};

/// Calls `method` of `controller` when `button` is tapped; nothing once the controller is gone.
template <class T>
void OnClick(Engine::Button* button, T* controller, void (T::*method)()) {
    Engine::Ref<T> ref(controller);
    button->onClick.AddListener([ref, method] {
        if (ref) {
            (ref.Get()->*method)();
        }
    });
}

}  // namespace Orvo

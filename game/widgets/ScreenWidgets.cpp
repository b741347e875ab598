/*
 * Builds UI widgets by composing small static helpers: Rect places a child object, Icon, Panel and
 * Label add one graphic to it, and the button and caption builders combine those. Nothing is
 * stored here; the state lives in the created objects. Captions are found again by child names, so
 * the "label" holder made by LabelOverCopies and the "caption" named by TextButton must match the
 * paths that CaptionOf and ButtonIcon search. ButtonIcon therefore has to be called after
 * TextButton has built the caption it narrows.
 */
#include "game/widgets/ScreenWidgets.h"

#include <span>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/widgets/TextShadow.h"
#include "game/widgets/UILocalization.h"

namespace Orvo {
namespace {

// Writes the sprite path of an image the way a prefab does, so the sprite loads lazily.
class SpritePathWriter final : public Engine::FieldWalker {
public:
    explicit SpritePathWriter(std::string path) : path(std::move(path)) {}
    void Field(const char* name, std::string& value) override {
        // Compares the text, not the pointer. Other string fields of the visited image keep their
        // values.
        if (std::string_view(name) == "sprite") {
            value = path;
        }
    }
    using FieldWalker::Field;

private:
    std::string path;
};

/// A TextButton's caption keeps this far from the face's sides; a ButtonIcon sits this far in,
/// this far from the caption.
constexpr float CAPTION_MARGIN = 30;
constexpr float ICON_MARGIN = 40;
constexpr float ICON_GAP = 10;

const Engine::Color SHADOW{0.30f, 0.12f, 0.10f, 0.28f};

/// A dark copy of a label drawn beneath it at an offset.
struct Copy {
    glm::vec2 offset;
    Engine::Color color;
};
const Copy SOFT_SHADOW[] = {{{0, -5}, SHADOW}};
// Opaque, so that the copies where they overlap make one even ring; the soft shadow comes first
// and lies under the ring.
const Engine::Color RIM = ScreenWidgets::COCOA;
// The rim copies lie 4 units out along the axes and about 4.2 along the diagonals (3, 3), which
// makes the ring nearly round. The shadow at -9 reaches 5 below the lowest rim copy at -4, the
// same drop as in SOFT_SHADOW.
const Copy OUTLINE[] = {{{0, -9}, SHADOW}, {{-4, 0}, RIM},  {{4, 0}, RIM},
                        {{0, 4}, RIM},     {{0, -4}, RIM},  {{-3, 3}, RIM},
                        {{3, 3}, RIM},     {{-3, -3}, RIM}, {{3, -3}, RIM}};

/// A white label over `copies` of itself, which follow its text; all of them sit in a holder at
/// `position` from the parent's centre, which moves (and scales) them together.
Engine::Text* LabelOverCopies(Engine::GameObject* parent, const char* name, std::string text,
                              glm::vec2 size, int fontSize, glm::vec2 position,
                              std::span<const Copy> copies) {
    using W = ScreenWidgets;
    Engine::GameObject* holder =
        W::Rect(parent, "label", W::CENTRE, position, size)->GetGameObject();
    // The copies are made before the label so that they lie beneath it, and are remembered here
    // because the components that link them sit on the label, which does not exist yet.
    std::vector<Engine::Text*> shadows;
    for (const Copy& c : copies) {
        shadows.push_back(
            W::Label(holder, "shadow", text, W::CENTRE, c.offset, size, fontSize, c.color));
    }
    // The text is moved only now, after each copy has been given its own.
    Engine::Text* label =
        W::Label(holder, name, std::move(text), W::CENTRE, {0, 0}, size, fontSize, W::WHITE);
    // One TextShadow drives one copy, so an outlined label carries nine of these components.
    for (Engine::Text* shadow : shadows) {
        label->GetGameObject()->AddComponent<TextShadow>()->shadow = shadow;
    }
    return label;
}

}  // namespace

// `sprite` must not be null, since it is turned into a std::string; Panel tests for that before it
// calls.
void ScreenWidgets::SetSprite(Engine::Image* image, const char* sprite) {
    SpritePathWriter writer(sprite);
    image->VisitFields(writer);
}

Engine::RectTransform* ScreenWidgets::Root(const char* name, int sortOrder) {
    Engine::GameObject* go = Engine::CreateGameObject(name);
    auto* rect = go->AddComponent<Engine::RectTransform>();
    go->AddComponent<Engine::Canvas>()->sortOrder = sortOrder;
    return rect;
}

Engine::RectTransform* ScreenWidgets::Rect(Engine::GameObject* parent, const char* name,
                                           glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    Engine::RectTransform* rect = Engine::RectTransform::CreateChild(parent, name);
    rect->Place(anchor, position, size);
    return rect;
}

Engine::RectTransform* ScreenWidgets::Fill(Engine::GameObject* parent, const char* name) {
    Engine::RectTransform* rect = Engine::RectTransform::CreateChild(parent, name);
    rect->Stretch();
    return rect;
}

Engine::Image* ScreenWidgets::Icon(Engine::GameObject* parent, const char* name, const char* sprite,
                                   glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    auto* image =
        Rect(parent, name, anchor, position, size)->GetGameObject()->AddComponent<Engine::Image>();
    SetSprite(image, sprite);
    image->preserveAspect = true;
    // Lets a tap on the icon reach the button face beneath it.
    image->raycastTarget = false;
    return image;
}

Engine::Image* ScreenWidgets::Panel(Engine::GameObject* parent, const char* name,
                                    const char* sprite, glm::vec2 anchor, glm::vec2 position,
                                    glm::vec2 size, const Engine::Color& color) {
    auto* image =
        Rect(parent, name, anchor, position, size)->GetGameObject()->AddComponent<Engine::Image>();
    // Without a sprite the image type stays at its default, because there is nothing to slice.
    if (sprite) {
        SetSprite(image, sprite);
        image->type = Engine::ImageType::Sliced;
    }
    image->color = color;
    return image;
}

Engine::Image* ScreenWidgets::Disc(Engine::GameObject* parent, const char* name, glm::vec2 position,
                                   float diameter, const Engine::Color& color) {
    // Passes no sprite to Panel, which would switch the image to sliced; the round sprite is set
    // afterwards and is drawn whole.
    Engine::Image* disc =
        Panel(parent, name, nullptr, CENTRE, position, {diameter, diameter}, color);
    SetSprite(disc, "Sprites/round");
    disc->raycastTarget = false;
    return disc;
}

Engine::Text* ScreenWidgets::Label(Engine::GameObject* parent, const char* name, std::string text,
                                   glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                                   int fontSize, const Engine::Color& color) {
    auto* label =
        Rect(parent, name, anchor, position, size)->GetGameObject()->AddComponent<Engine::Text>();
    label->SetFont(BOLD_FONT);
    label->SetText(std::move(text));
    label->fontSize = fontSize;
    label->maxFontSize = fontSize;
    // With bestFit, a long text may shrink from `fontSize` down to half of it, rounded down: 45
    // gives a minimum of 22.
    label->minFontSize = fontSize / 2;
    label->bestFit = true;
    label->alignment = Engine::TextAnchor::MiddleCenter;
    label->color = color;
    label->raycastTarget = false;
    return label;
}

Engine::Text* ScreenWidgets::ShadowLabel(Engine::GameObject* parent, const char* name,
                                         std::string text, glm::vec2 size, int fontSize,
                                         glm::vec2 position) {
    return LabelOverCopies(parent, name, std::move(text), size, fontSize, position, SOFT_SHADOW);
}

Engine::Text* ScreenWidgets::OutlinedLabel(Engine::GameObject* parent, const char* name,
                                           std::string text, glm::vec2 size, int fontSize,
                                           glm::vec2 position) {
    return LabelOverCopies(parent, name, std::move(text), size, fontSize, position, OUTLINE);
}

Engine::Text* ScreenWidgets::Localize(Engine::Text* label, std::string key, std::string argument) {
    Engine::GameObject* go = label->GetGameObject();
    // Reuses the component of an earlier call, so that two of them never compete to write the same
    // label.
    auto* localization = go->GetComponent<UILocalization>();
    if (!localization) {
        localization = go->AddComponent<UILocalization>();
        localization->text = label;
    }
    localization->Show(std::move(key), std::move(argument));
    return label;
}

void ScreenWidgets::ReleaseCaption(Engine::Text* label) {
    if (auto* localization = label->GetGameObject()->GetComponent<UILocalization>()) {
        // The component stays on the object with an empty key, and a later Localize finds it and
        // puts it to use again.
        localization->Show({}, {});
    }
}

Engine::Text* ScreenWidgets::CaptionOf(Engine::Button* button) {
    // Follows the names given by TextButton. A button without that child, such as one from
    // IconButton, gives null.
    Engine::Transform* caption = button->GetTransform()->Find("label/caption");
    return caption ? caption->GetGameObject()->GetComponent<Engine::Text>() : nullptr;
}

Engine::Button* ScreenWidgets::TextButton(Engine::GameObject* parent, const char* name,
                                          const char* captionKey, glm::vec2 anchor,
                                          glm::vec2 position, glm::vec2 size,
                                          const Engine::Color& color) {
    Engine::Image* face = Panel(parent, name, "Sprites/button", anchor, position, size, color);
    auto* button = face->GetGameObject()->AddComponent<Engine::Button>();
    button->targetGraphic = face;
    // A face of 400 by 120 gets a caption box of 340 by 90 and a font size of 50 (120 * 0.42 =
    // 50.4, cut to a whole number).
    Engine::Text* caption =
        ShadowLabel(face->GetGameObject(), "caption", "",
                    {size.x - 2 * CAPTION_MARGIN, size.y - 30}, static_cast<int>(size.y * 0.42f));
    // A null or empty key leaves the caption blank and without a UILocalization, so code can write
    // it through CaptionOf.
    if (captionKey && *captionKey) {
        Localize(caption, captionKey);
    }
    return button;
}

Engine::Image* ScreenWidgets::ButtonIcon(Engine::Button* button, const char* name,
                                         const char* sprite, float size, bool atEnd) {
    // Turns offsets that point into the face into x: positive from the left edge, negative from
    // the right one.
    const float inwards = atEnd ? -1.0f : 1.0f;
    Engine::Image* icon = Icon(button->GetGameObject(), name, sprite, {atEnd ? 1.0f : 0.0f, 0.5f},
                               {inwards * (ICON_MARGIN + size / 2), 0}, {size, size});
    Engine::Transform* holder = button->GetTransform()->Find("label");
    if (!holder) {
        return icon;
    }
    // The caption box kept CAPTION_MARGIN from this edge; now it clears the icon instead.
    const float inset = ICON_MARGIN + size + ICON_GAP - CAPTION_MARGIN;
    // On a face 400 wide, an icon of 60 covers 40 to 100 and the inset is 40 + 60 + 10 - 30 = 80.
    // The caption box, 30 to 370 before, becomes 110 to 370.
    auto shrink = [inset](Engine::Transform* t) {
        if (auto* rect = t->GetGameObject()->GetComponent<Engine::RectTransform>()) {
            rect->sizeDelta.x -= inset;
        }
    };
    // Narrowing happens about the middle, so the holder also moves by half the inset; this keeps
    // its far edge in place. An icon at the other end can then be added by a second call, which
    // narrows the box again.
    shrink(holder);
    holder->GetGameObject()->GetComponent<Engine::RectTransform>()->anchoredPosition.x +=
        inwards * inset / 2;
    // The label and its copies have widths of their own that do not follow the holder, so each is
    // narrowed too. They are centred in it and need no shift.
    for (int i = 0; i < holder->GetChildCount(); ++i) {
        shrink(holder->GetChild(i));
    }
    return icon;
}

Engine::Button* ScreenWidgets::IconButton(Engine::GameObject* parent, const char* name,
                                          const char* icon, glm::vec2 anchor, glm::vec2 position,
                                          float diameter, const Engine::Color& color) {
    // Adds the image directly, as Panel would make the round sprite sliced.
    auto* face = Rect(parent, name, anchor, position, {diameter, diameter})
                     ->GetGameObject()
                     ->AddComponent<Engine::Image>();
    SetSprite(face, "Sprites/round");
    face->color = color;
    auto* button = face->GetGameObject()->AddComponent<Engine::Button>();
    button->targetGraphic = face;
    // For a diameter of 100 the icon is 58 wide and sits 3 off the centre in y.
    Icon(face->GetGameObject(), "icon", icon, CENTRE, {0, diameter * 0.03f},
         {diameter * 0.58f, diameter * 0.58f});
    return button;
}

void ScreenWidgets::SetShown(Engine::GameObject* go, bool shown) {
    if (go) {
        go->SetActive(shown);
    }
}

void ScreenWidgets::SetShown(Engine::Component* widget, bool shown) {
    // A null widget becomes a null object, which the other overload ignores.
    SetShown(widget ? widget->GetGameObject() : nullptr, shown);
}

}  // namespace Orvo

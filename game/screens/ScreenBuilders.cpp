/*
 * Builds the menu screens and dialogs in code, one builder function per scene name.
 * RegisterScreenBuilders hands these functions to the scene runtime, which can then produce a
 * screen when its scene is loaded. A builder makes a root on its layer, adds the screen's
 * component to it, lays out the widgets and stores those the component works with later in its
 * fields. Clicks are bound to the component's methods, so the builders hold layout and wiring
 * while the behaviour stays in the screen classes. The three dialogs share one card frame, and a
 * few small helpers cover repeated pieces such as captions and settings rows.
 */
#include "game/screens/ScreenBuilders.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/FontLibrary.h"
#include "game/navigation/PopupAnimation.h"
#include "game/navigation/SceneID.h"
#include "game/navigation/ScreenLayers.h"
#include "game/navigation/UIGlobal.h"
#include "game/screens/ButtonPulse.h"
#include "game/screens/CustomToggle.h"
#include "game/screens/MiniXPromoView.h"
#include "game/screens/RoundRow.h"
#include "game/screens/UIExit.h"
#include "game/screens/UIHome.h"
#include "game/screens/UIRate.h"
#include "game/screens/UIResult.h"
#include "game/screens/UISettings.h"
#include "game/widgets/ScreenWidgets.h"

namespace Orvo {
namespace {

using W = ScreenWidgets;
using Engine::Color;
using Engine::GameObject;

// Anchor points as fractions of the parent, with {0, 0} its bottom left corner and {1, 1} its top
// right. Offsets count from the anchor with y upwards, so an item hung from TOP needs a negative y
// to lie inside the parent: {0, -380} is 380 units below the upper edge.
constexpr glm::vec2 TOP{0.5f, 1.0f};
constexpr glm::vec2 TOP_LEFT{0.0f, 1.0f};
constexpr glm::vec2 TOP_RIGHT{1.0f, 1.0f};
constexpr glm::vec2 BOTTOM_LEFT{0.0f, 0.0f};
constexpr glm::vec2 BOTTOM_RIGHT{1.0f, 0.0f};
constexpr glm::vec2 BOTTOM{0.5f, 0.0f};
constexpr glm::vec2 LEFT{0.0f, 0.5f};
constexpr float CARD_WIDTH = 860;
/// The result card's top edge below the screen's top: its ribbon clears the coin counter.
constexpr float RESULT_CARD_TOP = 265;
const Color VEIL{0.24f, 0.13f, 0.09f, 0.35f};
const Color GLOOM{0.20f, 0.10f, 0.16f, 0.30f};
const Color LATER_GREY{0.84f, 0.76f, 0.70f, 1};

// Shorthand for the object that carries a component. It dereferences `c` without a test, so the
// argument must not be null.
GameObject* Go(Engine::Component* c) {
    return c->GetGameObject();
}

/// A caption under a round button, outlined: it lies on the scene, often on a white doily.
void Caption(GameObject* button, const char* key) {
    // BOTTOM anchors the holder to the button's lower edge, so the same offset of -36 fits the 180
    // unit shop button and the 160 unit gift button alike.
    GameObject* holder = Go(W::Rect(button, "caption", BOTTOM, {0, -36}, {300, 70}));
    W::Localize(W::OutlinedLabel(holder, "label", "", {300, 70}, 44), key);
}

/// A slow endless turn, for loading icons.
void Spin(Engine::Component* icon) {
    // One loop adds a full turn of 360 degrees in 1.2 seconds and ends in the pose it began with.
    // The linear ease keeps the speed constant across the seam between loops; an ease that slows
    // down would make the icon stutter once per turn. The loop count of -1 repeats without end.
    Engine::TransformTweens::LocalRotate(icon->GetTransform(), {0, 0, -360}, 1.2f,
                                         Engine::RotateMode::LocalAxisAdd)
        .SetEase(Engine::Ease::Linear)
        .SetLoops(-1);
}

/// A dialog's frame: a dim backdrop that catches stray taps, a card that pops in and out,
/// its title ribbon with the table's text of `titleKey`. Returns the card.
GameObject* DialogCard(Popup* popup, float height, const char* titleKey, const Color& ribbon) {
    GameObject* root = Go(popup);
    // The zero size is a placeholder: Stretch makes the backdrop cover the whole root, whatever
    // the screen's size.
    W::Panel(root, "dim", nullptr, W::CENTRE, {0, 0}, {0, 0}, W::DIM)
        ->GetComponent<Engine::RectTransform>()
        ->Stretch();
    GameObject* card = Go(W::Panel(root, "card", "Sprites/panel", W::CENTRE, {0, -20},
                                   {CARD_WIDTH, height}, W::WHITE));
    // Popup and animation need each other, so the link is set both ways: the animation sits on the
    // card but acts for the popup, and the popup starts it through its own field.
    auto* pop = card->AddComponent<PopupPoppingAnimation>();
    pop->popup = popup;
    popup->animation = pop;
    // The ribbon is anchored to the card's upper edge and not to its centre, so it stays there for
    // each of the card heights in use (940, 900 and 760).
    GameObject* band =
        Go(W::Panel(card, "ribbon", "Sprites/ribbon", TOP, {0, 10}, {720, 180}, ribbon));
    W::Localize(W::ShadowLabel(band, "title", "", {600, 100}, 64, {0, 12}), titleKey);
    return card;
}

// The button comes back through `out`, which must point to a valid variable. No click handler is
// attached here; the caller has to bind one.
void CloseButton(GameObject* card, Engine::Button** out) {
    *out = W::IconButton(card, "close", "Sprites/close", TOP_RIGHT, {-40, -40}, 120, W::PINK);
}

// ---------------------------------------------------------------------------------------------
// Home

void BuildHome(Engine::Scene&) {
    Engine::RectTransform* root = W::Root("Home", ScreenLayers::SCENES);
    GameObject* go = Go(root);
    auto* home = go->AddComponent<UIHome>();
    // The group sits on the root, so the alpha that UIHome fades applies to the whole screen at
    // once.
    home->canvasGroup = go->AddComponent<Engine::CanvasGroup>();

    Engine::Button* settings =
        W::IconButton(go, "settings", "Sprites/gear", TOP_LEFT, {110, -110}, 140, W::LILAC);
    OnClick(settings, home, &UIHome::Settings);
    // Kept because UIHome hides the gear when a level starts and shows it again when the home
    // screen is enabled.
    home->settingsGO = Go(settings);
    Engine::Button* rate =
        W::IconButton(go, "rate", "Sprites/star", TOP_LEFT, {110, -270}, 140, W::SKY);
    OnClick(rate, home, &UIHome::Rate);

    GameObject* band =
        Go(W::Panel(go, "levelRibbon", "Sprites/ribbon", TOP, {0, -380}, {640, 190}, W::PINK));
    // The label starts empty; UIHome::ShowLevel writes the level number into it.
    home->levelText = W::ShadowLabel(band, "level", "", {440, 110}, 80, {0, 12});
    GameObject* hint = Go(W::Rect(go, "hint", BOTTOM, {0, 215}, {480, 100}));
    W::Localize(W::OutlinedLabel(hint, "text", "", {480, 100}, 60), "tap_to_play")
        ->GetTransform()
        ->GetParent()
        ->GetGameObject()
        ->AddComponent<ButtonPulse>();

    Engine::Button* shop =
        W::IconButton(go, "shop", "Sprites/shop", BOTTOM_LEFT, {170, 210}, 180, W::PINK);
    OnClick(shop, home, &UIHome::Shop);
    Caption(Go(shop), "shop");
    home->shopButton = shop;
    home->notification =
        Go(W::Icon(Go(shop), "badge", "Sprites/badge", TOP_RIGHT, {-14, -14}, {70, 70}));
    auto* pulse = Go(shop)->AddComponent<ButtonPulse>();
    // The pulse starts switched off. UIHome::ShowShopButton turns it on and off together with the
    // badge, so the button draws attention just while there is a skin to buy.
    pulse->SetEnabled(false);
    home->shopButtonAnim = pulse;

    Engine::Button* academy =
        W::IconButton(go, "academy", "Sprites/academy", BOTTOM_RIGHT, {-170, 210}, 180, W::MINT);
    OnClick(academy, home, &UIHome::Academy);
    Caption(Go(academy), "academy");

    Engine::Button* gift =
        W::IconButton(go, "gift", "Sprites/Rewards/gift", TOP_RIGHT, {-110, -420}, 160, W::BUTTER);
    OnClick(gift, home, &UIHome::Gift);
    Caption(Go(gift), "gift_button");
    // This pulse is not stored on UIHome, unlike the shop's: it stays enabled, and showing or
    // hiding the button through `giftButton` is enough.
    Go(gift)->AddComponent<ButtonPulse>();
    home->giftButton = Go(gift);
    MiniXPromoView::Create(go);
}

// ---------------------------------------------------------------------------------------------
// Result

void BuildResult(Engine::Scene&) {
    Engine::RectTransform* root = W::Root("Result", ScreenLayers::SCENES);
    GameObject* go = Go(root);
    auto* result = go->AddComponent<UIResult>();
    result->canvasGroup = go->AddComponent<Engine::CanvasGroup>();
    W::Panel(go, "veil", nullptr, W::CENTRE, {0, 0}, {0, 0}, VEIL)
        ->GetComponent<Engine::RectTransform>()
        ->Stretch();
    // A second full-screen tint over the veil. It is stored apart, so UIResult can change it while
    // the veil stays as it is.
    result->fill = W::Panel(go, "fill", nullptr, W::CENTRE, {0, 0}, {0, 0}, GLOOM);
    result->fill->GetComponent<Engine::RectTransform>()->Stretch();

    // The card hangs from the top, its ribbon under the coin counter, and the buttons stand on
    // the bottom, at any screen height; the finished cake turns between them.
    auto* cardRect = W::Panel(go, "card", "Sprites/panel", TOP, {0, -RESULT_CARD_TOP},
                              {CARD_WIDTH, UIResult::WON_CARD_HEIGHT}, W::WHITE)
                         ->GetComponent<Engine::RectTransform>();
    // With the pivot on the top edge, the offset of -265 places that edge itself, and a change of
    // the card's height moves the bottom edge alone. With a centred pivot the card would grow both
    // ways and push its ribbon towards the coin counter.
    cardRect->pivot = TOP;
    result->card = cardRect;
    GameObject* card = Go(cardRect);
    GameObject* band =
        Go(W::Panel(card, "ribbon", "Sprites/ribbon", TOP, {0, 10}, {800, 190}, W::PINK));
    result->resultText = W::ShadowLabel(band, "result", "", {560, 110}, 64, {0, 12});

    // The stars hang under one holder, so a single object switches all three of them.
    result->wonDecoration = Go(W::Rect(card, "stars", W::CENTRE, {0, 40}, {600, 200}));
    // Each entry packs the offset in x and y and the side length in z: the middle star is 160
    // units wide and sits 30 units higher than its 130 unit neighbours.
    const glm::vec3 stars[3] = {{-190, -10, 130}, {0, 20, 160}, {190, -10, 130}};
    for (const glm::vec3& s : stars) {
        W::Icon(result->wonDecoration.Get(), "star", "Sprites/star", W::CENTRE, {s.x, s.y},
                {s.z, s.z});
    }

    // The rounds keep to the card's bottom edge, under the stars or, after a loss, the ribbon.
    result->rounds = RoundRow::Create(card, {0, 0});
    Engine::RectTransform* rounds = result->rounds->GetComponent<Engine::RectTransform>();
    // Create places the row around the card's centre; these two lines tie it to the bottom edge
    // instead. Half the won height less 115 puts it 115 units below the centre of a card of that
    // height, and the distance to the bottom edge then stays the same when the card's height
    // changes. The position must be set after the anchors, as it is measured from them.
    rounds->anchorMin = rounds->anchorMax = {0.5f, 0};
    rounds->anchoredPosition = {0, UIResult::WON_CARD_HEIGHT / 2 - 115};

    result->nextButton =
        W::TextButton(go, "next", "continue", BOTTOM, {0, 180}, {580, 160}, W::MINT);
    OnClick(result->nextButton.Get(), result, &UIResult::Next);
    // Both buttons take the same place and both call UIResult::Next, so they differ in caption and
    // colour alone. Showing the two at once would stack them.
    result->restartButton =
        W::TextButton(go, "restart", "try_again", BOTTOM, {0, 180}, {580, 160}, W::BUTTER);
    OnClick(result->restartButton.Get(), result, &UIResult::Next);

    // The spinner shares the bottom strip with the two buttons. Its holder is what UIResult gets,
    // so hiding the holder hides the turning icon with it.
    GameObject* loading = Go(W::Rect(go, "loading", BOTTOM, {0, 220}, {120, 120}));
    Spin(W::Icon(loading, "spinner", "Sprites/spinner", W::CENTRE, {0, 0}, {120, 120}));
    result->loadingGO = loading;
    result->nextLevelText =
        W::Label(go, "nextLevel", "", BOTTOM, {0, 110}, {600, 80}, 46, W::WHITE);
}

// ---------------------------------------------------------------------------------------------
// Coin counter

void BuildGlobalUI(Engine::Scene&) {
    Engine::RectTransform* root = W::Root("GlobalUI", ScreenLayers::OVERLAY);
    GameObject* go = Go(root);
    auto* overlay = go->AddComponent<UIGlobal>();

    Engine::RectTransform* strip = W::Rect(go, "coins", TOP, {0, 0}, {1080, 150});
    // With the pivot on top and a zero offset, the strip's upper edge lies flush with the top of
    // the screen.
    strip->pivot = TOP;
    overlay->coinTransform = strip;
    GameObject* pill = Go(
        W::Panel(Go(strip), "pill", "Sprites/pill", TOP_RIGHT, {-200, -80}, {300, 96}, W::WHITE));
    Engine::Image* coin = W::Icon(pill, "coin", "Sprites/coin", LEFT, {4, 2}, {120, 120});
    overlay->coinAnimTarget = coin->GetComponent<Engine::RectTransform>();
    // The shadow is a second label 4 units below the amount. The two are separate texts, so
    // whoever changes the amount has to write the same string to both.
    overlay->coinTextShadow = W::Label(pill, "amountShadow", "0", W::CENTRE, {34, -4}, {200, 80},
                                       58, Color(0.36f, 0.23f, 0.16f, 0.18f));
    overlay->coinText = W::Label(pill, "amount", "0", W::CENTRE, {34, 0}, {200, 80}, 58, W::COCOA);
}

// ---------------------------------------------------------------------------------------------
// Dialogs

/// One settings row: a coloured round badge, a name and an on/off switch that taps through.
CustomToggle* SwitchRow(GameObject* card, const char* key, const char* icon, float y,
                        const Color& color, Engine::Button** tap) {
    // A row's parts share the card's `y` and stand in fixed columns: the badge at -290, the name
    // at -30 and the switch at 250, all from the card's centre.
    GameObject* badge =
        Go(W::Panel(card, "badge", nullptr, W::CENTRE, {-290, y}, {120, 120}, color));
    W::SetSprite(badge->GetComponent<Engine::Image>(), "Sprites/round");
    badge->GetComponent<Engine::Image>()->type = Engine::ImageType::Simple;
    // The badge is decoration and must not take taps.
    badge->GetComponent<Engine::Image>()->raycastTarget = false;
    W::Icon(badge, "icon", icon, W::CENTRE, {0, 4}, {70, 70});
    Engine::Text* label =
        W::Localize(W::Label(card, "name", "", W::CENTRE, {-30, y}, {320, 90}, 52, W::COCOA), key);
    label->alignment = Engine::TextAnchor::MiddleLeft;

    // A panel with zero alpha is invisible but gives the button an area to be hit. At 200 by 120
    // it is a little larger than the 176 by 96 switch picture, which makes it easier to tap.
    Engine::Image* hit =
        W::Panel(card, "switch", nullptr, W::CENTRE, {250, y}, {200, 120}, Color(1, 1, 1, 0));
    *tap = Go(hit)->AddComponent<Engine::Button>();
    auto* toggle = Go(hit)->AddComponent<CustomToggle>();
    // The on and off pictures lie in the same place, so the toggle has to show one and hide the
    // other.
    toggle->on = Go(W::Icon(Go(hit), "on", "Sprites/switch_on", W::CENTRE, {0, 0}, {176, 96}));
    toggle->off = Go(W::Icon(Go(hit), "off", "Sprites/switch_off", W::CENTRE, {0, 0}, {176, 96}));
    // The state's word beside the knob, which sits right when on and left when off.
    W::Localize(
        W::Label(toggle->on.Get(), "state", "", W::CENTRE, {-38, 2}, {84, 50}, 30, W::WHITE), "on");
    W::Localize(
        W::Label(toggle->off.Get(), "state", "", W::CENTRE, {38, 2}, {84, 50}, 30, W::WHITE),
        "off");
    return toggle;
}

/// The language row: its name over a pill that lists the languages by their own names.
void LanguageRow(GameObject* card, UISettings* settings, float y) {
    Engine::Text* label = W::Localize(
        W::Label(card, "language", "", W::CENTRE, {-200, y}, {300, 90}, 52, W::COCOA), "language");
    label->alignment = Engine::TextAnchor::MiddleLeft;
    Engine::Image* face =
        W::Panel(card, "languages", "Sprites/pill", W::CENTRE, {170, y}, {400, 110}, W::CREAM);
    auto* list = Go(face)->AddComponent<Engine::Dropdown>();
    list->targetGraphic = face;
    list->itemHeight = 84;
    // The open list is at most 546 units high, six and a half rows of 84. A longer list shows its
    // seventh row cut in half, which tells the player that it scrolls.
    list->maxListHeight = 84 * 6.5f;
    list->itemFontSize = 40;
    list->itemTextColor = W::COCOA;
    list->captionText =
        W::Label(Go(face), "caption", "", W::CENTRE, {0, 2}, {340, 80}, 46, W::COCOA);
    // The names offered depend on whether the CJK font is present. The dropdown reports a plain
    // index, so ChooseLanguage has to count in the same order as this list.
    list->AddOptions(UISettings::LanguageNames(
        Engine::FontLibrary::HasDefaultFont(Engine::FontLibrary::CJK_FONT)));
    // The listener holds a Ref and tests it, so a change that arrives after the settings screen is
    // gone does nothing.
    Engine::Ref<UISettings> ref(settings);
    list->onValueChanged.AddListener([ref](int index) {
        if (ref) {
            ref->ChooseLanguage(index);
        }
    });
    settings->languageDropdown = list;
}

void BuildSettings(Engine::Scene&) {
    GameObject* go = Go(W::Root("Settings", ScreenLayers::POPUPS));
    auto* settings = go->AddComponent<UISettings>();
    GameObject* card = DialogCard(settings, 940, "settings", W::PINK);
    Engine::Button* close = nullptr;
    CloseButton(card, &close);
    OnClick(close, settings, &UISettings::Close);

    // One variable serves both switch rows. Each row's handler must be bound before the next
    // SwitchRow call overwrites `tap`, or both handlers would land on the last switch.
    Engine::Button* tap = nullptr;
    settings->sfxToggle = SwitchRow(card, "sound", "Sprites/sound_on", 230, W::SKY, &tap);
    OnClick(tap, settings, &UISettings::ToggleSfx);
    settings->vibrateToggle =
        SwitchRow(card, "vibration", "Sprites/vibration_on", 80, W::LILAC, &tap);
    OnClick(tap, settings, &UISettings::ToogleVibration);
    // The rows are 150 units apart: 230, 80 and then -70.
    LanguageRow(card, settings, -70);

    settings->socialButton =
        W::TextButton(card, "social", "follow_us", W::CENTRE, {0, -260}, {600, 150}, W::SKY);
    W::ButtonIcon(settings->socialButton.Get(), "heart", "Sprites/social", 76);
    OnClick(settings->socialButton.Get(), settings, &UISettings::OpenSocialPage);
}

void BuildRate(Engine::Scene&) {
    GameObject* go = Go(W::Root("Rate", ScreenLayers::POPUPS));
    auto* rate = go->AddComponent<UIRate>();
    GameObject* card = DialogCard(rate, 900, "rate_title", W::BUTTER);
    Engine::Button* close = nullptr;
    CloseButton(card, &close);
    OnClick(close, rate, &UIRate::Close);

    W::Icon(card, "cake", "Sprites/cake", W::CENTRE, {0, 190}, {240, 240});
    Engine::Text* ask = W::Localize(
        W::Label(card, "ask", "", W::CENTRE, {0, 20}, {740, 90}, 50, W::COCOA), "rate_message");
    GameObject* stars = Go(W::Rect(card, "stars", W::CENTRE, {0, -110}, {720, 140}));
    for (int i = 0; i < 5; ++i) {
        // The index is centred on the middle star: i = 0 gives x = -280, i = 2 gives 0 and i = 4
        // gives 280.
        Engine::Image* star = W::Icon(stars, "star", "Sprites/star", W::CENTRE,
                                      {static_cast<float>(i - 2) * 140, 0}, {130, 130});
        // The star is itself the tap area of its button, so it has to receive taps.
        star->raycastTarget = true;
        auto* button = Go(star)->AddComponent<Engine::Button>();
        button->targetGraphic = star;
        Engine::Ref<UIRate> ref(rate);
        // `i` is captured by value, so each star keeps its own number; the first one rates 1 and
        // the last one 5.
        button->onClick.AddListener([ref, i] {
            if (ref) {
                ref->Rate(i + 1);
            }
        });
    }
    Engine::Button* later =
        W::TextButton(card, "later", "later", W::CENTRE, {0, -290}, {360, 120}, LATER_GREY);
    OnClick(later, rate, &UIRate::Close);
    // What belongs to the question is collected here, so that UIRate can handle it as a group. The
    // close button is not part of it.
    rate->buttons = {stars, Go(ask), Go(later)};

    Engine::Button* thanks =
        W::TextButton(card, "thanks", "thank_you", W::CENTRE, {0, -130}, {600, 160}, W::MINT);
    OnClick(thanks, rate, &UIRate::Close);
    rate->thankButton = Go(thanks);
    // The thanks button overlaps the row of stars, so it starts hidden while the question is up.
    Go(thanks)->SetActive(false);
}

void BuildExit(Engine::Scene&) {
    GameObject* go = Go(W::Root("Exit", ScreenLayers::POPUPS));
    auto* exit = go->AddComponent<UIExit>();
    GameObject* card = DialogCard(exit, 760, "exit_title", W::SKY);

    W::Icon(card, "cake", "Sprites/cake", W::CENTRE, {0, 150}, {240, 240});
    Engine::Text* ask = W::Localize(
        W::Label(card, "ask", "", W::CENTRE, {0, -40}, {740, 150}, 48, W::COCOA), "exit_message");
    // The message may need more than one line in the 740 units it has, above all in translations.
    ask->wrap = true;
    Engine::Button* stay =
        W::TextButton(card, "stay", "stay", W::CENTRE, {-190, -230}, {340, 150}, W::MINT);
    OnClick(stay, exit, &UIExit::Back);
    Engine::Button* quit =
        W::TextButton(card, "quit", "quit", W::CENTRE, {190, -230}, {340, 150}, W::PINK);
    OnClick(quit, exit, &UIExit::Exit);
}

}  // namespace

void RegisterScreenBuilders(bool keepExisting) {
    // The screens that are built here. Other values of SceneID, such as Gameplay or Shop, have to
    // get their scene resources elsewhere.
    const std::pair<SceneID, Engine::SceneBuilder> screens[] = {
        {SceneID::Home, BuildHome},         {SceneID::Result, BuildResult},
        {SceneID::GlobalUI, BuildGlobalUI}, {SceneID::Settings, BuildSettings},
        {SceneID::Rate, BuildRate},         {SceneID::Exit, BuildExit},
    };
    for (const auto& [id, build] : screens) {
        const char* name = SceneNames::GetSceneName(id);
        // Without `keepExisting` each builder is registered regardless. With it, a name that
        // already has a resource is skipped: if Home exists, both halves of the test are false and
        // BuildHome is not registered.
        if (!keepExisting || !Engine::SceneRuntime::HasSceneResource(name)) {
            Engine::SceneRuntime::RegisterSceneBuilder(name, build);
        }
    }
}

}  // namespace Orvo

/*
 * Builds a panel of sliders that change game values while the game runs, and keeps those values in
 * the player settings. CreatePanel assembles the hierarchy switched off; switching it on runs
 * Awake, which connects the controls, hides the panel, adds the rows and loads their stored
 * values. Each row is a copy of one template. The list of ids fixes the order of rows and what
 * Save and Load go through, while the map leads from an id to its slider, so an id must enter both
 * together.
 */
#include "game/devtools/UITuning.h"

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/Config.h"
#include "game/data/PlayerSettings.h"

namespace Orvo {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectTransform;
using Engine::TextAnchor;

// ---------------------------------------------------------------------------------------------
// The panel's layout, in canvas units (1080 wide): a switch in the top-left corner, and under
// it a dark panel with the list of rows above a save and a load button.

constexpr float ROW_HEIGHT = 110;
constexpr float HANDLE_WIDTH = 50;
const Color PANEL_COLOR{0, 0, 0, 0.6f};
const Color LIST_COLOR{1, 1, 1, 0.08f};
const Color CONTROL_COLOR{0.25f, 0.25f, 0.3f, 0.9f};
const Color ACCENT_COLOR{0.3f, 0.7f, 1.0f, 1};

Engine::Image* AddImage(RectTransform* rect, const Color& color) {
    auto* image = rect->GetGameObject()->AddComponent<Engine::Image>();
    image->color = color;
    return image;
}

/// A label over the whole of a new child of `parent`.
Engine::Text* AddText(GameObject* parent, const char* name, std::string text,
                      TextAnchor alignment) {
    RectTransform* rect = RectTransform::CreateChild(parent, name);
    rect->Stretch();
    auto* label = rect->GetGameObject()->AddComponent<Engine::Text>();
    label->SetText(std::move(text));
    label->fontSize = 36;
    label->alignment = alignment;
    label->wrap = false;
    // Touches pass through the text to the control behind it, so a press on a button's label still
    // reaches the button.
    label->raycastTarget = false;
    return label;
}

Engine::Toggle* AddToggle(GameObject* root) {
    RectTransform* rect = RectTransform::CreateChild(root, "Toggle");
    rect->Place({0, 1}, {90, -90}, {120, 120});
    AddImage(rect, CONTROL_COLOR);
    RectTransform* check = RectTransform::CreateChild(rect->GetGameObject(), "Checkmark");
    check->Place({0.5f, 0.5f}, {0, 0}, {70, 70});
    Engine::Image* mark = AddImage(check, ACCENT_COLOR);
    mark->raycastTarget = false;
    Engine::Text* label = AddText(rect->GetGameObject(), "Label", "Tuning", TextAnchor::MiddleLeft);
    auto* labelRect = label->GetComponent<RectTransform>();
    // Replaces the full stretch AddText gave the label: with both anchors on the middle of the
    // box's right edge and the pivot on its own left, the text starts 20 units beside the box. As
    // the anchors coincide, sizeDelta is the label's whole size.
    labelRect->anchorMin = labelRect->anchorMax = {1, 0.5f};
    labelRect->pivot = {0, 0.5f};
    labelRect->anchoredPosition = {20, 0};
    labelRect->sizeDelta = {240, 80};
    auto* toggle = rect->GetGameObject()->AddComponent<Engine::Toggle>();
    toggle->graphic = mark;
    return toggle;
}

Engine::Button* AddButton(GameObject* panel, const char* name, float anchorX) {
    RectTransform* rect = RectTransform::CreateChild(panel, name);
    // The anchor is a fraction of the panel's width: at 0.25 and 0.75 of 1000 units the two
    // buttons stand 500 apart, which leaves 140 between them at a width of 360.
    rect->Place({anchorX, 0}, {0, 70}, {360, 100});
    AddImage(rect, CONTROL_COLOR);
    AddText(rect->GetGameObject(), "Label", name, TextAnchor::MiddleCenter);
    return rect->GetGameObject()->AddComponent<Engine::Button>();
}

/// A vertical scroll view over the panel above its buttons; returns the list's content.
GameObject* AddList(GameObject* panel) {
    RectTransform* view = RectTransform::CreateChild(panel, "Scroll");
    // The 140 units at the bottom keep the list clear of the buttons. Of the panel's 900 units 740
    // remain, enough for six whole rows of 110.
    view->Stretch(20, 140, 20, 20);
    AddImage(view, LIST_COLOR);
    // Cuts off rows scrolled beyond the view, which would otherwise be drawn over the buttons.
    view->GetGameObject()->AddComponent<Engine::RectMask2D>();
    RectTransform* content = RectTransform::CreateChild(view->GetGameObject(), "Content");
    // Hung from the view's top edge with its pivot there too, the content grows downwards. It
    // starts with no height; PlaceRow extends it with each row, which gives the scroll view its
    // range.
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    content->sizeDelta = {0, 0};
    auto* scroll = view->GetGameObject()->AddComponent<Engine::ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    scroll->movementType = Engine::MovementType::Clamped;
    return content->GetGameObject();
}

/// One row: the value's name, a slider with a fill and a handle, and the number.
UISlider* AddSliderTemplate(GameObject* holder) {
    RectTransform* row = RectTransform::CreateChild(holder, "SliderTemplate");
    // Full width and hung from the top, so PlaceRow has to set only the vertical position of a
    // copy.
    row->anchorMin = {0, 1};
    row->anchorMax = {1, 1};
    row->pivot = {0.5f, 1};
    row->sizeDelta = {0, ROW_HEIGHT};
    GameObject* go = row->GetGameObject();

    Engine::Text* name = AddText(go, "Name", "", TextAnchor::MiddleLeft);
    name->bestFit = true;  // long names shrink rather than run into the slider
    name->minFontSize = 20;
    // Taken from the size AddText has just set, so the best fit can shrink a name from 36 down to
    // 20 but not enlarge it.
    name->maxFontSize = name->fontSize;
    name->GetComponent<RectTransform>()->Stretch(20, 0, 0, 0);
    // Must follow Stretch, which sets the anchors itself. In a row 960 units wide the name runs
    // from 20 to 288, the track from about 307 to 787 and the number from about 806 to 940, so the
    // three never overlap.
    name->GetComponent<RectTransform>()->anchorMax = {0.3f, 1};

    RectTransform* track = RectTransform::CreateChild(go, "Slider");
    track->anchorMin = {0.32f, 0.5f};
    track->anchorMax = {0.82f, 0.5f};
    track->sizeDelta = {0, 40};
    AddImage(track, CONTROL_COLOR);
    // Both areas stop half a handle short of the ends, so the handle stays on the track and
    // the fill ends under its middle.
    RectTransform* fillArea = RectTransform::CreateChild(track->GetGameObject(), "Fill Area");
    fillArea->Stretch(0, 0, HANDLE_WIDTH * 0.5f, 0);
    RectTransform* fill = RectTransform::CreateChild(fillArea->GetGameObject(), "Fill");
    fill->Stretch();
    AddImage(fill, ACCENT_COLOR);
    RectTransform* slideArea = RectTransform::CreateChild(track->GetGameObject(), "Handle Area");
    slideArea->Stretch(HANDLE_WIDTH * 0.5f, 0, HANDLE_WIDTH * 0.5f, 0);
    RectTransform* handle = RectTransform::CreateChild(slideArea->GetGameObject(), "Handle");
    handle->Stretch();
    // On a stretched rectangle sizeDelta adds to the parent's size: the area's 40 units plus 40
    // make the handle 80 tall. Stretch has to come first, or it would overwrite this.
    handle->sizeDelta = {HANDLE_WIDTH, 40};  // taller than the track, for the finger
    Engine::Image* knob = AddImage(handle, Color::White());
    auto* slider = track->GetGameObject()->AddComponent<Engine::Slider>();
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->targetGraphic = knob;

    Engine::Text* number = AddText(go, "Number", "", TextAnchor::MiddleRight);
    number->GetComponent<RectTransform>()->Stretch(0, 0, 20, 0);
    number->GetComponent<RectTransform>()->anchorMin = {0.84f, 0};

    auto* ui = go->AddComponent<UISlider>();
    ui->txtName = name;
    ui->slider = slider;
    ui->txtNumb = number;
    return ui;
}

}  // namespace

UITuning* UITuning::CreatePanel(GameObject* parent) {
    GameObject* root = Engine::CreateGameObject("Tuning", parent);
    // Everything wakes together once wired, the panel's set-up last of all.
    root->SetActive(false);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<Engine::Canvas>()->sortOrder = SORT_ORDER;

    Engine::Toggle* toggle = AddToggle(root);
    RectTransform* panel = RectTransform::CreateChild(root, "Panel");
    // Spans the canvas less 80 units, so 1000 of 1080 with a margin of 40 on each side, and begins
    // 180 below the top to leave the corner to the switch.
    panel->anchorMin = {0, 1};
    panel->anchorMax = {1, 1};
    panel->pivot = {0.5f, 1};
    panel->anchoredPosition = {0, -180};
    panel->sizeDelta = {-80, 900};
    AddImage(panel, PANEL_COLOR);
    GameObject* list = AddList(panel->GetGameObject());
    Engine::Button* save = AddButton(panel->GetGameObject(), "Save", 0.25f);
    Engine::Button* load = AddButton(panel->GetGameObject(), "Load", 0.75f);
    // The template stays switched off; its copies are made switched on.
    GameObject* templates = RectTransform::CreateChild(root, "Templates")->GetGameObject();
    // Switching off the holder instead of the template leaves the template's own active flag on,
    // and the copies take that flag with them to the live list.
    templates->SetActive(false);
    UISlider* row = AddSliderTemplate(templates);

    auto* tuning = root->AddComponent<UITuning>();
    tuning->toggleHide = toggle;
    tuning->btnSave = save;
    tuning->btnLoad = load;
    tuning->TunningPanel = panel->GetGameObject();
    tuning->sliderTemplate = row;
    tuning->content = list;
    // Awake runs from here and reads the references assigned above, so this has to stay the last
    // step.
    root->SetActive(true);
    return tuning;
}

void UITuning::VisitFields(Engine::FieldVisitor& v) {
    v.Field("toggleHide", toggleHide);
    v.Field("btnSave", btnSave);
    v.Field("btnLoad", btnLoad);
    v.Field("TunningPanel", TunningPanel);
    v.Field("sliderTemplate", sliderTemplate);
    v.Field("content", content);
}

// The order matters: the rows must exist before Load, which goes only through registered ids.
void UITuning::Awake() {
    Engine::Ref<UITuning> self(this);
    // Wraps an action as a listener that does nothing once this component is gone, as the controls
    // may outlive it. The listener passes on whatever arguments the event brings, so the same
    // wrapper serves the switch with its bool and the buttons with none.
    auto with = [self](auto action) {
        return [self, action](auto... args) {
            if (UITuning* tuning = self.Get()) {
                action(*tuning, args...);
            }
        };
    };
    if (toggleHide) {
        toggleHide->onValueChanged.AddListener(
            with([](UITuning& t, bool on) { t.OnValueChanged(on); }));
    }
    if (btnSave) {
        btnSave->onClick.AddListener(with([](UITuning& t) { t.Save(); }));
    }
    if (btnLoad) {
        btnLoad->onClick.AddListener(with([](UITuning& t) { t.Load(); }));
    }
    if (toggleHide) {
        toggleHide->SetIsOn(false);
    }
    // Called directly as well, so the panel starts hidden even when no switch is assigned.
    OnValueChanged(false);
    // The row starts at the value now in use and can move it between 1 and 10. Further tuned
    // values are added here, before Load.
    AddNewTunningOption(DRAW_SPEED, Config::DrawSpeed(), 1, 10,
                        [](float v) { Config::SetDrawSpeed(v); });
    Load();
}

// The id names the row's object, labels its slider and forms its settings key, so it must be
// unique and stay the same between runs for a stored value to be found. A repeated id or a missing
// template is logged and adds nothing.
void UITuning::AddNewTunningOption(const std::string& id, float value, float min, float max,
                                   UISlider::Callback onValueChanged) {
    if (dictUISlider.contains(id)) {
        Engine::Log::Error("Already added this key: {}", id);
        return;
    }
    if (!sliderTemplate) {
        Engine::Log::Error("TUNING: no slider template for {}", id);
        return;
    }
    UISlider* slider = Engine::Instantiate(*sliderTemplate, content.Get());
    if (!slider) {
        Engine::Log::Error("TUNING: the slider template has no slider for {}", id);
        return;
    }
    slider->GetGameObject()->SetName(id);
    slider->GetTransform()->localScale = glm::vec3(1);
    // The count before this id is added is the new row's index: 0 for the first row, 1 for the
    // second.
    PlaceRow(*slider, listKey.size());
    slider->Init(id, value, min, max, std::move(onValueChanged));
    listKey.push_back(id);
    dictUISlider.emplace(id, slider);
}

// Puts the row below those before it and resizes the content to end at its foot. With rows of 110,
// index 2 goes to y = -220 and the content becomes 330 tall. Rows must come in rising order, since
// a lower index would shorten the content again.
void UITuning::PlaceRow(UISlider& row, size_t index) const {
    auto* rowRect = row.GetComponent<RectTransform>();
    auto* contentRect = content ? content->GetComponent<RectTransform>() : nullptr;
    if (!rowRect || !contentRect) {
        return;
    }
    const float height = rowRect->sizeDelta.y;
    rowRect->anchoredPosition.y = -height * static_cast<float>(index);
    contentRect->sizeDelta.y = height * static_cast<float>(index + 1);
}

// Writes the sliders' present positions; a row whose slider no longer exists is passed over and
// its stored value stays as it was.
void UITuning::Save() {
    Engine::SettingsStore& store = PlayerSettings::Get();
    for (const std::string& name : listKey) {
        if (UISlider* slider = FindSlider(name)) {
            store.SetFloat(KEY_PREFIX + name, slider->value());
            Engine::Log::Info("Save {} = {}", name, slider->value());
        }
    }
}

// Brings back the values Save wrote, under the same prefix and id. A value that was never saved
// leaves its slider as it stands, so on a first run the draw speed from the configuration remains.
void UITuning::Load() {
    const Engine::SettingsStore& store = PlayerSettings::Get();
    for (const std::string& name : listKey) {
        UISlider* slider = FindSlider(name);
        const std::string key = KEY_PREFIX + name;
        if (slider && store.HasKey(key)) {
            slider->SetValue(store.GetFloat(key));
            // Read back from the slider, so the log shows the value it took on.
            Engine::Log::Info("Load {} = {}", name, slider->value());
        } else {
            Engine::Log::Info("Doesn't has key {}", name);
        }
    }
}

// Switches only the panel; the root and the switch on it stay active, so the panel can be opened
// again.
void UITuning::OnValueChanged(bool isOn) {
    if (TunningPanel) {
        TunningPanel->SetActive(isOn);
    }
}

// Null both for an unknown id and for a slider that has since been destroyed, so callers need just
// one check.
UISlider* UITuning::FindSlider(const std::string& id) const {
    auto it = dictUISlider.find(id);
    return it == dictUISlider.end() ? nullptr : it->second.Get();
}

}  // namespace Orvo

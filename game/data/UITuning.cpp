/*
 * Runs a panel of sliders that change tuning values while the game runs. Awake connects the
 * controls, hides the panel, registers the options and then loads their stored values. Each option
 * has its id in listKey, which Save and Load walk, and its slider in dictUISlider, which
 * FindSlider searches. Stored keys are the id behind KEY_PREFIX.
 */
#include "game/data/UITuning.h"

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "game/data/Config.h"
#include "game/data/PlayerSettings.h"

namespace Orvo {

void UITuning::VisitFields(Engine::FieldVisitor& v) {
    v.Field("toggleHide", toggleHide);
    v.Field("btnSave", btnSave);
    v.Field("btnLoad", btnLoad);
    v.Field("TunningPanel", TunningPanel);
    v.Field("sliderTemplate", sliderTemplate);
    v.Field("content", content);
}

void UITuning::Awake() {
    // The listeners hold a Ref instead of a bare `this` and look it up at each call, so one that
    // finds no panel does nothing.
    Engine::Ref<UITuning> self(this);
    auto with = [self](auto action) {
        return [self, action](auto... args) {
            if (UITuning* tuning = self.Get()) {
                action(*tuning, args...);
            }
        };
    };
    if (toggleHide) {
        toggleHide->AddListener(with([](UITuning& t, bool on) { t.OnValueChanged(on); }));
    }
    if (btnSave) {
        btnSave->AddListener(with([](UITuning& t) { t.Save(); }));
    }
    if (btnLoad) {
        btnLoad->AddListener(with([](UITuning& t) { t.Load(); }));
    }
    if (toggleHide) {
        toggleHide->SetIsOn(false);
    }
    // Called directly as well, because a toggle that is already off sends no notification, and
    // there may be no toggle at all.
    OnValueChanged(false);
    AddNewTunningOption(DRAW_SPEED, Config::DrawSpeed, 1, 10,
                        [](float v) { Config::DrawSpeed = v; });
    // Must come after the options are added: Load walks listKey and would find nothing to restore
    // before that.
    Load();
}

void UITuning::AddNewTunningOption(const std::string& id, float value, float min, float max,
                                   UISlider::Callback onValueChanged) {
    // Refused before a slider is created, so a repeated id leaves neither a second slider in the
    // panel nor a second entry in listKey.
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
    slider->Init(id, value, min, max, std::move(onValueChanged));
    // Recorded only once the slider exists, so the early returns above leave both containers
    // unchanged.
    listKey.push_back(id);
    dictUISlider.emplace(id, slider);
}

void UITuning::Save() {
    Engine::SettingsStore& store = PlayerSettings::Get();
    for (const std::string& name : listKey) {
        if (UISlider* slider = FindSlider(name)) {
            store.SetFloat(KEY_PREFIX + name, slider->value());
            Engine::Log::Info("Save {} = {}", name, slider->value());
        }
    }
}

void UITuning::Load() {
    const Engine::SettingsStore& store = PlayerSettings::Get();
    for (const std::string& name : listKey) {
        UISlider* slider = FindSlider(name);
        const std::string key = KEY_PREFIX + name;
        // An option without a stored value keeps the one it was given when it was added.
        if (slider && store.HasKey(key)) {
            slider->SetValue(store.GetFloat(key));
            Engine::Log::Info("Load {} = {}", name, slider->value());
        } else {
            Engine::Log::Info("Doesn't has key {}", name);
        }
    }
}

void UITuning::OnValueChanged(bool isOn) {
    if (TunningPanel) {
        TunningPanel->SetActive(isOn);
    }
}

// Returns null for an unknown id and also when the stored reference no longer yields a slider, so
// callers must check.
UISlider* UITuning::FindSlider(const std::string& id) const {
    auto it = dictUISlider.find(id);
    return it == dictUISlider.end() ? nullptr : it->second.Get();
}

}  // namespace Orvo

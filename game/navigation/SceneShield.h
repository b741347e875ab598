#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Orvo {

/// A full-screen image that blocks touches to what lies beneath it; its opacity fades in and
/// out. Inactive until shown; a hide deactivates it when its fade ends.
class SceneShield : public Engine::Component {
public:
    /// Seconds of every fade.
    static constexpr float FADE_TIME = 0.5f;

    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Tween tween;

    SceneShield() = default;

    void VisitFields(Engine::FieldVisitor& v) override;
    void Awake() override;

    Engine::RectTransform* RectTransform() const { return rectTransform.Get(); }

    /// Becomes an invisible blocker at once.
    void Show();
    /// Fades to `opacity`, then runs `onComplete` (if any).
    void Show(float opacity, std::function<void()> onComplete);
    /// Fades out, then deactivates; blocks touches until then.
    void Hide();
    void StopTween();

    /// A shield over the whole screen on its own canvas of `sortOrder`, under `parent`.
    template <class T>
    static T* Create(Engine::GameObject* parent, const char* name, int sortOrder);

protected:
    static Engine::GameObject* CreateObject(Engine::GameObject* parent, const char* name,
                                            int sortOrder);
    float Opacity() const;
    void SetOpacity(float alpha);
    Engine::Tween FadeTo(float opacity);
};

template <class T>
T* SceneShield::Create(Engine::GameObject* parent, const char* name, int sortOrder) {
    Engine::GameObject* go = CreateObject(parent, name, sortOrder);
    T* shield = go->AddComponent<T>();
    go->SetActive(false);
    return shield;
}

}  // namespace Orvo

/*
 * Fades a full-screen cover by changing only the alpha of one image's colour. Both Show overloads
 * and Hide kill the running tween before starting their own change, so two fades never write that
 * alpha at once. Fades read the current alpha from the image, so one that interrupts another
 * carries on from the opacity reached.
 */
#include "game/navigation/SceneShield.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneRuntime.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"

namespace Orvo {

void SceneShield::VisitFields(Engine::FieldVisitor& v) {
    v.Field("image", image);
    v.Field("rectTransform", rectTransform);
}

// Lookups fill only references that are still empty, so fields set beforehand win. The colour is
// overwritten in any case, so the first fade starts from alpha 0.
void SceneShield::Awake() {
    if (!image) {
        image = GetGameObject()->GetComponentInChildren<Engine::Image>(true);
    }
    if (!rectTransform) {
        rectTransform = GetGameObject()->GetComponent<Engine::RectTransform>();
    }
    if (Engine::Image* i = image.Get()) {
        i->color = Engine::Color(0, 0, 0, 0);
    }
}

// The image child exists before Create adds the shield component, so Awake's child search has
// something to find.
Engine::GameObject* SceneShield::CreateObject(Engine::GameObject* parent, const char* name,
                                              int sortOrder) {
    Engine::GameObject* go = Engine::SceneRuntime::Current().CreateObject(name, parent);
    go->AddComponent<Engine::RectTransform>();
    go->AddComponent<Engine::Canvas>()->sortOrder = sortOrder;
    Engine::RectTransform* cover = Engine::RectTransform::CreateChild(go, "image");
    cover->Stretch();
    cover->GetGameObject()->AddComponent<Engine::Image>();
    return go;
}

float SceneShield::Opacity() const {
    const Engine::Image* i = image.Get();
    return i ? i->color.a : 0.0f;
}

void SceneShield::SetOpacity(float alpha) {
    if (Engine::Image* i = image.Get()) {
        i->color.a = alpha;
    }
}

void SceneShield::StopTween() {
    tween.Kill();
}

// The kill comes first: a Hide still running would keep lowering the alpha and finally deactivate
// the object.
void SceneShield::Show() {
    StopTween();
    GetGameObject()->SetActive(true);
    SetOpacity(0);
}

void SceneShield::Show(float opacity, std::function<void()> onComplete) {
    StopTween();
    GetGameObject()->SetActive(true);
    tween = FadeTo(opacity).OnComplete([done = std::move(onComplete)] {
        // Calling an empty std::function throws, hence the test.
        if (done) {
            done();
        }
    });
}

void SceneShield::Hide() {
    StopTween();
    Engine::Ref<SceneShield> self(this);
    tween = FadeTo(0.0f).OnComplete([self] {
        if (self) {
            self->GetGameObject()->SetActive(false);
        }
    });
}

Engine::Tween SceneShield::FadeTo(float opacity) {
    Engine::Ref<SceneShield> self(this);
    return Engine::Tweens::To([self] { return self ? self->Opacity() : 0.0f; },
                              [self](float a) {
                                  if (self) {
                                      self->SetOpacity(a);
                                  }
                              },
                              opacity, FADE_TIME)
        .SetTarget(this);
}

}  // namespace Orvo

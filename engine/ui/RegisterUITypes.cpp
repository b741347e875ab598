/*
 * Registers twelve interface component classes with the component registry, each under a string
 * equal to its class name. One call to the function covers the whole set. Selectable is absent
 * because it is only a base with protected constructors; a control built on it, such as Slider,
 * has its own entry. A renamed class keeps its registered name unless the string changes too.
 */
#include "engine/ui/RegisterUITypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Engine {

void RegisterUITypes() {
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<RectTransform>("RectTransform");
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
    ComponentRegistry::Register<RectMask2D>("RectMask2D");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<RawImage>("RawImage");
    ComponentRegistry::Register<Text>("Text");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<Toggle>("Toggle");
    ComponentRegistry::Register<Dropdown>("Dropdown");
    ComponentRegistry::Register<ScrollRect>("ScrollRect");
    ComponentRegistry::Register<Slider>("Slider");
}

}  // namespace Engine

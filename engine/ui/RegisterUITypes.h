#pragma once

namespace Engine {

/// Registers the interface's component types (Canvas, RectTransform, Image, Text, Button…).
void RegisterUITypes();

}  // namespace Engine

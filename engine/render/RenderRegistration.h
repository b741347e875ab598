#pragma once

namespace Engine {

/// Registers the render components (Camera, Light, MeshFilter, MeshRenderer, ParticleSystem)
/// and the loaders of textures (".png"; magenta with one error line when missing or
/// unreadable), sprites (".png" plus optional ".sprite.json"), materials (".material.json")
/// and meshes (".mesh.json", or "Builtin/Quad|Plane|Cube|Sphere|Cylinder"). Safe to call again.
void RegisterRenderTypes();

}  // namespace Engine

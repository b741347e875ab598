#pragma once

namespace Engine {

/// Registers AudioSource with the component registry and the loader of "Audio/…" clips.
void RegisterAudioTypes();

}  // namespace Engine

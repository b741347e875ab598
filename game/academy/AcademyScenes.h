#pragma once

namespace Orvo {

/// Registers the academy's two scene resources, each built by code under its scene's name:
/// the academy screen ("Academy") and the drawing scene ("AcademyGameplay").
void RegisterAcademyScenes();

}  // namespace Orvo

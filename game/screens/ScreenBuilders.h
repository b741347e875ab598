#pragma once

namespace Orvo {

/// Registers the scene resources of the menu screens and dialogs (home, result, coin
/// counter, settings, rating, exit), each built by code under its scene's name. With
/// `keepExisting`, a scene resource that is already registered under one of those names stays.
void RegisterScreenBuilders(bool keepExisting = false);

}  // namespace Orvo

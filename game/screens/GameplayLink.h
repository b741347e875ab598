#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Orvo {

/// What the screens ask of the gameplay controller and the level list. The default reaches
/// the live controller; tests install a recording one.
class GameplayLink {
public:
    virtual ~GameplayLink() = default;

    /// Starts playing the level that the home screen lies over.
    virtual void Play();
    /// Fades the box-progress panel out.
    virtual void HideBoxProgress();
    /// The level names of the level list, in order.
    virtual std::vector<std::string> LevelList();

    static GameplayLink& Get();
    /// Replaces the link (nullptr restores the logging default).
    static void Set(std::unique_ptr<GameplayLink> link);
};

}  // namespace Orvo

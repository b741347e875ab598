#pragma once

namespace Orvo {

/// One state of the gameplay controller; the base does nothing in each step.
class GameState {
public:
    virtual ~GameState() = default;

    /// Runs when the state becomes current.
    virtual void Enter() {}
    /// Runs when another state takes over.
    virtual void Exit() {}
    /// Runs once per frame while the state is current.
    virtual void Execute() {}
};

}  // namespace Orvo

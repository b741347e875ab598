#pragma once

namespace Orvo {

class PastryBag;

/// What paths and brushes ask of the academy mode, which comes with its own screen later.
/// The default has no complete button and no bag; the academy installs its own.
class AcademyBridge {
public:
    virtual ~AcademyBridge() = default;

    /// Hides the academy's complete button while a path is being drawn.
    virtual void HideCompleteButton() {}
    /// The academy's piping bag, or null outside the academy.
    virtual PastryBag* GetPastryBag() { return nullptr; }

    /// The bridge in force (the default one until the academy installs another).
    static AcademyBridge& Current();
    /// Installs `bridge` (null: back to the default); the caller keeps it alive.
    static void Install(AcademyBridge* bridge);
};

}  // namespace Orvo

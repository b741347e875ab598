#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace Orvo {

/// The label that shows the level number and name during play.
class LevelLabel final : public Engine::Component {
public:
    void SetText(std::string_view value) { text = value; }
    const std::string& Text() const { return text; }

private:
    std::string text;
};

}  // namespace Orvo

#pragma once

#include <string_view>

namespace Orvo {

/// Something that shows one line of text (an interface label).
class TextLabel {
public:
    virtual ~TextLabel() = default;
    virtual void SetText(std::string_view text) = 0;
};

}  // namespace Orvo

#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// Writes into `out` the text shown at time `t` (0..1) of a typewriter tween: the first part
/// of `to`, then what remains of `from`. Characters are UTF-8 code points; with `richText`
/// a tag such as "<b>" shows at once and takes no time.
void TypewriterText(std::string_view from, std::string_view to, float t, bool richText,
                    std::string& out);

}  // namespace Engine

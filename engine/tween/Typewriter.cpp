#include "engine/tween/Typewriter.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

size_t CodePointLength(unsigned char lead) {
    if (lead >= 0xF0) {
        return 4;
    }
    if (lead >= 0xE0) {
        return 3;
    }
    return lead >= 0xC0 ? 2 : 1;
}

// Index of the first character at or after `i` that is not inside a tag.
size_t SkipTags(std::string_view s, size_t i, bool richText) {
    while (richText && i < s.size() && s[i] == '<') {
        const size_t close = s.find('>', i);
        if (close == std::string_view::npos) {
            break;
        }
        i = close + 1;
    }
    return i;
}

// Index just past the next visible character at or after `i` (tags before it included).
size_t NextVisibleEnd(std::string_view s, size_t i, bool richText) {
    i = SkipTags(s, i, richText);
    return i >= s.size()
               ? s.size()
               : std::min(s.size(), i + CodePointLength(static_cast<unsigned char>(s[i])));
}

size_t CountVisible(std::string_view s, bool richText) {
    size_t count = 0;
    for (size_t i = SkipTags(s, 0, richText); i < s.size(); i = SkipTags(s, i, richText)) {
        i = NextVisibleEnd(s, i, richText);
        ++count;
    }
    return count;
}

size_t SkipVisible(std::string_view s, size_t count, bool richText) {
    size_t i = 0;
    for (size_t c = 0; c < count && i < s.size(); ++c) {
        i = NextVisibleEnd(s, i, richText);
    }
    return i;
}

}  // namespace

void TypewriterText(std::string_view from, std::string_view to, float t, bool richText,
                    std::string& out) {
    const size_t total = CountVisible(to, richText);
    const float clamped = std::clamp(t, 0.0f, 1.0f);
    const size_t shown =
        std::min(total, static_cast<size_t>(std::lround(clamped * static_cast<float>(total))));
    out.clear();
    if (shown == total) {
        out.append(to);  // fully typed: nothing of the old text is left
        return;
    }
    out.append(to.substr(0, SkipVisible(to, shown, richText)));
    const size_t rest = SkipVisible(from, shown, richText);
    if (rest < from.size()) {
        out.append(from.substr(rest));
    }
}

}  // namespace Engine

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvo {

/// One promoted app of the cross-promotion list.
struct MiniXPromoItem {
    std::string id;
    std::string packageName;
    std::string storeUrl;
    /// The video's name as the list gives it: a cached file's name in the cross-promotion
    /// folder, or a shipped clip's name under "XPromo/Mini/".
    std::string file;
    /// Empty: the video ships with the game.
    std::string videoUrl;
    std::string title;
    std::string incentiveText;
    int version = 0;

    // In memory only.
    /// Where the video is: the shipped clip's resource path or the cached file's path.
    std::string FilePath;
    /// The cached video's version file (empty for a shipped clip).
    std::string VersionFile;
    /// The video can be played now.
    bool Available = false;

    bool Embbeded() const { return videoUrl.empty(); }
};

/// The promoted apps in rotation order, as the shipped or downloaded list document gives them.
struct MiniXPromoList {
    std::vector<MiniXPromoItem> items;

    /// Reads a list document; nothing, with one warning, when the text is not a JSON object
    /// with an "items" array. An item that is not an object, has a member of the wrong type or
    /// a video name that could leave its folder is skipped with one warning.
    static std::optional<MiniXPromoList> Parse(std::string_view text);
    /// True for a video name that stays a plain file name in the cross-promotion folder: not
    /// empty, no path separator, no "..", none of the folder's own files.
    static bool IsSafeFileName(std::string_view name);
};

}  // namespace Orvo

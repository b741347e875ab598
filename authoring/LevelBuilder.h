#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <string>

namespace Authoring {

/// Turns a readable level source into the level prefab and the cake meshes it names.
///
/// Source (JSON): {"name", "background": [r, g, b] (0–255), "cake": {"radius", "height",
/// "color", "topping", "disk", "camera": [x, y, z]}, "brushes": {id: {"type": "Brush" |
/// "TwistBrush" | "Sprinkles", "tip": "round" | "star" | "rope", "size", "color", "twist",
/// "colors": [[r, g, b]…], "spacing", "radius", "count"}}, "surfaces": [{"name", "type": "Flat" |
/// "Round", "turn" (degrees about the cake's axis, round faces), "camera": [x, y, z] (world),
/// "light": [x, y, z] (Euler degrees), "paths": [{"brush": id, "d": SVG path data}],
/// "obstacles": [{"at": [x, y], "patrol": [x, y], "duration", "spin"}]}]}.
/// Path data is in surface units with y up (x along the face, y up the face or away from the
/// viewer on a top face).
class LevelBuilder {
public:
    /// The prefab and the meshes (resource path → mesh document); an error text on bad input.
    struct Output {
        nlohmann::json prefab;
        std::map<std::string, nlohmann::json> meshes;
        std::string error;
    };

    static Output Build(const nlohmann::json& source);
};

}  // namespace Authoring

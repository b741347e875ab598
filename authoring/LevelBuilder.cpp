/*
 * Turns the JSON source of one level into a prefab document plus the meshes it names.
 * LevelBuilder::Build hands the source to a Builder, whose Run reads the cake's size first, since
 * the meshes, faces and obstacles all depend on it. Run then makes the meshes, the surfaces with
 * their brushes, paths and obstacles, and finally the tree with "Tools" and "Cake" side by side.
 * Objects refer to each other by path strings, so a name given in one method must match the
 * reference built in another. Any step that meets unusable input throws, and Build turns that into
 * an error text.
 */
#include "authoring/LevelBuilder.h"

#include <fmt/format.h>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/core/Rotation.h"
#include "geometry/SvgPathParser.h"

namespace Authoring {

namespace {

using json = nlohmann::json;

/// Height of the plate the cake stands on.
constexpr float PLATE_HEIGHT = 0.08f;
/// How far an obstacle's centre stands out of its face.
constexpr float OBSTACLE_DEPTH = -0.14f;
// Steps around a lathe. Each ring gets one vertex more than this, because the seam is doubled.
constexpr int SEGMENTS = 72;

/// A build step found something it cannot use.
struct BadSource : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Returns a reference into `doc`, so the document must outlive it. In nested calls the error names
// the first key that is missing, working from the outside in.
const json& Need(const json& doc, const char* key) {
    if (!doc.is_object() || !doc.contains(key)) {
        throw BadSource(fmt::format("missing \"{}\"", key));
    }
    return doc[key];
}

// A value of the wrong type counts as absent: a radius written as the string "2" gives the
// fallback, not an error.
float Number(const json& doc, const char* key, float fallback) {
    return doc.is_object() && doc.contains(key) && doc[key].is_number() ? doc[key].get<float>()
                                                                        : fallback;
}

// Checks the shape only. A string among the three makes get<float> throw a json exception, which
// Build catches like a BadSource.
glm::vec3 Vec3(const json& value) {
    if (!value.is_array() || value.size() != 3) {
        throw BadSource("expected [x, y, z]");
    }
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

glm::vec2 Vec2(const json& value) {
    if (!value.is_array() || value.size() != 2) {
        throw BadSource("expected [x, y]");
    }
    return {value[0].get<float>(), value[1].get<float>()};
}

json Array(glm::vec3 v) {
    return json::array({v.x, v.y, v.z});
}

/// An RGB triple of 0–255 as an opaque colour.
json Rgb(const json& value) {
    if (!value.is_array() || value.size() != 3) {
        throw BadSource("expected a colour [r, g, b]");
    }
    // Scales without clamping: 255 becomes 1 and 128 about 0.502. The fourth value is the alpha.
    return json::array(
        {value[0].get<float>() / 255, value[1].get<float>() / 255, value[2].get<float>() / 255, 1});
}

json Ref(const std::string& path) {
    return json{{"ref", path}};
}

// Two keys of equal value with flat tangents keep the curve level from time 0 to 1.
json ConstantCurve(float value) {
    const auto key = [value](float time) {
        return json{{"time", time}, {"value", value}, {"inTangent", 0}, {"outTangent", 0}};
    };
    return json{{"keys", json::array({key(0), key(1)})}};
}

// --- meshes --------------------------------------------------------------------------------

struct MeshData {
    // The first three arrays run in parallel, one entry per vertex. Fill them through Add, because
    // ToJson reads all three with the same index.
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uv;
    std::vector<int> indices;

    // Returns the new vertex's index. Indices go up by one per call, which Lathe relies on when it
    // works out its neighbours.
    int Add(glm::vec3 p, glm::vec3 n, glm::vec2 t) {
        vertices.push_back(p);
        normals.push_back(n);
        uv.push_back(t);
        return static_cast<int>(vertices.size()) - 1;
    }
    /// A triangle whose front faces `outward`.
    void Triangle(int a, int b, int c, glm::vec3 outward) {
        const auto& v = vertices;
        const glm::vec3 n = glm::cross(v[static_cast<size_t>(b)] - v[static_cast<size_t>(a)],
                                       v[static_cast<size_t>(c)] - v[static_cast<size_t>(a)]);
        // The cross product shows which way the order a, b, c faces. If that is against `outward`,
        // swapping two corners turns the triangle over, so callers need not care about winding.
        if (glm::dot(n, outward) < 0) {
            std::swap(b, c);
        }
        indices.insert(indices.end(), {a, b, c});
    }
    // Writes flat number lists: three numbers per vertex for positions and normals, two for uv.
    json ToJson() const {
        json doc{{"vertices", json::array()}, {"normals", json::array()}, {"uv", json::array()}};
        for (size_t i = 0; i < vertices.size(); ++i) {
            doc["vertices"].insert(doc["vertices"].end(),
                                   {vertices[i].x, vertices[i].y, vertices[i].z});
            doc["normals"].insert(doc["normals"].end(), {normals[i].x, normals[i].y, normals[i].z});
            doc["uv"].insert(doc["uv"].end(), {uv[i].x, uv[i].y});
        }
        doc["indices"] = indices;
        return doc;
    }
};

/// A lathe around the y axis through the profile (radius, height, normal, v), closed by a
/// flat cap at the last profile point.
MeshData Lathe(const std::vector<glm::vec4>& profile, const std::vector<glm::vec2>& normals) {
    // Reads radius, height and v from x, y and w of each profile point, and the slope from
    // `normals`, which must be as long as `profile`. The profile must not be empty, since its last
    // point becomes the cap. The bottom stays open.
    MeshData m;
    // The last vertex of a ring lies on the first but has u = 1 instead of 0. Without it, the
    // final strip would run the texture backwards from 71/72 to 0.
    const int stride = SEGMENTS + 1;
    for (size_t r = 0; r < profile.size(); ++r) {
        for (int s = 0; s <= SEGMENTS; ++s) {
            const float u = static_cast<float>(s) / SEGMENTS;
            const float phi = glm::two_pi<float>() * u;
            const glm::vec3 dir(std::cos(phi), 0, std::sin(phi));
            // Normalised here, so callers may pass slopes of any length except zero.
            const glm::vec3 n = glm::normalize(dir * normals[r].x + glm::vec3(0, normals[r].y, 0));
            m.Add(dir * profile[r].x + glm::vec3(0, profile[r].y, 0), n, {u, profile[r].w});
        }
    }
    // Written as r + 1 < size because the size is unsigned. Each pair of neighbouring rings gives
    // 72 quads, or 144 triangles.
    for (size_t r = 0; r + 1 < profile.size(); ++r) {
        for (int s = 0; s < SEGMENTS; ++s) {
            // Vertex `a` is on ring r; adding `stride` gives the one at the same angle on the next
            // ring, and adding 1 its neighbour. The normals of two opposite corners, added up,
            // tell Triangle which side is out.
            const int a = static_cast<int>(r) * stride + s;
            const glm::vec3 out =
                m.normals[static_cast<size_t>(a)] + m.normals[static_cast<size_t>(a + stride + 1)];
            m.Triangle(a, a + stride, a + stride + 1, out);
            m.Triangle(a, a + stride + 1, a + 1, out);
        }
    }
    const glm::vec4 top = profile.back();
    const glm::vec3 up(0, 1, 0);
    // The cap gets its own vertices with normals straight up, so its shading does not blend with
    // the last ring's. Rim vertex s lands at centre + 1 + s, and the last triangle uses centre +
    // 72 and centre + 73.
    const int centre = m.Add({0, top.y, 0}, up, {0.5f, top.w});
    for (int s = 0; s <= SEGMENTS; ++s) {
        const float phi = glm::two_pi<float>() * static_cast<float>(s) / SEGMENTS;
        m.Add({std::cos(phi) * top.x, top.y, std::sin(phi) * top.x}, up,
              {static_cast<float>(s) / SEGMENTS, top.w});
    }
    for (int s = 0; s < SEGMENTS; ++s) {
        m.Triangle(centre, centre + 1 + s, centre + 2 + s, up);
    }
    return m;
}

/// The cake body: straight sides from the plate up, a soft rounded top edge, a flat top.
MeshData CakeBody(float radius, float height) {
    // The rounding is 15% of the height, up to 0.1: a height of 0.5 gives 0.075, a height of 1.1
    // gives the full 0.1.
    const float b = std::min(0.1f, height * 0.15f);
    const float y0 = PLATE_HEIGHT;
    const float y1 = PLATE_HEIGHT + height;
    std::vector<glm::vec4> profile;
    std::vector<glm::vec2> normals;
    const int bevel = 4;
    profile.push_back({radius, y0, 0, 0});
    normals.push_back({1, 0});
    // Walks a quarter circle from the side to the top. For radius 1.4 and height 1.1 it starts at
    // r = 1.4, y = 1.08 and ends at r = 1.3, y = 1.18. The first step still has the full radius
    // and a level normal, so the side below it stays straight.
    for (int i = 0; i <= bevel; ++i) {
        const float a = glm::half_pi<float>() * static_cast<float>(i) / bevel;
        const float r = radius - b + b * std::cos(a);
        const float y = y1 - b + b * std::sin(a);
        // Texture rows repeat, so the top stays just below v = 1.
        profile.push_back({r, y, 0, std::min(0.99f, (y - y0) / height)});
        normals.push_back({std::cos(a), std::sin(a)});
    }
    return Lathe(profile, normals);
}

/// The plate: a low disc with a rounded rim.
MeshData Plate(float radius) {
    // The rings lie at heights 0, 0.048 and 0.08. The last is 0.03 narrower, and Lathe closes it
    // into the flat top that the cake stands on.
    return Lathe({{radius, 0, 0, 0},
                  {radius, PLATE_HEIGHT * 0.6f, 0, 0.5f},
                  {radius - 0.03f, PLATE_HEIGHT, 0, 1}},
                 {{1, -0.2f}, {1, 0.4f}, {0.3f, 1}});
}

/// A flat square that carries the soft shadow texture.
MeshData ShadowQuad(float size) {
    MeshData m;
    const float h = size * 0.5f;
    const glm::vec3 up(0, 1, 0);
    const int a = m.Add({-h, 0, -h}, up, {0, 0});
    const int b = m.Add({h, 0, -h}, up, {1, 0});
    const int c = m.Add({h, 0, h}, up, {1, 1});
    const int d = m.Add({-h, 0, h}, up, {0, 1});
    // In this corner order both triangles would face down, so Triangle swaps two corners of each
    // to make them face up.
    m.Triangle(a, b, c, up);
    m.Triangle(a, c, d, up);
    return m;
}

// --- tips and sprinkles --------------------------------------------------------------------

/// The cross-section of a tip in units of the tube width: "round" and "star" are half
/// profiles over the surface (angle π to 0); "rope" is a whole ridged ring for twisted icing,
/// whose every side shows as it turns.
json TipSegments(const std::string& kind) {
    json points = json::array();
    json normals = json::array();
    json uvs = json::array();
    const bool ring = kind == "rope";
    // The ridges follow cos(12a), so a ring has 12 and a half profile 6. With 48 and 24 steps,
    // each ridge gets four samples, which hit its point and its dip exactly. Another count could
    // miss them and flatten the ridges.
    const int count = ring ? 49 : kind == "star" ? 25 : 13;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        // From the right of the direction of travel over the top to its left: the order in
        // which the tube's quads face outwards.
        const float a = ring ? glm::two_pi<float>() * (1 - t) : glm::pi<float>() * (1 - t);
        // Ridged tips dip between their points.
        const float r = kind == "round" ? 0.5f : 0.5f * (0.82f + 0.18f * std::cos(a * 12));
        // The normal is that of a plain circle and ignores the ridges.
        const glm::vec2 n(std::cos(a), std::sin(a));
        // A ring sits on the surface: its centre is half a width above it.
        const float lift = ring ? 0.5f : 0.0f;
        // Heights are flattened to 90%, so a half profile tops out at 0.45 and a ring spans 0.05
        // to 0.95.
        points.push_back(json::array({n.x * r, n.y * r * 0.9f + lift}));
        normals.push_back(json::array({n.x, n.y}));
        uvs.push_back(t);
    }
    return json::array({json{{"points", points}, {"normals", normals}, {"uvs", uvs}}});
}

// Indices 0, 1 and 2 give lengths 0.05, 0.065 and 0.08. The names Rod0 to Rod2 must match the
// references that Decorator writes.
json SprinkleTemplate(int index) {
    // Rods of three lengths; their colour comes from the decorator's gradient.
    const float length = 0.05f + 0.015f * static_cast<float>(index);
    return json{
        {"name", fmt::format("Rod{}", index)},
        {"scale", json::array({length, 0.018f, 0.018f})},
        {"components",
         json::array({json{{"type", "MeshFilter"}, {"mesh", "Builtin/Cube"}},
                      json{{"type", "MeshRenderer"}, {"materials", {"Materials/Icing"}}}})}};
}

json Gradient(const json& colors) {
    if (!colors.is_array() || colors.empty()) {
        throw BadSource("a sprinkles brush needs \"colors\"");
    }
    json keys = json::array();
    for (size_t i = 0; i < colors.size(); ++i) {
        // Spreads the colours evenly from 0 to 1: three land at 0, 0.5 and 1. A single colour
        // takes time 0, which avoids dividing by zero.
        const float t = colors.size() == 1 ? 0 : static_cast<float>(i) / (colors.size() - 1);
        keys.push_back(json{{"color", Rgb(colors[i])}, {"time", t}});
    }
    return json{{"colorKeys", keys},
                {"alphaKeys",
                 json::array({json{{"alpha", 1}, {"time", 0}}, json{{"alpha", 1}, {"time", 1}}})},
                {"mode", 1}};
}

// --- the level -------------------------------------------------------------------------------

class Builder {
public:
    // Keeps a reference to the source, which must outlive the Builder.
    explicit Builder(const json& source) : src(source) {}

    LevelBuilder::Output Run() {
        LevelBuilder::Output out;
        const json& cake = Need(src, "cake");
        radius = Number(cake, "radius", 1.4f);
        height = Number(cake, "height", 1.1f);
        // Checked before any mesh is made. It also keeps the rounded edge in CakeBody, at most 0.1
        // wide, well inside the radius.
        if (radius <= 0.3f || height <= 0.2f) {
            throw BadSource("the cake is too small");
        }
        // Rounds to hundredths: radius 1.4 and height 1.1 give "R140H110". Adding 0.5 keeps a
        // product like 139.99 from being cut to 139. Sizes that differ by less than this can share
        // a mesh name.
        const std::string size = fmt::format("R{:03}H{:03}", static_cast<int>(radius * 100 + 0.5f),
                                             static_cast<int>(height * 100 + 0.5f));
        const std::string bodyMesh = "Meshes/CakeBody" + size;
        // Every cake stands on the same plate of the cake renderer template.
        const std::string plateMesh = "Meshes/Plate";
        const std::string shadowMesh =
            fmt::format("Meshes/ShadowR{:03}", static_cast<int>(radius * 100 + 0.5f));
        out.meshes[bodyMesh] = CakeBody(radius, height).ToJson();
        out.meshes[plateMesh] = Plate(radius + 0.32f).ToJson();
        // The quad depends on the radius alone, so its name leaves the height out. A radius of 1.4
        // gives a side of 1.72 * 2.9 = 4.988.
        out.meshes[shadowMesh] = ShadowQuad((radius + 0.32f) * 2.9f).ToJson();

        json surfaces = json::array();
        json refs = json::array();
        for (const json& surface : Need(src, "surfaces")) {
            // Surface also appends the face's path to `refs`, so the Cake component lists the
            // faces in the order of the source.
            surfaces.push_back(Surface(surface, refs));
        }
        // A missing key already throws in Need; this catches a list that is there but empty.
        if (surfaces.empty()) {
            throw BadSource("a level needs at least one surface");
        }
        json cakeObject{
            {"name", "Cake"},
            {"components", json::array({json{{"type", "Cake"},
                                             {"surfaces", refs},
                                             {"cameraPosition", Array(Vec3(Need(cake, "camera")))},
                                             {"size", radius * 2},
                                             {"cakeMesh", bodyMesh},
                                             {"shadowMesh", shadowMesh},
                                             {"colliderMesh", bodyMesh},
                                             {"cakeTexture", "Textures/Sponge"},
                                             {"cakeTextureScale", json::array({3, 1})},
                                             {"cakeColor", Rgb(Need(cake, "color"))},
                                             {"toppingTexture", "Textures/Drip"},
                                             {"toppingTextureScale", json::array({2, 1})},
                                             {"toppingColor", Rgb(Need(cake, "topping"))},
                                             {"diskColor", Rgb(Need(cake, "disk"))}}})},
            {"children", surfaces}};
        // The names "Tools" and "Cake" are the first parts of the reference paths written below,
        // so renaming either object breaks them.
        out.prefab = json{
            {"name", src.value("name", std::string("Level"))},
            {"components", json::array({json{{"type", "Level"},
                                             {"backgroundColor", Rgb(Need(src, "background"))}}})},
            {"children", json::array({Tools(), cakeObject})}};
        return out;
    }

private:
    json Tools() const {
        json tips = json::array();
        for (const char* kind : {"round", "star", "rope"}) {
            tips.push_back(
                json{{"name", std::string("Tip_") + kind},
                     {"components",
                      json::array({json{{"type", "BrushTip"}, {"segments", TipSegments(kind)}}})}});
        }
        json rods = json::array();
        for (int i = 0; i < 3; ++i) {
            rods.push_back(SprinkleTemplate(i));
        }
        // Inactive because the rods carry renderers of their own and are templates for the
        // Sprinkles brushes, not things to show in the level.
        tips.push_back(json{{"name", "Sprinkles"}, {"active", false}, {"children", rods}});
        return json{{"name", "Tools"}, {"children", tips}};
    }

    // Builds the object for one entry of "brushes". Surface calls it once per brush and face, so a
    // brush used on two faces is written twice, once under each.
    json Decorator(const std::string& id) const {
        const json& brush = Need(Need(src, "brushes"), id.c_str());
        const std::string type = Need(brush, "type").get<std::string>();
        json c{{"type", type}};
        if (type == "Brush" || type == "TwistBrush") {
            const std::string tip = type == "TwistBrush" ? "rope" : "round";
            // The source may override the default tip for the type. It has to name one of the tips
            // that Tools makes: round, star or rope.
            c["tip"] = Ref("Tools/Tip_" + brush.value("tip", tip));
            c["size"] = ConstantCurve(Number(brush, "size", 0.12f));
            c["color"] = Rgb(Need(brush, "color"));
            if (type == "TwistBrush") {
                c["twist"] = Number(brush, "twist", 2);
            }
        } else if (type == "Sprinkles") {
            c["objects"] = json::array({Ref("Tools/Sprinkles/Rod0"), Ref("Tools/Sprinkles/Rod1"),
                                        Ref("Tools/Sprinkles/Rod2")});
            // Sizes are the sprinkles' own scale: short rods of icing sugar.
            c["objectSizeX"] = json{{"keys", json::array({json{{"time", 0}, {"value", 0.09}},
                                                          json{{"time", 1}, {"value", 0.14}}})}};
            c["objectSizeY"] = ConstantCurve(0.036f);
            c["objectSizeZ"] = ConstantCurve(0.036f);
            c["rotationX"] = ConstantCurve(0);
            c["rotationY"] = ConstantCurve(0);
            c["rotationZ"] = json{{"keys", json::array({json{{"time", 0}, {"value", 0}},
                                                        json{{"time", 1}, {"value", 360}}})}};
            c["color"] = Gradient(Need(brush, "colors"));
            c["spacing"] = Number(brush, "spacing", 0.2f);
            c["radius"] = Number(brush, "radius", 0.1f);
            // The cast drops the fraction, so 5.9 becomes 5.
            c["count"] = static_cast<int>(Number(brush, "count", 5));
        } else {
            throw BadSource(fmt::format("brush {}: unknown type {}", id, type));
        }
        // Surface gives its paths a reference ending in the same "Brush_" + id, so the two must
        // change together.
        return json{{"name", "Brush_" + id}, {"components", json::array({c})}};
    }

    /// A face of the cake, under a turned pivot for round faces.
    json Surface(const json& s, json& refs) {
        const std::string name = Need(s, "name").get<std::string>();
        // The comparison is exact; any other type is built as the flat top.
        const bool round = Need(s, "type").get<std::string>() == "Round";
        const float turn = Number(s, "turn", 0);
        // A round face starts at the front of the side, at z = -radius and level with the plate's
        // top. The flat one lies on top of the cake, at 0.08 + 1.1 = 1.18 for a height of 1.1.
        const glm::vec3 position =
            round ? glm::vec3(0, PLATE_HEIGHT, -radius) : glm::vec3(0, PLATE_HEIGHT + height, 0);
        // A quarter turn about x lays the flat face down. Local -z then points out of the cake on
        // both kinds of face, which is why OBSTACLE_DEPTH is negative.
        const glm::vec3 euler = round ? glm::vec3(0) : glm::vec3(90, 0, 0);
        const glm::mat4 pivot = glm::mat4_cast(Engine::EulerToQuat({0, turn, 0}));
        const glm::mat4 world = pivot * glm::translate(glm::mat4(1), position) *
                                glm::mat4_cast(Engine::EulerToQuat(euler));
        // Must spell out the same nesting that is returned below: round faces sit under a pivot,
        // the flat one directly under the cake.
        const std::string base = round ? "Cake/Pivot_" + name + "/" + name : "Cake/" + name;
        refs.push_back(Ref(base));

        // The source gives the camera in the cake's space, but the Setting object is a child of
        // the face, so the position is taken back through the face's transform. On an unturned
        // round face of radius 1.4, (0, 1, -6) becomes (0, 0.92, -4.6).
        const glm::vec3 camera =
            glm::vec3(glm::inverse(world) * glm::vec4(Vec3(Need(s, "camera")), 1));
        json children = json::array();
        children.push_back(json{{"name", "Setting"},
                                {"position", Array(camera)},
                                {"rotation", Array(Vec3(Need(s, "light")))}});
        std::vector<std::string> made;
        int index = 0;
        for (const json& p : Need(s, "paths")) {
            const std::string brush = Need(p, "brush").get<std::string>();
            // Paths that share a brush share one decorator object, added just ahead of the first
            // path that uses it.
            if (std::find(made.begin(), made.end(), brush) == made.end()) {
                children.push_back(Decorator(brush));
                made.push_back(brush);
            }
            // Counts from 1, so the first path is "Path1", and the number in an error from Path
            // matches that name.
            children.push_back(Path(p, base + "/Brush_" + brush, ++index));
        }
        index = 0;
        // Obstacles are optional, unlike paths: without the key the loop runs over an empty array.
        for (const json& o : s.value("obstacles", json::array())) {
            children.push_back(Obstacle(o, base, round, ++index));
        }
        json surface{{"name", name},
                     {"position", Array(position)},
                     {"rotation", Array(euler)},
                     // The academy draws a round cake's top as a circle, its side as a band.
                     {"components",
                      json::array({json{{"type", "CakeSurface"},
                                        {"surfaceType", round ? 1 : 0},
                                        {"setting", Ref(base + "/Setting")}},
                                   json{{"type", round ? "RectangleSurface" : "CircleSurface"}}})},
                     {"children", children}};
        if (!round) {
            return surface;
        }
        // The pivot sits on the cake's axis, so turning it swings the face around the side at a
        // distance of `radius`.
        return json{{"name", "Pivot_" + name},
                    {"rotation", json::array({0, turn, 0})},
                    {"children", json::array({surface})}};
    }

    static json Path(const json& p, const std::string& decorator, int index) {
        const std::string d = Need(p, "d").get<std::string>();
        // A parse error is passed on with the path's number and the character offset, so the spot
        // can be found in the source.
        const Geometry::SvgParseResult parsed = Geometry::SvgPathParser::Parse(d);
        if (!parsed.Ok()) {
            throw BadSource(
                fmt::format("path {}: {} at character {}", index, parsed.error, parsed.offset));
        }
        if (parsed.outline.PointCount() < 2) {
            throw BadSource(fmt::format("path {}: the outline has fewer than two points", index));
        }
        json points = json::array();
        // The outline stores x and y in turn, so [0, 0, 1, 2] gives the points (0, 0) and (1, 2).
        // Testing i + 1 keeps the read of y inside the array.
        for (size_t i = 0; i + 1 < parsed.outline.points.size(); i += 2) {
            points.push_back(
                json{{"x", parsed.outline.points[i]}, {"y", parsed.outline.points[i + 1]}});
        }
        return json{{"name", fmt::format("Path{}", index)},
                    {"components", json::array({json{{"type", "BezierPath"},
                                                     {"decorator", Ref(decorator)},
                                                     {"svgPoints", points},
                                                     {"svgCommands", parsed.outline.commands}}})}};
    }

    /// A candy ball; on a round face it sits on the bent surface.
    json Obstacle(const json& o, const std::string& base, bool round, int index) const {
        const glm::vec2 at = Vec2(Need(o, "at"));
        const auto place = [&](glm::vec2 p) {
            if (!round) {
                return glm::vec3(p, OBSTACLE_DEPTH);
            }
            // Here p.x is a length along the curved side. A chord leaves the tangent at half the
            // angle of its arc, hence the 0.5. For p.x = 0.7 and radius 1.4, phi is 0.25, and the
            // point lands near x = 0.71, z = 0.04, already moved outwards by the depth.
            const float phi = p.x / radius * 0.5f;
            return glm::vec3(p.x * std::cos(phi) - OBSTACLE_DEPTH * std::sin(phi), p.y,
                             p.x * std::sin(phi) + OBSTACLE_DEPTH * std::cos(phi));
        };
        // The component references below repeat this name after `base`, and the renderer's adds
        // "/Model", so the names of the object and its child must stay as they are.
        const std::string name = fmt::format("Obstacle{}", index);
        // The obstacle grows to scale 1 when shown, so its size lives on the model below it.
        json components =
            json::array({json{{"type", "SphereCollider"}, {"isTrigger", true}, {"radius", 0.17}},
                         // A body that follows the Transform: the bag's trigger meets only
                         // colliders that move with one.
                         json{{"type", "Rigidbody"}, {"isKinematic", true}, {"useGravity", false}},
                         json{{"type", "Obstacle"},
                              {"collider", Ref(base + "/" + name)},
                              {"meshRenderer", Ref(base + "/" + name + "/Model")}}});
        if (o.contains("patrol")) {
            // The destination goes through `place` like the start, so it lies in the same space
            // and also follows the bend on a round face.
            components.push_back(json{{"type", "PatrolBehavior"},
                                      {"Destination", Array(place(Vec2(o["patrol"])))},
                                      {"duration", Number(o, "duration", 2)}});
        }
        json model{
            {"name", "Model"},
            {"scale", json::array({0.3, 0.3, 0.3})},
            {"components",
             json::array({json{{"type", "MeshFilter"}, {"mesh", "Builtin/Sphere"}},
                          json{{"type", "MeshRenderer"}, {"materials", {"Materials/Obstacle"}}}})}};
        if (o.contains("spin")) {
            // Rotate goes on the model, so the parent that holds the collider and the patrol does
            // not turn with it. A "spin" that is not a number gives 90.
            model["components"].push_back(
                json{{"type", "Rotate"}, {"speed", json::array({0, Number(o, "spin", 90), 0})}});
        }
        return json{{"name", name},
                    {"position", Array(place(at))},
                    {"components", components},
                    {"children", json::array({model})}};
    }

    const json& src;
    // Both sizes are zero until Run has read them. Surface and Obstacle depend on them, and
    // Obstacle divides by the radius, so neither may be called earlier.
    float radius = 0;
    float height = 0;
};

}  // namespace

// Does not let a std::exception out: BadSource and the json library's own type errors both end up
// in `error`. A failed build returns a fresh Output, so no half-made meshes or prefab come with
// the message.
LevelBuilder::Output LevelBuilder::Build(const json& source) {
    try {
        Builder builder(source);
        return builder.Run();
    } catch (const std::exception& e) {
        Output out;
        out.error = e.what();
        return out;
    }
}

}  // namespace Authoring

/*
 * Loads levels as the game does and tests every face of their cakes: paths must be well formed,
 * keys must keep off sprinkles, the academy's draw surface must fit the shape, and obstacles must
 * leave a way through. Paths are rebuilt as polylines by the game's geometry library and obstacle
 * motion is sampled over time, both in the face's own frame, so that plain distances between them
 * decide a touch. CheckSurface does this for one face and is shared by levels and, through
 * CheckSurfaces, by other prefabs. Faults pile up in one list and do not stop the run.
 */
#include "authoring/LevelChecker.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <typeinfo>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Rotation.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/tween/Ease.h"
#include "game/academy/CircleSurface.h"
#include "game/academy/DonutSurface.h"
#include "game/academy/HeartSurface.h"
#include "game/academy/PieSurface.h"
#include "game/academy/PolygonSurface.h"
#include "game/academy/RectangleSurface.h"
#include "game/data/Config.h"
#include "game/decoration/AssetManager.h"
#include "game/decoration/BezierPath.h"
#include "game/decoration/Cake.h"
#include "game/decoration/CakeSurface.h"
#include "game/decoration/Key.h"
#include "game/decoration/Obstacle.h"
#include "game/decoration/PatrolBehavior.h"
#include "game/decoration/Rotate.h"
#include "game/decoration/RotateBehavior.h"
#include "game/decoration/TikTokBehavior.h"
#include "game/tools/Sprinkles.h"
#include "geometry/geometry.h"

namespace Authoring {

namespace {

/// The game's polyline spacing (BezierPath).
constexpr double SPACING = 0.01;
/// A turn sharper than this (cosine) goes back over the line just drawn.
constexpr float REVERSAL_COSINE = -0.9999f;
/// Time step of the obstacle motion samples, seconds.
constexpr float STEP = 1.0f / 30.0f;
/// How far a key may lie from the path it sits on.
constexpr float KEY_REACH = 0.3f;
/// Bag collider radius when the "PastryBag" template does not say.
constexpr float DEFAULT_BAG_RADIUS = 0.12f;

std::string LevelFile(const std::string& name) {
    return "assets/Levels/" + name + ".json";
}

/// Local matrix of `t` with its motion components played `time` seconds forward; `period`
/// grows to the longest cycle met.
glm::mat4 AnimatedLocal(const Engine::GameObject& object, float time, float& period) {
    // Motion components are applied in a fixed order on top of the stored pose. Patrol changes
    // only the position; of the turning ones, RotateBehavior replaces z, TikTokBehavior replaces
    // all three angles, and Rotate adds to whatever the others left.
    const Engine::Transform& t = *object.GetTransform();
    glm::vec3 position = t.localPosition;
    glm::vec3 euler = t.GetLocalEulerAngles();
    bool turned = false;
    if (const auto* patrol = object.GetComponent<Orvo::PatrolBehavior>();
        patrol && patrol->duration > 0) {
        period = std::max(period, patrol->duration * 2);
        // `duration` is one way, so a full cycle takes twice that and the second half runs
        // backwards. With a duration of 2 s, time 3 gives 3 / 2 = 1.5, folded to 0.5: halfway
        // home.
        float u = std::fmod(time, patrol->duration * 2) / patrol->duration;
        u = u > 1 ? 2 - u : u;
        // The destination has only x and y; keeping the present z leaves the obstacle at its
        // height over the face.
        const glm::vec3 to{patrol->Destination.x, patrol->Destination.y, position.z};
        position += (to - position) * Engine::EvaluateEase(patrol->ease, u);
    }
    if (const auto* rotate = object.GetComponent<Orvo::RotateBehavior>();
        rotate && rotate->duration > 0) {
        period = std::max(period, rotate->duration);
        // The angle keeps growing past `to` rather than jumping back: 0 to 360 over 2 s gives 540
        // at 3 s, the same pose as 180.
        euler.z = rotate->from + (rotate->to - rotate->from) * time / rotate->duration;
        turned = true;
    }
    if (const auto* tiktok = object.GetComponent<Orvo::TikTokBehavior>();
        tiktok && tiktok->segmentCount > 0) {
        // One step is a pause followed by a turn of one segment. With 4 segments, delay 1 and
        // duration 1, time 2.5 is in the second step's pause and gives 90 degrees; time 3.5 is
        // halfway through its turn and gives 135.
        const float step = tiktok->delay + tiktok->duration;
        period = std::max(period, step * static_cast<float>(tiktok->segmentCount));
        const float k = std::floor(time / step);
        const float within = std::fmod(time, step) - tiktok->delay;
        // `within` is negative during the pause and the clamp holds it at 0. A zero duration would
        // divide by zero, so it takes a branch without the division.
        const float part = tiktok->duration > 0 ? std::clamp(within / tiktok->duration, 0.0f, 1.0f)
                                                : (within >= 0 ? 1.0f : 0.0f);
        euler = {0, 0, 360.0f / static_cast<float>(tiktok->segmentCount) * (k + part)};
        turned = true;
    }
    if (const auto* spin = object.GetComponent<Orvo::Rotate>()) {
        const float fastest =
            std::max({std::abs(spin->speed.x), std::abs(spin->speed.y), std::abs(spin->speed.z)});
        if (fastest > 0) {
            // Speed is in degrees per second: 90 on the fastest axis gives a period of 4 s. A spin
            // of zero leaves the period alone.
            period = std::max(period, 360.0f / fastest);
        }
        euler += spin->speed * time;
        turned = true;
    }
    // An object that nothing turns keeps its stored quaternion, which spares it the trip through
    // Euler angles.
    const glm::quat rotation = turned ? Engine::EulerToQuat(euler) : t.localRotation;
    return glm::translate(glm::mat4(1), position) * glm::mat4_cast(rotation) *
           glm::scale(glm::mat4(1), t.localScale);
}

/// The objects from below `top` down to `object`, outermost first.
std::vector<const Engine::GameObject*> Chain(const Engine::GameObject& top,
                                             const Engine::GameObject& object) {
    // `top` itself is left out, so positions built from the chain are in its frame, the same one
    // the path points use. If `object` is `top`, the chain is empty and the position is the
    // origin.
    std::vector<const Engine::GameObject*> chain;
    for (const Engine::GameObject* o = &object; o && o != &top; o = o->GetParent()) {
        chain.push_back(o);
    }
    std::reverse(chain.begin(), chain.end());
    return chain;
}

/// Position in `top`'s frame of the origin of the last object of `chain` at `time`.
glm::vec3 PositionAt(const std::vector<const Engine::GameObject*>& chain, float time,
                     float& period) {
    glm::mat4 m(1);
    for (const Engine::GameObject* o : chain) {
        m = m * AnimatedLocal(*o, time, period);
    }
    // The fourth column of the product is the translation, that is, where the last object's origin
    // ends up after all its parents have moved it.
    return glm::vec3(m[3]);
}

// The obstacle's own collider is used if it is a sphere, then a sphere on the same object; with
// neither, 0.2 stands in so that the obstacle still blocks something.
float TriggerRadius(const Orvo::Obstacle& obstacle) {
    const auto* sphere = dynamic_cast<const Engine::SphereCollider*>(obstacle.Collider());
    if (!sphere) {
        sphere = obstacle.GetGameObject()->GetComponent<Engine::SphereCollider>();
    }
    if (!sphere) {
        return 0.2f;
    }
    // A sphere stays a sphere here, so the largest axis counts: radius 0.5 with scale (1, 2, 1)
    // reaches 1. Only the collider object's own scale enters, not its parents'.
    const glm::vec3 s = glm::abs(sphere->GetTransform()->localScale);
    return sphere->radius * std::max({s.x, s.y, s.z});
}

/// How far below the cake's top a flat face lies when it is a lower tier's ring.
constexpr float RING_DROP = 0.01f;

/// The draw surface kind that fits a face: a side (round or flat) is a band, a lower tier's
/// top a ring, a top a circle or, on a square cake, a rectangle.
std::string DrawSurfaceKind(const Orvo::Cake& cake, const Orvo::CakeSurface& surface) {
    // A face's plane holds its local x and y; a top or a ring lies with its normal upright.
    const glm::vec3 normal = surface.GetTransform()->GetRotation() * glm::vec3(0, 0, 1);
    // A cosine of 0.9 lets the normal lean about 26 degrees from upright, and the absolute value
    // accepts either direction.
    const bool lying = std::abs(normal.y) > 0.9f;
    if (surface.GetType() == Orvo::CakeSurface::Type::Round || !lying) {
        return "RectangleSurface";
    }
    const Engine::Mesh* mesh = cake.cakeMesh.get();
    if (!mesh) {
        return "CircleSurface";
    }
    glm::vec3 low, high;
    mesh->GetBounds(low, high);
    // Measured from the cake's origin to be comparable with the mesh bounds. If the mesh ends at
    // 1.0, a face at 0.6 is below 0.99 and is a ring, while one at 0.995 still counts as the top.
    const float height =
        surface.GetTransform()->GetPosition().y - cake.GetTransform()->GetPosition().y;
    if (height < high.y - RING_DROP) {
        return "DonutSurface";
    }
    // The outline is known only from the mesh's name, so a square cake's mesh must keep "/Square"
    // in it.
    return mesh->name.find("/Square") != std::string::npos ? "RectangleSurface" : "CircleSurface";
}

// Matches the exact dynamic type, not a base class: a class derived from one of these, or a kind
// not in the table, comes out as "DrawSurface" and so never equals an expected kind. A new draw
// surface needs a row here.
std::string DrawSurfaceName(const Orvo::DrawSurface& kind) {
    const std::pair<const std::type_info*, const char*> names[] = {
        {&typeid(Orvo::CircleSurface), "CircleSurface"},
        {&typeid(Orvo::DonutSurface), "DonutSurface"},
        {&typeid(Orvo::HeartSurface), "HeartSurface"},
        {&typeid(Orvo::PieSurface), "PieSurface"},
        {&typeid(Orvo::PolygonSurface), "PolygonSurface"},
        {&typeid(Orvo::RectangleSurface), "RectangleSurface"}};
    for (const auto& [type, name] : names) {
        if (typeid(kind) == *type) {
            return name;
        }
    }
    return "DrawSurface";
}

}  // namespace

// One path of a face as CheckObstacles and the key test see it. A path whose geometry was rejected
// keeps its label but has no points, and the loops over it then do nothing.
struct LevelChecker::PathSample {
    std::string label;
    std::vector<glm::vec3> points;
    // Length travelled from the first point to each point; same size and order as `points`,
    // starting at 0.
    std::vector<float> distances;
    bool sprinkles = false;
};

// Only collects; callers decide for themselves whether they can go on.
void LevelChecker::Fail(const std::string& file, std::string what) {
    faults.push_back({file, std::move(what)});
}

void LevelChecker::CheckLevelList(const std::string& listName) {
    const std::string file = "assets/" + listName + ".csv";
    if (!Engine::Resources::FindFile(listName, {".csv", ".txt"})) {
        Fail(file, "missing resource " + listName);
        return;
    }
    const std::vector<std::string> names = Orvo::AssetManager::LoadCsv(listName);
    if (names.empty()) {
        Fail(file, "the list names no level");
    }
    for (const std::string& name : names) {
        CheckLevel(name);
    }
}

void LevelChecker::CheckLevel(const std::string& name) {
    // Counted before the level is looked for, so missing levels are included.
    ++checkedLevels;
    const std::string file = LevelFile(name);
    const std::string path = "Levels/" + name;
    if (!Engine::Resources::Exists(path, ".json")) {
        Fail(file, "missing resource " + path);
        return;
    }
    std::shared_ptr<Engine::Prefab> prefab;
    {
        // Every resource the level names is loaded with it; a missing one logs a line.
        Engine::LogCapture capture;
        prefab = Engine::Resources::LoadPrefab(path);
        for (const std::string& line : capture.Lines()) {
            Fail(file, line);
        }
    }
    if (!prefab) {
        return;
    }
    const Engine::GameObject& root = *prefab->Root();
    const auto* cake = root.GetComponentInChildren<Orvo::Cake>(true);
    if (!cake) {
        Fail(file, "no Cake in the level");
        return;
    }
    // No return is needed after this fault, because the loop below has nothing to visit.
    if (cake->Surfaces().empty()) {
        Fail(file, "a cake without faces");
    }
    // A face that points at nothing has left the list, and the load's warning names it.
    for (const Engine::Ref<Orvo::CakeSurface>& surface : cake->Surfaces()) {
        CheckSurface(file, *surface);
        CheckDrawSurface(file, *cake, *surface);
    }
}

void LevelChecker::CheckDrawSurface(const std::string& file, const Orvo::Cake& cake,
                                    const Orvo::CakeSurface& surface) {
    const std::string& face = surface.GetGameObject()->GetName();
    std::vector<Orvo::DrawSurface*> kinds;
    surface.GetGameObject()->GetComponents(kinds);
    // None and several are equally faults, and the kind is compared only when there is exactly one
    // to compare.
    if (kinds.size() != 1) {
        Fail(file, fmt::format("face {} has {} draw surfaces, the academy needs one", face,
                               kinds.size()));
        return;
    }
    const std::string expected = DrawSurfaceKind(cake, surface);
    const std::string found = DrawSurfaceName(*kinds[0]);
    if (found != expected) {
        Fail(file, fmt::format("face {} is drawn as a {} in the academy; its shape is a {}", face,
                               found, expected));
    }
}

// Entry for prefabs that need no Cake, such as the boxes. It leaves out the draw surface test,
// which needs the cake's mesh to tell a face's shape.
void LevelChecker::CheckSurfaces(const std::string& file, const Engine::GameObject& root) {
    std::vector<Orvo::CakeSurface*> surfaces;
    root.GetComponentsInChildren(surfaces, true);
    if (surfaces.empty()) {
        Fail(file, "no decoratable face");
    }
    for (const Orvo::CakeSurface* surface : surfaces) {
        CheckSurface(file, *surface);
    }
}

void LevelChecker::CheckSurface(const std::string& file, const Orvo::CakeSurface& surface) {
    const Engine::GameObject& object = *surface.GetGameObject();
    // A round face's object stands in front of the cake's axis by the radius, at negative z, so
    // the sign is turned round. Zero tells PathPoints to lay the points out flat.
    const float radius = surface.GetType() == Orvo::CakeSurface::Type::Round
                             ? -object.GetTransform()->localPosition.z
                             : 0.0f;
    std::vector<Orvo::Path*> paths;
    object.GetComponentsInChildren(paths);
    std::vector<PathSample> samples;
    for (const Orvo::Path* path : paths) {
        PathSample sample;
        sample.label = object.GetName() + "/" + path->GetGameObject()->GetName();
        const Orvo::Decorator* decorator = path->GetDecorator();
        if (!decorator) {
            Fail(file, sample.label + ": a path without decorator");
        }
        // The cast of a null decorator gives null, so a path without one goes on as an ordinary
        // path after its fault.
        sample.sprinkles = dynamic_cast<const Orvo::Sprinkles*>(decorator) != nullptr;
        sample.points = PathPoints(file, sample.label, *path->GetGameObject(), radius);
        float d = 0;
        for (size_t i = 0; i < sample.points.size(); ++i) {
            // Straight distances between neighbouring points are summed: steps of 0.01 give 0,
            // 0.01, 0.02 and so on.
            d += i == 0 ? 0 : glm::distance(sample.points[i - 1], sample.points[i]);
            sample.distances.push_back(d);
        }
        samples.push_back(std::move(sample));
    }
    std::vector<Orvo::Key*> keys;
    object.GetComponentsInChildren(keys, true);
    for (const Orvo::Key* key : keys) {
        float unused = 0;
        // Taken at time 0, the key's resting place; the period it returns is of no use here.
        const glm::vec3 at = PositionAt(Chain(object, *key->GetGameObject()), 0, unused);
        const PathSample* nearest = nullptr;
        // Starting at the reach instead of infinity means a key 0.3 or more from every path
        // belongs to none and passes.
        float best = KEY_REACH;
        for (const PathSample& s : samples) {
            for (const glm::vec3& p : s.points) {
                // Depth is ignored, since a key may float above the face it belongs to.
                const float d = glm::distance(glm::vec2(p), glm::vec2(at));
                if (d < best) {
                    best = d;
                    nearest = &s;
                }
            }
        }
        if (nearest && nearest->sprinkles) {
            Fail(file, nearest->label + ": a key on a sprinkles path");
        }
    }
    CheckObstacles(file, surface, samples);
}

// First walks the outline's commands for segments without length, then has the geometry library
// flatten the outline and tests the result, and last places the points on the face. An empty
// result means there was no BezierPath or the polyline could not be used; the latter has its fault
// recorded here.
std::vector<glm::vec3> LevelChecker::PathPoints(const std::string& file, const std::string& label,
                                                const Engine::GameObject& object, float radius) {
    const auto* path = object.GetComponent<Orvo::BezierPath>();
    if (!path) {
        return {};
    }
    std::vector<double> flat;
    for (const Orvo::Vector2d& p : path->svgPoints) {
        flat.insert(flat.end(), {p.x, p.y});
    }
    // Zero-length segments of the outline: a line or curve that ends where it starts.
    size_t next = 0;
    glm::dvec2 current{0};
    for (size_t c = 0; c < path->svgCommands.size() && next < path->svgPoints.size(); ++c) {
        const uint32_t code = path->svgCommands[c];
        // How many points a command takes from the list: three for a cubic, two for a quadratic,
        // one for everything else, closing included. `next` must advance by exactly this much or
        // each later segment would be read from the wrong points.
        const size_t used = code == GEOMETRY_CUBIC ? 3 : code == GEOMETRY_QUADRATIC ? 2 : 1;
        bool still = code == GEOMETRY_LINE || code == GEOMETRY_QUADRATIC || code == GEOMETRY_CUBIC;
        for (size_t k = 0; k < used && next + k < path->svgPoints.size(); ++k) {
            const Orvo::Vector2d& p = path->svgPoints[next + k];
            // Control points count too: a curve that returns to its start by way of other points
            // is a loop with length and is accepted.
            still = still && p.x == current.x && p.y == current.y;
        }
        if (still) {
            Fail(file, fmt::format("{}: a zero-length segment (command {})", label, c + 1));
        }
        // Closing takes up its point without moving the pen, and a command cut short by the end of
        // the list has no end point to move to.
        if (next + used <= path->svgPoints.size() && code != GEOMETRY_CLOSE) {
            const Orvo::Vector2d& end = path->svgPoints[next + used - 1];
            current = {end.x, end.y};
        }
        next += used;
    }

    const Engine::Transform& t = *object.GetTransform();
    const glm::vec3 euler = t.GetLocalEulerAngles();
    // The spacing is set apart from the call that uses it, so this has to come first.
    setSpacing(SPACING);
    // The outline goes in as x, y pairs, but the count is in points, not in doubles. The angle is
    // turned from degrees into radians, 90 becoming 1.5708; rotation and scale are applied here,
    // which is why only the position is left to add below.
    const int32_t n = makePolyline(flat.data(), path->svgCommands.data(),
                                   static_cast<int32_t>(path->svgPoints.size()), 0, 0,
                                   euler.z * 0.017453292f, t.localScale.x, t.localScale.y);
    if (n < 2) {
        Fail(file, fmt::format("{}: a path with fewer than two points ({})", label,
                               getPolylineMessage()));
        return {};
    }
    std::vector<glm::vec2> plane(static_cast<size_t>(n));
    // Fetches the result of the makePolyline call above, so no other path may be flattened in
    // between. It is written as packed floats, two per point, into a buffer sized from the count
    // that call returned.
    getPolyline(&plane[0].x);
    for (size_t i = 2; i < plane.size(); ++i) {
        const glm::vec2 a = plane[i - 1] - plane[i - 2];
        const glm::vec2 b = plane[i] - plane[i - 1];
        // Normalizing a vector of length zero would divide by zero and spoil the angle test, so
        // the path is given up here. A reversal, by contrast, is reported and the walk goes on.
        if (glm::length(a) == 0 || glm::length(b) == 0) {
            Fail(file, fmt::format("{}: a zero-length segment at point {}", label, i));
            return {};
        }
        // The cosine of the angle between neighbouring steps is 1 straight ahead and -1 straight
        // back; the limit is passed only at turns above roughly 179 degrees, so sharp corners of a
        // star or a zigzag are allowed.
        if (glm::dot(glm::normalize(a), glm::normalize(b)) < REVERSAL_COSINE) {
            Fail(file, fmt::format("{}: turns back on itself at ({:.2f}, {:.2f})", label,
                                   plane[i - 1].x, plane[i - 1].y));
        }
    }
    // Placed on the face as the game places the path's drawings.
    const glm::vec3 at = t.localPosition;
    std::vector<glm::vec3> points;
    points.reserve(plane.size());
    if (radius <= 0) {
        for (const glm::vec2& p : plane) {
            points.push_back(at + glm::vec3(p, 0));
        }
        return points;
    }
    const float phi = at.x / radius * 0.5f;
    // The face's origin lies on the cylinder and z grows towards its axis. With radius 2 and an x
    // of 2, phi is 0.5 and the path starts at x 0.96, z 0.24.
    const glm::vec3 origin{radius * std::sin(phi), at.y, radius - radius * std::cos(phi)};
    const glm::quat turn = glm::angleAxis(-phi, glm::vec3(0, 1, 0));
    for (const glm::vec2& p : plane) {
        // Half the arc angle is the direction of the chord from the path's origin, so each point
        // is set off along that chord. With radius 1 and p.x 1, bend is 0.5 and the point lands at
        // x 0.88, z 0.48 before the turn.
        const float bend = p.x / radius * 0.5f;
        points.push_back(origin +
                         turn * glm::vec3(p.x * std::cos(bend), p.y, p.x * std::sin(bend)));
    }
    return points;
}

float LevelChecker::BagRadius() {
    // Zero or more means the radius has been looked up already; the template is loaded once at
    // most for all obstacles of all levels.
    if (bagRadius >= 0) {
        return bagRadius;
    }
    // Stored before the search, so a missing template or one without a sphere leaves the default
    // in place and is not searched for again.
    bagRadius = DEFAULT_BAG_RADIUS;
    if (Engine::Resources::Exists("PastryBag", ".json")) {
        if (auto bag = Engine::Resources::LoadPrefab("PastryBag")) {
            if (const auto* c = bag->Root()->GetComponentInChildren<Engine::SphereCollider>(true)) {
                bagRadius = c->radius;
            }
        }
    }
    return bagRadius;
}

// Simulates the bag drawing each path at constant speed past the sampled obstacles. A path fails
// if some stretch of it cannot be crossed at any starting moment tried. Stretches are judged one
// by one, as the player may stop and wait between them.
void LevelChecker::CheckObstacles(const std::string& file, const Orvo::CakeSurface& surface,
                                  const std::vector<PathSample>& paths) {
    const Engine::GameObject& top = *surface.GetGameObject();
    std::vector<Orvo::Obstacle*> obstacles;
    top.GetComponentsInChildren(obstacles, true);
    if (obstacles.empty()) {
        return;
    }
    // Every obstacle's centre over its motion cycles, sampled.
    struct Track {
        std::vector<glm::vec3> at;
        float reach = 0;
    };
    std::vector<std::vector<const Engine::GameObject*>> chains;
    float period = 0;
    for (const Orvo::Obstacle* o : obstacles) {
        chains.push_back(Chain(top, *o->GetGameObject()));
        // Called for the period alone, which grows to the longest cycle over all the obstacles;
        // the position is thrown away.
        PositionAt(chains.back(), 0, period);
    }
    float longestPath = 0;
    for (const PathSample& p : paths) {
        longestPath = std::max(longestPath, p.distances.empty() ? 0 : p.distances.back());
    }
    const float speed = Orvo::Config::DrawSpeed();
    // Two rounds of the longest cycle, so that obstacles with different periods meet in more than
    // one way. Still obstacles get the minimum of 2 s, and very slow ones are cut at 24 s.
    const float cycle = std::clamp(period * 2, 2.0f, 24.0f);
    const size_t cycleSteps = static_cast<size_t>(cycle / STEP);
    // A crossing may start on the last step of the cycle and must still find samples to its end,
    // hence the extra time for the longest path; the 2 allows for rounding. At speed 1.5 a path of
    // 3 units adds 2 s, about 60 steps. The drawing speed is divided by, so it must be above zero.
    const size_t steps = cycleSteps + static_cast<size_t>(longestPath / speed / STEP) + 2;
    std::vector<Track> tracks(obstacles.size());
    for (size_t i = 0; i < obstacles.size(); ++i) {
        // Bag and obstacle are both spheres, so they touch when their centres are closer than the
        // two radii together.
        tracks[i].reach = TriggerRadius(*obstacles[i]) + BagRadius();
        tracks[i].at.reserve(steps);
        for (size_t k = 0; k < steps; ++k) {
            float unused = 0;
            tracks[i].at.push_back(PositionAt(chains[i], static_cast<float>(k) * STEP, unused));
        }
    }
    // `k` indexes the samples directly, so callers must keep it below `steps`.
    const auto touched = [&tracks](const glm::vec3& p, size_t k) {
        return std::any_of(tracks.begin(), tracks.end(),
                           [&](const Track& t) { return glm::distance(t.at[k], p) < t.reach; });
    };

    for (const PathSample& path : paths) {
        if (path.sprinkles) {
            continue;  // a sprinkles path hides the obstacles
        }
        const size_t n = path.points.size();
        std::vector<bool> zone(n, false);
        for (size_t i = 0; i < n; ++i) {
            // One touch at any moment of the cycle puts the point in the zone, and the search for
            // that point ends there.
            for (size_t k = 0; k < cycleSteps && !zone[i]; ++k) {
                zone[i] = touched(path.points[i], k);
            }
        }
        // Each stretch the obstacles ever reach must be crossable at the drawing speed, from
        // some moment of their cycle on.
        for (size_t a = 0; a < n;) {
            if (!zone[a]) {
                ++a;
                continue;
            }
            // Grows the stretch to its last point, `b` included. A zone of 0 1 1 0 1 gives the
            // stretches 1 to 2 and 4 to 4.
            size_t b = a;
            while (b + 1 < n && zone[b + 1]) {
                ++b;
            }
            bool crossable = false;
            // Each step of the cycle is tried as the moment the bag enters at `a`; the first one
            // that gets it through to `b` is enough.
            for (size_t k0 = 0; k0 < cycleSteps && !crossable; ++k0) {
                crossable = true;
                for (size_t i = a; i <= b && crossable; ++i) {
                    const float dt = (path.distances[i] - path.distances[a]) / speed;
                    // Time since entering, rounded to the nearest step: 0.5 units at speed 1 take
                    // 0.5 s, which is 15 steps after `k0`.
                    const size_t k = k0 + static_cast<size_t>(dt / STEP + 0.5f);
                    // The bound is tested first, so a step beyond the samples counts as blocked
                    // and is never looked up.
                    crossable = k < steps && !touched(path.points[i], k);
                }
            }
            if (!crossable) {
                Fail(file, fmt::format("{}: obstacles block the path completely from {:.2f} to "
                                       "{:.2f} units",
                                       path.label, path.distances[a], path.distances[b]));
            }
            a = b + 1;
        }
    }
}

}  // namespace Authoring

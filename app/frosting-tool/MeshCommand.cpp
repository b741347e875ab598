// frosting-tool mesh LEVEL SURFACE PATH DISTANCE: the brush mesh of one path of a level,
// built up to a travelled distance, as the game builds it.
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "app/frosting-tool/Commands.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneRuntime.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "game/decoration/AssetManager.h"
#include "game/decoration/Cake.h"
#include "game/decoration/CakeSurface.h"
#include "game/decoration/Drawing.h"
#include "game/decoration/Path.h"
#include "game/flow/Boot.h"
#include "game/tools/Brush.h"
#include "game/tools/BrushMaterial.h"

namespace {

// The parsed command line. The default of assets is read when the struct is made, so the tool's
// root folder must be set before AddMeshCommand runs.
struct MeshRequest {
    std::string level;
    int surface = 0;
    int path = 0;
    float distance = 0;
    std::string assets = Engine::Resources::Root();
};

// Level names are plain asset names: no folders, so the request stays under "Levels/".
bool IsPlainName(const std::string& name) {
    return !name.empty() && name.find_first_of("/\\") == std::string::npos && name != "." &&
           name != "..";
}

// Turns a list of vectors into an array of number arrays. V needs a static length() and an index
// operator, as the glm vectors have; a three-part vector 1, 2, 3 becomes [1,2,3], and an empty
// list gives [].
template <class V>
nlohmann::json Rows(const std::vector<V>& list) {
    nlohmann::json rows = nlohmann::json::array();
    for (const V& v : list) {
        nlohmann::json row = nlohmann::json::array();
        for (int i = 0; i < V::length(); ++i) {
            row.push_back(v[i]);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Returns null after printing which index was out of range, so the caller must not report that
// again. face is set as soon as the surface is found, even if the path index then turns out to be
// bad.
Orvo::Path* FindPath(const MeshRequest& r, Engine::GameObject& level, Orvo::CakeSurface*& face) {
    // The cake lists the faces in play order; the level copies that list only when it starts.
    const Orvo::Cake* found = level.GetComponentInChildren<Orvo::Cake>(true);
    // The negative test comes before the cast to size_t further down, where -1 would turn into a
    // huge index. With two surfaces, only 0 and 1 pass.
    if (!found || r.surface < 0 || r.surface >= static_cast<int>(found->Surfaces().size())) {
        fmt::print(stderr, "mesh: {}: no surface {}\n", r.level, r.surface);
        return nullptr;
    }
    face = found->Surfaces()[static_cast<size_t>(r.surface)].Get();
    // Init runs before the face's path list is counted or indexed.
    face->Init(false, false);
    if (r.path < 0 || r.path >= static_cast<int>(face->Paths().size())) {
        fmt::print(stderr, "mesh: {}: surface {} has no path {}\n", r.level, r.surface, r.path);
        return nullptr;
    }
    return face->Paths()[static_cast<size_t>(r.path)].Get();
}

// Loads the level into a scene of its own, finds the path, moves it to the distance and prints the
// mesh its brush then holds. The name is checked first, before it becomes part of an asset path.
int PrintMesh(const MeshRequest& r) {
    if (!IsPlainName(r.level)) {
        fmt::print(stderr, "mesh: \"{}\" is not a level name\n", r.level);
        return 1;
    }
    // Set before Boot and LoadPrefab, so that the level is looked up in the folder this request
    // names.
    Engine::Resources::SetRoot(r.assets);
    Orvo::Boot();
    Engine::SceneRuntime runtime;
    runtime.CreateScene("Mesh");
    const auto prefab = Engine::Resources::LoadPrefab("Levels/" + r.level);
    if (!prefab) {
        fmt::print(stderr, "mesh: {}: no such level\n", r.level);
        return 1;
    }
    Engine::GameObject* level = Engine::Instantiate(*prefab->Root());
    Orvo::CakeSurface* face = nullptr;
    Orvo::Path* path = FindPath(r, *level, face);
    // The cast gives null for a path with no decorator as well as for one with another kind of
    // decorator, so the single test below covers those and a path that was not found.
    auto* brush = path ? dynamic_cast<Orvo::Brush*>(path->GetDecorator()) : nullptr;
    if (!brush) {
        // FindPath has already printed its own message when path is null; only the decorator case
        // still needs one.
        if (path) {
            fmt::print(stderr, "mesh: {}: path {} is not decorated by a brush\n", r.level, r.path);
        }
        return 1;
    }
    // The material is set on the class, not on this brush, and has to be in place before the path
    // is previewed and travelled.
    Orvo::Brush::SetMaterial(Orvo::BrushMaterial::Default());
    path->RefreshPreview();
    path->TravelTo(r.distance);
    const Orvo::Drawing* drawing = brush->GetDrawing();
    const Engine::MeshFilter* filter = drawing ? drawing->GetMeshFilter() : nullptr;
    // Stands in when the brush has no drawing, filter or mesh. The command then still succeeds and
    // prints counts of 0 with empty arrays.
    const Engine::Mesh empty;
    const Engine::Mesh& mesh = filter && filter->mesh ? *filter->mesh : empty;
    // The distance printed is the one the path reports after TravelTo, not the one asked for, so
    // the reader can compare the two. The indices stay one flat list, while vertices, normals and
    // uvs have a row per entry.
    nlohmann::json out = {
        {"level", r.level},
        {"surface", r.surface},
        {"path", r.path},
        {"distance", path->GetTraveledDistance()},
        {"pointCount", path->GetPoints().size()},
        {"pathLength", path->GetLength()},
        {"vertexCount", mesh.vertices.size()},
        {"normalCount", mesh.normals.size()},
        {"uvCount", mesh.uv.size()},
        {"indexCount", mesh.indices.size()},
        {"vertices", Rows(mesh.vertices)},
        {"normals", Rows(mesh.normals)},
        {"uvs", Rows(mesh.uv)},
        {"indices", mesh.indices},
    };
    fmt::print("{}\n", out.dump());
    return 0;
}

}  // namespace

void AddMeshCommand(CLI::App& app, int& exitCode) {
    auto request = std::make_shared<MeshRequest>();
    CLI::App* command = app.add_subcommand(
        "mesh", "Print the brush mesh of a level's path built up to a distance, as JSON");
    // CLI11 fills positional arguments in the order they are added, so the order of these four
    // calls is the order on the command line.
    command->add_option("LEVEL", request->level, "Level asset name under Levels/")->required();
    command->add_option("SURFACE", request->surface, "Surface index, from 0")->required();
    command->add_option("PATH", request->path, "Path index on that surface, from 0")->required();
    command->add_option("DISTANCE", request->distance, "Travelled distance")->required();
    command->add_option("--assets", request->assets, "Assets folder");
    command->callback([request, &exitCode] { exitCode = PrintMesh(*request); });
}

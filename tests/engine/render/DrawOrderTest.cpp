/*
 * Checks the sort key that decides which mesh is drawn first. Each case lists things in gathering
 * order; Drawn builds their meshes, makes a key for each from its mesh, placement, queue and
 * index, sorts by key alone and returns the names. Opaque things should come out front to back,
 * blended ones after them back to front, and equally deep ones as gathered.
 */
#include "engine/render/DrawOrder.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"

using namespace Engine;

namespace {

struct Thing {
    std::string name;
    void (*build)(Mesh&);
    glm::vec3 position;
    int queue;
};

// The names of `things` in the order they are drawn, seen from the gameplay camera's place.
std::vector<std::string> Drawn(const std::vector<Thing>& things) {
    // The eye looks at the origin, √136 ≈ 11.66 away. `forward` has no x part, so things that
    // differ only in the sign of x are equally deep.
    const glm::vec3 eye(0, 6, -10);
    const glm::vec3 forward = glm::normalize(-eye);
    std::vector<Mesh> meshes(things.size());
    std::vector<std::pair<DrawOrder, std::string>> draws;
    for (size_t i = 0; i < things.size(); ++i) {
        things[i].build(meshes[i]);
        const glm::mat4 model = glm::translate(glm::mat4(1), things[i].position);
        draws.emplace_back(
            DrawOrder::Of(meshes[i], model, things[i].queue, eye, forward, static_cast<int>(i)),
            things[i].name);
    }
    // std::sort is not stable and only the keys are compared, so the index given to Of has to
    // settle ties; otherwise equal depths could come out in any order.
    std::sort(draws.begin(), draws.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> names;
    for (const auto& d : draws) {
        names.push_back(d.second);
    }
    return names;
}

void Table(Mesh& m) {
    Primitives::Plane(m, 12);
}
void Plate(Mesh& m) {
    Primitives::Cylinder(m, 2.3f, 0.12f);
}
void Cake(Mesh& m) {
    Primitives::Cylinder(m, 1.6f, 1.2f);
}
void Dollop(Mesh& m) {
    Primitives::Sphere(m, 0.17f);
}

constexpr int OPAQUE = Shader::QUEUE_GEOMETRY;
constexpr int BLENDED = Shader::QUEUE_TRANSPARENT;

}  // namespace

TEST(DrawOrder, WideSurfacesBehindComeAfterWhatCoversThemAndBlendingBackToFront) {
    struct Case {
        const char* what;
        std::vector<Thing> things;
        std::vector<std::string> drawn;
    };
    // Along the view direction the glaze is about 8.6 deep and the table's middle 11.7, yet the
    // glaze comes second because its queue is later. Of the blended pair, the far dollop at about
    // 13.7 precedes the near one at 8.6.
    const Case cases[] = {
        // The table's middle is nearer than the cake's far side; its far edge is not.
        {"the table and plate last, the rim's decoration first",
         {{"table", Table, {0, 0, 0}, OPAQUE},
          {"plate", Plate, {0, 0, 0}, OPAQUE},
          {"cake", Cake, {0, 0.12f, 0}, OPAQUE},
          {"dollop", Dollop, {0, 1.34f, -1.42f}, OPAQUE}},
         {"dollop", "cake", "plate", "table"}},
        {"queues before depth",
         {{"glaze", Dollop, {0, 1, -3}, BLENDED}, {"table", Table, {0, 0, 0}, OPAQUE}},
         {"table", "glaze"}},
        {"blended far to near",
         {{"near", Dollop, {0, 1, -3}, BLENDED}, {"far", Dollop, {0, 1, 3}, BLENDED}},
         {"far", "near"}},
        {"equal depths in gathering order",
         {{"first", Dollop, {-1, 1, 0}, OPAQUE},
          {"second", Dollop, {1, 1, 0}, OPAQUE},
          {"third", Dollop, {-1, 1, 0}, BLENDED},
          {"fourth", Dollop, {1, 1, 0}, BLENDED}},
         {"first", "second", "third", "fourth"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Drawn(c.things), c.drawn) << c.what;
    }
}

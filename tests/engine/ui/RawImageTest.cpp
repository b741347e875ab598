/*
 * Checks that a raw image stretches the chosen part of its texture over its whole rectangle, by
 * comparing the draw command's texture and the positions and texture coordinates of its four
 * vertices.
 */
#include "engine/ui/RawImage.h"

#include <memory>

#include "engine/render/Texture.h"
#include "tests/engine/ui/UIFixture.h"

namespace UITest {
namespace {

class RawImageTest : public UIFixture {};

TEST_F(RawImageTest, DrawsThePickedPartOfItsTextureOverTheRectangle) {
    Engine::Canvas* canvas = AddCanvas();
    Engine::RectTransform* rt = AddRect(canvas->GetGameObject(), {0.5f, 0.5f}, {0, 0}, {200, 100});
    auto* image = rt->GetGameObject()->AddComponent<Engine::RawImage>();
    image->color = {0.3f, 0.6f, 0.9f, 1};
    auto texture = std::make_shared<Engine::Texture>(4, 2);
    image->SetTexture(texture);
    // Start and size as fractions of the texture: u runs from 0.25 to 0.75 and v from 0.5 to 1.
    image->uvRect = {0.25f, 0.5f, 0.5f, 0.5f};
    Frame();

    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].texture, texture.get());
    const Box box = Find({0.3f, 0.6f, 0.9f});
    ASSERT_EQ(box.count, 4u);
    EXPECT_NEAR(box.max.x - box.min.x, 200.0f, 0.01f);
    EXPECT_NEAR(box.max.y - box.min.y, 100.0f, 0.01f);
    for (const Engine::UIVertex& v : list.vertices) {
        // The left and bottom edges take the rectangle's start, the others its end.
        const bool right = v.position.x > box.min.x + 1;
        // The margin of 1 pixel absorbs rounding: a vertex lies on one edge or the other, at least
        // 100 pixels apart.
        const bool top = v.position.y > box.min.y + 1;
        EXPECT_FLOAT_EQ(v.uv.x, right ? 0.75f : 0.25f);
        EXPECT_FLOAT_EQ(v.uv.y, top ? 1.0f : 0.5f);
    }
}

}  // namespace
}  // namespace UITest

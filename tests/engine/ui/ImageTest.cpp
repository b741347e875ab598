/*
 * Checks the geometry images add to the draw list: how much of the rectangle a partial fill
 * covers, where sliced borders fall, how aspect and group alpha are applied and when batches
 * split. Each test sets up its images, runs Frame() and then reads the vertices, indices and
 * commands in list. Find() picks out an image by its colour, so images that must be told apart
 * have different colours. DrawnArea() is compared as well, since a bounding box alone would not
 * show a missing part.
 */
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UIFixture.h"

namespace UITest {
namespace {

using Engine::FillMethod;

// One fill setting and the result it must give. What origin means depends on the method: 0 and 1
// are left and right for horizontal, bottom and top for vertical, while for radial fills 0 is the
// bottom, 2 the top and 3 the left.
struct FillCase {
    const char* name;
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    // For a radial fill this can differ from amount: two thirds of a turn covers about 0.678 of
    // the area.
    float areaFraction;
    glm::vec2 boundsMin, boundsMax;  // of the drawn part, as fractions of the rectangle
};

const FillCase FILL_CASES[] = {
    {"horizontal_half_from_left", FillMethod::Horizontal, 0, true, 0.5f, 0.5f, {0, 0}, {0.5f, 1}},
    {"horizontal_quarter_from_right",
     FillMethod::Horizontal,
     1,
     true,
     0.25f,
     0.25f,
     {0.75f, 0},
     {1, 1}},
    {"vertical_from_top", FillMethod::Vertical, 1, true, 0.3f, 0.3f, {0, 0.7f}, {1, 1}},
    {"vertical_clamped_above_one", FillMethod::Vertical, 0, true, 1.5f, 1.0f, {0, 0}, {1, 1}},
    {"radial_quarter_from_bottom_clockwise",
     FillMethod::Radial360,
     0,
     true,
     0.25f,
     0.25f,
     {0, 0},
     {0.5f, 0.5f}},
    {"radial_quarter_from_bottom_counterclockwise",
     FillMethod::Radial360,
     0,
     false,
     0.25f,
     0.25f,
     {0.5f, 0},
     {1, 0.5f}},
    {"radial_eighth_from_top",
     FillMethod::Radial360,
     2,
     true,
     0.125f,
     0.125f,
     {0.5f, 0.5f},
     {1, 1}},
    // The sweep is an angle: 240 degrees from the left end 30 degrees past the right-bottom
    // diagonal, covering 2 + 0.5 + (1 - tan 30) / 2 of the 4 square units.
    {"radial_two_thirds_from_left",
     FillMethod::Radial360,
     3,
     true,
     2.0f / 3.0f,
     0.677834f,
     {0, 0},
     {1, 1}},
    {"radial_full", FillMethod::Radial360, 1, true, 1.0f, 1.0f, {0, 0}, {1, 1}},
};

class FillTest : public UIFixture, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillTest, DrawsTheFilledShareOfTheRectangle) {
    const FillCase& c = GetParam();
    Engine::Canvas* canvas = AddCanvas();
    // A 400 x 200 rectangle from (340, 860) to (740, 1060).
    Engine::Image* image =
        AddImage(canvas->GetGameObject(), {0, 0}, {400, 200}, {0.5f, 0.6f, 0.7f, 1});
    image->type = Engine::ImageType::Filled;
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillClockwise = c.clockwise;
    image->fillAmount = c.amount;
    Frame();

    EXPECT_NEAR(DrawnArea(), 400.0f * 200.0f * c.areaFraction, 1.0f);
    const Box box = Find({0.5f, 0.6f, 0.7f});
    // For the quarter filled from the right this gives x from 340 + 400 * 0.75 = 640 to 740.
    EXPECT_NEAR(box.min.x, 340 + 400 * c.boundsMin.x, 0.01f);
    EXPECT_NEAR(box.min.y, 860 + 200 * c.boundsMin.y, 0.01f);
    EXPECT_NEAR(box.max.x, 340 + 400 * c.boundsMax.x, 0.01f);
    EXPECT_NEAR(box.max.y, 860 + 200 * c.boundsMax.y, 0.01f);
    // Texture coordinates follow the positions, so the sprite is cut rather than squeezed.
    for (const Engine::UIVertex& v : list.vertices) {
        EXPECT_NEAR(v.uv.x, (v.position.x - 340) / 400, 1e-4f);
        EXPECT_NEAR(v.uv.y, (v.position.y - 860) / 200, 1e-4f);
    }
}

// The case names become test names, which GoogleTest limits to letters, digits and underscores,
// and they must be unique.
INSTANTIATE_TEST_SUITE_P(Methods, FillTest, ::testing::ValuesIn(FILL_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

using ImageTest = UIFixture;

TEST_F(ImageTest, EmptyFillDrawsNothing) {
    Engine::Canvas* canvas = AddCanvas();
    Engine::Image* image = AddImage(canvas->GetGameObject(), {0, 0}, {100, 100}, {1, 1, 1, 1});
    image->type = Engine::ImageType::Filled;
    image->fillAmount = 0;
    Frame();
    EXPECT_TRUE(list.indices.empty());
    EXPECT_TRUE(list.commands.empty());
}

// Makes a sprite that covers its whole texture. Border x is the left width and z the right, in
// texture pixels. The sprite shares ownership of the texture, so a raw pointer to it stays valid
// while the sprite lives.
std::shared_ptr<Engine::Sprite> MakeSprite(int w, int h, glm::vec4 border) {
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->texture = std::make_shared<Engine::Texture>(w, h);
    sprite->rect = {0, 0, static_cast<float>(w), static_cast<float>(h)};
    sprite->border = border;
    return sprite;
}

TEST_F(ImageTest, SlicedKeepsTheBordersAndStretchesTheMiddle) {
    Engine::Canvas* canvas = AddCanvas();
    Engine::Image* image =
        AddImage(canvas->GetGameObject(), {0, 0}, {300, 100}, {0.4f, 0.4f, 0.4f, 1});
    image->SetSprite(MakeSprite(40, 40, {10, 5, 15, 20}));
    image->type = Engine::ImageType::Sliced;
    Frame();

    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].texture, image->GetSprite()->texture.get());
    EXPECT_EQ(list.vertices.size(), 9u * 4u);
    std::vector<float> xs, us;
    for (const Engine::UIVertex& v : list.vertices) {
        xs.push_back(v.position.x);
        us.push_back(v.uv.x);
    }
    // std::unique drops only adjacent equal values, so the 36 coordinates are sorted first. Four
    // remain if the patches meet at exactly equal edges.
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::sort(us.begin(), us.end());
    us.erase(std::unique(us.begin(), us.end()), us.end());
    // The rectangle spans 390..690, with a left border of 10 and a right one of 15. In the
    // 40-pixel texture the middle part runs from 10 / 40 = 0.25 to 25 / 40 = 0.625.
    EXPECT_EQ(xs, (std::vector<float>{390, 400, 675, 690}));
    EXPECT_EQ(us, (std::vector<float>{0, 0.25f, 0.625f, 1}));
    EXPECT_NEAR(DrawnArea(), 300.0f * 100.0f, 0.01f);
}

TEST_F(ImageTest, SlicedBordersShrinkInARectangleSmallerThanThem) {
    Engine::Canvas* canvas = AddCanvas();
    Engine::Image* image =
        AddImage(canvas->GetGameObject(), {0, 0}, {20, 100}, {0.4f, 0.4f, 0.4f, 1});
    // The left and right borders need 10 + 30 = 40 units in a rectangle 20 wide, so they have to
    // shrink to stay inside it.
    image->SetSprite(MakeSprite(40, 40, {10, 10, 30, 10}));
    image->type = Engine::ImageType::Sliced;
    Frame();
    const Box box = Find({0.4f, 0.4f, 0.4f});
    EXPECT_NEAR(box.max.x - box.min.x, 20.0f, 0.01f);
    EXPECT_NEAR(DrawnArea(), 20.0f * 100.0f, 0.01f);
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteAtThePivot) {
    Engine::Canvas* canvas = AddCanvas();
    Engine::Image* image =
        AddImage(canvas->GetGameObject(), {0, 0}, {200, 200}, {0.8f, 0.1f, 0.3f, 1});
    image->SetSprite(MakeSprite(100, 50, {0, 0, 0, 0}));
    image->preserveAspect = true;
    Frame();
    Box box = Find({0.8f, 0.1f, 0.3f});
    EXPECT_NEAR(box.min.y, 910.0f, 0.01f);  // 200 x 100, centred on 960
    EXPECT_NEAR(box.max.y, 1010.0f, 0.01f);
    EXPECT_NEAR(box.max.x - box.min.x, 200.0f, 0.01f);

    // Moving the pivot shifts the rectangle to y 960..1160. A sprite still centred in it would
    // start at 1010 instead of 960.
    image->GetComponent<Engine::RectTransform>()->pivot = {0.5f, 0.0f};
    Frame();
    box = Find({0.8f, 0.1f, 0.3f});
    EXPECT_NEAR(box.min.y, 960.0f, 0.01f);  // pivot at the bottom: the sprite sits on it
}

TEST_F(ImageTest, GroupAlphaMultipliesDownTheHierarchy) {
    Engine::Canvas* canvas = AddCanvas();
    Engine::Image* outer =
        AddImage(canvas->GetGameObject(), {0, 0}, {400, 400}, {0.1f, 0.2f, 0.3f, 1.0f});
    outer->GetGameObject()->AddComponent<Engine::CanvasGroup>()->alpha = 0.5f;
    Engine::Image* inner =
        AddImage(outer->GetGameObject(), {0, 0}, {200, 200}, {0.4f, 0.5f, 0.6f, 0.8f});
    auto* innerGroup = inner->GetGameObject()->AddComponent<Engine::CanvasGroup>();
    innerGroup->alpha = 0.5f;
    Engine::Image* leaf =
        AddImage(inner->GetGameObject(), {0, 0}, {50, 50}, {0.7f, 0.8f, 0.9f, 1.0f});
    Frame();

    // Looks up a vertex by red and green, which group alpha leaves alone; -1 marks an image that
    // was not drawn.
    auto alphaOf = [&](const Engine::Color& c) {
        for (const Engine::UIVertex& v : list.vertices) {
            if (std::abs(v.color.x - c.r) < 1e-4f && std::abs(v.color.y - c.g) < 1e-4f) {
                return v.color.w;
            }
        }
        return -1.0f;
    };
    EXPECT_FLOAT_EQ(alphaOf(outer->color), 0.5f);
    // Both groups apply, 0.5 * 0.5 = 0.25, times the image's own 0.8. That 0.8 stays with the
    // image: the leaf below gets the 0.25 alone.
    EXPECT_FLOAT_EQ(alphaOf(inner->color), 0.8f * 0.25f);
    EXPECT_FLOAT_EQ(alphaOf(leaf->color), 0.25f);

    innerGroup->ignoreParentGroups = true;
    Frame();
    EXPECT_FLOAT_EQ(alphaOf(inner->color), 0.8f * 0.5f);
    EXPECT_FLOAT_EQ(alphaOf(leaf->color), 0.5f);

    // A transparent group draws nothing at all.
    outer->GetComponent<Engine::CanvasGroup>()->alpha = 0;
    // Inheritance has to be on again, or the inner group would still draw at its own 0.5.
    innerGroup->ignoreParentGroups = false;
    Frame();
    EXPECT_TRUE(list.vertices.empty());
}

TEST_F(ImageTest, BatchesBreakOnlyWhenTheTextureChanges) {
    Engine::Canvas* canvas = AddCanvas();
    auto sprite = MakeSprite(8, 8, {0, 0, 0, 0});
    AddImage(canvas->GetGameObject(), {0, 0}, {10, 10}, {1, 1, 1, 1});
    AddImage(canvas->GetGameObject(), {20, 0}, {10, 10}, {1, 1, 1, 1});
    AddImage(canvas->GetGameObject(), {40, 0}, {10, 10}, {1, 1, 1, 1})->SetSprite(sprite);
    AddImage(canvas->GetGameObject(), {60, 0}, {10, 10}, {1, 1, 1, 1})->SetSprite(sprite);
    AddImage(canvas->GetGameObject(), {80, 0}, {10, 10}, {1, 1, 1, 1});
    Frame();
    // Two plain, two textured and one plain image give three runs. The last cannot join the first
    // without changing the drawing order.
    ASSERT_EQ(list.commands.size(), 3u);
    EXPECT_EQ(list.commands[0].texture, nullptr);
    EXPECT_EQ(list.commands[0].indexCount, 12u);
    EXPECT_EQ(list.commands[1].texture, sprite->texture.get());
    EXPECT_EQ(list.commands[1].firstIndex, 12u);
    EXPECT_EQ(list.commands[2].texture, nullptr);
    EXPECT_EQ(list.commands[2].firstIndex + list.commands[2].indexCount, list.indices.size());
}

}  // namespace
}  // namespace UITest

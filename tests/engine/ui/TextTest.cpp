/*
 * Lays out and draws text through the UI system, then checks glyph order, chosen fonts, line
 * breaks, alignment and the atlas pixels behind the quads. Tests on the TextTest fixture change
 * the component, run Frame, and only then read the glyphs or the draw list, because that is when
 * layout and drawing catch up. Glyph origins are measured from the rectangle's centre, while boxes
 * from Find are in screen pixels; y grows upwards in both. The last two tests build their own
 * UISystem or FontLibrary to control where fonts are looked for.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/AssetPack.h"
#include "engine/core/AssetReader.h"
#include "engine/core/Log.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UIFixture.h"
#include "tests/support/TempFolder.h"

namespace UITest {
namespace {

/// A text in an 800 x 200 rectangle in the middle of a 1:1 screen.
class TextTest : public UIFixture {
protected:
    TextTest() {
        canvas = AddCanvas();
        Engine::RectTransform* rt =
            AddRect(canvas->GetGameObject(), {0.5f, 0.5f}, {0, 0}, {800, 200}, "Label");
        text = rt->GetGameObject()->AddComponent<Engine::Text>();
        // Find picks vertices by colour, so this colour is what singles out the text in the draw
        // list.
        text->color = {0.1f, 0.2f, 0.3f, 1};
    }

    // A glyph carries its own font index, since a text may mix fonts when one lacks a character.
    std::string FontOf(const Engine::PlacedGlyph& g) {
        return ui.GetFonts().GetFont(g.font).GetName();
    }
    // Source positions in the order the glyphs are stored, which is left to right on a line. They
    // count characters, not UTF-8 bytes: the five Arabic letters of "مرحبا" give 0 to 4 although
    // they take ten bytes.
    std::vector<uint32_t> VisualClusters() const {
        std::vector<uint32_t> clusters;
        for (const Engine::PlacedGlyph& g : text->GetGlyphs()) {
            clusters.push_back(g.cluster);
        }
        return clusters;
    }
    /// Sum of atlas coverage under each drawn glyph quad; every entry should be positive.
    std::vector<int> CoveragePerQuad() {
        std::vector<int> coverage;
        const Engine::Texture& atlas = ui.GetFonts().GetAtlas().GetTexture();
        for (const Engine::UIDrawCommand& c : list.commands) {
            if (!c.alphaTexture) {
                continue;
            }
            EXPECT_EQ(c.texture, &atlas);
            // A glyph quad takes six indices. The first and third of them are opposite corners,
            // and min and max below make their orientation irrelevant.
            for (uint32_t i = c.firstIndex; i < c.firstIndex + c.indexCount; i += 6) {
                const glm::vec2 a = list.vertices[list.indices[i]].uv,
                                b = list.vertices[list.indices[i + 2]].uv;
                // Rounded rather than cut off, because a texel edge that went through a division
                // may come back slightly below its whole number.
                const int x0 = static_cast<int>(std::lround(std::min(a.x, b.x) * atlas.width));
                const int x1 = static_cast<int>(std::lround(std::max(a.x, b.x) * atlas.width));
                const int y0 = static_cast<int>(std::lround(std::min(a.y, b.y) * atlas.height));
                const int y1 = static_cast<int>(std::lround(std::max(a.y, b.y) * atlas.height));
                int sum = 0;
                for (int y = y0; y < y1; ++y) {
                    for (int x = x0; x < x1; ++x) {
                        // Four bytes per pixel, with coverage in the fourth.
                        sum += atlas.pixels[static_cast<size_t>((y * atlas.width + x) * 4 + 3)];
                    }
                }
                coverage.push_back(sum);
            }
        }
        return coverage;
    }

    Engine::Canvas* canvas = nullptr;
    Engine::Text* text = nullptr;
};

struct ScriptCase {
    // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* name;
    const char* text;
    const char* font;
    // A range, because a font may draw a letter and its marks as one glyph or as several. The
    // Vietnamese text has 10 characters and may give 10 to 14 glyphs.
    size_t minGlyphs, maxGlyphs;
};

const ScriptCase SCRIPT_CASES[] = {
    {"Latin", "Hello", "NotoSans-Regular", 5, 5},
    {"Cyrillic", "Привет", "NotoSans-Regular", 6, 6},
    {"Vietnamese", "Tiếng Việt", "NotoSans-Regular", 10, 14},
    {"Thai", "สวัสดี", "NotoSansThai-Regular", 5, 8},
    {"Arabic", "مرحبا", "NotoSansArabic-Regular", 5, 5},
    {"Chinese", "你好世界", "NotoSansCJK-Regular", 4, 4},
    {"Japanese", "こんにちは", "NotoSansCJK-Regular", 5, 5},
    {"Korean", "안녕하세요", "NotoSansCJK-Regular", 5, 5},
};

class ScriptTest : public TextTest, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(ScriptTest, ShapesWithAFontThatHasTheScript) {
    const ScriptCase& c = GetParam();
    text->SetText(c.text);
    Frame();
    const auto& glyphs = text->GetGlyphs();
    EXPECT_GE(glyphs.size(), c.minGlyphs);
    EXPECT_LE(glyphs.size(), c.maxGlyphs);
    for (const Engine::PlacedGlyph& g : glyphs) {
        EXPECT_NE(g.glyph, 0u) << "a missing-glyph box";
        // In the cases for other fonts a glyph from NotoSans-Regular is let through; one from any
        // third font fails. Where NotoSans-Regular is the expected font, every glyph must come
        // from it.
        if (FontOf(g) != "NotoSans-Regular" || std::string(c.font) == "NotoSans-Regular") {
            EXPECT_EQ(FontOf(g), c.font);
        }
    }
    const std::vector<int> coverage = CoveragePerQuad();
    EXPECT_GE(coverage.size(), c.minGlyphs - 1);  // a space draws nothing
    for (int sum : coverage) {
        EXPECT_GT(sum, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptTest, ::testing::ValuesIn(SCRIPT_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextTest, ArabicRunsRightToLeft) {
    text->SetText("مرحبا");
    Frame();
    EXPECT_EQ(VisualClusters(), (std::vector<uint32_t>{4, 3, 2, 1, 0}));

    // Inside a left-to-right paragraph the Arabic word reads right to left in its place.
    text->SetText("abc مرحبا def");
    Frame();
    // The Arabic word holds positions 4 to 8 and appears reversed between the spaces at 3 and 9,
    // while the Latin parts keep their order.
    EXPECT_EQ(VisualClusters(), (std::vector<uint32_t>{0, 1, 2, 3, 8, 7, 6, 5, 4, 9, 10, 11, 12}));

    // An Arabic paragraph puts its number, read left to right, at the far left.
    text->SetText("المستوى 12");
    Frame();
    // Seven letters at 0 to 6, a space at 7 and the digits at 8 and 9. The digits come first and
    // in rising order, then the rest runs backwards.
    EXPECT_EQ(VisualClusters(), (std::vector<uint32_t>{8, 9, 7, 6, 5, 4, 3, 2, 1, 0}));
    const auto& glyphs = text->GetGlyphs();
    for (size_t i = 1; i < glyphs.size(); ++i) {
        // Ties the stored order to the drawn one: x must not fall along the line, apart from
        // rounding.
        EXPECT_GE(glyphs[i].origin.x, glyphs[i - 1].origin.x - 1e-3f);
    }
}

TEST_F(TextTest, WrapsBetweenWordsAndKeepsToTheRectangle) {
    text->GetComponent<Engine::RectTransform>()->sizeDelta = {260, 400};
    const std::string sentence = "one two three four five six";
    text->SetText(sentence);
    Frame();
    EXPECT_GE(text->GetLineCount(), 3u);
    const auto& glyphs = text->GetGlyphs();
    for (size_t i = 0; i < glyphs.size(); ++i) {
        // With y growing upwards, a new line shows as a drop in the origin. The margin of 1
        // ignores small differences within a line.
        const bool lineStart = i == 0 || glyphs[i].origin.y < glyphs[i - 1].origin.y - 1;
        if (lineStart && i > 0) {
            // The cluster can index the string directly because this sentence is plain ASCII and a
            // single paragraph.
            EXPECT_EQ(sentence[glyphs[i].cluster - 1], ' ')
                << "line starts inside a word at " << glyphs[i].cluster;
        }
        // The rectangle is 260 wide around its centre, so it spans -130 to 130.
        EXPECT_GE(glyphs[i].origin.x, -130.0f - 1e-3f);
        EXPECT_LE(glyphs[i].origin.x, 130.0f);
    }

    text->wrap = false;
    Frame();
    EXPECT_EQ(text->GetLineCount(), 1u);

    // Ideographs break anywhere; a line feed always breaks.
    text->wrap = true;
    text->SetText("你好世界你好世界你好世界\nabc");
    Frame();
    // "abc" takes one line after the line feed, so at least two are left for the twelve
    // ideographs: they broke without any space between them.
    EXPECT_GE(text->GetLineCount(), 3u);
    EXPECT_EQ(text->GetGlyphs().back().cluster, 2u);  // "c", third of its paragraph
}

struct AlignmentCase {
    Engine::TextAnchor anchor;
    int column, row;  // 0 left/upper, 1 centre/middle, 2 right/lower
};

TEST_F(TextTest, AlignsInAllNinePositions) {
    const AlignmentCase cases[] = {
        {Engine::TextAnchor::UpperLeft, 0, 0},    {Engine::TextAnchor::UpperCenter, 1, 0},
        {Engine::TextAnchor::UpperRight, 2, 0},   {Engine::TextAnchor::MiddleLeft, 0, 1},
        {Engine::TextAnchor::MiddleCenter, 1, 1}, {Engine::TextAnchor::MiddleRight, 2, 1},
        {Engine::TextAnchor::LowerLeft, 0, 2},    {Engine::TextAnchor::LowerCenter, 1, 2},
        {Engine::TextAnchor::LowerRight, 2, 2},
    };
    text->SetText("Hi");
    const float size = static_cast<float>(text->fontSize);
    for (const AlignmentCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        text->alignment = c.anchor;
        Frame();
        const Box box = Find(text->color);  // rectangle: x 140..940, y 860..1060
        // Two glyphs with four vertices each. A different count would mean that the box measures
        // something else.
        ASSERT_EQ(box.count, 8u);
        const float cx = (box.min.x + box.max.x) * 0.5f, cy = (box.min.y + box.max.y) * 0.5f;
        if (c.column == 0) {
            // The tolerances scale with the font size because the box surrounds the glyph quads,
            // whose edges are not exactly where the line begins or ends.
            EXPECT_NEAR(box.min.x, 140.0f, size * 0.25f);
        } else if (c.column == 1) {
            EXPECT_NEAR(cx, 540.0f, size * 0.1f);
        } else {
            EXPECT_NEAR(box.max.x, 940.0f, size * 0.25f);
        }
        if (c.row == 0) {
            EXPECT_NEAR(box.max.y, 1060.0f, size * 0.5f);
            // Near the top edge but strictly under it, so the text does not stick out of the
            // rectangle.
            EXPECT_LT(box.max.y, 1060.0f);
        } else if (c.row == 1) {
            EXPECT_NEAR(cy, 960.0f, size * 0.25f);
        } else {
            EXPECT_NEAR(box.min.y, 860.0f, size * 0.5f);
            EXPECT_GT(box.min.y, 860.0f);
        }
    }
}

TEST_F(TextTest, ARightToLeftLineAlignsFromItsReadingSide) {
    // Left alignment means "where reading starts": the right edge for Arabic.
    const struct {
        const char* text;
        Engine::TextAnchor anchor;
        bool atRight;
    } cases[] = {
        {"مرحبا", Engine::TextAnchor::MiddleLeft, true},
        {"مرحبا", Engine::TextAnchor::MiddleRight, false},
        {"المستوى 12", Engine::TextAnchor::UpperLeft, true},
        {"abc مرحبا", Engine::TextAnchor::MiddleLeft, false},
    };
    const float size = static_cast<float>(text->fontSize);
    // The paragraph's direction decides, not the presence of Arabic. "المستوى 12" starts with
    // Arabic and sits at the right despite its number, while "abc مرحبا" starts with Latin and
    // sits at the left.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        text->SetText(c.text);
        text->alignment = c.anchor;
        Frame();
        const Box box = Find(text->color);  // rectangle: x 140..940
        if (c.atRight) {
            EXPECT_NEAR(box.max.x, 940.0f, size * 0.25f);
        } else {
            EXPECT_NEAR(box.min.x, 140.0f, size * 0.25f);
        }
    }
}

TEST_F(TextTest, BestFitShrinksLongTextAndKeepsShortTextLarge) {
    auto* rt = text->GetComponent<Engine::RectTransform>();
    rt->sizeDelta = {300, 120};
    text->bestFit = true;
    text->minFontSize = 10;
    text->maxFontSize = 80;
    text->SetText("OK");
    Frame();
    // A short text takes the largest size allowed and grows no further, even if there is room.
    EXPECT_EQ(text->GetResolvedFontSize(), 80.0f);

    text->SetText("A fairly long sentence that cannot fit at the largest size");
    Frame();
    // Resolved anew for the longer text: the result has to lie between the minimum of 10 and half
    // of the maximum.
    const float size = text->GetResolvedFontSize();
    EXPECT_LT(size, 40.0f);
    EXPECT_GE(size, 10.0f);
    // The 300 x 120 rectangle around (540, 960) covers x 390 to 690 and y 900 to 1020; one pixel
    // of slack is allowed.
    const Box box = Find(text->color);
    EXPECT_GE(box.min.y, 900.0f - 1);  // inside the rectangle's 900..1020
    EXPECT_LE(box.max.y, 1020.0f + 1);
    EXPECT_GE(box.min.x, 390.0f - 1);
    EXPECT_LE(box.max.x, 690.0f + 1);
    EXPECT_TRUE(text->Fits());

    // Too long even at the smallest size: the layout says so.
    text->minFontSize = 40;
    text->SetText("A fairly long sentence that cannot fit at forty units in this box at all");
    Frame();
    // The size may not go below minFontSize, so the text overflows and Fits reports it.
    EXPECT_FALSE(text->Fits());
}

TEST_F(TextTest, LaysOutAgainOnlyWhenSomethingThatShapesItChanges) {
    text->SetText("Score 100");
    Frame();
    // The baseline for the rest of the test. The counts below are relative to it, so layouts made
    // before this point do not matter.
    const int first = text->GetLayoutCount();
    Frames(5);
    EXPECT_EQ(text->GetLayoutCount(), first);

    text->color = {0.9f, 0.8f, 0.7f, 1};  // a colour shows without a new layout
    Frame();
    EXPECT_EQ(text->GetLayoutCount(), first);
    // Eight visible glyphs with four vertices each; the space has none. The new colour reached the
    // vertices although the layout was kept.
    EXPECT_EQ(Find({0.9f, 0.8f, 0.7f}).count, 8u * 4u);

    text->SetText("Score 100");
    Frame();
    // Setting an equal string is no change, so it must not cost a layout.
    EXPECT_EQ(text->GetLayoutCount(), first);
    text->SetText("Score 200");
    Frame();
    EXPECT_EQ(text->GetLayoutCount(), first + 1);
    // Width decides where lines break, so changing it needs a new layout even if this short text
    // stays on one line.
    text->GetComponent<Engine::RectTransform>()->sizeDelta.x = 300;
    Frame();
    EXPECT_EQ(text->GetLayoutCount(), first + 2);
    width = 540;  // the screen's scale renders glyphs at another pixel size
    height = 960;
    Frame();
    EXPECT_EQ(text->GetLayoutCount(), first + 3);
}

TEST_F(TextTest, AMissingFontFallsBackWithOneWarning) {
    Engine::LogCapture log;
    text->SetFont("NoSuchFont-Regular");
    text->SetText("Hello");
    Frame();
    // The second frame is there to show that the warning does not come back.
    Frame();
    EXPECT_EQ(log.Count("UI: font NoSuchFont-Regular not found"), 1);
    ASSERT_EQ(text->GetGlyphs().size(), 5u);
    EXPECT_EQ(FontOf(text->GetGlyphs()[0]), "NotoSans-Regular");
}

TEST(TextWithoutFontsTest, UsesTheBuiltInFontAndSaysSoOnce) {
    Engine::LogCapture log;
    Engine::SceneRuntime runtime;
    Engine::UISystem ui(
        runtime, std::make_unique<Engine::FontLibrary>(std::vector<std::string>{"/no/fonts/here"}));
    Engine::GameObject* go = runtime.CreateObject("Canvas");
    go->AddComponent<Engine::RectTransform>();
    go->AddComponent<Engine::Canvas>();
    // Two texts and two draw list builds give several chances to repeat the warning, and it must
    // still appear once.
    for (const char* s : {"Hello", "Level 7"}) {
        Engine::RectTransform* rt = Engine::RectTransform::CreateChild(go, s);
        rt->Place({0.5f, 0.5f}, {0, 0}, {600, 100});
        rt->GetGameObject()->AddComponent<Engine::Text>()->SetText(s);
    }
    Engine::UIDrawList list;
    ui.BuildDrawList(list, 1080, 1920);
    ui.BuildDrawList(list, 1080, 1920);

    EXPECT_EQ(log.Count("UI: no font file found"), 1);
    EXPECT_EQ(log.Lines().size(), 1u);
    // "Hello" and "Level7" without the space: 11 visible glyphs, each with coverage.
    ASSERT_EQ(list.commands.size(), 1u);
    // Both texts take their glyphs from the same atlas, which lets them share a single command.
    EXPECT_TRUE(list.commands[0].alphaTexture);
    EXPECT_EQ(list.vertices.size(), 11u * 4u);
    const Engine::Texture& atlas = ui.GetFonts().GetAtlas().GetTexture();
    int covered = 0;
    // Starts at the fourth byte and steps by pixel, so it looks at coverage alone.
    for (size_t i = 3; i < atlas.pixels.size(); i += 4) {
        covered += atlas.pixels[i] > 0;
    }
    EXPECT_GT(covered, 100);
}

TEST(FontLibraryTest, OpensAShippedFontFromAFolderOrAPackAndADeviceFontByPath) {
    namespace fs = std::filesystem;
    const TestSupport::TempFolder temp;
    fs::create_directories(temp / "assets/Fonts");
    // The copy is renamed to show that a font goes by its file name: the library must find it as
    // "Good".
    fs::copy_file(FROSTING_SOURCE_DIR "/assets/Fonts/NotoSans-Regular.ttf",
                  temp / "assets/Fonts/Good.ttf");
    std::ofstream(temp / "assets/Fonts/Broken.ttf") << "not a font at all";
    // Built after both font files are written, so the pack holds the same Fonts folder as the
    // assets directory. The stream is a temporary and closes at the end of the statement, before
    // anything reads the pack.
    std::ofstream(temp / "frosting.pack", std::ios::binary)
        << Engine::AssetPack::Build(temp / "assets");
    // The root is shared by the whole process, so it is put back at the end for the tests that
    // follow.
    const std::string previousRoot = Engine::AssetReader::Root();
    const struct {
        // The first two cases find a relative directory under the root, be it a folder or a pack.
        // The third has a root that was never created and an absolute directory, which must work
        // without the root.
        fs::path root;
        std::string directory;
        std::string brokenFile;
    } cases[] = {
        {temp / "assets", "Fonts", "Fonts/Broken.ttf"},
        {temp / "frosting.pack", "Fonts", "Fonts/Broken.ttf"},
        {temp / "elsewhere", (temp / "assets/Fonts").string(),
         (temp / "assets/Fonts/Broken.ttf").string()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.root.string());
        Engine::AssetReader::SetRoot(c.root.string());
        // New for each case, so that a warning from an earlier one is not counted. It stands
        // before the library in order to catch what loading logs.
        Engine::LogCapture log;
        Engine::FontLibrary fonts({c.directory}, {});
        Engine::Font& good = fonts.GetFont(fonts.GetChain("Good").fonts[0]);
        EXPECT_EQ(good.GetName(), "Good");
        EXPECT_TRUE(good.HasGlyph(U'A'));
        // An unusable file does not leave the chain empty: the built-in font takes the first
        // place.
        EXPECT_EQ(fonts.GetChain("Broken").fonts[0], Engine::FontLibrary::BUILTIN_FONT);
        EXPECT_EQ(log.Count("UI: " + c.brokenFile + ": not a usable font file"), 1);
    }
    Engine::AssetReader::SetRoot(previousRoot);
}

}  // namespace
}  // namespace UITest

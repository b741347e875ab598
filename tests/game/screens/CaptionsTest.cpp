// Every screen a player meets, in every language the game ships: each caption comes from the
// table, follows a language change while the screen is open, keeps inside its rectangle and
// draws every character with a real font.
#include <gtest/gtest.h>

#include <any>
#include <cctype>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/UIDrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/Config.h"
#include "game/data/Language.h"
#include "game/data/Localization.h"
#include "game/data/Profile.h"
#include "game/frame/CSVReader.h"
#include "game/gameplay/Gameplay.h"
#include "game/gameplay/GameplayScene.h"
#include "game/rewards/BoxCollection.h"
#include "game/rewards/ChestItemView.h"
#include "game/rewards/GiftScene.h"
#include "game/rewards/RewardStage.h"
#include "game/rewards/UIChestRoom.h"
#include "game/screens/AdScreen.h"
#include "game/screens/MiniXPromoView.h"
#include "game/services/MiniXPromoManager.h"
#include "game/tools/ShopManager.h"
#include "game/widgets/ScreenWidgets.h"
#include "game/widgets/TextShadow.h"
#include "game/widgets/UILocalization.h"
#include "tests/game/screens/ScreenFixture.h"

namespace ScreenTests {
namespace {

using Orvo::Language;
using Orvo::SceneID;

class CaptionsTest : public ScreenFixture {
protected:
    // Runs before any screen opens: the promo has to be set up by then for the home screen to show
    // its more-games tile.
    CaptionsTest() {
        Orvo::Config::Instance()->SetMiniXPromoStartHour(0);
        Orvo::MiniXPromoManager::Instance()->Init("", 0);
        Orvo::Profile::Instance()->SetLevel(12);
        Orvo::Profile::Instance()->SetCoinAmount(1250);
    }

    /// Runs the checks over what is on screen in each language, switching while it stays up.
    void CheckEveryLanguage(const std::string& screen) {
        for (size_t i = 0; i < Orvo::LANGUAGE_COUNT; ++i) {
            const auto language = static_cast<Language>(i);
            SCOPED_TRACE(screen + " in " + std::string(Orvo::LanguageName(language)));
            // The switch happens under the open screen, so a caption that was filled in only on
            // opening keeps its old language and fails. The last language stays chosen, and the
            // next screen of the test opens in it.
            Orvo::Localization::Instance()->ChooseLanguage(language);
            Step(2);
            // The list itself is not read. Building it puts the screen through drawing in the new
            // language before the checks ask the texts for their layout and glyphs.
            Engine::UIDrawList list;
            ui.BuildDrawList(list, WIDTH, HEIGHT);
            CheckShownTexts();
        }
    }

    /// The labels that take their text from the table, and the shadow copies that follow them.
    std::set<const Engine::Text*> TableLabels() const {
        // Works in two passes, because a shadow counts only if the text it copies is already in
        // the set. The pointers hold only while the screens stay as they are, so the set is built
        // anew for each check.
        std::set<const Engine::Text*> texts;
        std::vector<Orvo::UILocalization*> localized;
        runtime.FindObjectsOfType(localized);
        for (const Orvo::UILocalization* l : localized) {
            if (const Engine::Text* text = l->text.Get()) {
                texts.insert(text);
            }
        }
        std::vector<Orvo::TextShadow*> shadows;
        runtime.FindObjectsOfType(shadows);
        for (const Orvo::TextShadow* s : shadows) {
            if (texts.count(s->GetComponent<Engine::Text>()) && s->shadow) {
                texts.insert(s->shadow.Get());
            }
        }
        return texts;
    }

    /// Every text of the table in the language shown.
    static std::set<std::string> TableTexts() {
        // Takes the keys from the first column of the shipped table and looks each one up in the
        // current language, so it has to run after the language is chosen.
        std::set<std::string> texts;
        std::ifstream file(std::string(FROSTING_SOURCE_DIR) + "/assets/Localization.csv");
        // The empty braces stand for the end-of-stream iterator, so the whole file is read into
        // one string.
        const std::string table((std::istreambuf_iterator<char>(file)), {});
        Orvo::CSVReader::LoadFromString(table, [&](int, const std::vector<std::string>& fields) {
            if (!fields.empty()) {
                texts.insert(Orvo::Localization::Instance()->Find(fields[0]));
            }
        });
        return texts;
    }

    /// Texts that name things rather than say them: an advertised game's name and line, the
    /// languages listed by their own names.
    static bool IsContent(const Engine::Text* text) {
        // The two names are exempt only inside an ad or the promo tile; a title on any other
        // screen still has to come from the table.
        const std::string& name = text->GetGameObject()->GetName();
        if (name == "title" || name == "incentive") {
            return text->GetGameObject()->GetComponentInParent<Orvo::AdScreen>() ||
                   text->GetGameObject()->GetComponentInParent<Orvo::MiniXPromoView>();
        }
        return text->GetGameObject()->GetComponentInParent<Engine::Dropdown>() != nullptr;
    }

    /// Whether a text holds a letter of any script (digits, signs and spaces are not words).
    static bool HasWords(const std::string& text) {
        // Works on UTF-8 bytes: a byte of 0x80 or above belongs to a character outside ASCII and
        // counts as a letter, except in the no-break space, the pair C2 A0. So "12" has no words,
        // "x2" has, and a number grouped with no-break spaces has none.
        for (size_t i = 0; i < text.size(); ++i) {
            // Plain char may be signed, and std::isalpha is defined only for values an unsigned
            // char can hold.
            const auto c = static_cast<unsigned char>(text[i]);
            const bool noBreakSpace =
                c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xA0;
            if (std::isalpha(c) || (c >= 0x80 && !noBreakSpace)) {
                return true;
            }
            // Steps over the second byte of the no-break space, which on its own would pass for a
            // letter.
            i += noBreakSpace ? 1 : 0;
        }
        return false;
    }

    /// The screen rectangle of a widget, from its corners.
    static std::pair<glm::vec2, glm::vec2> BoxOf(const Engine::Component* widget) {
        // Corners 0 and 2 lie diagonally opposite; taking the smaller and larger coordinates gives
        // a proper box whichever way the axes run.
        glm::vec2 c[4];
        widget->GetComponent<Engine::RectTransform>()->GetScreenCorners(c);
        return {glm::min(c[0], c[2]), glm::max(c[0], c[2])};
    }

    /// Whether the text is drawn over the image as its backdrop (the image holds it).
    static bool LiesOn(const Engine::Text* text, const Engine::Image* image) {
        // Climbs from the text through its parents; meeting the image on the way means the image
        // is the text's background and not an icon beside it.
        for (const Engine::Transform* t = text->GetTransform(); t; t = t->GetParent()) {
            if (t == image->GetTransform()) {
                return true;
            }
        }
        return false;
    }

    /// A caption on a button never runs under one of the button's icons.
    static void ExpectClearOfIcons(const Engine::Text* text) {
        // Texts outside any button have no icons to avoid.
        const auto* button = text->GetGameObject()->GetComponentInParent<Engine::Button>();
        if (!button) {
            return;
        }
        std::vector<Engine::Image*> images;
        button->GetGameObject()->GetComponentsInChildren(images);
        const auto [min, max] = BoxOf(text);
        for (const Engine::Image* icon : images) {
            if (!icon->IsActiveAndEnabled() || LiesOn(text, icon)) {
                continue;
            }
            const auto [iconMin, iconMax] = BoxOf(icon);
            // The comparisons are strict, so boxes that merely touch pass: a caption ending at x
            // 100 beside an icon starting at 100 is clear. It is the text's rectangle that is
            // compared, and the Fits check in CheckShownTexts keeps the words inside it.
            const bool overlaps =
                min.x < iconMax.x && iconMin.x < max.x && min.y < iconMax.y && iconMin.y < max.y;
            EXPECT_FALSE(overlaps) << "runs under the icon " << icon->GetGameObject()->GetName();
        }
    }

    // Judges each visible, non-empty text in the language now chosen. Hidden texts are skipped,
    // which is why the tests have to switch on the controls they mean to cover.
    void CheckShownTexts() {
        const std::set<const Engine::Text*> labels = TableLabels();
        const std::set<std::string> table = TableTexts();
        std::vector<Engine::Text*> texts;
        runtime.FindObjectsOfType(texts);
        for (const Engine::Text* text : texts) {
            if (!text->IsActiveAndEnabled() || text->GetText().empty()) {
                continue;
            }
            const std::string& shown = text->GetText();
            SCOPED_TRACE(text->GetGameObject()->GetName() + " \"" + shown + "\"");
            EXPECT_EQ(shown.find('{'), std::string::npos) << "a placeholder left in";
            if (HasWords(shown) && !IsContent(text)) {
                // A caption passes in one of two ways: its label is bound to the table, whatever
                // text it shows at the moment, or its words equal a table entry, as when code sets
                // them.
                EXPECT_TRUE(labels.count(text) || table.count(shown))
                    << "a caption that is not from the table";
            }
            ExpectClearOfIcons(text);
            // Fatal, since fit and glyphs mean nothing without a layout. It leaves only this
            // function, so the remaining languages are still checked.
            ASSERT_GT(text->GetLayoutCount(), 0) << "never laid out";
            EXPECT_TRUE(text->Fits()) << "overflows its rectangle";
            for (const Engine::PlacedGlyph& glyph : text->GetGlyphs()) {
                EXPECT_NE(glyph.font, Engine::FontLibrary::BUILTIN_FONT) << "no font loaded";
                // Glyph 0 is the one a font uses for characters it does not have.
                EXPECT_NE(glyph.glyph, 0u) << "a character no font has, at " << glyph.cluster;
            }
        }
    }

    /// Opens a screen and waits for it to settle.
    void Open(SceneID id, std::any data = {}) {
        // Settling is followed by another second, so that the checks see the screen at rest and
        // not in the middle of its opening.
        manager->OpenScene(id, std::move(data));
        Settle();
        StepSeconds(1);
    }
    void Popup(SceneID id) {
        manager->OpenPopup(id);
        Settle();
        StepSeconds(1);
    }
};

TEST_F(CaptionsTest, TheHomeScreenItsDialogsAndTheLevelInPlay) {
    OpenLevel();
    StepSeconds(1);
    const Orvo::MiniXPromoView* tile = runtime.FindObjectOfType<Orvo::MiniXPromoView>();
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(tile->popup->GetGameObject()->activeInHierarchy()) << "the more-games tile";
    CheckEveryLanguage("home with the more-games tile");

    // Each dialog is closed again before the next one opens, so a failure is reported under the
    // dialog it belongs to.
    for (SceneID dialog : {SceneID::Settings, SceneID::Rate, SceneID::Exit}) {
        Popup(dialog);
        CheckEveryLanguage(Orvo::SceneNames::GetSceneName(dialog));
        manager->ClosePopup();
        Settle();
        StepSeconds(1);
    }

    // The level's own captions are checked without the home screen over it.
    manager->CloseScene(SceneID::Home);
    Settle();
    Orvo::Gameplay* game = Game();
    ASSERT_NE(game, nullptr);
    for (Engine::GameObject* offer :
         {game->upgradeBoxUI.Get(), game->upgradeButton.Get(), game->noUpgrade.Get()}) {
        // Switched on by hand, because the test does not play the level to the point where they
        // would appear.
        offer->SetActive(true);
    }
    Orvo::ScreenWidgets::SetShown(runtime.FindObjectOfType<Orvo::GameplayScene>()->skipButton.Get(),
                                  true);
    CheckEveryLanguage("gameplay with the box offer and the skip control");
}

TEST_F(CaptionsTest, TheResultScreens) {
    OpenLevel();
    for (bool won : {true, false}) {
        // The screen receives the flag inside a std::any, which can be read back only as the exact
        // type stored, so it has to stay a bool.
        Open(SceneID::Result, won);
        CheckEveryLanguage(won ? "result after a win" : "result after a loss");
    }
}

TEST_F(CaptionsTest, TheRewardScreensAndTheAcademy) {
    OpenLevel();
    for (SceneID id : {SceneID::Shop, SceneID::BoxCollection, SceneID::ChestRoom, SceneID::Gift,
                       SceneID::Academy, SceneID::AcademyGameplay}) {
        Open(id);
        CheckEveryLanguage(Orvo::SceneNames::GetSceneName(id));
    }
    // The chest room's later controls: the video offer for more keys, then the way out.
    Open(SceneID::ChestRoom);
    auto* room = dynamic_cast<Orvo::UIChestRoom*>(manager->GetLoadedScene(SceneID::ChestRoom));
    ASSERT_NE(room, nullptr);
    // One group is shown at a time with the key group hidden, so the captions of each are checked
    // without the other two on screen.
    for (Engine::GameObject* group : {room->watchAdsGroup.Get(), room->closeGroup.Get()}) {
        room->keyGroup->SetActive(false);
        room->watchAdsGroup->SetActive(group == room->watchAdsGroup.Get());
        room->closeGroup->SetActive(group == room->closeGroup.Get());
        CheckEveryLanguage("chest room: " + group->GetName());
    }
}

TEST_F(CaptionsTest, ThePrizesNamedOnTheRewardScreens) {
    OpenLevel();
    // The second catalogue entry; at() throws if there is none, rather than reading past the end.
    const std::string skin = Orvo::ShopManager::Instance()->CharacterSkins().at(1).id;
    // A new bag, then the largest coin prize.
    for (const int coins : {0, Orvo::BoxCollection::LARGE_COIN_GIFT}) {
        const std::string won = coins ? "coins won" : "a bag won";
        Open(SceneID::ChestRoom);
        auto* room = dynamic_cast<Orvo::UIChestRoom*>(manager->GetLoadedScene(SceneID::ChestRoom));
        ASSERT_NE(room, nullptr);
        // The prize is named once, before the languages are gone through, so the caption has to
        // follow each switch by itself.
        Orvo::RewardStage::NamePrize(room->prizeText.Get(), coins);
        for (const auto& chest : room->chestArray) {
            chest->SetItem({coins, coins ? "" : skin});
            chest->OpenEffect();
        }
        CheckEveryLanguage("chest room: " + won);

        Open(SceneID::Gift);
        auto* gift = dynamic_cast<Orvo::GiftScene*>(manager->GetLoadedScene(SceneID::Gift));
        ASSERT_NE(gift, nullptr);
        Orvo::RewardStage::NamePrize(gift->giftCaption.Get(), coins);
        CheckEveryLanguage("gift: " + won);

        Open(SceneID::BoxCollection);
        auto* shelf =
            dynamic_cast<Orvo::BoxCollection*>(manager->GetLoadedScene(SceneID::BoxCollection));
        ASSERT_NE(shelf, nullptr);
        // The prize's parent is switched on so that the caption is visible; a hidden one would be
        // skipped and the check would pass without looking at it.
        shelf->prize->GetTransform()->GetParent()->GetGameObject()->SetActive(true);
        Orvo::RewardStage::NamePrize(shelf->prize.Get(), coins);
        CheckEveryLanguage("box set's gift: " + won);
    }
}

TEST_F(CaptionsTest, TheHouseAdScreen) {
    OpenLevel();
    // The advertised name has no entry in the table and relies on the exemption in IsContent,
    // while the ad's other captions still have to be translated.
    Orvo::AdScreen::Present({"Sprinkle Town", "", 5}, true, {});
    Step(2);
    CheckEveryLanguage("house ad");
}

}  // namespace
}  // namespace ScreenTests

/*
 * Checks how a UILocalization component fills a text label from its key. The tests pick a device
 * language through the fixture, build objects in its runtime, then change their active state or
 * announce a new language. Afterwards they look at the label's text or at the log. A label still
 * reading "unchanged" was not filled.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/data/Localization.h"
#include "game/frame/EventManager.h"
#include "game/widgets/UILocalization.h"
#include "tests/game/data/LocalizationFixture.h"

namespace {

using Orvo::Language;
using Orvo::Localization;

class UILocalizationTest : public TestSupport::LocalizationTest {};

TEST_F(UILocalizationTest, LabelsTakeTheirTextWhenActiveAndOnLanguageChanges) {
    Localization* localization = WithDevice("French");
    Engine::GameObject* object = runtime.CreateObject("Label");
    // Inactive while the key is assigned, so "play" is in place when activation fills the label.
    // No label is set by hand: the component must find the one on its own object.
    object->SetActive(false);
    auto* label = AddLabel(object);
    auto* localized = object->AddComponent<Orvo::UILocalization>();
    localized->key = "play";
    object->SetActive(true);
    EXPECT_EQ(label->GetText(), "Jouer");
    EXPECT_EQ(localized->text.Get(), label);

    localization->SetLanguage(Language::German);
    Orvo::EventManager::Instance()->Annouce(Orvo::EventType::OnChangeLanguage);
    Step();
    EXPECT_EQ(label->GetText(), "Spielen");

    object->SetActive(false);
    localization->SetLanguage(Language::English);
    Orvo::EventManager::Instance()->Annouce(Orvo::EventType::OnChangeLanguage);
    Step();
    EXPECT_EQ(label->GetText(), "Spielen");  // unsubscribed while inactive

    Engine::GameObject* other = runtime.CreateObject("Unkeyed");
    auto* untouched = AddLabel(other);
    other->AddComponent<Orvo::UILocalization>();
    EXPECT_EQ(untouched->GetText(), "unchanged");
}

TEST_F(UILocalizationTest, ALabelLeavingAtQuitLogsNothing) {
    WithDevice("English");
    Engine::GameObject* object = runtime.CreateObject("Label");
    AddLabel(object);
    object->AddComponent<Orvo::UILocalization>()->key = "play";
    runtime.Quit();

    // Capturing starts after Quit, so only lines logged by the deactivation count.
    Engine::LogCapture log;
    object->SetActive(false);
    // The streamed front() is evaluated only on failure, when there is a line to show.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

TEST_F(UILocalizationTest, ALabelSetByHandIsTheOneFilled) {
    WithDevice("English");
    Engine::GameObject* button = runtime.CreateObject("Button");
    // Key and caption are both set before activation, so the choice between the two labels is
    // already made when the text is filled in.
    button->SetActive(false);
    auto* own = AddLabel(button);
    auto* caption = AddLabel(runtime.CreateObject("Caption", button));
    auto* localized = button->AddComponent<Orvo::UILocalization>();
    localized->key = "skip";
    localized->text = caption;
    button->SetActive(true);
    EXPECT_EQ(caption->GetText(), "Skip");
    EXPECT_EQ(own->GetText(), "unchanged");
}

}  // namespace

/*
 * Sets up localization tests with a small CSV table in the temp folder and a device that reports a
 * chosen language, which WithDevice must install before the first text is read in a run.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Resources.h"
#include "engine/platform/DesktopDevice.h"
#include "engine/platform/Device.h"
#include "engine/ui/Text.h"
#include "game/data/Localization.h"
#include "tests/game/data/DataFixture.h"

namespace TestSupport {

// Columns: key, note, then one per language value.
constexpr const char* TABLE =
    "key,note,English,Vietnamese,Portuguese,Russian,German,Thai,Korean,French\n"
    "Play Again\n"
    "play,button,Play,Choi,Jogar,Igrat,Spielen,Len,Peulle,Jouer\n"
    "skip,button,Skip,Bo qua,Pular,,,,,\n"
    "short,only two,Short,Ngan\n"
    "empty,nothing,,,\n"
    "\"quoted, key\",x,\"Say \"\"hi\"\"\"\n"
    "skip,again,,,,Propustit\n"
    "digit_group,between digits,\",\",.,.,\xC2\xA0\n"
    "level_n,ribbon,LEVEL {0},MAN {0},FASE {0}\n";

class DeviceWithLanguage : public Engine::DesktopDevice {
public:
    explicit DeviceWithLanguage(std::string language) : language(std::move(language)) {}
    std::string GetLanguage() override { return language; }
    std::string language;
};

/// A localization table of a few languages and a device that reports the one a test picks.
class LocalizationTest : public DataFixture {
protected:
    // DataFixture::NewRun carries this resource root over, so the table is found in later runs
    // too.
    LocalizationTest() {
        Engine::Resources::SetRoot(folder.Path().string());
        std::ofstream(folder / "Localization.csv") << TABLE;
    }
    // A label that still shows "unchanged" has not been given a text.
    static Engine::Text* AddLabel(Engine::GameObject* object) {
        auto* label = object->AddComponent<Engine::Text>();
        label->SetText("unchanged");
        return label;
    }
    // The device is replaced before Instance() is called, so that a Localization created there
    // does not see the previous language.
    Orvo::Localization* WithDevice(const char* language) {
        Engine::Device::Set(std::make_unique<DeviceWithLanguage>(language));
        return Orvo::Localization::Instance();
    }
};

}  // namespace TestSupport

#include "game/data/Localization.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/ProgramState.h"
#include "engine/core/Resources.h"
#include "engine/platform/Device.h"
#include "game/data/PlayerSettings.h"
#include "game/frame/CSVReader.h"
#include "game/frame/EventManager.h"

namespace Orvo {
namespace {

const std::string EMPTY;

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

std::string Localization::ReadTable() {
    std::shared_ptr<Engine::TextAsset> asset = Engine::Resources::LoadText(LOCALIZATION_FILE);
    return asset ? asset->text : std::string();
}

void Localization::Init(std::string_view systemLanguage) {
    LoadTable(ReadTable());
    const Engine::SettingsStore& settings = PlayerSettings::Get();
    if (settings.GetInt(LANGUAGE_CHOSEN_KEY) == 0) {
        ChangeLanguage(systemLanguage);
    } else if (const int stored = settings.GetInt(LANGUAGE_KEY, -1);
               stored >= 0 && stored < static_cast<int>(LANGUAGE_COUNT)) {
        language = static_cast<Language>(stored);
    } else {
        Engine::Log::Warning("LOCALIZATION: stored language {} is none; following the device",
                             stored);
        ChangeLanguage(systemLanguage);
    }
    initialized = true;
}

void Localization::LoadTable(std::string_view text) {
    CSVReader::LoadFromString(text, [this](int index, const std::vector<std::string>& fields) {
        if (index == 0 || fields.empty()) {
            return;
        }
        if (index == 1) {
            Suggested().list.push_back(fields[0]);
            return;
        }
        const size_t first = static_cast<size_t>(startData);
        for (size_t i = 0; i + first < fields.size(); ++i) {
            const std::string& field = fields[i + first];
            if (field.empty()) {
                continue;
            }
            auto [entry, added] = dict.try_emplace(fields[0]);
            if (added) {
                entry->second.resize(fields.size() - first);
            }
            // A later line of the same key may be longer than the one that made the entry.
            if (entry->second.size() <= i) {
                entry->second.resize(i + 1);
            }
            entry->second[i] = field;
        }
    });
}

void Localization::ChangeLanguage(std::string_view systemLanguage) {
    for (size_t i = 0; i < LANGUAGE_COUNT; ++i) {
        const auto value = static_cast<Language>(i);
        if (systemLanguage.find(LanguageName(value)) != std::string_view::npos) {
            SetLanguage(value);
        }
    }
}

void Localization::SetLanguage(Language value) {
    language = value;
    PlayerSettings::Get().SetInt(LANGUAGE_KEY, static_cast<int>(value));
}

void Localization::ChooseLanguage(Language value) {
    if (!initialized) {
        Init(Engine::Device::Get().GetLanguage());
    }
    SetLanguage(value);
    PlayerSettings::Get().SetInt(LANGUAGE_CHOSEN_KEY, 1);
    EventManager::Instance()->Annouce(EventType::OnChangeLanguage);
}

const std::string& Localization::Get(std::string_view key) {
    if (!initialized) {
        Init(Engine::Device::Get().GetLanguage());
    }
    return Find(key);
}

const std::string& Localization::Find(std::string_view key) const {
    auto it = dict.find(key);
    const auto column = static_cast<size_t>(language);
    if (it == dict.end() || column >= it->second.size()) {
        return EMPTY;
    }
    return it->second[column];
}

void Localization::InitSuggest() {
    CSVReader::LoadFromString(ReadTable(), [](int, const std::vector<std::string>&) {});
    Suggested().initialized = true;
}

Localization::Suggestions& Localization::Suggested() {
    static Engine::Global<Suggestions> suggestions;
    return *suggestions;
}

std::vector<std::string> Localization::GetSuggest(std::string_view key) {
    if (!Suggested().initialized) {
        InitSuggest();
    }
    const std::string needle = Lower(key);
    std::vector<std::string> found;
    for (const std::string& entry : Suggested().list) {
        if (Lower(entry).find(needle) != std::string::npos) {
            found.push_back(entry);
        }
    }
    return found;
}

}  // namespace Orvo

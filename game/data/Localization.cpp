/*
 * Loads a CSV table into a map from key to a row of texts, one per language, and answers lookups
 * by the column of the language shown. Get, and through it Format and FormatNumber, runs Init on
 * first use with the device language, while Find reads just what is loaded. Two languages are
 * kept: the one set, which is stored, and the one shown, which ShownLanguage may turn into English
 * when no font can draw it. LoadTable also fills the program-wide suggestion list.
 */
#include "game/data/Localization.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/ProgramState.h"
#include "engine/core/Resources.h"
#include "engine/platform/Device.h"
#include "engine/ui/FontLibrary.h"
#include "game/data/PlayerSettings.h"
#include "game/frame/CSVReader.h"
#include "game/frame/EventManager.h"

namespace Orvo {
namespace {

// Find returns a reference, so a missing text needs an object that outlives the call.
const std::string EMPTY;

std::string Lower(std::string_view text) {
    std::string out(text);
    // The lambda takes unsigned char because std::tolower is undefined for most negative values,
    // which UTF-8 bytes can be where char is signed.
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
    // ChangeLanguage stores LANGUAGE_KEY too, through SetLanguage, so a stored language alone does
    // not prove a pick; LANGUAGE_CHOSEN_KEY does.
    if (settings.GetInt(LANGUAGE_CHOSEN_KEY) == 0) {
        ChangeLanguage(systemLanguage);
    } else if (const int stored = settings.GetInt(LANGUAGE_KEY, -1);
               stored >= 0 && stored < static_cast<int>(LANGUAGE_COUNT)) {
        SetLanguage(static_cast<Language>(stored));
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
        // With startData 2, field 2 lands in column 0 (English) and field 6 in column 4 (German),
        // matching the order of the Language enum.
        const size_t first = static_cast<size_t>(startData);
        for (size_t i = 0; i + first < fields.size(); ++i) {
            const std::string& field = fields[i + first];
            // Skipping an empty field keeps the text an earlier line gave for that column, and a
            // key without any text gets no entry.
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
    shown =
        ShownLanguage(value, Engine::FontLibrary::HasDefaultFont(Engine::FontLibrary::CJK_FONT));
    if (shown != value) {
        Engine::Log::Warning("LOCALIZATION: no font draws {}; the texts show in English",
                             LanguageName(value));
    }
    // The language set is stored, not the one shown, so a later run that has the font shows it
    // again.
    PlayerSettings::Get().SetInt(LANGUAGE_KEY, static_cast<int>(value));
}

void Localization::ChooseLanguage(Language value) {
    // Init has to come before SetLanguage: while LANGUAGE_CHOSEN_KEY is unset it may apply the
    // device language, which would replace the pick.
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
    const auto column = static_cast<size_t>(shown);
    // A row can be shorter than the enum: with three texts, Korean (column 6) is past the end and
    // gives the empty string.
    if (it == dict.end() || column >= it->second.size()) {
        return EMPTY;
    }
    return it->second[column];
}

std::string Localization::Format(std::string_view key, std::string_view argument) {
    std::string text = Get(key);
    if (const size_t at = text.find("{0}"); at != std::string::npos) {
        text.replace(at, 3, argument);
    }
    return text;
}

std::string Localization::FormatNumber(int64_t value) {
    std::string digits = std::to_string(value);
    const std::string& separator = Get(DIGIT_GROUP_KEY);
    // Skips the minus sign, so -250 stays whole. Working from the right keeps the positions still
    // to come valid: -1234567 becomes -1234,567 and then -1,234,567.
    const size_t first = value < 0 ? 1 : 0;
    for (size_t at = digits.size(); at > first + 3; at -= 3) {
        digits.insert(at - 3, separator);
    }
    return digits;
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
    // An empty key gives an empty needle, which every entry contains, so the whole list comes
    // back.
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

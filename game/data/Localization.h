#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/data/Language.h"
#include "game/frame/Singleton.h"

namespace Orvo {

/// Turns text keys into the player's language from the shipped table "Localization"; the
/// language is the one the player chose, else it follows the device language when the table
/// is first needed.
class Localization : public Singleton<Localization> {
public:
    static constexpr const char* LANGUAGE_KEY = "LANGUAGE_KEY";
    /// Set once the player picked a language: from then on the device's does not count.
    static constexpr const char* LANGUAGE_CHOSEN_KEY = "LANGUAGE_CHOSEN";
    static constexpr const char* LOCALIZATION_FILE = "Localization";
    /// The table's text that goes between groups of three digits.
    static constexpr const char* DIGIT_GROUP_KEY = "digit_group";

    /// Loads the table, then picks the player's chosen language or else the one named by
    /// `systemLanguage`.
    void Init(std::string_view systemLanguage);
    /// Sets the last language whose name `systemLanguage` contains; none matching keeps it.
    void ChangeLanguage(std::string_view systemLanguage);
    /// Sets the language and stores its value under LANGUAGE_KEY.
    void SetLanguage(Language value);
    /// The player's pick: sets and stores it above the device language, for this run and the
    /// next ones, and announces OnChangeLanguage so open screens relabel.
    void ChooseLanguage(Language value);
    Language CurrentLanguage() const { return language; }
    /// The language the texts come in (see ShownLanguage).
    Language DisplayLanguage() const { return shown; }
    bool Initialized() const { return initialized; }

    /// The key's text in the current language (loading the table first if needed); empty
    /// when there is none. There is no fallback to another language.
    const std::string& Get(std::string_view key);
    /// The same lookup in what is loaded, without loading.
    const std::string& Find(std::string_view key) const;
    /// The key's text with "{0}" replaced by `argument` ("Niveau {0}" -> "Niveau 5").
    std::string Format(std::string_view key, std::string_view argument);
    /// A count written the way the language groups its digits ("1,250", "1.250", "1 250").
    std::string FormatNumber(int64_t value);
    /// Adds one table text: line 0 a header, line 1 a suggestion, then key, note, texts.
    void LoadTable(std::string_view text);

    /// Reads the table once more without using it and marks the suggestions initialised.
    static void InitSuggest();
    /// The suggestions whose lower-case form contains the lower-case `key`, in list order.
    static std::vector<std::string> GetSuggest(std::string_view key);

private:
    struct StringHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    static std::string ReadTable();

    bool initialized = false;
    std::unordered_map<std::string, std::vector<std::string>, StringHash, std::equal_to<>> dict;
    int startData = 2;
    Language language = Language::English;
    Language shown = Language::English;

    // Program-wide: the first table read fills it, whichever Localization reads it.
    struct Suggestions {
        std::vector<std::string> list;
        bool initialized = false;
    };
    static Suggestions& Suggested();
};

}  // namespace Orvo

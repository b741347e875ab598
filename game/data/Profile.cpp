/*
 * Holds the player's record in memory and keeps it in one encoded file. The setters change the
 * record and call RequestSave; LateUpdate then writes it if it is marked as modified, so several
 * changes between two updates cost one write, and a pause writes at once. Initialize reads the
 * file or starts a new record, then ApplyLoadFixes brings values into range and fits the skins to
 * the catalog. Saving goes from UserData through JSON and SaveFileCodec to the file, and loading
 * takes the same path backwards.
 */
#include "game/data/Profile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/ProgramState.h"
#include "engine/core/Random.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Device.h"
#include "game/data/Config.h"
#include "game/data/Localization.h"
#include "game/data/SaveFileCodec.h"
#include "game/data/SkinCatalog.h"
#include "game/frame/EventManager.h"
#include "game/frame/MathUtils.h"

namespace Orvo {
namespace {

constexpr std::string_view COIN_SOUND = "coin_collect";
constexpr std::string_view UNSAVED_KEY = "progress_not_saved";

void Announce(EventType type) {
    EventManager::Instance()->Annouce(type);
}

std::function<void(std::string_view)>& SoundEffectPlayer() {
    static Engine::Global<std::function<void(std::string_view)>> play;
    return *play;
}

void PlayCoinSound() {
    // The function is empty until SetSoundEffectPlayer installs one, and calling an empty
    // std::function throws.
    if (const auto& play = SoundEffectPlayer()) {
        play(COIN_SOUND);
    }
}

}  // namespace

void Profile::SetSoundEffectPlayer(std::function<void(std::string_view key)> play) {
    SoundEffectPlayer() = std::move(play);
}

std::filesystem::path Profile::SavePath() {
    // Joining strings adds no separator, so it must come from the folder's text or from SAVE_FILE.
    return Engine::DataFolder::Get().string() + std::string(SAVE_FILE);
}

std::optional<size_t> Profile::FindSkin(std::string_view id) {
    const SkinCatalog* catalog = SkinCatalog::Get();
    return catalog ? catalog->Find(id) : std::nullopt;
}

void Profile::LateUpdate() {
    if (!modifed) {
        return;
    }
    // Cleared before the write, so a failed write is not repeated at every update; the next change
    // marks the record again.
    modifed = false;
    Write();
}

void Profile::OnApplicationPause(bool paused) {
    if (paused) {
        LateUpdate();
    }
}

void Profile::SetCoinAmount(int value) {
    // Compared before the new value is stored; a rise plays the sound, while spending or an
    // unchanged amount is silent.
    if (value > data.nCoins) {
        PlayCoinSound();
    }
    data.nCoins = value;
    Announce(EventType::CoinAmountChanged);
    RequestSave();
}

void Profile::AddCoins(int amount) {
    SetCoinAmount(MathUtils::SaturatingAdd(data.nCoins, amount));
}

void Profile::SetKeyAmount(int value) {
    if (value > data.keyAmount) {
        PlayCoinSound();
    }
    data.keyAmount = value;
    RequestSave();
}

void Profile::AddKeys(int amount) {
    SetKeyAmount(MathUtils::SaturatingAdd(data.keyAmount, amount));
}

void Profile::SetLevel(int value) {
    data.level = std::clamp(value, 1, MAX_LEVEL);
    RequestSave();
}

void Profile::AddLevels(int step) {
    // Added in 64 bits, since the level plus a large step could overflow int. Level 5 with step
    // -10 gives -5, which is clamped to 1.
    const int64_t next = int64_t{data.level} + step;
    SetLevel(static_cast<int>(std::clamp<int64_t>(next, 1, MAX_LEVEL)));
}

void Profile::SetRWLevel(int value) {
    data.rwLevel = value;
    RequestSave();
}

void Profile::SetBuyCount(int value) {
    data.buyCount = value;
    RequestSave();
}

void Profile::CountPurchase() {
    SetBuyCount(MathUtils::SaturatingAdd(data.buyCount, 1));
}

void Profile::SetCharacterSkinName(std::string id) {
    data.characterSkin = std::move(id);
    // The cached catalog index must follow the id; it is empty when there is no catalog.
    characterSkin = FindSkin(data.characterSkin);
    Announce(EventType::CharacterSkinChanged);
    RequestSave();
}

int Profile::CharacterPrice() const {
    const auto& prices = Config::SkinPrices;
    const size_t last = prices.size() - 1;
    // No purchases cost 300, two cost 900, and five or more stay at 1800. A negative count is
    // raised to 0 before the cast, which would otherwise make it huge and pick the last price.
    return prices[std::min(static_cast<size_t>(std::max(data.buyCount, 0)), last)];
}

bool Profile::CharacterSkinOwned(std::string_view id) const {
    return std::any_of(data.characterSkins.begin(), data.characterSkins.end(),
                       [id](const std::string& owned) { return owned.find(id) != owned.npos; });
}

// The results are catalog positions, not ids, and the list is empty when there is no catalog.
std::vector<size_t> Profile::GetAvailableSkins() const {
    std::vector<size_t> available;
    if (const SkinCatalog* catalog = SkinCatalog::Get()) {
        for (size_t i = 0; i < catalog->SkinCount(); ++i) {
            if (!CharacterSkinOwned(catalog->SkinId(i))) {
                available.push_back(i);
            }
        }
    }
    return available;
}

std::optional<size_t> Profile::RandomizeRewardedSkin() {
    const std::vector<size_t> available = GetAvailableSkins();
    if (available.empty()) {
        return std::nullopt;
    }
    RequestSave();
    return available[Engine::Random::Range(0, static_cast<int>(available.size()))];
}

void Profile::AddCharacterSkin(std::string id) {
    if (CharacterSkinOwned(id)) {
        return;
    }
    data.characterSkins.push_back(std::move(id));
    RequestSave();
}

size_t Profile::OwnedBoxCount() const {
    // Boxes dropped from the list live on as a number, so the total needs both parts.
    return static_cast<size_t>(data.earlierBoxes) + data.boxes.size();
}

size_t Profile::UnlockBox(std::string name) {
    data.boxes.push_back(BoxItem{std::move(name), false});
    CountEarlyBoxes();
    RequestSave();
    // Trimming removes from the front, so the new box is still last. The index holds until a later
    // trim shifts the list.
    return data.boxes.size() - 1;
}

void Profile::CountEarlyBoxes() {
    if (data.boxes.size() <= LISTED_BOXES) {
        return;
    }
    // Only the number of the older boxes still matters to the game, and a list that grows
    // with every box would one day make a save file too large to read.
    const size_t counted = data.boxes.size() - LISTED_BOXES;
    // The oldest boxes are at the front. With three more than LISTED_BOXES, the first three go and
    // earlierBoxes rises by three.
    data.boxes.erase(data.boxes.begin(), data.boxes.begin() + static_cast<ptrdiff_t>(counted));
    data.earlierBoxes = MathUtils::SaturatingAdd(
        data.earlierBoxes, static_cast<int32_t>(std::min<size_t>(counted, INT32_MAX)));
}

void Profile::UpgradeBox(size_t index) {
    if (index >= data.boxes.size()) {
        Engine::Log::Error("PROFILE: no box {} to upgrade ({} owned)", index, data.boxes.size());
        return;
    }
    data.boxes[index].upgraded = true;
    RequestSave();
}

void Profile::Initialize() {
    // A later call that finds no readable file keeps the record in memory, because loaded is
    // already set; a new record is started just on the first load.
    if (std::optional<UserData> read = ReadSaveFile()) {
        data = std::move(*read);
    } else if (!loaded) {
        data = UserData{};
        data.firstOpenTime = UserData::Now();
        RequestSave();
    }
    loaded = true;
    ApplyLoadFixes();
}

std::optional<UserData> Profile::ReadSaveFile() const {
    const std::filesystem::path file = SavePath();
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        Engine::Log::Info("PROFILE: no save file at {}; starting a new record", file.string());
        return std::nullopt;
    }
    std::string error;
    std::optional<std::string> text = Engine::ReadFile(file, &error, SaveFileCodec::FILE_LIMIT);
    // Stays empty unless reading, decoding and parsing all succeed. Whichever step fails leaves
    // its reason in error, and the single check below handles them all.
    std::optional<UserData> record;
    if (!text) {
        error = "unreadable: " + error;
    } else if (SaveCodecResult decoded = SaveFileCodec::Decode(*text, SaveFileCodec::Passphrase());
               !decoded.ok) {
        error = decoded.error;
    } else if (record = UserData::FromJson(decoded.text, &error); !record) {
        error = "not a save record: " + error;
    }
    if (!record) {
        // Every unreadable file is kept, so a wrong pass phrase or a bad disk does not
        // silently cost the player their progress.
        const auto kept = Engine::AtomicFile::KeepAside(file);
        Engine::Log::Warning("PROFILE: {}: {}; starting a new record (the old file is kept as {})",
                             file.string(), error,
                             kept ? kept->filename().string() : std::string("nothing"));
    }
    return record;
}

// Changes the record without calling RequestSave, so these repairs reach the file with the next
// save that something else requests.
void Profile::ApplyLoadFixes() {
    data.level = std::clamp(data.level, 1, MAX_LEVEL);
    // OwnedBoxCount casts this to size_t, where a negative number would become a huge count.
    data.earlierBoxes = std::max(data.earlierBoxes, 0);
    CountEarlyBoxes();
    characterSkin = FindSkin(data.characterSkin);
    const SkinCatalog* catalog = SkinCatalog::Get();
    if (!catalog || catalog->SkinCount() == 0) {
        return;  // nothing to check the skins against yet: they stay as saved
    }
    // The owned list is filled before the worn skin is chosen, so front() below has an element to
    // return.
    if (data.characterSkins.empty()) {
        data.characterSkins.push_back(catalog->SkinId(0));
    }
    if (data.characterSkin.empty()) {
        data.characterSkin = data.characterSkins.front();
    }
    // Looked up again because the id may just have been filled in; the lookup above serves the
    // early return.
    characterSkin = FindSkin(data.characterSkin);
}

void Profile::Write() const {
    SaveCodecResult encoded = SaveFileCodec::Encode(data.ToJson(), SaveFileCodec::Passphrase());
    if (!encoded.ok) {
        // Once a run, as for a failed write: the record is tried again at every change.
        if (!toldUnsaved) {
            Engine::Log::Error("PROFILE: the record could not be encoded: {}; the last save stays",
                               encoded.error);
        }
        // Must follow the log check, which reads the flag this call sets; the other way round the
        // error would not be logged.
        TellUnsaved();
    } else if (!Engine::AtomicFile::Write(SavePath(), encoded.text)) {
        TellUnsaved();
    }
}

// Shows the message at most once per Profile, however many writes fail, since nothing here lowers
// the flag again.
void Profile::TellUnsaved() const {
    if (!toldUnsaved) {
        toldUnsaved = true;
        Engine::Device::Get().ShowToast(Localization::Instance()->Get(UNSAVED_KEY));
    }
}

}  // namespace Orvo

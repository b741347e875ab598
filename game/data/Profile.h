#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/UserData.h"
#include "game/frame/Singleton.h"

namespace Orvo {

/// What the game remembers about the player between runs, kept in the encrypted save file.
/// Changes are written whole at the profile's step of the frame they happen in, once per
/// frame at most. When the file cannot be written the player is told once per run (a toast).
class Profile : public Singleton<Profile> {
public:
    /// Appended to the data folder's path.
    static constexpr std::string_view SAVE_FILE = "/save.dat";

    void Awake() override { Initialize(); }
    /// Writes the record when something changed since the last write.
    void LateUpdate() override;
    /// Writes a pending change at once: an application in the background may be ended
    /// without another frame.
    void OnApplicationPause(bool paused) override;

    int CoinAmount() const { return data.nCoins; }
    /// Plays "coin_collect" when raised, always announces CoinAmountChanged, saves.
    void SetCoinAmount(int value);
    /// SetCoinAmount(coins + amount), stopping at the ends of the range.
    void AddCoins(int amount);
    int KeyAmount() const { return data.keyAmount; }
    /// Plays "coin_collect" when raised, saves.
    void SetKeyAmount(int value);
    /// SetKeyAmount(keys + amount), stopping at the ends of the range.
    void AddKeys(int amount);
    /// Highest level number; the next one is still a number (the progress bar shows it).
    static constexpr int MAX_LEVEL = std::numeric_limits<int>::max() - 1;

    int Level() const { return data.level; }
    /// Sets the level, kept within 1..MAX_LEVEL.
    void SetLevel(int value);
    /// Moves the level by `step`, stopping at 1 and MAX_LEVEL instead of wrapping.
    void AddLevels(int step);
    int RWLevel() const { return data.rwLevel; }
    void SetRWLevel(int value);
    int BuyCount() const { return data.buyCount; }
    void SetBuyCount(int value);
    /// One more skin bought; the count stops at the top of its range.
    void CountPurchase();
    const std::string& CharacterSkinName() const { return data.characterSkin; }
    /// Re-derives CharacterSkin, announces CharacterSkinChanged, saves.
    void SetCharacterSkinName(std::string id);
    /// Catalogue index of the skin in use (the shop's lookup of CharacterSkinName).
    std::optional<size_t> CharacterSkin() const { return characterSkin; }
    void SetCharacterSkin(std::optional<size_t> index) { characterSkin = index; }
    LocalTime FirstOpenTime() const { return data.firstOpenTime; }
    /// The newest boxes kept by name and state; older ones are only counted. Far more than
    /// the shelf shows, and a small part of the save file.
    static constexpr size_t LISTED_BOXES = 600;
    /// The live list of the newest owned boxes, oldest first: all of them up to LISTED_BOXES.
    std::vector<BoxItem>& OwnedBoxes() { return data.boxes; }
    /// Every box owned, listed or not.
    size_t OwnedBoxCount() const;
    int CharacterSkinAmount() const { return static_cast<int>(data.characterSkins.size()); }
    /// Price of the next skin bought in the shop.
    int CharacterPrice() const;
    const UserData& Data() const { return data; }

    /// Marks the record for writing at this frame's profile step.
    void RequestSave() { modifed = true; }
    bool IsSavePending() const { return modifed; }
    /// True when an owned id contains `id` (a containing match, as the shop has always used).
    bool CharacterSkinOwned(std::string_view id) const;
    /// Catalogue indices of the skins not owned, in shop order.
    std::vector<size_t> GetAvailableSkins() const;
    /// One of GetAvailableSkins() drawn uniformly; nothing when every skin is owned.
    std::optional<size_t> RandomizeRewardedSkin();
    /// Adds an id to the owned skins unless CharacterSkinOwned.
    void AddCharacterSkin(std::string id);
    /// Adds a box (names may repeat) and returns its index in OwnedBoxes(); past LISTED_BOXES
    /// the oldest listed one is only counted from then on.
    size_t UnlockBox(std::string name);
    /// Marks the box at `index` of OwnedBoxes() upgraded.
    void UpgradeBox(size_t index);
    /// Loads the record from the save file again, as at creation.
    void Initialize();
    /// Keeps the level in range and, once a catalogue is registered, gives the player its first
    /// skin and wears the first owned skin when none is worn.
    void ApplyLoadFixes();

    /// Sets what plays a sound effect by key; the sound manager installs SoundManager::PlaySFX.
    /// Empty: no sound.
    static void SetSoundEffectPlayer(std::function<void(std::string_view key)> play);

    /// The save file of this run.
    static std::filesystem::path SavePath();
    /// The shop's lookup: the skin with this id, else the first skin; nothing for an empty
    /// catalogue.
    static std::optional<size_t> FindSkin(std::string_view id);

private:
    std::optional<UserData> ReadSaveFile() const;
    void CountEarlyBoxes();
    void Write() const;
    void TellUnsaved() const;

    UserData data;
    std::optional<size_t> characterSkin;
    bool modifed = false;
    bool loaded = false;
    // The player hears once per run that the save file cannot be written.
    mutable bool toldUnsaved = false;
};

}  // namespace Orvo

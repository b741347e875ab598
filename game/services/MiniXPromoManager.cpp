/*
 * Chooses which promoted app to show and gets its video ready to play. Init takes the list from a
 * download, the cache or the shipped resource, and Load then starts the rotation. Rotate and
 * Search look for the next item with a playable video and fetch a missing one on the way; the
 * result is showableOne. PrepareVideo turns that into showingOne and waits for the player, after
 * which PlayVideo works, and StopVideo moves the rotation on. Awake must come before Init, since
 * it creates the HTTP client that downloads use.
 */
#include "game/services/MiniXPromoManager.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneRuntime.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "game/data/Config.h"
#include "game/data/PlayerSettings.h"
#include "game/frame/Utils.h"

namespace Orvo {
namespace {

namespace fs = std::filesystem;
using Engine::Log;

constexpr size_t MAX_VERSION_FILE_BYTES = 64;

// The version a version file holds: decimal digits, maybe with surrounding white space.
std::optional<int> ParseVersion(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    const size_t last = text.find_last_not_of(" \t\r\n");
    if (first == text.npos) {
        return std::nullopt;
    }
    // Only the outer white space goes: " 12\n" gives 12, while "12 3" and "12a" are refused
    // because the parse stops before the end.
    text = text.substr(first, last - first + 1);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

void RemoveQuietly(const fs::path& path) {
    std::error_code ec;
    // The error code keeps remove from throwing; a file that is already gone is no problem for the
    // callers.
    fs::remove(path, ec);
}

}  // namespace

void MiniXPromoManager::VisitFields(Engine::FieldVisitor& v) {
    v.Field("listTimeoutSeconds", listTimeoutSeconds);
    v.Field("videoTimeoutSeconds", videoTimeoutSeconds);
}

void MiniXPromoManager::Awake() {
    // The player sits on a child object of its own and loops, so a promotion runs until StopVideo.
    Engine::GameObject* holder = Engine::CreateGameObject("XPromoVideoPlayer", GetGameObject());
    auto* player = holder->AddComponent<Engine::VideoPlayer>();
    player->SetLooping(true);
    videoPlayer = player;
    http = std::make_unique<Engine::HttpClient>();
}

fs::path MiniXPromoManager::Folder() {
    return Engine::DataFolder::Get() / FOLDER;
}

void MiniXPromoManager::Init(const std::string& url, int version) {
    if (started) {
        return;
    }
    started = true;
    std::error_code ec;
    // A folder that cannot be made is only logged, because the shipped list and clips do not need
    // it.
    fs::create_directories(Folder(), ec);
    if (ec) {
        Log::Warning("XPROMO: cannot create {}: {}", Folder().string(), ec.message());
    }
    // Before this run's first download: what is left half-written here is a killed run's.
    Engine::AtomicFile::RemoveLeftovers(Folder());
    Engine::HttpClient::RemoveParts(Folder());
    const int localVersion = PlayerSettings::Get().GetInt(CONFIG_VERSION_KEY, -1);
    // Without a stored version localVersion is -1. With 7 stored, an offered 7 or 6 stays local
    // and an 8 is downloaded.
    if (localVersion >= version || url.empty()) {
        LoadLocal(localVersion);
    } else {
        DownloadList(url, version, localVersion);
    }
}

const MiniXPromoItem* MiniXPromoManager::Item(int index) const {
    // Search relies on the null for an index past the end to know that its pass is over.
    if (!list || index < 0 || index >= static_cast<int>(list->items.size())) {
        return nullptr;
    }
    return &list->items[static_cast<size_t>(index)];
}

const MiniXPromoItem* MiniXPromoManager::ShowableOne() const {
    return Config::Instance()->MiniXPromoEnabled() ? Item(showableOne) : nullptr;
}

void MiniXPromoManager::LoadLocal(int localVersion) {
    // A cached list counts only when it is newer than the one shipped with the game; at an equal
    // version the shipped one wins.
    if (localVersion > MINI_XPROMO_EMBEDDED_CONFIG_VERSION) {
        const fs::path cached = Folder() / CONFIG_FILE;
        const auto text = Engine::ReadFile(cached, nullptr, MAX_LIST_BYTES);
        if (text && Load(*text)) {
            return;
        }
        Log::Warning("XPROMO: {}: no usable cached list; using the shipped one", cached.string());
    }
    LoadEmbedded();
}

bool MiniXPromoManager::LoadEmbedded() {
    const auto text = Engine::Resources::LoadText(EMBEDDED_CONFIG);
    return text && Load(text->text);
}

void MiniXPromoManager::DownloadList(const std::string& url, int version, int localVersion) {
    Engine::Ref<MiniXPromoManager> self(this);
    http->Get(url, listTimeoutSeconds, MAX_LIST_BYTES,
              [self, url, version, localVersion](const Engine::HttpResponse& response) {
                  if (!response.Ok()) {
                      Log::Warning("XPROMO: {}: {}; using the cached or shipped list", url,
                                   response.error);
                  }
                  // The answer may come after this component is gone, so the reference is tested
                  // before use.
                  if (self) {
                      self->OnListDownloaded(response, version, localVersion);
                  }
              });
}

void MiniXPromoManager::OnListDownloaded(const Engine::HttpResponse& response, int version,
                                         int localVersion) {
    if (!response.Ok()) {
        LoadLocal(localVersion);
        return;
    }
    if (!Load(response.body)) {
        // Nothing of a bad download is kept; the list the player already has still shows.
        LoadLocal(localVersion);
        return;
    }
    // The order matters: the cleaning reads the old list from the cache file, so it must run
    // before the new text is written over it. The version number goes last, so a run killed before
    // that point still has the old number and downloads the list again.
    CleanCache(*list);
    Engine::AtomicFile::Write(Folder() / CONFIG_FILE, response.body);
    PlayerSettings::Get().SetInt(CONFIG_VERSION_KEY, version);
    Log::Info("XPROMO: list version {} downloaded and cached", version);
}

bool MiniXPromoManager::Load(std::string_view json) {
    std::optional<MiniXPromoList> parsed = MiniXPromoList::Parse(json);
    // A list that does not parse leaves the current list and rotation as they were.
    if (!parsed) {
        return false;
    }
    for (auto it = parsed->items.rbegin(); it != parsed->items.rend(); ++it) {
        InitItem(*it);
    }
    list = std::move(parsed);
    // Starting past the end makes Rotate wrap to the first item: with 3 items, 3 + 1 >= 3 gives 0.
    iActive = static_cast<int>(list->items.size());
    rotateState = RotateState::None;
    Rotate();
    return true;
}

void MiniXPromoManager::InitItem(MiniXPromoItem& item) const {
    if (item.Embbeded()) {
        item.FilePath = EMBEDDED_FOLDER + item.file;
        item.Available = true;
        return;
    }
    item.FilePath = (Folder() / item.file).string();
    item.VersionFile = item.FilePath + ".version";
    item.Available = false;
    std::error_code ec;
    // The version file marks a finished download, so a video without one counts as missing.
    if (!fs::exists(item.FilePath, ec) || !fs::exists(item.VersionFile, ec)) {
        return;
    }
    const auto text = Engine::ReadFile(item.VersionFile, nullptr, MAX_VERSION_FILE_BYTES);
    const std::optional<int> cached = text ? ParseVersion(*text) : std::nullopt;
    if (!cached) {
        // A damaged version file only costs the video's download again.
        Log::Warning("XPROMO: {}: not a version number; the video is fetched again",
                     item.VersionFile);
        return;
    }
    // A cached version 3 serves an item of version 3 or 2; an item of version 4 is fetched again.
    item.Available = *cached >= item.version;
}

void MiniXPromoManager::CleanCache(const MiniXPromoList& next) const {
    const auto text = Engine::ReadFile(Folder() / CONFIG_FILE, nullptr, MAX_LIST_BYTES);
    // Parse refuses names that could leave the folder, so only its own files are deleted.
    const std::optional<MiniXPromoList> previous =
        text ? MiniXPromoList::Parse(*text) : std::nullopt;
    if (!previous) {
        return;
    }
    for (const MiniXPromoItem& old : previous->items) {
        // Items are matched by file name alone, so a video whose version or app changed stays on
        // disk and InitItem judges it by its version file.
        const bool kept =
            std::any_of(next.items.begin(), next.items.end(),
                        [&old](const MiniXPromoItem& i) { return i.file == old.file; });
        // Shipped clips have no files in this folder to delete.
        if (!kept && !old.Embbeded()) {
            RemoveQuietly(Folder() / old.file);
            RemoveQuietly(Folder() / (old.file + ".version"));
        }
    }
}

void MiniXPromoManager::Rotate() {
    // While a search waits for a download the state stays Finding, and a second search would move
    // iActive under it.
    if (!Available() || rotateState == RotateState::Finding) {
        return;
    }
    iActive = iActive + 1 >= static_cast<int>(list->items.size()) ? 0 : iActive + 1;
    rotateState = RotateState::Finding;
    Search();
}

void MiniXPromoManager::Search() {
    // One pass runs from iActive to the end of the list and does not wrap. When it finds nothing,
    // iActive is left at the list's size, so the next Rotate begins at the first item. While a
    // download is pending, showableOne keeps its earlier value, so the previous promotion can
    // still be shown.
    for (;; ++iActive) {
        const MiniXPromoItem* item = Item(iActive);
        if (!item) {
            showableOne = -1;
            rotateState = RotateState::None;
            return;
        }
        if (item->Available) {
            showableOne = iActive;
            rotateState = RotateState::Found;
            return;
        }
        // A shipped clip that is unavailable failed to load: nothing to fetch.
        if (!item->Embbeded() && !Utils::Instance()->IsAppInstalled(item->packageName)) {
            DownloadVideo(iActive);
            return;
        }
    }
}

void MiniXPromoManager::DownloadVideo(int index) {
    const MiniXPromoItem& item = list->items[static_cast<size_t>(index)];
    // The old version file must go before the video is replaced; otherwise a run killed in between
    // could leave a video next to a version number that is not its own.
    RemoveQuietly(item.VersionFile);
    Engine::Ref<MiniXPromoManager> self(this);
    http->Download(item.videoUrl, item.FilePath, videoTimeoutSeconds, MAX_VIDEO_BYTES,
                   [self, index](const Engine::HttpResponse& response) {
                       if (self) {
                           self->OnVideoDownloaded(index, response);
                       }
                   });
}

void MiniXPromoManager::OnVideoDownloaded(int index, const Engine::HttpResponse& response) {
    // The index was taken from the list when the download began, so the list must not be replaced
    // while one is pending.
    MiniXPromoItem& item = list->items[static_cast<size_t>(index)];
    if (!response.Ok()) {
        Log::Warning("XPROMO: {}: {}; '{}' is skipped", item.videoUrl, response.error, item.id);
    } else if (Engine::AtomicFile::Write(item.VersionFile, std::to_string(item.version))) {
        item.Available = true;
        Log::Info("XPROMO: video of '{}' version {} downloaded", item.id, item.version);
    }
    if (item.Available) {
        showableOne = index;
        rotateState = RotateState::Found;
        return;
    }
    // The state is still Finding here, so the search goes on directly; Rotate would return at
    // once.
    ++iActive;
    Search();
}

void MiniXPromoManager::PrepareVideo() {
    if (showableOne < 0 || !Config::Instance()->MiniXPromoEnabled()) {
        return;
    }
    // Repeated calls are harmless: nothing restarts while a video is being prepared or when the
    // chosen one is ready.
    if (videoState == VideoState::Preparing ||
        (videoState == VideoState::Prepared && showableOne == showingOne)) {
        return;
    }
    Engine::VideoPlayer* player = videoPlayer.Get();
    MiniXPromoItem& item = list->items[static_cast<size_t>(showableOne)];
    if (!player) {
        return;
    }
    if (item.Embbeded()) {
        auto clip = Engine::Resources::Load<Engine::VideoClip>(item.FilePath);
        if (!clip) {
            // The loader said why, once: the item leaves this run's rotation.
            item.Available = false;
            // Picks another item but does not prepare it; that takes a further PrepareVideo call.
            Rotate();
            return;
        }
        player->SetClip(std::move(clip));
    } else {
        player->SetUrl(item.FilePath);
    }
    videoState = VideoState::Preparing;
    // Set before the routine starts, because its timeout warning looks the item up by this index.
    showingOne = showableOne;
    Engine::RoutineScheduler::Current().Start(this, WaitForPreparation());
}

Engine::Routine MiniXPromoManager::WaitForPreparation() {
    // The player can disappear during the waits, so the reference is tested again on each turn.
    // Without a player the loop runs into the timeout.
    const Engine::Ref<Engine::VideoPlayer> player = videoPlayer;
    if (player) {
        player->Prepare();
    }
    // Summed in float like the steps themselves: the twentieth 0.1 s step already exceeds
    // the limit.
    float waited = 0;
    for (;;) {
        if (player && player->isPrepared()) {
            videoState = VideoState::Prepared;
            co_return;
        }
        if (waited > PREPARE_TIMEOUT) {
            Log::Warning("XPROMO: '{}' did not prepare within {} s; no promotion this run",
                         Item(showingOne)->id, PREPARE_TIMEOUT);
            // Cleared only after the warning, which needs the item. videoState stays Preparing,
            // and that is what makes later PrepareVideo calls return at once.
            showingOne = -1;
            rotateState = RotateState::None;
            co_return;
        }
        co_await Engine::WaitRealtime(0.1);
        waited += 0.1f;
    }
}

void MiniXPromoManager::PlayVideo() {
    Engine::VideoPlayer* player = videoPlayer.Get();
    // A call before the video is prepared does nothing and is not remembered, so the caller has to
    // ask again.
    if (videoState == VideoState::Prepared && player && !player->isPlaying()) {
        player->Play();
    }
}

void MiniXPromoManager::StopVideo() {
    // Whenever it plays: a video left running behind the game would keep its thread busy.
    if (Engine::VideoPlayer* player = videoPlayer.Get(); player && player->isPlaying()) {
        player->Stop();
    }
    // Moves on even when nothing was playing. With a single available item the rotation comes back
    // to it, and PrepareVideo then finds it still prepared.
    Rotate();
}

}  // namespace Orvo

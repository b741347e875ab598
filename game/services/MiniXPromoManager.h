#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/platform/HttpClient.h"
#include "engine/routine/Routine.h"
#include "engine/video/VideoPlayer.h"
#include "game/frame/Singleton.h"
#include "game/services/MiniXPromoList.h"

namespace Orvo {

/// Keeps the list of our other games that the home screen's small tile promotes: the shipped
/// list, or a newer one the remote configuration names, downloaded and cached with each game's
/// video under "MiniXPromo/" in the data folder; picks the next game to show (the search does
/// not wrap past the end of the list) and prepares its video.
///
/// Downloads run on worker threads; their results, like everything else here, are handled on
/// the main thread. Paths built from a downloaded list never leave the cross-promotion folder.
/// Lifetime: destroying the manager cancels its downloads; their callbacks never run.
class MiniXPromoManager : public Singleton<MiniXPromoManager> {
public:
    enum class RotateState { None = 0, Finding = 1, Found = 2 };
    enum class VideoState { None = 0, Preparing = 1, Prepared = 2 };

    static constexpr const char* FOLDER = "MiniXPromo";
    static constexpr const char* CONFIG_FILE = "Config.json";
    static constexpr const char* CONFIG_VERSION_KEY = "MiniXPromoConfigVersion";
    static constexpr const char* EMBEDDED_CONFIG = "XPromo/Mini/Config";
    static constexpr const char* EMBEDDED_FOLDER = "XPromo/Mini/";
    static constexpr int MINI_XPROMO_EMBEDDED_CONFIG_VERSION = 2;
    /// Seconds a video may take to prepare before this run gives up on the widget.
    static constexpr float PREPARE_TIMEOUT = 2.0f;
    static constexpr size_t MAX_LIST_BYTES = 1u << 20;
    static constexpr size_t MAX_VIDEO_BYTES = 20u << 20;

    /// Seconds the list's and a video's download may take in all.
    double listTimeoutSeconds = 15;
    double videoTimeoutSeconds = 60;

    MiniXPromoManager() = default;

    void VisitFields(Engine::FieldVisitor& v) override;
    void Awake() override;

    /// Loads the list (downloading it when `version` is newer than the cached one and `url`
    /// is set) and starts the search for a game to show. Runs once.
    void Init(const std::string& url, int version);

    /// The list is loaded and has an item array.
    bool Available() const { return list.has_value(); }
    /// The game chosen to show next, while the feature is enabled.
    const MiniXPromoItem* ShowableOne() const;
    /// The game whose video is in the player.
    const MiniXPromoItem* ShowingOne() const { return Item(showingOne); }
    bool VideoPrepared() const { return videoState == VideoState::Prepared; }
    RotateState GetRotateState() const { return rotateState; }
    VideoState GetVideoState() const { return videoState; }
    int ActiveIndex() const { return iActive; }
    const MiniXPromoList* List() const { return list ? &*list : nullptr; }
    Engine::VideoPlayer* Player() const { return videoPlayer.Get(); }
    /// The cross-promotion folder.
    static std::filesystem::path Folder();

    /// Gives the player the chosen game's video and prepares it (within PREPARE_TIMEOUT).
    void PrepareVideo();
    void PlayVideo();
    /// Stops the video and moves on to the next game.
    void StopVideo();
    /// Starts the search for the next game to show, from the one after the current one.
    void Rotate();

private:
    const MiniXPromoItem* Item(int index) const;
    void LoadLocal(int localVersion);
    bool LoadEmbedded();
    void DownloadList(const std::string& url, int version, int localVersion);
    void OnListDownloaded(const Engine::HttpResponse& response, int version, int localVersion);
    /// Reads a list document and starts the search; false when it is not a valid list.
    bool Load(std::string_view json);
    void InitItem(MiniXPromoItem& item) const;
    void CleanCache(const MiniXPromoList& next) const;
    void Search();
    void DownloadVideo(int index);
    void OnVideoDownloaded(int index, const Engine::HttpResponse& response);
    Engine::Routine WaitForPreparation();

    Engine::Ref<Engine::VideoPlayer> videoPlayer;
    std::optional<MiniXPromoList> list;
    int iActive = 0;
    RotateState rotateState = RotateState::None;
    int showableOne = -1;
    VideoState videoState = VideoState::None;
    int showingOne = -1;
    bool started = false;
    // Destroyed first: cancels transfers in flight before the list goes.
    std::unique_ptr<Engine::HttpClient> http;
};

}  // namespace Orvo

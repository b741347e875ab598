#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace Engine {

class Texture;
class VideoClip;
class VideoStream;

/// Plays an H.264/MP4 clip into a texture that a RawImage shows. The source is a shipped
/// clip (a resource path in `clipPath`, or a loaded VideoClip) or a local file (`url`).
///
/// Prepare opens the clip, sizes the texture to it once and shows its first frame; a decode
/// thread then keeps a few frames ahead. While playing, each Update advances the player's
/// clock by the unscaled frame time and shows the frame whose timestamp is due, whatever the
/// game's frame rate. In lockstep mode (the default; windowed runs switch it off) Update
/// waits, bounded, for the due frame, so a headless run shows the same frame at the same
/// time on every machine. Updates allocate nothing once playing.
/// Lifetime: destroying the player (or changing its source) stops and joins its thread.
class VideoPlayer : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    /// Called once when a clip that does not loop has shown its last frame for its time.
    std::function<void()> onEnd;
    /// Called when Prepare fails (after its one error line).
    std::function<void()> onPrepareFailed;

    /// Plays a loaded clip from now on (drops what was prepared).
    void SetClip(std::shared_ptr<VideoClip> value);
    /// Plays the shipped clip at a resource path ("XPromo/Mini/clip") from now on.
    void SetClipPath(std::string path);
    /// Plays a local file from now on (drops what was prepared).
    void SetUrl(std::string file);

    /// Opens the source and shows its first frame; false, with one error line
    /// ("VIDEO: <source>: <reason>") and onPrepareFailed, when it cannot. Once prepared, true.
    bool Prepare();
    bool isPrepared() const { return stream != nullptr; }
    /// Starts from the first frame (preparing first if needed); no effect while playing.
    void Play();
    /// Stops and goes back to the first frame; the texture keeps the frame it shows.
    void Stop();
    bool isPlaying() const { return playing; }
    bool isLooping() const { return looping; }
    void SetLooping(bool value);

    /// The texture the frames go into; the same object for the player's whole life.
    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    /// Size of the prepared clip in pixels (0 before).
    int GetWidth() const;
    int GetHeight() const;
    /// Seconds one pass of the prepared clip lasts (0 before, or when the clip does not say).
    double GetDuration() const;
    /// Seconds into the current pass.
    double GetTime() const;

    /// Whether Update waits for the due frame (see the class comment); for every player.
    static void SetLockstep(bool value);
    static bool IsLockstep();

    void VisitFields(FieldVisitor& v) override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<VideoClip> ResolveClip(std::string& name, std::string& error) const;
    void SetSource(std::shared_ptr<VideoClip> newClip, std::string newPath, std::string newUrl);
    void Release();

    // One source at a time; a prefab names a shipped clip ("clip") or a file ("url").
    std::shared_ptr<VideoClip> clip;
    std::string clipPath;
    std::string url;
    std::shared_ptr<Texture> texture;
    std::unique_ptr<VideoStream> stream;
    bool looping = false;
    bool playing = false;
    bool rewound = true;
    bool firstUpdate = false;
    double clock = 0;
};

}  // namespace Engine

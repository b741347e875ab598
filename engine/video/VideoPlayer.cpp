/*
 * Plays a clip into a texture that the player creates once and keeps across sources. Choosing a
 * source just records it and drops the open stream; Prepare opens the stream when first needed and
 * shows the frame at time 0. While playing, Update advances the clock and has the stream present
 * the frame for that time. The rewound flag records that the stream still stands at its start,
 * which lets Play and Stop skip a needless restart.
 */
#include "engine/video/VideoPlayer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProgramState.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoStream.h"

namespace Engine {
namespace {

struct Pacing {
    bool lockstep = true;
};
// One setting shared by all players; it is read at every Present, so a change also reaches players
// already running.
Global<Pacing> pacing;

std::shared_ptr<Texture> MakeOutputTexture() {
    auto texture = std::make_shared<Texture>();
    texture->wrap = TextureWrap::Clamp;
    texture->mipmaps = false;  // remade every frame otherwise
    return texture;
}

}  // namespace

VideoPlayer::VideoPlayer() : texture(MakeOutputTexture()) {}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetLockstep(bool value) {
    pacing->lockstep = value;
}

bool VideoPlayer::IsLockstep() {
    return pacing->lockstep;
}

void VideoPlayer::VisitFields(FieldVisitor& v) {
    v.Field("clip", clipPath);
    v.Field("url", url);
    v.Field("isLooping", looping);
}

void VideoPlayer::SetSource(std::shared_ptr<VideoClip> newClip, std::string newPath,
                            std::string newUrl) {
    // The old stream has to go first: Prepare returns early while one is open and would go on
    // showing the previous source.
    Release();
    clip = std::move(newClip);
    clipPath = std::move(newPath);
    url = std::move(newUrl);
}

void VideoPlayer::SetClip(std::shared_ptr<VideoClip> value) {
    SetSource(std::move(value), {}, {});
}

void VideoPlayer::SetClipPath(std::string path) {
    SetSource(nullptr, std::move(path), {});
}

void VideoPlayer::SetUrl(std::string file) {
    SetSource(nullptr, {}, std::move(file));
}

std::shared_ptr<VideoClip> VideoPlayer::ResolveClip(std::string& name, std::string& error) const {
    // The setters leave at most one source set, but VisitFields can fill both path and url; the
    // path then wins.
    if (clip) {
        name = clip->GetName();
        return clip;
    }
    if (!clipPath.empty()) {
        name = clipPath;
        // error stays empty on this path, so Prepare does not log the failure a second time.
        return Resources::Load<VideoClip>(clipPath);  // says itself why it failed
    }
    if (!url.empty()) {
        name = url;
        return VideoClip::ReadFile(url, url, error);
    }
    name = GetGameObject() ? GetGameObject()->GetName() : "video player";
    error = "no clip or file to play";
    return nullptr;
}

bool VideoPlayer::Prepare() {
    if (stream) {
        return true;
    }
    std::string name, error;
    if (auto source = ResolveClip(name, error)) {
        stream = VideoStream::Open(std::move(source), error);
    }
    if (!stream) {
        if (!error.empty()) {
            Log::Error("VIDEO: {}: {}", name, error);
        }
        if (onPrepareFailed) {
            onPrepareFailed();
        }
        return false;
    }
    stream->SetLooping(looping);
    // Four bytes per pixel: 640 x 360 needs 921600. The texture gets its size and storage before
    // Present is handed it.
    const size_t bytes = static_cast<size_t>(stream->Width()) * stream->Height() * 4;
    texture->width = stream->Width();
    texture->height = stream->Height();
    texture->pixels.resize(bytes);
    texture->name = name;
    stream->Present(0, *texture, pacing->lockstep);
    rewound = true;
    clock = 0;
    return true;
}

void VideoPlayer::Play() {
    // Calling Play during playback changes nothing and does not start over. If preparing fails,
    // playing stays false.
    if (playing || !Prepare()) {
        return;
    }
    // A clip that ran to its end leaves rewound false, so playing it again restarts the stream
    // here.
    if (!rewound) {
        stream->Restart();
    }
    rewound = false;
    playing = true;
    firstUpdate = true;
    clock = 0;
}

void VideoPlayer::Stop() {
    playing = false;
    clock = 0;
    if (stream && !rewound) {
        stream->Restart();
        rewound = true;
    }
}

void VideoPlayer::SetLooping(bool value) {
    looping = value;
    if (stream) {
        stream->SetLooping(value);
    }
}

int VideoPlayer::GetWidth() const {
    return stream ? stream->Width() : 0;
}

int VideoPlayer::GetHeight() const {
    return stream ? stream->Height() : 0;
}

double VideoPlayer::GetDuration() const {
    return stream ? stream->Duration() : 0;
}

double VideoPlayer::GetTime() const {
    const double duration = GetDuration();
    // The clock keeps growing over the loops: at 23.5 seconds into a 10 second clip this returns
    // 3.5.
    return looping && duration > 0 ? std::fmod(clock, duration) : clock;
}

void VideoPlayer::Update() {
    if (!playing) {
        return;
    }
    // The first update after Play shows time 0; the clock runs from the next one.
    if (firstUpdate) {
        firstUpdate = false;
    } else {
        clock += Time::unscaledDeltaTime();
    }
    if (stream->Present(clock, *texture, pacing->lockstep) == VideoStream::Progress::Ended) {
        // Cleared before the callback, so that onEnd can call Play to start again; nothing
        // afterwards overwrites that.
        playing = false;
        if (onEnd) {
            onEnd();
        }
    }
}

void VideoPlayer::OnDisable() {
    // Disabling keeps the stream open, so a later Play starts from the beginning without opening
    // the clip again; OnDestroy lets go of it.
    Stop();
}

void VideoPlayer::OnDestroy() {
    Release();
}

void VideoPlayer::Release() {
    stream.reset();
    playing = false;
    // With no stream there is nothing to restart, and Prepare leaves the next one at its start.
    // The texture keeps its last picture until then.
    rewound = true;
    clock = 0;
}

}  // namespace Engine

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVIOContext;
struct AVPacket;
struct SwsContext;

namespace Engine {

/// Demuxes and decodes an H.264-in-MP4 clip held in memory into RGBA images with rows bottom
/// to top (the Texture layout). Only MP4 and H.264 are accepted, so a clip cannot reach other
/// demuxers (some of which open further files). One thread at a time uses a decoder.
class FfmpegDecoder {
public:
    /// Clips larger than this on a side are refused before anything is allocated for them.
    static constexpr int MAX_SIDE = 2048;

    enum class Status { Frame, End, Error };

    FfmpegDecoder() = default;
    ~FfmpegDecoder();
    FfmpegDecoder(const FfmpegDecoder&) = delete;
    FfmpegDecoder& operator=(const FfmpegDecoder&) = delete;

    /// Opens the clip in `bytes` (which must outlive the decoder); false with `error` set.
    bool Open(std::string_view bytes, std::string& error);

    int Width() const { return width; }
    int Height() const { return height; }
    /// Seconds the clip lasts by its container (0 when it does not say).
    double Duration() const { return duration; }
    /// Seconds one frame is shown, from the stream's frame rate.
    double FrameDuration() const { return frameDuration; }

    /// Decodes the next frame into `rgba` (Width*Height*4 bytes) and its time in seconds since
    /// the first frame of the pass; End after the last frame; Error with `error` set.
    Status Decode(uint8_t* rgba, double& time, std::string& error);
    /// Goes back to the first frame; false with `error` set when the clip cannot seek.
    bool Rewind(std::string& error);

private:
    static int ReadPacket(void* opaque, uint8_t* buffer, int size);
    static int64_t Seek(void* opaque, int64_t offset, int whence);
    bool OpenInput(std::string& error);
    bool OpenCodec(std::string& error);
    int FeedPacket();
    bool Convert(uint8_t* rgba, std::string& error);
    double FrameTime();

    std::string_view data;
    int64_t position = 0;
    AVIOContext* io = nullptr;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    /// Bytes swscale may write past a row's end.
    static constexpr size_t ROW_PADDING = 64;
    /// The converted picture in padded rows, sized at the first frame.
    std::vector<uint8_t> scratch;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    int stream = -1;
    int width = 0;
    int height = 0;
    double duration = 0;
    double frameDuration = 0;
    double timeBase = 0;
    double firstStamp = 0;
    double lastStamp = 0;
    bool passStarted = false;
    bool draining = false;
};

}  // namespace Engine

/*
 * Turns an MP4 held in memory into RGBA pictures, one per Decode call. Open first lets OpenInput
 * route FFmpeg's reads to the bytes and pick the video stream, then OpenCodec set up the H.264
 * decoder; Decode and Rewind rely on both having succeeded. Decode asks the codec for a picture,
 * feeds it packets through FeedPacket while it wants more, and passes the result to Convert and
 * FrameTime. Rewind resets the state of the pass so the same codec can start over.
 */
#include "engine/video/ffmpeg/FfmpegDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <vector>

namespace Engine {
namespace {

constexpr int IO_BUFFER_BYTES = 4096;
constexpr double DEFAULT_FRAME_RATE = 30.0;
// The MP4 family only: other demuxers (playlists, concatenation) may open further files.
constexpr const char* MP4_DEMUXERS = "mov,mp4,m4a,3gp,3g2,mj2";

std::string Describe(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// FFmpeg would print its own lines for every bad clip; the player reports one line itself.
void SilenceFfmpeg() {
    // A local static is initialized once, even if several threads open clips together. The level
    // is process-wide, so it quiets other uses of FFmpeg too.
    static const bool silenced = (av_log_set_level(AV_LOG_QUIET), true);
    (void)silenced;
}

double FrameRateOf(const AVStream& s) {
    // The average rate comes first and a rate that is not set (0/0) is skipped. For 30000/1001 the
    // result is about 29.97, which OpenCodec turns into 33.4 ms a frame; the clamp keeps that step
    // between 1/240 s and 1 s.
    for (const AVRational rate : {s.avg_frame_rate, s.r_frame_rate}) {
        if (rate.num > 0 && rate.den > 0) {
            return std::clamp(av_q2d(rate), 1.0, 240.0);
        }
    }
    return DEFAULT_FRAME_RATE;
}

// True for a picture the player takes; otherwise false with the reason in `error`.
bool FitsSide(const char* what, int width, int height, std::string& error) {
    constexpr int MAX = FfmpegDecoder::MAX_SIDE;
    if (width > 0 && height > 0 && width <= MAX && height <= MAX) {
        return true;
    }
    error = fmt::format("{} of {}x{} is outside 1..{} on a side", what, width, height, MAX);
    return false;
}

// What a decoder may allocate for one picture; a stream can claim another size than its
// container, so the decoders refuse larger frames before allocating them.
AVDictionary* PixelLimit() {
    AVDictionary* options = nullptr;
    av_dict_set_int(&options, "max_pixels",
                    int64_t{FfmpegDecoder::MAX_SIDE} * FfmpegDecoder::MAX_SIDE, 0);
    return options;
}

}  // namespace

FfmpegDecoder::~FfmpegDecoder() {
    // These calls accept null, so a decoder whose Open failed half way is released here as well.
    sws_freeContext(scaler);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avformat_close_input(&format);  // leaves the custom reader to us
    if (io) {
        // Freed through `io` because FFmpeg may have replaced the buffer OpenInput allocated, and
        // avio_context_free does not free it.
        av_freep(&io->buffer);
        avio_context_free(&io);
    }
}

int FfmpegDecoder::ReadPacket(void* opaque, uint8_t* buffer, int size) {
    auto* self = static_cast<FfmpegDecoder*>(opaque);
    const int64_t left = static_cast<int64_t>(self->data.size()) - self->position;
    if (left <= 0) {
        return AVERROR_EOF;
    }
    // Reads may be short: asked for 4096 bytes each time, a 10000-byte clip gives 4096, 4096 and
    // 1808, then AVERROR_EOF.
    const int n = static_cast<int>(std::min<int64_t>(size, left));
    std::memcpy(buffer, self->data.data() + self->position, static_cast<size_t>(n));
    self->position += n;
    return n;
}

int64_t FfmpegDecoder::Seek(void* opaque, int64_t offset, int whence) {
    auto* self = static_cast<FfmpegDecoder*>(opaque);
    const auto size = static_cast<int64_t>(self->data.size());
    // A question about the size, not a move: `position` must stay as it is.
    if (whence & AVSEEK_SIZE) {
        return size;
    }
    // The force flag can be combined with the mode, so it is removed before the comparisons below.
    whence &= ~AVSEEK_FORCE;
    const int64_t base = whence == SEEK_SET   ? 0
                         : whence == SEEK_CUR ? self->position
                         : whence == SEEK_END ? size
                                              : -1;
    // Bounding `offset` by the size first keeps `base + offset` from overflowing. The end itself
    // is a valid position: with 100 bytes, SEEK_END with 0 gives 100 and with -10 gives 90, while
    // 1 is refused.
    if (base < 0 || offset < -size || offset > size || base + offset < 0 || base + offset > size) {
        return AVERROR(EINVAL);
    }
    self->position = base + offset;
    return self->position;
}

bool FfmpegDecoder::Open(std::string_view bytes, std::string& error) {
    SilenceFfmpeg();
    data = bytes;
    if (data.empty()) {
        error = "empty clip";
        return false;
    }
    // What was created before a failure stays in the members for the destructor. Open once per
    // decoder: OpenInput assigns new pointers without freeing earlier ones.
    return OpenInput(error) && OpenCodec(error);
}

bool FfmpegDecoder::OpenInput(std::string& error) {
    auto* buffer = static_cast<uint8_t*>(av_malloc(IO_BUFFER_BYTES));
    io = buffer ? avio_alloc_context(buffer, IO_BUFFER_BYTES, 0, this, ReadPacket, nullptr, Seek)
                : nullptr;
    format = io ? avformat_alloc_context() : nullptr;
    if (!format) {
        // Once `io` exists it holds the buffer and the destructor frees both; only without it must
        // the buffer be freed here.
        if (!io) {
            av_free(buffer);
        }
        error = "out of memory";
        return false;
    }
    format->pb = io;
    format->flags |= AVFMT_FLAG_CUSTOM_IO;
    // Must be a copy from FFmpeg's allocator, because the format context frees this string itself.
    format->format_whitelist = av_strdup(MP4_DEMUXERS);
    int r = avformat_open_input(&format, nullptr, nullptr, nullptr);  // frees `format` on failure
    if (r < 0) {
        error = fmt::format("not an MP4 clip ({})", Describe(r));
        return false;
    }
    // Probing decodes pictures of every stream: a size too large is refused as declared.
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        const AVCodecParameters& declared = *format->streams[i]->codecpar;
        // A size of 0x0 means none is declared yet and passes; the chosen stream is checked again
        // after probing. 0x480 is refused here.
        if (declared.codec_type == AVMEDIA_TYPE_VIDEO && (declared.width || declared.height) &&
            !FitsSide("picture", declared.width, declared.height, error)) {
            return false;
        }
    }
    // avformat_find_stream_info expects one dictionary per stream, by stream index. The call may
    // change them, so they are freed after it whether or not it succeeded.
    std::vector<AVDictionary*> limits(format->nb_streams);
    std::generate(limits.begin(), limits.end(), PixelLimit);
    r = avformat_find_stream_info(format, limits.data());
    std::for_each(limits.begin(), limits.end(), [](AVDictionary*& d) { av_dict_free(&d); });
    if (r < 0) {
        error = fmt::format("cannot read its streams ({})", Describe(r));
        return false;
    }
    stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (stream < 0) {
        error = "no video stream";
        return false;
    }
    const AVCodecParameters& par = *format->streams[stream]->codecpar;
    // The demuxer list limits only the container, which can carry other codecs.
    if (par.codec_id != AV_CODEC_ID_H264) {
        error = fmt::format("video is {}, not H.264", avcodec_get_name(par.codec_id));
        return false;
    }
    if (!FitsSide("picture", par.width, par.height, error)) {
        return false;
    }
    width = par.width;
    height = par.height;
    return true;
}

bool FfmpegDecoder::OpenCodec(std::string& error) {
    const AVStream& s = *format->streams[stream];
    const AVCodec* decoder = avcodec_find_decoder(s.codecpar->codec_id);
    codec = decoder ? avcodec_alloc_context3(decoder) : nullptr;
    if (!codec || avcodec_parameters_to_context(codec, s.codecpar) < 0) {
        error = "no H.264 decoder";
        return false;
    }
    codec->thread_count = 1;  // the player's worker is the parallelism
    AVDictionary* limit = PixelLimit();
    const int r = avcodec_open2(codec, decoder, &limit);
    // avcodec_open2 leaves the options it did not use in `limit`, so it is freed before the result
    // is looked at.
    av_dict_free(&limit);
    if (r < 0) {
        error = fmt::format("cannot open the decoder ({})", Describe(r));
        return false;
    }
    packet = av_packet_alloc();
    frame = av_frame_alloc();
    if (!packet || !frame) {
        error = "out of memory";
        return false;
    }
    // NAN makes each timestamp non-finite, so FrameTime falls back to counting frames.
    timeBase = s.time_base.num > 0 && s.time_base.den > 0 ? av_q2d(s.time_base) : NAN;
    frameDuration = 1.0 / FrameRateOf(s);
    // The stream's length is in its own time base (90000 units of 1/15000 s are 6 s), the
    // container's in units of 1/AV_TIME_BASE. With neither, `duration` stays 0.
    if (s.duration > 0 && std::isfinite(timeBase)) {
        duration = static_cast<double>(s.duration) * timeBase;
    } else if (format->duration > 0) {
        duration = static_cast<double>(format->duration) / AV_TIME_BASE;
    }
    return true;
}

FfmpegDecoder::Status FfmpegDecoder::Decode(uint8_t* rgba, double& time, std::string& error) {
    for (;;) {
        // Asks for a picture before feeding, since one packet can yield none at first and several
        // may be waiting later.
        int r = avcodec_receive_frame(codec, frame);
        if (r == 0) {
            const bool converted = Convert(rgba, error);
            // Runs even when the conversion failed, and before the unref, which clears the
            // timestamp it reads.
            time = FrameTime();
            av_frame_unref(frame);
            return converted ? Status::Frame : Status::Error;
        }
        // While draining there is no packet left to feed, so EAGAIN also counts as the end;
        // otherwise the loop might not finish.
        if (r == AVERROR_EOF || (r == AVERROR(EAGAIN) && draining)) {
            return Status::End;
        }
        if (r != AVERROR(EAGAIN)) {
            error = fmt::format("cannot decode ({})", Describe(r));
            return Status::Error;
        }
        r = FeedPacket();
        if (r < 0) {
            error = fmt::format("cannot decode ({})", Describe(r));
            return Status::Error;
        }
    }
}

int FfmpegDecoder::FeedPacket() {
    for (;;) {
        if (av_read_frame(format, packet) < 0) {
            // The end, or a clip cut short: what was read so far still plays.
            draining = true;
            // A null packet makes the codec release the pictures it still holds back. AVERROR_EOF
            // only says it was already draining, so it is no error.
            const int r = avcodec_send_packet(codec, nullptr);
            return r == AVERROR_EOF ? 0 : r;
        }
        const bool ours = packet->stream_index == stream;
        const int r = ours ? avcodec_send_packet(codec, packet) : 0;
        // av_read_frame hands over a reference for packets of other streams too, so it is dropped
        // before the loop goes on.
        av_packet_unref(packet);
        // A damaged packet is skipped; the decoder picks up again at the next good one.
        if (ours && r != AVERROR_INVALIDDATA) {
            return r;
        }
    }
}

bool FfmpegDecoder::Convert(uint8_t* rgba, std::string& error) {
    // The decoder's limit covers only the area: 4096x1000 is below 2048 * 2048 pixels but too
    // wide, so the sides are checked per frame.
    if (!FitsSide("frame", frame->width, frame->height, error)) {
        return false;
    }
    // Scales to the size the clip was opened with, should a frame differ from it.
    scaler = sws_getCachedContext(scaler, frame->width, frame->height,
                                  static_cast<AVPixelFormat>(frame->format), width, height,
                                  AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler) {
        error = fmt::format("cannot convert {} pictures",
                            av_get_pix_fmt_name(static_cast<AVPixelFormat>(frame->format)));
        return false;
    }
    // swscale's vector code may write past the end of a row, so it converts into padded rows
    // of its own, which are then copied out bottom to top.
    const size_t row = static_cast<size_t>(width) * 4;
    // Rounds up to a multiple of 64 with at least ROW_PADDING spare bytes: a width of 100 gives a
    // row of 400 and a stride of 512.
    const int paddedStride = static_cast<int>((row + ROW_PADDING + 63) / 64 * 64);
    scratch.resize(static_cast<size_t>(paddedStride) * static_cast<size_t>(height) + ROW_PADDING);
    uint8_t* rows[4] = {scratch.data()};
    const int strides[4] = {paddedStride};
    sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, rows, strides);
    for (int y = 0; y < height; ++y) {
        // Copies exactly `row` bytes, so `rgba` needs no padding. With a height of 3, row 0 lands
        // in row 2.
        std::memcpy(rgba + static_cast<size_t>(height - 1 - y) * row,
                    scratch.data() + static_cast<size_t>(y) * static_cast<size_t>(paddedStride),
                    row);
    }
    return true;
}

double FfmpegDecoder::FrameTime() {
    // A frame without a usable timestamp comes one frame after the one before.
    const int64_t pts = frame->best_effort_timestamp;
    double stamp = pts != AV_NOPTS_VALUE ? static_cast<double>(pts) * timeBase : NAN;
    if (!std::isfinite(stamp)) {
        stamp = passStarted ? lastStamp + frameDuration : 0.0;
    }
    // The first stamp becomes time 0 of the pass: stamps of 0.50 and 0.54 return 0 and 0.04.
    if (!passStarted) {
        firstStamp = stamp;
        passStarted = true;
    }
    lastStamp = stamp;
    return stamp - firstStamp;
}

bool FfmpegDecoder::Rewind(std::string& error) {
    const AVStream& s = *format->streams[stream];
    const int64_t start = s.start_time != AV_NOPTS_VALUE ? s.start_time : 0;
    // `start` is in the stream's time base, as a seek on a given stream expects; BACKWARD picks a
    // keyframe at or before it, where decoding can begin.
    const int r = av_seek_frame(format, stream, start, AVSEEK_FLAG_BACKWARD);
    if (r < 0) {
        error = fmt::format("cannot go back to the start ({})", Describe(r));
        return false;
    }
    // Without the flush a drained codec would keep reporting the end, and pictures of the old pass
    // could still come out.
    avcodec_flush_buffers(codec);
    draining = false;
    passStarted = false;
    return true;
}

}  // namespace Engine

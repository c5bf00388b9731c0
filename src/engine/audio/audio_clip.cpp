/*
 * Turns Ogg Vorbis bytes, or samples made in code, into shared clips of 16-bit PCM. Load reads a
 * file and hands its bytes to Decode, which lets vorbisfile pull them through three stream
 * callbacks and collects the decoded samples. Failures are logged with the sound's name and end in
 * a null pointer, so a caller has only that to check.
 */
#include "engine/audio/audio_clip.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

#include "engine/base/file.h"
#include "engine/base/log.h"

namespace engine {
namespace {

// vorbisfile reads through these, so that a clip can come from any bytes.
struct MemoryStream {
    const std::string* bytes;
    // Stays between 0 and the byte count: ReadStream stops at the end and SeekStream refuses
    // targets outside, so the subtraction in ReadStream cannot wrap.
    size_t offset = 0;
};

// Follows the fread contract: the result counts whole items, not bytes, and 0 tells vorbisfile
// that the data has ended.
size_t ReadStream(void* out, size_t size, size_t count, void* source) {
    auto* stream = static_cast<MemoryStream*>(source);
    size_t wanted = size * count;
    size_t left = stream->bytes->size() - stream->offset;
    size_t taken = std::min(wanted, left);
    std::memcpy(out, stream->bytes->data() + stream->offset, taken);
    stream->offset += taken;
    return size == 0 ? 0 : taken / size;
}

// Any whence other than SEEK_CUR and SEEK_END counts from the start. The position just past the
// last byte is allowed, since vorbisfile seeks there to measure the stream. With 100 bytes,
// SEEK_END and -10 lands on 90, while SEEK_END and 1 is refused with -1, leaving the offset as it
// was.
int SeekStream(void* source, ogg_int64_t offset, int whence) {
    auto* stream = static_cast<MemoryStream*>(source);
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(stream->offset);
    if (whence == SEEK_END) base = static_cast<ogg_int64_t>(stream->bytes->size());
    ogg_int64_t target = base + offset;
    if (target < 0 || target > static_cast<ogg_int64_t>(stream->bytes->size())) return -1;
    stream->offset = static_cast<size_t>(target);
    return 0;
}

long TellStream(void* source) { return static_cast<long>(static_cast<MemoryStream*>(source)->offset); }

const char* DescribeVorbisError(long code) {
    switch (code) {
        case OV_EREAD:
            return "read error";
        case OV_ENOTVORBIS:
            return "not Ogg Vorbis data";
        case OV_EVERSION:
            return "unsupported Vorbis version";
        case OV_EBADHEADER:
            return "bad Vorbis header";
        case OV_EFAULT:
            return "internal decoder fault";
        case OV_EBADLINK:
            return "corrupt stream link";
        case OV_EINVAL:
            return "invalid stream";
        default:
            return "undecodable data";
    }
}

// Decodes every packet; false (with *error set) when the stream is unusable.
bool DecodeAll(OggVorbis_File* vorbis, int channels, std::vector<int16_t>* samples, std::string* error) {
    ogg_int64_t total = ov_pcm_total(vorbis, -1);
    // The total is negative when the length cannot be told, and then the vector simply grows as
    // needed.
    if (total > 0) samples->reserve(static_cast<size_t>(total) * static_cast<size_t>(channels));
    char buffer[16384];
    for (;;) {
        int link = 0;
        // Asks for little-endian, 2-byte, signed samples. The result is a byte count, 0 at the end
        // of the stream, or a negative error code.
        long got = ov_read(vorbis, buffer, sizeof buffer, 0, 2, 1, &link);
        if (got == 0) return true;
        if (got == OV_HOLE) continue;  // a gap in the data: the rest still plays
        if (got < 0) {
            *error = DescribeVorbisError(got);
            return false;
        }
        // A chained Ogg stream may change its format from link to link. The samples go into one
        // interleaved buffer, which can have only one channel count.
        if (ov_info(vorbis, link)->channels != channels) {
            *error = "channel count changes between stream links";
            return false;
        }
        const auto* pcm = reinterpret_cast<const int16_t*>(buffer);
        // Bytes to samples over all channels: 4096 bytes of stereo are 2048 samples, or 1024
        // frames.
        samples->insert(samples->end(), pcm, pcm + got / 2);
    }
}

}  // namespace

// Checks nothing itself, while Frames and Length divide by the channel count and the rate. FromPcm
// and Decode make sure that both are above zero first.
AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int channels, int sampleRate)
    : m_Name(std::move(name)), m_Samples(std::move(samples)), m_Channels(channels), m_SampleRate(sampleRate) {}

std::shared_ptr<AudioClip> AudioClip::FromPcm(std::string name, std::vector<int16_t> samples, int channels,
                                              int sampleRate) {
    // The channel count is tested before it is used as a divisor. Samples must fill whole frames,
    // so 5 samples in stereo are refused; an empty vector passes and makes a clip of length 0.
    if ((channels != 1 && channels != 2) || sampleRate <= 0 || samples.size() % static_cast<size_t>(channels)) {
        log::Error("{}: unusable sound ({} channels at {} Hz, {} samples)", name, channels, sampleRate, samples.size());
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), channels, sampleRate);
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    std::optional<std::string> bytes = file::Read(path);
    if (!bytes) {
        log::Error("{}: sound file cannot be read", path);
        return nullptr;
    }
    return Decode(*bytes, path);
}

std::shared_ptr<AudioClip> AudioClip::Decode(const std::string& bytes, const std::string& origin) {
    MemoryStream stream{&bytes};
    // The close callback is null because the bytes belong to the caller; they need to last only
    // for this call.
    ov_callbacks callbacks{ReadStream, SeekStream, nullptr, TellStream};
    OggVorbis_File vorbis;
    int opened = ov_open_callbacks(&stream, &vorbis, nullptr, 0, callbacks);
    if (opened != 0) {
        log::Error("{}: not a playable Ogg Vorbis sound ({})", origin, DescribeVorbisError(opened));
        return nullptr;
    }
    const vorbis_info* info = ov_info(&vorbis, -1);
    int channels = info ? info->channels : 0;
    int rate = info ? static_cast<int>(info->rate) : 0;
    std::vector<int16_t> samples;
    std::string error;
    // DecodeAll runs only for a format that can play. If the format is what failed, the error text
    // stays empty, and the message below is built from the channels and rate instead.
    bool decoded = channels >= 1 && channels <= 2 && rate > 0 && DecodeAll(&vorbis, channels, &samples, &error);
    // Frees the decoder on success and failure alike. The info pointer is dead from here on, which
    // is why channels and rate were copied out.
    ov_clear(&vorbis);
    if (!decoded) {
        if (error.empty()) error = fmt::format("{} channels at {} Hz; only mono and stereo play", channels, rate);
        log::Error("{}: sound cannot be decoded at byte {}: {}", origin, stream.offset, error);
        return nullptr;
    }
    if (samples.empty()) {
        log::Error("{}: sound holds no samples", origin);
        return nullptr;
    }
    return std::make_shared<AudioClip>(origin, std::move(samples), channels, rate);
}

}  // namespace engine

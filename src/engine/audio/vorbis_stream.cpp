/*
 * Wraps stb_vorbis to decode Ogg bytes in memory into interleaved 16-bit samples, with positions
 * and lengths counted in frames, one sample per channel.
 */
#include "engine/audio/vorbis_stream.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace Quillon {

std::unique_ptr<VorbisStream> VorbisStream::Open(std::string_view pBytes) {
    if (pBytes.empty())
        return nullptr;
    stb_vorbis* decoder = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(pBytes.data()),
                                                 static_cast<int>(pBytes.size()), nullptr, nullptr);
    if (!decoder)
        return nullptr;
    // Owned before the channel count is checked, so that a rejected stream still closes its
    // decoder.
    std::unique_ptr<VorbisStream> stream(new VorbisStream(decoder));
    return stream->_channels <= 2 ? std::move(stream) : nullptr;
}

VorbisStream::VorbisStream(stb_vorbis* pDecoder)
    : _decoder(pDecoder), _channels(stb_vorbis_get_info(pDecoder).channels),
      _rate(static_cast<int>(stb_vorbis_get_info(pDecoder).sample_rate)) {}

VorbisStream::~VorbisStream() {
    stb_vorbis_close(_decoder);
}

int VorbisStream::FrameCount() {
    return static_cast<int>(stb_vorbis_stream_length_in_samples(_decoder));
}

// Zero and negative frames both go to the start.
void VorbisStream::Seek(int pFrame) {
    if (pFrame <= 0)
        stb_vorbis_seek_start(_decoder);
    else
        stb_vorbis_seek(_decoder, static_cast<unsigned>(pFrame));
}

int VorbisStream::Read(std::span<std::int16_t> pSamples) {
    // The decoder takes the room in samples but returns frames: 16384 samples hold at most 8192
    // stereo frames.
    return stb_vorbis_get_samples_short_interleaved(_decoder, _channels, pSamples.data(),
                                                    static_cast<int>(pSamples.size()));
}

} // namespace Quillon

#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

struct stb_vorbis;

namespace Quillon {

/// Decodes an Ogg file in memory piece by piece. The bytes must outlive it.
class VorbisStream {
public:
    /// Null unless the bytes are mono or stereo Vorbis.
    static std::unique_ptr<VorbisStream> Open(std::string_view pBytes);
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;
    ~VorbisStream();

    int Channels() const { return _channels; }
    int Rate() const { return _rate; }
    int FrameCount();
    void Seek(int pFrame);
    /// Fills the buffer with interleaved samples and returns the number of frames: 0 at the end.
    int Read(std::span<std::int16_t> pSamples);

private:
    explicit VorbisStream(stb_vorbis* pDecoder);

    stb_vorbis* _decoder;
    int _channels;
    int _rate;
};

} // namespace Quillon

#pragma once

#include "engine/audio/vorbis_stream.h"

#include <deque>
#include <vector>

namespace Quillon {

/// OpenAL's device and context: the sound card, or a mixer that renders on request.
class SoundDevice {
public:
    /// Null if it cannot be opened.
    static std::shared_ptr<SoundDevice> OpenCard();
    static std::shared_ptr<SoundDevice> OpenLoopback();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    /// Loopback only: mixes that much more and appends it.
    void Render(float pSeconds, std::vector<float>& pSamples);

private:
    struct Handles;
    static std::shared_ptr<SoundDevice> Adopt(Handles pHandles, const int* pAttributes);
    SoundDevice();

    std::unique_ptr<Handles> _handles;
};

/// One stream sounding on the device, from when it is made until it ends or is destroyed. It is decoded a little
/// ahead of the playhead, so that starting a long tune costs no more than a short effect.
class Voice {
public:
    Voice(std::shared_ptr<SoundDevice> pDevice, std::unique_ptr<VorbisStream> pStream, float pStartSeconds, bool pLoop,
          float pGain);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void SetGain(float pGain);
    /// Decodes more, and returns false when all has been heard.
    bool Feed();
    float Playhead() const;

private:
    struct Chunk {
        unsigned buffer;
        int firstFrame;
        int frames;
    };

    bool QueueChunk();

    std::shared_ptr<SoundDevice> _device;
    std::unique_ptr<VorbisStream> _stream;
    bool _loop;
    int _nextFrame;
    unsigned _source = 0;
    std::deque<Chunk> _queue;
};

} // namespace Quillon

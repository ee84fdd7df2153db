/*
 * Plays Vorbis streams through OpenAL, on the sound card or on a loopback device that mixes into
 * memory. A Voice keeps a short queue of decoded chunks on its source: the constructor queues the
 * first ones and starts the source, and later Feed calls retire what has been heard and decode
 * more. Feed therefore has to be called regularly until it returns false. Each voice shares
 * ownership of its device, so the context outlives the sources and buffers made in it.
 */
#include "engine/audio/voice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <cmath>

#include <fcntl.h>
#include <unistd.h>

namespace Quillon {

namespace {

constexpr int LOOPBACK_RATE = 32000;
// Counts single samples, not frames: a full chunk is 8192 frames in stereo and 16384 in mono.
constexpr size_t CHUNK_SAMPLES = 16384;
/// Two seconds of stereo music: enough to play through the loading of a screen.
constexpr size_t CHUNKS_AHEAD = 8;
// Bounds the decoding done in one Feed call. With nothing retired in between, a new voice reaches
// its eight chunks after four calls, the constructor's included.
constexpr int CHUNKS_PER_FRAME = 2;

int SourceValue(ALuint pSource, ALenum pName) {
    ALint value = 0;
    alGetSourcei(pSource, pName, &value);
    return value;
}

} // namespace

struct SoundDevice::Handles {
    ALCdevice* device;
    ALCcontext* context = nullptr;
};

SoundDevice::SoundDevice() = default;

std::shared_ptr<SoundDevice> SoundDevice::OpenCard() {
    // Without a card the system's sound library prints a screenful of complaints, and has no switch for that.
    const int errors = ::dup(STDERR_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    ::dup2(nowhere, STDERR_FILENO);
    // The redirection affects the whole process, so it spans just this one call.
    ALCdevice* card = alcOpenDevice(nullptr);
    ::dup2(errors, STDERR_FILENO);
    ::close(nowhere);
    ::close(errors);
    return Adopt({card}, nullptr);
}

std::shared_ptr<SoundDevice> SoundDevice::OpenLoopback() {
    // Mono floats make one frame one element of the vector that Render fills. The zero ends the
    // list.
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, LOOPBACK_RATE, 0};
    return Adopt({alcLoopbackOpenDeviceSOFT(nullptr)}, attributes);
}

std::shared_ptr<SoundDevice> SoundDevice::Adopt(Handles pHandles, const int* pAttributes) {
    if (!pHandles.device)
        return nullptr;
    pHandles.context = alcCreateContext(pHandles.device, pAttributes);
    // Wrapped before the context is checked, so that on failure the destructor releases the device
    // and whatever context there is.
    std::shared_ptr<SoundDevice> device(new SoundDevice());
    device->_handles = std::make_unique<Handles>(pHandles);
    return pHandles.context && alcMakeContextCurrent(pHandles.context) ? device : nullptr;
}

SoundDevice::~SoundDevice() {
    // A context must not be current when it is destroyed. The test leaves alone a context that
    // another device has made current since.
    if (alcGetCurrentContext() == _handles->context)
        alcMakeContextCurrent(nullptr);
    if (_handles->context)
        alcDestroyContext(_handles->context);
    alcCloseDevice(_handles->device);
}

void SoundDevice::Render(float pSeconds, std::vector<float>& pSamples) {
    // Rounded to whole samples: 0.016 s gives 512.
    const int count = static_cast<int>(std::lround(pSeconds * LOOPBACK_RATE));
    if (count <= 0)
        return;
    // Grown first, because resizing may move the storage that the pointer below refers to.
    pSamples.resize(pSamples.size() + count);
    alcRenderSamplesSOFT(_handles->device, &pSamples[pSamples.size() - count], count);
}

// The stream must not be null. The start becomes a frame number, so 1.5 s at 44100 Hz is frame
// 66150. A start of zero does no seek and takes the stream to be at its beginning.
Voice::Voice(std::shared_ptr<SoundDevice> pDevice, std::unique_ptr<VorbisStream> pStream, float pStartSeconds,
             bool pLoop, float pGain)
    : _device(std::move(pDevice)), _stream(std::move(pStream)), _loop(pLoop),
      _nextFrame(static_cast<int>(pStartSeconds * _stream->Rate())) {
    if (_nextFrame > 0)
        _stream->Seek(_nextFrame);
    alGenSources(1, &_source);
    // Set before Feed, which starts the source, so that no sample is heard at the default gain.
    SetGain(pGain);
    Feed();
}

Voice::~Voice() {
    // The source goes first, since OpenAL refuses to delete a buffer that is still queued on one.
    alDeleteSources(1, &_source);
    for (const Chunk& chunk : _queue)
        alDeleteBuffers(1, &chunk.buffer);
}

void Voice::SetGain(float pGain) {
    alSourcef(_source, AL_GAIN, pGain);
}

bool Voice::Feed() {
    // Read first: a source that ran dry just after the count below would replay what is still queued.
    const bool sounding = SourceValue(_source, AL_SOURCE_STATE) == AL_PLAYING;
    // OpenAL retires buffers in the order they were queued, so the front of _queue is the one it
    // hands back.
    for (int heard = SourceValue(_source, AL_BUFFERS_PROCESSED); heard > 0; --heard) {
        alSourceUnqueueBuffers(_source, 1, &_queue.front().buffer);
        alDeleteBuffers(1, &_queue.front().buffer);
        _queue.pop_front();
    }
    for (int count = 0; count < CHUNKS_PER_FRAME && _queue.size() < CHUNKS_AHEAD; ++count)
        if (!QueueChunk())
            break;
    // Covers the first start as well as a source that OpenAL stopped when its queue ran dry.
    if (!sounding && !_queue.empty())
        alSourcePlay(_source);
    return !_queue.empty();
}

bool Voice::QueueChunk() {
    std::array<std::int16_t, CHUNK_SAMPLES> samples;
    int frames = _stream->Read(samples);
    // At the end, a looping stream is rewound and read once more. If that also yields nothing, the
    // voice ends instead of trying forever.
    if (frames == 0 && _loop) {
        _stream->Seek(_nextFrame = 0);
        frames = _stream->Read(samples);
    }
    if (frames == 0)
        return false;

    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // The size is in bytes: 8192 stereo frames take 32768. OpenAL copies the data, so the local
    // array may go afterwards.
    alBufferData(buffer, _stream->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 frames * _stream->Channels() * static_cast<int>(sizeof samples[0]), _stream->Rate());
    alSourceQueueBuffers(_source, 1, &buffer);
    // Stored before _nextFrame advances, so that Playhead can map the chunk back to its place in
    // the stream, even after a loop.
    _queue.push_back({buffer, _nextFrame, frames});
    _nextFrame += frames;
    return true;
}

float Voice::Playhead() const {
    // The offset counts from the start of the queue, including chunks heard but not yet retired.
    // With two chunks of 8192 frames, offset 10000 is frame 1808 of the second; if that one began
    // a new loop, the playhead is at frame 1808 of the stream.
    int offset = SourceValue(_source, AL_SAMPLE_OFFSET);
    if (SourceValue(_source, AL_SOURCE_STATE) == AL_PLAYING)
        for (const Chunk& chunk : _queue) {
            if (offset < chunk.frames)
                return static_cast<float>(chunk.firstFrame + offset) / _stream->Rate();
            offset -= chunk.frames;
        }
    // When the source is not playing, this is the end of what has been decoded.
    return static_cast<float>(_nextFrame) / _stream->Rate();
}

} // namespace Quillon

/*
 * Plays Ogg Vorbis clips through sources that share one Mixdown per run. Each source listens to
 * two of its events: before the mix it passes its gain to its voice, and after the mix it moves
 * its playhead on, so playback advances only when Step is called. Without a device there are no
 * voices, but playheads still run on the seconds given to Step, so sounds also end in silence.
 */
#include "engine/audio/audio.h"

#include "engine/audio/voice.h"
#include "engine/core/per_run.h"
#include "engine/core/text.h"
#include "engine/io/asset_bundle.h"

#include <cmath>

namespace Quillon {

namespace {

struct Mixdown {
    /// Null when the app runs in silence.
    std::shared_ptr<SoundDevice> device;
    // True only with a loopback device, so Step can call Render without testing device for null.
    bool records = false;
    std::vector<float> recording;
    Event<> onBeforeMix;
    Event<float> onMixed;
    Event<const std::string&> onPlayed;
};

PerRun<Mixdown> s_Mixdown;

} // namespace

struct AudioClip::Data {
    std::string name;
    std::string bytes;
    float length = 0;
};

AudioClipPtr AudioClip::Load(const AssetBundle& pBundle, std::string_view pName) {
    auto bytes = pBundle.Read(pName, "ogg");
    return bytes ? std::make_shared<AudioClip>(std::string(pName), std::move(*bytes)) : nullptr;
}

AudioClip::AudioClip(std::string pName, std::string pOggBytes)
    : _data(std::make_unique<Data>(Data{std::move(pName), std::move(pOggBytes)})) {
    // Opened on the stored bytes, after the move. 88200 frames at a rate of 44100 give 2 seconds.
    // Bytes that do not open leave the length at 0, and Start never plays such a clip.
    if (const auto stream = VorbisStream::Open(_data->bytes))
        _data->length = static_cast<float>(std::max(0, stream->FrameCount())) / stream->Rate();
    if (_data->length == 0)
        Log::Warning(fmt::format("The sound {} is damaged", _data->name));
}

AudioClip::~AudioClip() = default;

const std::string& AudioClip::Name() const {
    return _data->name;
}

float AudioClip::Length() const {
    return _data->length;
}

struct AudioSource::State : Owner {
    std::shared_ptr<const AudioMixer> mixer;
    // Declared before voice and so destroyed after it, because the voice reads its bytes.
    AudioClipPtr clip;
    /// Only while it plays on a device. It reads the clip's bytes.
    std::unique_ptr<Voice> voice;
    float volume = 1;
    float playhead = 0;
    bool loop = false;
    bool playing = false;

    float Gain() const { return volume * mixer->Gain(); }

    void Start() {
        voice.reset();
        playing = clip && playhead < clip->Length();
        if (!playing)
            playhead = 0;
        else if (s_Mixdown->device)
            voice = std::make_unique<Voice>(s_Mixdown->device, VorbisStream::Open(clip->_data->bytes), playhead, loop,
                                            Gain());
    }

    void Halt(float pPlayhead) {
        voice.reset();
        playing = false;
        playhead = pPlayhead;
    }

    void Advance(float pSeconds) {
        if (!playing)
            return;
        playhead = voice ? voice->Playhead() : playhead + pSeconds;
        // In a 2 second loop, 1.9 + 0.3 becomes 0.2. The result stays below the length, so a
        // silent loop does not halt below. While playing is true the length is above 0, as Start
        // made sure.
        if (loop)
            playhead = std::fmod(playhead, clip->Length());
        if (voice ? !voice->Feed() : playhead >= clip->Length())
            Halt(0);
    }
};

AudioSource::AudioSource(std::shared_ptr<const AudioMixer> pMixer) : _state(std::make_unique<State>()) {
    State& state = *_state;
    state.mixer = std::move(pMixer);
    // The state is captured, not this AudioSource. A changed volume reaches a running voice here,
    // at the next Step.
    s_Mixdown->onBeforeMix.Add(state, [&state] {
        if (state.voice)
            state.voice->SetGain(state.Gain());
    });
    s_Mixdown->onMixed.Add(state, [&state](float pSeconds) { state.Advance(pSeconds); });
}

AudioSource::~AudioSource() = default;

const AudioClipPtr& AudioSource::Clip() const {
    return _state->clip;
}

void AudioSource::SetClip(AudioClipPtr pClip) {
    // Stops while the old clip is still held, since the voice reads its bytes.
    Stop();
    _state->clip = std::move(pClip);
}

float AudioSource::Volume() const {
    return _state->volume;
}

void AudioSource::SetVolume(float pVolume) {
    _state->volume = std::clamp(pVolume, 0.f, 1.f);
}

void AudioSource::SetLoop(bool pLoop) {
    // What was decoded ahead may already have wrapped round, or have ended.
    if (std::exchange(_state->loop, pLoop) != pLoop && _state->playing)
        _state->Start();
}

void AudioSource::Play() {
    _state->Start();
    if (_state->playing)
        s_Mixdown->onPlayed(_state->clip->Name());
}

void AudioSource::Pause() {
    _state->Halt(_state->playhead);
}

void AudioSource::Stop() {
    _state->Halt(0);
}

bool AudioSource::IsPlaying() const {
    return _state->playing;
}

float AudioSource::Playhead() const {
    return _state->playhead;
}

void AudioSource::SetPlayhead(float pSeconds) {
    const float length = _state->clip ? _state->clip->Length() : 0;
    // With a length of 3, a seek to 5 gives 0 when looping and 3 otherwise. If the source was
    // playing, Start then finds 3 at the end and stops with the playhead at 0.
    _state->playhead = pSeconds >= length && _state->loop ? 0 : std::clamp(pSeconds, 0.f, length);
    if (_state->playing)
        _state->Start();
}

void Audio::Open(Output pOutput) {
    if (pOutput == Output::Silent)
        return;
    s_Mixdown->device = pOutput == Output::Loopback ? SoundDevice::OpenLoopback() : SoundDevice::OpenCard();
    s_Mixdown->records = s_Mixdown->device && pOutput == Output::Loopback;
    if (!s_Mixdown->device)
        Log::Info("There is no sound device: going on in silence");
}

void Audio::Step(float pSeconds) {
    // Gains go first, so that the rendered samples have the current volume. Playheads move last,
    // after the rendering.
    s_Mixdown->onBeforeMix();
    if (s_Mixdown->records)
        s_Mixdown->device->Render(pSeconds, s_Mixdown->recording);
    s_Mixdown->onMixed(pSeconds);
}

Event<const std::string&>& Audio::OnPlayed() {
    return s_Mixdown->onPlayed;
}

std::vector<float> Audio::TakeRecording() {
    // Leaves an empty buffer, so each call returns only what was recorded since the one before.
    return std::exchange(s_Mixdown->recording, {});
}

} // namespace Quillon

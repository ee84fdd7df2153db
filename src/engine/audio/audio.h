#pragma once

#include "engine/core/event.h"

#include <memory>
#include <string>
#include <vector>

namespace Quillon {

class AssetBundle;

/// An Ogg file in memory. It stays valid after its bundle has been unloaded.
class AudioClip {
public:
    /// Null if the bundle has no such sound. A damaged one logs one line and plays silence.
    static std::shared_ptr<AudioClip> Load(const AssetBundle& pBundle, std::string_view pName);

    AudioClip(std::string pName, std::string pOggBytes);
    ~AudioClip();

    const std::string& Name() const;
    float Length() const;

private:
    friend class AudioSource;
    struct Data;
    std::unique_ptr<Data> _data;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

/// A volume that several sources share.
class AudioMixer {
public:
    float Gain() const { return _gain; }
    void SetGain(float pGain) { _gain = pGain; }

private:
    float _gain = 1;
};

/// Plays one clip at a time. With no sound card it goes through the same states in silence, on the app's clock.
class AudioSource {
public:
    explicit AudioSource(std::shared_ptr<const AudioMixer> pMixer);
    ~AudioSource();

    const AudioClipPtr& Clip() const;
    /// Stops the source.
    void SetClip(AudioClipPtr pClip);
    float Volume() const;
    void SetVolume(float pVolume);
    void SetLoop(bool pLoop);

    /// Starts from the playhead.
    void Play();
    void Pause();
    /// Also rewinds.
    void Stop();
    bool IsPlaying() const;
    float Playhead() const;
    void SetPlayhead(float pSeconds);

private:
    struct State;
    std::unique_ptr<State> _state;
};

namespace Audio {

enum class Output {
    /// The sound card, or silence if there is none.
    Device,
    Silent,
    /// Mixed into memory on the app's clock, for TakeRecording.
    Loopback,
};

/// The engine calls these two: at its start, and at the end of every frame.
void Open(Output pOutput);
void Step(float pSeconds);

/// Raised with the clip's name whenever a source starts.
Event<const std::string&>& OnPlayed();
/// The mono samples mixed since the last call, with Output::Loopback.
std::vector<float> TakeRecording();

} // namespace Audio
} // namespace Quillon

#pragma once

#include "engine/audio/audio.h"
#include "engine/core/per_run.h"
#include "engine/input/input.h"
#include "frame/bus/command.h"
#include "frame/playback_params.h"

namespace Quillon::Kinetra::Hooks {

// What the frame needs of later folders. They fill these in when they register; an empty one is skipped.

inline PerRun<Action> s_RegisterUserProxy;
/// The start-up step that loads the parent and teacher data.
inline PerRun<std::function<CommandPtr()>> s_MakeParentDataCommand;

inline PerRun<std::function<void(AudioClipPtr, const PlaybackParams&)>> s_PlayMusic;
inline PerRun<std::function<void(AudioClipPtr, float pVolume)>> s_PlaySound;
inline PerRun<Action> s_StopAllSound;

/// Raised by the external keyboard's controller for every key.
inline PerRun<Event<KeyCode>> s_OnExternalKey;

} // namespace Quillon::Kinetra::Hooks

#pragma once

#include "engine/core/lifetime.h"

#include <functional>
#include <optional>
#include <string_view>

namespace Quillon {

class ObjectRef;
class SceneObject;

/// Controls and labels describe themselves to the screen reader; this is for everything else.
namespace ScreenReader {

/// The user has a screen reader switched on.
bool IsEnabled();
/// Enabled and not paused.
bool IsActive();

/// Takes the controls away from the screen reader, during play or loading, until Resume or until the owner ends.
/// Say still speaks meanwhile. Where the screen reader cannot be paused, as on a desktop, it stays active.
void Pause(const Owner& pOwner);
void Resume(const Owner& pOwner);

enum class Manner {
    /// After what is being said.
    Queue,
    /// Cuts off what is being said, unless it was raised a moment ago: then this follows it.
    Interrupt,
    /// Cuts off what is being said and is itself heard to its end.
    Insist,
    /// What must be heard as soon as it is given, as a game's call to act and what a miss cost: it is never cut off
    /// by a phrase of another manner, and waits only for another urgent phrase or one that insists. A lesser phrase
    /// being said is cut off, and those waiting are dropped.
    Urgent,
    /// Heard whole or not at all: dropped rather than begun while an urgent phrase is being said or waits, where one
    /// is due (see ExpectUrgent) before this would end, or once it has waited longer than a moment. It waits behind
    /// what is being said, in place of any other such phrase that waits, and cuts nothing off.
    IfClear,
};

/// Whom a phrase is for. A cue is heard when it is given, ahead of the screen reader's reading of elements, which
/// waits until it has been said: a game's, a workout's, or the name of a screen that has just been asked for. The
/// app's other phrases wait for the screen reader as it reads, and what is said in passing, as the words of a press,
/// is cut off by the screen reader's reading of what the press brought instead of holding it up.
enum class Voice { Reading, Cue, Passing };

/// Does nothing unless a screen reader is enabled.
void Say(std::string_view pText, Manner pManner = Manner::Interrupt, Voice pVoice = Voice::Reading);
/// Where a text must stand in what the app said to count as said: anywhere in so many words, or as whole sentences,
/// so that "Settings" is not taken for said by "Settings Button Pressed".
enum class Within { Anywhere, Sentences };
/// Whether the app has just said the text, alone or within a longer phrase: then a screen reader is not given it to
/// read again as a screen or a popup arrives.
bool HasJustSaid(std::string_view pText, Within pWithin = Within::Anywhere);
/// Until the owner ends, asks it how many seconds remain before the next urgent phrase that it expects to give, if
/// any, so that a phrase IfClear is not begun where that one would have to cut it off.
void ExpectUrgent(const Owner& pOwner, std::function<std::optional<double>()> pSecondsToNext);
/// About how long the speech engine takes over a text, from what it took over the phrases before.
double SecondsToSay(std::string_view pText);
/// Stops only what the app has said, never the screen reader's own speech.
void StopSpeaking();
/// Turns false by itself even if the speech engine stalls.
bool IsSpeaking();

/// A screen has come into use. The focus leaves the screen before and goes into this one, and a screen reader reads
/// the screen's name before the control that has the focus.
void EnterScreen(const ObjectRef& pScreen, std::string_view pName);
/// A screen has been asked for: it is named at once, as a cue, while its change goes on. It cuts off what is being
/// said, except a phrase that holds, which it follows; what was raised a moment before, such as the press that asked
/// for the screen, follows it.
void AnnounceScreen(std::string_view pName);
/// The screen in use now shows another title, as for a step of its own: a screen reader hears it as the focus next
/// moves, wherever it goes.
void NameScreen(std::string_view pName);

/// Moves the focus to a control or label, if a screen reader is enabled. It is the keyboard's focus too.
void Focus(const ObjectRef& pObject);
SceneObject* Focused();

} // namespace ScreenReader
} // namespace Quillon

#include "engine/input/screen_reader.h"

#include "engine/core/clock.h"
#include "engine/core/per_run.h"
#include "engine/engine.h"
#include "engine/frame_steps.h"
#include "engine/quick/accessibility.h"
#include "engine/scene/placement.h"
#include "engine/ui/focus.h"

#include <algorithm>
#include <cctype>
#include <deque>

namespace Quillon {
namespace {

using ScreenReader::Manner;
using ScreenReader::Voice;
using ScreenReader::Within;

/// A speech engine may take a moment to report that it has begun, and may never report that it is done.
constexpr float START_SECONDS = 0.2f;
constexpr float TIMEOUT_SECONDS = 1.5f;
constexpr float TIMEOUT_SECONDS_PER_CHARACTER = 0.09f;
/// Phrases raised this close together tell of one moment, and are all heard.
constexpr double MOMENT_SECONDS = 0.1;
/// A phrase IfClear that has waited longer than this tells of what is over.
constexpr double STALE_SECONDS = 0.6;
/// How long a phrase takes to say, until the speech engine has shown its pace: espeak-ng at its usual rate, and the
/// time that the sound takes to start and to drain, which is about the same whatever the words.
constexpr double SECONDS_PER_CHARACTER = 0.05;
constexpr double SECONDS_AROUND_WORDS = 0.5;
/// How much of what the phrases before showed of the pace is kept as each cue is heard to its end.
constexpr double PACE_MEMORY = 0.95;
/// A phrase counts as just said from a moment before the screen or the popup in front came, so that it goes with
/// that screen or popup, and for long enough for a screen reader to have read it.
constexpr double BEFORE_ARRIVAL_SECONDS = 0.5;
constexpr double JUST_SAID_SECONDS = 10;

struct Utterance {
    std::string text;
    Manner manner;
    Voice voice;
    double raised = Time::SinceStart();
    float age = 0;
    /// The speech engine has reported it under way.
    bool sounded = false;

    bool IsOfThisMoment() const { return Time::SinceStart() - raised < MOMENT_SECONDS; }
};

struct Speech {
    /// The first is being said.
    std::deque<Utterance> queue;
    std::vector<Lifetime> pausers;
    std::vector<std::pair<Lifetime, std::function<std::optional<double>()>>> expecters;
    /// How long cues of so many characters took, as the sums of a straight line's fit through them, the older ones
    /// counting for less; it starts from two phrases of the usual voice.
    struct Pace {
        double count = 0, characters = 0, seconds = 0, squares = 0, products = 0;

        void Add(double pCharacters, double pSeconds) {
            count += 1;
            characters += pCharacters;
            seconds += pSeconds;
            squares += pCharacters * pCharacters;
            products += pCharacters * pSeconds;
        }
        double Estimate(double pCharacters) const {
            // Phrases of about one length show no pace of their own.
            const double spread = count * squares - characters * characters;
            const double perCharacter = spread > count * count
                                            ? std::max((count * products - characters * seconds) / spread, 0.0)
                                            : SECONDS_PER_CHARACTER;
            return std::max((seconds - perCharacter * characters) / count, 0.0) + perCharacter * pCharacters;
        }
    } pace = [] {
        Pace usual;
        for (const double characters : {5.0, 20.0})
            usual.Add(characters, SECONDS_AROUND_WORDS + SECONDS_PER_CHARACTER * characters);
        return usual;
    }();
    /// What was said lately, as words and as sentences, and when.
    struct Said {
        std::string words, sentences;
        double when;
    };
    std::deque<Said> said;
};

/// The words of a text in lower case, each with a space on either side, so that one text is found in another only
/// as whole words. As sentences, a "|" also stands at either end of the text and at the end of each sentence.
std::string Words(std::string_view pText, Within pWithin = Within::Anywhere) {
    const bool sentences = pWithin == Within::Sentences;
    const auto endSentence = [&](std::string& pWords) {
        if (sentences && !pWords.ends_with("| "))
            pWords += "| ";
    };
    std::string words = " ";
    endSentence(words);
    for (const char character : pText) {
        const auto byte = static_cast<unsigned char>(character);
        if (std::isalnum(byte) || byte >= 0x80) {
            words += static_cast<char>(std::tolower(byte));
            continue;
        }
        if (words.back() != ' ')
            words += ' ';
        if (character == '.' || character == '!' || character == '?')
            endSentence(words);
    }
    if (words.back() != ' ')
        words += ' ';
    endSentence(words);
    return words;
}

PerRun<Speech> s_Speech;

} // namespace

bool ScreenReader::IsEnabled() {
    return Engine::Outside().IsScreenReaderOn();
}

bool ScreenReader::IsActive() {
    return IsEnabled() &&
           (!Engine::Outside().CanPauseScreenReader() || std::ranges::none_of(s_Speech->pausers, &Lifetime::IsAlive));
}

void ScreenReader::Pause(const Owner& pOwner) {
    Resume(pOwner);
    s_Speech->pausers.push_back(pOwner.Life());
}

void ScreenReader::Resume(const Owner& pOwner) {
    std::erase_if(s_Speech->pausers, [&](const Lifetime& pLife) { return !pLife.IsAlive() || pLife == pOwner.Life(); });
}

namespace {

bool Holds(const Utterance& pUtterance) {
    return pUtterance.manner == Manner::Insist || pUtterance.manner == Manner::Urgent;
}

std::optional<double> SecondsToUrgent() {
    auto& expecters = s_Speech->expecters;
    std::erase_if(expecters, [](const auto& pExpecter) { return !pExpecter.first.IsAlive(); });
    std::optional<double> soonest;
    for (const auto& [life, secondsToNext] : expecters)
        if (const std::optional<double> seconds = secondsToNext(); seconds && (!soonest || *seconds < *soonest))
            soonest = seconds;
    return soonest;
}

/// A phrase IfClear can still be heard whole, were it begun now.
bool IsClear(const Utterance& pUtterance) {
    if (Time::SinceStart() - pUtterance.raised > STALE_SECONDS || std::ranges::any_of(s_Speech->queue, Holds))
        return false;
    const std::optional<double> urgent = SecondsToUrgent();
    return !urgent || *urgent > ScreenReader::SecondsToSay(pUtterance.text);
}

/// What the app has just said, for HasJustSaid.
void RememberSaid(std::string_view pText) {
    s_Speech->said.push_back({Words(pText), Words(pText, Within::Sentences), Time::SinceStart()});
}

/// Gives the speech engine the first phrase that is still to be heard.
void BeginNext() {
    auto& queue = s_Speech->queue;
    while (!queue.empty() && queue.front().manner == Manner::IfClear && !IsClear(queue.front()))
        queue.pop_front();
    if (!queue.empty())
        Engine::Outside().Speak(queue.front().text, queue.front().voice);
}

} // namespace

void ScreenReader::Say(std::string_view pText, Manner pManner, Voice pVoice) {
    if (!IsEnabled() || pText.empty())
        return;
    auto& queue = s_Speech->queue;
    bool cutsOff = false;
    if (pManner == Manner::Insist) {
        StopSpeaking();
    } else if (pManner == Manner::Interrupt && IsSpeaking() && !Holds(queue.front())) {
        // What was raised just before tells of the same moment, and is heard first.
        cutsOff = !queue.front().IsOfThisMoment();
        std::erase_if(queue,
                      [](const Utterance& pUtterance) { return !pUtterance.IsOfThisMoment() && !Holds(pUtterance); });
    } else if (pManner == Manner::Urgent && IsSpeaking()) {
        cutsOff = !Holds(queue.front());
        std::erase_if(queue, std::not_fn(Holds));
    } else if (pManner == Manner::IfClear) {
        Utterance candidate{std::string(pText), pManner, pVoice};
        if (IsSpeaking() ? std::ranges::any_of(queue, Holds) : !IsClear(candidate))
            return;
        // Only the newest waits; the one being said is heard to its end.
        if (IsSpeaking())
            queue.erase(
                std::remove_if(queue.begin() + 1, queue.end(),
                               [](const Utterance& pUtterance) { return pUtterance.manner == Manner::IfClear; }),
                queue.end());
    }
    if (cutsOff)
        Engine::Outside().StopSpeaking();
    const bool wasSpeaking = IsSpeaking() && !cutsOff;
    queue.push_back({std::string(pText), pManner, pVoice});
    RememberSaid(pText);
    if (!wasSpeaking)
        BeginNext();
}

void ScreenReader::AnnounceScreen(std::string_view pName) {
    if (!IsEnabled() || pName.empty())
        return;
    auto& queue = s_Speech->queue;
    const bool begins = queue.empty() || !Holds(queue.front());
    // What holds is heard first, and what was raised a moment ago after the name; the rest is over.
    std::deque<Utterance> held, following;
    for (Utterance& utterance : queue)
        if (Holds(utterance))
            held.push_back(std::move(utterance));
        else if (utterance.IsOfThisMoment())
            following.push_back(std::move(utterance));
    if (!queue.empty() && begins)
        Engine::Outside().StopSpeaking();
    queue = std::move(held);
    queue.push_back({std::string(pName), Manner::Insist, Voice::Cue});
    for (Utterance& utterance : following)
        queue.push_back(std::move(utterance));
    RememberSaid(pName);
    if (begins)
        BeginNext();
}

void ScreenReader::ExpectUrgent(const Owner& pOwner, std::function<std::optional<double>()> pSecondsToNext) {
    s_Speech->expecters.emplace_back(pOwner.Life(), std::move(pSecondsToNext));
}

double ScreenReader::SecondsToSay(std::string_view pText) {
    return s_Speech->pace.Estimate(static_cast<double>(pText.size()));
}

bool ScreenReader::HasJustSaid(std::string_view pText, Within pWithin) {
    auto& said = s_Speech->said;
    while (!said.empty() && Time::SinceStart() - said.front().when > JUST_SAID_SECONDS)
        said.pop_front();
    const double since = Quillon::Focus::Get().FrontArrival() - BEFORE_ARRIVAL_SECONDS;
    const std::string words = Words(pText);
    const std::string wanted = Words(pText, pWithin);
    return words.size() > 1 && std::ranges::any_of(said, [&](const Speech::Said& pSaid) {
               const std::string& within = pWithin == Within::Sentences ? pSaid.sentences : pSaid.words;
               return pSaid.when >= since && within.find(wanted) != std::string::npos;
           });
}

void ScreenReader::StopSpeaking() {
    if (IsSpeaking())
        Engine::Outside().StopSpeaking();
    s_Speech->queue.clear();
}

bool ScreenReader::IsSpeaking() {
    return !s_Speech->queue.empty();
}

void ScreenReader::EnterScreen(const ObjectRef& pScreen, std::string_view pName) {
    if (!pScreen.Get())
        return;
    QQuickItem& root = UiPlacement::Of(*pScreen).Item();
    Quillon::Focus::Get().EnterScreen(root);
    Accessibility::NoteScreen(root, QString::fromUtf8(pName.data(), static_cast<qsizetype>(pName.size())));
}

void ScreenReader::NameScreen(std::string_view pName) {
    QQuickItem* root = Quillon::Focus::Get().Screen();
    if (!root)
        return;
    Accessibility::NoteScreen(*root, QString::fromUtf8(pName.data(), static_cast<qsizetype>(pName.size())));
    // A focus that stays where it was, such as on the bar's Back, is read again within the screen by its new name.
    if (ElementItem* current = Quillon::Focus::Get().Current())
        Accessibility::NoteFocus(*current);
}

void ScreenReader::Focus(const ObjectRef& pObject) {
    if (!IsEnabled() || !pObject.Get())
        return;
    if (ElementItem* element = ElementItem::Of(UiPlacement::Of(*pObject).Item()))
        element->select();
}

SceneObject* ScreenReader::Focused() {
    return IsEnabled() ? UiPlacement::Around(Quillon::Focus::Get().Current()) : nullptr;
}

void FrameSteps::UpdateSpeech(float pSeconds) {
    auto& queue = s_Speech->queue;
    if (queue.empty())
        return;
    Utterance& current = queue.front();
    current.age += pSeconds;
    const bool stalled = current.age > TIMEOUT_SECONDS + TIMEOUT_SECONDS_PER_CHARACTER * current.text.size();
    const bool speaking = Engine::Outside().IsSpeaking();
    current.sounded = current.sounded || speaking;
    if (!stalled && (current.age < START_SECONDS || speaking))
        return;
    // A cue heard to its end shows the speech engine's pace; other phrases may wait for the screen reader's own.
    if (current.sounded && !stalled && current.voice == Voice::Cue) {
        Speech::Pace& pace = s_Speech->pace;
        for (double* sum : {&pace.count, &pace.characters, &pace.seconds, &pace.squares, &pace.products})
            *sum *= PACE_MEMORY;
        pace.Add(static_cast<double>(current.text.size()), current.age);
    }
    queue.pop_front();
    BeginNext();
}

} // namespace Quillon

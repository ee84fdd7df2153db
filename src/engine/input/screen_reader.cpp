#include "engine/input/screen_reader.h"

#include "engine/core/clock.h"
#include "engine/core/per_run.h"
#include "engine/engine.h"
#include "engine/frame_steps.h"
#include "engine/quick/accessibility.h"
#include "engine/scene/placement.h"
#include "engine/ui/focus.h"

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

    bool IsOfThisMoment() const { return Time::SinceStart() - raised < MOMENT_SECONDS; }
};

struct Speech {
    /// The first is being said.
    std::deque<Utterance> queue;
    std::vector<Lifetime> pausers;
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

void ScreenReader::Say(std::string_view pText, Manner pManner, Voice pVoice) {
    if (!IsEnabled() || pText.empty())
        return;
    auto& queue = s_Speech->queue;
    bool cutsOff = false;
    if (pManner == Manner::Insist) {
        StopSpeaking();
    } else if (pManner == Manner::Interrupt && IsSpeaking() && queue.front().manner != Manner::Insist) {
        // What was raised just before tells of the same moment, and is heard first.
        cutsOff = !queue.front().IsOfThisMoment();
        std::erase_if(queue, [](const Utterance& pUtterance) { return !pUtterance.IsOfThisMoment(); });
        if (cutsOff)
            Engine::Outside().StopSpeaking();
    }
    queue.push_back({std::string(pText), pManner, pVoice});
    s_Speech->said.push_back({Words(pText), Words(pText, Within::Sentences), Time::SinceStart()});
    if (cutsOff || queue.size() == 1)
        Engine::Outside().Speak(queue.front().text, queue.front().voice);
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
    if (QQuickItem* root = Quillon::Focus::Get().Screen())
        Accessibility::NoteScreen(*root, QString::fromUtf8(pName.data(), static_cast<qsizetype>(pName.size())));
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
    if (!stalled && (current.age < START_SECONDS || Engine::Outside().IsSpeaking()))
        return;
    queue.pop_front();
    if (!queue.empty())
        Engine::Outside().Speak(queue.front().text, queue.front().voice);
}

} // namespace Quillon

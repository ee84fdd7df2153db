#pragma once

#include "engine/input/screen_reader.h"

#include <QByteArray>
#include <QLocalSocket>
#include <QProcess>
#include <QTimer>

#include <deque>
#include <functional>
#include <set>

namespace Quillon {

/// The desktop's speech service, spoken to over its socket without ever waiting for it: every answer is taken as it
/// comes on the event loop. A service that is missing, or that takes the connection and never answers, is given up
/// once and for all, and what was to be said goes to the fallback.
class SpeechService final : public QObject {
public:
    using Fallback = std::function<void(const QString&)>;

    /// The address has the form of SPEECHD_ADDRESS ("unix_socket:PATH"); empty is the user's own service, which is
    /// started if it is not running.
    SpeechService(const QString& pAddress, Fallback pFallback);
    ~SpeechService() override;

    /// A cue goes ahead of other programs' phrases, and of those that they send while it is said.
    void Say(const QString& pText, ScreenReader::Voice pVoice = ScreenReader::Voice::Reading);
    /// Cancels only what this app has said, never what other programs have.
    void Cancel();
    /// From a Say until the service reports that the phrase has ended or was cancelled.
    bool IsSpeaking() const;

private:
    enum class State { Connecting, Ready, Gone };

    void Connect();
    void Send(QByteArray pData);
    void SendNext();
    void Read();
    void HandleReply(int pCode, const QList<QByteArray>& pData);
    void HandleEvent(int pCode, const QList<QByteArray>& pData);
    void GiveUp(const char* pWhy);

    QString _path;
    bool _mayStart = false;
    Fallback _fallback;
    State _state = State::Connecting;
    /// The priority that the phrases sent from now on have.
    ScreenReader::Voice _voice = ScreenReader::Voice::Reading;
    QLocalSocket _socket;
    std::optional<QProcess> _starter;
    /// A phrase takes two steps: SPEAK, and once that is answered, its text.
    struct Step {
        QByteArray data;
        enum Kind { Command, Speak, Text } kind = Command;
    };

    /// What is still to be sent, one step at a time: each waits for the answer to the one before. The first has gone
    /// out while an answer is awaited.
    std::deque<Step> _outbox;
    bool _waiting = false;
    QTimer _answerTimer;
    QList<QByteArray> _replyLines;
    /// The phrases in the outbox, in order, which fall back if the service stops answering.
    std::deque<QString> _speaking;
    /// The service's numbers for the phrases it has queued and not yet reported ended.
    std::set<QByteArray> _sounding;
};

} // namespace Quillon

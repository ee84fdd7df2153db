#include "engine/desktop/speech_service.h"

#include "engine/core/log.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <fmt/format.h>

namespace Quillon {
namespace {

/// The longest the service may take over one answer before it is given up as mute.
constexpr int ANSWER_MILLISECONDS = 2000;
constexpr char SOCKET_PREFIX[] = "unix_socket:";
constexpr int RECEIVING_TEXT = 230;
constexpr int MESSAGE_QUEUED = 225;
constexpr int EVENT_END = 702;
constexpr int EVENT_CANCELLED = 703;

QString UsualSocket() {
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return folder + "/speech-dispatcher/speechd.sock";
}

/// The text of a phrase as the protocol carries it: lines end in CR LF and one that starts with a dot gets another.
QByteArray Message(const QString& pText) {
    QByteArray message;
    for (const QString& line : pText.split('\n')) {
        QByteArray bytes = line.toUtf8();
        bytes.replace('\r', ' ');
        if (bytes.startsWith('.'))
            message += '.';
        message += bytes + "\r\n";
    }
    return message + ".\r\n";
}

} // namespace

SpeechService::SpeechService(const QString& pAddress, Fallback pFallback) : _fallback(std::move(pFallback)) {
    _answerTimer.setSingleShot(true);
    _answerTimer.setInterval(ANSWER_MILLISECONDS);
    connect(&_answerTimer, &QTimer::timeout, this, [this] { GiveUp("does not answer"); });
    connect(&_socket, &QLocalSocket::connected, this, [this] { SendNext(); });
    connect(&_socket, &QLocalSocket::readyRead, this, [this] { Read(); });
    connect(&_socket, &QLocalSocket::errorOccurred, this, [this] {
        if (_state != State::Connecting || !std::exchange(_mayStart, false))
            return GiveUp("cannot be reached");
        // As the service's own library does, start it, and try once more when it has settled.
        _starter.emplace();
        connect(&*_starter, &QProcess::finished, this, [this] { Connect(); });
        connect(&*_starter, &QProcess::errorOccurred, this, [this] { GiveUp("is not installed"); });
        _starter->start("speech-dispatcher",
                        {"--spawn", "--communication-method", "unix_socket", "--socket-path", _path});
    });

    if (pAddress.isEmpty()) {
        _path = UsualSocket();
        _mayStart = true;
    } else if (pAddress.startsWith(SOCKET_PREFIX)) {
        _path = pAddress.mid(static_cast<int>(std::size(SOCKET_PREFIX)) - 1);
    }
    const QByteArray user = qgetenv("USER").isEmpty() ? "unknown" : qgetenv("USER");
    for (const QByteArray& command :
         {"SET SELF CLIENT_NAME " + user + ":" + QCoreApplication::applicationName().toUtf8() + ":main",
          // Phrases of this priority wait for one another and for other programs' instead of cutting them off.
          QByteArray("SET SELF PRIORITY MESSAGE"), QByteArray("SET SELF NOTIFICATION ALL on")})
        _outbox.push_back({command + "\r\n"});
    if (_path.isEmpty())
        GiveUp("has an address other than a local socket");
    else
        Connect();
}

SpeechService::~SpeechService() {
    _socket.disconnect(this);
    _socket.abort();
    if (_starter) {
        _starter->disconnect(this);
        _starter->waitForFinished(ANSWER_MILLISECONDS);
    }
}

void SpeechService::Connect() {
    if (_state == State::Connecting)
        _socket.connectToServer(_path);
}

void SpeechService::Say(const QString& pText, ScreenReader::Voice pVoice) {
    if (_state == State::Gone)
        return _fallback(pText);
    // A cue is spoken as the service's important messages are: at once, cutting off another program's reading and
    // holding back what it says next. What is said in passing is text, which another program's next message cuts
    // off. Everything else is a message, which waits for other programs' messages.
    if (std::exchange(_voice, pVoice) != pVoice)
        _outbox.push_back({pVoice == ScreenReader::Voice::Cue       ? "SET SELF PRIORITY IMPORTANT\r\n"
                           : pVoice == ScreenReader::Voice::Passing ? "SET SELF PRIORITY TEXT\r\n"
                                                                    : "SET SELF PRIORITY MESSAGE\r\n"});
    _speaking.push_back(pText);
    _outbox.push_back({"SPEAK\r\n", Step::Speak});
    _outbox.push_back({Message(pText), Step::Text});
    SendNext();
}

void SpeechService::Cancel() {
    if (_state == State::Gone)
        return;
    // A phrase that has begun to go out is finished, and then cancelled with the rest; those behind it are not sent.
    size_t kept = 0;
    if (_waiting && _outbox.front().kind != Step::Command)
        kept = _outbox.front().kind == Step::Speak ? 2 : 1;
    else if (_waiting)
        kept = 1;
    for (auto step = _outbox.begin() + static_cast<std::ptrdiff_t>(kept); step != _outbox.end();)
        step = step->kind == Step::Command ? step + 1 : _outbox.erase(step);
    _speaking.resize(_waiting && _outbox.front().kind != Step::Command ? 1 : 0);
    _outbox.push_back({"CANCEL SELF\r\n"});
    _sounding.clear();
    SendNext();
}

bool SpeechService::IsSpeaking() const {
    return _state != State::Gone && (!_speaking.empty() || !_sounding.empty());
}

void SpeechService::SendNext() {
    if (_waiting || _outbox.empty() || _socket.state() != QLocalSocket::ConnectedState)
        return;
    _waiting = true;
    _socket.write(_outbox.front().data);
    _answerTimer.start();
}

void SpeechService::Read() {
    while (_socket.canReadLine()) {
        const QByteArray line = _socket.readLine().trimmed();
        bool isNumber = false;
        const int code = line.left(3).toInt(&isNumber);
        if (!isNumber)
            continue;
        if (line.size() > 3 && line[3] == '-') {
            _replyLines.append(line.mid(4));
            continue;
        }
        const QList<QByteArray> data = std::exchange(_replyLines, {});
        if (code / 100 == 7)
            HandleEvent(code, data);
        else
            HandleReply(code, data);
        if (_state == State::Gone)
            return;
    }
}

void SpeechService::HandleReply(int pCode, const QList<QByteArray>& pData) {
    if (!_waiting)
        return;
    _answerTimer.stop();
    _waiting = false;
    _state = State::Ready;
    const Step::Kind kind = _outbox.front().kind;
    _outbox.pop_front();
    const bool refused = kind == Step::Speak ? pCode != RECEIVING_TEXT : kind == Step::Text && pCode != MESSAGE_QUEUED;
    if (refused) {
        // A refused SPEAK is not followed by its text, which the service would read as commands.
        if (kind == Step::Speak)
            _outbox.pop_front();
        Log::Warning(fmt::format("Speech: the speech service refused a phrase with {}", pCode));
        _fallback(_speaking.front());
    } else if (kind == Step::Text && !pData.isEmpty()) {
        _sounding.insert(pData.front());
    }
    if (refused || kind == Step::Text)
        _speaking.pop_front();
    SendNext();
}

void SpeechService::HandleEvent(int pCode, const QList<QByteArray>& pData) {
    if ((pCode == EVENT_END || pCode == EVENT_CANCELLED) && !pData.isEmpty())
        _sounding.erase(pData.front());
}

void SpeechService::GiveUp(const char* pWhy) {
    if (std::exchange(_state, State::Gone) == State::Gone)
        return;
    Log::Warning(fmt::format("Speech: the desktop's speech service {}; the screen reader is told instead", pWhy));
    _answerTimer.stop();
    _socket.abort();
    _outbox.clear();
    _sounding.clear();
    for (const QString& text : std::exchange(_speaking, {}))
        _fallback(text);
}

} // namespace Quillon

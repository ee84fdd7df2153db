/*
 * Acts as the server side of the speech-dispatcher protocol on a local socket and records what
 * clients send. Serve reads commands and phrases line by line. Without a speaking rate it reports
 * each phrase begun and ended at once; with one it queues the phrase for Play, which a timer calls
 * to begin and end phrases on the app's clock. Everything after construction is driven by Qt
 * signals, so nothing is answered unless the event loop runs.
 */
#include "support/standin_speech.h"

#include "engine/core/clock.h"

#include <QLocalSocket>

#include <map>

#include <gtest/gtest.h>

namespace Quillon {

StandinSpeech::StandinSpeech(Manner pManner) : _manner(pManner) {
    const QString path = _folder.filePath("speechd.sock");
    EXPECT_TRUE(_server.listen(path)) << _server.errorString().toStdString();
    qputenv("SPEECHD_ADDRESS", ("unix_socket:" + path).toUtf8());
    QObject::connect(&_server, &QLocalServer::newConnection, [this] {
        while (QLocalSocket* client = _server.nextPendingConnection()) {
            QObject::connect(client, &QLocalSocket::readyRead, [this, client] { Serve(*client); });
            QObject::connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        }
    });
}

StandinSpeech::StandinSpeech(double pSecondsPerCharacter) : StandinSpeech() {
    _secondsPerCharacter = pSecondsPerCharacter;
    // Looked at on every turn of the event loop, which the tests' frames step.
    _clock.setInterval(0);
    QObject::connect(&_clock, &QTimer::timeout, [this] { Play(); });
    _clock.start();
}

StandinSpeech::~StandinSpeech() {
    qunsetenv("SPEECHD_ADDRESS");
}

void StandinSpeech::Serve(QLocalSocket& pClient) {
    // The lines of a phrase, between SPEAK and a lone dot.
    auto text = pClient.property("text").toStringList();
    // A phrase can arrive over several reads, so its state is kept on the socket as properties,
    // separately for each client.
    bool inText = pClient.property("inText").toBool();
    QString priority = pClient.property("priority").toString();
    if (priority.isEmpty())
        priority = "MESSAGE";
    while (pClient.canReadLine()) {
        // Drops the carriage return and line feed that end each line.
        const QString line = QString::fromUtf8(pClient.readLine()).chopped(2);
        if (_manner == Manner::Mute)
            continue;
        if (inText && line != ".") {
            // Undoes the protocol's dot stuffing: a text line "." is sent as "..", since a lone
            // dot would end the phrase.
            text.append(line.startsWith("..") ? line.mid(1) : line);
            continue;
        }
        if (inText) {
            inText = false;
            said.push_back(text.join('\n').toStdString());
            heard.push_back("SAY " + said.back());
            phrases.push_back({said.back(), priority.toStdString(), Time::SinceStart()});
            text.clear();
            // Counts in step with phrases, so this number equals the index plus one that Report
            // sends later. Clearing phrases while some are queued would break that, and the
            // indices in _playing too.
            const QByteArray number = QByteArray::number(++_messages);
            pClient.write("225-" + number + "\r\n225 OK MESSAGE QUEUED\r\n");
            if (_secondsPerCharacter > 0) {
                _client = &pClient;
                _playing.push_back(phrases.size() - 1);
                continue;
            }
            pClient.write("701-" + number + "\r\n701-1\r\n701 BEGIN\r\n702-" + number + "\r\n702-1\r\n702 END\r\n");
            continue;
        }
        heard.push_back(line.toUpper().toStdString());
        const QStringList words = line.toUpper().split(' ', Qt::SkipEmptyParts);
        if (words.size() == 4 && words.mid(0, 3) == QStringList{"SET", "SELF", "PRIORITY"})
            priority = words[3];
        if (words.value(0) == "CANCEL") {
            cancels.push_back(Time::SinceStart());
            // Every queued phrase is reported cancelled, but only one that had begun to sound
            // counts as cut.
            for (const size_t phrase : std::exchange(_playing, {})) {
                phrases[phrase].cut = phrases[phrase].begun.has_value();
                phrases[phrase].ended = Time::SinceStart();
                Report(703, phrase);
            }
        }
        if (line.compare("SPEAK", Qt::CaseInsensitive) == 0) {
            inText = true;
            pClient.write("230 OK RECEIVING DATA\r\n");
        } else {
            pClient.write("200 OK\r\n");
        }
    }
    pClient.setProperty("text", text);
    pClient.setProperty("inText", inText);
    pClient.setProperty("priority", priority);
}

void StandinSpeech::Play() {
    const double now = Time::SinceStart();
    // When one phrase ends, the next begins in the same pass and at the same time.
    while (!_playing.empty()) {
        Phrase& phrase = phrases[_playing.front()];
        if (!phrase.begun) {
            phrase.begun = now;
            Report(701, _playing.front());
        }
        // At 0.05 seconds a character, "hello" ends 0.25 seconds after it began. The size is in
        // UTF-8 bytes, so "é" counts as two.
        if (now - *phrase.begun < _secondsPerCharacter * static_cast<double>(phrase.text.size()))
            return;
        phrase.ended = now;
        Report(702, _playing.front());
        _playing.pop_front();
    }
}

void StandinSpeech::Report(int pCode, size_t pPhrase) {
    static const std::map<int, QByteArray> NAMES{{701, "BEGIN"}, {702, "END"}, {703, "CANCELLED"}};
    const QByteArray code = QByteArray::number(pCode);
    // The QPointer turns null once a disconnected client is deleted, and its remaining reports are
    // dropped.
    if (_client)
        _client->write(code + "-" + QByteArray::number(static_cast<qulonglong>(pPhrase + 1)) + "\r\n" + code +
                       "-1\r\n" + code + " " + NAMES.at(pCode) + "\r\n");
}

} // namespace Quillon

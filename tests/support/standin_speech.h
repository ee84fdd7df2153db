#pragma once

#include <QLocalServer>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace Quillon {

/// Stands in for the desktop's speech service, on a socket that SPEECHD_ADDRESS names while it lives. It records
/// what it is asked, and reports each phrase spoken at once; a mute one takes the connection and never answers. One
/// that speaks in time takes so long over each character on the app's clock, says one phrase at a time, and reports
/// each begun, ended or cancelled.
class StandinSpeech {
public:
    enum class Manner { Answers, Mute };

    explicit StandinSpeech(Manner pManner = Manner::Answers);
    explicit StandinSpeech(double pSecondsPerCharacter);
    ~StandinSpeech();

    /// A phrase as it reached the service, at a time on the app's clock. On the tests' stepped clock each answer
    /// between the app and the service takes a frame or two.
    struct Phrase {
        std::string text;
        /// As the client last set it: "MESSAGE" unless it said otherwise, "IMPORTANT" or "TEXT".
        std::string priority;
        double time = 0;
        /// In time, when it began to sound and when it ended or was cut; cut before its end.
        std::optional<double> begun, ended;
        bool cut = false;
    };

    /// Every command line, and "SAY " with the text of each phrase.
    std::vector<std::string> heard;
    /// The texts alone.
    std::vector<std::string> said;
    std::vector<Phrase> phrases;
    /// When each CANCEL came, on the app's clock.
    std::vector<double> cancels;

private:
    void Serve(QLocalSocket& pClient);
    /// In time: ends what has been said long enough and begins the next.
    void Play();
    void Report(int pCode, size_t pPhrase);

    Manner _manner;
    double _secondsPerCharacter = 0;
    QTimer _clock;
    QPointer<QLocalSocket> _client;
    /// Of the phrases, those still to be heard, the first sounding.
    std::deque<size_t> _playing;
    QTemporaryDir _folder;
    QLocalServer _server;
    int _messages = 0;
};

} // namespace Quillon

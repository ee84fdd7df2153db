#pragma once

#include <QLocalServer>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace Quillon {

/// Stands in for the desktop's speech service, on a socket that SPEECHD_ADDRESS names while it lives. It records
/// what it is asked, and reports each phrase spoken at once; a mute one takes the connection and never answers.
class StandinSpeech {
public:
    enum class Manner { Answers, Mute };

    explicit StandinSpeech(Manner pManner = Manner::Answers);
    ~StandinSpeech();

    /// A phrase as it reached the service, at a time on the app's clock. On the tests' stepped clock each answer
    /// between the app and the service takes a frame or two.
    struct Phrase {
        std::string text;
        /// As the client last set it: "MESSAGE" unless it said otherwise, or "IMPORTANT".
        std::string priority;
        double time = 0;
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

    Manner _manner;
    QTemporaryDir _folder;
    QLocalServer _server;
    int _messages = 0;
};

} // namespace Quillon

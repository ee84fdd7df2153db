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

    /// Every command line, and "SAY " with the text of each phrase.
    std::vector<std::string> heard;
    /// The texts alone.
    std::vector<std::string> said;

private:
    void Serve(QLocalSocket& pClient);

    Manner _manner;
    QTemporaryDir _folder;
    QLocalServer _server;
    int _messages = 0;
};

} // namespace Quillon

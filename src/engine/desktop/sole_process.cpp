/*
 * Lets one process at a time own the data folder, by a lock on the open folder itself, and carries
 * the links of later starts to the owner over a local socket. ClaimOrHandOver tries both in turn
 * until one succeeds: the lock leads to Listen, a held lock to HandOver. The descriptor serves the
 * lock and the socket's path, so it stays open as long as the object lives.
 */
#include "engine/desktop/sole_process.h"

#include "engine/core/text.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Quillon {

namespace {

constexpr int PATIENCE_MILLISECONDS = 5000;
constexpr int RETRY_MILLISECONDS = 50;

} // namespace

SoleProcess::SoleProcess(const std::filesystem::path& pDataFolder)
    : _folder(::open(pDataFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (_folder < 0)
        throw std::runtime_error(fmt::format("the data folder {} cannot be opened", pDataFolder.string()));
}

SoleProcess::~SoleProcess() {
    // The server goes first, since its path leads through the descriptor. Closing that also gives
    // up the lock.
    _server.reset();
    ::close(_folder);
}

// The socket lies in the owner-only data folder. It is named through the open folder, since a socket's path must be
// short.
std::string SoleProcess::SocketPath() const {
    return fmt::format("/proc/self/fd/{}/links.socket", _folder);
}

bool SoleProcess::ClaimOrHandOver(const std::string& pLink) {
    // The other process may be just starting or just ending. Its lock goes with it, however it ends.
    for (QDeadlineTimer patience(PATIENCE_MILLISECONDS); !patience.hasExpired(); QThread::msleep(RETRY_MILLISECONDS)) {
        // Only a lock held elsewhere leads to a hand-over. Any other failure to lock counts as a
        // claim.
        if (::flock(_folder, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) {
            Listen();
            return true;
        }
        if (HandOver(pLink))
            return false;
    }
    throw std::runtime_error("the app is already running, and does not answer");
}

void SoleProcess::Listen() {
    const auto path = QString::fromStdString(SocketPath());
    // A process that was killed leaves its socket file behind, and listen would find the address
    // in use.
    QLocalServer::removeServer(path);
    _server = std::make_unique<QLocalServer>();
    if (!_server->listen(path))
        Log::Warning("Links cannot be received while the app runs: " + _server->errorString().toStdString());
    QObject::connect(_server.get(), &QLocalServer::newConnection, _server.get(), [this] {
        while (QLocalSocket* socket = _server->nextPendingConnection())
            QObject::connect(socket, &QLocalSocket::readChannelFinished, socket, [this, socket] {
                // The sender's closing marks the end of the link, which may arrive in pieces. An
                // empty link raises the event too.
                OnStartedAgain(socket->readAll().toStdString());
                socket->deleteLater();
            });
    });
}

bool SoleProcess::HandOver(const std::string& pLink) const {
    QLocalSocket socket;
    socket.connectToServer(QString::fromStdString(SocketPath()), QIODevice::WriteOnly);
    if (!socket.waitForConnected(RETRY_MILLISECONDS))
        return false;
    // This only fills a buffer, which must be written out before the socket is destroyed. An empty
    // link skips the loop: connecting is message enough.
    socket.write(QByteArray::fromStdString(pLink));
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(PATIENCE_MILLISECONDS))
            return false;
    return true;
}

} // namespace Quillon

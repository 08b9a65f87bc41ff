/*
 * Carries one request per connection from a local socket to the window, and the answers back. A
 * new connection is checked for its user, then its bytes gather in m_unread until they make a
 * whole message. That message is parsed into a request and emitted with a CommandReply that writes
 * to the same socket. An entry in m_unread means the request is still awaited; once it is gone,
 * later bytes are dropped and the timeout does nothing. The listening path is also kept outside
 * the class, so that exit hooks can remove the socket file.
 */
#include "CommandServer.h"

#include "ProcessExit.h"
#include "UnitLog.h"

#include <QLocalSocket>
#include <QTimer>

#include <cstdlib>
#include <mutex>

namespace {

// The socket listened on, removed as the process ends (main thread only).
QString listenedOn;

void removeSocket()
{
    if (!listenedOn.isEmpty())
        QLocalServer::removeServer(listenedOn);
    listenedOn.clear();
}

// Registers the removal for both ways out, once per process however often listen() succeeds.
// Whichever hook runs first empties listenedOn, so the other finds nothing to do.
void removeSocketAtExit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        atProcessExit(removeSocket);
        std::atexit(removeSocket);
    });
}

} // namespace

CommandReply::CommandReply(QLocalSocket* socket, QObject* parent)
    : QObject(parent), m_socket(socket)
{
}

void CommandReply::send(const QJsonObject& answer)
{
    // With the peer gone or the status already sent, the answer is dropped silently, so callers
    // need not check first.
    if (m_finished || !m_socket || m_socket->state() != QLocalSocket::ConnectedState)
        return;
    m_socket->write(CommandChannel::frame(answer));
    // Into the kernel's buffer at once: a window that ends right after its
    // last upload still gets its answers to the command line.
    m_socket->flush();
}

void CommandReply::line(const QString& text)
{
    send(CommandChannel::lineAnswer(text));
}

void CommandReply::error(const QString& sentence)
{
    send(CommandChannel::errorAnswer(sentence));
}

void CommandReply::progress(const QString& text)
{
    send(CommandChannel::progressAnswer(text));
}

// The status has to go out before m_finished is set, because send() drops everything after that.
// Deletion waits for the event loop, so a caller may still touch the reply on its way back.
void CommandReply::finish(int status)
{
    send(CommandChannel::statusAnswer(status));
    m_finished = true;
    if (m_socket)
        m_socket->disconnectFromServer(); // after what is still to be written
    deleteLater();
}

// Blocks for up to kFlushWait (500 ms) instead of relying on the event loop, which may not run
// again. The reply is not deleted here; its parent does that.
void CommandReply::finishAtOnce(int status)
{
    send(CommandChannel::statusAnswer(status));
    m_finished = true;
    if (m_socket && m_socket->state() == QLocalSocket::ConnectedState) {
        m_socket->flush();
        m_socket->waitForBytesWritten(static_cast<int>(kFlushWait.count()));
    }
}

CommandServer::CommandServer(QObject* parent)
    : QObject(parent)
{
    // The socket file is the user's only, inside a folder that is too.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &CommandServer::accept);
}

bool CommandServer::listen(const QString& unitKey)
{
    close();
    QString problem;
    const QString path = CommandChannel::socketPath(unitKey, &problem);
    if (path.isEmpty()) {
        qCWarning(unitLog).noquote() << "The command line cannot hand work to this window:" << problem;
        return false;
    }
    // A leftover socket file would make listen() fail with the address in use.
    QLocalServer::removeServer(path);
    if (!m_server.listen(path)) {
        qCWarning(unitLog).noquote() << "The command line cannot hand work to this window:" << path << m_server.errorString();
        return false;
    }
    listenedOn = path;
    removeSocketAtExit();
    return true;
}

void CommandServer::close()
{
    m_server.close(); // removes the socket file
    // Otherwise an exit hook could remove a path that another window has since taken.
    listenedOn.clear();
}

void CommandServer::accept()
{
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // The pointer serves only as a key here, as the socket is already being destroyed.
        connect(socket, &QObject::destroyed, this, [this, socket] { m_unread.remove(socket); });
        if (!CommandChannel::peerIsThisUser(socket->socketDescriptor())) {
            qCWarning(unitLog, "Refused a connection to the command socket from a process of another user");
            socket->abort();
            continue;
        }
        socket->setReadBufferSize(CommandChannel::kMaxMessage);
        m_unread.insert(socket, {});
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        // With the socket as context, the timer lapses if the socket is deleted first.
        QTimer::singleShot(kRequestWait, socket, [this, socket] {
            if (m_unread.contains(socket))
                refuse(socket, QStringLiteral("no whole request came within %1 s").arg(kRequestWait.count() / 1000));
        });
        // Bytes that came before readyRead was connected would otherwise wait for the next signal.
        readFrom(socket);
    }
}

void CommandServer::readFrom(QLocalSocket* socket)
{
    auto pending = m_unread.find(socket);
    if (pending == m_unread.end()) {
        socket->readAll(); // its request was taken (or refused): what follows is dropped
        return;
    }
    pending->append(socket->readAll());
    QJsonObject message;
    QString why;
    switch (CommandChannel::takeMessage(*pending, &message, &why)) {
    case CommandChannel::Take::Incomplete:
        return;
    case CommandChannel::Take::Refused:
        refuse(socket, why);
        return;
    case CommandChannel::Take::Message:
        break;
    }
    // Taken out before the request is emitted, so neither more bytes nor the timeout can answer
    // this connection a second time.
    m_unread.erase(pending);
    const std::optional<CommandChannel::Request> request = CommandChannel::Request::fromJson(message, &why);
    if (!request) {
        refuse(socket, why);
        return;
    }
    emit this->request(*request, new CommandReply(socket, this));
}

void CommandServer::refuse(QLocalSocket* socket, const QString& why)
{
    m_unread.remove(socket);
    qCWarning(unitLog).noquote() << "Refused a request from the command line:" << why;
    CommandReply* reply = new CommandReply(socket, this);
    reply->error(QStringLiteral("The Brindle window that holds the unit refused the request: %1. Nothing was sent to the unit.").arg(why));
    reply->finish(kExitInUse);
}

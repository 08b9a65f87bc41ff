/*
 * Passes a setup's path to the window listening on the unit's command socket and reports once
 * whether it was accepted. The constructor prepares the request and starts connecting; each
 * connection sends it, and readAnswers() collects bytes until a status arrives. Every outcome goes
 * through end().
 */
#include "SetupHandOver.h"

#include "CommandChannel.h"
#include "CommandSocket.h"
#include "ExitStatus.h"

#include <QFileInfo>
#include <QJsonObject>
#include <QTimer>

#include <chrono>

namespace {

// A window that has only just taken the unit listens a moment later.
constexpr std::chrono::milliseconds kListenWait{3000};
// With 3000 ms to wait, this allows at most about 30 attempts.
constexpr std::chrono::milliseconds kRetry{100};

} // namespace

SetupHandOver::SetupHandOver(const QString& unitKey, const QString& path, std::function<void(bool)> done, QObject* parent)
    : QObject(parent), m_socketPath(CommandChannel::socketPath(unitKey)), m_done(std::move(done))
{
    CommandChannel::Request request;
    request.command = CommandChannel::Request::Command::ShowSetup;
    request.path = path;
    request.shownPath = QFileInfo(path).fileName();
    m_request = CommandChannel::frame(request.toJson());
    connect(&m_socket, &QLocalSocket::connected, this, [this] { m_socket.write(m_request); });
    connect(&m_socket, &QLocalSocket::readyRead, this, &SetupHandOver::readAnswers);
    // An error at 2900 ms with no bytes waiting leads to another attempt; at 3000 ms it ends the
    // hand-over.
    connect(&m_socket, &QLocalSocket::errorOccurred, this, [this] {
        if (m_received.isEmpty() && m_since.elapsed() < kListenWait.count())
            QTimer::singleShot(kRetry, this, &SetupHandOver::connectToWindow);
        else
            end(false);
    });
    m_since.start();
    // Deferred to the event loop, so the callback never runs inside the constructor.
    if (m_socketPath.isEmpty())
        QTimer::singleShot(0, this, [this] { end(false); });
    else
        connectToWindow();
}

void SetupHandOver::connectToWindow()
{
    m_socket.abort();
    m_socket.connectToServer(m_socketPath);
}

void SetupHandOver::readAnswers()
{
    m_received += m_socket.readAll();
    // One read may bring part of a message or several; messages without a status are passed over.
    for (;;) {
        QJsonObject answer;
        QString why;
        const CommandChannel::Take took = CommandChannel::takeMessage(m_received, &answer, &why);
        if (took == CommandChannel::Take::Incomplete)
            return;
        if (took == CommandChannel::Take::Refused) {
            end(false);
            return;
        }
        if (answer.contains(QStringLiteral("status"))) {
            end(answer.value(QStringLiteral("status")).toInt(-1) == kExitDone);
            return;
        }
    }
}

void SetupHandOver::end(bool taken)
{
    if (!m_done)
        return;
    // Emptying m_done makes later calls do nothing. The local copy stays valid even if the
    // callback deletes this object, which is why it is called last.
    const std::function<void(bool)> done = std::move(m_done);
    m_done = nullptr;
    m_socket.disconnect(this);
    m_socket.abort();
    done(taken);
}

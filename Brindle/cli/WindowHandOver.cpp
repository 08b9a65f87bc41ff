/*
 * Connects to the local socket of the window that holds a unit, sends it one framed request and
 * replays its answers through the TerminalOutput. handOverToWindow does the connecting, the peer
 * check and the write, then hooks signal handlers and returns true; from there the event loop must
 * run, because the answers, the silence timer and the disconnection arrive as signals. Incoming
 * bytes gather in one buffer that takeAnswers empties message by message. The handlers keep a
 * reference to `out`, so it must outlive the socket.
 */
#include "WindowHandOver.h"

#include "TerminalOutput.h"
#include "UnitConnection.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

// The sentences said here, translated under a context of their own.
struct HandOverText {
    Q_DECLARE_TR_FUNCTIONS(HandOverText)
};

namespace {

// Bounds a single connection attempt; the total time spent retrying is bounded by `listenWait`.
constexpr int kConnectWaitMs = 2000;

// Takes the answers in `buffer`; false when one is not an answer of ours.
bool takeAnswers(QByteArray& buffer, TerminalOutput& out)
{
    // One read may bring several answers or part of one, so this goes on until takeMessage reports
    // Incomplete; the leftover bytes stay in `buffer` for the next call.
    for (;;) {
        QJsonObject answer;
        QString why;
        switch (CommandChannel::takeMessage(buffer, &answer, &why)) {
        case CommandChannel::Take::Incomplete: return true;
        case CommandChannel::Take::Refused: return false;
        case CommandChannel::Take::Message: break;
        }
        answer.remove(QStringLiteral("version"));
        // With the version gone, an answer must hold exactly one key, so {"stdout": ..., "status":
        // ...} in one message is refused.
        if (answer.size() != 1)
            return false;
        const QString key = answer.constBegin().key();
        const QJsonValue value = answer.constBegin().value();
        if (key == QLatin1String("status") && value.isDouble()) {
            // A number that is not a whole int, such as 2.5, turns into -1 before the range check.
            const int status = value.toInt(-1);
            if (status < kExitDone || status > kExitInterrupted)
                return false;
            out.finish(status);
            return true; // only reached when a test handler returned
        }
        if (!value.isString())
            return false;
        if (key == QLatin1String("stdout"))
            out.line(value.toString());
        else if (key == QLatin1String("stderr"))
            out.error(value.toString());
        else if (key == QLatin1String("progress"))
            out.progress(value.toString());
        else
            return false;
    }
}

} // namespace

bool handOverToWindow(const QString& unitKey, const CommandChannel::Request& request, TerminalOutput& out,
                      std::chrono::milliseconds listenWait)
{
    const QString path = CommandChannel::socketPath(unitKey);
    if (path.isEmpty())
        return false;
    // Lives until the process ends.
    auto* socket = new QLocalSocket;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        socket->connectToServer(path);
        if (socket->waitForConnected(kConnectWaitMs))
            break;
        // No socket yet, or nobody listening on it yet: a window that has
        // just started may still be on its way.
        const bool notYet = socket->error() == QLocalSocket::ServerNotFoundError
                         || socket->error() == QLocalSocket::ConnectionRefusedError;
        // With the default `listenWait` of 0 the first failure ends the loop; with 3000 it tries
        // again every 50 ms until three seconds have passed. Errors other than the two above end
        // it at once.
        if (!notYet || waited.elapsed() >= listenWait.count()) {
            delete socket;
            return false;
        }
        QThread::msleep(50);
    }
    // Checked before the write, so that a false return still means nothing was sent.
    if (!CommandChannel::peerIsThisUser(socket->socketDescriptor())) {
        delete socket;
        return false;
    }
    socket->write(CommandChannel::frame(request.toJson()));
    // Ctrl+C ends this command, not the window's work.
    setInterruptNote(HandOverText::tr("The Brindle window goes on with the work; its tables show how far it got."));

    auto* silence = new QTimer(socket);
    silence->setSingleShot(true);
    QObject::connect(silence, &QTimer::timeout, [&out] {
        out.error(HandOverText::tr("The Brindle window that holds the unit has not answered for %1 s; what it did is not known.")
                      .arg(kWindowAnswerWait.count() / 1000));
        out.finish(kExitUnitFailed);
    });
    silence->start(kWindowAnswerWait);
    auto* buffer = new QByteArray;
    // Any bytes restart the silence timer, even part of an answer. Answers ahead of a refused one
    // have been printed by then.
    QObject::connect(socket, &QLocalSocket::readyRead, [socket, silence, buffer, &out] {
        silence->start(kWindowAnswerWait);
        buffer->append(socket->readAll());
        if (!takeAnswers(*buffer, out)) {
            out.error(HandOverText::tr("The Brindle window that holds the unit answered something this command line does not understand; what it did is not known."));
            out.finish(kExitUnitFailed);
        }
    });
    QObject::connect(socket, &QLocalSocket::disconnected, [&out] {
        out.error(HandOverText::tr("The Brindle window that holds the unit closed before it had finished. Run “brindle list” to see what the slots hold."));
        out.finish(kExitUnitFailed);
    });
    return true;
}

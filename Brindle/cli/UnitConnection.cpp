#include "UnitConnection.h"

#include "CliCommands.h"
#include "ProcessExit.h"
#include "UdevRule.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unistd.h>

namespace {

// The sentence written on an interruption, kept as plain bytes the signal
// handler can write without allocating. The main thread writes it with
// signals blocked, so the handler never sees half a note.
char interruptNote[512] = "Interrupted.\n";

void onInterrupt(int)
{
    const ssize_t written = ::write(STDERR_FILENO, interruptNote, std::strlen(interruptNote));
    (void)written;
    std::_Exit(kExitInterrupted);
}

void catchInterruptions()
{
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction action = {};
        action.sa_handler = onInterrupt;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, nullptr);
        sigaction(SIGTERM, &action, nullptr);
    });
}

} // namespace

void setInterruptNote(const QString& note)
{
    const QByteArray text = (note.isEmpty() ? QStringLiteral("Interrupted.") : QStringLiteral("Interrupted. ") + note).toUtf8() + '\n';
    sigset_t block, previous;
    sigemptyset(&block);
    sigaddset(&block, SIGINT);
    sigaddset(&block, SIGTERM);
    sigprocmask(SIG_BLOCK, &block, &previous);
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(text.size()), sizeof interruptNote - 2);
    std::memcpy(interruptNote, text.constData(), n);
    interruptNote[n] = '\0';
    if (n > 0 && interruptNote[n - 1] != '\n') {
        interruptNote[n] = '\n';
        interruptNote[n + 1] = '\0';
    }
    sigprocmask(SIG_SETMASK, &previous, nullptr);
}

QString unreadNamesSentence(const QStringList& unread)
{
    const QString which = unread.size() == 2 ? QStringLiteral("The IR and AMP slot names") : QStringLiteral("The %1 slot names").arg(unread.value(0));
    return which + QStringLiteral(" could not be read from the unit; unplug the unit and connect it again to read them.");
}

UnitConnection::UnitConnection(std::function<void(UnitSession&, const QStringList&)> ready)
{
    catchInterruptions();
    QObject::connect(&m_session, &UnitSession::unitMissing, [](const QString& openFailure) {
        if (openFailure.isEmpty())
            printError(QStringLiteral("No unit found: connect the unit with its USB cable and try again."));
        else
            printError(openFailure.left(1).toUpper() + openFailure.mid(1) + QStringLiteral(". ") + permissionAdvice());
        finish(kExitNoUnit);
    });
    QObject::connect(&m_session, &UnitSession::unitRemoved, [this](const QList<int>& cutOff) {
        QString sentence = QStringLiteral("The unit was removed.");
        for (int slot : cutOff)
            sentence += QStringLiteral(" Slot %1 was not loaded.").arg(slot);
        if (m_removalNote)
            if (const QString note = m_removalNote(cutOff); !note.isEmpty())
                sentence += u' ' + note;
        printError(sentence);
        finish(kExitUnitFailed);
    });
    // A damaged record is moved aside and a new one started: said once, on stderr.
    QObject::connect(&m_session, &UnitSession::recordNotice, [](const QString& sentence) { printError(sentence); });
    QObject::connect(&m_session, &UnitSession::ready, [this, ready](const QStringList& unread) {
        ready(m_session, unread);
    });
}

int UnitConnection::run()
{
    m_session.start();
    return QCoreApplication::exec();
}

void finish(int status)
{
    // The unit's threads still run: leave without tearing anything down.
    exitProcess(status);
    std::_Exit(status); // only reached when a test handler returned
}

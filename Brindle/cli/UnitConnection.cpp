#include "UnitConnection.h"

#include "CliCommands.h"
#include "ProcessExit.h"
#include "UdevRule.h"
#include "UnitLock.h"
#include "WindowHandOver.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <fcntl.h>
#include <unistd.h>

// The connection's words, translated under a context of their own.
struct ConnectionWords {
    Q_DECLARE_TR_FUNCTIONS(ConnectionWords)
};

namespace {

// The sentence written on an interruption, kept as plain bytes the signal
// handler can write without allocating. The main thread writes it with
// signals blocked, so the handler never sees half a note.
char interruptNote[512] = "Interrupted.\n";

// A signal handed to the event loop goes through this pipe (the handler
// only writes a byte; the loop does the rest). Both flags are lock-free
// atomics, which a signal handler may use.
int interruptPipe[2] = {-1, -1};
std::atomic<bool> handOver{false};    // a handler is set: the first signal goes to the loop
std::atomic<bool> handedOver{false};  // one went: the next ends the process at once
static_assert(std::atomic<bool>::is_always_lock_free);
std::function<void()> interruptHandler; // main thread only

[[noreturn]] void endWithNote()
{
    UnitLock::removeFileOnSignal(); // may run in the signal handler: nothing that is not safe there
    const ssize_t written = ::write(STDERR_FILENO, interruptNote, std::strlen(interruptNote));
    (void)written;
    std::_Exit(kExitInterrupted);
}

void onInterrupt(int)
{
    if (handOver.load() && !handedOver.exchange(true)) {
        const char byte = 1;
        const ssize_t written = ::write(interruptPipe[1], &byte, 1);
        (void)written;
        return;
    }
    endWithNote();
}

// Main thread: a signal the handler passed on.
void interruptArrived()
{
    char bytes[16];
    while (::read(interruptPipe[0], bytes, sizeof bytes) > 0) {
    }
    if (!interruptHandler)
        endInterrupted(); // the batch ended its sending meanwhile: as without a handler
    const std::function<void()> stop = interruptHandler; // it may set another while it runs
    stop();
}

void catchInterruptions()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (::pipe2(interruptPipe, O_CLOEXEC | O_NONBLOCK) == 0) {
            auto* notifier = new QSocketNotifier(interruptPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
            QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] { interruptArrived(); });
        } else {
            interruptPipe[0] = interruptPipe[1] = -1; // no hand-over: every signal ends the process at once
        }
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
    const QByteArray text = (note.isEmpty() ? ConnectionWords::tr("Interrupted.") : ConnectionWords::tr("Interrupted. %1").arg(note)).toUtf8() + '\n';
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

void endInterrupted()
{
    // No second signal writes the note again meanwhile.
    sigset_t block;
    sigemptyset(&block);
    sigaddset(&block, SIGINT);
    sigaddset(&block, SIGTERM);
    sigprocmask(SIG_BLOCK, &block, nullptr);
    endWithNote();
}

void setInterruptHandler(std::function<void()> stop)
{
    handOver.store(false);
    interruptHandler = std::move(stop);
    handOver.store(interruptHandler && interruptPipe[1] >= 0);
}

UnitConnection::UnitConnection(std::function<void(UnitWork&, const QStringList&)> ready)
{
    catchInterruptions();
    QObject::connect(&m_session, &UnitSession::unitMissing, [](const QString& openFailure) {
        if (openFailure.isEmpty())
            printError(ConnectionWords::tr("No unit found: connect the unit with its USB cable and try again."));
        else
            printError(openFailure.left(1).toUpper() + openFailure.mid(1) + QStringLiteral(". ") + permissionAdvice());
        finish(kExitNoUnit);
    });
    // Another process holds the unit: nothing is sent to it.
    QObject::connect(&m_session, &UnitSession::unitInUse, [this](const QString& sentence, const QString& key, bool, bool heldByWindow) {
        // A window that has just taken the unit listens a moment later.
        const std::chrono::milliseconds listenWait = heldByWindow ? kWindowListenWait : std::chrono::milliseconds(0);
        if (m_handOver && handOverToWindow(key, *m_handOver, *m_handOverOutput, listenWait)) {
            m_handedOver = true; // the window answers; nothing here goes to the unit
            return;
        }
        printError(sentence);
        finish(kExitInUse);
    });
    QObject::connect(&m_session, &UnitSession::unitRemoved, [this](const QList<int>& cutOff) {
        printError(CommandReport::removalSentence(cutOff, m_removalNote ? m_removalNote(cutOff) : QString()));
        finish(kExitUnitFailed);
    });
    // A damaged record is moved aside and a new one started: said once, on stderr.
    QObject::connect(&m_session, &UnitSession::recordNotice, [](const QString& sentence) { printError(sentence); });
    QObject::connect(&m_session, &UnitSession::ready, [this, ready](const QStringList& unread) {
        // With two units, one in use and one free, the first found decides.
        if (!m_handedOver)
            ready(m_work, unread);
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

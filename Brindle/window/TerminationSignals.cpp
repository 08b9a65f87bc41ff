/*
 * Turns SIGTERM and SIGINT into ordinary calls on the event loop by way of a non-blocking pipe
 * whose ends are static, because a signal handler gets no context argument.
 */
#include "TerminationSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};
std::function<void()> handler; // main thread only

void onSignal(int)
{
    const char byte = 1;
    const ssize_t written = ::write(signalPipe[1], &byte, 1); // a full pipe has news waiting already
    (void)written;
}

} // namespace

void deliverTerminationSignals(std::function<void()> onSignalArrived)
{
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return; // the signals keep their default: the process ends at once
    handler = std::move(onSignalArrived);
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    // Reads until the pipe is empty, which O_NONBLOCK reports as an error instead of blocking the
    // event loop. Two signals leave two bytes, so the handler runs twice.
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char bytes[16];
        ssize_t n;
        while ((n = ::read(signalPipe[0], bytes, sizeof bytes)) > 0)
            for (ssize_t i = 0; i < n; ++i)
                handler();
    });
    // Installed last: the pipe and the handler must exist before a signal can use them.
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

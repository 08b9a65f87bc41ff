/*
 * Keeps a few clean-up functions in atomic slots, runs them when the program ends, then hands over
 * to an installed handler or flushes the C streams and ends the process.
 */
#include "ProcessExit.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {
std::atomic<ProcessExitHandler> testHandler{nullptr};
std::atomic<void (*)()> tidyUp[kTidyFunctions] = {};
}

void atProcessExit(void (*tidy)())
{
    for (auto& slot : tidyUp) {
        void (*none)() = nullptr;
        // A failed exchange writes the slot's occupant into `none`, hence a fresh null for each
        // slot.
        if (slot.load() == tidy || slot.compare_exchange_strong(none, tidy))
            return;
    }
}

void exitProcess()
{
    exitProcess(0);
}

void exitProcess(int status)
{
    for (const auto& slot : tidyUp)
        if (void (*tidy)() = slot.load())
            tidy();
    if (ProcessExitHandler handler = testHandler.load()) {
        handler();
        return;
    }
    std::fflush(nullptr);
    std::_Exit(status);
}

void setProcessExitHandler(ProcessExitHandler handler)
{
    testHandler.store(handler);
}

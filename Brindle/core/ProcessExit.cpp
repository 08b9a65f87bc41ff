#include "ProcessExit.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {
std::atomic<ProcessExitHandler> testHandler{nullptr};
std::atomic<void (*)()> tidyUp{nullptr};
}

void atProcessExit(void (*tidy)())
{
    tidyUp.store(tidy);
}

void exitProcess()
{
    exitProcess(0);
}

void exitProcess(int status)
{
    if (void (*tidy)() = tidyUp.load())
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

#include "ProcessExit.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {
std::atomic<ProcessExitHandler> testHandler{nullptr};
}

void exitProcess()
{
    exitProcess(0);
}

void exitProcess(int status)
{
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

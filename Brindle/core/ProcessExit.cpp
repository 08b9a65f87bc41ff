#include "ProcessExit.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {
std::atomic<ProcessExitHandler> testHandler{nullptr};
}

void exitProcess()
{
    if (ProcessExitHandler handler = testHandler.load()) {
        handler();
        return;
    }
    std::fflush(nullptr);
    std::_Exit(0);
}

void setProcessExitHandler(ProcessExitHandler handler)
{
    testHandler.store(handler);
}

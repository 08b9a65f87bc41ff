#include "LinkThreads.h"

#include <thread>

namespace {
// Written before the session starts, read afterwards.
LinkThreadStarter installed = nullptr;
}

void startLinkThread(LinkThreadBody body)
{
    if (installed)
        installed(body);
    else
        std::thread(body).detach();
}

void setLinkThreadStarter(LinkThreadStarter starter)
{
    installed = starter;
}

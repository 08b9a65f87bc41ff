// Brings up the unit for a command: starts the session (the 2 s wait for the
// unit, the slot-name request, the name lists) and calls `ready` once the
// slots are known. A missing, unopenable or removed unit ends the process
// with status 1 and a sentence on stderr.
#pragma once

#include "UnitSession.h"

#include <functional>

class UnitConnection {
public:
    explicit UnitConnection(std::function<void(UnitSession&)> ready);
    UnitSession& session() { return m_session; }
    // Starts, then runs the event loop until a command ends the process.
    int run();

private:
    UnitSession m_session;
};

// Ends the process with `status` once what was printed is flushed.
[[noreturn]] void finish(int status);

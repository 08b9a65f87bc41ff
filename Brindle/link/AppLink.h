// What the device link calls in the application: the reply handler for every
// good frame and the removal path. The application sets AppClassPoint first
// thing at launch, before any other thread starts; tests put their own there.
#pragma once

#include <cstdint>

class LinkDelegate {
public:
    virtual ~LinkDelegate() = default;
    // Receive thread: one verified frame, valid only during the call.
    virtual void CMD_CallBack(const std::uint8_t* frame) = 0;
    // Device thread: the held unit was removed; must return at once.
    virtual void exitApp() = 0;
    // Device thread: a unit has just been matched and is held; must return at once.
    virtual void unitMatched() {}
};

// Written once before other threads start, only read afterwards: no lock.
extern LinkDelegate* AppClassPoint;

// Hands a good frame to AppClassPoint (receive thread).
void C_CMD_CallBack(const std::uint8_t* frame);
// Sends exitApp to AppClassPoint (device thread).
void quitWindow();
// Tells AppClassPoint that a unit is held (device thread).
void unitMatched();

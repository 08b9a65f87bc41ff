// What the device link calls in the application: the reply handler for every
// good frame and the removal path. The application sets AppClassPoint first
// thing at launch, before any other thread starts; tests put their own there.
#pragma once

#include <cstdint>
#include <string>

class LinkDelegate {
public:
    virtual ~LinkDelegate() = default;
    // Receive thread: one verified frame, valid only during the call.
    virtual void CMD_CallBack(const std::uint8_t* frame) = 0;
    // Device thread: the held unit was removed; must return at once.
    virtual void exitApp() = 0;
    // Device thread: a unit has just been matched and is held; must return at once.
    virtual void unitMatched() {}
    // Device thread: a matched unit is about to be opened; `key` names it (its
    // serial number, or its node when it has none), `node` is its device node
    // (empty when the layer has none). False keeps it closed: another process
    // holds it. Must return at once.
    virtual bool claimUnit(const std::string& /*key*/, const std::string& /*node*/) { return true; }
    // Device thread: the unit claimed is not held after all (it could not be
    // opened, or it went).
    virtual void unitReleased() {}
    // Device thread: the unit claimed could not be opened (HID_OpenFailure
    // says why). Must return at once.
    virtual void unitNotOpened() {}
    // Device thread: the unit whose claim was refused last has been removed.
    // Must return at once.
    virtual void refusedUnitGone() {}
};

// Written once before other threads start, only read afterwards: no lock.
extern LinkDelegate* AppClassPoint;

// Hands a good frame to AppClassPoint (receive thread).
void C_CMD_CallBack(const std::uint8_t* frame);
// Sends exitApp to AppClassPoint (device thread).
void quitWindow();
// Tells AppClassPoint that a unit is held (device thread).
void unitMatched();
// Asks AppClassPoint whether the unit `key` (device node `node`) may be
// opened (device thread); true when no delegate is set.
bool claimUnit(const std::string& key, const std::string& node);
// Tells AppClassPoint that the unit claimed is not held (device thread).
void unitReleased();
// Tells AppClassPoint that the unit claimed could not be opened (device thread).
void unitNotOpened();
// Tells AppClassPoint that the unit it refused has gone (device thread).
void refusedUnitGone();

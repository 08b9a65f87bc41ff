/*
 * Forwards the link's events to the delegate in AppClassPoint, directly on the calling thread with
 * no queue, so a slow delegate holds up the link. While the pointer is null, notifications are
 * dropped and claims are granted.
 */
#include "AppLink.h"

LinkDelegate* AppClassPoint = nullptr;

void C_CMD_CallBack(const std::uint8_t* frame)
{
    if (AppClassPoint)
        AppClassPoint->CMD_CallBack(frame);
}

void quitWindow()
{
    if (AppClassPoint)
        AppClassPoint->exitApp();
}

void unitMatched()
{
    if (AppClassPoint)
        AppClassPoint->unitMatched();
}

bool claimUnit(const std::string& key, const std::string& node)
{
    return AppClassPoint ? AppClassPoint->claimUnit(key, node) : true;
}

void unitReleased()
{
    if (AppClassPoint)
        AppClassPoint->unitReleased();
}

void unitNotOpened()
{
    if (AppClassPoint)
        AppClassPoint->unitNotOpened();
}

void refusedUnitGone()
{
    if (AppClassPoint)
        AppClassPoint->refusedUnitGone();
}

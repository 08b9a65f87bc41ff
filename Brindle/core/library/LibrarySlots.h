// Which IR slots hold which samples, from the records of what Brindle loaded
// into each unit on this computer: the library's "in slot".
//
// Thread rule: main thread (it reads the slot records).
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

class SlotRecord;

// SampleDigest to the IR slot numbers (27-36) whose record holds those
// samples and that were not changed outside Brindle since, over every
// unit's record in `dataFolder` (empty: the user's data folder).
QHash<QByteArray, QList<int>> slotsHoldingSamples(const QString& dataFolder = {});

// The same for the one record of `record` (the window's unit, as it stands).
QHash<QByteArray, QList<int>> slotsHoldingSamples(const SlotRecord& record);

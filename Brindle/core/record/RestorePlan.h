// What restoring a setup will do, slot by slot, before anything is sent: a
// pure function of the setup, this computer's record of the unit, the labels
// the unit shows now and whether only the slots that differ are loaded.
//
// Every slot the setup holds is loaded: the unit can tell only names, and
// another computer may have put other data under the same name. Asked for
// the changed ones only, a slot is skipped when the record shows it holds
// the setup's data (the same words, under the same name) and the unit's own
// name for it agrees. Slots outside the setup are not part of the plan and
// are left as they are.
//
// Pure functions: any thread may call them.
#pragma once

#include "Setup.h"
#include "SlotRecord.h"

#include <QList>
#include <QString>

struct RestoreStep {
    enum class Action {
        Load,      // the slot gets the setup's data
        Skip,      // it already holds it
        NotHeld,   // the setup lists the slot but does not hold its data: left as it is
    };
    UploadKind kind = UploadKind::IR;
    int slot = 0;
    QString now;       // the label the unit shows for it now
    QString will;      // the label it will show afterwards
    Action action = Action::Load;

    int row() const { return slot - SlotNames::firstSlot(kind); }
    // "load", "skip"; a slot the setup does not hold is skipped too.
    QString actionWord() const;
    // "27 load 27.CLEAN -> 27.GREENBACK", "28 skip 28.V30 (same name; content not checked)".
    QString line() const;
};

struct RestorePlan {
    QList<RestoreStep> steps;   // the setup's slots, IR first, each kind in slot order

    int loadCount() const;
};

// `changedOnly`: skip the slots the record and the unit show already hold it.
RestorePlan planRestore(const Setup& setup, const SlotRecord& record, const UnitLabels& labels, bool changedOnly);

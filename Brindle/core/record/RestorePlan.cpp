#include "RestorePlan.h"

#include "ShownText.h"

#include <QCoreApplication>

// Its sentences, translated under a context of their own.
struct PlanText {
    Q_DECLARE_TR_FUNCTIONS(PlanText)
};

QString RestoreStep::actionWord() const
{
    return action == Action::Load ? QStringLiteral("load") : QStringLiteral("skip");
}

QString RestoreStep::line() const
{
    const QString shownNow = now.isEmpty() ? PlanText::tr("(not read)") : now;
    switch (action) {
    case Action::Load: return PlanText::tr("%1 load %2 -> %3").arg(slot).arg(shownNow, will);
    // The record and the name agree; the unit cannot show the data itself.
    case Action::Skip: return PlanText::tr("%1 skip %2 (same name; content not checked)").arg(slot).arg(shownNow);
    case Action::NotHeld: break;
    }
    return PlanText::tr("%1 skip %2 (the setup does not hold this slot's data)").arg(slot).arg(shownNow);
}

int RestorePlan::loadCount() const
{
    return static_cast<int>(std::count_if(steps.begin(), steps.end(), [](const RestoreStep& s) { return s.action == RestoreStep::Action::Load; }));
}

namespace {

// The record and the unit both say the slot holds exactly what the setup does.
bool alreadyHolds(const SetupSlot& wanted, const SlotContent& content, const QString& now)
{
    return content.isKnown() && content.name == wanted.name && content.wordsSha256() == wanted.wordsSha256()
        && !now.isEmpty() && SlotNames::sameLabel(now, wanted.restoredLabel());
}

} // namespace

RestorePlan planRestore(const Setup& setup, const SlotRecord& record, const UnitLabels& labels, bool changedOnly)
{
    RestorePlan plan;
    for (const SetupSlot& wanted : setup.entries) {
        RestoreStep step;
        step.kind = wanted.kind;
        step.slot = wanted.slot;
        step.now = labels.of(wanted.kind, wanted.row());
        if (!wanted.held) {
            step.will = wanted.label;
            step.action = RestoreStep::Action::NotHeld;
        } else {
            step.will = wanted.restoredLabel();
            const bool same = alreadyHolds(wanted, record.slot(wanted.kind, wanted.row()), step.now);
            step.action = same && changedOnly ? RestoreStep::Action::Skip : RestoreStep::Action::Load;
        }
        // The labels are outside text (the unit's, the setup's): shown as such.
        step.now = brindle::core::shownText(step.now);
        step.will = brindle::core::shownText(step.will);
        plan.steps.append(step);
    }
    return plan;
}

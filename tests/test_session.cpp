// The core's truth about the slots against the virtual unit: what a stall
// holds back, what names read back say, clearings checked, and name lists
// that come while an upload runs. Each function runs in a process of its own
// (the session starts the link's threads once).
#include "FrameVectors.h"
#include "TestSettings.h"
#include "HidAccess.h"
#include "UnitSession.h"
#include "UnitWork.h"
#include "UploadBatch.h"
#include "VirtualUnit.h"

#include <QLoggingCategory>
#include <QSignalSpy>
#include <QtTest>

#include <mutex>

using vectors::Bytes;

namespace {

constexpr int kStartupTimeoutMs = 10000;

Bytes nameList(std::uint8_t command, const std::vector<std::string>& names)
{
    Bytes frame = {0xAA, 0x55, 101, 0x00, command};
    for (std::size_t row = 0; row < 10; ++row) {
        std::string name = row < names.size() ? names[row] : std::string();
        name.resize(10, '\0');
        frame.insert(frame.end(), name.begin(), name.end());
    }
    return vectors::withCheck(frame);
}

UploadSequencer::Words ramp(std::uint32_t seed)
{
    UploadSequencer::Words words{};
    for (std::size_t k = 0; k < words.size(); ++k)
        words[k] = (seed * static_cast<std::uint32_t>(k + 1)) & 0xFFFFFF;
    return words;
}

// Upload frames the unit received: {command, row, step} each.
std::vector<std::array<int, 3>> uploadFrames(const VirtualUnit& unit)
{
    std::vector<std::array<int, 3>> out;
    for (const auto& frame : unit.receivedFrames())
        if (frame.size() > 7 && (frame[4] == 0xE1 || frame[4] == 0xE2))
            out.push_back({frame[4], frame[5], frame[6]});
    return out;
}

int nameRequests(const VirtualUnit& unit)
{
    int n = 0;
    for (const auto& frame : unit.receivedFrames())
        n += frame == vectors::kSlotNameRequest;
    return n;
}

bool startSession(UnitSession& session, VirtualUnit& unit)
{
    HidAccess_Use(&unit);
    QSignalSpy ready(&session, &UnitSession::ready);
    session.start();
    return ready.wait(kStartupTimeoutMs);
}

// The unit's log lines, from whichever thread writes them.
std::mutex logLock;
QStringList unitLogLines;
void keepUnitLog(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtInfoMsg && qstrcmp(context.category, "brindle.unit") == 0) {
        std::lock_guard lock(logLock);
        unitLogLines << message;
    }
}

} // namespace

class SessionTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { useTestSettings(); }
    void aStallHoldsItsKindUntilTheNamesAreBack();
    void aBatchEndsWithTheNamesReadBack();
    void namesThatDoNotChange();
    void clearingsAreCheckedAgainstTheNames();
    void namesDuringAnUploadKeepItsRow();
    void theOwnerDecidesWhatMayChange();
};

void SessionTest::aStallHoldsItsKindUntilTheNamesAreBack()
{
    // The unit takes 4.5 s to answer each frame, in order: an upload stalls
    // after 3 s, and its answer comes later, looking like the answer to the
    // first frame of any upload that came next.
    VirtualUnitSettings settings;
    settings.serial = testUnitSerial();
    settings.loadingMs = 50;
    settings.frameDelayMs = 4500;
    VirtualUnit& unit = *new VirtualUnit(settings);
    UnitSession& session = *new UnitSession;
    QVERIFY(startSession(session, unit));
    QCOMPARE(nameRequests(unit), 2); // start-up asked twice; the second answer is still to come

    QSignalSpy stalled(&session, &UnitSession::uploadStalled);
    QSignalSpy readBack(&session, &UnitSession::namesReadBack);
    QLoggingCategory::setFilterRules(QStringLiteral("brindle.unit=true"));
    const QtMessageHandler previous = qInstallMessageHandler(keepUnitLog);
    const auto restoreLog = qScopeGuard([previous] {
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
    });
    QVERIFY(session.upload(UploadKind::IR, 1, ramp(7), "NEWCAB"));
    QCOMPARE(session.names().label(UploadKind::IR, 1), QString("28.NEWCAB (loading…)"));
    QVERIFY(stalled.wait(5000));
    // The row shows what the unit last reported, marked as possibly half new.
    QCOMPARE(session.names().label(UploadKind::IR, 1), QString("28.GREENBACK (incomplete: load it again)"));
    QCOMPARE(nameRequests(unit), 3);

    // Nothing of that kind starts until the unit has answered the names asked
    // for after the stall, or that read-back has given up; the other kind is free.
    QVERIFY(!session.upload(UploadKind::IR, 2, ramp(9), "OTHER"));
    QVERIFY(session.upload(UploadKind::AMP, 0, ramp(3), "Lead"));
    // The answer to start-up's second request comes first and does not end the read-back.
    QVERIFY(readBack.wait(15000));
    QVERIFY(!stalled.isEmpty());
    QVERIFY(session.upload(UploadKind::IR, 2, ramp(9), "OTHER"));
    QTest::qWait(100);
    QString seen;
    for (const auto& f : uploadFrames(unit))
        seen += QString(" %1/%2/%3").arg(f[0], 0, 16).arg(f[1]).arg(f[2]);
    // Every upload frame is a first frame: no late answer moved an upload on.
    QCOMPARE(seen, QString(" e1/1/1 e2/0/1 e1/2/1"));
    // The log says so, a line for each event.
    std::lock_guard lock(logLock);
    const qsizetype sent = unitLogLines.indexOf("upload 28 step 1 sent");
    const qsizetype stall = unitLogLines.indexOf("upload 28 step 1 stalled: no ack");
    const qsizetype dropped = unitLogLines.indexOf("ack dropped (stall): IR step 1");
    QVERIFY2(sent >= 0 && sent < stall && stall < dropped, qPrintable(unitLogLines.join(u'\n')));
    // The mark stays until the slot is loaded again or cleared.
    QCOMPARE(session.names().label(UploadKind::IR, 1), QString("28.GREENBACK (incomplete: load it again)"));
}

void SessionTest::aBatchEndsWithTheNamesReadBack()
{
    VirtualUnitSettings settings;
    settings.serial = testUnitSerial();
    settings.loadingMs = 50;
    VirtualUnit& unit = *new VirtualUnit(settings);
    UnitSession& session = *new UnitSession;
    QVERIFY(startSession(session, unit));

    UploadBatch batch(session, UploadKind::AMP);
    QSignalSpy ended(&batch, &UploadBatch::ended);
    QVERIFY(batch.start(3, {{ramp(1), "Plexi Lead", {}}, {ramp(2), "Edge", {}}}));
    QVERIFY(ended.wait(5000));
    const auto outcome = ended.takeFirst().first().value<UploadBatch::Outcome>();
    QVERIFY(outcome.verified());
    QCOMPARE(outcome.loaded, (QList<int>{59, 60}));
    QCOMPARE(nameRequests(unit), 2);
    // The unit keeps the case typed; the table shows capitals, and the comparison ignores case.
    QCOMPARE(unit.ampSlot(3).name[1], std::uint8_t('l'));
    QCOMPARE(session.names().label(UploadKind::AMP, 3), QString("59.PLEXI LEAD"));
}

void SessionTest::namesThatDoNotChange()
{
    VirtualUnitSettings settings;
    settings.serial = testUnitSerial();
    settings.loadingMs = 50;
    settings.stuckNames = true;
    VirtualUnit& unit = *new VirtualUnit(settings);
    UnitSession& session = *new UnitSession;
    QVERIFY(startSession(session, unit));

    UploadBatch batch(session, UploadKind::AMP);
    QSignalSpy ended(&batch, &UploadBatch::ended);
    QVERIFY(batch.start(4, {{ramp(5), "Bright", {}}}));
    QVERIFY(ended.wait(5000));
    const auto outcome = ended.takeFirst().first().value<UploadBatch::Outcome>();
    QVERIFY(!outcome.verified());
    QCOMPARE(outcome.mismatched.size(), 1);
    QCOMPARE(outcome.mismatched[0].slot, 60);
    QCOMPARE(outcome.mismatched[0].sent, QString("60.BRIGHT"));
    QCOMPARE(outcome.mismatched[0].reported, QString("60.HOT LEAD"));
    QCOMPARE(session.names().label(UploadKind::AMP, 4), QString("60.HOT LEAD")); // the unit's word

    QSignalSpy checked(&session, &UnitSession::clearingsChecked);
    QCOMPARE(session.clearIrSlots({2}), QList<int>{2});
    QVERIFY(checked.wait(5000));
    QVERIFY(checked.first().at(0).value<QList<int>>().isEmpty());
    QCOMPARE(checked.first().at(1).value<QList<int>>(), QList<int>{29});
    QCOMPARE(session.names().label(UploadKind::IR, 2), QString("29.V30 4X12"));
}

void SessionTest::clearingsAreCheckedAgainstTheNames()
{
    VirtualUnitSettings settings;
    settings.serial = testUnitSerial();
    settings.loadingMs = 50;
    VirtualUnit& unit = *new VirtualUnit(settings);
    UnitSession& session = *new UnitSession;
    QVERIFY(startSession(session, unit));

    QSignalSpy checked(&session, &UnitSession::clearingsChecked);
    QCOMPARE(session.clearIrSlots({0, 9}), (QList<int>{0, 9}));
    QCOMPARE(session.names().label(UploadKind::IR, 0), QString("27.CLEAN (clearing…)"));
    QVERIFY(!session.upload(UploadKind::IR, 0, ramp(1), "X")); // not while its clearing is checked
    QVERIFY(!session.clearIrSlot(3)); // one clearing at a time
    QVERIFY(session.clearIrSlots({4}).isEmpty());
    QVERIFY(checked.wait(5000));
    QCOMPARE(checked.first().at(0).value<QList<int>>(), (QList<int>{27, 36}));
    QVERIFY(checked.first().at(1).value<QList<int>>().isEmpty());
    // The unit reports an empty name, shown as the empty label.
    QCOMPARE(session.names().label(UploadKind::IR, 0), QString("27EMPTY"));
    QCOMPARE(session.names().label(UploadKind::IR, 9), QString("36EMPTY"));
    QCOMPARE(unit.irSlot(9).cleared, true);
    // The next clearing is of its own row only.
    QVERIFY(session.clearIrSlot(3));
    QVERIFY(checked.wait(5000));
    QCOMPARE(checked.at(1).at(0).value<QList<int>>(), QList<int>{30});
    QVERIFY(checked.at(1).at(1).value<QList<int>>().isEmpty());
}

void SessionTest::namesDuringAnUploadKeepItsRow()
{
    VirtualUnitSettings settings;
    settings.serial = testUnitSerial();
    settings.loadingMs = 50;
    settings.withholdAckFrom = 2; // frame 1 is answered, frame 2 never
    VirtualUnit& unit = *new VirtualUnit(settings);
    UnitSession& session = *new UnitSession;
    QVERIFY(startSession(session, unit));

    QSignalSpy arrived(&session, &UnitSession::namesArrived);
    QVERIFY(session.upload(UploadKind::IR, 4, ramp(3), "MINE"));
    unit.injectBytes(nameList(0x85, {"a", "b", "c", "d", "theirs"}));
    QVERIFY(arrived.wait(2000));
    QCOMPARE(session.names().label(UploadKind::IR, 4), QString("31.MINE (loading…)"));
    QCOMPARE(session.names().label(UploadKind::IR, 0), QString("27.A"));
    // After the stall the row shows what the unit last said.
    QSignalSpy stalled(&session, &UnitSession::uploadStalled);
    QVERIFY(stalled.wait(5000));
    QCOMPARE(session.names().label(UploadKind::IR, 4), QString("31.THEIRS (incomplete: load it again)"));
}

void SessionTest::theOwnerDecidesWhatMayChange()
{
    // The unit acknowledges no upload frame: the test answers for it, so it
    // chooses the moment between an acknowledgement and its news.
    VirtualUnitSettings settings;
    settings.serial = testUnitSerial();
    settings.loadingMs = 50;
    settings.withholdAckFrom = 1;
    VirtualUnit& unit = *new VirtualUnit(settings);
    UnitSession& session = *new UnitSession;
    UnitWork& work = *new UnitWork(session);
    QVERIFY(startSession(session, unit));
    const std::vector<UploadBatch::Item> one{{ramp(5), "A", {}}};

    // A reservation makes its kinds busy with its reason, and only its kinds,
    // for every change (its holder's too) until it ends.
    const struct {
        QList<UploadKind> kinds;
        bool irBusy, ampBusy;
    } reservations[] = {
        {{UploadKind::IR}, true, false},
        {{UploadKind::AMP}, false, true},
        {{UploadKind::IR, UploadKind::AMP}, true, true},
    };
    for (const auto& each : reservations) {
        {
            const UnitWork::Reservation held = work.reserve(each.kinds, "The pane is open.");
            QCOMPARE(work.whyBusy(UploadKind::IR), each.irBusy ? QString("The pane is open.") : QString());
            QCOMPARE(work.whyBusy(UploadKind::AMP), each.ampBusy ? QString("The pane is open.") : QString());
            if (each.irBusy) {
                QVERIFY(!work.startBatch(UploadKind::IR, 0, one, true));
                QVERIFY(work.clearIrSlots({0}).isEmpty());
            }
            if (each.ampBusy)
                QVERIFY(!work.startBatch(UploadKind::AMP, 0, one, true));
        }
        QVERIFY(work.isFree(UploadKind::IR) && work.isFree(UploadKind::AMP));
    }
    QVERIFY(uploadFrames(unit).empty());

    // Between the name frame's acknowledgement (on the receive thread, here
    // this one) and its news on the main thread, the kind is still busy: a
    // new upload there would take the old one's news for its own.
    UploadSequencer& ir = session.sequencer(UploadKind::IR);
    QVERIFY(work.startBatch(UploadKind::IR, 0, one, true));
    for (std::uint8_t step = 1; step <= 4; ++step)
        ir.acknowledge(step);
    QCOMPARE(work.whyBusy(UploadKind::IR), QString("Slot 27 is being loaded in the Brindle window: try again when it is done."));
    QVERIFY(!ir.start(1, ramp(6), "B"));
    QSignalSpy ended(&work.batch(UploadKind::IR), &UploadBatch::ended);
    QVERIFY(ended.wait(kStartupTimeoutMs));
    QVERIFY(work.isFree(UploadKind::IR));

    // A run of both kinds leaves out the kind that is busy and says which
    // slots it did not start; with both busy it does not begin at all.
    std::vector<RestoreRun::Upload> both{{UploadKind::IR, 2, {ramp(7), "C", {}}}, {UploadKind::AMP, 1, {ramp(8), "D", {}}},
                                         {UploadKind::AMP, 2, {ramp(9), "E", {}}}};
    {
        const UnitWork::Reservation amp = work.reserve({UploadKind::AMP}, "The AMP pane is open.");
        QVERIFY(work.beginRun(UnitWork::RunOf::Setup, [&](RestoreRun& run) { return run.start(both, true); }));
        QCOMPARE(work.run().notStarted().size(), 1);
        QCOMPARE(work.run().notStarted().first().kind, UploadKind::AMP);
        QCOMPARE(work.run().notStarted().first().slotNumbers, (QList<int>{57, 58}));
        QCOMPARE(work.run().notStarted().first().reason, QString("The AMP pane is open."));
        QCOMPARE(work.whyBusy(UploadKind::IR), QString("Slot 29 is being loaded in the Brindle window: try again when it is done."));
        QString why;
        QVERIFY(!work.beginRun(UnitWork::RunOf::Record, [](RestoreRun&) { return true; }, &why));
        QCOMPARE(why, QString("Slot 29 is being loaded in the Brindle window: try again when it is done."));
    }
    for (std::uint8_t step = 1; step <= 4; ++step)
        ir.acknowledge(step);
    QSignalSpy runEnded(&work.run(), &RestoreRun::ended);
    QVERIFY(runEnded.wait(kStartupTimeoutMs));
    QCOMPARE(runEnded.first().first().value<RestoreRun::Outcome>().loaded, QList<int>{29});

    // A pending quit holds both kinds for good.
    work.reserveForGood("Quitting.");
    QCOMPARE(work.whyBusy(UploadKind::IR), QString("Quitting."));
    QCOMPARE(work.whyBusy(UploadKind::AMP), QString("Quitting."));
    QVERIFY(!work.startBatch(UploadKind::AMP, 0, one, true));
    QCOMPARE(uploadFrames(unit).size(), std::size_t(8)); // the two IR uploads only
}

QTEST_GUILESS_MAIN(SessionTest)
#include "test_session.moc"

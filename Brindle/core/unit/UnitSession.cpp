#include "UnitSession.h"

#include "CRC.h"
#include "Commands.h"
#include "DataUnpacking.h"
#include "LinkThreads.h"
#include "QZHidClass.h"
#include "UnitLog.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

constexpr std::size_t kPayloadStart = 4; // frame offset of the command byte
constexpr std::uint8_t kProgressDone = 199;

// The slot-name request, built in place: AA 55 02 00 E0 00 + check.
std::uint8_t aaaa[8];

} // namespace

UnitSession::UnitSession(QObject* parent)
    : QObject(parent)
{
    connect(&m_unitWait, &DeadlineTimer::timeout, this, &UnitSession::afterUnitWait);
    connect(&m_nameListWait, &DeadlineTimer::timeout, this, &UnitSession::nameListOverdue);
    m_ir.setParent(this);
    m_amp.setParent(this);
    followSequencer(m_ir);
    followSequencer(m_amp);
}

UnitSession::~UnitSession()
{
    // Children that are members must not be deleted by QObject as well.
    m_ir.setParent(nullptr);
    m_amp.setParent(nullptr);
    if (AppClassPoint == this)
        AppClassPoint = nullptr;
}

void UnitSession::start()
{
    AppClassPoint = this;
    m_names.clear();
    m_phase = Phase::WaitingForUnit;
    m_unitWait.start(kUnitWait);
    startLinkThread(OpenHidDevice);
}

double UnitSession::progressOfReport(std::uint8_t value)
{
    return std::min(value, kProgressDone) / 199.0;
}

void UnitSession::unitMatched()
{
    // Device thread: hand over to the main thread and return at once.
    QMetaObject::invokeMethod(this, [this] {
        if (m_phase == Phase::WaitingForUnit || m_phase == Phase::UnitMissing || m_phase == Phase::UnitGone)
            beginLoading();
    }, Qt::QueuedConnection);
}

bool UnitSession::claimUnit(const std::string& key, const std::string& node)
{
    // Device thread. A layer that cannot name its unit has nothing to lock.
    const QString name = QString::fromStdString(key);
    const QString nodePath = QString::fromStdString(node);
    UnitLock::Holder holder;
    if (name.isEmpty() || m_lock.acquire(name, nodePath, m_lockRole, &holder)) {
        m_lockWait.cancel();
        QMetaObject::invokeMethod(this, [this, name] { m_unitKey = name; }, Qt::QueuedConnection);
        return true;
    }
    // Once the holder lets go the unit is matched again; if a third process
    // has taken it meanwhile, that is one more refusal and one more wait.
    const bool awaited = m_waitWhenInUse && holder.problem.isEmpty();
    if (awaited)
        m_lockWait.start(UnitLock::lockTarget(name, nodePath), [] { HidAccess_Current().rematch(); });
    const QString sentence = awaited ? UnitLock::holderSentence(holder) : UnitLock::inUseSentence(holder);
    const bool heldByWindow = holder.roleKnown && holder.role == UnitLock::Role::Window;
    QMetaObject::invokeMethod(this, [this, sentence, name, awaited, heldByWindow] {
        if (m_phase != Phase::WaitingForUnit && m_phase != Phase::UnitMissing && m_phase != Phase::UnitGone)
            return; // a unit is held already (another one was free)
        m_unitWait.stop();
        if (m_phase == Phase::WaitingForUnit)
            m_phase = Phase::UnitMissing; // a gone unit stays gone: it may come back free
        m_unitKey = name;
        emit unitInUse(sentence, name, awaited, heldByWindow);
    }, Qt::QueuedConnection);
    return false;
}

void UnitSession::unitReleased()
{
    m_lock.release(); // device thread
}

void UnitSession::unitNotOpened()
{
    // Device thread. During the start-up wait its end reports the failure.
    QMetaObject::invokeMethod(this, [this] {
        if (m_phase != Phase::UnitMissing && m_phase != Phase::UnitGone)
            return;
        if (const QString failure = QString::fromStdString(HID_OpenFailure()); !failure.isEmpty())
            emit unitNotOpenable(failure);
    }, Qt::QueuedConnection);
}

void UnitSession::refusedUnitGone()
{
    m_lockWait.cancel(); // device thread; a unit plugged in again is claimed anew
}

void UnitSession::afterUnitWait()
{
    if (m_phase != Phase::WaitingForUnit)
        return;
    if (isOpenDevice.load()) {
        beginLoading();
        return;
    }
    m_phase = Phase::UnitMissing;
    emit unitMissing(QString::fromStdString(HID_OpenFailure()));
}

void UnitSession::openRecord()
{
    m_serial = QString::fromStdString(HID_SerialNumber());
    m_record.reset(m_serial);
    QString notice;
    if (m_record.load(&notice))
        return;
    // A newer Brindle's record is said once per unit, not again each time the unit comes back.
    if (m_record.isNewer() && std::exchange(m_newerRecordSaid, m_serial) == std::optional<QString>(m_serial))
        return;
    emit recordNotice(notice);
}

void UnitSession::saveRecord()
{
    // Written once the news at hand has been handled (the status shown, the
    // next frame sent): several changes in a row cost one write.
    if (m_savePending)
        return;
    m_savePending = true;
    QMetaObject::invokeMethod(this, [this] {
        m_savePending = false;
        QString reason;
        if (!m_record.save(&reason))
            emit recordNotice(tr("The record of this unit's slots could not be written: %1.").arg(reason));
    }, Qt::QueuedConnection);
}

void UnitSession::beginLoading()
{
    if (m_phase == Phase::UnitGone)
        forgetDepartedUnit();
    openRecord();
    m_unitWait.stop();
    m_phase = Phase::Loading;
    sendSlotNameRequest();
    startLinkThread(ReceiveThread);
    m_nameListWait.start(kNameListWait);
    emit loadingStarted();
}

void UnitSession::sendSlotNameRequest()
{
    aaaa[0] = kFrameHead1;
    aaaa[1] = kFrameHead2;
    aaaa[2] = 0x02;
    aaaa[3] = 0x00;
    aaaa[4] = kCmdSlotNames;
    SendUartCmd(aaaa);
    qCInfo(unitLog, "names asked");
    ++m_answersPending;
}

void UnitSession::answerReport(AnswerPart part)
{
    // An answer is progress 0..198, the IR list, the AMP list and progress
    // 199; any of them may be lost. A new start, or an end after other
    // parts, closes the answer that is open.
    const bool close = part == AnswerPart::Start ? m_answerOpen : part == AnswerPart::End && (m_answerOpen || !m_lastPartEnded);
    m_answerOpen = part != AnswerPart::End;
    m_lastPartEnded = part == AnswerPart::End;
    if (!close)
        return;
    m_answersPending = std::max(0, m_answersPending - 1);
    if (m_readBack && m_answersPending == 0 && m_irNamesArrived && m_ampNamesArrived)
        endReadBack({});
}

// ---- Replies from the unit (receive thread) ----

void UnitSession::CMD_CallBack(const std::uint8_t* frame)
{
    const std::size_t payload = frame[2] | (frame[3] << 8);
    const std::uint8_t command = payload > 0 ? frame[kPayloadStart] : 0;
    // Bytes after the command that the frame really holds; nothing past them is read.
    const std::size_t data = payload > 0 ? payload - 1 : 0;
    const std::uint8_t* body = frame + kPayloadStart + 1;
    switch (command) {
    case kCmdIrNames:
        m_names.applyIrRecords(body, data);
        QMetaObject::invokeMethod(this, [this] {
            nameListArrived(UploadKind::IR);
            answerReport(AnswerPart::Middle);
        }, Qt::QueuedConnection);
        break;
    case kCmdAmpNames:
        m_names.applyAmpRecords(body, data);
        QMetaObject::invokeMethod(this, [this] {
            nameListArrived(UploadKind::AMP);
            answerReport(AnswerPart::End);
        }, Qt::QueuedConnection);
        break;
    case kCmdProgress:
        if (data >= 1) {
            m_presetParaValue.store(body[0]);
            const double progress = progressOfReport(body[0]);
            const AnswerPart part = body[0] == 0 ? AnswerPart::Start : body[0] >= kProgressDone ? AnswerPart::End : AnswerPart::Middle;
            QMetaObject::invokeMethod(this, [this, progress, part] {
                answerReport(part);
                if (m_phase == Phase::Loading) {
                    m_nameListWait.start(kNameListWait); // the unit is still talking
                    emit progressChanged(progress);
                } else if (m_readBack) {
                    m_nameListWait.start(kNameListWait); // silent: nothing is shown
                }
            }, Qt::QueuedConnection);
        }
        break;
    case kCmdIrUpload:
        if (data >= 1)
            m_ir.acknowledge(body[0]);
        break;
    case kCmdAmpUpload:
        if (data >= 1)
            m_amp.acknowledge(body[0]);
        break;
    default:
        break;
    }
}

// ---- Start-up's end (main thread) ----

void UnitSession::nameListArrived(UploadKind kind)
{
    (kind == UploadKind::IR ? m_irNamesArrived : m_ampNamesArrived) = true;
    // A slot whose name changed since Brindle wrote it down holds something else now.
    if (m_record.holdsLabels(kind) && m_record.compareLabels(kind, m_names.reportedLabels(kind)))
        saveRecord();
    emit labelsChanged(kind);
    emit namesArrived(kind);
    // A read-back ends with the answer to its own request (answerReport).
    if (m_phase == Phase::Loading && m_irNamesArrived && m_ampNamesArrived)
        finishStartup();
}

void UnitSession::nameListOverdue()
{
    if (m_phase != Phase::Loading && !(m_phase == Phase::Ready && m_readBack))
        return;
    if (!m_requestRepeated) {
        m_requestRepeated = true;
        qCInfo(unitLog, "names overdue: asking the unit again");
        sendSlotNameRequest();
        m_nameListWait.start(kNameListWait);
        return;
    }
    if (m_phase == Phase::Loading) {
        finishStartup();
        return;
    }
    // Answers that never came are not waited for again.
    m_answersPending = 0;
    m_answerOpen = false;
    endReadBack(unreadKinds());
}

QStringList UnitSession::unreadKinds() const
{
    QStringList unread;
    if (!m_irNamesArrived)
        unread << SlotNames::kindName(UploadKind::IR);
    if (!m_ampNamesArrived)
        unread << SlotNames::kindName(UploadKind::AMP);
    return unread;
}

void UnitSession::finishStartup()
{
    m_nameListWait.stop();
    m_phase = Phase::Ready;
    emit ready(unreadKinds());
}

// ---- Reading the names back (main thread) ----

void UnitSession::readBackNames(std::optional<UploadKind> hold)
{
    if (m_phase != Phase::Ready) {
        if (hold) // nothing to wait for: the unit is gone
            sequencer(*hold).release();
        return;
    }
    if (hold)
        m_holds[SlotNames::kindIndex(*hold)] = true;
    if (m_readBack) {
        // The lists on their way may predate what changed since: ask again after them.
        m_readBackAgain = true;
        return;
    }
    startReadBack();
}

void UnitSession::startReadBack()
{
    m_readBack = true;
    m_readBackAgain = false;
    m_irNamesArrived = false;
    m_ampNamesArrived = false;
    m_requestRepeated = false;
    sendSlotNameRequest();
    m_nameListWait.start(kNameListWait);
}

void UnitSession::endReadBack(const QStringList& unread)
{
    m_nameListWait.stop();
    // A request merged into this read-back (a stall, clearings) gets one of its own, even after a give-up.
    if (m_readBackAgain) {
        startReadBack();
        return;
    }
    m_readBack = false;
    m_readBackAgain = false;
    for (UploadSequencer* each : {&m_ir, &m_amp}) {
        bool& held = m_holds[SlotNames::kindIndex(each->kind())];
        if (held)
            each->release();
        held = false;
    }
    checkClearings(unread);
    emit namesReadBack(unread);
}

void UnitSession::checkClearings(const QStringList& unread)
{
    if (m_clearing.isEmpty())
        return;
    QList<int> cleared, notCleared;
    const bool irRead = !unread.contains(SlotNames::kindName(UploadKind::IR));
    for (int row : std::as_const(m_clearing)) {
        m_names.setClearing(row, false);
        const int slot = SlotNames::kFirstIrSlot + row;
        if (irRead && m_names.reportedLabel(UploadKind::IR, row) == SlotNames::emptyLabel(slot)) {
            m_names.setIncomplete(UploadKind::IR, row, false);
            // Recorded once the unit reads it empty; until then it is being changed.
            m_record.recordCleared(row, m_clearingByUndo);
            recordChangeEnded(UploadKind::IR, row);
            cleared << slot;
        } else {
            notCleared << slot;
        }
    }
    m_clearing.clear();
    emit labelsChanged(UploadKind::IR);
    emit clearingsChecked(cleared, notCleared, unread);
}

void UnitSession::forgetNameRequests()
{
    m_irNamesArrived = false;
    m_ampNamesArrived = false;
    m_requestRepeated = false;
    m_answersPending = 0;
    m_answerOpen = false;
    m_lastPartEnded = false;
    m_readBack = false;
    m_readBackAgain = false;
}

void UnitSession::resetForTests()
{
    QCoreApplication::removePostedEvents(this);
    QCoreApplication::removePostedEvents(&m_ir);
    QCoreApplication::removePostedEvents(&m_amp);
    m_unitWait.stop();
    m_nameListWait.stop();
    m_ir.resetForTests();
    m_amp.resetForTests();
    m_phase = Phase::Idle;
    m_unitKey.clear();
    m_names.clear();
    m_record.reset();
    m_savePending = false;
    // The words stay: every upload writes them before they are read.
    for (RunningUpload& running : m_running) {
        running.name.clear();
        running.source = {};
        running.byUndo = false;
    }
    m_recordRefusal.clear();
    m_clearingByUndo = false;
    m_presetParaValue.store(0);
    forgetNameRequests();
    m_holds[0] = m_holds[1] = false;
    m_clearing.clear();
}

// ---- Removal ----

void UnitSession::exitApp()
{
    // Device thread: hand over to the main thread and return at once.
    QMetaObject::invokeMethod(this, [this] { unitGone(); }, Qt::QueuedConnection);
}

void UnitSession::unitGone()
{
    if (m_phase == Phase::UnitGone)
        return;
    m_phase = Phase::UnitGone;
    m_unitWait.stop();
    m_nameListWait.stop();
    m_readBack = false;
    QList<int> cutOff;
    for (UploadSequencer* sequencer : {&m_ir, &m_amp}) {
        const int row = sequencer->runningRow();
        if (row >= 0)
            cutOff << SlotNames::firstSlot(sequencer->kind()) + row;
        sequencer->abandon();
    }
    emit unitRemoved(cutOff);
}

void UnitSession::forgetDepartedUnit()
{
    // The departed unit's receive loop empties the ring buffer as it ends:
    // it must be over before this unit's answer can arrive.
    if (!DUP_AwaitLoopOfDepartedUnit(std::chrono::milliseconds(500)))
        qCInfo(unitLog, "unit gone: its receive loop has not ended");
    forgetNameRequests();
    for (UploadSequencer* each : {&m_ir, &m_amp}) {
        each->release(); // a stall's read-back will not come from the unit that went
        m_holds[SlotNames::kindIndex(each->kind())] = false;
    }
    for (int row : std::as_const(m_clearing))
        m_names.setClearing(row, false);
    m_clearing.clear();
    // The rows show nothing of the unit that went until this one's lists
    // come; a slot left incomplete stays marked if it is the same unit.
    if (QString::fromStdString(HID_SerialNumber()) == m_serial)
        m_names.forgetReported();
    else
        m_names.clear();
    emit labelsChanged(UploadKind::IR);
    emit labelsChanged(UploadKind::AMP);
}

// ---- Uploads and clearing (main thread) ----

bool UnitSession::upload(UploadKind kind, int row, const UploadSequencer::Words& words, const QByteArray& name,
                         const SlotSource& source, bool byUndo)
{
    m_recordRefusal.clear();
    if (m_phase == Phase::UnitGone || (kind == UploadKind::IR && m_clearing.contains(row)))
        return false;
    if (const UploadSequencer::Status status = sequencer(kind).status(); status.running || status.held || row < 0 || row >= SlotNames::kRows)
        return false;
    // Written ahead: a process that ends during the upload leaves the slot unknown.
    const QString file = source.fileName.isEmpty() ? SlotNames::nameOfField(name) : source.fileName;
    if (QString reason; !m_record.beginChange(kind, row, file, &reason)) {
        m_recordRefusal = tr("Nothing was sent: %1.").arg(SlotRecord::notWrittenText(SlotNames::firstSlot(kind) + row, reason));
        return false;
    }
    if (!sequencer(kind).start(row, words, name))
        return false;
    // Field by field: one copy of the words, not a temporary's as well.
    RunningUpload& running = m_running[SlotNames::kindIndex(kind)];
    running.words = words;
    running.name = name;
    running.source = source;
    running.byUndo = byUndo;
    m_names.setLoading(kind, row, SlotNames::nameOfField(name));
    emit labelsChanged(kind);
    return true;
}

QList<int> UnitSession::clearIrSlots(const QList<int>& rows, bool byUndo)
{
    if (!clearIrRows(rows, byUndo))
        return {};
    return m_clearing;
}

bool UnitSession::clearIrRows(std::span<const int> rows, bool byUndo)
{
    m_recordRefusal.clear();
    if (m_phase != Phase::Ready || !m_clearing.isEmpty())
        return false;
    if (const UploadSequencer::Status ir = m_ir.status(); ir.running || ir.held)
        return false;
    static std::uint8_t deletion[1000];
    // The rows sent go straight into m_clearing, which keeps its storage
    // from one clearing to the next.
    for (int row : rows) {
        if (row < 0 || row >= SlotNames::kRows)
            continue;
        if (QString reason; !m_record.beginChange(UploadKind::IR, row, QString(), &reason)) {
            m_recordRefusal = tr("Nothing was sent: %1.").arg(SlotRecord::notWrittenText(SlotNames::kFirstIrSlot + row, reason));
            break;
        }
        const std::uint8_t head[] = {kFrameHead1, kFrameHead2, 0x03, 0x02, kCmdClearIr, static_cast<std::uint8_t>(row)};
        std::memcpy(deletion, head, sizeof head);
        if (!SendUartCmd(deletion))
            break; // the unit is going; its removal ends the session
        qCInfo(unitLog, "clear %d sent", SlotNames::kFirstIrSlot + row);
        m_clearing << row;
        m_names.setClearing(row, true);
    }
    if (m_clearing.isEmpty())
        return false;
    m_clearingByUndo = byUndo;
    emit labelsChanged(UploadKind::IR);
    readBackNames();
    return true;
}

void UnitSession::recordChangeEnded(UploadKind kind, int row)
{
    QString reason;
    if (m_record.save(&reason))
        return;
    // The disk still says "being changed", and so does the record now.
    const SlotContent& ended = m_record.slot(kind, row);
    const QString file = ended.state == SlotContent::State::Known ? ended.source.fileName : QString(); // a copy: the slot is rewritten
    m_record.recordEndNotWritten(kind, row, file);
    const QString text = SlotRecord::notWrittenText(SlotNames::firstSlot(kind) + row, reason);
    emit recordNotWritten(kind, SlotNames::firstSlot(kind) + row,
                          tr("%1; it stays recorded as being changed.").arg(text.left(1).toUpper() + text.mid(1)));
}

void UnitSession::followSequencer(UploadSequencer& sequencer)
{
    const UploadKind kind = sequencer.kind();
    const int first = SlotNames::firstSlot(kind);
    const int steps = sequencer.frameCount();
    connect(&sequencer, &UploadSequencer::frameSent, this, [=, this](int row, int step, const QString& name) {
        emit uploadProgress(kind, first + row, step, steps, name);
    });
    connect(&sequencer, &UploadSequencer::finished, this, [=, this](int row, const QString& name) {
        m_names.setReported(kind, row, SlotNames::slotLabel(first + row, name));
        const RunningUpload& done = m_running[SlotNames::kindIndex(kind)];
        m_record.recordUpload(kind, row, done.source, done.words, done.name, done.byUndo);
        // On disk before anyone is told the slot holds it.
        recordChangeEnded(kind, row);
        emit labelsChanged(kind);
        emit uploadFinished(kind, first + row, name);
    });
    // Data frame 1 went out when the upload started, so a slot whose upload
    // did not finish may hold part of the new data under its old name.
    auto unfinished = [=, this](int row) {
        m_names.endLoading(kind, row);
        m_names.setIncomplete(kind, row, true);
        m_record.recordUnknown(kind, row);
        saveRecord();
        emit labelsChanged(kind);
    };
    connect(&sequencer, &UploadSequencer::stalled, this, [=, this](int row, int, const QString& name) {
        unfinished(row);
        emit uploadStalled(kind, first + row, name);
        readBackNames(kind);
    });
    connect(&sequencer, &UploadSequencer::cutOff, this, [=](int row, const QString&) { unfinished(row); });
}

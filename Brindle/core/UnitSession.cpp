/*
 * Takes the unit from first contact to removal by moving m_phase along on the main thread. start()
 * launches the device thread; either unitMatched or the end of the first wait leads to
 * beginLoading, which asks for the slot names and starts the receive thread. Frames then reach
 * CMD_CallBack, which stores what they carry and queues the follow-up, so phase tests and timers
 * stay on the main thread. Start-up ends in finishStartup once both lists are in or a repeated
 * request has gone unanswered too. Uploads run through one sequencer per kind, whose signals
 * followSequencer turns into label changes and session signals.
 */
#include "UnitSession.h"

#include "CRC.h"
#include "Commands.h"
#include "DataUnpacking.h"
#include "LinkThreads.h"
#include "QZHidClass.h"
#include "UnitLog.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t kPayloadStart = 4; // frame offset of the command byte
constexpr std::uint8_t kProgressDone = 199;

// The slot-name request, built in place: AA 55 02 00 E0 00 + check.
std::uint8_t aaaa[8];

QString loadingLabel(int slot, const QString& name)
{
    return SlotNames::slotLabel(slot, name) + QStringLiteral(" (loading…)");
}

// Index into m_previousLabel, so the result must stay within that array's two places.
int kindIndex(UploadKind kind)
{
    return kind == UploadKind::IR ? 0 : 1;
}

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
    // Another session may have taken the callbacks since; its pointer must stay.
    if (AppClassPoint == this)
        AppClassPoint = nullptr;
}

void UnitSession::start()
{
    // Set before the device thread starts, since that thread's callbacks need a session to reach.
    AppClassPoint = this;
    m_names.clear();
    m_phase = Phase::WaitingForUnit;
    m_unitWait.start(kUnitWait);
    startLinkThread(OpenHidDevice);
}

double UnitSession::progressOfReport(std::uint8_t value)
{
    // The cap comes before the division: a report of 100 gives about 0.503, and 230 gives 1.0
    // rather than 1.156.
    return std::min(value, kProgressDone) / 199.0;
}

void UnitSession::unitMatched()
{
    // Device thread: hand over to the main thread and return at once.
    QMetaObject::invokeMethod(this, [this] {
        // Tested when the queued call runs: if afterUnitWait has begun loading by then, a second
        // request and receive thread are avoided. UnitGone is not accepted, so a session whose
        // unit was removed does not load again.
        if (m_phase == Phase::WaitingForUnit || m_phase == Phase::UnitMissing)
            beginLoading();
    }, Qt::QueuedConnection);
}

void UnitSession::afterUnitWait()
{
    if (m_phase != Phase::WaitingForUnit)
        return;
    // The unit may be open although the queued unitMatched has not run yet; that later call then
    // finds the phase changed and does nothing.
    if (isOpenDevice.load()) {
        beginLoading();
        return;
    }
    m_phase = Phase::UnitMissing;
    emit unitMissing(QString::fromStdString(HID_OpenFailure()));
}

void UnitSession::beginLoading()
{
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
}

// ---- Replies from the unit (receive thread) ----

void UnitSession::CMD_CallBack(const std::uint8_t* frame)
{
    // The length is low byte first and counts the command byte: 02 00 is a payload of 2, the
    // command and one byte of data.
    const std::size_t payload = frame[2] | (frame[3] << 8);
    const std::uint8_t command = payload > 0 ? frame[kPayloadStart] : 0;
    // Bytes after the command that the frame really holds; nothing past them is read.
    const std::size_t data = payload > 0 ? payload - 1 : 0;
    const std::uint8_t* body = frame + kPayloadStart + 1;
    switch (command) {
    case kCmdIrNames:
        m_names.applyIrRecords(body, data);
        // The records are stored before the call is queued, so labelsChanged goes out with the new
        // names in place.
        QMetaObject::invokeMethod(this, [this] { nameListArrived(UploadKind::IR); }, Qt::QueuedConnection);
        break;
    case kCmdAmpNames:
        m_names.applyAmpRecords(body, data);
        QMetaObject::invokeMethod(this, [this] { nameListArrived(UploadKind::AMP); }, Qt::QueuedConnection);
        break;
    case kCmdProgress:
        if (data >= 1) {
            m_presetParaValue.store(body[0]);
            const double progress = progressOfReport(body[0]);
            // The phase belongs to the main thread, so it is read inside the queued call; a report
            // handled after start-up must not restart the timer.
            QMetaObject::invokeMethod(this, [this, progress] {
                if (m_phase != Phase::Loading)
                    return;
                m_nameListWait.start(kNameListWait); // the unit is still talking
                emit progressChanged(progress);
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
    emit labelsChanged(kind);
    // A list that comes after finishStartup still updates the labels, but the phase test keeps
    // ready from being emitted twice.
    if (m_phase == Phase::Loading && m_irNamesArrived && m_ampNamesArrived)
        finishStartup();
}

void UnitSession::nameListOverdue()
{
    if (m_phase != Phase::Loading)
        return;
    // If the unit stays silent, the first 3000 ms bring the second request and the next 3000 ms
    // end start-up, about six seconds after the first request.
    if (!m_requestRepeated) {
        m_requestRepeated = true;
        qCInfo(unitLog, "a slot-name list did not come; asking the unit again");
        sendSlotNameRequest();
        m_nameListWait.start(kNameListWait);
        return;
    }
    finishStartup();
}

void UnitSession::finishStartup()
{
    m_nameListWait.stop();
    m_phase = Phase::Ready;
    QStringList lines;
    for (const QString& label : m_names.labels(UploadKind::IR))
        lines << QStringLiteral("    \"%1\"").arg(label);
    qCInfo(unitLog).noquote() << QStringLiteral("(\n%1\n)").arg(lines.join(QStringLiteral(",\n")));
    QStringList unread;
    if (!m_irNamesArrived)
        unread << QStringLiteral("IR");
    if (!m_ampNamesArrived)
        unread << QStringLiteral("AMP");
    emit ready(unread);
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
    // Changed before the sequencers are abandoned, so upload() and clearIrSlot() refuse from here
    // on.
    m_phase = Phase::UnitGone;
    m_unitWait.stop();
    m_nameListWait.stop();
    QList<int> cutOff;
    for (UploadSequencer* sequencer : {&m_ir, &m_amp}) {
        const int row = sequencer->runningRow();
        if (row >= 0)
            cutOff << SlotNames::firstSlot(sequencer->kind()) + row;
        sequencer->abandon();
    }
    emit unitRemoved(cutOff);
}

// ---- Uploads and clearing (main thread) ----

bool UnitSession::upload(UploadKind kind, int row, const UploadSequencer::Words& words, const QByteArray& name)
{
    if (m_phase == Phase::UnitGone)
        return false;
    const QString previous = m_names.label(kind, row);
    if (!sequencer(kind).start(row, words, name))
        return false;
    // Kept only once start() has accepted: a refused call during a running upload would otherwise
    // store that upload's loading text as the label to restore.
    m_previousLabel[kindIndex(kind)] = previous;
    // The name the slot will take: up to ten bytes, ending at a zero byte as on the unit.
    const QByteArray field = name.left(SlotNames::kNameRecord);
    const QString shortName = QString::fromLatin1(field.constData(), qstrnlen(field.constData(), field.size()));
    m_names.setLabel(kind, row, loadingLabel(SlotNames::firstSlot(kind) + row, shortName));
    emit labelsChanged(kind);
    return true;
}

bool UnitSession::clearIrSlot(int row)
{
    if (row < 0 || row >= SlotNames::kRows || m_ir.isRunning() || m_phase == Phase::UnitGone)
        return false;
    // Static, so the bytes after the six copied ones start as zero. The length 03 02 is 0x0203,
    // low byte first: 515 bytes of payload, which the buffer holds.
    static std::uint8_t deletion[1000];
    const std::uint8_t head[] = {kFrameHead1, kFrameHead2, 0x03, 0x02, kCmdClearIr, static_cast<std::uint8_t>(row)};
    std::memcpy(deletion, head, sizeof head);
    SendUartCmd(deletion);
    // The label is emptied at once, without waiting for a reply.
    m_names.setLabel(UploadKind::IR, row, SlotNames::emptyLabel(SlotNames::kFirstIrSlot + row));
    emit labelsChanged(UploadKind::IR);
    return true;
}

void UnitSession::followSequencer(UploadSequencer& sequencer)
{
    const UploadKind kind = sequencer.kind();
    const int first = SlotNames::firstSlot(kind);
    const int steps = sequencer.frameCount();
    // Sequencers count rows from 0; listeners get slot numbers, the row plus the kind's first
    // slot.
    connect(&sequencer, &UploadSequencer::frameSent, this, [=, this](int row, int step, const QString& name) {
        emit uploadProgress(kind, first + row, step, steps, name);
    });
    connect(&sequencer, &UploadSequencer::finished, this, [=, this](int row, const QString& name) {
        // The label is settled before uploadFinished, from which UploadBatch starts its next file.
        m_names.setLabel(kind, row, SlotNames::slotLabel(first + row, name));
        emit labelsChanged(kind);
        emit uploadFinished(kind, first + row, name);
    });
    auto restore = [=, this](int row) {
        m_names.setLabel(kind, row, m_previousLabel[kindIndex(kind)]);
        emit labelsChanged(kind);
    };
    connect(&sequencer, &UploadSequencer::stalled, this, [=, this](int row, int, const QString& name) {
        restore(row);
        emit uploadStalled(kind, first + row, name);
    });
    // No uploadStalled here: unitGone names the cut-off slots together in unitRemoved.
    connect(&sequencer, &UploadSequencer::cutOff, this, [=](int row, const QString&) { restore(row); });
}

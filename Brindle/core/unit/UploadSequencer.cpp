/*
 * Carries one slot's data to the unit as a chain of frames in which the acknowledgement of one
 * triggers the next. start() latches words, name and row and sends step 1; acknowledge() checks
 * the step and builds the next frame, until the answer to the name frame closes the upload. Frames
 * are built under m_lock and sent after it is let go, and news from the receive thread reaches the
 * watchdog and the signals through queued calls to the owning thread. An upload can also end in
 * abandon() or in checkStalled(), which sets m_held as well.
 */
#include "UploadSequencer.h"

#include "CRC.h"
#include "Commands.h"
#include "UnitLog.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t kPlaneBytes = 512;
constexpr int kIrNameStep = 4;
constexpr int kAmpNameStep = 5;

// Frame offsets.
constexpr std::size_t kLengthLow = 2;
constexpr std::size_t kLengthHigh = 3;
constexpr std::size_t kCommand = 4;
constexpr std::size_t kRow = 5;
constexpr std::size_t kStep = 6;
constexpr std::size_t kBody = 7;

// Byte plane `shift` of the 512 words, most significant bits first.
// Eight words read and eight bytes written at a time: one wide access
// costs less than eight narrow ones (in a sanitized build each is checked).
void writePlane(const UploadSequencer::Words& words, int shift, std::uint8_t* out)
{
    // The loop copies whole groups of eight, so a size not divisible by 8 would run past the end
    // of both arrays.
    static_assert(kPlaneBytes % 8 == 0);
    for (std::size_t k = 0; k < kPlaneBytes; k += 8) {
        std::uint32_t eight[8];
        std::memcpy(eight, words.data() + k, sizeof eight);
        std::uint8_t bytes[8];
        for (std::size_t i = 0; i < 8; ++i)
            bytes[i] = static_cast<std::uint8_t>((eight[i] >> shift) & 0xFF);
        std::memcpy(out + k, bytes, sizeof bytes);
    }
}

} // namespace

// The top byte of an IR word is never sent, as its planes start at shift 16: 0x01000000 would
// arrive as 0. One word above 0x00FFFFFF fails the whole set.
bool UploadSequencer::irWordsFit(const Words& words)
{
    return std::all_of(words.begin(), words.end(), [](std::uint32_t w) { return w <= 0x00FFFFFF; });
}

UploadSequencer::UploadSequencer(UploadKind kind, QObject* parent)
    : QObject(parent)
    , m_kind(kind)
    , m_command(kind == UploadKind::IR ? kCmdIrUpload : kCmdAmpUpload)
    , m_nameStep(kind == UploadKind::IR ? kIrNameStep : kAmpNameStep)
    , m_firstShift(kind == UploadKind::IR ? 16 : 24)
{
    connect(&m_watchdog, &DeadlineTimer::timeout, this, &UploadSequencer::checkStalled);
}

bool UploadSequencer::start(int row, const Words& words, const QByteArray& name)
{
    if (row < 0 || row >= SlotNames::kRows)
        return false;
    Frame frame;
    {
        std::lock_guard lock(m_lock);
        // m_tick alone is not enough: it is already 0 while m_finishing waits for `finished` to be
        // delivered, and also while m_held waits for release().
        if (m_tick != 0 || m_held || m_finishing)
            return false;
        m_words = words;
        std::memset(m_nameField, 0, sizeof m_nameField);
        // At most 19 bytes go into the zeroed 20, so the field ends in a zero and a short name is
        // padded with zeros. m_name stops at the first zero or after kNameRecord bytes, to match
        // what the name frame carries.
        std::memcpy(m_nameField, name.constData(), std::min<std::size_t>(name.size(), sizeof m_nameField - 1));
        m_name = QString::fromLatin1(m_nameField, static_cast<qsizetype>(strnlen(m_nameField, SlotNames::kNameRecord)));
        m_row = row;
        m_tick = 1;
        ++m_upload;
        buildFrameLocked(frame);
    }
    sendFrame(frame);
    return true;
}

void UploadSequencer::acknowledge(std::uint8_t step)
{
    Frame frame;
    bool done = false;
    int row;
    QString name;
    {
        std::lock_guard lock(m_lock);
        if (m_held) {
            // It may answer the upload that stalled.
            qCInfo(unitLog, "ack dropped (stall): %s step %d", qPrintable(SlotNames::kindName(m_kind)), step);
            return;
        }
        // A repeated answer is dropped here: the first 2 moves m_tick to 3, so a second 2 no
        // longer matches. The zero test keeps step 0 from matching an idle sequencer.
        if (m_tick == 0 || step != m_tick) {
            qCInfo(unitLog, "ack ignored (%s): %s step %d", m_tick == 0 ? "no upload is running" : "not the frame last sent",
                   qPrintable(SlotNames::kindName(m_kind)), step);
            return;
        }
        qCInfo(unitLog, "ack %d step %d", SlotNames::firstSlot(m_kind) + m_row, static_cast<int>(step));
        row = m_row;
        name = nameLocked();
        if (step == m_nameStep) {
            // The row stays latched until the news reaches the owning thread.
            m_tick = 0;
            m_finishing = true;
            done = true;
        } else {
            ++m_tick;
            buildFrameLocked(frame);
        }
    }
    if (done) {
        // Queued because only the owning thread may touch the watchdog. The state is cleared
        // before `finished` goes out, so a slot connected to it can call start() at once; the lock
        // is let go first because that call takes it again.
        QMetaObject::invokeMethod(this, [this, row, name] {
            {
                std::lock_guard lock(m_lock);
                m_finishing = false;
                m_row = -1;
            }
            m_watchdog.stop();
            emit finished(row, name);
        }, Qt::QueuedConnection);
        return;
    }
    sendFrame(frame);
}

void UploadSequencer::abandon()
{
    int row;
    QString name;
    {
        std::lock_guard lock(m_lock);
        // An upload whose name frame was acknowledged has m_tick 0 too, so it still ends with
        // `finished` and not as cut off.
        if (m_tick == 0)
            return;
        row = m_row;
        name = nameLocked();
        m_tick = 0;
        m_row = -1;
    }
    m_watchdog.stop();
    emit cutOff(row, name);
}

void UploadSequencer::sendCurrentFrame()
{
    Frame frame;
    {
        std::lock_guard lock(m_lock);
        buildFrameLocked(frame);
    }
    sendFrame(frame);
}

bool UploadSequencer::isRunning() const
{
    return status().running;
}

int UploadSequencer::runningRow() const
{
    return status().row;
}

int UploadSequencer::step() const
{
    return status().step;
}

UploadSequencer::Status UploadSequencer::status() const
{
    std::lock_guard lock(m_lock);
    const bool running = m_tick != 0 || m_finishing;
    return {running, m_held, m_tick, running ? m_row : -1};
}

bool UploadSequencer::isHeld() const
{
    return status().held;
}

void UploadSequencer::release()
{
    std::lock_guard lock(m_lock);
    m_held = false;
}

void UploadSequencer::resetForTests()
{
    {
        std::lock_guard lock(m_lock);
        m_tick = 0;
        m_row = -1;
        m_held = false;
        m_finishing = false;
        m_name.clear();
        ++m_upload;
    }
    m_watchdog.stop();
}

// m_tick tells whether an upload runs, m_upload whether it is still the one the news belongs to.
bool UploadSequencer::isCurrent(unsigned upload) const
{
    std::lock_guard lock(m_lock);
    return m_tick != 0 && m_upload == upload;
}

QString UploadSequencer::nameLocked() const
{
    return m_name;
}

void UploadSequencer::buildFrameLocked(Frame& frame)
{
    // The frame is laid out in the caller's buffer, so the lock need not be
    // held while the unit takes it.
    std::uint8_t* buffer = frame.bytes.data();
    buffer[0] = kFrameHead1;
    buffer[1] = kFrameHead2;
    // The length counts command, row, step and body: 3 + 512 = 515 = 0x0203, and 3 + 10 = 13 for
    // the name frame.
    buffer[kLengthLow] = 0x03; // 515, little-endian
    buffer[kLengthHigh] = 0x02;
    buffer[kCommand] = m_command;
    frame.valid = false;
    if (m_tick < 1 || m_tick > m_nameStep)
        return;
    buffer[kRow] = static_cast<std::uint8_t>(m_row);
    buffer[kStep] = m_tick;
    frame.slot = SlotNames::firstSlot(m_kind) + m_row;
    frame.step = m_tick;
    if (m_tick == m_nameStep) {
        buffer[kLengthLow] = 0x0D; // 13
        buffer[kLengthHigh] = 0x00;
        std::memcpy(buffer + kBody, m_nameField, SlotNames::kNameRecord);
    } else {
        // For IR the shifts run 16, 8, 0, so the word 0x00123456 goes out as 0x12, 0x34 and 0x56
        // in three frames; AMP starts at 24 and needs a fourth.
        writePlane(m_words, m_firstShift - 8 * (m_tick - 1), buffer + kBody);
    }
    // The head and the payload; the check is added as the frame is sent.
    frame.valid = true;
    m_sentAt = CoreClock::now();
    const int row = m_row;
    const int step = m_tick;
    const QString name = nameLocked();
    const unsigned upload = m_upload;
    // The owning thread follows the upload: status and watchdog.
    QMetaObject::invokeMethod(this, [this, row, step, name, upload] {
        if (!isCurrent(upload))
            return; // it ended (stalled, cut off) before this news arrived
        m_watchdog.start(kAcknowledgementTimeout);
        emit frameSent(row, step, name);
    }, Qt::QueuedConnection);
}

void UploadSequencer::sendFrame(Frame& frame)
{
    if (!frame.valid)
        return;
    SendUartCmd(frame.bytes.data());
    qCInfo(unitLog, "upload %d step %d sent", frame.slot, frame.step);
}

void UploadSequencer::checkStalled()
{
    int row, step;
    QString name;
    {
        std::lock_guard lock(m_lock);
        // The last answer may have come in while this timeout was on its way; then there is no
        // stall to report.
        if (m_tick == 0)
            return;
        const auto waited = CoreClock::now() - m_sentAt;
        // Example: frame 1 goes out at 0 ms and its answer at 2900 ms sends frame 2. A timeout
        // handled at 3000 ms, ahead of the queued restart, finds 100 ms waited and sets the timer
        // for the other 2900.
        if (waited < kAcknowledgementTimeout) { // a newer frame went out; wait for its answer
            m_watchdog.start(std::chrono::duration_cast<std::chrono::milliseconds>(kAcknowledgementTimeout - waited));
            return;
        }
        row = m_row;
        step = m_tick;
        name = nameLocked();
        m_tick = 0;
        m_row = -1;
        m_held = true; // in the same lock: no late answer slips in between
    }
    qCInfo(unitLog, "upload %d step %d stalled: no ack", SlotNames::firstSlot(m_kind) + row, step);
    emit stalled(row, step, name);
}

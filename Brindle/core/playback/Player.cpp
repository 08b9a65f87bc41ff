#include "Player.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <RtAudio.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <iostream>
#include <sstream>
#include <mutex>
#include <string>
#include <utility>

namespace brindle::core {

namespace {

struct PlayerText {
    Q_DECLARE_TR_FUNCTIONS(PlayerText)
};

constexpr unsigned kRate = 44100;
constexpr unsigned kBufferFrames = 512;
constexpr unsigned kBuffers = 2;
// How long the destructor waits at most for a stop's fade to be played.
constexpr int kStopWaitMs = 100;

// The sound servers tried, in order: PulseAudio (also PipeWire's), then JACK.
const RtAudio::Api kApis[] = {RtAudio::LINUX_PULSE, RtAudio::UNIX_JACK};

// RtAudio reports errors through a plain function with no context, on
// whichever thread met them; the last one is kept here and the flag tells
// the audio callback to hand the failure to its player. A process has one
// sound server, so one record serves every player.
std::mutex errorMutex;
std::string lastError;
std::atomic<bool> outputFailed{false};

void rememberError(RtAudioError::Type type, const std::string& text)
{
    if (type == RtAudioError::DEBUG_WARNING)
        return;
    const std::lock_guard lock(errorMutex);
    lastError = text;
    outputFailed = true;
}

// The last error as a clause for a sentence of ours: without RtAudio's own
// full stop.
QString takeLastError()
{
    const std::lock_guard lock(errorMutex);
    outputFailed = false;
    QString text = QString::fromStdString(std::exchange(lastError, {})).trimmed();
    while (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

}  // namespace

// What the audio thread needs: the mixer to fill from, the player to tell.
// RtAudio writes a server it cannot reach to std::cerr itself; the reason
// is said in Brindle's own words instead.
unsigned quietDeviceCount(RtAudio& audio)
{
    std::stringstream swallowed;
    std::streambuf* const previous = std::cerr.rdbuf(swallowed.rdbuf());
    const unsigned count = audio.getDeviceCount();
    std::cerr.rdbuf(previous);
    return count;
}

struct CallbackContext {
    LoopMixer* mixer;
    Player* player;
    std::atomic<bool>* idleReported;
    std::atomic<bool> failureReported{false};
};

Player::Player(QObject* parent) : QObject(parent) {}

Player::~Player()
{
    // A sound cut off mid-wave clicks: let the stop's fade reach the output
    // first (10 ms of it, and the buffers it sits behind).
    if (m_streamRunning && !m_mixer.idle()) {
        m_mixer.stop();
        for (int waited = 0; waited < kStopWaitMs && !m_mixer.idle(); waited += 5)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::this_thread::sleep_for(std::chrono::milliseconds(kBufferFrames * kBuffers * 1000 / kRate));
    }
    if (m_audio && m_audio->isStreamOpen()) {
        try {
            if (m_audio->isStreamRunning())
                m_audio->abortStream();
            m_audio->closeStream();
        } catch (const RtAudioError&) {
            // Closing a stream whose server has gone: nothing left to free.
        }
    }
}

bool Player::open()
{
    if (m_audio && m_audio->isStreamOpen())
        return true;
    QString reason = PlayerText::tr("no sound server is running");
    std::vector<RtAudio::Api> compiled;
    RtAudio::getCompiledApi(compiled);
    for (RtAudio::Api api : kApis) {
        if (std::find(compiled.begin(), compiled.end(), api) == compiled.end())
            continue;
        takeLastError();
        auto audio = std::make_unique<RtAudio>(api);
        // Warnings go to rememberError, not to stderr: a lost server shows
        // up as a write warning on the audio thread.
        audio->showWarnings(true);
        if (quietDeviceCount(*audio) == 0)
            continue;
        RtAudio::StreamParameters out;
        out.deviceId = audio->getDefaultOutputDevice();
        out.nChannels = 1;
        RtAudio::StreamOptions options;
        options.flags = RTAUDIO_MINIMIZE_LATENCY;
        options.numberOfBuffers = kBuffers;
        options.streamName = "Brindle";
        unsigned frames = kBufferFrames;
        m_context.reset(new CallbackContext{&m_mixer, this, &m_idleReported});
        audio->openStream(&out, nullptr, RTAUDIO_FLOAT32, kRate, &frames, &Player::fillOutput, m_context.get(),
                          &options, rememberError);
        if (!audio->isStreamOpen()) {
            const QString error = takeLastError();
            if (!error.isEmpty())
                reason = PlayerText::tr("the sound server refused the output (%1)").arg(error);
            continue;
        }
        takeLastError();
        m_audio = std::move(audio);
        m_reason.clear();
        return true;
    }
    m_context.reset();
    m_reason = reason;
    return false;
}

int Player::fillOutput(void* output, void*, unsigned frames, double, unsigned, void* user)
{
    auto* c = static_cast<CallbackContext*>(user);
    c->mixer->fill({static_cast<float*>(output), frames});
    if (outputFailed.load() && !c->failureReported.exchange(true)) {
        QMetaObject::invokeMethod(c->player, [p = c->player] { p->streamFailed(takeLastError()); }, Qt::QueuedConnection);
    } else if (c->mixer->idle() && !c->idleReported->exchange(true)) {
        QMetaObject::invokeMethod(c->player, [p = c->player] { p->mixerIdle(); }, Qt::QueuedConnection);
    }
    return 0;
}

bool Player::play(Sound sound, bool loop)
{
    if (!open())
        return false;
    m_mixer.play(std::move(sound), loop);
    return startStream();
}

bool Player::switchTo(Sound sound)
{
    if (!open())
        return false;
    m_mixer.switchTo(std::move(sound));
    return startStream();
}

void Player::stop()
{
    m_mixer.stop();
}

bool Player::startStream()
{
    m_idleReported = false;
    m_playing = true;
    if (m_streamRunning)
        return true;
    try {
        m_audio->startStream();
    } catch (const RtAudioError& error) {
        rememberError(error.getType(), error.getMessage());
    }
    if (!m_audio->isStreamRunning()) {
        streamFailed(takeLastError());
        return false;
    }
    m_streamRunning = true;
    return true;
}

void Player::stopStream()
{
    if (!m_streamRunning)
        return;
    m_streamRunning = false;
    try {
        // The mixer has already faded out: what is left in the buffers is silence.
        m_audio->abortStream();
    } catch (const RtAudioError&) {
    }
}

void Player::mixerIdle()
{
    if (!m_mixer.idle())
        return;  // something new started meanwhile
    stopStream();
    // A stream left open, even stopped, keeps the sound server's thread
    // waking; the next play opens it again.
    closeOutput();
    m_playing = false;
    emit stopped();
}

void Player::closeOutput()
{
    if (m_audio && m_audio->isStreamOpen()) {
        try {
            m_audio->closeStream();
        } catch (const RtAudioError&) {
        }
    }
    m_audio.reset();
    m_context.reset();
    takeLastError();
}

void Player::streamFailed(const QString& reason)
{
    m_mixer.stop();
    stopStream();
    closeOutput();
    m_playing = false;
    m_reason = PlayerText::tr("the sound output went away (%1)").arg(reason);
    emit failed(m_reason);
}

}  // namespace brindle::core

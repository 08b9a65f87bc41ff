// Impulse-response reader: loads a WAV file (or an internal IR file), checks
// it, and turns its first channel into the 512 signed 24-bit points at
// 44100 Hz that the unit stores in an IR slot.
//
// Thread rule: the conversion buffers below are shared by every reader, so
// only one thread (the main thread) opens and converts at a time.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr std::size_t kIrPoints = 512;      // points uploaded to the unit
inline constexpr std::size_t kIrWorkPoints = 1120;  // frames read at most (96000 Hz)

class QZIRFile {
public:
    QZIRFile();

    // Loads the file at `path`. True: the file is usable, CharFileNane holds
    // its short name and GetIRDataBuffer may be called. False: the reader is
    // empty, CharFileNane is unchanged and errorString() says why.
    bool OpenFilePath(const QString& path);

    // As OpenFilePath, for bytes already in memory; `path` only gives the
    // short name.
    bool OpenFileData(const QByteArray& bytes, const QString& path);

    // Writes all 512 words of `out` (24-bit samples in bits 0..23, bits
    // 24..31 zero) and returns true, or returns false with `out` untouched
    // when no file is loaded or its rate, channel count or width is not
    // supported.
    bool GetIRDataBuffer(std::uint32_t* out);

    // Why the last open or conversion was refused; empty after a success.
    QString errorString() const;

    char CharFileNane[20];           // short name, zero-terminated
    bool isInteralIR = false;        // an internal IR file is loaded
    bool IsFileOpenSuccess = false;  // a file is loaded and pFileBuff held
    QByteArray pFileBuff;            // the whole file
    std::uint32_t FileSize = 0;
    std::uint32_t PointSize = 0;     // whole frames in the data chunk (WAV only)
    // Positions in pFileBuff, valid while a file is loaded.
    std::uint32_t pIRData = 0;       // first sample byte
    std::uint32_t riffheader = 0;
    std::uint32_t fmt_block = 0;     // where the "fmt " chunk id stands
    std::uint32_t data_block = 0;    // where the "data" chunk id stands
    std::array<std::uint32_t, kIrWorkPoints> IRPointBuffer{};

private:
    enum class Refusal {
        None,
        CannotRead,
        TooShort,
        NotWav,
        NoAudioData,
        NoFileLoaded,
        SampleRate,
        SampleFormat,
        Channels,
    };

    bool refuse(Refusal why, std::uint32_t value = 0);
    bool findChunks();
    bool readsIntegerPcm32() const;

    Refusal m_refusal = Refusal::None;
    std::uint32_t m_refusalValue = 0;  // the rate, width or channel count refused
    QString m_systemReason;            // for Refusal::CannotRead
};

// The conversion steps used by GetIRDataBuffer for 48000, 88200 and 96000 Hz.
// The buffers they fill are kept inside the reader's unit.

// Fills the resampler's input with points[i] (24-bit, bits 24..31 ignored)
// divided by 2^23, for the number of frames the rate needs (560, 1025 or
// 1120; none for other rates). `points` holds at least that many words.
void ICovertoF(const std::uint32_t* points, std::int32_t rate);

// Linear interpolation of `in` (1120 floats; at most 1115 are read) down to
// 512 points at 44100 Hz, in single precision.
void Resample(const float* in, std::int32_t rate);

// Converts 512 floats to 24-bit words by the rule used for float samples.
void FCovertoI(const float* in, std::uint32_t* out);

// Read access to the conversion buffers (1120 and 512 floats).
const float* EnterBufferFData();
const float* ResampOutBuffer();

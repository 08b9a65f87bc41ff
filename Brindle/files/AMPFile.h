// Amplifier model reader: loads a model file (512 little-endian 32-bit
// words, their 32-bit sum, free bytes, and the trailer "2.0"), checks it and
// hands the words on unchanged in AmpPiontBuff for upload.
//
// Callers serialise access: the application opens files on the main thread
// while holding its upload lock, so the reader itself takes no lock.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace brindle::files {
class FileBytes;
struct OpenRefusal;
}

inline constexpr std::size_t kAmpWords = 512;

class AMPFile {
public:
    AMPFile();

    // Loads the file at `path`. True: the file passed both checks,
    // AmpPiontBuff and ampSwBuffer hold its words and CharFileName its short
    // name. False: AmpPiontBuff and CharFileName are unchanged, the reader is
    // empty and errorString() says why. Only a regular file of at most
    // 256 MiB (kMaxFileBytes) is read, and the open never waits on the path.
    bool OpenFile(const QString& path);

    // As OpenFile, for bytes already in memory; `path` only gives the short
    // name.
    bool OpenFileData(const QByteArray& bytes, const QString& path);

    // Copies the 512 words of ampSwBuffer to `destination`, word 0 first.
    void GetBuffer(std::uint32_t* destination) const;

    // Why the last open was refused, as a sentence for the user; empty
    // after a success.
    QString errorString() const;
    // The same refusal as a stable English word for scripts (`check
    // --json`): empty, not_model, damaged_model, or one of the opening
    // codes (ReaderCommon.h).
    QString reasonCode() const;

    // The file's words, seen as unsigned integers or as the floats their
    // bits spell.
    struct SwBuffer {
        std::array<std::uint32_t, kAmpWords> AmpIntBuffer{};
        float AmpFloatBuffer(std::size_t k) const { return std::bit_cast<float>(AmpIntBuffer[k]); }
    };

    SwBuffer ampSwBuffer;
    char CharFileName[20];           // short name, zero-terminated
    bool IsFileOpenSuccess = false;  // a file is loaded and pFileBuff held
    QByteArray pFileBuff;            // the file's words and checksum (its first 2052 bytes)
    std::uint32_t FileSize = 0;      // the length of the file

private:
    enum class Refusal {
        None,
        Opening,       // not a regular file, too large, or not opened: the sentence is in m_systemReason
        CannotRead,
        Empty,
        TooShort,      // ends as a model file does, but holds no complete checksum
        NotModel,      // fails both checks: not a model file at all
        ExtraBytes,    // a model file with bytes after its end
        EndChanged,    // a model file whose last bytes changed
        Contents,      // a model file whose words do not add up to its checksum
    };

    bool refuse(Refusal why);
    bool refuseOpening(const brindle::files::OpenRefusal& refusal);
    bool open(brindle::files::FileBytes& source, const QString& path);
    bool cannotRead(const brindle::files::FileBytes& source);

    Refusal m_refusal = Refusal::None;
    QString m_systemReason;  // for Refusal::Opening and Refusal::CannotRead
    QString m_openingCode;   // for Refusal::Opening
};

// The words of the last accepted model file (zero until one is accepted),
// read by the upload sequencer.
const std::array<std::uint32_t, kAmpWords>& AmpPiontBuff();

// IR reader on arbitrary file bytes and file names (layout in FuzzInput.h):
// open, then convert. Each input is tried twice: the file bytes as they
// stand, and a WAV file built from them as a recipe (rate, width, channels
// and declared size from the input), which reaches every conversion path,
// the band-limited resampler included.
//
// Checks: no read leaves the file buffer (the bytes are used in place, so
// AddressSanitizer sees the exact end); every refusal is a sentence; the
// short name is a terminated prefix of the upper-cased file name without its
// extension, cut between characters; an accepted file yields 512 words with
// bits 24..31 zero; a 16-bit 44100 Hz mono file yields its own samples.
#include "FuzzInput.h"
#include "QZIRFile.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void require(bool ok)
{
    if (!ok)
        std::abort();
}

bool isSentence(const QString& s)
{
    return !s.isEmpty() && s.front().isUpper() && s.endsWith(u'.');
}

// The name the unit should get: the last path component, cut in front of its
// last ".wav" in any case, upper-cased.
QByteArray expectedName(const QString& path)
{
    QString name = path.sliced(path.lastIndexOf(u'/') + 1);
    if (const qsizetype ext = name.lastIndexOf(u".wav", -1, Qt::CaseInsensitive); ext >= 0)
        name.truncate(ext);
    QByteArray utf8 = name.toUpper().toUtf8();
    if (const qsizetype nul = utf8.indexOf('\0'); nul >= 0)
        utf8.truncate(nul);
    return utf8;
}

void checkShortName(const QZIRFile& reader, const QString& path)
{
    const void* end = std::memchr(reader.CharFileNane, '\0', 11);
    require(end != nullptr);
    const QByteArray name(reader.CharFileNane, static_cast<const char*>(end) - reader.CharFileNane);
    const QByteArray want = expectedName(path);
    require(want.startsWith(name));
    // At most 10 bytes, and never fewer than a whole-character cut leaves.
    require(name.size() <= 10 && name.size() >= std::min<qsizetype>(want.size(), 10) - 3);
    require(QString::fromUtf8(name).toUtf8() == name);
}

std::uint32_t le16At(const QByteArray& b, std::size_t at)
{
    return static_cast<std::uint8_t>(b[static_cast<qsizetype>(at)])
         | (static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[static_cast<qsizetype>(at + 1)])) << 8);
}

void checkFile(const QByteArray& bytes, const QString& path)
{
    QZIRFile reader;
    if (!reader.OpenFileData(bytes, path)) {
        require(!reader.IsFileOpenSuccess && isSentence(reader.errorString()));
        require(reader.facts().frames == 0 && reader.conversionSummary().isEmpty());
        return;
    }
    checkShortName(reader, path);
    const QZIRFile::IrFacts facts = reader.facts();
    require(facts.internalFile || static_cast<std::uint64_t>(reader.pIRData) + std::uint64_t{facts.frames} * (facts.bitsPerSample / 8) * facts.channels <= static_cast<std::uint64_t>(bytes.size()));

    std::uint32_t out[kIrPoints];
    for (std::uint32_t& w : out)
        w = 0xFFFFFFFFu;  // every word must be overwritten
    // The summary of what is sent exists exactly when the conversion succeeds.
    const bool converted = reader.GetIRDataBuffer(out);
    require(reader.conversionSummary().isEmpty() != converted);
    if (!converted) {
        for (std::uint32_t w : out)
            require(w == 0xFFFFFFFFu);
        require(isSentence(reader.errorString()));
        return;
    }
    for (std::uint32_t w : out)
        require((w & 0xFF000000u) == 0);

    // The plain path: the samples themselves, then zeros.
    if (!facts.internalFile && facts.sampleRate == 44100 && facts.bitsPerSample == 16 && facts.channels == 1) {
        const std::vector<float> samples = reader.firstChannel();
        require(samples.size() == facts.frames);
        for (std::size_t i = 0; i < kIrPoints; ++i) {
            if (i >= facts.frames) {
                require(out[i] == 0);
                continue;
            }
            const std::uint32_t sample = le16At(bytes, reader.pIRData + 2 * i);
            require(out[i] == sample << 8);
            require(samples[i] == static_cast<float>(static_cast<std::int16_t>(sample)) / 32768.0f);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzzinput::NamedFile input = fuzzinput::splitNamed({data, size});
    const QString path = QStringLiteral("/fuzz/") + input.name;
    checkFile(input.bytes, path);
    const QByteArray built = fuzzinput::wavFromRecipe(input.bytes);
    if (!built.isEmpty())
        checkFile(built, path);
    return 0;
}

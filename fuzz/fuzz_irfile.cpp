// IR reader on arbitrary file bytes and file names (layout in FuzzInput.h):
// open, then convert. Each input is tried three ways: the file bytes from
// memory; the same bytes written to a file and read through its path (or a
// FIFO, folder, device or oversized file put there, as the name asks); and a
// WAV file built from the bytes as a recipe (rate, width, channels, encoding
// and declared size from the input), which reaches every conversion path,
// the band-limited resampler included.
//
// Checks: no read leaves the buffers (the bytes are used in place, so
// AddressSanitizer sees the exact end); every refusal is a sentence ending in
// one full stop; the path route says what the memory route says, and refuses
// a path that is not a regular file, or too large, with its own sentence; the
// short name is printable ASCII under the slot-name rules; only PCM and float
// files are accepted; an accepted file yields 512 words with bits 24..31
// zero; a 16-bit 44100 Hz mono file yields its own samples, a float one the
// float rule's points (full scale beyond +-1.0, silence for NaN: never a
// wrapped sign) and the count of samples beyond range. The library's reading
// of the file's INFO tags takes the same path: it never waits on a FIFO or a
// device and gives at most the four texts, none empty.
#include "FuzzInput.h"
#include "QZIRFile.h"
#include "ReaderCommon.h"
#include "ShortName.h"
#include "WavInfo.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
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

using fuzzinput::isSentence;

bool isPrintableAscii(const QString& s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() <= 0x7E; });
}

// The short name: terminated within 11 bytes, printable ASCII, no space at
// either end, the slot-name rules' result for the file name; worked out here
// for a name that is printable ASCII already.
void checkShortName(const QZIRFile& reader, const QString& path)
{
    const void* end = std::memchr(reader.CharFileNane, '\0', 11);
    require(end != nullptr);
    const QByteArray name(reader.CharFileNane, static_cast<const char*>(end) - reader.CharFileNane);
    require(name.size() <= 10 && isPrintableAscii(QString::fromLatin1(name)));
    require(!name.startsWith(' ') && !name.endsWith(' '));
    require(QString::fromLatin1(name) == brindle::files::shortNameFromPath(path, u".wav", true));

    QString plain = path.sliced(path.lastIndexOf(u'/') + 1);
    if (const qsizetype ext = plain.lastIndexOf(u".wav", -1, Qt::CaseInsensitive); ext >= 0)
        plain.truncate(ext);
    if (isPrintableAscii(plain))
        require(QString::fromLatin1(name) == plain.trimmed().left(10).trimmed().toUpper());
}

std::uint16_t le16At(const QByteArray& b, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[static_cast<qsizetype>(at)])
                                      | (static_cast<std::uint8_t>(b[static_cast<qsizetype>(at + 1)]) << 8));
}

std::uint32_t le32At(const QByteArray& b, std::size_t at)
{
    return le16At(b, at) | (static_cast<std::uint32_t>(le16At(b, at + 2)) << 16);
}

// An accepted WAV file's encoding, read from the fmt chunk the reader used:
// PCM or float, plain or as the extensible format's standard sub-format.
bool isPcmOrFloat(const QZIRFile& reader)
{
    const QByteArray& b = reader.pFileBuff;
    std::uint16_t code = le16At(b, reader.fmt_block + 8);
    if (code == 0xFFFE) {
        const std::size_t guid = reader.fmt_block + 32;
        // The standard tail after the format code, or the other family's.
        if (guid + 16 > static_cast<std::size_t>(b.size())
            || (std::memcmp(b.constData() + guid + 2, "\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14) != 0
                && std::memcmp(b.constData() + guid + 2, "\x00\x00\x21\x07\xD3\x11\x86\x44\xC8\xC1\xCA\x00\x00\x00", 14) != 0))
            return false;
        code = le16At(b, guid);
    }
    return code == 1 || code == 3;
}

// The float rule, worked out from the sample: full scale from +-1.0 on,
// silence for NaN, truncation inside.
std::uint32_t floatWord(float x)
{
    if (std::isnan(x))
        return 0;
    if (x >= 1.0f)
        return 0x7FFFF7;
    if (x <= -1.0f)
        return 0x800009;
    const auto v = static_cast<std::int64_t>(std::trunc(static_cast<double>(x) * 8388608.0));
    return static_cast<std::uint32_t>(v) & 0xFFFFFF;
}

// What a reader made of one file, for comparing two routes to it.
struct Outcome {
    bool opened = false;
    bool converted = false;
    QString reason;
    std::array<char, 20> name{};
    QZIRFile::IrFacts facts;
    std::array<std::uint32_t, kIrPoints> out{};
    QString summary;
    std::vector<float> samples;
    // What the reader read and where it found its parts: the conversion
    // depends on nothing else.
    QByteArray image;
    std::array<std::uint32_t, 4> offsets{};

    bool operator==(const Outcome& o) const
    {
        const auto bits = [](const std::vector<float>& v) {
            return QByteArray(reinterpret_cast<const char*>(v.data()), static_cast<qsizetype>(v.size() * sizeof(float)));
        };
        return opened == o.opened && converted == o.converted && reason == o.reason && name == o.name
               && facts.sampleRate == o.facts.sampleRate && facts.bitsPerSample == o.facts.bitsPerSample
               && facts.channels == o.facts.channels && facts.isFloat == o.facts.isFloat
               && facts.internalFile == o.facts.internalFile && facts.frames == o.facts.frames
               && facts.outOfRangeSamples == o.facts.outOfRangeSamples && out == o.out && summary == o.summary
               && bits(samples) == bits(o.samples) && image == o.image && offsets == o.offsets;
    }
};

// `converted`: the words of the conversion the caller made and checked, if
// it succeeded (the reader's refusal is then the conversion's).
Outcome outcomeOf(const QZIRFile& reader, bool opened, const std::uint32_t* converted = nullptr)
{
    Outcome o;
    o.opened = opened;
    o.image = reader.pFileBuff;
    o.offsets = {reader.pIRData, reader.PointSize, reader.fmt_block, reader.data_block};
    o.converted = converted != nullptr;
    if (converted)
        std::copy_n(converted, kIrPoints, o.out.begin());
    o.reason = reader.errorString();
    std::memcpy(o.name.data(), reader.CharFileNane, o.name.size());
    o.facts = reader.facts();
    o.summary = reader.conversionSummary();
    o.samples = reader.firstChannel();
    return o;
}

// `coding` is the recipe's when the file was built from one.
Outcome checkFile(const QByteArray& bytes, const QString& path, const fuzzinput::RecipeCoding* coding = nullptr)
{
    QZIRFile reader;
    if (!reader.OpenFileData(bytes, path)) {
        require(!reader.IsFileOpenSuccess && isSentence(reader.errorString()));
        require(reader.facts().frames == 0 && reader.conversionSummary().isEmpty());
        if (coding && !coding->readable)
            require(reader.errorString().contains(u"which Brindle cannot read: save it as PCM"));
        return outcomeOf(reader, false);
    }
    checkShortName(reader, path);
    require(!coding || coding->readable);
    const QZIRFile::IrFacts facts = reader.facts();
    require(facts.internalFile || isPcmOrFloat(reader));
    require(!facts.isFloat || facts.bitsPerSample == 32);
    require(facts.internalFile || facts.channels == 1 || facts.channels == 2);
    require(facts.internalFile || static_cast<std::uint64_t>(reader.pIRData) + std::uint64_t{facts.frames} * (facts.bitsPerSample / 8) * facts.channels <= static_cast<std::uint64_t>(reader.pFileBuff.size()));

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
        return outcomeOf(reader, true);
    }
    for (std::uint32_t w : out)
        require((w & 0xFF000000u) == 0);

    const bool plain44100 = !facts.internalFile && facts.sampleRate == 44100;
    // The plain path: the samples themselves, then zeros.
    if (plain44100 && facts.bitsPerSample == 16 && facts.channels == 1) {
        const std::vector<float> samples = reader.firstChannel();
        require(samples.size() == facts.frames);
        for (std::size_t i = 0; i < kIrPoints; ++i) {
            if (i >= facts.frames) {
                require(out[i] == 0);
                continue;
            }
            const std::uint32_t sample = le16At(reader.pFileBuff, reader.pIRData + 2 * i);
            require(out[i] == sample << 8);
            require(samples[i] == static_cast<float>(static_cast<std::int16_t>(sample)) / 32768.0f);
        }
    }
    // Float samples at 44100 Hz: the float rule's point for every sample,
    // no sign that the sample does not have, and the count beyond range.
    if (plain44100 && facts.isFloat) {
        std::uint32_t beyond = 0;
        for (std::size_t i = 0; i < std::min<std::size_t>(facts.frames, kIrPoints); ++i) {
            const float x = std::bit_cast<float>(le32At(reader.pFileBuff, reader.pIRData + 4 * facts.channels * i));
            require(out[i] == floatWord(x));
            if (x >= 0.0f || std::isnan(x))
                require((out[i] & 0x800000u) == 0);
            beyond += !(std::fabs(x) <= 1.0f) ? 1 : 0;
        }
        require(facts.outOfRangeSamples == beyond);
    }
    return outcomeOf(reader, true, out);
}

// The same bytes from memory and through a path. The memory route reads
// them under the path the file is written to (and under the name as given
// too, when fitting it to the file system changed it); the path route reads
// the same image at the same places and says exactly what the memory route
// said (the conversion of that image is then the one already checked), or
// refuses a path that is not a regular file, or too large, with its own
// sentence.
void checkRoutes(const QByteArray& bytes, const QString& name)
{
    const fuzzinput::ScratchPath scratch(name, bytes, brindle::files::kMaxFileBytes);
    const Outcome fromMemory = checkFile(bytes, scratch.location());
    if (!scratch.location().endsWith(QStringLiteral("/") + name))
        checkFile(bytes, QStringLiteral("/fuzz/") + name);
    const QString path = scratch.path();
    if (path.isEmpty())
        return;
    const QStringList tags = WavInfoTags(path);
    require(tags.size() <= 4 && std::none_of(tags.begin(), tags.end(), [](const QString& t) { return t.isEmpty(); }));
    require(scratch.kind() == fuzzinput::PathKind::Regular || tags.isEmpty());
    QZIRFile reader;
    const bool opened = reader.OpenFilePath(path);
    if (scratch.kind() != fuzzinput::PathKind::Regular) {
        require(!opened && fuzzinput::refusedAsItsKind(scratch.kind(), reader.errorString()));
        return;
    }
    Outcome fromPath = outcomeOf(reader, opened);
    if (opened) {
        // Opened, the reader has no refusal yet; the conversion's outcome
        // is the memory route's.
        require(fromPath.reason.isEmpty());
        fromPath.reason = fromMemory.reason;
        fromPath.converted = fromMemory.converted;
        fromPath.out = fromMemory.out;
    }
    require(fromPath == fromMemory);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzzinput::NamedFile input = fuzzinput::splitNamed({data, size});
    checkRoutes(input.bytes, input.name);
    const QByteArray built = fuzzinput::wavFromRecipe(input.bytes);
    if (!built.isEmpty()) {
        const fuzzinput::RecipeCoding coding = fuzzinput::recipeCoding(static_cast<std::uint8_t>(input.bytes[4]));
        checkFile(built, QStringLiteral("/fuzz/") + input.name, &coding);
    }
    return 0;
}

/*
 * Checks how AMPFile accepts and refuses amp model files, using images built in memory: 512
 * little-endian words, their 32-bit sum, optional filler and the trailer "2.0". Most tests write
 * an image to a temporary folder, let a reader open it, then compare the reader's fields and the
 * words that AmpPiontBuff() returns. Those words live outside the reader and carry over from test
 * to test, so refusal tests compare them with a known earlier value. Error sentences are compared
 * as text, which is why an application object with translations is set up before the tests run.
 */
#include "AMPFile.h"
#include "ModelWriter.h"
#include "PathKinds.h"
#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>

namespace {

// The sentences as the program shows them: an application object with the
// program's translations (the English plural forms are one of them).
class ProgramTexts : public ::testing::Environment {
public:
    // QCoreApplication keeps a reference to argc and uses argv for as long as it lives, so both
    // are static rather than locals of this function.
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "test_ampfile";
        static char* argv[] = {name, nullptr};
        m_app = std::make_unique<QCoreApplication>(argc, argv);
        installTranslations();
    }
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QCoreApplication> m_app;
};

// Registration has to happen before the tests run, and a namespace-scope initializer does that
// without a main() here. GoogleTest takes ownership of the object, so nothing else may delete it.
const auto* const kProgramTexts = ::testing::AddGlobalTestEnvironment(new ProgramTexts);

using Words = model::Words;

using model::putLe32;
using model::sumOf;

// A model file: the words, their checksum, `freeBytes` filler, the trailer.
QByteArray modelFile(const Words& words, std::size_t freeBytes = 0, const QByteArray& trailer = "2.0")
{
    return model::file(words, freeBytes, trailer);
}

// Wraps modulo 2^32 and depends on the seed alone, so a test can call it again with the same seed
// instead of keeping a copy. For seed 1 the first word is 2654435761 + 12345 = 2654448106.
Words pattern(std::uint32_t seed)
{
    Words w;
    for (std::size_t k = 0; k < kAmpWords; ++k) {
        seed = seed * 2654435761u + 12345u;
        w[k] = seed;
    }
    return w;
}

QString write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    // Some names carry a folder, such as "x.amp/Crunch", and opening a QFile for writing does not
    // create missing folders.
    QDir().mkpath(QFileInfo(path).path());
    QFile out(path);
    // A failed open or a short write gives an empty path. On success the file is flushed and
    // closed when `out` goes out of scope, before the caller uses the path.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return {};
    return path;
}

// The folder and the file are deleted on return, so whatever a test checks afterwards must come
// from what the reader and the shared buffer hold in memory.
bool open(AMPFile& reader, const QByteArray& bytes, const QString& name = QStringLiteral("Model.amp"))
{
    QTemporaryDir dir;
    return reader.OpenFile(write(dir, name, bytes));
}

std::string nameOf(const AMPFile& r)
{
    // The length is bounded by the array, so a field without a terminating NUL is not read past
    // its end.
    return std::string(r.CharFileName, strnlen(r.CharFileName, sizeof r.CharFileName));
}

// Returns a copy, which lets a test keep the words from before a call and compare them afterwards.
Words current()
{
    return AmpPiontBuff();
}

// --- Accepted files -------------------------------------------------------------

TEST(AmpAccept, WordsAreTheFileBytesLittleEndian)
{
    // The bytes count 0, 1, 2 and so on, starting again at 0 after 255. The four bytes of a word
    // all differ, so a wrong byte order cannot go unnoticed.
    QByteArray f;
    for (std::size_t k = 0; k < kAmpWords; ++k)
        for (int b = 0; b < 4; ++b)
            f.append(static_cast<char>(4 * k + b));
    Words expected;
    for (std::size_t k = 0; k < kAmpWords; ++k) {
        const auto b = static_cast<std::uint32_t>(4 * k) & 0xFF;
        // Built with shifts so that the expectation does not depend on the byte order of the
        // machine. Word 0 is 0x03020100, and word 64 is the same again because 4 * 64 wraps to 0.
        expected[k] = b | ((b + 1) & 0xFF) << 8 | ((b + 2) & 0xFF) << 16 | ((b + 3) & 0xFF) << 24;
    }
    ASSERT_EQ(expected[0], 0x03020100u);
    putLe32(f, sumOf(expected));
    f.append("2.0");
    // 512 words of 4 bytes, 4 bytes of checksum and 3 of trailer: 2048 + 4 + 3.
    ASSERT_EQ(f.size(), 2055);

    AMPFile reader;
    ASSERT_TRUE(open(reader, f, QStringLiteral("Clean.amp"))) << reader.errorString().toStdString();
    EXPECT_TRUE(reader.IsFileOpenSuccess);
    EXPECT_EQ(reader.errorString(), QString());
    EXPECT_EQ(reader.reasonCode(), QString());
    EXPECT_EQ(current(), expected);
    EXPECT_EQ(reader.ampSwBuffer.AmpIntBuffer, expected);
    Words copy{};
    reader.GetBuffer(copy.data());
    EXPECT_EQ(copy, expected);
    EXPECT_EQ(nameOf(reader), "Clean");
}

struct AcceptCase {
    const char* name;
    QByteArray file;
    Words words;
};

// Names the case in test listings (the default prints raw bytes).
void PrintTo(const AcceptCase& c, std::ostream* os) { *os << c.name; }

class AmpAccepted : public testing::TestWithParam<AcceptCase> {};

TEST_P(AmpAccepted, PassesBothChecks)
{
    AMPFile reader;
    ASSERT_TRUE(open(reader, GetParam().file)) << reader.errorString().toStdString();
    EXPECT_EQ(current(), GetParam().words);
}

Words allOnes()
{
    Words w;
    w.fill(0xFFFFFFFF);
    return w;
}

// 2052 bytes: the trailer is the top three bytes of the checksum itself.
AcceptCase trailerInsideChecksum()
{
    Words w{};
    // The other words are zero, so the sum equals this word and the checksum's bytes are 07 '2'
    // '.' '0'. The empty trailer passed below replaces the default, leaving the checksum to end
    // the file with "2.0".
    w[511] = 0x302E3207;  // bytes 07 '2' '.' '0'
    QByteArray f = modelFile(w, 0, {});
    return {"trailer_inside_checksum", f, w};
}

INSTANTIATE_TEST_SUITE_P(
    Files, AmpAccepted,
    testing::Values(AcceptCase{"plain", modelFile(pattern(1)), pattern(1)},
                    AcceptCase{"free_bytes_before_trailer", modelFile(pattern(2), 5), pattern(2)},
                    trailerInsideChecksum()),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AmpAccept, SumWrapsModulo2To32)
{
    // 512 x 0xFFFFFFFF needs the checksum 0xFFFFFE00.
    QByteArray f = modelFile(allOnes());
    // 512 * (2^32 - 1) is -512 modulo 2^32, which is 0xFFFFFE00. The length 4 is given because the
    // first byte is NUL, where a plain C string would end.
    ASSERT_EQ(f.mid(2048, 4), QByteArray("\x00\xFE\xFF\xFF", 4));
    AMPFile reader;
    EXPECT_TRUE(open(reader, f));
}

// --- Refused files -----------------------------------------------------------------

struct RefusalCase {
    const char* name;
    QByteArray file;
    const char* reason;
};

// Names the case in test listings (the default prints raw bytes).
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class AmpRefused : public testing::TestWithParam<RefusalCase> {};

// A good file is opened first so that there is something to keep. The refusal through the same
// reader must clear the success flag and the file buffer, yet leave the shared words and the short
// name as "Keep.amp" set them.
TEST_P(AmpRefused, SaysWhyAndKeepsTheLastAcceptedFile)
{
    AMPFile reader;
    ASSERT_TRUE(open(reader, modelFile(pattern(9)), QStringLiteral("Keep.amp")));
    EXPECT_FALSE(open(reader, GetParam().file, QStringLiteral("Other.amp")));
    EXPECT_EQ(reader.errorString().toStdString(), GetParam().reason);
    EXPECT_FALSE(reader.reasonCode().isEmpty()) << "every refusal has its code for scripts";
    EXPECT_FALSE(reader.IsFileOpenSuccess);
    EXPECT_TRUE(reader.pFileBuff.isEmpty());
    EXPECT_EQ(current(), pattern(9));
    EXPECT_EQ(nameOf(reader), "Keep");
}

// Takes the image by value, so the caller's copy stays as it was. The position must lie inside the
// image.
QByteArray changed(QByteArray f, qsizetype at, char to)
{
    f[at] = to;
    return f;
}

// Offsets follow the layout: byte 2054 is the last of the trailer, byte 100 lies in word 25, and
// byte 2049 is the 0xFE of the all-ones checksum. A trailer can start no earlier than 2049, inside
// the checksum. With 65532 filler bytes it starts at 67584, which is 65535 bytes further on, so
// just its first byte falls within 64 KiB counted from there.
INSTANTIATE_TEST_SUITE_P(
    Files, AmpRefused,
    testing::Values(
        RefusalCase{"last_byte_changed", changed(modelFile(pattern(3)), 2054, '1'),
                    "This amp model file is damaged: its last bytes have changed."},
        RefusalCase{"bytes_after_the_end", modelFile(pattern(3)) + "x",
                    "This amp model file is damaged: it has extra bytes at its end."},
        RefusalCase{"bytes_after_a_long_end", modelFile(pattern(3), 300000) + "x",
                    "This amp model file is damaged: it has extra bytes at its end."},
        // The trailer spans the end of the first 64 KiB looked through.
        RefusalCase{"trailer_across_a_block_boundary", modelFile(pattern(3), 65532) + "x",
                    "This amp model file is damaged: it has extra bytes at its end."},
        RefusalCase{"word_changed", changed(modelFile(pattern(3)), 100, '\x01'),
                    "This amp model file is damaged: some of its contents have changed."},
        RefusalCase{"ones_without_wrap", changed(modelFile(allOnes()), 2049, '\0'),
                    "This amp model file is damaged: some of its contents have changed."},
        RefusalCase{"no_complete_checksum", modelFile(pattern(3)).first(2048) + "2.0",
                    "This amp model file is damaged: it holds 2051 bytes, and a model needs at least 2052."},
        RefusalCase{"empty", QByteArray(), "This file is empty."},
        RefusalCase{"short_text", QByteArray("Lead channel, gain 7\n"), "This is not an amp model file."},
        RefusalCase{"long_text", QByteArray(3000, 'a') + "\n", "This is not an amp model file."},
        RefusalCase{"text_mentioning_2_0", QByteArray(2500, 'a') + " works with version 2.0 and later\n",
                    "This is not an amp model file."},
        RefusalCase{"wav_file", QByteArray("RIFF\x24\x08\0\0WAVEfmt ") + QByteArray(2100, '\x11'),
                    "This is not an amp model file."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AmpRefusal, MissingFileGivesTheSystemReason)
{
    AMPFile reader;
    const Words before = current();
    EXPECT_FALSE(reader.OpenFile(QStringLiteral("/nonexistent/dir/Model.amp")));
    const QString reason = reader.errorString();
    // The text in brackets comes from the system and can differ between platforms, so just the
    // sentence around it is compared.
    EXPECT_TRUE(reason.startsWith(QStringLiteral("This file cannot be read ("))) << reason.toStdString();
    EXPECT_TRUE(reason.endsWith(QStringLiteral(")."))) << reason.toStdString();
    EXPECT_EQ(current(), before);
    // A reader that has not yet accepted a file has 20 spaces in its name field, with no NUL among
    // them.
    EXPECT_EQ(std::string(reader.CharFileName, 20), std::string(20, ' '));
}

// --- Paths that are not plain files ------------------------------------------------

class AmpPathKind : public testing::TestWithParam<pathkind::Kind> {};

TEST_P(AmpPathKind, IsRefusedFromItsMetadata)
{
    QTemporaryDir dir;
    const QString path = GetParam().make(dir, QStringLiteral(".amp"));
    // Not every platform or account can create each kind of path, so such a case is skipped rather
    // than failed.
    if (path.isEmpty() || !QFileInfo::exists(path))
        GTEST_SKIP() << "this system cannot make it";
    AMPFile reader;
    const Words before = current();
    EXPECT_FALSE(reader.OpenFile(path));
    EXPECT_EQ(reader.errorString().toStdString(), GetParam().sentence);
    EXPECT_FALSE(reader.reasonCode().isEmpty());
    EXPECT_EQ(current(), before);
    EXPECT_EQ(std::string(reader.CharFileName, 20), std::string(20, ' '));
}

INSTANTIATE_TEST_SUITE_P(Kinds, AmpPathKind, testing::ValuesIn(pathkind::refusedKinds()),
                         [](const auto& info) { return info.param.name; });

// Opening a FIFO for reading normally blocks until a writer opens the other end. The path must
// therefore be refused without such a wait, and the last check confirms that the guard had no
// reader to release.
TEST(AmpPathKinds, AFifoIsRefusedWithoutWaitingForAWriter)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Lead.amp"));
    pathkind::GuardedFifo fifo(path);
    ASSERT_TRUE(fifo.made());
    AMPFile reader;
    EXPECT_FALSE(reader.OpenFile(path));
    EXPECT_EQ(reader.errorString().toStdString(), "This is not a regular file.");
    EXPECT_FALSE(fifo.releasedAReader());
}

// The words, the checksum and the last three bytes are read; free bytes
// between them are not.
TEST(AmpReading, PassesOverLongFreeBytes)
{
    // Cuts off the trailer, leaving words and checksum. The trailer is appended further down,
    // after the long run of free bytes.
    const QByteArray words = modelFile(pattern(12)).first(2052);
    QTemporaryDir dir;
    const QString path = pathkind::sparseFile(dir, QStringLiteral("Long.amp"), 200 * pathkind::kMiB, words);
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::Append) && out.write("2.0") == 3);
    // Flushes the trailer to disk before the reader opens the same path.
    out.close();
    AMPFile reader;
    ASSERT_TRUE(reader.OpenFile(path)) << reader.errorString().toStdString();
    EXPECT_EQ(current(), pattern(12));
    // 2048 bytes of words plus 4 of checksum: the 200 MiB file is not held in memory.
    EXPECT_EQ(reader.pFileBuff.size(), 2052);
}

// --- Short names ---------------------------------------------------------------------

struct NameCase {
    const char* file;
    const char* name;
};

// Names the case in test listings (the default prints raw bytes).
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.file; }

class AmpShortName : public testing::TestWithParam<NameCase> {};

TEST_P(AmpShortName, KeepsCaseAndCutsAtTenBytes)
{
    AMPFile reader;
    ASSERT_TRUE(open(reader, modelFile(pattern(4)), QString::fromUtf8(GetParam().file)));
    EXPECT_EQ(nameOf(reader), GetParam().name);
    const std::size_t n = std::strlen(GetParam().name);
    // After an accepted file the first 20 bytes are the name, one NUL, then spaces. "Clean" has n
    // = 5, so the NUL is at 5 and 14 spaces fill positions 6 to 19.
    EXPECT_EQ(std::string(reader.CharFileName + n + 1, 19 - n), std::string(19 - n, ' '));
}

// Just the last suffix goes, in any case, and a folder's suffix does not count. Accents are
// removed before the cut, so "Creme brul" fills all ten bytes. The literal is split after \xa9
// because the following 'e' would otherwise be read as another hex digit. The cases are numbered
// rather than named, since file names hold characters that test names may not.
INSTANTIATE_TEST_SUITE_P(
    Names, AmpShortName,
    testing::Values(NameCase{"Clean.amp", "Clean"}, NameCase{"HighGainLead.amp", "HighGainLe"},
                    NameCase{"a.amp.amp", "a.amp"}, NameCase{"Lead.AMP", "Lead"}, NameCase{"Edge.Amp", "Edge"},
                    NameCase{"NoExtensionAtAll", "NoExtensio"}, NameCase{"x.amp/Crunch", "Crunch"},
                    NameCase{"tone.amp/Edge.amp", "Edge"},
                    // Accents go, the case stays.
                    NameCase{"Cr\xc3\xa8me br\xc3\xbbl\xc3\xa9" "e.amp", "Creme brul"},
                    // Control characters never reach the name field.
                    NameCase{"Lead\nTwo.amp", "Lead_Two"}, NameCase{"\tx\x1b[1m.amp", "_x_[1m"}));

} // namespace

// The IR library's index: a generated tree of IR files scanned, rescanned
// after changes, filtered; the index's repairs (damaged, newer, a data
// folder that cannot be written); and which slots hold an entry's samples.
#include "LibraryAnalysis.h"
#include "LibraryIndex.h"
#include "LibraryScan.h"
#include "LibrarySlots.h"
#include "SampleDigest.h"
#include "SlotRecord.h"
#include "LibraryTree.h"
#include "WavWriter.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

// Built on the first call and kept until the program ends. QCoreApplication holds on to argc and
// argv, so these have to be static as well.
QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "test_library";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

using librarytree::infoChunk;
using librarytree::irFile;
using librarytree::writeFile;

// Scans every added folder to the end (fits too, unless told otherwise).
LibraryScan::Summary scanned(LibraryIndex& index, bool withFits = true)
{
    // The application object has to exist before the event loop below can run.
    application();
    LibraryScan scan(index);
    LibraryScan::Summary summary;
    QEventLoop loop;
    // Connected before start() so that the signal cannot be missed. The lambda writes to locals by
    // reference, which is sound because this function does not return until the loop has quit.
    QObject::connect(&scan, &LibraryScan::finished, &loop, [&](const LibraryScan::Summary& s) {
        summary = s;
        loop.quit();
    });
    scan.start(withFits);
    loop.exec();
    return summary;
}

// Entries with the same name overwrite each other, so the map's size also tells whether the names
// were distinct. Looking up an absent name with [] adds a default entry, so check size or count()
// before such lookups.
std::map<QString, LibraryEntry> byName(const std::vector<LibraryEntry>& entries)
{
    std::map<QString, LibraryEntry> all;
    for (const LibraryEntry& e : entries)
        all[e.name] = e;
    return all;
}

// The tree every test starts from: nested folders, INFO tags, a duplicate,
// refused files, a file reached twice and a link back up (a loop).
class LibraryTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Made absolute so that it compares equal to the root and folder paths the index reports.
        root = QFileInfo(dir.filePath("irs")).absoluteFilePath();
        ASSERT_TRUE(librarytree::make(root));
        // Beside the scanned tree and not within it, so the index's own files never turn up in a
        // scan.
        dataFolder = dir.filePath("data");
    }

    QTemporaryDir dir;
    QString root;
    QString dataFolder;
};

TEST_F(LibraryTree, aScanListsEveryWavOnceWithItsFactsTagsAndRefusals)
{
    LibraryIndex index(dataFolder);
    ASSERT_TRUE(index.open());
    EXPECT_EQ(index.keeping(), LibraryIndex::Keeping::OnDisk);
    ASSERT_TRUE(index.addFolder(root));
    const LibraryScan::Summary summary = scanned(index);
    EXPECT_TRUE(summary.failure.isEmpty()) << summary.failure.toStdString();
    // The link to Greenback.wav and the loop back to Mesa add nothing.
    EXPECT_EQ(summary.found, 6);
    auto all = byName(index.entries());
    ASSERT_EQ(all.size(), 6u);

    const LibraryEntry& v30 = all["V30 SM57.wav"];
    // Entries go by canonical path, with links resolved. That is how a file reached twice stays
    // one entry, and why the tests look files up with canonicalFilePath().
    EXPECT_EQ(v30.path, QFileInfo(root + "/Mesa/V30 SM57.wav").canonicalFilePath());
    EXPECT_EQ(v30.root, root);
    EXPECT_EQ(v30.rate, 48000);
    EXPECT_EQ(v30.bits, 24);
    EXPECT_EQ(v30.channels, 2);
    ASSERT_TRUE(v30.lengthMs);
    EXPECT_DOUBLE_EQ(*v30.lengthMs, 100.0);
    // The first three frames are zero, the fourth well within 40 dB of the peak.
    ASSERT_TRUE(v30.onsetMs);
    // Three silent frames at 48000 Hz are 3 * 1000 / 48000 = 0.0625 ms.
    EXPECT_NEAR(*v30.onsetMs, 3 * 1000.0 / 48000, 1e-9);
    EXPECT_TRUE(v30.matchCut);
    EXPECT_TRUE(v30.matchFit);
    EXPECT_FALSE(v30.fitPending);
    // The folders below the root end the list, outermost first: a file in Mesa/deep gets Mesa,
    // then deep. The root's own name is not a tag.
    EXPECT_EQ(v30.fileTags, (QStringList{"V30 close", "Pack Maker", "Metal", "Mesa"}));
    EXPECT_EQ(all["V30 room.wav"].fileTags, (QStringList{"Mesa", "deep"}));

    // Duplicates are two entries with one digest; the stereo files differ.
    EXPECT_EQ(all["Greenback.wav"].sha256, all["Greenback again.wav"].sha256);
    EXPECT_NE(all["Greenback.wav"].sha256, v30.sha256);
    // A SHA-256 digest is 32 bytes, written here as 64 hex digits.
    EXPECT_EQ(all["Greenback.wav"].sha256.size(), 64);

    // Files that are not usable IRs are listed with the reader's reason.
    EXPECT_EQ(all["notes.wav"].refusedCode, QStringLiteral("not_wav"));
    EXPECT_FALSE(all["notes.wav"].refusedReason.isEmpty());
    EXPECT_EQ(all["silent.wav"].refusedCode, QStringLiteral("silent"));
    // A refused file carries no digest, so it cannot pass for a duplicate or for the contents of a
    // slot.
    EXPECT_TRUE(all["silent.wav"].sha256.isEmpty());
    EXPECT_FALSE(all["silent.wav"].matchCut);
}

TEST(SampleDigest, isTheHashOfTheFirstChannelAsLittleEndianFloats)
{
    QTemporaryDir dir;
    // 16-bit 16384 is 0.5, -32768 is -1.0; the second channel is ignored.
    const QString path = wav::write(dir, "two.wav", wav::file({1, 2, 44100, 16}, wav::pcm({16384, 7, -32768, 9}, 2)));
    // The length is given because the literal holds zero bytes, at which a plain conversion from a
    // C string would stop. Two floats of four bytes make eight.
    const QByteArray floats("\x00\x00\x00\x3f\x00\x00\x80\xbf", 8);
    EXPECT_EQ(SampleDigestOfFile(path), QCryptographicHash::hash(floats, QCryptographicHash::Sha256).toHex());
    // A file that cannot be read yields an empty digest, not the hash of no data.
    EXPECT_TRUE(SampleDigestOfFile(dir.filePath("nothing.wav")).isEmpty());
}

TEST_F(LibraryTree, aRescanAnalysesOnlyWhatChangedAndDropsWhatVanished)
{
    LibraryIndex index(dataFolder);
    ASSERT_TRUE(index.open());
    ASSERT_TRUE(index.addFolder(root));
    scanned(index);
    const QString greenback = QFileInfo(root + "/Greenback.wav").canonicalFilePath();
    // Set before the file changes, so that the end of the test can tell whether a new analysis
    // wipes what the user entered.
    ASSERT_TRUE(index.setUserTags(greenback, {"Brit"}));
    ASSERT_TRUE(index.setFavourite(greenback, true));

    // Nothing on disk has changed, and the tag and star just set do not count as a change to the
    // file.
    EXPECT_EQ(scanned(index).analysed, 0);

    // Changed (new samples, so a new digest), added and removed files.
    const QByteArray before = index.entry(greenback)->sha256;
    ASSERT_TRUE(writeFile(root + "/Greenback.wav", irFile(9, 3000, 44100, 1)));
    ASSERT_TRUE(writeFile(root + "/Mesa/new one.wav", irFile(4)));
    ASSERT_TRUE(QFile::remove(root + "/Mesa/deep/V30 room.wav"));
    const LibraryScan::Summary summary = scanned(index);
    // The two are the rewritten Greenback.wav and the new file. The link to Greenback.wav leads to
    // changed samples too but is not counted again.
    EXPECT_EQ(summary.analysed, 2);
    EXPECT_EQ(summary.removed, 1);
    auto all = byName(index.entries());
    EXPECT_EQ(all.count("V30 room.wav"), 0u);
    EXPECT_EQ(all.count("new one.wav"), 1u);
    EXPECT_NE(all["Greenback.wav"].sha256, before);
    // What the user gave a file survives its change.
    EXPECT_EQ(all["Greenback.wav"].userTags, QStringList{"Brit"});
    EXPECT_TRUE(all["Greenback.wav"].favourite);
}

TEST_F(LibraryTree, aFolderThatIsGoneKeepsItsEntriesMarkedMissingUntilRemoved)
{
    LibraryIndex index(dataFolder);
    ASSERT_TRUE(index.open());
    ASSERT_TRUE(index.addFolder(root));
    scanned(index);
    // Renaming the root stands in for a drive that was unplugged: the files are intact but not
    // where the index expects them.
    ASSERT_TRUE(QDir().rename(root, root + "-unplugged"));
    const LibraryScan::Summary gone = scanned(index);
    EXPECT_EQ(gone.goneRoots, QStringList{root});
    // A file missing from a folder that is present is dropped, but when the whole root is missing
    // its entries stay, so tags and stars are not lost with it.
    EXPECT_EQ(gone.removed, 0);
    std::vector<LibraryEntry> entries = index.entries();
    ASSERT_EQ(entries.size(), 6u);
    for (const LibraryEntry& e : entries)
        EXPECT_TRUE(e.missing) << e.name.toStdString();

    ASSERT_TRUE(QDir().rename(root + "-unplugged", root));
    // Renaming back leaves the files themselves as they were, so the entries lose their missing
    // mark without a new analysis.
    EXPECT_EQ(scanned(index).analysed, 0);
    for (const LibraryEntry& e : index.entries())
        EXPECT_FALSE(e.missing) << e.name.toStdString();

    // Only removing the folder on purpose takes its entries out of the index.
    ASSERT_TRUE(index.removeFolder(root));
    EXPECT_TRUE(index.entries().empty());
    EXPECT_TRUE(index.folders().isEmpty());
}

TEST_F(LibraryTree, fitsLeftPendingAreWorkedOutByTheNextScan)
{
    LibraryIndex index(dataFolder);
    ASSERT_TRUE(index.open());
    ASSERT_TRUE(index.addFolder(root));
    scanned(index, false);
    for (const LibraryEntry& e : index.entries()) {
        EXPECT_FALSE(e.matchFit) << e.name.toStdString();
        // Pending means a fit is still owed. A refused file has nothing to fit, so it must not be
        // marked, or it would wait forever.
        EXPECT_EQ(e.fitPending, !e.refused()) << e.name.toStdString();
    }
    // Six entries less the two refused ones leave four fits. The files are unchanged since the
    // first scan, so pending fits must be picked up apart from the check for changes.
    EXPECT_EQ(scanned(index).fitted, 4);
    for (const LibraryEntry& e : index.entries())
        EXPECT_EQ(e.matchFit.has_value(), !e.refused()) << e.name.toStdString();
}

TEST_F(LibraryTree, twoIndexesOnOneFileScanAtOnceWithoutLoss)
{
    // Two indexes on one data folder, as with two running programs. The folder is added before the
    // second one opens.
    LibraryIndex first(dataFolder), second(dataFolder);
    ASSERT_TRUE(first.open());
    ASSERT_TRUE(first.addFolder(root));
    ASSERT_TRUE(second.open());
    application();
    LibraryScan a(first), b(second);
    int finished = 0;
    QStringList failures;
    QEventLoop loop;
    for (LibraryScan* scan : {&a, &b})
        QObject::connect(scan, &LibraryScan::finished, &loop, [&](const LibraryScan::Summary& s) {
            failures << s.failure;
            // Both scans report to this one handler, and the loop must outlast the slower of them,
            // so only the second finish ends it.
            if (++finished == 2)
                loop.quit();
        });
    a.start();
    b.start();
    loop.exec();
    EXPECT_EQ(failures, (QStringList{QString(), QString()}));
    // Both scans store the same files, and the entries must merge into six rather than add up to
    // twelve.
    EXPECT_EQ(first.entries().size(), 6u);
}

LibraryFilter searching(const char* words)
{
    LibraryFilter filter;
    filter.search = QString::fromUtf8(words);
    return filter;
}

LibraryFilter tagged(const char* tag)
{
    LibraryFilter filter;
    filter.tag = QString::fromUtf8(tag);
    return filter;
}

LibraryFilter favourites()
{
    LibraryFilter filter;
    filter.favouritesOnly = true;
    return filter;
}

LibraryFilter refusedOnes(const char* words = "")
{
    LibraryFilter filter = searching(words);
    // The conditions of a filter add up: an entry has to be refused and also match the words.
    filter.refusedOnly = true;
    return filter;
}

struct FilterCase {
    const char* name;
    LibraryFilter filter;
    // Compared with a list sorted by character code, so capitals come before small letters: "V30
    // SM57.wav" before "V30 room.wav", and both before "notes.wav".
    QStringList expected;  // file names, sorted
};

TEST_F(LibraryTree, filtersNarrowByWordsTagsFavouritesAndRefusals)
{
    LibraryIndex index(dataFolder);
    ASSERT_TRUE(index.open());
    ASSERT_TRUE(index.addFolder(root));
    scanned(index, false);
    ASSERT_TRUE(index.setFavourite(QFileInfo(root + "/Greenback.wav").canonicalFilePath(), true));
    ASSERT_TRUE(index.setUserTags(QFileInfo(root + "/copies/Greenback again.wav").canonicalFilePath(), {"Brit", "Low end"}));
    // Read after the star and tags are set. The entries are copies, so an earlier list would lack
    // them and the cases on favourites and user tags would fail.
    const std::vector<LibraryEntry> entries = index.entries();

    // A search takes each word on its own and finds it in names, folders or tags: "v30 deep"
    // matches V30 room.wav by its name and its folder. A tag filter compares whole tags without
    // regard to case, so "low" does not match "Low end".
    const FilterCase cases[] = {
        {"everything", {}, {"Greenback again.wav", "Greenback.wav", "V30 SM57.wav", "V30 room.wav", "notes.wav", "silent.wav"}},
        {"a word of the name, any case", searching("v30"), {"V30 SM57.wav", "V30 room.wav"}},
        {"every word must be there", searching("v30 deep"), {"V30 room.wav"}},
        {"a folder's name", searching("copies"), {"Greenback again.wav"}},
        {"a tag the file brings", searching("pack maker"), {"V30 SM57.wav"}},
        {"a tag of the user's", searching("low end"), {"Greenback again.wav"}},
        {"one tag exactly", tagged("metal"), {"V30 SM57.wav"}},
        {"a tag is not a word of one", tagged("low"), {}},
        {"favourites", favourites(), {"Greenback.wav"}},
        {"refused ones", refusedOnes(), {"notes.wav", "silent.wav"}},
        {"refused and searched", refusedOnes("notes"), {"notes.wav"}},
    };
    for (const FilterCase& c : cases) {
        QStringList got;
        for (const LibraryEntry& e : entries)
            if (c.filter.accepts(e))
                got << e.name;
        got.sort();
        // An EXPECT lets the remaining cases run after a mismatch, and the case's name tells which
        // one failed.
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

TEST_F(LibraryTree, inSlotIsTheSlotsWhoseRecordHoldsTheSamples)
{
    // Kept in the same data folder that slotsHoldingSamples() is given below, which is how the two
    // meet.
    SlotRecord record(QStringLiteral("UNIT1"), dataFolder);
    ASSERT_TRUE(record.load());
    // The duplicate's file was loaded: both entries share its samples.
    record.recordUpload(UploadKind::IR, 4, SlotSource::ofFile(root + "/copies/Greenback again.wav"), {}, "GREENBACK");
    // An AMP upload of a file that the library also lists. It must not show up as a slot of that
    // entry.
    record.recordUpload(UploadKind::AMP, 0, SlotSource::ofFile(root + "/notes.wav"), {}, "NOTES");
    // slotsHoldingSamples() gets only the folder, not this object, so the record has to be on disk
    // before it is asked.
    ASSERT_TRUE(record.save());

    LibraryIndex index(dataFolder);
    ASSERT_TRUE(index.open());
    ASSERT_TRUE(index.addFolder(root));
    scanned(index, false);
    const auto holders = slotsHoldingSamples(dataFolder);
    auto all = byName(index.entries());
    // The upload went to row 4, which is slot 31 on the unit. This entry's own file was never
    // loaded; it matches because its samples have the same digest.
    EXPECT_EQ(slotsOf(all["Greenback.wav"], holders), QList<int>{31});
    EXPECT_EQ(slotsOf(all["Greenback again.wav"], holders), QList<int>{31});
    EXPECT_TRUE(slotsOf(all["V30 SM57.wav"], holders).isEmpty());
    EXPECT_TRUE(slotsOf(all["notes.wav"], holders).isEmpty());

    // Changed on the unit since: no longer held.
    std::array<QString, SlotNames::kRows> labels;
    // Start from the labels the record already has, so that row 4, changed below, is the only one
    // to differ.
    for (int r = 0; r < SlotNames::kRows; ++r)
        labels[r] = record.slot(UploadKind::IR, r).label;
    labels[4] = QStringLiteral("31.OTHER");
    // A label other than the recorded one means the slot was changed elsewhere, so the record no
    // longer vouches for its samples. The earlier holders list is a snapshot, hence the fresh
    // query after saving.
    record.compareLabels(UploadKind::IR, labels);
    ASSERT_TRUE(record.save());
    EXPECT_TRUE(slotsHoldingSamples(dataFolder).isEmpty());
}

// ---- The index itself ----

TEST(LibraryIndexRepair, aDamagedIndexIsMovedAsideAndRebuiltFromItsFolders)
{
    QTemporaryDir dir;
    const QString data = dir.filePath("data");
    {
        // The inner scope closes the index before its file is overwritten. The folder need not
        // exist, as nothing is scanned here.
        LibraryIndex index(data);
        ASSERT_TRUE(index.open());
        ASSERT_TRUE(index.addFolder(QStringLiteral("/music/irs")));
    }
    // With a leftover write-ahead log SQLite might bring back good pages over the damage. The
    // results go unchecked because closing the database may have removed both files already.
    QFile::remove(data + "/library.sqlite-wal");
    QFile::remove(data + "/library.sqlite-shm");
    // Long enough to be read as a database, but without the header SQLite looks for.
    ASSERT_TRUE(writeFile(data + "/library.sqlite", QByteArray(8192, 'x')));

    LibraryIndex index(data);
    ASSERT_TRUE(index.open());
    EXPECT_EQ(index.keeping(), LibraryIndex::Keeping::OnDisk);
    EXPECT_TRUE(index.needsScan());
    EXPECT_TRUE(index.notice().contains("could not be read")) << index.notice().toStdString();
    // The database and its log are gone by now, so the folder list must have been kept outside
    // them. The entries are not, which is why a scan is needed.
    EXPECT_EQ(index.folders(), QStringList{"/music/irs"});
    const QStringList aside = QDir(data).entryList({"library.sqlite.damaged-*"});
    ASSERT_EQ(aside.size(), 1);
    QFile kept(QDir(data).filePath(aside.first()));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The damaged file is moved as it was, byte for byte, so whatever it held can still be looked
    // into.
    EXPECT_EQ(kept.readAll(), QByteArray(8192, 'x'));
}

TEST(LibraryIndexRepair, anIndexOfANewerBrindleIsLeftAsItIs)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("library.sqlite");
    {
        // The connection has a name of its own so that it stays apart from others. The database
        // and query objects must be gone before removeDatabase(), which is what the braces are
        // for.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "newer");
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("CREATE TABLE things (x)"));
        // One above the schema this build knows is the smallest version that counts as newer.
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA user_version = %1").arg(LibraryIndex::kSchema + 1)));
        db.close();
    }
    QSqlDatabase::removeDatabase("newer");
    QFile before(path);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray bytes = before.readAll();

    LibraryIndex index(dir.path());
    // Unlike a damaged index, a newer one is neither moved aside nor replaced by one in memory:
    // open() fails.
    EXPECT_FALSE(index.open());
    EXPECT_EQ(index.keeping(), LibraryIndex::Keeping::Unusable);
    EXPECT_TRUE(index.notice().contains("newer Brindle")) << index.notice().toStdString();
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), bytes);
    // The only file left is the database itself, so the refusal made no copy and left no log files
    // behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"library.sqlite"});
}

TEST(LibraryIndexRepair, aDataFolderThatCannotBeWrittenLeavesTheLibraryInMemory)
{
    QTemporaryDir dir;
    // A folder below a plain file cannot be made, whoever runs the test.
    ASSERT_TRUE(writeFile(dir.filePath("plain"), "x"));
    const QString data = dir.filePath("plain/data");
    LibraryIndex index(data);
    // Opening still succeeds: the library works for this session, and keeping() and the notice
    // tell that nothing will be stored.
    ASSERT_TRUE(index.open());
    EXPECT_EQ(index.keeping(), LibraryIndex::Keeping::InMemory);
    EXPECT_TRUE(index.notice().contains("cannot keep")) << index.notice().toStdString();
    ASSERT_TRUE(index.addFolder(dir.path()));
    ASSERT_TRUE(writeFile(dir.filePath("cab.wav"), irFile(5)));
    scanned(index, false);
    // The folder also holds the file named plain, which is not listed because it is not a WAV.
    EXPECT_EQ(index.entries().size(), 1u);
}

TEST(LibraryWavInfo, aListLongerThanTheFileIsNotRead)
{
    QTemporaryDir dir;
    wav::Chunk lying = infoChunk({{"INAM", "Name"}});
    // Only the declared size is changed. The INAM tag inside is intact, so an empty tag list shows
    // that the whole list was passed over.
    lying.size = 100000;
    const QString path = wav::write(dir, "lying.wav", wav::riff({wav::fmt({}), lying}));
    // The file lies directly in the root given here, so no folder name is added and all tags would
    // have to come from the file.
    EXPECT_TRUE(analyseLibraryFile(path, dir.path()).fileTags.isEmpty());
    // An INAM whose size runs past its list ends the list.
    wav::Chunk inner = infoChunk({{"IART", "Maker"}, {"INAM", "Cut"}});
    // Takes bytes from the end of the last tag's value while that tag's own size still counts
    // them. The IART before it is complete and must still be read, which leaves "Maker" alone.
    inner.body.chop(4);
    const QString cut = wav::write(dir, "cut.wav", wav::riff({wav::fmt({}), inner, wav::data(wav::pcm({1, 2}, 3))}));
    EXPECT_EQ(analyseLibraryFile(cut, dir.path()).fileTags, QStringList{"Maker"});
}

} // namespace

// Writes a small seed corpus for each fuzz target into FOLDER/<target>/:
// WAV and internal IR files of every width, rate kind and chunk layout with
// assorted file names, model files good and damaged, parser streams of
// frames and filler in both modes, the unit's replies to running uploads,
// setups and slot records, short channels for the fit and virtual-unit
// settings. Usage: seed_corpus FOLDER
#include "CoreFuzzInput.h"
#include "FuzzInput.h"
#include "ModelWriter.h"
#include "SetupFuzzInput.h"
#include "WavWriter.h"

#include "CRC.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QTemporaryDir>

#include <zip.h>

#include <cmath>
#include <limits>
#include <cstdio>
#include <vector>

namespace {

int written = 0;

bool save(const QString& folder, const QString& target, const QByteArray& input)
{
    const QString dir = folder + u'/' + target;
    if (!QDir().mkpath(dir))
        return false;
    QFile out(dir + QStringLiteral("/seed-%1").arg(++written, 3, 10, QChar(u'0')));
    return out.open(QIODevice::WriteOnly) && out.write(input) == input.size();
}

std::vector<std::int64_t> sine(std::size_t frames, double amplitude, double step)
{
    std::vector<std::int64_t> s(frames);
    for (std::size_t i = 0; i < frames; ++i)
        s[i] = std::llround(amplitude * std::sin(step * static_cast<double>(i)));
    return s;
}

std::vector<QByteArray> irSeeds()
{
    using fuzzinput::joinNamed;
    const auto s16 = wav::pcm(sine(600, 30000, 0.1), 2);
    const auto s24 = wav::pcm(sine(1200, 4000000, 0.05), 3);
    const auto u8 = [] {
        QByteArray b;
        for (std::int64_t v : sine(1200, 120, 0.2))
            b.append(static_cast<char>(v + 128));
        return b;
    }();
    QByteArray f32;
    for (std::int64_t v : sine(1200, 1000, 0.07))
        wav::putLe(f32, std::bit_cast<std::uint32_t>(static_cast<float>(v) / 1000.0f), 4);
    const QByteArray longName = QByteArray("Very Long Cabinet Name ").repeated(8) + ".wav";

    QByteArray internal = QByteArray("TavikIR") + '\x02';
    internal.resize(512, '\0');
    internal += wav::pcm(sine(512, 4000000, 0.3), 3);

    std::vector<QByteArray> seeds = {
        joinNamed("Drum.wav", wav::file({1, 1, 44100, 16}, s16)),
        joinNamed("Warm Room Mic.WAV", wav::file({1, 2, 48000, 24}, wav::pcm(wav::stereo(sine(700, 4000000, 0.05), sine(700, 1, 0.1)), 3))),
        joinNamed("\xc3\x9cn\xc3\xaf c\xc3\xb8" "d\xc3\xa9 C\xc3\xa4" "b.Wav", wav::file({1, 1, 88200, 8}, u8)),
        joinNamed("x.wav.wav", wav::file({3, 1, 96000, 32}, f32)),
        joinNamed(longName, wav::file({1, 1, 192000, 16}, wav::pcm(sine(3000, 30000, 0.01), 2))),
        joinNamed("odd.ext.tar.gz", wav::file({1, 1, 22050, 24}, s24)),
        joinNamed("low.wav", wav::file({1, 2, 8000, 16}, wav::pcm(wav::stereo(sine(300, 20000, 0.3), sine(300, 20000, 0.2)), 2))),
        joinNamed("high.wav", wav::file({1, 1, 384000, 24}, wav::pcm(sine(6000, 4000000, 0.003), 3))),
        joinNamed("refused.wav", wav::file({1, 1, 400000, 16}, s16)),
        joinNamed("cut.wav", wav::riff({wav::fmt({1, 1, 44100, 16}), wav::data(s16.first(200), 6000)})),
        joinNamed("enough.wav", wav::riff({wav::fmt({1, 1, 44100, 16}), wav::data(s16, 6000)})),
        joinNamed("zero.wav", wav::riff({wav::fmt({1, 1, 44100, 16}), wav::data(s16, 0)})),
        joinNamed("unfinished.wav", wav::riff({wav::fmt({1, 1, 32000, 24}), wav::data(s24, 0xFFFFFFFF)})),
        joinNamed("list.wav", wav::riff({{"LIST", QByteArray("INFOICMT\x0c\0\0\0data fmt xyz", 24)}, wav::fmt({1, 1, 44100, 24}), wav::data(s24)})),
        joinNamed("after.wav", wav::riff({wav::data(s16), wav::fmt({1, 1, 44100, 16})})),
        joinNamed("ext.wav", wav::file({1, 2, 176400, 32, 1}, wav::pcm(wav::stereo(sine(600, 1e9, 0.05), sine(600, 1e9, 0.1)), 4))),
        joinNamed("Studio.tir", internal),
        // Encodings refused by name, and float files beyond full scale.
        joinNamed("alaw.wav", wav::file({6, 1, 8000, 8}, u8)),
        joinNamed("adpcm.wav", wav::file({0x11, 2, 44100, 4}, s16)),
        joinNamed("ext-mulaw.wav", wav::file({1, 1, 8000, 8, 7}, u8)),
        joinNamed("double.wav", wav::file({3, 1, 44100, 64}, f32 + f32)),
        joinNamed("hot.wav", wav::file({3, 1, 44100, 32}, wav::floats({1.5f, -2.0f, 0.5f, 1.0f, -1.0f, 1e30f, -0.0f, 0.25f}).repeated(80))),
        joinNamed("nan-inf.wav", wav::file({3, 2, 22050, 32}, wav::floats({std::numeric_limits<float>::quiet_NaN(), 0.5f, std::numeric_limits<float>::infinity(), 0.5f}).repeated(150))),
        joinNamed("ext-hot.wav", wav::file({1, 1, 48000, 32, 3}, wav::floats({1.25f, -1.25f}).repeated(300))),
        // A whole chunk list whose only "data" is text; many channels.
        joinNamed("nodata.wav", wav::riff({wav::fmt({1, 1, 44100, 24}), {"LIST", QByteArray("INFOICMT\x0c\0\0\0data fmt xyz", 24)}})),
        joinNamed("channels.wav", wav::file({1, 65535, 44100, 16}, s16)),
        // Control characters in names; paths that are not regular files.
        joinNamed("Cab\nOne\t\x01.wav", wav::file({1, 1, 44100, 16}, s16)),
        joinNamed("x.wav.fifo", wav::file({1, 1, 44100, 16}, s16)),
        joinNamed("Cab.wav.dir", QByteArray()),
        joinNamed("zero.dev", QByteArray()),
        joinNamed("huge.wav.big", wav::file({1, 1, 44100, 16}, s16)),
        joinNamed("notes.txt", "Cabinet notes: 4x12, two mics.\n"),
        joinNamed("", QByteArray()),
    };
    // Recipes: any rate, width, channel count, encoding and declared size.
    const std::uint32_t rates[] = {44100 - 4000, 11025 - 4000, 176400 - 4000, 390000, 1, 5, 48000 - 4000, 20000};
    std::uint8_t format = 0;
    for (std::uint32_t r : rates) {
        seeds.push_back(joinNamed("recipe.wav", fuzzinput::recipe(r, format, format % 5, s24)));
        format = static_cast<std::uint8_t>(format + 0x15);
    }
    seeds.push_back(joinNamed("exact.wav", fuzzinput::recipe(0, 0x81, 0, s16)));  // 44100 Hz, 16-bit mono
    seeds.push_back(joinNamed("exact-float.wav", fuzzinput::recipe(0, 0x8B, 0, f32)));  // 44100 Hz, float mono
    seeds.push_back(joinNamed("exact-ext-float.wav", fuzzinput::recipe(0, 0x9F, 0, f32)));  // extensible, float stereo
    return seeds;
}

std::vector<QByteArray> ampSeeds()
{
    using fuzzinput::joinNamed;
    model::Words words{};
    std::uint32_t v = 1;
    for (std::uint32_t& w : words)
        w = v = v * 2654435761u + 12345u;
    const QByteArray good = model::file(words);
    QByteArray damaged = good;
    damaged[100] = static_cast<char>(damaged[100] ^ 1);
    return {
        joinNamed("Clean.amp", good),
        joinNamed("HighGainLead.AMP", model::file(words, 7)),
        joinNamed("Cr\xc3\xa8me br\xc3\xbbl\xc3\xa9" "e.Amp", good + "x"),
        joinNamed("a.amp.amp", damaged),
        joinNamed("short.amp", good.first(2048) + "2.0"),
        joinNamed("notes.txt", "Lead channel, gain 7\n"),
        joinNamed(QByteArray("Long Model Name ").repeated(10), model::file({})),
        joinNamed("Lead\nTwo\x1b.amp", good),
        joinNamed("Edge.amp.fifo", good),
        joinNamed("Edge.amp.dir", QByteArray()),
        joinNamed("Edge.dev", QByteArray()),
        joinNamed("Edge.amp.big", good),
    };
}

// A raw-mode stream: the bytes cut into full reports, each led by its count.
QByteArray rawReports(const QByteArray& bytes)
{
    QByteArray out;
    for (qsizetype at = 0; at < bytes.size(); at += 63) {
        const QByteArray piece = bytes.mid(at, 63);
        out.append(static_cast<char>(piece.size()));
        out += piece.leftJustified(63, '\0');
    }
    return out;
}

QByteArray frame(const QByteArray& payload)
{
    QByteArray f("\xAA\x55", 2);
    fuzzinput::putLe(f, static_cast<std::uint64_t>(payload.size()), 2);
    f += payload;
    const std::uint16_t check = crc16_Count(reinterpret_cast<const std::uint8_t*>(f.constData()) + 2,
                                            static_cast<std::int32_t>(f.size() - 2));
    f.append(static_cast<char>(check >> 8));
    f.append(static_cast<char>(check & 0xFF));
    return f;
}

std::vector<QByteArray> parserSeeds()
{
    using namespace fuzzinput;
    const QByteArray progress = frame(QByteArray("\xA5\x63", 2));
    const QByteArray ack = frame(QByteArray("\xE1\x01", 2));
    QByteArray names("\x85", 1);
    names += QByteArray("CLEAN\0\0\0\0\0", 10).repeated(10);
    const QByteArray nameList = frame(names);
    const QByteArray mixed = QByteArray("\x01\x55\xAA\x00", 4) + progress + QByteArray("\xAA\x55\xFF\xFF", 4) + ack
                           + QByteArray("\xAA", 1) + nameList;

    const QByteArray stream = frameElement(2, 1) + fillerElement(100, 2) + frameElement(1018, 3) + literalElement("\x55\x00\x13")
                            + frameElement(0, 4) + fillerElement(2047, 5) + frameElement(500, 6);
    // Enough bytes to fill the ring buffer more than once.
    QByteArray big;
    for (int i = 0; i < 14; ++i)
        big += frameElement(1018, static_cast<std::uint8_t>(i)) + fillerElement(static_cast<std::uint16_t>(37 * i), 9);
    return {
        parserInput(0, 0, 0, rawReports(mixed)),
        parserInput(0, 10200, 0, rawReports(mixed.repeated(3))),
        parserInput(2, 10230, 0, rawReports(nameList.repeated(12))),
        // A header promising 1018 bytes that never come, then a short input
        // that such a header would swallow if the parser kept it.
        parserInput(0, 0, 0, QByteArray("\x05\xAA\x55\xFA\x03\x85", 6)),
        parserInput(1, 0, 3, frameElement(10, 1) + fillerElement(20, 2) + frameElement(3, 3)),
        parserInput(1, 0, 7, stream),
        parserInput(1, 10235, 200, stream),
        parserInput(3, 5000, 13, big),
        parserInput(1, 10239, 1, big),
        // Held until the buffer refuses a report, once near the end of the
        // storage and once with filler between the frames.
        parserInput(5, 10200, 21, big),
        parserInput(7, 0, 5, frameElement(1018, 1).repeated(12) + fillerElement(255, 3) + frameElement(700, 2)),
    };
}

// Ten name records of ten bytes, zero-filled.
QByteArray nameRecords(const std::vector<QByteArray>& names)
{
    QByteArray records;
    for (const QByteArray& name : names)
        records += name.leftJustified(10, '\0', true);
    return records;
}

std::vector<QByteArray> coreSeeds()
{
    using namespace coreinput;
    // Selectors: 0 IR acknowledgement, 1 AMP acknowledgement, 2 IR names, 3 AMP names, 4 progress.
    const auto ack = [](bool amp, int step) { return reply(amp ? 1 : 0, QByteArray(1, static_cast<char>(step))); };
    const auto acks = [&](bool amp) {
        QByteArray all;
        for (int step = 1; step <= (amp ? 5 : 4); ++step)
            all += ack(amp, step);
        return all;
    };
    const auto progress = [](std::uint8_t value) { return reply(4, QByteArray(1, static_cast<char>(value))); };
    const QByteArray irNames = reply(2, nameRecords({"clean", "room", "v30", "blue", "open", "closed", "bass", "tweed", "mic", "ribbon"}));
    const QByteArray ampNames = reply(3, nameRecords({"warm drive", "crunch", "jazz", "edge", "lead", "gain", "bright", "glassy", "thick", "bass amp"}));
    const QByteArray startup = progress(0) + progress(0x63) + irNames + ampNames + progress(0xC7);
    const QByteArray shortIrNames = reply(2, nameRecords({"clean", "room", "held"}));
    const QByteArray shortAmpNames = reply(3, nameRecords({"warm drive", "crunch", "amp"}));
    // Bytes from 0x80 in both lists: the IR list drops bit 7, the AMP list
    // takes them as Latin-1 ("ß" must stay one character in the label).
    const QByteArray highNames = reply(2, QByteArray(100, '\xC1')) + reply(3, QByteArray(100, '\xDF'))
                               + reply(3, QByteArray(50, '\xFF') + QByteArray(50, '\xB5'));
    const std::uint8_t startHeld = kStartSession | kUnitHeld;

    // Acknowledgements out of turn between the awaited ones: a repeat, step 0,
    // the other kind's step, a step beyond the name frame.
    const QByteArray interleaved = ack(false, 2) + ack(true, 1) + filler(QByteArray("\xAA\x55\x02\x00\xE1\x02", 6))
                                 + ack(false, 1) + ack(false, 1) + ack(true, 0) + ack(false, 2)
                                 + ack(true, 2) + ack(true, 3) + ack(false, 9) + ack(false, 3) + ack(true, 4) + ack(false, 4)
                                 + ack(true, 5) + ack(true, 6);
    // Replies cut short: five and a half IR records, an empty payload,
    // commands without their value, a header promising more than follows.
    const QByteArray shortReplies = reply(2, nameRecords({"clean", "room", "v30", "blue", "open", "closed"}).first(57))
                                  + reply(kBareSelector, {}) + reply(kBareSelector, "\xE1") + reply(kBareSelector, "\xA5")
                                  + rawBytes(QByteArray("\xAA\x55\xFF\xFF\x01", 5)) + ack(false, 1);
    const std::vector<BatchItem> threeAmps = {{1, "Warm"}, {2, "Crunch Lead"}, {3, QByteArray("Od\0d", 4)}};
    const std::vector<BatchItem> threeCabs = {{4, "V30"}, {5, "Greenback"}, {6, "Open Back Twelve"}};
    return {
        // Start-up with the unit there, then an upload and a batch.
        header(0, 7, startHeld) + timePasses(2000) + startup + upload(false, 0, 9, "MYCAB") + acks(false)
            + batch(true, 3, threeAmps) + acks(true) + acks(true) + acks(true),
        // The unit comes late; the lists never come: the request goes out again, then start-up ends without them.
        header(10230, 3, kStartSession) + timePasses(2500) + op(kUnitArrives) + progress(10) + timePasses(2999)
            + progress(20) + timePasses(3000) + timePasses(3000) + irNames + timePasses(3000),
        // One list only, and the unit arrives before its wait ends.
        header(5000, 11, kStartSession) + timePasses(100) + op(kUnitArrives) + ampNames + timePasses(6000) + irNames,
        // No start-up: two uploads at once with acknowledgements out of turn.
        header(10235, 3, kUnitHeld) + upload(false, 9, 1, QByteArray("Lead\0Old", 8)) + upload(true, 3, 2, "Amp")
            + interleaved + highNames,
        // A stall, then the same slot again.
        header(0, 5, startHeld) + timePasses(2000) + startup + upload(false, 2, 3, "Stalls") + ack(false, 1)
            + timePasses(2999) + timePasses(1) + upload(false, 2, 3, "Again") + irNames + acks(false),
        // A batch that stalls on its second item.
        header(100, 13, startHeld) + timePasses(2000) + startup + batch(false, 7, threeCabs) + acks(false) + ack(false, 1)
            + timePasses(3000) + ampNames,
        // The unit is removed mid-upload.
        header(0, 11, startHeld) + timePasses(2000) + upload(false, 4, 7, "Cut Off") + upload(true, 5, 8, "Cut Too")
            + ack(false, 1) + ack(true, 1) + op(kUnitRemoved) + acks(false) + op(kUnitArrives) + timePasses(5000),
        // Clearing, then an upload into the cleared slot.
        header(5000, 1, kUnitHeld) + clearIr(9) + upload(false, 9, 4, "After") + highNames + acks(false),
        // Rows outside the table, and a batch that does not fit.
        header(0, 2, startHeld) + clearIr(12) + upload(false, -1, 1, "Nowhere") + upload(true, 10, 1, "Nowhere")
            + batch(true, 8, threeAmps) + timePasses(2000) + startup,
        header(0, 7, kUnitHeld) + upload(false, 0, 5, "Short") + shortReplies + acks(false),
        // Clearing once ready: the row reads "(clearing…)" until the names read back show it empty.
        header(0, 9, startHeld) + timePasses(2000) + startup + clearIr(2) + upload(false, 2, 1, "Refused") + progress(0)
            + reply(2, nameRecords({"clean", "room", "", "blue", "open", "closed", "bass", "tweed", "mic", "ribbon"}))
            + ampNames + progress(0xC7),
        // An IR stall reads back; an AMP upload stalls while that read-back runs, and the unit answers late
        // (with lists of three records, so that the seed keeps within the default -max_len).
        header(0, 4, startHeld) + timePasses(2000) + startup + upload(false, 1, 2, "Held") + timePasses(3000)
            + upload(true, 2, 3, "Amp") + timePasses(1000) + upload(false, 1, 2, "Refused") + timePasses(2000)
            + progress(0) + shortIrNames + shortAmpNames + progress(0xC7) + timePasses(4000) + progress(0) + shortIrNames
            + shortAmpNames + progress(0xC7) + upload(true, 2, 3, "Again") + acks(true),
    };
}

// Requests as the command line sends them down the window's socket, one
// message or several in a row: a length (4 bytes, big-endian), then JSON.
std::vector<QByteArray> requestSeeds()
{
    auto message = [](const QByteArray& json) {
        QByteArray bytes;
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.append(static_cast<char>((json.size() >> shift) & 0xFF));
        return bytes + json;
    };
    QByteArray words;
    for (int k = 0; k < 512; ++k)
        wav::putLe(words, static_cast<std::uint32_t>(k * 40503) & 0xFFFFFF, 4);
    const QByteArray item = R"({"name":"GREENBACK","words":")" + words.toBase64() +
        R"(","source":{"file":"g.wav","path":"/tmp/g.wav","size":1234,"modified":"2026-12-18T19:04:00Z","sha256":""},)"
        R"("shaping":{"fade":true,"level":"peak","fit":false}})";
    const QByteArray list = message(R"({"version":1,"command":"list","format":"json"})");
    return {
        list,
        message(R"({"version":1,"command":"load","kind":"IR","first_slot":27,"verify":true,"items":[)" + item + "," + item + "]}"),
        message(R"({"version":1,"command":"load","kind":"AMP","first_slot":65,"verify":false,"items":[)" + item + "]}"),
        message(R"({"version":1,"command":"clear-ir","slots":[27,36,30]})") + list,
        message(R"({"version":1,"command":"save-setup","path":"/tmp/gig.brindle","shown":"gig.brindle","with_originals":true})"),
        message(R"({"version":1,"command":"restore-setup","path":"/tmp/gig.brindle","shown":"gig.brindle","all":false,"dry_run":true,"verify":true})"),
        message(R"({"version":1,"command":"rename","slot":56,"name":"CRUNCH","verify":true})") + list,
        message(R"({"version":1,"command":"reload","slots":[27,65,30],"verify":false})"),
        message(R"({"version":2,"command":"list","format":"plain"})"),
        list.left(7),
    };
}

// A record of two known slots as the core writes it, and the setup saved from it.
SlotRecord twoSlotRecord(const QString& folder)
{
    SlotRecord record(QStringLiteral("VU0000000001"), folder);
    record.recordUpload(UploadKind::IR, 0, SlotSource::ofFile(QStringLiteral("/tmp/greenback.wav"), {true, QStringLiteral("peak")}),
                        setupinput::irWords(), "GREENBACK");
    record.recordUpload(UploadKind::AMP, 0, SlotSource::ofFile(QStringLiteral("/tmp/lead.amp")), setupinput::ampWords(), "My Lead");
    record.recordCleared(3);
    record.recordUnknown(UploadKind::IR, 5);
    return record;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whole setups (route 0) and manifests beside the route's own data members
// (route 1), sound and with one field out of place each.
std::vector<QByteArray> setupSeeds()
{
    QTemporaryDir dir;
    SlotRecord::setPersistent(false);
    SlotRecord record = twoSlotRecord(dir.path());
    // One slot whose source file is kept in the setup as an original.
    const QString original = dir.filePath(QStringLiteral("room.wav"));
    QFile file(original);
    file.open(QIODevice::WriteOnly);
    file.write("the original's bytes");
    file.close();
    record.recordUpload(UploadKind::IR, 2, SlotSource::ofFile(original), setupinput::irWords(), "ROOM");
    UnitLabels labels;
    labels.ir[1] = QStringLiteral("28.OTHER");
    const QString path = dir.filePath(QStringLiteral("gig.brindle"));
    QString error;
    writeSetup(setupFromRecord(record, labels), path, originalsOf(record), nullptr, &error);
    const QByteArray whole = fileBytes(path);
    const char membersRoute = char(setupinput::kMembersRoute);
    // The same setup member by member, and with an original no slot names.
    int code = 0;
    setupinput::Members members;
    if (zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code)) {
        for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
            zip_stat_t stat;
            zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat);
            QByteArray content(static_cast<qsizetype>(stat.size), '\0');
            if (zip_file_t* member = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0)) {
                zip_fread(member, content.data(), stat.size);
                zip_fclose(member);
            }
            members.append({QString::fromUtf8(stat.name), content});
        }
        zip_discard(archive);
    }
    setupinput::Members stray = members;
    stray.append({QStringLiteral("originals/other.wav"), "not named"});

    auto held = [](const char* kind, int slot, const QString& member, const QJsonValue& name) {
        QByteArray bytes;
        for (const auto& [each, content] : setupinput::dataMembers())
            if (each == member)
                bytes = content;
        return QJsonObject{{"kind", kind}, {"slot", slot}, {"label", "x"}, {"name", name}, {"source", "greenback.wav"},
                           {"source_sha256", QString(64, u'0')}, {"data", member}, {"data_sha256", setupinput::sha256Of(bytes)},
                           {"shaping", QJsonObject{{"fade", true}}}};
    };
    auto manifest = [](const QJsonValue& format, const QJsonArray& entries) {
        return QJsonDocument(QJsonObject{{"format", format}, {"brindle", "0.1"}, {"saved", "2026-12-18T19:04:00Z"},
                                         {"unit", "VU0000000001"}, {"slots", entries}}).toJson(QJsonDocument::Compact);
    };
    const QJsonObject ir = held("IR", 27, QStringLiteral("ir/27.wav"), "GREENBACK");
    const QJsonObject amp = held("AMP", 56, QStringLiteral("amp/56.amp"), "My Lead");
    const QJsonObject labelOnly{{"kind", "IR"}, {"slot", 30}, {"label", "30.ROOM"}};
    const QByteArray route0(1, '\0'), route1(1, char(setupinput::kManifestRoute));
    const char agreeAll = char(setupinput::kLabelsAgree | setupinput::kLoadAll);
    return {
        route0 + whole,
        QByteArray(1, membersRoute) + setupinput::listed(members),
        QByteArray(1, char(setupinput::kMembersRoute | setupinput::kLabelsAgree)) + setupinput::listed(stray),
        QByteArray(1, char(setupinput::kLabelsAgree)) + whole,
        route1 + manifest(1, {ir, amp, labelOnly}),
        QByteArray(1, char(setupinput::kManifestRoute | setupinput::kLabelsAgree)) + manifest(1, {amp, ir}),
        QByteArray(1, char(setupinput::kManifestRoute | agreeAll)) + manifest(1, {ir, amp}),
        route1 + manifest(1.5, {ir}),
        route1 + manifest(1, {}),
        route1 + manifest(1, {held("IR", 27, QStringLiteral("ir/27.wav"), "\u001b]0;x\u0007"), amp}),
        route1 + manifest(1, {ir, QJsonObject{{"kind", "AMP"}, {"slot", "56"}}}),
        route1 + manifest(1, {ir, ir}),
    };
}

// Record files as the core writes them, and with a slot out of place.
std::vector<QByteArray> recordSeeds()
{
    QTemporaryDir dir;
    SlotRecord::setPersistent(true);
    const SlotRecord record = twoSlotRecord(dir.path());
    record.save();
    SlotRecord::setPersistent(false);
    const QByteArray written = fileBytes(record.filePath());
    QByteArray lowerName = written;
    lowerName.replace("\"GREENBACK\"", "\"greenback\"");
    return {written, lowerName, R"({"format":1,"slots":[]})", R"({"format":1,"slots":[{"kind":"IR","slot":27,"state":"cleared"}]})"};
}

// Short channels for the fit: a decaying burst at several rates, silence, a clipped square.
std::vector<QByteArray> irfitSeeds()
{
    auto channel = [](std::uint8_t rateIndex, std::uint8_t flags, const std::vector<std::int64_t>& samples) {
        QByteArray bytes;
        bytes.append(static_cast<char>(rateIndex));
        bytes.append(static_cast<char>(flags));
        for (std::int64_t v : samples)
            wav::putLe(bytes, static_cast<std::uint32_t>(v), 2);
        return bytes;
    };
    std::vector<std::int64_t> burst(600);
    for (std::size_t i = 0; i < burst.size(); ++i)
        burst[i] = std::llround(30000.0 * std::exp(-0.01 * static_cast<double>(i)) * std::sin(0.7 * static_cast<double>(i)));
    std::vector<std::int64_t> square(300);
    for (std::size_t i = 0; i < square.size(); ++i)
        square[i] = (i / 20) % 2 ? 32767 : -32768;
    return {channel(4, 1, burst), channel(5, 0, burst), channel(0, 1, burst), channel(7, 0, burst),
            channel(4, 1, std::vector<std::int64_t>(200, 0)), channel(8, 1, square)};
}

std::vector<QByteArray> knobSeeds()
{
    return {"link=1,loading_ms=200", "absent=1, attach_after_ms=500", "serial=ABC 123,state=/tmp/unit.state",
            "withhold_ack_from=3,corrupt_reply=2,drop_reply=1,unplug_after=9", "frame_ms=2,no_amp_names=on,stuck_names=false",
            "unplug_after_ms=100,replug_after_ms=400,second_unit=1,unopenable=0", "loading_ms=-1", "bogus"};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: seed_corpus FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    bool ok = true;
    for (const QByteArray& s : irSeeds())
        ok = save(folder, QStringLiteral("fuzz_irfile"), s) && ok;
    for (const QByteArray& s : ampSeeds())
        ok = save(folder, QStringLiteral("fuzz_ampfile"), s) && ok;
    for (const QByteArray& s : parserSeeds())
        ok = save(folder, QStringLiteral("fuzz_parser"), s) && ok;
    for (const QByteArray& s : coreSeeds())
        ok = save(folder, QStringLiteral("fuzz_core"), s) && ok;
    for (const QByteArray& s : requestSeeds())
        ok = save(folder, QStringLiteral("fuzz_request"), s) && ok;
    for (const QByteArray& s : setupSeeds())
        ok = save(folder, QStringLiteral("fuzz_setup"), s) && ok;
    for (const QByteArray& s : recordSeeds())
        ok = save(folder, QStringLiteral("fuzz_record"), s) && ok;
    for (const QByteArray& s : irfitSeeds())
        ok = save(folder, QStringLiteral("fuzz_irfit"), s) && ok;
    for (const QByteArray& s : knobSeeds())
        ok = save(folder, QStringLiteral("fuzz_knobs"), s) && ok;
    if (!ok) {
        std::fprintf(stderr, "seed_corpus: cannot write into %s\n", argv[1]);
        return 1;
    }
    std::printf("seed_corpus: %d seeds in %s\n", written, argv[1]);
    return 0;
}

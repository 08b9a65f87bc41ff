/*
 * Packs requests and answers as length-prefixed JSON messages and turns received bytes back into
 * checked requests. On the sending side Request::toJson builds the object and frame() adds the
 * version and the length; on the receiving side takeMessage cuts one object out of a growing
 * buffer and Request::fromJson checks its fields before filling a Request. Rows become slot
 * numbers in the messages and are turned back by rowOf. A refusal puts its reason in the caller's
 * `why`, which therefore must not be null. The command words and field names in toJson and
 * fromJson have to match, so a change to one needs the same change in the other.
 */
#include "CommandChannel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtEndian>

#include <cmath>


namespace CommandChannel {

namespace {

constexpr int kLengthBytes = 4;
constexpr qsizetype kLongestText = 4096;  // a path, a file name, a line

// The position in this list is the value of CommandReport::ListFormat: toJson looks the word up by
// the enum's number and fromJson casts the index back. The two orders must stay the same.
const QStringList kListFormats = {QStringLiteral("plain"), QStringLiteral("long"), QStringLiteral("json")};

// These words are the ones Request::fromJson compares with. List leaves the switch and returns at
// the end, so the function has a result on each path.
QString commandName(Request::Command command)
{
    switch (command) {
    case Request::Command::Load: return QStringLiteral("load");
    case Request::Command::ClearIr: return QStringLiteral("clear-ir");
    case Request::Command::SaveSetup: return QStringLiteral("save-setup");
    case Request::Command::RestoreSetup: return QStringLiteral("restore-setup");
    case Request::Command::Rename: return QStringLiteral("rename");
    case Request::Command::Reload: return QStringLiteral("reload");
    case Request::Command::ShowSetup: return QStringLiteral("show-setup");
    case Request::Command::History: return QStringLiteral("history");
    case Request::Command::Undo: return QStringLiteral("undo");
    case Request::Command::List: break;
    }
    return QStringLiteral("list");
}

// The row of `value` as a slot number of `kind`: a whole number within the
// kind's ten slots, checked before it is converted (a JSON number may be any double).
std::optional<int> rowOf(UploadKind kind, const QJsonValue& value)
{
    // Subtracting the first slot gives a row counted from 0. A value 3 above the first slot is row
    // 3; one 9.5 above passes the range test but fails the floor test, and one 10 above is out of
    // range.
    const double row = value.toDouble(-1) - SlotNames::firstSlot(kind);
    if (!value.isDouble() || !(row >= 0 && row < SlotNames::kRows) || row != std::floor(row))
        return std::nullopt;
    return static_cast<int>(row);
}

// The length counts UTF-16 units and the limit is included: 4096 pass, 4097 do not. A missing key
// is not a string, so it fails as well.
bool shortText(const QJsonValue& value)
{
    return value.isString() && value.toString().size() <= kLongestText;
}

// A slot of either kind and its row.
std::optional<std::pair<UploadKind, int>> anySlotOf(const QJsonValue& value)
{
    // The sender gives only a number, so the kind is found by trying both: the first kind whose
    // slots hold the number is taken, IR before AMP.
    for (UploadKind kind : {UploadKind::IR, UploadKind::AMP})
        if (const std::optional<int> row = rowOf(kind, value))
            return std::pair{kind, *row};
    return std::nullopt;
}

// The reverse of anySlotOf: row 0 becomes the kind's first slot number.
QJsonValue slotNumber(const std::pair<UploadKind, int>& slot)
{
    return SlotNames::firstSlot(slot.first) + slot.second;
}

// A file to save to or restore from: an absolute path of this user's files,
// and how the command line shows it.
bool pathTaken(const QJsonObject& message, Request& request)
{
    const QJsonValue path = message.value(QStringLiteral("path"));
    const QJsonValue shown = message.value(QStringLiteral("shown"));
    if (!shortText(path) || !shortText(shown))
        return false;
    // Both fields are filled before the last test, so the request may hold a refused path when
    // this returns false; the callers then drop the request.
    request.path = path.toString();
    request.shownPath = shown.toString();
    // An empty path fails the leading slash test. A zero character is refused because file calls
    // that take C strings would end the path there.
    return request.path.startsWith(u'/') && !request.path.contains(QChar(0));
}

// True only if each key is present and holds a JSON true or false. A missing option thus refuses
// the request instead of quietly counting as false.
bool flagsTaken(const QJsonObject& message, std::initializer_list<const char*> keys)
{
    return std::all_of(keys.begin(), keys.end(), [&message](const char* key) { return message.value(QLatin1String(key)).isBool(); });
}

// Reads a missing or wrongly typed value as false, so callers run flagsTaken on the key first.
bool flag(const QJsonObject& message, const char* key)
{
    return message.value(QLatin1String(key)).toBool();
}

// One item of a load: the name and words exactly as the command line would
// send them from a file, and where they came from.
std::optional<UploadBatch::Item> itemOf(UploadKind kind, const QJsonValue& value, QString* why)
{
    auto refuse = [why](const QString& reason) {
        *why = reason;
        return std::nullopt;
    };
    const QJsonObject object = value.toObject();
    if (!value.isObject() || !object.value(QStringLiteral("name")).isString() || !object.value(QStringLiteral("words")).isString())
        return refuse(QStringLiteral("an item without a name or words"));
    const QString name = object.value(QStringLiteral("name")).toString();
    // Judged while it is still text: toLatin1 below replaces characters outside Latin-1, and the
    // check would then see a different name from the one sent.
    if (!SlotNames::acceptableName(kind, name))
        return refuse(QStringLiteral("a slot name the unit is not sent"));
    UploadBatch::Item item;
    item.name = name.toLatin1();
    // Without the abort option, characters that are not Base64 would be skipped and the rest
    // decoded. With it, damaged text gives an empty array, which is not 512 words.
    const QByteArray bytes = QByteArray::fromBase64(object.value(QStringLiteral("words")).toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!wordsFromBytes(bytes, item.words))
        return refuse(QStringLiteral("words that are not 512 words"));
    // The 24-bit limit is tested for IR alone; AMP words pass with the right count.
    if (kind == UploadKind::IR && !UploadSequencer::irWordsFit(item.words))
        return refuse(QStringLiteral("IR words beyond 24 bits"));
    const QJsonObject source = object.value(QStringLiteral("source")).toObject();
    // All four descriptions must be strings of at most 4096 units; a source that is missing or not
    // an object reads as an empty one and fails at the first key.
    for (const char* key : {"file", "path", "modified", "sha256"})
        if (!shortText(source.value(QLatin1String(key))))
            return refuse(QStringLiteral("an item whose source is not described"));
    item.source = SlotSource::fromJson(source);
    // Shaping travels beside the source, not inside it, and is set second because the assignment
    // above replaces the whole source.
    item.source.shaping = SlotShaping::fromJson(object.value(QStringLiteral("shaping")).toObject());
    return item;
}

} // namespace

// Result: four length bytes, high byte first, then compact JSON. A body of 300 bytes starts with
// 00 00 01 2C; the length does not count its own four bytes. The message is taken by value, so the
// version is added to a copy, replacing any the caller had set.
QByteArray frame(QJsonObject message)
{
    message.insert(QStringLiteral("version"), kVersion);
    const QByteArray body = QJsonDocument(message).toJson(QJsonDocument::Compact);
    QByteArray bytes(kLengthBytes, '\0');
    qToBigEndian(static_cast<quint32>(body.size()), bytes.data());
    return bytes + body;
}

// Takes at most one message per call, so a caller with several in the buffer calls again until
// Incomplete. Incomplete leaves the buffer as it is, to be tried again once more bytes have come.
// `message` is written only when Message is returned.
Take takeMessage(QByteArray& buffer, QJsonObject* message, QString* why)
{
    if (buffer.size() < kLengthBytes)
        return Take::Incomplete;
    const quint32 length = qFromBigEndian<quint32>(buffer.constData());
    // Checked as soon as the length is known, so an oversized message is refused without waiting
    // for its body. Nothing is removed from the buffer here, and the same bytes would be refused
    // again.
    if (length > kMaxMessage) {
        *why = QStringLiteral("a message of %1 bytes (at most %2 are taken)").arg(length).arg(kMaxMessage);
        return Take::Refused;
    }
    if (buffer.size() < kLengthBytes + static_cast<qsizetype>(length))
        return Take::Incomplete;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(buffer.mid(kLengthBytes, length), &error);
    // Removed before the content is judged: a body that is not a JSON object, or has the wrong
    // version, is used up by its refusal and the next message starts at the front.
    buffer.remove(0, kLengthBytes + static_cast<qsizetype>(length));
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        *why = QStringLiteral("a message that is not a JSON object");
        return Take::Refused;
    }
    const QJsonValue version = document.object().value(QStringLiteral("version"));
    // Fractions get their own reason because the text below prints six significant digits:
    // 1.0000001 would be named as version 1.
    if (version.isDouble() && version.toDouble() != std::floor(version.toDouble())) {
        *why = QStringLiteral("a message whose version is not a whole number");
        return Take::Refused;
    }
    if (!version.isDouble() || version.toDouble() != kVersion) {
        *why = QStringLiteral("a message of another version (%1; this Brindle speaks %2)")
                   .arg(version.isDouble() ? QString::number(version.toDouble()) : QStringLiteral("none"))
                   .arg(kVersion);
        return Take::Refused;
    }
    *message = document.object();
    return Take::Message;
}

// Writes only the fields its command needs, since fromJson reads no others. Slots go out as slot
// numbers, not rows.
QJsonObject Request::toJson() const
{
    QJsonObject message{{QStringLiteral("command"), commandName(command)}};
    switch (command) {
    case Command::List:
        message.insert(QStringLiteral("format"), kListFormats.at(static_cast<int>(format)));
        break;
    case Command::Load: {
        QJsonArray list;
        for (const UploadBatch::Item& item : items)
            list.append(QJsonObject{
                {QStringLiteral("name"), QString::fromLatin1(item.name)},
                {QStringLiteral("words"), QString::fromLatin1(wordBytes(item.words).toBase64())},
                {QStringLiteral("source"), item.source.toJson()},
                {QStringLiteral("shaping"), item.source.shaping.toJson()},
            });
        message.insert(QStringLiteral("kind"), SlotNames::kindName(kind));
        message.insert(QStringLiteral("first_slot"), SlotNames::firstSlot(kind) + firstRow);
        message.insert(QStringLiteral("verify"), verify);
        message.insert(QStringLiteral("items"), list);
        break;
    }
    case Command::ClearIr: {
        QJsonArray numbers;
        for (int row : rows)
            numbers.append(SlotNames::kFirstIrSlot + row);
        message.insert(QStringLiteral("slots"), numbers);
        break;
    }
    case Command::SaveSetup:
        message.insert(QStringLiteral("path"), path);
        message.insert(QStringLiteral("shown"), shownPath);
        message.insert(QStringLiteral("with_originals"), withOriginals);
        break;
    case Command::ShowSetup:
        message.insert(QStringLiteral("path"), path);
        message.insert(QStringLiteral("shown"), shownPath);
        break;
    case Command::RestoreSetup:
        message.insert(QStringLiteral("path"), path);
        message.insert(QStringLiteral("shown"), shownPath);
        message.insert(QStringLiteral("changed_only"), changedOnly);
        message.insert(QStringLiteral("dry_run"), dryRun);
        message.insert(QStringLiteral("verify"), verify);
        break;
    case Command::Rename:
        // A request without a slot sends null, which is not a number, so fromJson refuses it
        // instead of taking some slot by default.
        message.insert(QStringLiteral("slot"), slotRows.isEmpty() ? QJsonValue() : slotNumber(slotRows.first()));
        message.insert(QStringLiteral("name"), QString::fromLatin1(name));
        message.insert(QStringLiteral("verify"), verify);
        break;
    case Command::History:
        message.insert(QStringLiteral("slot"), slotRows.isEmpty() ? QJsonValue() : slotNumber(slotRows.first()));
        break;
    case Command::Undo:
        message.insert(QStringLiteral("slot"), slotRows.isEmpty() ? QJsonValue() : slotNumber(slotRows.first()));
        message.insert(QStringLiteral("verify"), verify);
        break;
    case Command::Reload: {
        QJsonArray numbers;
        for (const auto& slot : slotRows)
            numbers.append(slotNumber(slot));
        message.insert(QStringLiteral("slots"), numbers);
        message.insert(QStringLiteral("verify"), verify);
        break;
    }
    }
    return message;
}

// Builds the request in a local object and returns it only when the tests of its command have
// passed, so a caller does not receive a half-filled one.
std::optional<Request> Request::fromJson(const QJsonObject& message, QString* why)
{
    auto refuse = [why](const QString& reason) {
        *why = reason;
        return std::nullopt;
    };
    Request request;
    const QString command = message.value(QStringLiteral("command")).toString();
    if (command == QLatin1String("list")) {
        // A missing or non-text format becomes an empty string, which is not in the list, so
        // indexOf gives -1 and the cast below is not reached.
        const qsizetype format = kListFormats.indexOf(message.value(QStringLiteral("format")).toString());
        if (format < 0)
            return refuse(QStringLiteral("a list in a format that does not exist"));
        request.command = Command::List;
        request.format = static_cast<CommandReport::ListFormat>(format);
        return request;
    }
    if (command == QLatin1String("load")) {
        const std::optional<UploadKind> kind = SlotNames::kindNamed(message.value(QStringLiteral("kind")).toString());
        const QJsonValue first = message.value(QStringLiteral("first_slot"));
        const QJsonValue items = message.value(QStringLiteral("items"));
        if (!kind || !first.isDouble() || !items.isArray() || !message.value(QStringLiteral("verify")).isBool())
            return refuse(QStringLiteral("a load without its kind, first slot, items or verify"));
        request.command = Command::Load;
        request.kind = *kind;
        request.verify = message.value(QStringLiteral("verify")).toBool();
        const std::optional<int> row = rowOf(*kind, first);
        const qsizetype count = items.toArray().size();
        // The whole run must fit, not just its start: with ten rows, row 7 and 3 items use rows 7
        // to 9 and pass, while 4 items give 11 and are refused.
        if (!row || count < 1 || *row + count > SlotNames::kRows)
            return refuse(QStringLiteral("a load into slots outside the %1 slots").arg(SlotNames::kindName(*kind)));
        request.firstRow = *row;
        for (const QJsonValue& value : items.toArray()) {
            // itemOf writes its own reason into `why`, so the load adds none. One bad item refuses
            // the whole load, before any of it is sent.
            std::optional<UploadBatch::Item> item = itemOf(*kind, value, why);
            if (!item)
                return std::nullopt;
            request.items.push_back(std::move(*item));
        }
        return request;
    }
    if (command == QLatin1String("clear-ir")) {
        // Anything but an array reads as an empty array here, so one test covers a missing list
        // and an empty one.
        const QJsonArray numbers = message.value(QStringLiteral("slots")).toArray();
        if (numbers.isEmpty() || numbers.size() > SlotNames::kRows)
            return refuse(QStringLiteral("a clearing of no slots or too many"));
        request.command = Command::ClearIr;
        for (const QJsonValue& slot : numbers) {
            const std::optional<int> row = rowOf(UploadKind::IR, slot);
            // Duplicates are refused rather than dropped, so `rows` holds each row once and in the
            // order sent.
            if (!row || request.rows.contains(*row))
                return refuse(QStringLiteral("a clearing of a slot that is not an IR slot, or of one twice"));
            request.rows << *row;
        }
        return request;
    }
    if (command == QLatin1String("save-setup")) {
        request.command = Command::SaveSetup;
        if (!pathTaken(message, request) || !flagsTaken(message, {"with_originals"}))
            return refuse(QStringLiteral("a save-setup without an absolute path or its options"));
        request.withOriginals = flag(message, "with_originals");
        return request;
    }
    if (command == QLatin1String("show-setup")) {
        request.command = Command::ShowSetup;
        if (!pathTaken(message, request))
            return refuse(QStringLiteral("a show-setup without an absolute path"));
        return request;
    }
    if (command == QLatin1String("restore-setup")) {
        request.command = Command::RestoreSetup;
        if (!pathTaken(message, request) || !flagsTaken(message, {"changed_only", "dry_run", "verify"}))
            return refuse(QStringLiteral("a restore-setup without an absolute path or its options"));
        request.changedOnly = flag(message, "changed_only");
        request.dryRun = flag(message, "dry_run");
        request.verify = flag(message, "verify");
        return request;
    }
    if (command == QLatin1String("rename")) {
        request.command = Command::Rename;
        const std::optional<std::pair<UploadKind, int>> slot = anySlotOf(message.value(QStringLiteral("slot")));
        const QJsonValue name = message.value(QStringLiteral("name"));
        if (!slot || !name.isString() || !flagsTaken(message, {"verify"}))
            return refuse(QStringLiteral("a rename without a slot of the unit, a name or verify"));
        // Needs the slot first, because which names are acceptable depends on the slot's kind.
        if (!SlotNames::acceptableName(slot->first, name.toString()))
            return refuse(QStringLiteral("a slot name the unit is not sent"));
        request.slotRows << *slot;
        request.name = name.toString().toLatin1();
        request.verify = flag(message, "verify");
        return request;
    }
    if (command == QLatin1String("reload")) {
        request.command = Command::Reload;
        const QJsonArray numbers = message.value(QStringLiteral("slots")).toArray();
        // Twice the rows of one kind, as a reload may mix IR and AMP slots: up to twenty in all.
        if (numbers.isEmpty() || numbers.size() > 2 * SlotNames::kRows || !flagsTaken(message, {"verify"}))
            return refuse(QStringLiteral("a reload of no slots or too many, or without verify"));
        for (const QJsonValue& number : numbers) {
            const std::optional<std::pair<UploadKind, int>> slot = anySlotOf(number);
            // Kind and row are compared together, so row 2 of IR and row 2 of AMP count as
            // different slots.
            if (!slot || request.slotRows.contains(*slot))
                return refuse(QStringLiteral("a reload of a slot the unit does not have, or of one twice"));
            request.slotRows << *slot;
        }
        request.verify = flag(message, "verify");
        return request;
    }
    if (command == QLatin1String("history") || command == QLatin1String("undo")) {
        const bool undo = command == QLatin1String("undo");
        request.command = undo ? Command::Undo : Command::History;
        const std::optional<std::pair<UploadKind, int>> slot = anySlotOf(message.value(QStringLiteral("slot")));
        if (!slot || (undo && !flagsTaken(message, {"verify"})))
            return refuse(QStringLiteral("a %1 without a slot of the unit or its options").arg(command));
        request.slotRows << *slot;
        // History carries no verify field and gets true; undo takes the value that flagsTaken has
        // just checked.
        request.verify = !undo || flag(message, "verify");
        return request;
    }
    // Reached by unknown words and by a missing command alike. At most 40 characters of the word
    // are quoted, which keeps the reason short whatever was sent.
    return refuse(QStringLiteral("a command the window does not carry out (“%1”)").arg(command.left(40)));
}

// Each answer has a single key that tells the receiver what it holds: stdout, stderr, progress or
// status. The version is not set here; frame() inserts it.
QJsonObject lineAnswer(const QString& text)
{
    return {{QStringLiteral("stdout"), text}};
}

QJsonObject errorAnswer(const QString& sentence)
{
    return {{QStringLiteral("stderr"), sentence}};
}

QJsonObject progressAnswer(const QString& text)
{
    return {{QStringLiteral("progress"), text}};
}

// The status is sent as a JSON number, unlike the text of the other answers.
QJsonObject statusAnswer(int status)
{
    return {{QStringLiteral("status"), status}};
}

} // namespace CommandChannel

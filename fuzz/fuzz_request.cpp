// The window's reading of what comes down its command socket (see
// CommandChannel): the input is the byte stream, length-prefixed messages
// one after another. However the bytes go, a message longer than the limit
// is refused before it is read, a refusal says why, and a request taken is
// one the window may carry out: slots within the kind's range and no more
// files than slots left, IR slots for a clearing (each once), names as the
// slot-name rules make them, IR words of 24 bits, absolute paths for the
// setup files, slots of the unit for a rename or reload (each once). A request taken reads the
// same when written again, so what the command line sends is what the
// window takes.
#include "CommandChannel.h"
#include "ShortName.h"

#include <QByteArray>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr int kMessagesPerInput = 16;

void require(bool condition)
{
    if (!condition)
        std::abort();
}

void checkTaken(const CommandChannel::Request& request)
{
    using Command = CommandChannel::Request::Command;
    switch (request.command) {
    case Command::List:
        break;
    case Command::Load:
        require(!request.items.empty() && request.firstRow >= 0 && request.firstRow + static_cast<int>(request.items.size()) <= SlotNames::kRows);
        for (const UploadBatch::Item& item : request.items) {
            const QString name = QString::fromLatin1(item.name);
            require(!name.isEmpty() && brindle::files::shortName(name, request.kind == UploadKind::IR) == name);
            if (request.kind == UploadKind::IR)
                require(std::all_of(item.words.begin(), item.words.end(), [](std::uint32_t w) { return w <= 0xFFFFFF; }));
        }
        break;
    case Command::ClearIr:
        require(!request.rows.isEmpty() && request.rows.size() <= SlotNames::kRows);
        for (int row : request.rows)
            require(row >= 0 && row < SlotNames::kRows && request.rows.count(row) == 1);
        break;
    case Command::SaveSetup:
    case Command::RestoreSetup:
        require(request.path.startsWith(u'/') && !request.path.contains(QChar(0)));
        break;
    case Command::Rename: {
        require(request.slotRows.size() == 1);
        const QString name = QString::fromLatin1(request.name);
        require(!name.isEmpty() && brindle::files::shortName(name, request.slotRows.first().first == UploadKind::IR) == name);
        [[fallthrough]];
    }
    case Command::History:
    case Command::Undo:
        require(request.slotRows.size() == 1);
        [[fallthrough]];
    case Command::Reload:
        require(!request.slotRows.isEmpty() && request.slotRows.size() <= 2 * SlotNames::kRows);
        for (const auto& slot : request.slotRows)
            require(slot.second >= 0 && slot.second < SlotNames::kRows && request.slotRows.count(slot) == 1);
        break;
    }
}

void checkWrittenAgain(const CommandChannel::Request& request)
{
    QByteArray bytes = CommandChannel::frame(request.toJson());
    require(bytes.size() <= 4 + CommandChannel::kMaxMessage);
    QJsonObject message;
    QString why;
    require(CommandChannel::takeMessage(bytes, &message, &why) == CommandChannel::Take::Message && bytes.isEmpty());
    const std::optional<CommandChannel::Request> again = CommandChannel::Request::fromJson(message, &why);
    require(again.has_value());
    require(again->command == request.command && again->format == request.format && again->kind == request.kind
            && again->firstRow == request.firstRow && again->verify == request.verify && again->rows == request.rows
            && again->items.size() == request.items.size() && again->path == request.path && again->shownPath == request.shownPath
            && again->withOriginals == request.withOriginals && again->changedOnly == request.changedOnly && again->dryRun == request.dryRun
            && again->slotRows == request.slotRows && again->name == request.name);
    for (std::size_t i = 0; i < request.items.size(); ++i) {
        const UploadBatch::Item& a = request.items[i];
        const UploadBatch::Item& b = again->items[i];
        require(a.words == b.words && a.name == b.name && a.source.fileName == b.source.fileName && a.source.path == b.source.path
                && a.source.sha256 == b.source.sha256 && a.source.shaping == b.source.shaping);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray stream(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (int n = 0; n < kMessagesPerInput; ++n) {
        const qsizetype before = stream.size();
        QJsonObject message;
        QString why;
        const CommandChannel::Take take = CommandChannel::takeMessage(stream, &message, &why);
        if (take == CommandChannel::Take::Incomplete) {
            require(stream.size() == before);
            break;
        }
        if (take == CommandChannel::Take::Refused) {
            require(!why.isEmpty());
            break;
        }
        require(stream.size() < before);
        const std::optional<CommandChannel::Request> request = CommandChannel::Request::fromJson(message, &why);
        if (!request) {
            require(!why.isEmpty());
            continue;
        }
        checkTaken(*request);
        checkWrittenAgain(*request);
    }
    return 0;
}

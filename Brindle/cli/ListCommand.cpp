#include "AboutText.h"
#include "CliCommands.h"
#include "UnitConnection.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// One slot for `list --json`: its label as shown, and what the record says it holds.
QJsonObject slotObject(UploadKind kind, int row, const QString& label, const SlotContent& content)
{
    QJsonValue source = QJsonValue::Null;
    if (content.state == SlotContent::State::Known)
        source = QJsonObject{
            {QStringLiteral("file"), content.source.fileName},
            {QStringLiteral("sha256"), QString::fromLatin1(content.source.sha256)},
            {QStringLiteral("loaded"), content.recorded.toUTC().toString(Qt::ISODate)},
        };
    return {
        {QStringLiteral("kind"), SlotNames::kindName(kind)},
        {QStringLiteral("slot"), SlotNames::firstSlot(kind) + row},
        {QStringLiteral("label"), label.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(label)},
        {QStringLiteral("source"), source},
        {QStringLiteral("changed_outside"), content.changedOutside},
    };
}

} // namespace

int runList(const CliOptions& options)
{
    UnitConnection connection([options](UnitSession& session, const QStringList& unread) {
        QJsonArray all;
        if (options.longList)
            printLine(brindle::core::heldUnitText());
        for (UploadKind kind : {UploadKind::IR, UploadKind::AMP}) {
            const auto labels = session.names().labels(kind);
            const bool read = !unread.contains(SlotNames::kindName(kind));
            for (int row = 0; row < SlotNames::kRows; ++row) {
                // Every line carries its slot number, read or not.
                const int slot = SlotNames::firstSlot(kind) + row;
                const QString label = read ? labels[row] : QString();
                const SlotContent& content = session.record().slot(kind, row);
                if (options.json) {
                    all.append(slotObject(kind, row, label, content));
                    continue;
                }
                QString line = !label.isEmpty() ? label : QStringLiteral("%1 (not read)").arg(slot);
                if (options.longList)
                    line += QStringLiteral("  ") + content.describe();
                printLine(line);
            }
        }
        if (options.json)
            printLine(QString::fromUtf8(QJsonDocument(all).toJson(QJsonDocument::Indented)).trimmed());
        if (!unread.isEmpty()) {
            printError(unreadNamesSentence(unread));
            finish(kExitUnitFailed);
        }
        finish(kExitDone);
    });
    return connection.run();
}

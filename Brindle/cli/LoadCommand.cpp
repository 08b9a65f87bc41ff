#include "CliCommands.h"
#include "PreparedFile.h"
#include "ShortName.h"
#include "SlotArguments.h"
#include "UnitConnection.h"
#include "UploadBatch.h"

#include <QFileInfo>

#include <cstdio>
#include <unistd.h>

namespace {

// Progress on stderr only for a person watching a terminal.
bool showProgress(const CliOptions& options)
{
    return !options.quiet && isatty(STDERR_FILENO);
}

void clearProgressLine()
{
    std::fprintf(stderr, "\r\033[K");
    std::fflush(stderr);
}


} // namespace

int runLoad(bool ir, const QStringList& arguments, const CliOptions& options)
{
    const UploadKind kind = ir ? UploadKind::IR : UploadKind::AMP;
    const QString command = ir ? QStringLiteral("load-ir") : QStringLiteral("load-amp");
    if (arguments.size() < 2) {
        printError(QStringLiteral("%1 needs a slot and at least one file.").arg(command));
        return kExitUsage;
    }
    const auto firstRow = slotRow(kind, arguments.first());
    if (!firstRow)
        return kExitUsage;
    const QStringList files = arguments.mid(1);
    const int fit = SlotNames::kRows - *firstRow;
    if (files.size() > fit) {
        printError(QStringLiteral("%1 files do not fit from slot %2 on: only %3 slots are left.")
                       .arg(files.size()).arg(SlotNames::firstSlot(kind) + *firstRow).arg(fit));
        return kExitUsage;
    }
    if (!options.name.isNull() && files.size() != 1) {
        printError(QStringLiteral("--name names a single file; %1 were given.").arg(files.size()));
        return kExitUsage;
    }
    if (!options.name.isNull() && brindle::files::shortName(options.name, ir).isEmpty()) {
        printError(QStringLiteral("The name “%1” is empty once its spaces are trimmed: give the slot a name of 1 to 10 characters.").arg(options.name));
        return kExitFailed;
    }

    // Every file is checked before anything is sent.
    std::vector<UploadBatch::Item> items;
    for (const QString& path : files) {
        const PreparedFile file = prepareFile(kind, path);
        if (!file.usable()) {
            printError(QStringLiteral("%1: %2 Nothing was sent.").arg(QFileInfo(path).fileName(), file.error));
            return kExitFailed;
        }
        // What is sent: the points as shaped, under the name the slot will show.
        UploadBatch::Item item{ir ? brindle::core::shapePoints(file.words, options.fade, levelMode(options)) : file.words,
                               file.name};
        if (!options.name.isNull())
            item.name = brindle::files::shortName(options.name, ir).toLatin1();
        items.push_back(item);
    }

    const bool progress = showProgress(options);
    UnitConnection connection([&, kind, progress](UnitSession& session) {
        auto* batch = new UploadBatch(session, kind, &session);
        QObject::connect(&session, &UnitSession::uploadProgress, [progress](UploadKind, int slot, int step, int steps, const QString& name) {
            if (progress) {
                std::fprintf(stderr, "\r\033[KSlot %d: %s, frame %d of %d", slot, qPrintable(name), step, steps);
                std::fflush(stderr);
            }
        });
        QObject::connect(batch, &UploadBatch::itemLoaded, [progress](int slot, const QString& name) {
            if (progress)
                clearProgressLine();
            printLine(QStringLiteral("Slot %1 loaded: %2").arg(slot).arg(name));
        });
        QObject::connect(batch, &UploadBatch::finished, [] { finish(kExitDone); });
        QObject::connect(batch, &UploadBatch::stopped, [progress](int slot, const QString&, int notSent) {
            if (progress)
                clearProgressLine();
            QString sentence = QStringLiteral("Slot %1 was not loaded: the unit stopped answering.").arg(slot);
            if (notSent == 1)
                sentence += QStringLiteral(" The file after it was not sent.");
            else if (notSent > 1)
                sentence += QStringLiteral(" The %1 files after it were not sent.").arg(notSent);
            printError(sentence);
            finish(kExitFailed);
        });
        if (!batch->start(*firstRow, std::move(items))) {
            printError(QStringLiteral("The upload could not be started."));
            finish(kExitFailed);
        }
    });
    return connection.run();
}

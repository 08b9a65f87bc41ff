#include "CliCommands.h"
#include "UnitConnection.h"

int runList(const CliOptions&)
{
    UnitConnection connection([](UnitSession& session) {
        for (UploadKind kind : {UploadKind::IR, UploadKind::AMP})
            for (const QString& label : session.names().labels(kind))
                printLine(label);
        finish(kExitDone);
    });
    return connection.run();
}

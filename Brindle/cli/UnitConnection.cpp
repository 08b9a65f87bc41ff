#include "UnitConnection.h"

#include "CliCommands.h"
#include "ProcessExit.h"
#include "UdevRule.h"

#include <QCoreApplication>

#include <cstdlib>

UnitConnection::UnitConnection(std::function<void(UnitSession&)> ready)
{
    QObject::connect(&m_session, &UnitSession::unitMissing, [](const QString& openFailure) {
        if (openFailure.isEmpty())
            printError(QStringLiteral("No unit found: connect the unit with its USB cable and try again."));
        else
            printError(openFailure.left(1).toUpper() + openFailure.mid(1) + QStringLiteral(". ") + permissionAdvice());
        finish(kExitFailed);
    });
    QObject::connect(&m_session, &UnitSession::unitRemoved, [](const QList<int>& cutOff) {
        QString sentence = QStringLiteral("The unit was removed.");
        for (int slot : cutOff)
            sentence += QStringLiteral(" Slot %1 was not loaded.").arg(slot);
        printError(sentence);
        finish(kExitFailed);
    });
    QObject::connect(&m_session, &UnitSession::ready, [this, ready](const QStringList& unread) {
        for (const QString& kind : unread)
            printError(QStringLiteral("The %1 slot names could not be read from the unit; "
                                      "unplug the unit and connect it again to read them.").arg(kind));
        ready(m_session);
    });
}

int UnitConnection::run()
{
    m_session.start();
    return QCoreApplication::exec();
}

void finish(int status)
{
    // The unit's threads still run: leave without tearing anything down.
    exitProcess(status);
    std::_Exit(status); // only reached when a test handler returned
}

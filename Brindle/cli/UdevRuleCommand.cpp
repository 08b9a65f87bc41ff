/*
 * Installs the udev rule if the sole argument is --install, and otherwise prints it.
 */
#include "CliCommands.h"

#include "UdevRule.h"

#include <QTextStream>

int runUdevRule(const QStringList& arguments)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (arguments == QStringList{QStringLiteral("--install")})
        return installUdevRule(out, err);
    return printUdevRule(out);
}

#include "BrindleAppDelegate.h"
#include "CliCommands.h"
#include "ProcessExit.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    // Log lines are plain text without levels.
    qSetMessagePattern(QStringLiteral("%{message}"));
    // Any argument is a command: it runs without a window or a display.
    if (argc > 1)
        return runCommandLine(argc, argv);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brindle"));
    QApplication::setOrganizationName(QStringLiteral("Brindle"));
    // Ties the window to its menu entry (and its icon) on Wayland.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.brindle.Brindle"));
    BrindleAppDelegate delegate;
    delegate.window()->show();
    delegate.applicationDidFinishLaunching();
    app.exec();
    // Device and receive threads may still run: leave without tearing down.
    exitProcess();
    return 0;
}

#include "BrindleAppDelegate.h"
#include "ProcessExit.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    // System log lines are plain text without levels.
    qSetMessagePattern(QStringLiteral("%{message}"));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brindle"));
    BrindleAppDelegate delegate;
    delegate.window()->show();
    delegate.applicationDidFinishLaunching();
    app.exec();
    // Device and receive threads may still run: leave without tearing down.
    exitProcess();
    return 0;
}

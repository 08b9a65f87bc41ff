#include "BrindleAppDelegate.h"
#include "CliCommands.h"
#include "ProcessExit.h"

#include <QApplication>
#include <QMainWindow>

#include <algorithm>
#include <string_view>

namespace {

// The options QApplication takes itself (its documentation lists them); with
// none but these on the command line, the window opens and Qt applies them.
constexpr std::string_view kQtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger", "qwindowgeometry",
    "qwindowicon", "qwindowtitle", "session", "display", "geometry", "title", "style", "stylesheet",
};
constexpr std::string_view kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The option's name without its dashes ("-style" and "--style" alike) and
// without a "=value" part.
std::string_view qtOptionName(std::string_view argument)
{
    if (!argument.starts_with('-'))
        return {};
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    return argument.substr(0, argument.find('='));
}

// True when every argument is one of Qt's own options (with its value).
// `platform` is set to the -platform value, if one is given.
bool onlyQtOptions(int argc, char** argv, std::string_view& platform)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        const std::string_view name = qtOptionName(argument);
        if (std::find(std::begin(kQtFlags), std::end(kQtFlags), name) != std::end(kQtFlags))
            continue;
        if (std::find(std::begin(kQtOptionsWithValue), std::end(kQtOptionsWithValue), name) == std::end(kQtOptionsWithValue))
            return false;
        std::string_view value;
        if (const std::size_t equals = argument.find('='); equals != std::string_view::npos)
            value = argument.substr(equals + 1);
        else if (i + 1 < argc)
            value = argv[++i];
        else
            return false; // a value is missing: let the command line say so
        if (name == "platform")
            platform = value;
    }
    return true;
}

// Whether a window can be shown: a platform that needs a display server has one.
bool haveGraphicalSession(std::string_view platform)
{
    if (platform.empty())
        platform = qEnvironmentVariable("QT_QPA_PLATFORM").toStdString();
    const bool needsServer = platform.empty() || platform.starts_with("xcb") || platform.starts_with("wayland");
    return !needsServer || !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char* argv[])
{
    // Log lines are plain text without levels.
    qSetMessagePattern(QStringLiteral("%{message}"));
    // Any argument but Qt's own is a command: it runs without a window or a display.
    std::string_view platform;
    if (!onlyQtOptions(argc, argv, platform))
        return runCommandLine(argc, argv);
    if (!haveGraphicalSession(platform)) {
        printError(QStringLiteral("The window needs a graphical session, and none was found (DISPLAY and WAYLAND_DISPLAY are not set). "
                                  "The command line works without one: run “brindle --help”."));
        return kExitUsage;
    }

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

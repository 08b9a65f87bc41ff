#include "BrindleAppDelegate.h"
#include "CliCommands.h"
#include "ProcessExit.h"
#include "TerminationSignals.h"
#include "Translations.h"

#include <QApplication>
#include <QMainWindow>

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

// The options QApplication takes itself (its documentation lists them); with
// none but these on the command line, the window opens and Qt applies them.
constexpr std::string_view kQtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger", "qwindowgeometry",
    "qwindowicon", "qwindowtitle", "session", "display", "geometry", "title", "style", "stylesheet",
};
constexpr std::string_view kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// Only these take their value as "-style=fusion" too.
constexpr std::string_view kQtOptionsWithEquals[] = {"style", "stylesheet"};

// The option's name without its dashes ("-style" and "--style" alike) and
// without a "=value" part.
std::string_view qtOptionName(std::string_view argument)
{
    if (!argument.starts_with('-'))
        return {};
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    return argument.substr(0, argument.find('='));
}

bool contains(const auto& names, std::string_view name)
{
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// Whether `argument` names a setup file (what a file manager hands the
// window: "brindle gig.brindle").
bool isSetupFile(std::string_view argument)
{
    constexpr std::string_view kSuffix = ".brindle";
    if (argument.starts_with('-') || argument.size() <= kSuffix.size())
        return false;
    const std::string_view end = argument.substr(argument.size() - kSuffix.size());
    return std::equal(end.begin(), end.end(), kSuffix.begin(), [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// True when every argument is one of Qt's own options (with its value) or a
// setup file. `platform` is set to the -platform value, if one is given, and
// `setupFile` to the first setup file.
bool onlyWindowArguments(int argc, char** argv, std::string_view& platform, std::string_view& setupFile)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (isSetupFile(argument)) {
            if (setupFile.empty())
                setupFile = argument;
            continue;
        }
        const std::string_view name = qtOptionName(argument);
        const bool equals = argument.find('=') != std::string_view::npos;
        if (contains(kQtFlags, name) && !equals)
            continue;
        if (!contains(kQtOptionsWithValue, name) || (equals && !contains(kQtOptionsWithEquals, name)))
            return false;
        std::string_view value;
        if (equals)
            value = argument.substr(argument.find('=') + 1);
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
    // Any argument but Qt's own and setup files is a command: it runs without
    // a window or a display.
    std::string_view platform, setupFile;
    if (!onlyWindowArguments(argc, argv, platform, setupFile))
        return runCommandLine(argc, argv);
    if (!haveGraphicalSession(platform)) {
        printError(QStringLiteral("The window needs a graphical session, and none was found (DISPLAY and WAYLAND_DISPLAY are not set). "
                                  "The command line works without one: run “brindle --help”."));
        return kExitUsage;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brindle"));
    QApplication::setOrganizationName(QStringLiteral("Brindle"));
    installTranslations();
    // Ties the window to its menu entry (and its icon) on Wayland.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.brindle.Brindle"));
    BrindleAppDelegate delegate;
    deliverTerminationSignals([&delegate] { delegate.terminate(); });
    delegate.window()->show();
    delegate.applicationDidFinishLaunching();
    if (!setupFile.empty())
        delegate.openSetupWhenReady(QFileInfo(QFile::decodeName(QByteArray(setupFile.data(), static_cast<qsizetype>(setupFile.size())))).absoluteFilePath());
    app.exec();
    // Device and receive threads may still run: leave without tearing down.
    exitProcess();
    return 0;
}

#include "CliCommands.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

namespace {

const char* const kCommands =
    "Commands:\n"
    "  list                      the 20 slot labels: IR 27-36, then AMP 56-65\n"
    "  load-ir SLOT FILE...      load WAV impulse responses into SLOT, SLOT+1, ... (27-36)\n"
    "  load-amp SLOT FILE...     load amp model files into SLOT, SLOT+1, ... (56-65)\n"
    "  clear-ir SLOT...          clear IR slots (no confirmation)\n"
    "  check FILE...             check files without a unit and say what would be sent\n"
    "  udev-rule [--print|--install]\n"
    "                            print the udev rule that lets users open the unit, or\n"
    "                            install it (as root) into /etc/udev/rules.d\n"
    "\n"
    "Without a command, Brindle opens its window.\n"
    "BRINDLE_HID=virtual uses the built-in virtual unit instead of a USB unit.\n"
    "Exit status: 0 done; 1 a file refused, the unit missing or removed, or an upload stalled;\n"
    "2 the command line is wrong.";

bool usage(const QString& sentence)
{
    printError(sentence + QStringLiteral(" Run “brindle --help” for the commands."));
    return false;
}

} // namespace

void printError(const QString& sentence)
{
    std::fprintf(stderr, "%s\n", qPrintable(sentence));
    std::fflush(stderr);
}

void printLine(const QString& line)
{
    std::fprintf(stdout, "%s\n", qPrintable(line));
    std::fflush(stdout);
}

int runCommandLine(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("brindle"));
    QCoreApplication::setOrganizationName(QStringLiteral("Brindle"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BRINDLE_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Loads cabinet impulse responses and amp models into the unit.\n\n") +
                                     QString::fromLatin1(kCommands));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help and exit."));
    const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("Show the version and exit."));
    const QCommandLineOption quiet({QStringLiteral("q"), QStringLiteral("quiet")}, QStringLiteral("No progress lines while loading."));
    const QCommandLineOption name(QStringLiteral("name"), QStringLiteral("The slot name for a single file (at most 10 characters)."), QStringLiteral("NAME"));
    const QCommandLineOption fade(QStringLiteral("fade"), QStringLiteral("load-ir: fade out the last 64 of the 512 points."));
    const QCommandLineOption level(QStringLiteral("level"), QStringLiteral("load-ir: level the points: peak (-1 dBFS) or energy."), QStringLiteral("peak|energy"));
    parser.addOptions({help, version, quiet, name, fade, level});
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("list, load-ir, load-amp, clear-ir or check"), QStringLiteral("command [arguments...]"));

    const QCommandLineOption print(QStringLiteral("print"), QStringLiteral("udev-rule: print the rule (the default)."));
    const QCommandLineOption install(QStringLiteral("install"), QStringLiteral("udev-rule: install the rule (as root)."));
    parser.addOptions({print, install});
    if (!parser.parse(QCoreApplication::arguments())) {
        usage(parser.errorText() + QLatin1Char('.'));
        return kExitUsage;
    }
    if (parser.isSet(help)) {
        QTextStream(stdout) << parser.helpText();
        return kExitDone;
    }
    if (parser.isSet(version)) {
        QTextStream(stdout) << "brindle " << QCoreApplication::applicationVersion() << '\n';
        return kExitDone;
    }

    QStringList arguments = parser.positionalArguments();
    if (arguments.isEmpty()) {
        usage(QStringLiteral("No command was given."));
        return kExitUsage;
    }
    const QString command = arguments.takeFirst();
    CliOptions options;
    options.quiet = parser.isSet(quiet);
    options.name = parser.value(name);
    options.fade = parser.isSet(fade);
    options.level = parser.value(level);

    const bool loadIr = command == QLatin1String("load-ir");
    const bool loadAmp = command == QLatin1String("load-amp");
    if ((parser.isSet(fade) || parser.isSet(level)) && !loadIr && command != QLatin1String("check")) {
        usage(QStringLiteral("--fade and --level belong to load-ir and check."));
        return kExitUsage;
    }
    if (parser.isSet(level) && options.level != QLatin1String("peak") && options.level != QLatin1String("energy")) {
        usage(QStringLiteral("--level takes peak or energy, not “%1”.").arg(options.level));
        return kExitUsage;
    }
    if ((parser.isSet(print) || parser.isSet(install)) && command != QLatin1String("udev-rule")) {
        usage(QStringLiteral("--print and --install belong to udev-rule."));
        return kExitUsage;
    }
    if (parser.isSet(name) && !loadIr && !loadAmp) {
        usage(QStringLiteral("--name belongs to load-ir and load-amp."));
        return kExitUsage;
    }

    if (command == QLatin1String("list")) {
        if (!arguments.isEmpty()) {
            usage(QStringLiteral("list takes no arguments."));
            return kExitUsage;
        }
        return runList(options);
    }
    if (loadIr || loadAmp)
        return runLoad(loadIr, arguments, options);
    if (command == QLatin1String("clear-ir"))
        return runClearIr(arguments, options);
    if (command == QLatin1String("check"))
        return runCheck(arguments, options);
    if (command == QLatin1String("udev-rule")) {
        if (!arguments.isEmpty() || (parser.isSet(print) && parser.isSet(install))) {
            usage(QStringLiteral("udev-rule takes --print or --install."));
            return kExitUsage;
        }
        return runUdevRule(parser.isSet(install) ? QStringList{QStringLiteral("--install")} : QStringList{});
    }
    usage(QStringLiteral("“%1” is not a command.").arg(command));
    return kExitUsage;
}

// The command line: one function per command, each given the parsed
// arguments, each ending the process with the status it reports.
//
// Threads: main thread (a QCoreApplication's event loop); the unit's
// threads reach it only through the core's signals.
#pragma once

#include "ExitStatus.h"
#include "IrAnalysis.h"
#include "LibraryEntry.h"
#include "QZIRFile.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QStringList>

struct CliOptions {
    bool quiet = false;          // no progress lines on stderr
    QString name;                // --name: the slot name for a single file
    bool fade = false;           // --fade
    bool fit = false;            // --fit: the whole IR fitted into the 512 points
    QString level;               // --level: "", "peak", "energy" or "loudness"
    QZIRFile::Channel channel = QZIRFile::Channel::First;  // --channel 1|2|mix
    QString exportTo;            // check --export: a WAV file, or a folder for several
    bool noVerify = false;       // --no-verify: no read-back of the names after uploads that went well
    bool withOriginals = false;  // save-setup --with-originals
    bool dryRun = false;         // restore-setup --dry-run
    bool all = false;            // restore-setup --all (every slot, as without it)
    bool changedOnly = false;    // restore-setup --changed-only
    bool longList = false;       // list --long
    bool json = false;           // list --json, check --json, library list --json
    LibraryFilter libraryFilter; // library list --search, --tag, --favourites, --refused
    bool off = false;            // library favourite --off
    bool whole = false;          // render, play --whole: the whole file instead of the 512 points
    QString input;               // render, play --input: a recording to play instead of a phrase
    QString phrase;              // render, play --phrase: "clean" or "drive" (the default)
    bool noMatch = false;        // render, play --no-match: the raw level, not the listening loudness
    QString output;              // render -o: the WAV file to write
    // Arguments whose bytes are not UTF-8, by the text they decode to: the
    // files they name are opened by their bytes, as the user typed them.
    QHash<QString, QByteArray> rawArguments;
};

// Runs the command line for `argc`/`argv` (a command was given) and returns
// its exit status; commands that talk to the unit end the process themselves.
int runCommandLine(int argc, char** argv);

int runList(const CliOptions& options);
int runLoad(bool ir, const QStringList& arguments, const CliOptions& options);
int runClearIr(const QStringList& arguments, const CliOptions& options);
int runCheck(const QStringList& files, const CliOptions& options);
int runSaveSetup(const QStringList& arguments, const CliOptions& options);
int runRestoreSetup(const QStringList& arguments, const CliOptions& options);
int runRename(const QStringList& arguments, const CliOptions& options);
int runReload(const QStringList& arguments, const CliOptions& options);
int runHistory(const QStringList& arguments, const CliOptions& options);
int runUndo(const QStringList& arguments, const CliOptions& options);
// `arguments` is {"--install"} to install the rule, else it is printed.
int runUdevRule(const QStringList& arguments);
// `arguments` is the action (add, remove, scan, list, tag, untag,
// favourite) and its arguments.
int runLibrary(const QStringList& arguments, const CliOptions& options);
// The actions of `library`, in the order help gives them.
QStringList libraryActions();
int runRender(const QStringList& arguments, const CliOptions& options);
int runPlay(const QStringList& arguments, const CliOptions& options);

// The sentence for a mono file asked for --channel 2 or mix (a usage error).
QString channelNotInFileSentence(const QString& path, const CliOptions& options);

// The shaping --fade and --level ask for, and how it reads (of a file
// longer than what is analysed, only its start is fitted).
brindle::core::LevelMode levelMode(const CliOptions& options);
QString shapingText(const CliOptions& options, bool analysedInPart = false);

// What an argument or an option's value is, for the shell completion.
enum class ArgumentKind { None, IrSlot, AmpSlot, AnySlot, WavFile, AmpFile, AnyFile, SetupFile, Command, Text, LibraryAction };

// A command as the parser takes it, from the tables it checks with.
struct CommandSyntax {
    QString name;
    QString summary;
    ArgumentKind first = ArgumentKind::None;  // its first argument
    ArgumentKind rest = ArgumentKind::None;   // every one after it
    QStringList options;                      // the long names of the options that belong to it
};

// An option as the parser takes it.
struct OptionSyntax {
    QString shortName;  // empty for none
    QString longName;
    QString description;
    bool takesValue = false;
    QStringList values;                       // the values it takes, when they are a list
    ArgumentKind value = ArgumentKind::None;  // else what its value is
    // Where it goes: with the commands it belongs to (CommandSyntax::options),
    // with any command, or alone before any (--version).
    enum class Scope { SomeCommands, AnyCommand, Alone } scope = Scope::AnyCommand;
};

QList<CommandSyntax> commandSyntax();
QList<OptionSyntax> optionSyntax();

// The completion script for `shell` ("bash", "zsh" or "fish") made from the
// two lists above; empty for another shell.
QString completionScript(const QString& shell);

// One plain sentence on stderr.
void printError(const QString& sentence);
// A line on stdout.
void printLine(const QString& line);
// A path as the user typed it, fit for one output line: control characters
// (a newline in a file name) are shown as "?".
QString shownPath(const QString& path);

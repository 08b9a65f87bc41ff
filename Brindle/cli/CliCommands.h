// The command line: one function per command, each given the parsed
// arguments, each ending the process with the status it reports.
//
// Threads: main thread (a QCoreApplication's event loop); the unit's
// threads reach it only through the core's signals.
#pragma once

#include "IrAnalysis.h"

#include <QStringList>

struct CliOptions {
    bool quiet = false;          // no progress lines on stderr
    QString name;                // --name: the slot name for a single file
    bool fade = false;           // --fade
    QString level;               // --level: "", "peak" or "energy"
};

// Exit statuses.
inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 1;   // a file refused, the unit missing or gone, an upload stalled
inline constexpr int kExitUsage = 2;    // the command line itself is wrong

// Runs the command line for `argc`/`argv` (a command was given) and returns
// its exit status; commands that talk to the unit end the process themselves.
int runCommandLine(int argc, char** argv);

int runList(const CliOptions& options);
int runLoad(bool ir, const QStringList& arguments, const CliOptions& options);
int runClearIr(const QStringList& arguments, const CliOptions& options);
int runCheck(const QStringList& files, const CliOptions& options);
// `arguments` is {"--install"} to install the rule, else it is printed.
int runUdevRule(const QStringList& arguments);

// The shaping --fade and --level ask for, and how it reads.
brindle::core::LevelMode levelMode(const CliOptions& options);
QString shapingText(const CliOptions& options);

// One plain sentence on stderr.
void printError(const QString& sentence);
// A line on stdout.
void printLine(const QString& line);

/*
 * Keeps the progress line on stderr apart from other output: a flag remembers that it is on
 * screen, and lines, errors and the end of the process erase it first.
 */
#include "TerminalOutput.h"

#include "CliCommands.h"
#include "UnitConnection.h"

#include <cstdio>
#include <unistd.h>

TerminalOutput::TerminalOutput(bool quiet)
    : m_showProgress(!quiet && isatty(STDERR_FILENO))
{
}

void TerminalOutput::clearProgress()
{
    if (!m_progressShown)
        return;
    std::fprintf(stderr, "\r\033[K");
    std::fflush(stderr);
    m_progressShown = false;
}

void TerminalOutput::line(const QString& text)
{
    clearProgress();
    printLine(text);
}

void TerminalOutput::error(const QString& sentence)
{
    clearProgress();
    printError(sentence);
}

void TerminalOutput::progress(const QString& text)
{
    if (!m_showProgress)
        return;
    if (text.isEmpty()) {
        clearProgress();
        return;
    }
    // No newline is written, so the cursor stays on this line for the next erase.
    std::fprintf(stderr, "\r\033[K%s", qPrintable(text));
    std::fflush(stderr);
    m_progressShown = true;
}

void TerminalOutput::finish(int status)
{
    clearProgress();
    ::finish(status);
}

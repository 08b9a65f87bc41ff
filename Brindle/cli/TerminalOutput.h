// The command line's own CommandOutput: lines on stdout, sentences on
// stderr, the progress line on stderr while a terminal shows it (and
// --quiet was not given), and the end of the process with the status.
#pragma once

#include "CommandReport.h"

class TerminalOutput : public CommandOutput {
public:
    explicit TerminalOutput(bool quiet);

    void line(const QString& text) override;
    void error(const QString& sentence) override;
    void progress(const QString& text) override;
    // Ends the process.
    void finish(int status) override;

private:
    void clearProgress();

    const bool m_showProgress;
    bool m_progressShown = false;
};

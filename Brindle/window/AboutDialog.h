// "About Brindle": the program's facts (version, licence), the held unit's
// identity as its USB device reports it, and the manual page to read, in the
// same words as `brindle --version` and `brindle list --long`.
// Window-modal; Escape or Close ends it.
//
// Threads: main thread only.
#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

    QLabel* heading() const { return m_heading; }       // "Brindle 0.1"
    QLabel* programFacts() const { return m_facts; }    // the facts after it
    QLabel* unitIdentity() const { return m_unit; }
    QPlainTextEdit* manual() const { return m_manual; }

    // The manual page as plain text (rendered from the page the package
    // installs when Brindle is built); empty when it is not in the program.
    static QString manualText();

private:
    QLabel* m_heading = nullptr;
    QLabel* m_facts = nullptr;
    QLabel* m_unit = nullptr;
    QPlainTextEdit* m_manual = nullptr;
};

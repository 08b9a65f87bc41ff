// A status line under a slot table: a fixed number of lines high and as wide
// as its column, whatever it says, so a message never grows the window. A
// text that needs more lines is shown cut with "…" on its last line, and the
// whole text is its tooltip. text() (what a screen reader reads) is always
// the whole text.
//
// Threads: main thread only.
#pragma once

#include <QLabel>

class StatusLine : public QLabel {
    Q_OBJECT
public:
    static constexpr int kLines = 3;

    explicit StatusLine(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return false; }
    // True when the text needs more lines, or more width, than the line has.
    bool isCut() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int linesHeight() const;
};

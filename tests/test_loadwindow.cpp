// The loading window and its striped progress bar, headless.

#include "LoadDataWindowController.h"
#include "ProcessExit.h"
#include "StripedProgressBar.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QSignalSpy>

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {
int exitCalls = 0;
void countExit() { ++exitCalls; }

// The bar drawn off screen at a device pixel ratio of 2.
QImage renderBar(double value)
{
    StripedProgressBar bar;
    bar.resize(200, 24);
    bar.setValue(value);
    QImage image(bar.size() * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2.0);
    image.fill(Qt::transparent);
    bar.render(&image);
    return image;
}
}

class TestLoadWindow : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        exitCalls = 0;
        setProcessExitHandler(countExit);
    }
    void cleanup() { setProcessExitHandler(nullptr); }

    void barHoldsWhatWasSet_data();
    void barHoldsWhatWasSet();
    void barRefusesOutOfRange_data();
    void barRefusesOutOfRange();
    void barFillFollowsValueAtDoubleDensity();
    void barTellsScreenReadersItsValue();
    void fullValueClosesAtOnce();

    void layoutAndTitleBar();
    void firstTickComesAtOnce();
    void tickShowsPercentAndStaysOpen_data();
    void tickShowsPercentAndStaysOpen();
    void exactlyOneEndsModalRun();
    void leavingByUserEndsProcess_data();
    void leavingByUserEndsProcess();
};

void TestLoadWindow::barHoldsWhatWasSet_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("1/199") << 1 / 199.0;
    QTest::newRow("198/199") << 198 / 199.0;
    QTest::newRow("just below one") << std::nextafter(1.0, 0.0);
    QTest::newRow("one") << 1.0;
}

void TestLoadWindow::barHoldsWhatWasSet()
{
    QFETCH(double, value);
    StripedProgressBar bar;
    QVERIFY(bar.value() == 0.0);
    bar.setValue(0.25);
    bar.setValue(value);
    // Exact comparison: QCOMPARE would forgive a rounded value.
    QVERIFY2(bar.value() == value, qPrintable(QString::number(bar.value(), 'g', 17)));
}

void TestLoadWindow::barRefusesOutOfRange_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("just below zero") << std::nextafter(0.0, -1.0);
    QTest::newRow("minus one") << -1.0;
    QTest::newRow("just above one") << std::nextafter(1.0, 2.0);
    QTest::newRow("two") << 2.0;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("+inf") << std::numeric_limits<double>::infinity();
    QTest::newRow("-inf") << -std::numeric_limits<double>::infinity();
}

void TestLoadWindow::barRefusesOutOfRange()
{
    QFETCH(double, value);
    StripedProgressBar bar;
    bar.setValue(100 / 199.0);
    bar.setValue(value);
    QVERIFY(bar.value() == 100 / 199.0);
}

void TestLoadWindow::barTellsScreenReadersItsValue()
{
    StripedProgressBar bar;
    bar.setAccessibleName("Loading progress");
    bar.show();
    bar.setValue(100 / 199.0);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&bar);
    QVERIFY(accessible && accessible->valueInterface());
    QCOMPARE(accessible->role(), QAccessible::ProgressBar);
    QCOMPARE(accessible->text(QAccessible::Name), QString("Loading progress"));
    QCOMPARE(accessible->valueInterface()->currentValue().toInt(), 503); // tenths of a percent
    QCOMPARE(accessible->valueInterface()->maximumValue().toInt(), StripedProgressBar::kSteps);
}

void TestLoadWindow::fullValueClosesAtOnce()
{
    LoadDataWindowController window;
    window.open();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy finished(&window, &QDialog::finished);
    window.setProgress(0.999);
    QVERIFY(window.isVisible());
    window.setProgress(1.0); // no need to wait for the next poll
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().toInt(), int(QDialog::Accepted));
    QVERIFY(!window.isVisible());
    QCOMPARE(exitCalls, 0);
}

void TestLoadWindow::barFillFollowsValueAtDoubleDensity()
{
    // Sample the middle row at a quarter and three quarters of the width, in
    // device pixels: the fill must cover the first at 0.5 and both at 1.0.
    const QImage empty = renderBar(0.0);
    const QImage half = renderBar(0.5);
    const QImage full = renderBar(1.0);
    QCOMPARE(half.size(), QSize(400, 48));
    const int y = half.height() / 2;
    const int quarter = half.width() / 4;
    const int threeQuarters = 3 * half.width() / 4;
    QVERIFY(half.pixel(quarter, y) != empty.pixel(quarter, y));
    QCOMPARE(half.pixel(threeQuarters, y), empty.pixel(threeQuarters, y));
    QVERIFY(full.pixel(threeQuarters, y) != empty.pixel(threeQuarters, y));
}

void TestLoadWindow::layoutAndTitleBar()
{
    LoadDataWindowController window;
    QVERIFY(window.progressBar());
    QCOMPARE(window.progressBar()->objectName(), QStringLiteral("progressBar"));
    QVERIFY(window.loadDataLabel());
    QCOMPARE(window.loadDataLabel()->objectName(), QStringLiteral("loadDataLabel"));
    QVERIFY(!window.windowTitle().isEmpty());

    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
}

void TestLoadWindow::firstTickComesAtOnce()
{
    // Before the unit has said anything the label reads 0%, not the layout's
    // placeholder and not only after the first interval.
    LoadDataWindowController window;
    QCOMPARE(window.loadDataLabel()->text(), QStringLiteral("0%"));
}

void TestLoadWindow::tickShowsPercentAndStaysOpen_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("1/199") << 1 / 199.0 << "1%";
    QTest::newRow("100/199") << 100 / 199.0 << "50%";
    QTest::newRow("198/199") << 198 / 199.0 << "99%";
    QTest::newRow("0.999") << 0.999 << "100%";
    QTest::newRow("just below one") << std::nextafter(1.0, 0.0) << "100%";
}

void TestLoadWindow::tickShowsPercentAndStaysOpen()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    LoadDataWindowController window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.progressBar()->setValue(value);
    window.tick();
    QCOMPARE(window.loadDataLabel()->text(), text);
    QVERIFY(window.isVisible());
    QCOMPARE(exitCalls, 0);
}

void TestLoadWindow::exactlyOneEndsModalRun()
{
    LoadDataWindowController window;
    // The unit's reports arrive as queued calls while the modal run goes on;
    // the last one, 199/199, is exactly 1.0.
    for (int k : {0, 50, 198, 199})
        QTimer::singleShot(k, &window, [&window, k] { window.progressBar()->setValue(k / 199.0); });
    // A window that never finishes would hang the test: hiding it ends the run too.
    bool gaveUp = false;
    QTimer::singleShot(5000, &window, [&] { gaveUp = true; window.hide(); });

    QCOMPARE(window.exec(), int(QDialog::Accepted));
    QVERIFY(!gaveUp);
    QCOMPARE(window.loadDataLabel()->text(), QStringLiteral("100%"));
    QVERIFY(!window.isVisible());
    QCOMPARE(exitCalls, 0); // finishing is not the user closing the window

    // The poll has stopped: a new value is never shown.
    window.progressBar()->setValue(0.5);
    QTest::qWait(int(3 * LoadDataWindowController::kPollInterval.count()));
    QCOMPARE(window.loadDataLabel()->text(), QStringLiteral("100%"));
}

void TestLoadWindow::leavingByUserEndsProcess_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("close button") << false;
    QTest::newRow("Esc") << true;
}

void TestLoadWindow::leavingByUserEndsProcess()
{
    QFETCH(bool, escape);
    LoadDataWindowController window;
    bool stillRunning = false;
    QTimer::singleShot(0, &window, [&] {
        if (escape)
            QTest::keyClick(&window, Qt::Key_Escape);
        else
            window.close(); // what the title bar's close button sends
        // With the ending observed instead of taken, the run must not have
        // ended quietly behind the user's back.
        stillRunning = window.isVisible();
        window.progressBar()->setValue(1.0);
    });
    window.exec();
    QCOMPARE(exitCalls, 1);
    QVERIFY(stillRunning);
}

QTEST_MAIN(TestLoadWindow)
#include "test_loadwindow.moc"

// The window's layout: status lines that keep their size whatever they say,
// buttons that do not touch, and a restore plan that opens showing every row.
#include "BrindleAppDelegate.h"
#include "RestoreDialog.h"
#include "StatusLine.h"
#include "TestSettings.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolTip>
#include <QtTest>

namespace {

// Used twice over, joined by a space, as the text that needs more lines than the status line has.
const QString kStall = QStringLiteral(
    "Slot 31 was not loaded: the unit stopped answering, and the slot may hold part of the new data. Load the file again.");

// True when some pixel between rows `top` and `bottom` differs from the background.
bool hasInk(const QImage& image, int top, int bottom, QRgb background)
{
    // The clamping lets a caller pass rows beyond the image. A band wholly outside it, or an empty
    // one, has no pixels to look at and gives false.
    for (int y = std::max(top, 0); y < std::min(bottom, image.height()); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                return true;
    return false;
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT
private slots:
    void statusLineKeepsItsSize_data();
    void statusLineKeepsItsSize();
    void buttonsUnderATableDoNotTouch();
    void restorePlanOpensShowingEveryRow();
};

void LayoutTest::statusLineKeepsItsSize_data()
{
    // The column names and types must match the QFETCH calls in statusLineKeepsItsSize(), which
    // QtTest runs once for each row added here.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("cut");
    QTest::newRow("one line") << QStringLiteral("Slot 27 loaded") << false;
    QTest::newRow("more lines than it has") << kStall + QLatin1Char(' ') + kStall << true;
    // The run of 120 letters has no space where word wrap could break it, so this row overflows in
    // width rather than by its number of words.
    QTest::newRow("a path wider than the line") << QStringLiteral("/home/user/") + QString(120, QLatin1Char('x')) + QStringLiteral(".wav")
                                                << true;
}

void LayoutTest::statusLineKeepsItsSize()
{
    QFETCH(QString, text);
    QFETCH(bool, cut);
    QWidget window;
    auto* line = new StatusLine(&window);
    line->setWordWrap(true);
    // Taken while the label is still empty, as the size that each text is later held to.
    const QSize empty = line->sizeHint();
    line->setText(text);
    // The line gets exactly the height it asks for, so whether a text is cut depends only on the
    // text and the width of 280.
    line->setGeometry(0, 0, 280, line->sizeHint().height());
    window.resize(280, line->height());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The line asks for no more room whatever it says, and keeps the whole text.
    QCOMPARE(line->sizeHint(), empty);
    QCOMPARE(line->minimumSizeHint(), empty);
    QVERIFY(!line->hasHeightForWidth());
    QCOMPARE(line->text(), text);
    QCOMPARE(line->isCut(), cut);

    // A cut text fills every line it has, and hovering shows the whole of it.
    const QImage drawn = line->grab().toImage();
    // The bottom right corner stands for the background, which holds as long as no text reaches
    // it. Text drawn there would make blank rows count as ink.
    const QRgb background = drawn.pixel(drawn.width() - 1, drawn.height() - 1);
    const int lineHeight = line->fontMetrics().lineSpacing();
    // A short text has to show ink in the first line only, a cut one in each line. Band i runs
    // from i * lineHeight up to, but not including, (i + 1) * lineHeight.
    for (int i = 0; i < StatusLine::kLines; ++i)
        if (cut || i == 0)
            QVERIFY2(hasInk(drawn, i * lineHeight, (i + 1) * lineHeight, background), qPrintable(QString("line %1").arg(i + 1)));
    // Sending the event directly spares the wait for the hover delay. The tooltip must then show
    // for a cut text and stay away for one that fits.
    QHelpEvent hover(QEvent::ToolTip, QPoint(10, 5), line->mapToGlobal(QPoint(10, 5)));
    QApplication::sendEvent(line, &hover);
    QCOMPARE(QToolTip::isVisible(), cut);
    if (cut)
        QCOMPARE(QToolTip::text(), text);
    QToolTip::hideText();
}

void LayoutTest::buttonsUnderATableDoNotTouch()
{
    BrindleAppDelegate app;
    app.window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(app.window()));
    const QRect load = app.addIR()->geometry();
    const QRect clear = app.deleteIR()->geometry();
    QCOMPARE(clear.top(), load.top());
    // QRect::right() is the last pixel inside the button, hence the extra 1: a right edge at 79
    // and a left edge at 86 leave 86 - 79 - 1 = 6 pixels between them.
    QVERIFY2(clear.left() - load.right() - 1 >= app.window()->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing),
             qPrintable(QString("%1 px apart").arg(clear.left() - load.right() - 1)));
}

void LayoutTest::restorePlanOpensShowingEveryRow()
{
    // The callback returns an empty plan whatever it is asked, so the twenty rows checked below do
    // not depend on the plan's contents.
    RestoreDialog pane(QStringLiteral("gig.brindle"), [](bool) { return RestorePlan{}; });
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    QTableWidget* plan = pane.table();
    QCOMPARE(plan->rowCount(), 20);
    QVERIFY(!plan->verticalScrollBar()->isVisible());
    QVERIFY(!plan->horizontalScrollBar()->isVisible());
    // Rows count from zero, so 19 is the twentieth. visualRect() answers in viewport coordinates
    // and can be compared with the viewport's rectangle directly.
    const QRect last = plan->visualRect(plan->model()->index(19, 3));
    QVERIFY2(plan->viewport()->rect().contains(last), qPrintable(QString("row 20 at %1, viewport %2 high").arg(last.bottom()).arg(plan->viewport()->height())));

    // Smaller and larger both allowed.
    QVERIFY(pane.minimumHeight() < pane.height() && pane.minimumWidth() < pane.width());
    QVERIFY(pane.maximumHeight() > pane.height() && pane.maximumWidth() > pane.width());
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Must come before the tests run, since they build the application's windows.
    useTestSettings();
    LayoutTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_layout.moc"

// The library window over a generated tree: the list as the model shows it,
// search and switches, stars and tags kept in the index, and the keyboard
// walk (Down, Space, Enter) into the main window's preview pane and a slot,
// which the list then marks "in slot".
#include "BrindleAppDelegate.h"
#include "LibraryModel.h"
#include "LibraryTree.h"
#include "LibraryWindow.h"
#include "PreviewDialog.h"
#include "TestSettings.h"
#include "VirtualUnit.h"
#include "QZHidClass.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int kScanTimeoutMs = 60000;

// Waits until no scan runs any more (a folder added during one scans again after it).
bool scanToTheEnd(LibraryWindow& window)
{
    QSignalSpy finished(window.scan(), &LibraryScan::finished);
    while (window.scan()->running())
        if (!finished.wait(kScanTimeoutMs))
            return false;
    return true;
}

// The names the view shows, top to bottom.
QStringList shownNames(const LibraryWindow& window)
{
    QStringList names;
    const QAbstractItemModel* shown = window.table()->model();
    for (int row = 0; row < shown->rowCount(); ++row)
        names << shown->index(row, LibraryModel::Name).data().toString();
    return names;
}

QString cell(const LibraryWindow& window, const QString& name, int column)
{
    const LibraryModel* model = window.model();
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->entry(row).name == name)
            return model->index(row, column).data().toString();
    return QStringLiteral("(no row %1)").arg(name);
}

QModelIndex shownIndex(const LibraryWindow& window, const QString& name, int column)
{
    const QAbstractItemModel* shown = window.table()->model();
    for (int row = 0; row < shown->rowCount(); ++row)
        if (shown->index(row, LibraryModel::Name).data().toString() == name)
            return shown->index(row, column);
    return {};
}

} // namespace

class LibraryWindowTest : public QObject {
    Q_OBJECT
private slots:
    void theListSearchesFiltersAndKeepsStarsAndTags();
    void theKeyboardWalksThroughAndLoadsIntoTheSelectedSlot();
};

void LibraryWindowTest::theListSearchesFiltersAndKeepsStarsAndTags()
{
    QTemporaryDir dir;
    const QString root = QFileInfo(dir.filePath("irs")).absoluteFilePath();
    QVERIFY(librarytree::make(root));
    const QString data = dir.filePath("data");
    LibraryWindow window(data);
    window.open();
    window.addFolder(root);
    QVERIFY(scanToTheEnd(window));

    QCOMPARE(shownNames(window), (QStringList{"Greenback again.wav", "Greenback.wav", "notes.wav", "silent.wav", "V30 room.wav", "V30 SM57.wav"}));
    QCOMPARE(cell(window, "V30 SM57.wav", LibraryModel::Format), QString("48000 Hz, 24-bit, 2 ch"));
    QCOMPARE(cell(window, "V30 SM57.wav", LibraryModel::Tags), QString("V30 close, Pack Maker, Metal, Mesa"));
    QCOMPARE(cell(window, "notes.wav", LibraryModel::Format), QString("refused"));
    QVERIFY(!cell(window, "V30 SM57.wav", LibraryModel::MatchFit).isEmpty());
    // Each duplicate names the other.
    QVERIFY2(cell(window, "Greenback.wav", LibraryModel::Notes).startsWith("also at " + QFileInfo(root + "/copies/Greenback again.wav").canonicalFilePath()),
             qPrintable(cell(window, "Greenback.wav", LibraryModel::Notes)));

    // The search filters as one types.
    QTest::keyClicks(window.searchField(), "v30");
    QCOMPARE(shownNames(window), (QStringList{"V30 room.wav", "V30 SM57.wav"}));
    QTest::keyClicks(window.searchField(), " deep");
    QCOMPARE(shownNames(window), QStringList{"V30 room.wav"});
    window.searchField()->clear();

    // A sort by length, longest first.
    window.table()->sortByColumn(LibraryModel::Length, Qt::DescendingOrder);
    QCOMPARE(shownNames(window).mid(0, 2), (QStringList{"V30 room.wav", "V30 SM57.wav"}));
    window.table()->sortByColumn(LibraryModel::Name, Qt::AscendingOrder);

    // A star and tags typed into the cell, kept in the index.
    QAbstractItemModel* shown = window.table()->model();
    window.table()->setFocus();
    window.table()->setCurrentIndex(shownIndex(window, "V30 room.wav", LibraryModel::Name));
    QTest::keyClick(window.table(), Qt::Key_D, Qt::ControlModifier);
    QVERIFY(shown->setData(shownIndex(window, "Greenback.wav", LibraryModel::Tags), " Brit,  low end ,Brit", Qt::EditRole));
    QCOMPARE(cell(window, "Greenback.wav", LibraryModel::Tags), QString("Brit, low end"));
    LibraryIndex again(data);
    QVERIFY(again.open());
    const auto kept = again.entry(QFileInfo(root + "/Greenback.wav").canonicalFilePath());
    QVERIFY(kept);
    QCOMPARE(kept->userTags, (QStringList{"Brit", "low end"}));
    QVERIFY(again.entry(QFileInfo(root + "/Mesa/deep/V30 room.wav").canonicalFilePath())->favourite);

    window.favouritesOnly()->setChecked(true);
    QCOMPARE(shownNames(window), QStringList{"V30 room.wav"});
    window.favouritesOnly()->setChecked(false);
    window.refusedOnly()->setChecked(true);
    QCOMPARE(shownNames(window), (QStringList{"notes.wav", "silent.wav"}));
    QCOMPARE(cell(window, "silent.wav", LibraryModel::Notes), QString("This file is silent."));
    QTest::keyClicks(window.searchField(), "brit");
    QVERIFY(shownNames(window).isEmpty());
}

void LibraryWindowTest::theKeyboardWalksThroughAndLoadsIntoTheSelectedSlot()
{
    QTemporaryDir dir;
    const QString root = QFileInfo(dir.filePath("irs")).absoluteFilePath();
    QVERIFY(librarytree::make(root));
    VirtualUnitSettings settings;
    settings.serial = testUnitSerial();
    settings.loadingMs = 50;
    // The device and receive threads outlive this function: never destroyed.
    VirtualUnit& unit = *new VirtualUnit(settings);
    BrindleAppDelegate& app = *new BrindleAppDelegate;
    HidAccess_Use(&unit);
    app.window()->show();
    QSignalSpy ready(&app, &BrindleAppDelegate::ready);
    app.applicationDidFinishLaunching();
    QVERIFY(ready.wait(15000));
    app.showPreview()->setChecked(true);

    // Ctrl+L in the main window opens the library.
    app.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(app.window()));
    QTest::keyClick(app.window(), Qt::Key_L, Qt::ControlModifier);
    LibraryWindow* library = app.library();
    QVERIFY(library && library->isVisible());
    library->addFolder(root);
    QVERIFY(scanToTheEnd(*library));
    library->searchField()->setText("greenback");
    QTableView* table = library->table();
    table->setFocus();
    table->setCurrentIndex(table->model()->index(0, LibraryModel::Name));
    QCOMPARE(library->selectedPath(), QFileInfo(root + "/copies/Greenback again.wav").canonicalFilePath());

    // Down moves; Space asks for the file to be heard.
    QSignalSpy auditions(library, &LibraryWindow::auditionRequested);
    QTest::keyClick(table, Qt::Key_Down);
    const QString greenback = QFileInfo(root + "/Greenback.wav").canonicalFilePath();
    QCOMPARE(library->selectedPath(), greenback);
    QTest::keyClick(table, Qt::Key_Space);
    QCOMPARE(auditions.size(), 1);
    QCOMPARE(auditions.first().first().toString(), greenback);

    // Without a slot chosen in the main window, Enter says so where the user looks.
    app.ImportIRTableV()->clearSelection();
    QTest::keyClick(table, Qt::Key_Return);
    QVERIFY2(library->findChild<QLabel*>()->text().startsWith("Choose an IR slot"), qPrintable(library->findChild<QLabel*>()->text()));
    QVERIFY(!app.window()->findChild<PreviewDialog*>());
    app.ImportIRTableV()->selectRow(4);

    // Enter loads it into the main window's selected slot through the preview pane.
    QTest::keyClick(table, Qt::Key_Return);
    PreviewDialog* pane = nullptr;
    QTRY_VERIFY((pane = app.window()->findChild<PreviewDialog*>()) && pane->isVisible());
    QTest::mouseClick(pane->findChild<QPushButton*>("load"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(unit.irSlot(4).nameReceived, 10000);
    QTRY_COMPARE(app.IRName(4), QString("31.GREENBACK"));
    // Both entries with those samples now say where they are.
    QTRY_COMPARE(cell(*library, "Greenback.wav", LibraryModel::InSlot), QString("31"));
    QCOMPARE(cell(*library, "Greenback again.wav", LibraryModel::InSlot), QString("31"));
    QCOMPARE(cell(*library, "V30 SM57.wav", LibraryModel::InSlot), QString());
}

int main(int argc, char** argv)
{
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    useTestSettings();
    LibraryWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_librarywindow.moc"

// Each translation loaded into the window: the main window, the confirmation
// pane and the alerts show no English text, and Qt's own buttons speak the
// language too. One language per process (the application starts its
// threads once).
#include "BrindleAppDelegate.h"
#include "PreviewDialog.h"
#include "TestSettings.h"
#include "VirtualUnit.h"
#include "WavWriter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <cmath>

namespace {

// Words that an English text of these windows holds and that no German,
// French or Spanish text does (case counts: German nouns such as "Slot" are
// capitalised, and "Setup" is German too).
const QStringList kEnglishWords = {
    "the", "and", "is", "are", "not", "of", "to", "with", "from", "into", "this", "that", "cannot", "was",
    "slot", "slots", "file", "files", "load", "loaded", "unit", "name", "names", "Load", "Cancel", "Clear",
    "Delete", "Save", "Restore", "Ready", "Choose", "Show", "Fade", "Level", "Channel", "Energy", "Match", "Yes",
};

// Every text a user reads in `root` and its children: labels, buttons,
// menus, table headers and cells, list entries and the window title.
QStringList shownTexts(QWidget* root)
{
    QStringList texts{root->windowTitle()};
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : std::as_const(widgets)) {
        if (!w->isVisibleTo(root) && w != root)
            continue;
        if (auto* label = qobject_cast<QLabel*>(w))
            texts << label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts << button->text();
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        else if (auto* menus = qobject_cast<QMenuBar*>(w))
            for (QAction* menu : menus->actions()) {
                texts << menu->text();
                if (menu->menu())
                    for (QAction* item : menu->menu()->actions())
                        texts << item->text();
            }
        if (auto* view = qobject_cast<QTableView*>(w)) {
            QAbstractItemModel* model = view->model();
            for (int c = 0; c < model->columnCount(); ++c)
                texts << model->headerData(c, Qt::Horizontal).toString();
            for (int r = 0; r < model->rowCount(); ++r)
                for (int c = 0; c < model->columnCount(); ++c)
                    texts << model->index(r, c).data().toString();
        }
    }
    return texts;
}

// The English words left in `texts`, each with its text.
QStringList englishLeft(const QStringList& texts)
{
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    QStringList found;
    for (QString text : texts) {
        text.remove(tags).remove(u'&');
        for (const QString& word : text.split(QRegularExpression(QStringLiteral("[^\\p{L}]+")), Qt::SkipEmptyParts))
            if (kEnglishWords.contains(word))
                found << QStringLiteral("“%1” in “%2”").arg(word, text);
    }
    return found;
}

QWidget* visibleDialog()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && (qobject_cast<QMessageBox*>(w) || qobject_cast<QDialog*>(w)))
            return w;
    return nullptr;
}

} // namespace

class TranslatedTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { useTestSettings(); }
    void german() { noEnglishLeft(QStringLiteral("de")); }
    void french() { noEnglishLeft(QStringLiteral("fr")); }
    void spanish() { noEnglishLeft(QStringLiteral("es")); }

private:
    void noEnglishLeft(const QString& language);
};

void TranslatedTest::noEnglishLeft(const QString& language)
{
    // Brindle's translation as the program carries it, and Qt's own.
    QTranslator brindle, qt;
    QVERIFY(brindle.load(QStringLiteral(":/i18n/brindle_%1.qm").arg(language)));
    QVERIFY(qt.load(QStringLiteral("qtbase_%1").arg(language), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QCoreApplication::installTranslator(&qt);
    QCoreApplication::installTranslator(&brindle);
    QSettings().setValue("preview/show", true);

    VirtualUnitSettings settings;
    settings.loadingMs = 50;
    settings.serial = testUnitSerial();
    VirtualUnit& unit = *new VirtualUnit(settings);
    HidAccess_Use(&unit);
    BrindleAppDelegate& app = *new BrindleAppDelegate;
    app.window()->show();
    QSignalSpy ready(&app, &BrindleAppDelegate::ready);
    app.applicationDidFinishLaunching();
    QVERIFY(ready.wait(10000));

    QStringList shown = shownTexts(app.window());
    QVERIFY2(englishLeft(shown).isEmpty(), qPrintable(englishLeft(shown).join(u'\n')));

    // The pane, for a stereo 48 kHz IR longer than the unit keeps.
    QTemporaryDir dir;
    std::vector<std::int64_t> left, right;
    for (int k = 0; k < 4800; ++k) {
        left.push_back(std::llround(3000000 * std::exp(-k / 900.0) * std::cos(k / 3.0)));
        right.push_back(std::llround(2000000 * std::exp(-k / 600.0) * std::cos(k / 5.0)));
    }
    const QString wav = wav::write(dir, QStringLiteral("kab.wav"),
                                   wav::file({.channels = 2, .rate = 48000}, wav::pcm(wav::stereo(left, right), 3)));
    app.ImportIRTableV()->selectRow(1);
    app.importIrFile(wav);
    PreviewDialog* pane = nullptr;
    QTRY_VERIFY((pane = app.window()->findChild<PreviewDialog*>()) && pane->isVisible());
    QTRY_VERIFY(!pane->findChild<QLabel*>("matchFit")->text().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(pane->findChild<QPushButton*>("load")->isEnabled(), 60000);
    shown = shownTexts(pane);
    QVERIFY2(englishLeft(shown).isEmpty(), qPrintable(englishLeft(shown).join(u'\n')));
    pane->reject();

    // The question before a clearing, with Qt's own buttons.
    app.ImportIRTableV()->selectRow(2);
    QTRY_VERIFY(app.deleteIR()->isEnabled());
    app.deleteIR()->click();
    QWidget* question = nullptr;
    QTRY_VERIFY((question = visibleDialog()));
    shown = shownTexts(question);
    QVERIFY2(englishLeft(shown).isEmpty(), qPrintable(englishLeft(shown).join(u'\n')));
    qobject_cast<QDialog*>(question)->reject();

    // A refused file's alert.
    const QString empty = wav::write(dir, QStringLiteral("leer.wav"), QByteArray());
    QTRY_VERIFY(!visibleDialog());
    app.importIrFile(empty);
    QWidget* refusal = nullptr;
    QTRY_VERIFY((refusal = visibleDialog()));
    shown = shownTexts(refusal);
    QVERIFY2(englishLeft(shown).isEmpty(), qPrintable(englishLeft(shown).join(u'\n')));
    qobject_cast<QDialog*>(refusal)->reject();

    // The removal alert.
    QTRY_VERIFY(!visibleDialog());
    unit.unplug();
    QWidget* removal = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((removal = visibleDialog()), 10000);
    shown = shownTexts(removal);
    QVERIFY2(englishLeft(shown).isEmpty(), qPrintable(englishLeft(shown).join(u'\n')));
    shown = shownTexts(app.window());
    QVERIFY2(englishLeft(shown).isEmpty(), qPrintable(englishLeft(shown).join(u'\n')));
}

QTEST_MAIN(TranslatedTest)
#include "test_translated.moc"

// Start-up and the states of the unit: the loading window while the slot
// names are read, and the alerts for a unit that is missing, held by another
// program, may not be opened or was removed. The first alert wins; its button
// ends the program, a unit that arrives closes it.
//
// Threads: main thread only.
#pragma once

#include "SlotNames.h"
#include "UploadBatch.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class BrindleAppDelegate;
class LoadDataWindowController;
class QMessageBox;

class UnitAlerts : public QObject {
    Q_OBJECT
public:
    explicit UnitAlerts(BrindleAppDelegate& app);
    ~UnitAlerts() override;

    // Main thread, once, after the main window is shown: the search begins.
    void launch();
    LoadDataWindowController* loadWindow() const { return m_loadWindow.get(); }

    void unitMissing(const QString& openFailure);
    void unitInUse(const QString& sentence, const QString& key, bool awaited);
    void unitNotOpenable(const QString& openFailure);
    void showLoadingWindow();
    void progressChanged(double progress);
    void startupFinished(const QStringList& unread);
    void unitRemoved(const QList<int>& cutOff);
    // The unit was removed during `kind`'s batch: what is said once it is back.
    void batchCutOff(UploadKind kind, int slot, const QList<UploadBatch::NotSent>& notSent);
    // What the record says of itself, shown once start-up has ended.
    void recordNotice(const QString& sentence);

private:
    void openFailureCleared();
    void showUnitAlert(const QString& message, const QString& informative, const QString& button);
    void dismissUnitAlert();

    BrindleAppDelegate& m_app;
    std::unique_ptr<LoadDataWindowController> m_loadWindow;
    QPointer<QMessageBox> m_unitAlert;  // the unit alert on screen, if any
    bool m_openFailureShown = false;    // m_unitAlert says why the unit cannot be opened
    bool m_unitReturning = false;       // start-up runs again for a unit that came after a removal
    bool m_unitWasInUse = false;        // the unit alert said another program holds the unit
    QString m_lostAtRemoval[2];         // IR, AMP: what the removal cut short, said once the unit is back
    QString m_recordNotice;             // said once start-up has ended
};

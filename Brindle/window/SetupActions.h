// The Setup menu: the whole unit saved to a file (with what the file cannot
// hold said first), or put back from one after its plan was shown.
//
// Threads: main thread only.
#pragma once

#include "RestoreRun.h"

#include <QList>
#include <QObject>
#include <QString>

class BrindleAppDelegate;
class QAction;
struct Setup;
struct SetupGap;

class SetupActions : public QObject {
    Q_OBJECT
public:
    explicit SetupActions(BrindleAppDelegate& app) : m_app(app) {}

    // Adds the menu and follows the window's restore run.
    void setUpMenu();
    // Save needs the unit ready; Restore also needs both kinds free.
    void updateActions(bool ready, bool bothFree);

    void saveSetup();
    void saveSetupTo(const QString& path);
    void setupSaved(const QString& path, const Setup& setup, const QList<SetupGap>& gaps);
    void restoreSetup();
    void restoreSetupFrom(const QString& path);

private:
    void restoreEnded(const RestoreRun::Outcome& outcome);

    BrindleAppDelegate& m_app;
    QAction* m_saveSetup = nullptr;
    QAction* m_restoreSetup = nullptr;
};

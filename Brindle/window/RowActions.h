// What a row offers besides a new file: the content this computer's record
// knows sent again, under a new name (Rename…, F2) or as it was (Load again),
// and clearing an IR slot after its question.
//
// Threads: main thread only.
#pragma once

#include "SlotNames.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>

class BrindleAppDelegate;
class QAction;

class RowActions : public QObject {
    Q_OBJECT
public:
    explicit RowActions(BrindleAppDelegate& app) : m_app(app) {}

    // Adds Rename… and Load again to `kind`'s table (its context menu).
    void setUp(UploadKind kind);
    // Usable on a selected row whose content the record knows, while its kind is free.
    void updateActions(bool ready);

    // The IR button: asks before the selected slot is cleared.
    void deleteCAB();
    void confirmDeletion(bool confirmed);
    // The names read back after clearings: which slots are empty now.
    void clearingsChecked(const QList<int>& cleared, const QList<int>& notCleared, const QStringList& unread);

private:
    void renameSlot(UploadKind kind);
    void loadAgain(UploadKind kind);
    void resend(UploadKind kind, int row, const QByteArray& name);

    BrindleAppDelegate& m_app;
    QAction* m_rename[2] = {nullptr, nullptr};  // IR, AMP
    QAction* m_loadAgain[2] = {nullptr, nullptr};
};

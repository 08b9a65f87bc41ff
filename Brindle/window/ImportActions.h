// Files into slots: the file panels, drops and the Load buttons; every file
// read and checked before the first frame goes out, then the preview pane
// (when chosen) and the batch.
//
// Threads: main thread only.
#pragma once

#include "PreparedFile.h"
#include "SlotNames.h"
#include "UploadBatch.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

class BrindleAppDelegate;

class ImportActions : public QObject {
    Q_OBJECT
public:
    explicit ImportActions(BrindleAppDelegate& app) : m_app(app) {}

    // Button actions: open the file panel (or the confirmation) and return.
    void importIrButtonClick();
    void importAMPButtonClick();
    // The files go into the selected row and the ones after it.
    void importIrFiles(const QStringList& paths);
    void importAmpFiles(const QStringList& paths);
    // Loads `paths` into `row` and the rows after it (drops, batches).
    void importFiles(UploadKind kind, int row, const QStringList& paths);
    void loadFiles(UploadKind kind, int row, std::vector<UploadBatch::Item> items);
    // The preview pane of `kind` waits for the user.
    bool previewOpen(UploadKind kind) const { return m_previewOpen[kind == UploadKind::IR ? 0 : 1]; }

private:
    void openFilePanel(UploadKind kind);
    // Why `path` cannot go into a slot of `kind`; empty when it can.
    static QString wrongTableReason(UploadKind kind, const QString& path);
    // Shows the confirmation pane for `files`, then loads what it settles.
    void confirmFiles(UploadKind kind, int row, std::vector<PreparedFile> files);

    BrindleAppDelegate& m_app;
    bool m_previewOpen[2] = {false, false};  // IR, AMP: a pane waits for the user
};

// What running uploads say on their kind's status line (progress, stops,
// stalls, names read back) and the Stop button that ends a batch after the
// slot being loaded.
//
// Threads: main thread only.
#pragma once

#include "SlotNames.h"
#include "UploadBatch.h"

#include <QList>
#include <QObject>
#include <QString>

class BrindleAppDelegate;

class UploadNews : public QObject {
    Q_OBJECT
public:
    explicit UploadNews(BrindleAppDelegate& app) : m_app(app) {}

    void stopBatch(UploadKind kind);
    void itemLoaded(UploadKind kind, int slot, int position, int count);
    void batchHalted(UploadKind kind, int sent, const QList<UploadBatch::NotSent>& notSent);
    void uploadProgress(UploadKind kind, int slot, int step, int steps, const QString& name);
    void uploadStopped(UploadKind kind, int slot, int notSent);
    // The names read back after a batch: what differs from what was sent.
    void batchEnded(UploadKind kind, const UploadBatch::Outcome& outcome);
    void showUnreadNames(UploadKind kind, const QString& more = {});
    void namesArrived(UploadKind kind);

private:
    // " (2 of 4)" for a batch, nothing for a single file.
    static QString batchCount(int position, int count);

    BrindleAppDelegate& m_app;
};

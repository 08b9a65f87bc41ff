// A window given a setup file ("brindle gig.brindle") that finds the unit
// held by another Brindle window asks that window to show the setup's
// restore plan, over its command socket, and says whether it took it.
//
// Threads: main thread only.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QObject>

#include <functional>

class SetupHandOver : public QObject {
    Q_OBJECT
public:
    // `done(true)` once the window that listens for the unit `unitKey` has
    // shown the plan of the setup at `path`; `done(false)` when it cannot be
    // reached within a few seconds or refuses.
    SetupHandOver(const QString& unitKey, const QString& path, std::function<void(bool)> done, QObject* parent = nullptr);

private:
    void connectToWindow();
    void readAnswers();
    void end(bool taken);

    QLocalSocket m_socket;
    QString m_socketPath;
    QByteArray m_request;
    QByteArray m_received;
    QElapsedTimer m_since;
    std::function<void(bool)> m_done;
};

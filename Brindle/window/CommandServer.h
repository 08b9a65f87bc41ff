// The window's end of the command channel (see CommandChannel): it listens
// on the socket of the unit it holds, takes one request per connection from
// a process of the same user, refuses anything else (logged under
// brindle.unit, answered with a sentence when the peer can still read it),
// and hands each request on with a CommandReply, through which the window
// answers in the command line's own words.
//
// Threads: main thread only.
#pragma once

#include "CommandChannel.h"

#include <QHash>
#include <QLocalServer>
#include <QPointer>

#include <chrono>

class QLocalSocket;

// The answers to one request. It ends itself once finished; a peer that went
// away meanwhile (the command line was interrupted) misses the words, and the
// work goes on.
class CommandReply : public QObject, public CommandOutput {
    Q_OBJECT
public:
    // How long a window about to end waits for its last words to go out.
    static constexpr std::chrono::milliseconds kFlushWait{500};

    explicit CommandReply(QLocalSocket* socket, QObject* parent = nullptr);

    void line(const QString& text) override;
    void error(const QString& sentence) override;
    void progress(const QString& text) override;
    void finish(int status) override;
    // Finishes with `status` and hands what is still to be written to the
    // socket before returning, for a window about to end.
    void finishAtOnce(int status);
    bool isFinished() const { return m_finished; }

private:
    void send(const QJsonObject& answer);

    QPointer<QLocalSocket> m_socket;
    bool m_finished = false;
};

class CommandServer : public QObject {
    Q_OBJECT
public:
    // How long a connection may take to send its whole request.
    static constexpr std::chrono::milliseconds kRequestWait{10000};

    explicit CommandServer(QObject* parent = nullptr);

    // Listens on the socket of the unit `unitKey`, taking the place of one a
    // window that died left behind (this process holds the unit's lock, so no
    // live window listens there). False, logged, when it cannot.
    bool listen(const QString& unitKey);
    void close();
    QString socketPath() const { return m_server.fullServerName(); }

signals:
    // A well-formed request from this user's command line.
    void request(const CommandChannel::Request& request, CommandReply* reply);

private:
    void accept();
    void readFrom(QLocalSocket* socket);
    void refuse(QLocalSocket* socket, const QString& why);

    QLocalServer m_server;
    QHash<QLocalSocket*, QByteArray> m_unread;  // connections whose request has not come whole
};

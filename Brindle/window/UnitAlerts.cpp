#include "UnitAlerts.h"

#include "BrindleAppDelegate.h"
#include "LoadDataWindowController.h"
#include "MainWindow.h"
#include "ProcessExit.h"
#include "QZHidClass.h"
#include "QuitControl.h"
#include "SlotTableModel.h"
#include "UdevRule.h"

#include <QMainWindow>
#include <QMessageBox>

#include <pwd.h>
#include <unistd.h>

namespace {

// Made when said, once the translators are in.
QString noUnitText() { return BrindleAppDelegate::tr("No unit connected. Please connect your Oblen."); }
QString exitButtonText() { return BrindleAppDelegate::tr("Exit"); }

QString loginName()
{
    if (const passwd* entry = getpwuid(getuid()))
        return QString::fromLocal8Bit(entry->pw_name);
    return qEnvironmentVariable("USER");
}

// Rich text of `plain` ("\n\n" between paragraphs) in which nothing that
// must be typed or read whole is broken across lines: a word holding a "/"
// (a device node, a path) and a line indented by spaces (a command).
QString unbrokenHtml(const QString& plain)
{
    QStringList paragraphs;
    for (const QString& paragraph : plain.split(QStringLiteral("\n\n"))) {
        QStringList lines;
        for (const QString& line : paragraph.split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1Char(' '))) {
                lines << QStringLiteral("<span style=\"white-space:pre\">    %1</span>").arg(line.trimmed().toHtmlEscaped());
                continue;
            }
            QStringList words;
            for (const QString& word : line.split(QLatin1Char(' ')))
                words << (word.contains(QLatin1Char('/')) ? QStringLiteral("<span style=\"white-space:pre\">%1</span>").arg(word.toHtmlEscaped())
                                                          : word.toHtmlEscaped());
            lines << words.join(QLatin1Char(' '));
        }
        paragraphs << QStringLiteral("<p>%1</p>").arg(lines.join(QStringLiteral("<br>")));
    }
    return paragraphs.join(QString());
}

// What the unopenable alert explains under its heading: why the unit could not
// be opened (without the heading's "the unit is connected" again) and what to
// do, with the user's login name where the advice says $USER.
QString openFailureDetails(QString failure, QString advice)
{
    static const QString kSaidInHeading = QStringLiteral("the unit is connected but ");
    if (failure.startsWith(kSaidInHeading, Qt::CaseInsensitive))
        failure = failure.mid(kSaidInHeading.size());
    failure = failure.left(1).toUpper() + failure.mid(1);
    if (!failure.endsWith(QLatin1Char('.')))
        failure += QLatin1Char('.');
    advice.replace(QStringLiteral("$USER"), loginName());
    return unbrokenHtml(failure + QStringLiteral("\n\n") + advice);
}

} // namespace

void UnitAlerts::launch()
{
    m_app.setStatusOfBoth(BrindleAppDelegate::tr("Looking for the unit…"));
    m_app.m_session.setLockRole(UnitLock::Role::Window);
    m_app.m_session.setWaitWhenInUse(true); // the unit is taken once the other program lets it go
    HID_OnOpenFailureCleared([this] {
        QMetaObject::invokeMethod(this, &UnitAlerts::openFailureCleared, Qt::QueuedConnection);
    });
    m_app.m_session.start();
}

void UnitAlerts::unitMissing(const QString& openFailure)
{
    if (openFailure.isEmpty()) {
        showUnitAlert(noUnitText(), BrindleAppDelegate::tr("Connect the unit with its USB cable; Brindle will continue when it is found."),
                      exitButtonText());
        return;
    }
    showUnitAlert(BrindleAppDelegate::tr("The unit is connected, but Brindle may not open it."),
                  openFailureDetails(openFailure, permissionAdvice()), exitButtonText());
    m_openFailureShown = true;
}

void UnitAlerts::unitInUse(const QString& sentence, const QString&, bool awaited)
{
    dismissUnitAlert(); // the unit found is there after all, held by another program
    showUnitAlert(BrindleAppDelegate::tr("The unit is connected, but another program holds it."),
                  awaited ? sentence + QStringLiteral("\n\n") + BrindleAppDelegate::tr("Brindle takes the unit as soon as it is free.") : sentence,
                  exitButtonText());
    m_openFailureShown = true; // the unit's removal makes it a missing unit
    m_unitWasInUse = true;
}

void UnitAlerts::unitNotOpenable(const QString& openFailure)
{
    // The alert up (no unit, removed, or held by another program) is no
    // longer true: the unit is here and free, but may not be opened.
    if (m_unitAlert && m_openFailureShown && !m_unitWasInUse)
        return; // that is what the alert up says already
    dismissUnitAlert();
    m_unitWasInUse = false;
    unitMissing(openFailure);
}

void UnitAlerts::openFailureCleared()
{
    // The unit that could not be opened has gone: what is true now is that no
    // unit is there. Another unit may still come and be taken.
    const UnitSession::Phase phase = m_app.m_session.phase();
    if (!m_openFailureShown || (phase != UnitSession::Phase::UnitMissing && phase != UnitSession::Phase::UnitGone))
        return;
    m_unitWasInUse = false;
    dismissUnitAlert();
    unitMissing(QString());
}

void UnitAlerts::showLoadingWindow()
{
    // A unit that arrived late takes the place of the missing-unit alert,
    // one that came after a removal the place of the removal alert.
    dismissUnitAlert();
    if (m_app.m_unitGone) {
        m_app.m_unitGone = false;
        m_unitReturning = true;
        m_app.m_namesUnread[0] = m_app.m_namesUnread[1] = false;
    }
    m_app.setStatusOfBoth(BrindleAppDelegate::tr("Reading the slot names…"));
    m_loadWindow = std::make_unique<LoadDataWindowController>(m_app.window());
    m_loadWindow->open();
}

void UnitAlerts::progressChanged(double progress)
{
    if (m_loadWindow)
        m_loadWindow->setProgress(progress);
}

void UnitAlerts::startupFinished(const QStringList& unread)
{
    if (m_app.m_unitGone)
        return;
    if (m_loadWindow)
        m_loadWindow->finish();
    m_app.model(UploadKind::IR)->reloadData();
    m_app.model(UploadKind::AMP)->reloadData();
    m_app.m_ready = true;
    m_app.updateButtons();
    const bool back = std::exchange(m_unitReturning, false);
    const bool freed = std::exchange(m_unitWasInUse, false);
    for (UploadKind kind : {UploadKind::IR, UploadKind::AMP}) {
        const QString lost = std::exchange(m_lostAtRemoval[m_app.kindIndex(kind)], QString());
        if (unread.contains(SlotNames::kindName(kind)))
            m_app.showUnreadNames(kind, lost);
        else if (back)
            m_app.setStatus(kind, lost.isEmpty() ? BrindleAppDelegate::tr("The unit is back.") : BrindleAppDelegate::tr("The unit is back. %1").arg(lost), !lost.isEmpty());
        else if (!m_recordNotice.isEmpty())
            m_app.setStatus(kind, m_recordNotice, true);
        else if (freed)
            m_app.setStatus(kind, BrindleAppDelegate::tr("The unit is free now. Choose a slot, then load a file into it."));
        else
            m_app.setStatus(kind, BrindleAppDelegate::tr("Ready. Choose a slot, then load a file into it."));
    }
    emit m_app.ready();
}

void UnitAlerts::recordNotice(const QString& sentence)
{
    // Before start-up ends the notice waits, so "Ready" does not hide it.
    if (m_app.m_ready)
        m_app.setStatusOfBoth(sentence, true);
    else
        m_recordNotice = sentence;
}

void UnitAlerts::unitRemoved(const QList<int>& cutOff)
{
    if (m_app.quitting()) {
        exitProcess(); // the slot waited for was cut off: nothing is left to wait for
        return;
    }
    m_app.m_unitGone = true;
    m_unitReturning = false;
    // A modal loading window would stand in front of the alert.
    if (m_loadWindow && m_loadWindow->isVisible())
        m_loadWindow->hide();
    m_app.m_quit->closeQuestion();
    QStringList lines;
    for (int slot : cutOff) {
        lines << BrindleAppDelegate::tr("Slot %1 was not loaded.").arg(slot);
        // Said again once the unit is back, with what the batch did not send.
        const UploadKind kind = slot >= BrindleAppDelegate::kFirstAmpSlot ? UploadKind::AMP : UploadKind::IR;
        QString& lost = m_lostAtRemoval[m_app.kindIndex(kind)];
        lost = BrindleAppDelegate::tr("Slot %1 was not loaded: the unit was removed during its upload, and the slot may hold part of the new data. Load the file again.")
                   .arg(slot) + (lost.isEmpty() ? QString() : QLatin1Char(' ') + lost);
    }
    lines << BrindleAppDelegate::tr("Plug the unit in again and Brindle will carry on.");
    showUnitAlert(noUnitText(), lines.join(QLatin1Char('\n')), exitButtonText());
}

void UnitAlerts::batchCutOff(UploadKind kind, int, const QList<UploadBatch::NotSent>& notSent)
{
    if (!notSent.isEmpty())
        m_lostAtRemoval[m_app.kindIndex(kind)] = UploadBatch::notSentSentence(notSent);
}

void UnitAlerts::showUnitAlert(const QString& message, const QString& informative, const QString& button)
{
    if (m_unitAlert) // the first alert wins; its button ends the program, a unit that arrives closes it
        return;
    m_app.m_ready = false;
    m_app.updateButtons();
    m_app.setStatusOfBoth(BrindleAppDelegate::tr("The unit is not available."), true);
    auto* box = new QMessageBox(m_app.window());
    box->setIcon(QMessageBox::Critical);
    box->setWindowTitle(QStringLiteral("Brindle"));
    box->setText(message);
    box->setInformativeText(informative);
    box->addButton(button, QMessageBox::AcceptRole);
    box->setWindowModality(Qt::WindowModal);
    connect(box, &QMessageBox::finished, this, [] { exitProcess(); });
    m_unitAlert = box;
    box->open();
}

void UnitAlerts::dismissUnitAlert()
{
    if (!m_unitAlert)
        return;
    m_unitAlert->disconnect(this);
    m_unitAlert->hide();
    m_unitAlert->deleteLater();
    m_unitAlert = nullptr;
    m_openFailureShown = false;
}

UnitAlerts::UnitAlerts(BrindleAppDelegate& app) : m_app(app) {}

UnitAlerts::~UnitAlerts() = default;

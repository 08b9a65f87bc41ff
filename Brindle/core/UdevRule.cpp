/*
 * Prints the udev rule, installs it, checks whether it is there and words the advice about it.
 * Installing writes the rule file and then runs udevadm twice; root status, folder, program name
 * and the udevadm runner come in through one UdevRuleInstall, which systemUdevRuleInstall() fills
 * for the real system. The runner reports failure as text and success as an empty string, and the
 * installer relies on that. The advice and the refusal without root share installCommand(), so
 * both show the same command.
 */
#include "UdevRule.h"

#include "UdevRuleText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

#include <unistd.h>

// Its sentences, translated under a context of their own.
struct UdevText {
    Q_DECLARE_TR_FUNCTIONS(UdevText)
};

namespace {

constexpr int kUdevadmTimeoutMs = 30000;

// The two steps after writing the rule, as fixed argument lists: udev
// rereads its rules, then replays the hidraw add events so a unit that is
// already plugged in gets the new permissions.
const QStringList kReloadRules{QStringLiteral("control"), QStringLiteral("--reload-rules")};
const QStringList kTriggerHidraw{QStringLiteral("trigger"), QStringLiteral("--subsystem-match=hidraw")};

QString runUdevadmProcess(const QStringList& arguments)
{
    // Root's PATH may lack the sbin folders on some systems; udevadm lives
    // in one of these.
    QString udevadm = QStandardPaths::findExecutable(QStringLiteral("udevadm"));
    if (udevadm.isEmpty())
        udevadm = QStandardPaths::findExecutable(
            QStringLiteral("udevadm"),
            {QStringLiteral("/usr/bin"), QStringLiteral("/bin"), QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    if (udevadm.isEmpty())
        return UdevText::tr("udevadm not found");

    QProcess process;
    // Error output is merged into standard output, so readAll() below picks up udevadm's own
    // message too.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(udevadm, arguments);
    if (!process.waitForFinished(kUdevadmTimeoutMs)) {
        // The child is killed and then waited for, so that it is not still running when the
        // QProcess is destroyed. After a failed start both calls do nothing, and error() still
        // says FailedToStart.
        process.kill();
        process.waitForFinished();
        return process.error() == QProcess::FailedToStart ? UdevText::tr("udevadm could not be started")
                                                          : UdevText::tr("udevadm did not finish");
    }
    // Both are checked because the exit code means nothing after a crash.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        const QString output = QString::fromLocal8Bit(process.readAll()).trimmed();
        return output.isEmpty() ? UdevText::tr("udevadm failed with status %1").arg(process.exitCode()) : output;
    }
    return QString();
}

// The program as a shell word: a path with spaces or other special
// characters goes in single quotes, so the command can be pasted as it is.
QString shellWord(const QString& word)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./+-]+$"));
    if (plain.match(word).hasMatch())
        return word;
    QString quoted = word;
    // A single quote cannot stand inside single quotes, so each one closes the quoting, adds an
    // escaped quote and opens it again: it's becomes 'it'\''s'.
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString installCommand(const QString& program)
{
    return QStringLiteral("sudo %1 udev-rule --install").arg(shellWord(program));
}

}  // namespace

QString udevRuleText()
{
    return QString::fromUtf8(kUdevRuleSource);
}

QStringList udevRuleFolders()
{
    return {QStringLiteral("/usr/lib/udev/rules.d"), QStringLiteral("/etc/udev/rules.d")};
}

bool udevRuleInstalled(const QStringList& folders)
{
    for (const QString& folder : folders) {
        // isFile() follows links, so a link to /dev/null, the usual way to mask a rule, does not
        // count as installed.
        if (QFileInfo(QDir(folder).filePath(QLatin1String(kUdevRuleFileName))).isFile())
            return true;
    }
    return false;
}

QString permissionAdvice(bool ruleInstalled, const QString& program)
{
    if (ruleInstalled)
        return QStringLiteral(
            "The udev rule %1 is installed: unplug the unit and plug it in again. "
            "Over SSH, join the group plugdev first (sudo usermod -aG plugdev $USER) and log in again.")
            .arg(QLatin1String(kUdevRuleFileName));
    // The two-text form of arg() fills both places in one pass, so a percent sign in the program's
    // path is not taken for a place marker.
    return QStringLiteral(
               "Install the udev rule %1, then unplug the unit and plug it in again:\n"
               "    %2")
        .arg(QLatin1String(kUdevRuleFileName), installCommand(program));
}

QString permissionAdvice()
{
    return permissionAdvice(udevRuleInstalled(), brindleCommand());
}

QString brindleCommand()
{
    const QString name = QStringLiteral("brindle");
    if (!QCoreApplication::instance())
        return name;
    // Canonical paths resolve links, so a link on PATH that leads to this program counts as this
    // program and the short name is enough. With another brindle on PATH, or none, the full path
    // is given, so that the command shown names this very file.
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    const QString onPath = QStandardPaths::findExecutable(name);
    if (!onPath.isEmpty() && QFileInfo(onPath).canonicalFilePath() == self)
        return name;
    return self.isEmpty() ? name : self;
}

int printUdevRule(QTextStream& out)
{
    out << udevRuleText();
    out.flush();
    return 0;
}

UdevRuleInstall systemUdevRuleInstall()
{
    UdevRuleInstall how;
    // The effective user counts, so a run through sudo passes.
    how.asRoot = ::geteuid() == 0;
    how.folder = QStringLiteral("/etc/udev/rules.d");
    how.program = brindleCommand();
    how.runUdevadm = runUdevadmProcess;
    return how;
}

int installUdevRule(QTextStream& out, QTextStream& err, const UdevRuleInstall& how)
{
    if (!how.asRoot) {
        err << "Installing the udev rule needs root: " << installCommand(how.program) << '\n';
        err.flush();
        return 1;
    }

    const QString path = QDir(how.folder).filePath(QLatin1String(kUdevRuleFileName));
    QSaveFile file(path);
    const QByteArray text = udevRuleText().toUtf8();
    // The steps run left to right and the first failure ends the chain. The permissions (0644) are
    // set on the temporary file, so the rule already has them when commit() renames it into place;
    // until then an existing rule stays untouched.
    if (!QDir().mkpath(how.folder) || !file.open(QIODevice::WriteOnly) || file.write(text) != text.size() ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                             QFileDevice::ReadOther) ||
        !file.flush() || !file.commit()) { // a buffered write fails only when flushed
        err << "Could not write " << path << ": " << file.errorString() << '\n';
        err.flush();
        return 1;
    }
    out << "Wrote " << path << '\n';

    // The order matters: events replayed before the reload would be handled under the old rules. A
    // failure here returns 1 although the rule file is already in place.
    for (const QStringList& arguments : {kReloadRules, kTriggerHidraw}) {
        const QString failure = how.runUdevadm(arguments);
        if (!failure.isEmpty()) {
            // Flushed before the error is written, so that the "Wrote" line comes first when both
            // streams go to one terminal.
            out.flush();
            err << "udevadm " << arguments.join(QLatin1Char(' ')) << " failed: " << failure << '\n'
                << "The rule takes effect once udev runs again; then unplug the unit and plug it in again.\n";
            err.flush();
            return 1;
        }
    }
    out << "udev reloaded its rules: unplug the unit and plug it in again.\n";
    out.flush();
    return 0;
}

int installUdevRule(QTextStream& out, QTextStream& err)
{
    return installUdevRule(out, err, systemUdevRuleInstall());
}

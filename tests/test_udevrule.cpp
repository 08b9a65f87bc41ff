// The udev rule: the embedded text is the shipped file, the advice fits the
// user's case and is given once, and installing refuses without root and
// otherwise writes the rule and reloads udev in order.
#include "UdevRule.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

// A missing file and an empty one both give an empty array, so a test comparing two results must
// first know that one of them has content.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces what the file held; its folder must exist. A failed ASSERT returns from this helper
// only, and the calling test goes on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Two rule folders, as /usr/lib/udev/rules.d and /etc/udev/rules.d.
struct RuleFolders {
    QTemporaryDir root;
    // Initialised from root, so root has to stay declared above both paths.
    QString packaged = root.filePath("lib");
    QString local = root.filePath("etc");
    RuleFolders()
    {
        QDir().mkpath(packaged);
        QDir().mkpath(local);
    }
    QStringList both() const { return {packaged, local}; }
};

// An install into a temporary folder whose udevadm calls are recorded.
struct FakeInstall {
    QTemporaryDir root;
    QList<QStringList> udevadmCalls;
    QString udevadmFailure;  // what a failing udevadm answers
    QString out, err;
    // The streams write into the strings above, which must therefore be declared first.
    QTextStream outStream{&out}, errStream{&err};

    // The runner captures this object, so the returned value must not outlive it. The failure text
    // is read at each call, and an empty one means udevadm succeeded.
    UdevRuleInstall how(bool asRoot)
    {
        UdevRuleInstall h;
        h.asRoot = asRoot;
        // Nothing creates this folder beforehand, so a successful install has to make the whole
        // path.
        h.folder = root.filePath("etc/udev/rules.d");
        h.program = QStringLiteral("/opt/brindle/bin/brindle");
        h.runUdevadm = [this](const QStringList& arguments) {
            udevadmCalls.append(arguments);
            return udevadmFailure;
        };
        return h;
    }
    // The file name is spelled out instead of taken from kUdevRuleFileName, so changing the
    // constant alone makes the install tests fail.
    QString rulePath() const { return root.filePath("etc/udev/rules.d/70-brindle.rules"); }
};

}  // namespace

TEST(UdevRule, EmbeddedTextIsTheShippedFile)
{
    const QByteArray shipped = readFile(QStringLiteral(BRINDLE_SOURCE_DIR "/Resources/70-brindle.rules"));
    // Without this check an unreadable file would compare equal to an empty embedded text.
    ASSERT_FALSE(shipped.isEmpty());
    EXPECT_EQ(udevRuleText().toUtf8(), shipped);

    QString out;
    QTextStream stream(&out);
    EXPECT_EQ(printUdevRule(stream), 0);
    // Byte for byte, so printing may not add a heading or a final newline, and the output can be
    // redirected straight into a rule file.
    EXPECT_EQ(out.toUtf8(), shipped);
}

TEST(UdevRule, InstalledWhenTheFileIsInEitherFolder)
{
    RuleFolders folders;
    EXPECT_FALSE(udevRuleInstalled(folders.both()));

    writeFile(QDir(folders.local).filePath("69-other.rules"), "# not ours\n");
    EXPECT_FALSE(udevRuleInstalled(folders.both()));

    for (const QString& folder : {folders.packaged, folders.local}) {
        const QString path = QDir(folder).filePath(kUdevRuleFileName);
        writeFile(path, udevRuleText().toUtf8());
        EXPECT_TRUE(udevRuleInstalled(folders.both())) << folder.toStdString();
        // Removed before the next pass, so that each folder is shown to be enough without the
        // other.
        QFile::remove(path);
    }
    // A folder of that name is not the rule.
    QDir().mkpath(QDir(folders.local).filePath(kUdevRuleFileName));
    EXPECT_FALSE(udevRuleInstalled(folders.both()));
}

TEST(UdevRule, AdviceWithTheRuleInstalledIsToReplug)
{
    const QString advice = permissionAdvice(true, QStringLiteral("brindle"));
    EXPECT_EQ(advice.count(QStringLiteral("unplug the unit and plug it in again")), 1) << advice.toStdString();
    EXPECT_TRUE(advice.contains(QStringLiteral("plugdev")));
    // With the rule in place, another install would not help; the advice must not send the user
    // there.
    EXPECT_FALSE(advice.contains(QStringLiteral("--install")));
    EXPECT_FALSE(advice.contains(QStringLiteral("README")));
}

TEST(UdevRule, AdviceWithoutTheRuleGivesTheCommandOnce)
{
    struct Case {
        QString program;
        QString command;  // as the user pastes it into a shell
    };
    // Plain paths stay bare and a space brings single quotes. A quote inside the path closes the
    // quoting, adds an escaped quote and reopens it: /tmp/it's/brindle becomes
    // '/tmp/it'\''s/brindle'. The backslash is doubled here for C++.
    const Case cases[] = {
        {"brindle", "sudo brindle udev-rule --install"},
        {"/home/me/brindle/build/Brindle/brindle", "sudo /home/me/brindle/build/Brindle/brindle udev-rule --install"},
        {"/home/me/My Apps/brindle", "sudo '/home/me/My Apps/brindle' udev-rule --install"},
        {"/tmp/it's/brindle", "sudo '/tmp/it'\\''s/brindle' udev-rule --install"},
    };
    for (const Case& c : cases) {
        const QString advice = permissionAdvice(false, c.program);
        EXPECT_EQ(advice.count(c.command), 1) << advice.toStdString();
        EXPECT_EQ(advice.count(QStringLiteral("unplug the unit and plug it in again")), 1);
        EXPECT_FALSE(advice.contains(QStringLiteral("README")));
    }
}

TEST(UdevRule, InstallWithoutRootRefusesAndSaysHow)
{
    FakeInstall install;
    EXPECT_EQ(installUdevRule(install.outStream, install.errStream, install.how(false)), 1);
    // The command is built from the program path given in how(), so it can be pasted as it stands
    // even when the program is not on root's PATH.
    EXPECT_TRUE(install.err.contains(QStringLiteral("sudo /opt/brindle/bin/brindle udev-rule --install")))
        << install.err.toStdString();
    EXPECT_TRUE(install.out.isEmpty());
    EXPECT_FALSE(QFile::exists(install.rulePath()));
    EXPECT_TRUE(install.udevadmCalls.isEmpty());
}

TEST(UdevRule, InstallAsRootWritesTheRuleThenReloadsAndTriggers)
{
    FakeInstall install;
    EXPECT_EQ(installUdevRule(install.outStream, install.errStream, install.how(true)), 0) << install.err.toStdString();
    EXPECT_EQ(readFile(install.rulePath()), udevRuleText().toUtf8());
    // udev acts on this file as root, so group and others must not be able to write it.
    EXPECT_EQ(QFile(install.rulePath()).permissions() & (QFile::WriteGroup | QFile::WriteOther), 0);
    // Reloading comes first: a trigger replays device events, which would otherwise be handled
    // under the old rules.
    const QList<QStringList> expected{{"control", "--reload-rules"}, {"trigger", "--subsystem-match=hidraw"}};
    EXPECT_EQ(install.udevadmCalls, expected);
    EXPECT_TRUE(install.out.contains(QStringLiteral("unplug the unit and plug it in again")));
    EXPECT_TRUE(install.err.isEmpty());

    // Installing again replaces the file and succeeds the same way.
    writeFile(install.rulePath(), "# stale\n");
    // This run adds its own calls to udevadmCalls, which is why the list is compared before it.
    EXPECT_EQ(installUdevRule(install.outStream, install.errStream, install.how(true)), 0);
    EXPECT_EQ(readFile(install.rulePath()), udevRuleText().toUtf8());
}

TEST(UdevRule, InstallReportsAFailingUdevadm)
{
    FakeInstall install;
    install.udevadmFailure = QStringLiteral("Failed to send reload request: No such file or directory");
    EXPECT_EQ(installUdevRule(install.outStream, install.errStream, install.how(true)), 1);
    // The rule is in place; only the reload failed, and it stops there.
    EXPECT_EQ(readFile(install.rulePath()), udevRuleText().toUtf8());
    // The recorder notes a call before answering it, so a size of 1 means the reload was tried and
    // the trigger was not.
    EXPECT_EQ(install.udevadmCalls.size(), 1);
    EXPECT_TRUE(install.err.contains(install.udevadmFailure)) << install.err.toStdString();
}

TEST(UdevRule, InstallReportsAnUnwritableFolder)
{
    FakeInstall install;
    UdevRuleInstall how = install.how(true);
    // A file where the folder should be.
    writeFile(install.root.filePath("etc"), "");
    // A regular file in the path blocks creating the folder even when the tests run as root, which
    // permission bits would not do.
    EXPECT_EQ(installUdevRule(install.outStream, install.errStream, how), 1);
    EXPECT_TRUE(install.err.contains(QStringLiteral("Could not write"))) << install.err.toStdString();
    EXPECT_TRUE(install.udevadmCalls.isEmpty());
}

// The real runner: udevadm found on PATH, run with the fixed arguments, its
// failure output passed on.
TEST(UdevRule, SystemRunnerRunsUdevadmFromPath)
{
    QTemporaryDir bin;
    const QString calls = bin.filePath("calls");
    writeFile(bin.filePath("udevadm"),
              QStringLiteral("#!/bin/sh\n"
                             "echo \"$@\" >> '%1'\n"
                             "[ \"$1\" = trigger ] && { echo 'Failed to scan devices: Read-only file system' >&2; exit 1; }\n"
                             "exit 0\n")
                  .arg(calls)
                  .toUtf8());
    // A newly written file is not executable, so this must come before the first run.
    QFile(bin.filePath("udevadm")).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray savedPath = qgetenv("PATH");
    // PATH belongs to the whole process. The checks up to its restoration are EXPECTs, since a
    // failing ASSERT would return early and leave later tests with this PATH.
    qputenv("PATH", bin.path().toLocal8Bit());

    const UdevRuleInstall system = systemUdevRuleInstall();
    EXPECT_EQ(system.folder, QStringLiteral("/etc/udev/rules.d"));
    EXPECT_EQ(system.runUdevadm({"control", "--reload-rules"}), QString());
    // The runner returns what udevadm wrote to stderr without the newline that echo adds.
    EXPECT_EQ(system.runUdevadm({"trigger", "--subsystem-match=hidraw"}),
              QStringLiteral("Failed to scan devices: Read-only file system"));
    qputenv("PATH", savedPath);
    // The script appends one line per call, so this shows both the arguments and their order.
    EXPECT_EQ(readFile(calls), QByteArray("control --reload-rules\ntrigger --subsystem-match=hidraw\n"));
}

// The udev rule that lets users open the unit's hidraw node: its text (the
// shipped Resources/70-brindle.rules, embedded at build time), whether it is
// installed, what a user who may not open the unit should do, and the
// `brindle udev-rule` actions that print or install it.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QTextStream;

inline constexpr char kUdevRuleFileName[] = "70-brindle.rules";

// The rules file exactly as shipped.
QString udevRuleText();

// Where packages (/usr/lib/udev/rules.d) and administrators (/etc/udev/rules.d)
// put rules.
QStringList udevRuleFolders();

// True when 70-brindle.rules exists in one of `folders`.
bool udevRuleInstalled(const QStringList& folders = udevRuleFolders());

// What to do when the unit is connected but this user may not open it, said
// once: with the rule installed, replug the unit; without it, the commands
// that install it, naming `program` as the user would type it.
QString permissionAdvice(bool ruleInstalled, const QString& program);
// The same for this machine and this running program.
QString permissionAdvice();

// How this program is typed: "brindle" when that is what PATH finds, else
// its full path (a build from source).
QString brindleCommand();

// `brindle udev-rule --print`: the rule on `out`; returns exit status 0.
int printUdevRule(QTextStream& out);

// What `installUdevRule` acts on; tests replace the root check, the folder
// and the udevadm runner.
struct UdevRuleInstall {
    bool asRoot = false;
    QString folder;
    QString program;  // how the refusal names this program
    // Runs udevadm with `arguments`; returns an empty string on success,
    // else what went wrong.
    std::function<QString(const QStringList& arguments)> runUdevadm;
};

// The real thing: the effective user, /etc/udev/rules.d and udevadm.
UdevRuleInstall systemUdevRuleInstall();

// `brindle udev-rule --install`: writes the rule into the folder, reloads
// udev's rules and re-triggers hidraw devices. Without root it refuses and
// says how to run it. Returns 0 when all is done, else 1.
int installUdevRule(QTextStream& out, QTextStream& err, const UdevRuleInstall& how);
int installUdevRule(QTextStream& out, QTextStream& err);

/*
 * Reads the command line, checks it and passes control to one run function per command. Tables of
 * commands, options and the commands each option belongs to feed the parser, the help, the checks
 * and the lists for shell completion. runCommandLine answers help, version and completion first,
 * then fills CliOptions, turns away misplaced or contradictory options, and only then calls the
 * command. The texts in the tables are English and are translated when shown, except in the
 * completion lists, which take them as they stand. The printing helpers are used by the other
 * commands as well.
 */
#include "CliCommands.h"
#include "Translations.h"

#include "AboutText.h"
#include "ShownText.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

// What each command takes and does, for --help, "brindle help COMMAND" and
// the shell completion.
struct CommandHelp {
    // Compared exactly, with case, by commandHelp(), and repeated in kBelonging; a renamed command
    // has to be changed in both tables and in runCommandLine.
    const char* name;
    // Not marked for translation as a whole: only the words in capitals known to
    // withPlaceholders() change with the language.
    const char* usage;
    // Starts in lower case and has no full stop, because the command list shows it as it is and
    // printCommandHelp adds both.
    const char* summary;
    // Wrapped by hand with line breaks, and printed without further wrapping.
    const char* details;
    // Used for completion, not for checking what was typed. A row may leave it out when the
    // command takes no argument.
    ArgumentKind first = ArgumentKind::None;  // its first argument
    // For load-ir the first is a slot and the rest are WAV files; for clear-ir both are slots.
    ArgumentKind rest = ArgumentKind::None;   // the ones after it
};

// The order here is the order in the help. QT_TRANSLATE_NOOP only marks a text for the
// translators; helpText() looks it up later under the same context, so the two must agree. A new
// command also needs its branch in runCommandLine and its name in the text for the positional
// argument there.
const CommandHelp kCommandHelp[] = {
    {"list", "list [--long|--json]", QT_TRANSLATE_NOOP("CommandHelp", "print the 20 slot labels: IR 27-36, then AMP 56-65"),
     QT_TRANSLATE_NOOP("CommandHelp", "Prints one line per slot, IR slots 27-36 first, then AMP slots 56-65. A table the unit\n"
     "did not send shows its slot numbers only, with a warning on stderr (status 5).\n"
     "--long adds what this computer's record says each slot holds (source file, date).\n"
     "--json prints one JSON array: kind, slot, label, source {file, sha256, loaded} or\n"
     "null, shaping {fade, level, fit, channel} or null, changed_outside. A slot whose upload or\n"
     "clearing did not end well is unknown (source null): load it again.")},
    {"load-ir", "load-ir SLOT FILE...", QT_TRANSLATE_NOOP("CommandHelp", "load WAV impulse responses into SLOT, SLOT+1, ... (27-36)"),
     QT_TRANSLATE_NOOP("CommandHelp", "Every file is checked before anything is sent; one refused file and nothing is sent\n"
     "(status 1). After the uploads the slot names are read back from the unit and compared\n"
     "with the names sent (status 6 when they differ); --no-verify leaves that out (never\n"
     "after an upload that stalled).\n"
     "--channel picks the channel of a stereo file: 1 (the default), 2, or mix (the mean of both).\n"
     "Options: --name NAME (one file only), --fade, --fit, --level peak|energy|loudness, --channel 1|2|mix, --no-verify,\n"
     "--quiet. --level loudness scales the points so the Drive phrase through them plays at -18 LUFS."),
     ArgumentKind::IrSlot, ArgumentKind::WavFile},
    {"load-amp", "load-amp SLOT FILE...", QT_TRANSLATE_NOOP("CommandHelp", "load amp model files into SLOT, SLOT+1, ... (56-65)"),
     QT_TRANSLATE_NOOP("CommandHelp", "As load-ir, for .amp model files. Options: --name NAME (one file only), --no-verify, --quiet."),
     ArgumentKind::AmpSlot, ArgumentKind::AmpFile},
    {"clear-ir", "clear-ir SLOT...", QT_TRANSLATE_NOOP("CommandHelp", "clear IR slots (no confirmation)"),
     QT_TRANSLATE_NOOP("CommandHelp", "Sends a clearing for each slot, then reads the names back: a slot is reported cleared\n"
     "once the unit reads it as empty (status 6 when one does not)."),
     ArgumentKind::IrSlot, ArgumentKind::IrSlot},
    {"save-setup", "save-setup FILE", QT_TRANSLATE_NOOP("CommandHelp", "save what every slot holds to a setup file"),
     QT_TRANSLATE_NOOP("CommandHelp", "Writes a setup (a zip archive) with the exact data Brindle sent to each slot whose content\n"
     "this computer's record knows. Slots it cannot hold (changed outside Brindle, never loaded\n"
     "here, an upload that did not finish) are named on stderr with the reason, and listed in\n"
     "the setup by label only. --with-originals keeps the source files too, when they are still\n"
     "there unchanged, and says which it could not keep and why. An existing FILE is replaced only\n"
     "once the whole setup is written; when it cannot be, it stays as it was (status 8).\n"
     "Options: --with-originals."),
     ArgumentKind::SetupFile},
    {"restore-setup", "restore-setup FILE", QT_TRANSLATE_NOOP("CommandHelp", "load a setup's slots back into the unit"),
     QT_TRANSLATE_NOOP("CommandHelp", "The setup is checked whole before anything is sent (status 1 when it is refused). Every slot\n"
     "the setup holds is loaded (the unit tells only names, and another computer may have put other\n"
     "data under the same name); slots not in the setup are left as they are. Then the names are\n"
     "read back and compared (status 6 when they differ).\n"
     "--changed-only skips the slots whose recorded content and name match the setup's (their\n"
     "content is not checked); --all loads every slot, as without it; --dry-run prints the plan\n"
     "(slot, load or skip, the names) and sends nothing; --no-verify leaves out the read-back; --quiet."),
     ArgumentKind::SetupFile},
    {"rename", "rename SLOT NAME", QT_TRANSLATE_NOOP("CommandHelp", "load a slot's recorded data again under a new name"),
     QT_TRANSLATE_NOOP("CommandHelp", "The slot (27-36 or 56-65) gets the same data again under NAME, made by the same rules as\n"
     "a file's name. A slot whose content is not known here is refused (status 1).\n"
     "Options: --no-verify, --quiet."),
     ArgumentKind::AnySlot, ArgumentKind::Text},
    {"reload", "reload SLOT...", QT_TRANSLATE_NOOP("CommandHelp", "put the recorded data back into slots"),
     QT_TRANSLATE_NOOP("CommandHelp", "Loads each slot with what this computer's record says Brindle last loaded into it, also\n"
     "over a change made outside Brindle. A slot with nothing recorded is refused (status 1).\n"
     "Options: --no-verify, --quiet."),
     ArgumentKind::AnySlot, ArgumentKind::AnySlot},
    {"history", "history SLOT", QT_TRANSLATE_NOOP("CommandHelp", "list what a slot held, newest first"),
     QT_TRANSLATE_NOOP("CommandHelp", "Lists the last ten contents this computer's record knows the slot (27-36 or 56-65) held,\n"
     "newest first: the file, its shaping, the date, and whether an undo put it back; a clearing\n"
     "is one too. The first line is the slot's content now."),
     ArgumentKind::AnySlot},
    {"undo", "undo SLOT", QT_TRANSLATE_NOOP("CommandHelp", "put back what a slot held before its current content"),
     QT_TRANSLATE_NOOP("CommandHelp", "Loads the content the slot held before the current one back (after a clearing: what it held\n"
     "before; before a clearing: clears it again), then reads the names back. After an upload that\n"
     "did not finish, the last content known is put back. An undo is an entry of the history of its\n"
     "own, so a second undo puts back what the first replaced. Nothing in the history: status 1.\n"
     "Options: --no-verify, --quiet."),
     ArgumentKind::AnySlot},
    {"check", "check FILE... [--export OUT]", QT_TRANSLATE_NOOP("CommandHelp", "check files without a unit and say what would be sent"),
     QT_TRANSLATE_NOOP("CommandHelp", "Needs no unit. Reports go to stdout, refusals to stderr (status 1 when one is refused).\n"
     "--export OUT writes the 512 points exactly as they would be sent (24-bit mono WAV at\n"
     "44100 Hz) to OUT; with several files OUT is an existing folder, and each file gets its\n"
     "base name with \".wav\" there. An input is never overwritten.\n"
     "--json prints one JSON array instead, an object per file (the manual page lists its fields).\n"
     "Of a file longer than 10 s the first 10 s are analysed (match figures, fit, onset), and\n"
     "check says so; the points sent are the same whatever the length.\n"
     "loudness: is the Drive phrase's loudness through the 512 points and through the whole file.\n"
     "Options: --fade, --fit, --level peak|energy|loudness, --channel 1|2|mix, --export OUT, --json."),
     ArgumentKind::AnyFile, ArgumentKind::AnyFile},
    {"library", "library ACTION [ARGUMENTS]", QT_TRANSLATE_NOOP("CommandHelp", "keep an index of the IR files in your folders: search, tag and list them"),
     QT_TRANSLATE_NOOP("CommandHelp", "Needs no unit. The index lives in your data folder; every WAV file in the folders added\n"
     "(and in the folders inside them) is listed, files that are not usable IRs with their reason.\n"
     "  library add DIR...           adds folders and scans them before it ends\n"
     "  library remove DIR           forgets a folder and its files\n"
     "  library scan                 looks again: analyses new and changed files, drops vanished ones\n"
     "  library list                 one line per file; --json prints one JSON array (the manual page\n"
     "                               lists its fields); --search TEXT, --tag TAG, --favourites and\n"
     "                               --refused narrow it\n"
     "  library tag FILE TAG...      gives a file tags of your own (untag takes them away)\n"
     "  library favourite FILE       marks a favourite (--off unmarks it)\n"
     "A folder that is not there (an unplugged drive) keeps its files, marked missing.\n"
     "Options: --json, --search TEXT, --tag TAG, --favourites, --refused, --off, --quiet."),
     ArgumentKind::LibraryAction, ArgumentKind::WavFile},
    {"render", "render FILE -o OUT.wav", QT_TRANSLATE_NOOP("CommandHelp", "write a guitar phrase played through an IR to a WAV file"),
     QT_TRANSLATE_NOOP("CommandHelp", "Writes what the window's Play plays, once: the phrase convolved from silence with the 512\n"
     "points the unit would get (shaped by --fade, --fit, --level and --channel as for load-ir), or\n"
     "with --whole the whole file taken to 44100 Hz keeping its sample values, as long as the phrase,\n"
     "24-bit mono at 44100 Hz, clipped at full scale. It is matched to -18 LUFS for listening;\n"
     "--no-match keeps the raw level. --phrase drive (the default) or clean picks a built-in phrase;\n"
     "--input DI.wav plays a recording instead (any rate, stereo mixed, its first 30 s).\n"
     "Options: --fade, --fit, --level peak|energy|loudness, --channel 1|2|mix, --whole,\n"
     "--phrase clean|drive, --input DI.wav, --no-match, -o OUT.wav."),
     ArgumentKind::WavFile},
    {"play", "play FILE", QT_TRANSLATE_NOOP("CommandHelp", "play a guitar phrase through an IR on the sound output"),
     QT_TRANSLATE_NOOP("CommandHelp", "Plays what render would write, once, through the desktop's sound server; Ctrl+C stops\n"
     "(status 7). Without a sound server or device it says so and ends with status 9.\n"
     "Options: --fade, --fit, --level peak|energy|loudness, --channel 1|2|mix, --whole,\n"
     "--phrase clean|drive, --input DI.wav, --no-match, --quiet."),
     ArgumentKind::WavFile},
    {"udev-rule", "udev-rule [--print|--install]", QT_TRANSLATE_NOOP("CommandHelp", "print the udev rule that lets users open the unit, or install it"),
     QT_TRANSLATE_NOOP("CommandHelp", "--print (the default) prints the rule; --install writes it into /etc/udev/rules.d and\n"
     "reloads udev (as root).")},
    {"help", "help [COMMAND]", QT_TRANSLATE_NOOP("CommandHelp", "explain one command"), QT_TRANSLATE_NOOP("CommandHelp", "Explains COMMAND, or lists the commands."), ArgumentKind::Command},
};

// Every option: its names, its value (none for a flag; "peak|energy" lists
// the values it takes) and what it does.
struct OptionHelp {
    // Must not be nullptr: parserOption reads its first character to see whether there is a short
    // name.
    const char* shortName;  // "" for none
    const char* longName;
    // Does two jobs: it is shown in the help, and a text with "|" is split into the values offered
    // for completion.
    const char* valueName;  // nullptr for a flag
    const char* description;
    // Needed only where valueName is a single word such as "OUT", which does not say what to
    // complete.
    ArgumentKind value = ArgumentKind::None;  // what the value is, when it is not one of a list
};

// An option that runCommandLine asks for by name must have a row here. For a name it does not
// know, QCommandLineParser prints a warning and answers as if the option had not been given.
const OptionHelp kOptionHelp[] = {
    {"h", "help", nullptr, QT_TRANSLATE_NOOP("OptionHelp", "Show this help and exit.")},
    {"", "version", nullptr, QT_TRANSLATE_NOOP("OptionHelp", "Show the version and exit.")},
    {"", "completion", "bash|zsh|fish", QT_TRANSLATE_NOOP("OptionHelp", "Print the shell completion script for bash, zsh or fish and exit.")},
    {"q", "quiet", nullptr, QT_TRANSLATE_NOOP("OptionHelp", "No progress lines while loading.")},
    {"", "name", "NAME", QT_TRANSLATE_NOOP("OptionHelp", "The slot name for a single file (at most 10 characters)."), ArgumentKind::Text},
    {"", "fade", nullptr, QT_TRANSLATE_NOOP("OptionHelp", "load-ir: fade out the last 64 of the 512 points.")},
    {"", "fit", nullptr, QT_TRANSLATE_NOOP("OptionHelp", "load-ir, check: fit the whole IR into the 512 points (minimum phase and a fit of its smoothed response).")},
    {"", "level", "peak|energy|loudness", QT_TRANSLATE_NOOP("OptionHelp", "load-ir, check, render, play: level the points: peak (-1 dBFS), energy, or loudness (the Drive phrase at -18 LUFS).")},
    {"", "channel", "1|2|mix", QT_TRANSLATE_NOOP("OptionHelp", "load-ir, check: the channel of a stereo file: 1 (the default), 2 or mix.")},
    {"", "export", "OUT", QT_TRANSLATE_NOOP("OptionHelp", "check: write the 512 points as sent to a WAV file (a folder for several files)."), ArgumentKind::WavFile},
    {"", "whole", nullptr, QT_TRANSLATE_NOOP("OptionHelp", "render, play: play through the whole file instead of the 512 points.")},
    {"", "phrase", "clean|drive", QT_TRANSLATE_NOOP("OptionHelp", "render, play: the built-in phrase to play: drive (the default) or clean.")},
    {"", "input", "DI.wav", QT_TRANSLATE_NOOP("OptionHelp", "render, play: play this recording instead of a built-in phrase."), ArgumentKind::WavFile},
    {"", "no-match", nullptr, QT_TRANSLATE_NOOP("OptionHelp", "render, play: keep the raw level instead of matching it to -18 LUFS.")},
    {"o", "output", "OUT.wav", QT_TRANSLATE_NOOP("OptionHelp", "render: the WAV file to write."), ArgumentKind::WavFile},
    {"", "no-verify", nullptr, QT_TRANSLATE_NOOP("OptionHelp", "Do not read the names back after loading.")},
    {"", "with-originals", nullptr, QT_TRANSLATE_NOOP("OptionHelp", "save-setup: keep the source files in the setup.")},
    {"", "dry-run", nullptr, QT_TRANSLATE_NOOP("OptionHelp", "restore-setup: print the plan, send nothing.")},
    {"", "all", nullptr, QT_TRANSLATE_NOOP("OptionHelp", "restore-setup: load every slot of the setup (as without it).")},
    {"", "changed-only", nullptr, QT_TRANSLATE_NOOP("OptionHelp", "restore-setup: skip the slots whose recorded content and name match.")},
    {"", "long", nullptr, QT_TRANSLATE_NOOP("OptionHelp", "list: start with the unit's identity and add each slot's source file and date.")},
    {"", "json", nullptr, QT_TRANSLATE_NOOP("OptionHelp", "list, check, library list: print a JSON array.")},
    {"", "search", "TEXT", QT_TRANSLATE_NOOP("OptionHelp", "library list: only files whose name, folder or tags hold every word of TEXT."), ArgumentKind::Text},
    {"", "tag", "TAG", QT_TRANSLATE_NOOP("OptionHelp", "library list: only files with the tag TAG."), ArgumentKind::Text},
    {"", "favourites", nullptr, QT_TRANSLATE_NOOP("OptionHelp", "library list: only favourites.")},
    {"", "refused", nullptr, QT_TRANSLATE_NOOP("OptionHelp", "library list: only files that are not usable IRs, with the reason.")},
    {"", "off", nullptr, QT_TRANSLATE_NOOP("OptionHelp", "library favourite: no longer a favourite.")},
    {"", "print", nullptr, QT_TRANSLATE_NOOP("OptionHelp", "udev-rule: print the rule (the default).")},
    {"", "install", nullptr, QT_TRANSLATE_NOOP("OptionHelp", "udev-rule: install the rule (as root).")},
};

// Options that act alone (they print something and exit), for the
// completion: offered before a command only.
const char* const kStandaloneOptions[] = {"version", "completion"};

// Options that belong to some commands only, with the sentence that says
// so. An option in no row goes with any command.
struct OptionBelonging {
    // Options in one row share their commands and their sentence; each name is the long one from
    // kOptionHelp, without dashes.
    const char* options;   // long names, separated by spaces
    const char* commands;  // the commands they belong to, separated by spaces
    // Shown as the whole usage error, so it has to name the same commands as the column before it.
    const char* sentence;
};

// Rows are tried from the top, and the first misplaced option found decides the sentence. Only the
// command is looked at, not its action: --json passes here for any library action. An option in no
// row, such as --quiet, is accepted everywhere.
const OptionBelonging kBelonging[] = {
    {"fade fit level", "load-ir check render play", QT_TRANSLATE_NOOP("OptionHelp", "--fade, --fit and --level belong to load-ir, check, render and play.")},
    {"channel", "load-ir check render play", QT_TRANSLATE_NOOP("OptionHelp", "--channel belongs to load-ir, check, render and play.")},
    {"whole phrase input no-match", "render play", QT_TRANSLATE_NOOP("OptionHelp", "--whole, --phrase, --input and --no-match belong to render and play.")},
    {"output", "render", QT_TRANSLATE_NOOP("OptionHelp", "-o belongs to render.")},
    {"export", "check", QT_TRANSLATE_NOOP("OptionHelp", "--export belongs to check.")},
    {"print install", "udev-rule", QT_TRANSLATE_NOOP("OptionHelp", "--print and --install belong to udev-rule.")},
    {"name", "load-ir load-amp", QT_TRANSLATE_NOOP("OptionHelp", "--name belongs to load-ir and load-amp.")},
    {"no-verify", "load-ir load-amp restore-setup rename reload undo", QT_TRANSLATE_NOOP("OptionHelp", "--no-verify belongs to load-ir, load-amp, restore-setup, rename, reload and undo.")},
    {"with-originals", "save-setup", QT_TRANSLATE_NOOP("OptionHelp", "--with-originals belongs to save-setup.")},
    {"dry-run", "restore-setup", QT_TRANSLATE_NOOP("OptionHelp", "--dry-run belongs to restore-setup.")},
    {"all", "restore-setup", QT_TRANSLATE_NOOP("OptionHelp", "--all belongs to restore-setup.")},
    {"changed-only", "restore-setup", QT_TRANSLATE_NOOP("OptionHelp", "--changed-only belongs to restore-setup.")},
    {"long", "list", QT_TRANSLATE_NOOP("OptionHelp", "--long belongs to list.")},
    {"json", "list check library", QT_TRANSLATE_NOOP("OptionHelp", "--json belongs to list, check and library list.")},
    {"search tag favourites refused off", "library", QT_TRANSLATE_NOOP("OptionHelp", "--search, --tag, --favourites, --refused and --off belong to library.")},
};

// Splits the space-separated columns of kBelonging; extra spaces give no empty entries.
QStringList words(const char* text)
{
    return QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts);
}

// The words that stand for what the user types, in the user's language
// (listed for the translators; withPlaceholders looks them up by name).
[[maybe_unused]] const char* const kPlaceholders[] = {
    QT_TRANSLATE_NOOP("Placeholder", "SLOT"), QT_TRANSLATE_NOOP("Placeholder", "FILE"), QT_TRANSLATE_NOOP("Placeholder", "NAME"),
    QT_TRANSLATE_NOOP("Placeholder", "OUT"), QT_TRANSLATE_NOOP("Placeholder", "COMMAND"),
};

// `text` with each placeholder ("SLOT FILE...") as the user's language says it.
QString withPlaceholders(const QString& text)
{
    // Whole words only: OUT matches in "OUT.wav", since a full stop ends a word, but not in
    // "OUTPUT". Built once and kept, as this runs for each text of the help.
    static const QRegularExpression word(QStringLiteral("\\b(SLOT|FILE|NAME|OUT|COMMAND)\\b"));
    QString out;
    // Where the text not yet copied begins. For "rename SLOT NAME" it goes from 0 to 11 after SLOT
    // and to 16 after NAME.
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : word.globalMatch(text)) {
        out += text.mid(from, match.capturedStart() - from);
        // The matched word is itself the key for the lookup; without a translation it comes back
        // unchanged.
        out += QCoreApplication::translate("Placeholder", match.captured().toLatin1().constData());
        from = match.capturedEnd();
    }
    // Adds what follows the last match, which is the whole text when there was none.
    return out + text.mid(from);
}

// A text of the tables above in the user's language, its placeholders too.
QString helpText(const char* context, const char* text)
{
    // The translation has to come first: the tables' English text is the lookup key, and replacing
    // words in it beforehand would make the lookup fail.
    return withPlaceholders(QCoreApplication::translate(context, text));
}

QCommandLineOption parserOption(const OptionHelp& help)
{
    QStringList names;
    // An empty name is not a valid option name in Qt, so it is left out of the list.
    if (*help.shortName)
        names << QString::fromLatin1(help.shortName);
    names << QString::fromLatin1(help.longName);
    // Without a value name the option is a flag, and the parser refuses a value given to it.
    if (!help.valueName)
        return QCommandLineOption(names, helpText("OptionHelp", help.description));
    // The value name is what makes the option take a value. The parser does not compare the value
    // with a list such as "1|2|mix"; runCommandLine does that.
    return QCommandLineOption(names, helpText("OptionHelp", help.description), withPlaceholders(QString::fromLatin1(help.valueName)));
}

// Gives a pointer into the static table, so it stays valid and is not to be deleted; nullptr when
// there is no such command.
const CommandHelp* commandHelp(const QString& name)
{
    for (const CommandHelp& each : kCommandHelp)
        if (name == QLatin1String(each.name))
            return &each;
    return nullptr;
}

// The numbers are written out by hand, so a change to the kExit constants has to be repeated here.
const char* const kStatuses = QT_TRANSLATE_NOOP("CommandHelp",
    "Exit status:\n"
    "  0  done (and, where names were read back, they match)\n"
    "  1  a file, setup or name was refused: nothing was sent\n"
    "  2  usage error (also: the window asked for without a graphical session)\n"
    "  3  no unit found, or found but not openable\n"
    "  4  the unit is in use by another program\n"
    "  5  the unit stopped answering, was removed, or its names could not be read\n"
    "  6  sent, but the names read back do not match what was sent\n"
    "  7  interrupted (Ctrl+C, SIGTERM; a batch first finishes the slot being loaded)\n"
    "  8  a file could not be written; the earlier file is kept (the record: nothing was sent)\n"
    "  9  no sound output (play: no sound server or device)");

QString commandsText()
{
    // The text is built afresh on each call, because the language is known only once the
    // translations are installed.
    QString text = QCoreApplication::translate("CommandHelp", "Commands:") + u'\n';
    // The summaries line up two spaces after the longest usage, as the language writes it.
    QStringList usages;
    // Widths are measured on the translated usages, since a translated placeholder can be longer
    // or shorter than the English word.
    qsizetype width = 0;
    for (const CommandHelp& each : kCommandHelp) {
        usages << withPlaceholders(QString::fromLatin1(each.usage));
        // The 2 is the gap after the longest usage. In English that is the one of udev-rule with
        // 29 characters, which makes the column 31 wide.
        width = std::max(width, usages.last().size() + 2);
    }
    // A negative field width aligns to the left, so the 20 characters of the usage of list are
    // followed by 11 spaces. `usages` was filled in table order, which is why the same index finds
    // the summary.
    for (qsizetype i = 0; i < usages.size(); ++i)
        text += QStringLiteral("  %1%2\n").arg(usages[i], -static_cast<int>(width)).arg(helpText("CommandHelp", kCommandHelp[i].summary));
    text += u'\n' + withPlaceholders(QCoreApplication::translate("CommandHelp",
                             "Without a command, Brindle opens its window. While the window holds the unit,\n"
                             "list, load-ir, load-amp, clear-ir, save-setup, restore-setup, rename, reload,\n"
                             "history and undo are carried out by the window.\n"
                             "BRINDLE_HID=virtual uses the built-in virtual unit instead of a USB unit.\n"
                             "“brindle help COMMAND” or “brindle COMMAND --help” explains one command."))
            + QStringLiteral("\n\n");
    // The status list closes the text; as it is part of the description, it stands above the
    // parser's own list of options.
    return text + helpText("CommandHelp", kStatuses);
}

int printCommandHelp(const CommandHelp& help)
{
    QString summary = helpText("CommandHelp", help.summary);
    // Only the first letter changes: "clear IR slots" becomes "Clear IR slots", and the pattern
    // below adds the full stop.
    summary.replace(0, 1, summary.left(1).toUpper());
    // The three texts go in with one arg() call, which replaces all markers in a single pass; a
    // percent sign with a digit in a help text is therefore not taken for a marker.
    printLine(QCoreApplication::translate("CommandHelp", "Usage: brindle %1\n\n%2.\n\n%3")
                  .arg(withPlaceholders(QString::fromLatin1(help.usage)), summary, helpText("CommandHelp", help.details)));
    return kExitDone;
}

// The parser's help, whose usage line names the program as it is typed
// ("brindle"), not by the path it was started from.
QString programHelp(const QCommandLineParser& parser)
{
    QString text = parser.helpText();
    // The search below is limited to the first line, so the same text further down in the help is
    // left alone.
    const qsizetype endOfLine = text.indexOf(u'\n');
    // value(0) gives an empty string if there are no arguments at all, where first() would be an
    // error.
    const QString started = QCoreApplication::arguments().value(0);
    // An empty search text would be found at 0 and "brindle" put in front of the line, so it is
    // treated as not found. "Usage: ./bin/brindle [options]" becomes "Usage: brindle [options]".
    if (const qsizetype at = started.isEmpty() ? -1 : text.indexOf(started); at >= 0 && at < endOfLine)
        text.replace(at, started.size(), QStringLiteral("brindle"));
    return text;
}

bool usage(const QString& sentence)
{
    // Sentences come from here and from the parser, whose messages may lack the full stop; it is
    // added so that the hint that follows reads as a new sentence.
    QString text = sentence.trimmed();
    if (!text.endsWith(u'.'))
        text += u'.';
    printError(QCoreApplication::translate("CommandLine", "%1 Run “brindle --help” for the commands.").arg(text));
    return false;
}

// The arguments whose bytes are not UTF-8, by what they decode to.
QHash<QString, QByteArray> rawArguments(int argc, char** argv)
{
    QHash<QString, QByteArray> raw;
    // Starts at 1 to pass over the program's own name.
    for (int i = 1; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        const QString text = QString::fromUtf8(bytes);
        // Bytes that are not UTF-8 decode to the replacement character, and that encodes back to
        // other bytes. A lone E9 returns as EF BF BD, differs, and is kept; valid names survive
        // the round trip and are not stored.
        if (text.toUtf8() != bytes)
            raw.insert(text, bytes);
    }
    return raw;
}

} // namespace

void printError(const QString& sentence)
{
    // The sentence is passed as an argument and not as the format, because a file name in it may
    // hold a percent sign.
    std::fprintf(stderr, "%s\n", qPrintable(sentence));
    // Flushed at once so that errors and the lines on stdout appear in the order they were written
    // when both go to one terminal.
    std::fflush(stderr);
}

void printLine(const QString& line)
{
    std::fprintf(stdout, "%s\n", qPrintable(line));
    // stdout is buffered when it goes to a pipe or a file; without this a reader would see a line
    // late, and it would be lost if the process were killed.
    std::fflush(stdout);
}

QString shownPath(const QString& path)
{
    // For display only: once a character has been replaced, the result no longer names the file
    // and must not be used to open it.
    return brindle::core::shownText(path);
}

int runCommandLine(int argc, char** argv)
{
    // Has to exist before the translations are installed and before arguments() is read. It lives
    // until this function returns, so the commands called below can use its event loop.
    QCoreApplication app(argc, argv);
    // Must come before the parser is set up, because descriptions are translated at the moment
    // they are handed to it.
    installTranslations();
    // The two names are set before any command runs, because Qt's standard paths and settings are
    // built from them.
    QCoreApplication::setApplicationName(QStringLiteral("Brindle"));
    QCoreApplication::setOrganizationName(QStringLiteral("Brindle"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BRINDLE_VERSION));

    QCommandLineParser parser;
    // "-platform" is one unknown option, not eight unknown letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The commands are put into the description because the parser knows about options only;
    // helpText() then shows both together.
    parser.setApplicationDescription(QCoreApplication::translate("CommandHelp", "Loads cabinet impulse responses and amp models into the unit.")
                                     + QStringLiteral("\n\n") + commandsText());
    for (const OptionHelp& each : kOptionHelp)
        parser.addOption(parserOption(each));
    // This only adds to the help text. The parser does not check the command against it, so the
    // list of names has to be kept up by hand.
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QCoreApplication::translate("CommandHelp", "list, load-ir, load-amp, clear-ir, save-setup, restore-setup, rename, reload, history, undo, check, library, render, play, udev-rule or help"),
                                 QCoreApplication::translate("CommandHelp", "command [arguments...]"));
    const QString help = QStringLiteral("help"), version = QStringLiteral("version"), completion = QStringLiteral("completion"),
                  channel = QStringLiteral("channel"), level = QStringLiteral("level"), exportTo = QStringLiteral("export"),
                  print = QStringLiteral("print"), install = QStringLiteral("install");

    // parse() reports a problem and returns, where process() would end the program itself with its
    // own message and status.
    if (!parser.parse(QCoreApplication::arguments())) {
        usage(parser.errorText());
        return kExitUsage;
    }
    // Answered before the other checks, so asking for help works even beside options that do not
    // belong together.
    if (parser.isSet(help)) {
        // "brindle COMMAND --help" explains that command.
        const QStringList given = parser.positionalArguments();
        // An unknown word before --help is no error here; the general help is shown instead.
        // "brindle help WORD" is stricter.
        if (const CommandHelp* one = given.isEmpty() ? nullptr : commandHelp(given.first()))
            return printCommandHelp(*one);
        // The temporary stream writes out its buffer when it is destroyed at the end of the
        // statement.
        QTextStream(stdout) << programHelp(parser);
        return kExitDone;
    }
    if (parser.isSet(version)) {
        printLine(brindle::core::programFacts().join(u'\n'));
        return kExitDone;
    }
    if (parser.isSet(completion)) {
        // An empty script means the shell is not one of those supported. No other check of the
        // value is needed.
        const QString script = completionScript(parser.value(completion));
        if (script.isEmpty()) {
            usage(QCoreApplication::translate("CommandLine", "--completion takes bash, zsh or fish, not “%1”.").arg(shownPath(parser.value(completion))));
            return kExitUsage;
        }
        // Written as it is, without the line break printLine would add.
        QTextStream(stdout) << script;
        return kExitDone;
    }

    // Options are already taken out, wherever they stood, so "--fade load-ir 27 a.wav" and
    // "load-ir 27 a.wav --fade" give the same list.
    QStringList arguments = parser.positionalArguments();
    if (arguments.isEmpty()) {
        usage(QCoreApplication::translate("CommandLine", "No command was given."));
        return kExitUsage;
    }
    // Taking the command off leaves exactly the arguments its run function expects.
    const QString command = arguments.takeFirst();
    if (command == QLatin1String("help")) {
        if (arguments.isEmpty()) {
            QTextStream(stdout) << programHelp(parser);
            return kExitDone;
        }
        // Two or more words after help count as an error, the same as an unknown command, instead
        // of explaining just the first.
        const CommandHelp* one = arguments.size() == 1 ? commandHelp(arguments.first()) : nullptr;
        if (!one) {
            usage(QCoreApplication::translate("CommandLine", "help takes one command, such as “brindle help load-ir”."));
            return kExitUsage;
        }
        return printCommandHelp(*one);
    }
    CliOptions options;
    // Taken from argv itself, because the bytes that were typed cannot be recovered from the
    // parser's decoded strings. prepareArgument looks them up by the decoded text.
    options.rawArguments = rawArguments(argc, argv);
    options.quiet = parser.isSet(QStringLiteral("quiet"));
    // value() gives an empty string for an option that was not given, the same as the default in
    // CliOptions. Where "not given" and "given but empty" must differ, isSet() is asked below.
    options.name = parser.value(QStringLiteral("name"));
    options.fade = parser.isSet(QStringLiteral("fade"));
    options.fit = parser.isSet(QStringLiteral("fit"));
    // Copied before it is checked; a wrong word is turned away further down, before a command can
    // see it.
    options.level = parser.value(level);
    options.exportTo = parser.value(exportTo);
    options.noVerify = parser.isSet(QStringLiteral("no-verify"));
    options.withOriginals = parser.isSet(QStringLiteral("with-originals"));
    options.dryRun = parser.isSet(QStringLiteral("dry-run"));
    options.all = parser.isSet(QStringLiteral("all"));
    options.changedOnly = parser.isSet(QStringLiteral("changed-only"));
    options.longList = parser.isSet(QStringLiteral("long"));
    options.json = parser.isSet(QStringLiteral("json"));
    options.libraryFilter.search = parser.value(QStringLiteral("search"));
    options.libraryFilter.tag = parser.value(QStringLiteral("tag"));
    options.libraryFilter.favouritesOnly = parser.isSet(QStringLiteral("favourites"));
    options.libraryFilter.refusedOnly = parser.isSet(QStringLiteral("refused"));
    options.off = parser.isSet(QStringLiteral("off"));
    options.whole = parser.isSet(QStringLiteral("whole"));
    options.input = parser.value(QStringLiteral("input"));
    options.phrase = parser.value(QStringLiteral("phrase"));
    options.noMatch = parser.isSet(QStringLiteral("no-match"));
    options.output = parser.value(QStringLiteral("output"));

    const bool loadIr = command == QLatin1String("load-ir");
    const bool loadAmp = command == QLatin1String("load-amp");

    // Runs before the command name itself is checked, so an unknown command together with --fade
    // is answered with the sentence about --fade.
    for (const OptionBelonging& each : kBelonging)
        for (const QString& option : words(each.options))
            if (parser.isSet(option) && !words(each.commands).contains(command)) {
                usage(helpText("OptionHelp", each.sentence));
                return kExitUsage;
            }

    // isSet() lets a missing --level through, while an empty value given on purpose is an error
    // like any other wrong word.
    if (parser.isSet(level) && options.level != QLatin1String("peak") && options.level != QLatin1String("energy")
        && options.level != QLatin1String("loudness")) {
        usage(QCoreApplication::translate("CommandLine", "--level takes peak, energy or loudness, not “%1”.").arg(shownPath(options.level)));
        return kExitUsage;
    }
    if (parser.isSet(QStringLiteral("phrase")) && options.phrase != QLatin1String("clean") && options.phrase != QLatin1String("drive")) {
        usage(QCoreApplication::translate("CommandLine", "--phrase takes clean or drive, not “%1”.").arg(shownPath(options.phrase)));
        return kExitUsage;
    }
    // The default phrase is not written into the options, so only a phrase the user really typed
    // clashes with --input.
    if (parser.isSet(QStringLiteral("phrase")) && parser.isSet(QStringLiteral("input"))) {
        usage(QCoreApplication::translate("CommandLine", "--input and --phrase cannot be used together."));
        return kExitUsage;
    }
    // An empty name cannot be told from "no --input" once it is in CliOptions, so it has to be
    // caught here.
    if (parser.isSet(QStringLiteral("input")) && options.input.isEmpty()) {
        usage(QCoreApplication::translate("CommandLine", "--input needs a recording to play."));
        return kExitUsage;
    }
    // Without the option the channel stays First, the default in CliOptions.
    if (parser.isSet(channel)) {
        const QString chosen = parser.value(channel);
        // "1" matches no assignment because it is the default already; the last branch only keeps
        // it from being reported as wrong.
        if (chosen == QLatin1String("2"))
            options.channel = QZIRFile::Channel::Second;
        else if (chosen == QLatin1String("mix"))
            options.channel = QZIRFile::Channel::Mixed;
        else if (chosen != QLatin1String("1")) {
            usage(QCoreApplication::translate("CommandLine", "--channel takes 1, 2 or mix, not “%1”.").arg(shownPath(chosen)));
            return kExitUsage;
        }
    }
    // runCheck takes an empty exportTo as no export, so --export "" would otherwise check the
    // files and write nothing without a word.
    if (parser.isSet(exportTo) && options.exportTo.isEmpty()) {
        usage(QCoreApplication::translate("CommandLine", "--export needs a file or a folder to write to."));
        return kExitUsage;
    }
    // The belonging table has already tied both options to restore-setup, which is why the
    // sentence can name that command.
    if (options.all && options.changedOnly) {
        usage(QCoreApplication::translate("CommandLine", "restore-setup takes --all or --changed-only, not both."));
        return kExitUsage;
    }
    // --json goes with other commands as well, but --long goes with list only, so both together
    // can only mean list.
    if (options.longList && options.json) {
        usage(QCoreApplication::translate("CommandLine", "list takes --long or --json, not both."));
        return kExitUsage;
    }

    if (command == QLatin1String("list")) {
        // runList is given no arguments, so extra words have to be refused here or they would be
        // dropped unseen.
        if (!arguments.isEmpty()) {
            usage(QCoreApplication::translate("CommandLine", "list takes no arguments."));
            return kExitUsage;
        }
        return runList(options);
    }
    // The flag tells runLoad which of the two kinds to load: true for load-ir, false for load-amp.
    if (loadIr || loadAmp)
        return runLoad(loadIr, arguments, options);
    if (command == QLatin1String("clear-ir"))
        return runClearIr(arguments, options);
    if (command == QLatin1String("check"))
        return runCheck(arguments, options);
    if (command == QLatin1String("render"))
        return runRender(arguments, options);
    if (command == QLatin1String("play"))
        return runPlay(arguments, options);
    if (command == QLatin1String("save-setup"))
        return runSaveSetup(arguments, options);
    if (command == QLatin1String("restore-setup"))
        return runRestoreSetup(arguments, options);
    if (command == QLatin1String("rename"))
        return runRename(arguments, options);
    if (command == QLatin1String("reload"))
        return runReload(arguments, options);
    if (command == QLatin1String("history"))
        return runHistory(arguments, options);
    if (command == QLatin1String("undo"))
        return runUndo(arguments, options);
    if (command == QLatin1String("library"))
        return runLibrary(arguments, options);
    if (command == QLatin1String("udev-rule")) {
        // Refuses extra words as well as both options together. With neither option the rule is
        // printed.
        if (!arguments.isEmpty() || (parser.isSet(print) && parser.isSet(install))) {
            usage(QCoreApplication::translate("CommandLine", "udev-rule takes --print or --install."));
            return kExitUsage;
        }
        // An empty list asks for printing, so --print itself need not be passed on.
        return runUdevRule(parser.isSet(install) ? QStringList{QStringLiteral("--install")} : QStringList{});
    }
    // Reached when no branch above took the command. A command that has a row in kCommandHelp but
    // no branch ends here too.
    usage(QCoreApplication::translate("CommandLine", "“%1” is not a command.").arg(shownPath(command)));
    return kExitUsage;
}

QList<CommandSyntax> commandSyntax()
{
    QList<CommandSyntax> all;
    for (const CommandHelp& each : kCommandHelp) {
        // The summary stays in English here, untranslated and with its placeholders as written.
        // The option list starts empty and is filled from the table below.
        CommandSyntax command{QString::fromLatin1(each.name), QString::fromUtf8(each.summary), each.first, each.rest, {}};
        // Reads the belonging table from the command's side. load-ir collects fade, fit, level,
        // channel, name and no-verify, in table order; clear-ir is in no row and gets none.
        for (const OptionBelonging& row : kBelonging)
            if (words(row.commands).contains(command.name))
                command.options << words(row.options);
        all << command;
    }
    return all;
}

QList<OptionSyntax> optionSyntax()
{
    QList<OptionSyntax> all;
    for (const OptionHelp& each : kOptionHelp) {
        OptionSyntax option;
        // An empty text in the table becomes an empty string, which OptionSyntax defines as no
        // short name.
        option.shortName = QString::fromLatin1(each.shortName);
        option.longName = QString::fromLatin1(each.longName);
        option.description = QString::fromUtf8(each.description);
        option.value = each.value;
        // For a flag the pointer is null, which gives an empty string; the test for "|" below then
        // finds nothing.
        const QString valueName = QString::fromLatin1(each.valueName);
        // Asked of the pointer and not of the string, because the null pointer is what marks a
        // flag in the table.
        option.takesValue = each.valueName != nullptr;
        // "1|2|mix" gives the three values 1, 2 and mix. A name such as "TEXT" leaves the list
        // empty, and `value` says what to complete.
        if (valueName.contains(u'|'))
            option.values = valueName.split(u'|');
        // The starting point for options found in neither table, such as quiet and help; the loops
        // below narrow it.
        option.scope = OptionSyntax::Scope::AnyCommand;
        for (const char* alone : kStandaloneOptions)
            if (option.longName == QLatin1String(alone))
                option.scope = OptionSyntax::Scope::Alone;
        // Runs last, so a row in kBelonging would win over an entry in kStandaloneOptions. No
        // option is in both.
        for (const OptionBelonging& row : kBelonging)
            if (words(row.options).contains(option.longName))
                option.scope = OptionSyntax::Scope::SomeCommands;
        all << option;
    }
    return all;
}

// The shell completion scripts for bash, zsh and fish, made from the tables
// the command line parses with (commandSyntax, optionSyntax), so a new
// command or option completes as soon as the parser takes it.
#include "CliCommands.h"

#include "SlotNames.h"

namespace {

// The slot numbers of `kind`, "27 28 … 36".
QStringList slotNumbers(UploadKind kind)
{
    // Slots are consecutive from firstSlot(kind). With a first slot of 27 and ten rows, row 0
    // gives 27 and row 9 gives 27 + 9 = 36.
    QStringList numbers;
    for (int row = 0; row < SlotNames::kRows; ++row)
        numbers << QString::number(SlotNames::firstSlot(kind) + row);
    return numbers;
}

// An empty list means that the kind is not a slot. The reply builders of all three shells rely on
// this, testing one list after the other until one has entries. A new slot kind needs a case here,
// or it falls through to their last resort.
QStringList slotsOf(ArgumentKind kind)
{
    switch (kind) {
    case ArgumentKind::IrSlot: return slotNumbers(UploadKind::IR);
    case ArgumentKind::AmpSlot: return slotNumbers(UploadKind::AMP);
    case ArgumentKind::AnySlot: return slotNumbers(UploadKind::IR) + slotNumbers(UploadKind::AMP);
    default: return {};
    }
}

// The words an argument is one of (the actions of library).
QStringList wordsOf(ArgumentKind kind)
{
    // No kind has both words and slots, so bashReply and fishReply can join this list to
    // slotsOf(kind) and still get only one sort of entry.
    return kind == ArgumentKind::LibraryAction ? libraryActions() : QStringList{};
}

// The file name suffixes a file argument takes.
QStringList suffixesOf(ArgumentKind kind)
{
    // Suffixes are lower case and carry no dot. Each shell's template adds the dot and its own way
    // to ignore case, so a new suffix has to be written the same way.
    switch (kind) {
    case ArgumentKind::WavFile: return {QStringLiteral("wav")};
    case ArgumentKind::AmpFile: return {QStringLiteral("amp")};
    case ArgumentKind::AnyFile: return {QStringLiteral("wav"), QStringLiteral("amp")};
    case ArgumentKind::SetupFile: return {QStringLiteral("brindle")};
    default: return {};
    }
}

// "wav" as a glob of any case: "[wW][aA][vV]".
QString anyCase(const QString& suffix)
{
    // Only the bash script needs this: the zsh pattern has (#i) and the fish one matches with -i.
    QString glob;
    for (QChar c : suffix)
        glob += QStringLiteral("[%1%2]").arg(c.toLower(), c.toUpper());
    return glob;
}

// Text inside single quotes, for all three shells.
QString quoted(const QString& text, const QString& quoteInside)
{
    // The replacement for an inner apostrophe is the caller's choice, since the shells differ in
    // how one is written. The text is copied first because replace() changes the string it is
    // called on.
    return u'\'' + QString(text).replace(u'\'', quoteInside) + u'\'';
}

QStringList commandNames(const QList<CommandSyntax>& commands)
{
    QStringList names;
    for (const CommandSyntax& each : commands)
        names << each.name;
    return names;
}

// The long names of the options that take a value, for skipping it.
QStringList optionsWithValues(const QList<OptionSyntax>& options)
{
    // The scripts use these names as the label of a case branch, joined with "|" for bash and zsh
    // and with spaces for fish. At least one option must take a value, or that label would be
    // blank.
    QStringList names;
    for (const OptionSyntax& each : options)
        if (each.takesValue)
            names << QStringLiteral("--") + each.longName;
    return names;
}

// The options offered after `command` (empty: before any command).
QList<OptionSyntax> optionsFor(const QList<OptionSyntax>& options, const CommandSyntax* command)
{
    QList<OptionSyntax> offered;
    for (const OptionSyntax& each : options) {
        // A null command stands for the point before any command, where only the SomeCommands
        // options are held back. After a command the test turns round: an option must be valid for
        // any command or be listed by this one, so an Alone option drops out unless the command
        // names it.
        const bool take = command ? (each.scope == OptionSyntax::Scope::AnyCommand || command->options.contains(each.longName))
                                  : each.scope != OptionSyntax::Scope::SomeCommands;
        if (take)
            offered << each;
    }
    return offered;
}

// One line of every option's long name: "--long --json".
QString longNames(const QList<OptionSyntax>& options)
{
    QStringList names;
    for (const OptionSyntax& each : options)
        names << QStringLiteral("--") + each.longName;
    return names.join(u' ');
}

// ---- bash ----

QString bashReply(ArgumentKind kind, const QList<CommandSyntax>& commands)
{
    // The reply is one bash statement without a closing semicolon, because the callers put it
    // before ";;", "; return" or "; fi". compgen -W splits its list at white space, so no word in
    // it may contain a space.
    if (const QStringList numbers = slotsOf(kind) + wordsOf(kind); !numbers.isEmpty())
        return QStringLiteral("COMPREPLY=($(compgen -W \"%1\" -- \"$cur\"))").arg(numbers.join(u' '));
    if (const QStringList suffixes = suffixesOf(kind); !suffixes.isEmpty()) {
        QStringList globs;
        // The quotes keep bash from expanding the glob when _brindle_files is called. Unquoted,
        // [wW][aA][vV] would turn into "wav" in a folder that holds a file of that name.
        for (const QString& suffix : suffixes)
            globs << quoted(anyCase(suffix), QString());
        return QStringLiteral("_brindle_files %1").arg(globs.join(u' '));
    }
    if (kind == ArgumentKind::Command)
        return QStringLiteral("COMPREPLY=($(compgen -W \"%1\" -- \"$cur\"))").arg(commandNames(commands).join(u' '));
    // An empty COMPREPLY offers nothing, and the script registers _brindle without a fallback, so
    // free text and finished argument lists get no suggestions.
    return QStringLiteral("COMPREPLY=()");
}

QString bashScript(const QList<CommandSyntax>& commands, const QList<OptionSyntax>& options)
{
    QString out;
    // _brindle_files reads the cur that _brindle declares local, which works because bash
    // functions see their caller's locals. IFS is cut down to the newline so that file names with
    // spaces stay whole. The -i on count matters too: it makes count+=1 add, where a plain
    // variable would grow to "01".
    out += QStringLiteral(
        "# Completion of brindle's commands, options, slot numbers and files for bash.\n"
        "# Made by \"brindle --completion bash\" from the options brindle takes.\n"
        "\n"
        "# Folders, and the files whose names end in one of the globs given.\n"
        "_brindle_files()\n"
        "{\n"
        "    local IFS=$'\\n' glob\n"
        "    COMPREPLY=($(compgen -d -- \"$cur\"))\n"
        "    for glob in \"$@\"; do\n"
        "        COMPREPLY+=($(compgen -f -X \"!*.$glob\" -- \"$cur\"))\n"
        "    done\n"
        "    compopt -o filenames 2>/dev/null\n"
        "}\n"
        "\n"
        "_brindle()\n"
        "{\n"
        "    local cur=${COMP_WORDS[COMP_CWORD]} prev= option= command= word i\n"
        "    local -i count=0\n"
        "    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD-1]}\n"
        "    # The command, and how many of its arguments stand before the cursor.\n"
        "    for ((i = 1; i < COMP_CWORD; i++)); do\n"
        "        word=${COMP_WORDS[i]}\n"
        "        case $word in\n");
    // This label has to stand before "-*", since bash takes the first pattern that matches and the
    // general one would skip the option but not its value.
    out += QStringLiteral("            %1)\n").arg(optionsWithValues(options).join(u'|'));
    // Steps over the option's value, and over a "=" that bash made a word of its own. For --level
    // = peak at words 1 to 3, i goes from 1 to 2, finds "=", goes to 3, and the loop moves on to
    // 4. Without this, peak would be taken for the command or counted as an argument.
    out += QStringLiteral(
        "                ((i++))\n"
        "                [[ ${COMP_WORDS[i]} == = ]] && ((i++))\n"
        "                continue ;;\n"
        "            -*) continue ;;\n"
        "        esac\n"
        "        if [[ -z $command ]]; then command=$word; else count+=1; fi\n"
        "    done\n"
        "    # bash splits \"--level=peak\" at \"=\": the option stands before it.\n"
        "    if [[ $cur == = ]]; then\n"
        "        option=$prev cur=\n"
        "    elif [[ $prev == = ]] && ((COMP_CWORD > 1)); then\n"
        "        option=${COMP_WORDS[COMP_CWORD-2]}\n"
        "    else\n"
        "        option=$prev\n"
        "    fi\n"
        "    case $option in\n");
    // A branch for each option whose value may be under the cursor. It returns at once, even with
    // nothing to offer, so that a value is never completed as a command, an option or an argument.
    for (const OptionSyntax& each : options) {
        if (!each.takesValue)
            continue;
        // A fixed list of values wins over the argument kind, which is asked only when the list is
        // empty.
        const QString reply = !each.values.isEmpty()
                                  ? QStringLiteral("COMPREPLY=($(compgen -W \"%1\" -- \"$cur\"))").arg(each.values.join(u' '))
                                  : bashReply(each.value, commands);
        // Both texts go in through one arg() call, which fills the places together, so a percent
        // sign inside the reply is not taken for a place to fill.
        out += QStringLiteral("        --%1) %2; return ;;\n").arg(each.longName, reply);
    }
    out += QStringLiteral(
        "    esac\n"
        "    if [[ $cur == -* ]]; then\n"
        "        case $command in\n");
    // The script's command variable is still empty while no command has been typed, which is the
    // null case of optionsFor.
    out += QStringLiteral("            '') COMPREPLY=($(compgen -W \"%1\" -- \"$cur\")) ;;\n").arg(longNames(optionsFor(options, nullptr)));
    for (const CommandSyntax& command : commands)
        out += QStringLiteral("            %1) COMPREPLY=($(compgen -W \"%2\" -- \"$cur\")) ;;\n")
                   .arg(command.name, longNames(optionsFor(options, &command)));
    out += QStringLiteral(
        "        esac\n"
        "        return\n"
        "    fi\n"
        "    case $command in\n");
    // With no command yet, the word at the cursor is the command itself.
    out += QStringLiteral("        '') %1 ;;\n").arg(bashReply(ArgumentKind::Command, commands));
    for (const CommandSyntax& command : commands) {
        // count holds the arguments before the cursor, so 0 means that the first one is being
        // typed and 1 or more that a later one is. The test is left out where both positions take
        // the same kind.
        if (command.first == command.rest)
            out += QStringLiteral("        %1) %2 ;;\n").arg(command.name, bashReply(command.first, commands));
        else
            out += QStringLiteral("        %1) if ((count == 0)); then %2; else %3; fi ;;\n")
                       .arg(command.name, bashReply(command.first, commands), bashReply(command.rest, commands));
    }
    // A command that is not in the table gets no suggestions for its arguments.
    out += QStringLiteral(
        "        *) COMPREPLY=() ;;\n"
        "    esac\n"
        "}\n"
        "complete -F _brindle brindle\n");
    return out;
}

// ---- zsh ----

QString zshQuoted(const QString& text)
{
    // A single-quoted zsh string cannot hold an apostrophe, so the string is closed, an escaped
    // apostrophe added and the string opened again: don't becomes 'don'\''t'.
    return quoted(text, QStringLiteral("'\\''"));
}

// A _describe entry: "name:description", colons in the name escaped.
QString zshEntry(const QString& name, const QString& description)
{
    // _describe splits at the first unescaped colon, so later ones in the description can stay.
    // Quoting comes last and covers the whole entry, which lets the backslash reach _describe
    // unchanged.
    return zshQuoted(QString(name).replace(u':', QStringLiteral("\\:")) + u':' + description);
}

QString zshReply(ArgumentKind kind)
{
    // Tests the kinds in the same order as bashReply, but gives slots and actions their own group
    // names. The result is again one statement without a closing semicolon.
    if (const QStringList numbers = slotsOf(kind); !numbers.isEmpty())
        return QStringLiteral("_wanted slots expl 'slot number' compadd -- %1").arg(numbers.join(u' '));
    if (const QStringList actions = wordsOf(kind); !actions.isEmpty())
        return QStringLiteral("_wanted actions expl 'action' compadd -- %1").arg(actions.join(u' '));
    // A single group at the end of the pattern would read as glob qualifiers.
    if (const QStringList suffixes = suffixesOf(kind); suffixes.size() == 1)
        return QStringLiteral("_files -g '*.(#i)%1'").arg(suffixes.first());
    else if (!suffixes.isEmpty())
        return QStringLiteral("_files -g '*.(#i)(%1)'").arg(suffixes.join(u'|'));
    // _brindle_commands is defined at the top of the script that zshScript writes, and shows the
    // summaries along with the names.
    if (kind == ArgumentKind::Command)
        return QStringLiteral("_brindle_commands");
    if (kind == ArgumentKind::Text)
        return QStringLiteral("_message 'text'");
    return QStringLiteral("_message 'no more arguments'");
}

QString zshOptionEntries(const QList<OptionSyntax>& options)
{
    // The entries become elements of a zsh array. Each is quoted by itself, so spaces in a
    // description do not split it.
    QStringList entries;
    for (const OptionSyntax& each : options)
        entries << zshEntry(QStringLiteral("--") + each.longName, each.description);
    return entries.join(u' ');
}

QString zshScript(const QList<CommandSyntax>& commands, const QList<OptionSyntax>& options)
{
    QString out;
    // The #compdef line must stay first, as zsh's completion system looks there to tie the file to
    // the command. zsh counts words from 1 and words[1] is brindle, so the loop starts at 2.
    out += QStringLiteral(
        "#compdef brindle\n"
        "# Completion of brindle's commands, options, slot numbers and files for zsh.\n"
        "# Made by \"brindle --completion zsh\" from the options brindle takes.\n"
        "\n"
        "_brindle_commands() {\n"
        "  local -a commands\n"
        "  commands=(");
    QStringList entries;
    for (const CommandSyntax& command : commands)
        entries << zshEntry(command.name, command.summary);
    out += entries.join(u' ');
    out += QStringLiteral(
        ")\n"
        "  _describe -t commands command commands\n"
        "}\n"
        "\n"
        "_brindle() {\n"
        "  local command= word option cur=${words[CURRENT]}\n"
        "  local -i i count=0\n"
        "  # The command, and how many of its arguments stand before the cursor.\n"
        "  for (( i = 2; i < CURRENT; i++ )); do\n"
        "    word=${words[i]}\n"
        "    case $word in\n");
    // Only a value in a word of its own is skipped here. zsh keeps --level=peak as one word, which
    // does not equal the label and falls to the "-*" branch, with nothing more to step over.
    out += QStringLiteral("      (%1) (( i++ )); continue ;;\n").arg(optionsWithValues(options).join(u'|'));
    // For --level=peak at the cursor, option becomes --level, and compset takes "--level=" out of
    // the part being matched, so the candidates are compared with "peak" alone.
    out += QStringLiteral(
        "      (-*) continue ;;\n"
        "    esac\n"
        "    if [[ -z $command ]]; then command=$word; else (( count++ )); fi\n"
        "  done\n"
        "  option=${words[CURRENT-1]}\n"
        "  if [[ $cur == --*=* ]]; then\n"
        "    option=${cur%%=*}\n"
        "    compset -P '*='\n"
        "  fi\n"
        "  case $option in\n");
    // As in bash, the value of an option is settled and returned before options and arguments are
    // looked at.
    for (const OptionSyntax& each : options) {
        if (!each.takesValue)
            continue;
        const QString reply = !each.values.isEmpty() ? QStringLiteral("compadd -- %1").arg(each.values.join(u' '))
                                                      : zshReply(each.value);
        out += QStringLiteral("    (--%1) %2; return ;;\n").arg(each.longName, reply);
    }
    out += QStringLiteral(
        "  esac\n"
        "  if [[ $cur == -* ]]; then\n"
        "    local -a options\n"
        "    case $command in\n");
    out += QStringLiteral("      ('') options=(%1) ;;\n").arg(zshOptionEntries(optionsFor(options, nullptr)));
    for (const CommandSyntax& command : commands)
        out += QStringLiteral("      (%1) options=(%2) ;;\n").arg(command.name, zshOptionEntries(optionsFor(options, &command)));
    out += QStringLiteral(
        "    esac\n"
        "    _describe -t options option options\n"
        "    return\n"
        "  fi\n"
        "  case $command in\n"
        "    ('') _brindle_commands ;;\n");
    for (const CommandSyntax& command : commands) {
        if (command.first == command.rest)
            out += QStringLiteral("    (%1) %2 ;;\n").arg(command.name, zshReply(command.first));
        else
            out += QStringLiteral("    (%1) if (( count == 0 )); then %2; else %3; fi ;;\n")
                       .arg(command.name, zshReply(command.first), zshReply(command.rest));
    }
    // The file's text becomes the body of the autoloaded function, so the first completion only
    // defines the functions above. This last call makes that first one give results as well.
    out += QStringLiteral(
        "  esac\n"
        "}\n"
        "\n"
        "_brindle \"$@\"\n");
    return out;
}

// ---- fish ----

QString fishQuoted(const QString& text)
{
    // Backslashes must be doubled before the apostrophes are escaped. In the other order the
    // backslash added before an apostrophe would be doubled too, and the apostrophe would end the
    // string. it's becomes 'it\'s'.
    return quoted(QString(text).replace(u'\\', QStringLiteral("\\\\")), QStringLiteral("\\'"));
}

// The arguments of `complete` that offer what `kind` is.
QString fishReply(ArgumentKind kind, const QList<CommandSyntax>& commands)
{
    // Unlike the other two builders, this one gives arguments for a complete line and may return
    // an empty string, which callers must check for.
    if (const QStringList numbers = slotsOf(kind) + wordsOf(kind); !numbers.isEmpty())
        return QStringLiteral("-a '%1'").arg(numbers.join(u' '));
    // Single quotes keep the call from running when the script is loaded. fish evaluates it at
    // each completion, when the word at the cursor is known.
    if (const QStringList suffixes = suffixesOf(kind); !suffixes.isEmpty())
        return QStringLiteral("-a '(__brindle_files %1)'").arg(suffixes.join(u' '));
    if (kind == ArgumentKind::Command)
        return QStringLiteral("-a '%1'").arg(commandNames(commands).join(u' '));
    return {};
}

QString fishScript(const QList<CommandSyntax>& commands, const QList<OptionSyntax>& options)
{
    QString out;
    // fish takes a list of rules with conditions instead of one function that decides everything.
    // __brindle_state supplies those conditions: it prints the command and the count on two lines,
    // which the callers read as state[1] and state[2].
    out += QStringLiteral(
        "# Completion of brindle's commands, options, slot numbers and files for fish.\n"
        "# Made by \"brindle --completion fish\" from the options brindle takes.\n"
        "\n"
        "# The command given so far (- for none) and how many of its arguments\n"
        "# stand before the cursor, one a line.\n"
        "function __brindle_state\n"
        "    set -l tokens (commandline -opc)\n"
        "    set -e tokens[1]\n"
        "    set -l command -\n"
        "    set -l count 0\n"
        "    set -l skip 0\n"
        "    for token in $tokens\n"
        "        if test $skip -eq 1\n"
        "            set skip 0\n"
        "            continue\n"
        "        end\n"
        "        switch $token\n");
    // As in bash, the options with values must come before '-*', because the first matching case
    // wins. The skip flag then drops the next token.
    out += QStringLiteral("            case %1\n").arg(optionsWithValues(options).join(u' '));
    // The empty '-*' case ignores other options, including --level=peak, which is a single token
    // here. In __brindle_at, "any" has no case, so only the command is compared. The closing
    // complete -f turns off fish's own file suggestions, leaving files to the rules that call
    // __brindle_files.
    out += QStringLiteral(
        "                set skip 1\n"
        "            case '-*'\n"
        "            case '*'\n"
        "                if test \"$command\" = -\n"
        "                    set command $token\n"
        "                else\n"
        "                    set count (math $count + 1)\n"
        "                end\n"
        "        end\n"
        "    end\n"
        "    printf '%s\\n' $command $count\n"
        "end\n"
        "\n"
        "# True when the command is $argv[1] and the word at the cursor is its\n"
        "# first argument (first), a later one (rest) or any (any).\n"
        "function __brindle_at\n"
        "    set -l state (__brindle_state)\n"
        "    test \"$state[1]\" = \"$argv[1]\"; or return 1\n"
        "    switch $argv[2]\n"
        "        case first\n"
        "            test $state[2] -eq 0\n"
        "        case rest\n"
        "            test $state[2] -gt 0\n"
        "    end\n"
        "end\n"
        "\n"
        "# True when the command is one of $argv.\n"
        "function __brindle_in\n"
        "    set -l state (__brindle_state)\n"
        "    contains -- $state[1] $argv\n"
        "end\n"
        "\n"
        "# Folders, and the files whose names end in one of the suffixes $argv\n"
        "# (in any case), from fish's own file completion of the word.\n"
        "function __brindle_files\n"
        "    set -l files (complete -C \"__fish_command_without_completions \"(commandline -ct))\n"
        "    string match -r -- '^.*/$' $files\n"
        "    for suffix in $argv\n"
        "        string match -ri -- \"^.*\\\\.$suffix\\$\" $files\n"
        "    end\n"
        "end\n"
        "\n"
        "complete -c brindle -f\n");
    // "-" is what __brindle_state prints while there is no command, so these rules stop applying
    // once one is typed. Each command has its own line to carry its own summary.
    for (const CommandSyntax& command : commands)
        out += QStringLiteral("complete -c brindle -n '__brindle_at - any' -a %1 -d %2\n").arg(command.name, fishQuoted(command.summary));
    for (const CommandSyntax& command : commands) {
        // Writes no rule for a kind with nothing to offer, such as free text.
        const auto add = [&](const QString& where, ArgumentKind kind) {
            if (const QString reply = fishReply(kind, commands); !reply.isEmpty())
                out += QStringLiteral("complete -c brindle -n '__brindle_at %1 %2' %3\n").arg(command.name, where, reply);
        };
        // One "any" rule does when both positions take the same kind. Otherwise "first" applies at
        // a count of 0 and "rest" above 0, so the two never hold together.
        if (command.first == command.rest) {
            add(QStringLiteral("any"), command.first);
        } else {
            add(QStringLiteral("first"), command.first);
            add(QStringLiteral("rest"), command.rest);
        }
    }
    for (const OptionSyntax& each : options) {
        // Stays empty for an option valid with any command, which then gets a rule without a
        // condition.
        QString condition;
        if (each.scope == OptionSyntax::Scope::Alone) {
            condition = QStringLiteral("-n '__brindle_in -' ");
        } else if (each.scope == OptionSyntax::Scope::SomeCommands) {
            // Turns the table round: commands list their options, but a fish rule needs the
            // commands of an option. If no command lists it, __brindle_in has nothing to compare
            // with and the option is not offered.
            QStringList owners;
            for (const CommandSyntax& command : commands)
                if (command.options.contains(each.longName))
                    owners << command.name;
            condition = QStringLiteral("-n '__brindle_in %1' ").arg(owners.join(u' '));
        }
        // Every optional piece ends in its own space, so any of them can be left out without
        // running its neighbours together.
        QString line = QStringLiteral("complete -c brindle %1").arg(condition);
        // Short names are offered in fish only; the bash and zsh scripts list the long ones.
        if (!each.shortName.isEmpty())
            line += QStringLiteral("-s %1 ").arg(each.shortName);
        line += QStringLiteral("-l %1 ").arg(each.longName);
        if (!each.values.isEmpty())
            line += QStringLiteral("-x -a '%1' ").arg(each.values.join(u' '));
        else if (each.takesValue) {
            // -x is written even when there is no reply, as it tells fish that a value must follow
            // and that it is not a file name. Options without a value get no -x, so the next word
            // is completed as usual.
            const QString reply = fishReply(each.value, commands);
            line += reply.isEmpty() ? QStringLiteral("-x ") : QStringLiteral("-x %1 ").arg(reply);
        }
        out += line + QStringLiteral("-d %1\n").arg(fishQuoted(each.description));
    }
    return out;
}

} // namespace

// Shell names are compared exactly, case included. An unknown one gives an empty string, which a
// caller can tell from success because each of the three scripts has fixed text.
QString completionScript(const QString& shell)
{
    const QList<CommandSyntax> commands = commandSyntax();
    const QList<OptionSyntax> options = optionSyntax();
    if (shell == QLatin1String("bash"))
        return bashScript(commands, options);
    if (shell == QLatin1String("zsh"))
        return zshScript(commands, options);
    if (shell == QLatin1String("fish"))
        return fishScript(commands, options);
    return {};
}

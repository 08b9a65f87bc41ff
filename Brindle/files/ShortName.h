// The slot name the unit stores, made by one set of rules from a file name
// or from a name the user typed, so that what `check`, the preview pane, the
// tables and the unit show is the same text:
//  - letters with accents lose them (canonical decomposition, marks dropped):
//    "Böogie" gives "Boogie";
//  - every other character outside printable ASCII (0x20..0x7E) becomes one
//    "_", one per character, not per byte;
//  - leading and trailing spaces go, before and after the cut to ten
//    characters;
//  - for an IR slot the letters are upper-cased, character by character.
// The result is printable ASCII, so one byte a character, at most ten, and
// may be empty (a name of spaces only).
//
// Pure functions: any thread may call them.
#pragma once

#include <QString>
#include <QStringView>

namespace brindle::files {

inline constexpr int kShortNameBytes = 10;

// `text` under the rules above.
QString shortName(QStringView text, bool upperCase);

// Whether `name` is a slot name these rules could have made: not empty, and
// returned unchanged by shortName. A name from outside (a setup, the command
// socket) is sent only when it is one.
bool isShortName(QStringView name, bool upperCase);

// The name of the file at `path`: its last "/" component, cut in front of the
// last `extension` in any case (".WAV" as ".wav"; none found keeps the whole
// file name), under the rules above.
QString shortNameFromPath(QStringView path, QStringView extension, bool upperCase);

} // namespace brindle::files

// The user's language for every text Brindle shows, in the window and on the
// command line: Brindle's own translations (built into the program) and Qt's
// for its standard buttons and file panel (from Qt's translations folder).
//
// The language is chosen as gettext chooses it: LANGUAGE (a list) first,
// then LC_ALL, LC_MESSAGES and LANG; the first language with a translation
// wins, and English stays where none has one.
//
// Threads: main thread, once the application object exists and before any
// text is made.
#pragma once

#include <QStringList>

// Installs the translators for the user's language into the application,
// and makes that language's locale the default one for numbers and dates.
void installTranslations();

// The languages Brindle itself is translated into ("de", "es", "fr").
QStringList translatedLanguages();

// Settings for a test process: a folder of its own (tests run in parallel,
// and one test's last folder must not be another's), starting empty, with
// the confirmation pane off unless a test asks for it; and the program's
// texts as the program installs them (English's plural forms come from a
// translation too), in the language CTest gives every test.
#pragma once

#include "Translations.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <string>
#include <unistd.h>

inline void useTestSettings()
{
    static QTemporaryDir folder;
    // The slot records go there too (children started by the test inherit it).
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder.filePath("data")));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    QSettings().setValue("preview/show", false);
    installTranslations();
}

// A serial number of this test process's own for a test unit: a unit is
// locked by its serial number while a process holds it, and tests run side
// by side (also from other checkouts on the same machine).
inline std::string testUnitSerial()
{
    return "TEST" + std::to_string(::getpid());
}

// The slot name rules: one table of typed names and file names against the
// name the unit gets.
#include "ShortName.h"

#include <gtest/gtest.h>

using brindle::files::shortName;
using brindle::files::shortNameFromPath;

TEST(ShortName, TextUnderTheRules)
{
    struct Case { const char16_t* text; bool upper; const char16_t* name; };
    const Case cases[] = {
        {u"my ir", true, u"MY IR"},
        {u"Plexi Lead", false, u"Plexi Lead"},                 // a model keeps its case
        {u"Böogie", true, u"BOOGIE"},                          // accents go by decomposition
        {u"Ämp", false, u"Amp"},
        {u"Bäss", true, u"BASS"},
        {u"Cafe\u0301", true, u"CAFE"},                        // already decomposed
        {u"straße", true, u"STRA_E"},                          // no decomposition: one "_"
        {u"a\U0001F3B8b", false, u"a_b"},                      // one "_" per character, not per byte
        {u"\u4e2d\u6587", false, u"__"},
        {u"tab\there\n", false, u"tab_here_"},                 // control characters never reach the unit
        {u"del\u007f", false, u"del_"},
        {u"ABCDEFGHIJKLMN", false, u"ABCDEFGHIJ"},
        {u"Greenback V30 long", true, u"GREENBACK"},           // no space left at the cut
        {u"  lead  ", false, u"lead"},
        {u"   ", false, u""},                                  // nothing left: the caller refuses it
        {u"", true, u""},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        const QString name = shortName(text, c.upper);
        EXPECT_EQ(name, QString::fromUtf16(c.name)) << text.toStdString();
        EXPECT_LE(name.toLatin1().size(), brindle::files::kShortNameBytes);
        EXPECT_EQ(name.toLatin1(), name.toUtf8()) << "not plain ASCII: " << text.toStdString();
    }
}

TEST(ShortName, FromAFilePath)
{
    struct Case { const char16_t* path; const char16_t* ext; bool upper; const char16_t* name; };
    const Case cases[] = {
        {u"/music/irs/Greenback V30 long.wav", u".wav", true, u"GREENBACK"},
        {u"Bäss.WAV", u".wav", true, u"BASS"},
        {u"/a.b/room.Wav", u".wav", true, u"ROOM"},
        {u"noext", u".wav", true, u"NOEXT"},
        {u"models/Plexi Lead.amp", u".amp", false, u"Plexi Lead"},
        {u"/x/ .amp", u".amp", false, u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shortNameFromPath(QString::fromUtf16(c.path), QString::fromUtf16(c.ext), c.upper), QString::fromUtf16(c.name))
            << QString::fromUtf16(c.path).toStdString();
}

// A name from outside (a setup, the socket, the record) is sent only when
// the rules would give it unchanged.
TEST(ShortName, OnlyANameTheRulesMakeIsOne)
{
    struct Case { QStringView name; bool upper; bool taken; };
    const Case cases[] = {
        {u"GREENBACK", true, true},
        {u"My Lead", false, true},
        {u"ABCDEFGHIJ", true, true},
        {u"greenback", true, false},     // an IR name in lower case
        {u"\u001b]0;PWNED\u0007", false, false},
        {u"a\nb", false, false},
        {QStringView(u"\u0000AB", 3), true, false},
        {u"", false, false},
        {u" ", false, false},
        {u" LEAD", false, false},
        {u"\u00e9", false, false},
        {u"ABCDEFGHIJK", true, false},   // eleven characters
    };
    for (const Case& c : cases)
        EXPECT_EQ(brindle::files::isShortName(c.name, c.upper), c.taken) << c.name.toString().toStdString();
}

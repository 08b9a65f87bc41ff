<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>BrindleAppDelegate</name>
    <message numerus="yes">
        <source>Slot(s) %1: %2.</source>
        <translation>
            <numerusform>Slot %1: %2.</numerusform>
            <numerusform>Slots %1: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Setup restored: %n slot(s) loaded.</source>
        <translation>
            <numerusform>Setup restored: %n slot loaded.</numerusform>
            <numerusform>Setup restored: %n slots loaded.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Setup restored: %n slot(s) loaded, names verified.</source>
        <translation>
            <numerusform>Setup restored: %n slot loaded, names verified.</numerusform>
            <numerusform>Setup restored: %n slots loaded, names verified.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 files were chosen, but only %n fit(s) from slot %2 on.</source>
        <translation>
            <numerusform>%1 files were chosen, but only %n fits from slot %2 on.</numerusform>
            <numerusform>%1 files were chosen, but only %n fit from slot %2 on.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing was loaded: %n of the %1 files cannot be used.</source>
        <translation>
            <numerusform>Nothing was loaded: %n of the %1 files cannot be used.</numerusform>
            <numerusform>Nothing was loaded: %n of the %1 files cannot be used.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clearing slot(s) %1…</source>
        <translation>
            <numerusform>Clearing slot %1…</numerusform>
            <numerusform>Clearing slots %1…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Slot(s) %1 of the setup were not loaded: that table was busy.</source>
        <translation>
            <numerusform>Slot %1 of the setup was not loaded: that table was busy.</numerusform>
            <numerusform>Slots %1 of the setup were not loaded: that table was busy.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CheckText</name>
    <message numerus="yes">
        <source>%n of the 512 points clip at full scale.</source>
        <translation>
            <numerusform>%n of the 512 points clips at full scale.</numerusform>
            <numerusform>%n of the 512 points clip at full scale.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the file&apos;s samples are beyond full scale or not a number; the file clips.</source>
        <translation>
            <numerusform>%n of the file&apos;s samples is beyond full scale or not a number; the file clips.</numerusform>
            <numerusform>%n of the file&apos;s samples are beyond full scale or not a number; the file clips.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandText</name>
    <message numerus="yes">
        <source>The %n file(s) after it were not sent.</source>
        <translation>
            <numerusform>The file after it was not sent.</numerusform>
            <numerusform>The %n files after it were not sent.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The clearing(s) of slot(s) %1 were sent but could not be checked.</source>
        <translation>
            <numerusform>The clearing of slot %1 was sent but could not be checked.</numerusform>
            <numerusform>The clearings of slots %1 were sent but could not be checked.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Slot(s) %1 were not cleared.</source>
        <translation>
            <numerusform>Slot %1 was not cleared.</numerusform>
            <numerusform>Slots %1 were not cleared.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryModel</name>
    <message numerus="yes">
        <source>%1 Hz, %2-bit, %n ch</source>
        <translation>
            <numerusform>%1 Hz, %2-bit, %n ch</numerusform>
            <numerusform>%1 Hz, %2-bit, %n ch</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryText</name>
    <message numerus="yes">
        <source>%1 Hz, %2-bit, %n channel(s)</source>
        <translation>
            <numerusform>%1 Hz, %2-bit, %n channel</numerusform>
            <numerusform>%1 Hz, %2-bit, %n channels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Scanned: %n file(s), %1 new or changed, %2 gone.</source>
        <translation>
            <numerusform>Scanned: %n file, %1 new or changed, %2 gone.</numerusform>
            <numerusform>Scanned: %n files, %1 new or changed, %2 gone.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryWindow</name>
    <message numerus="yes">
        <source>%n file(s) in the library.</source>
        <translation>
            <numerusform>%n file in the library.</numerusform>
            <numerusform>%n files in the library.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LoadWords</name>
    <message numerus="yes">
        <source>Nothing was sent: %n of the %1 files were refused.</source>
        <translation>
            <numerusform>Nothing was sent: %n of the %1 files was refused.</numerusform>
            <numerusform>Nothing was sent: %n of the %1 files were refused.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 files do not fit from slot %2 on: only %n slot(s) are left.</source>
        <translation>
            <numerusform>%1 files do not fit from slot %2 on: only %n slot is left.</numerusform>
            <numerusform>%1 files do not fit from slot %2 on: only %n slots are left.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PreparedText</name>
    <message numerus="yes">
        <source>%n channel(s)</source>
        <translation>
            <numerusform>%n channel</numerusform>
            <numerusform>%n channels</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message numerus="yes">
        <source>%n channel(s)</source>
        <translation>
            <numerusform>%n channel</numerusform>
            <numerusform>%n channels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Warning: %n of the file&apos;s samples are beyond full scale or not a number; the file clips.</source>
        <translation>
            <numerusform>Warning: %n of the file&apos;s samples is beyond full scale or not a number; the file clips.</numerusform>
            <numerusform>Warning: %n of the file&apos;s samples are beyond full scale or not a number; the file clips.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Warning: %n of the 512 points are at full scale; the file clips.</source>
        <translation>
            <numerusform>Warning: %n of the 512 points is at full scale; the file clips.</numerusform>
            <numerusform>Warning: %n of the 512 points are at full scale; the file clips.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReaderText</name>
    <message numerus="yes">
        <source>This amp model file is damaged: it holds %n byte(s), and a model needs at least %1.</source>
        <translation>
            <numerusform>This amp model file is damaged: it holds %n byte, and a model needs at least %1.</numerusform>
            <numerusform>This amp model file is damaged: it holds %n bytes, and a model needs at least %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message numerus="yes">
        <source>%n slot(s) will be loaded; the others stay as they are.</source>
        <translation>
            <numerusform>%n slot will be loaded; the others stay as they are.</numerusform>
            <numerusform>%n slots will be loaded; the others stay as they are.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SetupWords</name>
    <message numerus="yes">
        <source>Slot(s) %1</source>
        <translation>
            <numerusform>Slot %1</numerusform>
            <numerusform>Slots %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 are left as they are: the setup does not hold their data.</source>
        <translation>
            <numerusform>%1 is left as it is: the setup does not hold its data.</numerusform>
            <numerusform>%1 are left as they are: the setup does not hold their data.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n slot(s) of its kind after it were not sent.</source>
        <translation>
            <numerusform>The slot of its kind after it was not sent.</numerusform>
            <numerusform>The %n slots of its kind after it were not sent.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>slot(s) %1</source>
        <translation>
            <numerusform>slot %1</numerusform>
            <numerusform>slots %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 are not in it: %2</source>
        <translation>
            <numerusform>%1 is not in it: %2</numerusform>
            <numerusform>%1 are not in it: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 were not sent.</source>
        <translation>
            <numerusform>%1 was not sent.</numerusform>
            <numerusform>%1 were not sent.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UploadBatch</name>
    <message numerus="yes">
        <source>%1 were not sent.</source>
        <translation>
            <numerusform>%1 was not sent.</numerusform>
            <numerusform>%1 were not sent.</numerusform>
        </translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Brindle</source>
        <translation>Über Brindle</translation>
    </message>
    <message>
        <source>&amp;Manual (also in a terminal: man brindle)</source>
        <translation>&amp;Handbuch, auf Englisch (auch im Terminal: man brindle)</translation>
    </message>
    <message>
        <source>The manual is not built into this Brindle: run “man brindle” in a terminal.</source>
        <translation>Das Handbuch ist in diesem Brindle nicht enthalten: im Terminal „man brindle“ ausführen.</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
</context>
<context>
    <name>AboutWords</name>
    <message>
        <source>Loads cabinet impulse responses and amp models into an amp-modelling unit over USB.</source>
        <translation>Lädt Impulsantworten von Lautsprecherboxen und Verstärkermodelle über USB in ein Amp-Modeling-Gerät.</translation>
    </message>
    <message>
        <source>Licence: GNU General Public License, version 3 or later (GPL-3.0-or-later). There is no warranty, to the extent permitted by law.</source>
        <translation>Lizenz: GNU General Public License, Version 3 oder neuer (GPL-3.0-or-later). Soweit gesetzlich zulässig, besteht keinerlei Gewährleistung.</translation>
    </message>
    <message>
        <source>Unit: %1, %2, release %3</source>
        <translation>Gerät: %1, %2, Version %3</translation>
    </message>
    <message>
        <source>no product name</source>
        <translation>kein Produktname</translation>
    </message>
    <message>
        <source>no serial number</source>
        <translation>keine Seriennummer</translation>
    </message>
    <message>
        <source>serial number %1</source>
        <translation>Seriennummer %1</translation>
    </message>
    <message>
        <source>No unit connected.</source>
        <translation>Kein Gerät angeschlossen.</translation>
    </message>
</context>
<context>
    <name>BrindleAppDelegate</name>
    <message>
        <source>Slot %1 loaded</source>
        <translation>Slot %1 geladen</translation>
    </message>
    <message>
        <source>IR status</source>
        <translation>IR-Status</translation>
    </message>
    <message>
        <source>AMP status</source>
        <translation>AMP-Status</translation>
    </message>
    <message>
        <source>Looking for the unit…</source>
        <translation>Gerät wird gesucht…</translation>
    </message>
    <message>
        <source>AMP slots cannot be cleared; load another model into the slot instead.</source>
        <translation>AMP-Slots lassen sich nicht leeren; stattdessen ein anderes Modell in den Slot laden.</translation>
    </message>
    <message>
        <source>The unit is connected, but Brindle may not open it.</source>
        <translation>Das Gerät ist angeschlossen, aber Brindle darf es nicht öffnen.</translation>
    </message>
    <message>
        <source>Reading the slot names…</source>
        <translation>Slotnamen werden gelesen…</translation>
    </message>
    <message>
        <source>Ready. Choose a slot, then load a file into it.</source>
        <translation>Bereit. Einen Slot wählen und dann eine Datei hineinladen.</translation>
    </message>
    <message>
        <source>Slot %1 was not loaded.</source>
        <translation>Slot %1 wurde nicht geladen.</translation>
    </message>
    <message>
        <source>The unit is not available.</source>
        <translation>Das Gerät ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Setup</translation>
    </message>
    <message>
        <source>&amp;Save setup…</source>
        <translation>Setup &amp;speichern…</translation>
    </message>
    <message>
        <source>&amp;Restore setup…</source>
        <translation>Setup &amp;wiederherstellen…</translation>
    </message>
    <message>
        <source>Save setup</source>
        <translation>Setup speichern</translation>
    </message>
    <message>
        <source>Brindle setups (*.brindle)</source>
        <translation>Brindle-Setups (*.brindle)</translation>
    </message>
    <message>
        <source>The setup will hold %1 of the 20 slots.</source>
        <translation>Das Setup wird %1 der 20 Slots enthalten.</translation>
    </message>
    <message>
        <source>Brindle does not know what the others hold:</source>
        <translation>Brindle weiß nicht, was die übrigen enthalten:</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Speichern…</translation>
    </message>
    <message>
        <source>The setup was not saved.</source>
        <translation>Das Setup wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>Restore setup</source>
        <translation>Setup wiederherstellen</translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation>Es wurde nichts wiederhergestellt.</translation>
    </message>
    <message>
        <source>Restoring the setup…</source>
        <translation>Setup wird wiederhergestellt…</translation>
    </message>
    <message>
        <source>&amp;Rename…</source>
        <translation>&amp;Umbenennen…</translation>
    </message>
    <message>
        <source>Load &amp;again</source>
        <translation>&amp;Erneut laden</translation>
    </message>
    <message>
        <source>New name for slot %1 (its content is sent again):</source>
        <translation>Neuer Name für Slot %1 (sein Inhalt wird erneut gesendet):</translation>
    </message>
    <message>
        <source>The name is empty: type at least one character that is not a space.</source>
        <translation>Der Name ist leer: mindestens ein Zeichen eingeben, das kein Leerzeichen ist.</translation>
    </message>
    <message>
        <source>Load impulse responses</source>
        <translation>Impulsantworten laden</translation>
    </message>
    <message>
        <source>Load amplifier models</source>
        <translation>Verstärkermodelle laden</translation>
    </message>
    <message>
        <source>WAV files (*.wav *.WAV *.Wav)</source>
        <translation>WAV-Dateien (*.wav *.WAV *.Wav)</translation>
    </message>
    <message>
        <source>Amplifier models (*.amp *.AMP *.Amp)</source>
        <translation>Verstärkermodelle (*.amp *.AMP *.Amp)</translation>
    </message>
    <message>
        <source>Nothing was loaded.</source>
        <translation>Es wurde nichts geladen.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Cannot load %1: nothing was loaded.</source>
        <translation>%1 kann nicht geladen werden: Es wurde nichts geladen.</translation>
    </message>
    <message>
        <source>%1 is an amp model: drop it on the AMP table.</source>
        <translation>%1 ist ein Verstärkermodell: auf der AMP-Tabelle ablegen.</translation>
    </message>
    <message>
        <source>%1 is an impulse response: drop it on the IR table.</source>
        <translation>%1 ist eine Impulsantwort: auf der IR-Tabelle ablegen.</translation>
    </message>
    <message>
        <source> (%1 of %2)</source>
        <translation> (%1 von %2)</translation>
    </message>
    <message>
        <source>Slot %1 was not loaded: the unit stopped answering, and the slot may hold part of the new data. Load the file again.</source>
        <translation>Slot %1 wurde nicht geladen: Das Gerät antwortet nicht mehr, und der Slot enthält möglicherweise einen Teil der neuen Daten. Die Datei erneut laden.</translation>
    </message>
    <message>
        <source>The %1 slot names could not be read from the unit. Unplug the unit and connect it again to read them.</source>
        <translation>Die Namen der %1-Slots ließen sich nicht vom Gerät lesen. Zum Lesen das Gerät abziehen und wieder anschließen.</translation>
    </message>
    <message>
        <source>The %1 slot names have been read.</source>
        <translation>Die Namen der %1-Slots wurden gelesen.</translation>
    </message>
    <message>
        <source>Slot %1 holds “%2”; it will be cleared.</source>
        <translation>Slot %1 enthält „%2“; er wird geleert.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The clearing was sent, but the IR slot names could not be read back to check it. Unplug the unit and connect it again to read them.</source>
        <translation>Das Leeren wurde gesendet, aber die IR-Slotnamen ließen sich zur Kontrolle nicht zurücklesen. Zum Lesen das Gerät abziehen und wieder anschließen.</translation>
    </message>
    <message>
        <source>Slot %1 cleared</source>
        <translation>Slot %1 geleert</translation>
    </message>
    <message>
        <source>Slot %1 was sent a clearing, but the unit still reads it as “%2”.</source>
        <translation>Für Slot %1 wurde das Leeren gesendet, aber das Gerät meldet ihn noch immer als „%2“.</translation>
    </message>
    <message>
        <source>The unit is back.</source>
        <translation>Das Gerät ist wieder da.</translation>
    </message>
    <message>
        <source>The unit is back. %1</source>
        <translation>Das Gerät ist wieder da. %1</translation>
    </message>
    <message>
        <source>&amp;Keep loading</source>
        <translation>&amp;Weiter laden</translation>
    </message>
    <message>
        <source> (%1 of %2 slots)</source>
        <translation> (%1 von %2 Slots)</translation>
    </message>
    <message>
        <source> (%1 of %2 files)</source>
        <translation> (%1 von %2 Dateien)</translation>
    </message>
    <message>
        <source>Slot %1 is being loaded%2. Quit after this slot?</source>
        <translation>Slot %1 wird geladen%2. Nach diesem Slot beenden?</translation>
    </message>
    <message>
        <source>Slots %1 and %2 are being loaded. Quit after these slots?</source>
        <translation>Slots %1 und %2 werden geladen. Nach diesen Slots beenden?</translation>
    </message>
    <message>
        <source>Brindle ends as soon as the unit has the whole slot.</source>
        <translation>Brindle wird beendet, sobald das Gerät den ganzen Slot erhalten hat.</translation>
    </message>
    <message>
        <source>Brindle ends as soon as the unit has the whole slot; %1 will not be sent.</source>
        <translation>Brindle wird beendet, sobald das Gerät den ganzen Slot erhalten hat; nicht mehr gesendet: %1.</translation>
    </message>
    <message>
        <source>&amp;Quit after this slot</source>
        <translation>Nach diesem Slot &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;Quit after these slots</source>
        <translation>Nach diesen Slots &amp;beenden</translation>
    </message>
    <message>
        <source>Brindle quits once slot %1 is loaded.</source>
        <translation>Brindle wird beendet, sobald Slot %1 geladen ist.</translation>
    </message>
    <message>
        <source>Stopping after slot %1: the files after it will not be sent.</source>
        <translation>Stopp nach Slot %1: Die Dateien danach werden nicht gesendet.</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 files: %3</source>
        <translation>Angehalten nach %1 von %2 Dateien: %3</translation>
    </message>
    <message>
        <source>Slot %1 was not loaded: the unit was removed during its upload, and the slot may hold part of the new data. Load the file again.</source>
        <translation>Slot %1 wurde nicht geladen: Das Gerät wurde während des Ladens abgezogen, und der Slot enthält möglicherweise einen Teil der neuen Daten. Die Datei erneut laden.</translation>
    </message>
    <message>
        <source>Plug the unit in again and Brindle will carry on.</source>
        <translation>Das Gerät wieder anschließen, dann macht Brindle weiter.</translation>
    </message>
    <message>
        <source>The restore was stopped: %1</source>
        <translation>Die Wiederherstellung wurde angehalten: %1</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Brindle</source>
        <translation>Ü&amp;ber Brindle</translation>
    </message>
    <message>
        <source>. Brindle quits once it is loaded.</source>
        <translation>. Brindle wird danach beendet.</translation>
    </message>
    <message>
        <source>. Stopping after this slot.</source>
        <translation>. Stopp nach diesem Slot.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>The unit is connected, but another program holds it.</source>
        <translation>Das Gerät ist angeschlossen, aber ein anderes Programm belegt es.</translation>
    </message>
    <message>
        <source>The Brindle window&apos;s confirmation pane is open for %1 files: answer it there, then try again.</source>
        <translation>Im Brindle-Fenster ist die Bestätigung für %1 Dateien offen: sie dort beantworten, dann erneut versuchen.</translation>
    </message>
    <message>
        <source>Do you confirm deletion?</source>
        <translation>Löschen bestätigen?</translation>
    </message>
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
            <numerusform>Setup wiederhergestellt: %n Slot geladen.</numerusform>
            <numerusform>Setup wiederhergestellt: %n Slots geladen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Setup restored: %n slot(s) loaded, names verified.</source>
        <translation>
            <numerusform>Setup wiederhergestellt: %n Slot geladen, Namen geprüft.</numerusform>
            <numerusform>Setup wiederhergestellt: %n Slots geladen, Namen geprüft.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 files were chosen, but only %n fit(s) from slot %2 on.</source>
        <translation>
            <numerusform>%1 Dateien wurden gewählt, aber ab Slot %2 ist nur für %n Platz.</numerusform>
            <numerusform>%1 Dateien wurden gewählt, aber ab Slot %2 ist nur für %n Platz.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing was loaded: %n of the %1 files cannot be used.</source>
        <translation>
            <numerusform>Es wurde nichts geladen: %n der %1 Dateien ist nicht verwendbar.</numerusform>
            <numerusform>Es wurde nichts geladen: %n der %1 Dateien sind nicht verwendbar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clearing slot(s) %1…</source>
        <translation>
            <numerusform>Slot %1 wird geleert…</numerusform>
            <numerusform>Slots %1 werden geleert…</numerusform>
        </translation>
    </message>
    <message>
        <source>Brindle takes the unit as soon as it is free.</source>
        <translation>Brindle übernimmt das Gerät, sobald es frei ist.</translation>
    </message>
    <message>
        <source>The unit is free now. Choose a slot, then load a file into it.</source>
        <translation>Das Gerät ist jetzt frei. Einen Slot wählen und dann eine Datei hineinladen.</translation>
    </message>
    <message>
        <source>Loading %1 into slot %2: step %3 of %4</source>
        <translation>%1 wird in Slot %2 geladen: Schritt %3 von %4</translation>
    </message>
    <message>
        <source>No unit connected. Connect the unit with its USB cable.</source>
        <translation>Kein Gerät angeschlossen. Das Gerät mit seinem USB-Kabel anschließen.</translation>
    </message>
    <message>
        <source>Brindle will continue when it is found.</source>
        <translation>Brindle macht weiter, sobald es gefunden ist.</translation>
    </message>
    <message>
        <source>The unit was removed.</source>
        <translation>Das Gerät wurde entfernt.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Undo: put back %1</source>
        <translation>&amp;Rückgängig: %1 zurückholen</translation>
    </message>
    <message>
        <source>Nothing is being loaded now. Quit Brindle?</source>
        <translation>Gerade wird nichts geladen. Brindle beenden?</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>The Brindle window quits once the slot it is loading is complete: nothing more is loaded there.</source>
        <translation>Das Brindle-Fenster wird beendet, sobald der Slot, den es gerade lädt, vollständig ist: dort wird nichts mehr geladen.</translation>
    </message>
    <message>
        <source>The Brindle window is asking for a new name for slot %1: answer it there, then try again.</source>
        <translation>Das Brindle-Fenster fragt nach einem neuen Namen für Slot %1: dort beantworten, dann erneut versuchen.</translation>
    </message>
    <message>
        <source>The Brindle window is asking whether to clear slot %1: answer it there, then try again.</source>
        <translation>Das Brindle-Fenster fragt, ob Slot %1 geleert werden soll: dort beantworten, dann erneut versuchen.</translation>
    </message>
    <message>
        <source>The Brindle window is asking whether to restore a setup: answer it there, then try again.</source>
        <translation>Das Brindle-Fenster fragt, ob ein Setup wiederhergestellt werden soll: dort beantworten, dann erneut versuchen.</translation>
    </message>
    <message numerus="yes">
        <source>Slot(s) %1 of the setup were not loaded: that table was busy.</source>
        <translation>
            <numerusform>Slot %1 des Setups wurde nicht geladen: diese Tabelle war belegt.</numerusform>
            <numerusform>Slots %1 des Setups wurden nicht geladen: diese Tabelle war belegt.</numerusform>
        </translation>
    </message>
    <message>
        <source>No %1 slot needed loading.</source>
        <translation>Kein %1-Slot musste geladen werden.</translation>
    </message>
    <message>
        <source>Clearing slot %1…</source>
        <translation>Slot %1 wird geleert…</translation>
    </message>
    <message>
        <source>Choose an IR slot in the main window first: the file goes into the selected slot.</source>
        <translation>Wählen Sie zuerst im Hauptfenster einen IR-Slot: Die Datei kommt in den gewählten Slot.</translation>
    </message>
    <message>
        <source>Slot %1 is no longer playing.</source>
        <translation>Slot %1 wird nicht mehr gespielt.</translation>
    </message>
    <message>
        <source>Brindle cannot play slot %1: this computer&apos;s record does not know what it holds.</source>
        <translation>Brindle kann Slot %1 nicht spielen: Die Aufzeichnungen dieses Computers wissen nicht, was er enthält.</translation>
    </message>
    <message>
        <source>No sound output: %1.</source>
        <translation>Keine Tonausgabe: %1.</translation>
    </message>
    <message>
        <source>Playing what slot %1 holds; Space stops.</source>
        <translation>Spielt, was Slot %1 enthält; Leertaste hält an.</translation>
    </message>
</context>
<context>
    <name>CheckText</name>
    <message>
        <source>%1: refused: %2</source>
        <translation>%1: abgelehnt: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>IR (impulse response)</source>
        <translation>IR (Impulsantwort)</translation>
    </message>
    <message>
        <source>AMP (amp model)</source>
        <translation>AMP (Verstärkermodell)</translation>
    </message>
    <message>
        <source>  file: %1</source>
        <translation>  Datei: %1</translation>
    </message>
    <message>
        <source>, 512 points of 24 bits</source>
        <translation>, 512 Punkte zu 24 Bit</translation>
    </message>
    <message>
        <source>  sent: %1</source>
        <translation>  gesendet: %1</translation>
    </message>
    <message>
        <source>  energy kept: %1 %</source>
        <translation>  erhaltene Energie: %1 %</translation>
    </message>
    <message>
        <source>The whole file could not be converted to 44100 Hz for the fit.</source>
        <translation>Die ganze Datei ließ sich für die Einpassung nicht auf 44100 Hz umrechnen.</translation>
    </message>
    <message>
        <source>%1: refused: the whole file could not be converted to 44100 Hz for the fit.</source>
        <translation>%1: abgelehnt: Die ganze Datei ließ sich für die Einpassung nicht auf 44100 Hz umrechnen.</translation>
    </message>
    <message>
        <source>  shaped: %1</source>
        <translation>  geformt: %1</translation>
    </message>
    <message>
        <source>  match: %1</source>
        <translation>  Übereinstimmung: %1</translation>
    </message>
    <message>
        <source>  warning: </source>
        <translation>  Warnung: </translation>
    </message>
    <message>
        <source>  exported: %1</source>
        <translation>  exportiert: %1</translation>
    </message>
    <message>
        <source>Not exported: only impulse responses are written as WAV files.</source>
        <translation>Nicht exportiert: Nur Impulsantworten werden als WAV-Dateien geschrieben.</translation>
    </message>
    <message>
        <source>%1: not exported: only impulse responses are written as WAV files.</source>
        <translation>%1: nicht exportiert: Nur Impulsantworten werden als WAV-Dateien geschrieben.</translation>
    </message>
    <message>
        <source>  name: %1</source>
        <translation>  Name: %1</translation>
    </message>
    <message>
        <source>--export with several files takes an existing folder, and “%1” is not one.</source>
        <translation>--export mit mehreren Dateien erwartet einen vorhandenen Ordner, und „%1“ ist keiner.</translation>
    </message>
    <message>
        <source>Exporting “%1” would overwrite the input “%2”: choose another place. Nothing was written.</source>
        <translation>Der Export von „%1“ würde die Eingabe „%2“ überschreiben: einen anderen Ort wählen. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>“%1” and “%2” would both be exported to “%3”: export them one at a time. Nothing was written.</source>
        <translation>„%1“ und „%2“ würden beide nach „%3“ exportiert: sie einzeln exportieren. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1 has one channel, so %2 cannot be used with it: leave --channel out or use --channel 1.</source>
        <translation>%1 hat einen Kanal, daher kann %2 damit nicht verwendet werden: --channel weglassen oder --channel 1 verwenden.</translation>
    </message>
    <message>
        <source>the whole file fitted into the 512 points</source>
        <translation>die ganze Datei in die 512 Punkte eingepasst</translation>
    </message>
    <message>
        <source>the last 64 points faded out</source>
        <translation>die letzten 64 Punkte ausgeblendet</translation>
    </message>
    <message>
        <source>levelled to a peak of -1 dBFS</source>
        <translation>auf eine Spitze von -1 dBFS gepegelt</translation>
    </message>
    <message>
        <source>levelled to the energy of a full-scale impulse</source>
        <translation>auf die Energie eines Impulses bei Vollaussteuerung gepegelt</translation>
    </message>
    <message>
        <source>check needs at least one file. Run “brindle help check” for more.</source>
        <translation>check braucht mindestens eine Datei. Mehr mit „brindle help check“.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the 512 points clip at full scale.</source>
        <translation>
            <numerusform>%n der 512 Punkte übersteuert bei Vollaussteuerung.</numerusform>
            <numerusform>%n der 512 Punkte übersteuern bei Vollaussteuerung.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the file&apos;s samples are beyond full scale or not a number; the file clips.</source>
        <translation>
            <numerusform>%n der Samples der Datei liegt über der Vollaussteuerung oder ist keine Zahl; die Datei übersteuert.</numerusform>
            <numerusform>%n der Samples der Datei liegen über der Vollaussteuerung oder sind keine Zahl; die Datei übersteuert.</numerusform>
        </translation>
    </message>
    <message>
        <source>  analysed: %1</source>
        <translation>  ausgewertet: %1</translation>
    </message>
    <message>
        <source>  fit: %1</source>
        <translation>  Einpassung: %1</translation>
    </message>
    <message>
        <source>  level: %1</source>
        <translation>  Pegel: %1</translation>
    </message>
    <message>
        <source>converted from %1 Hz, this IR plays about %2 dB quieter than at its own rate (Brindle keeps the sample values); --level peak or energy evens it out</source>
        <translation>von %1 Hz umgerechnet, klingt diese IR etwa %2 dB leiser als mit ihrer eigenen Abtastrate (Brindle behält die Samplewerte bei); --level peak oder energy gleicht das aus</translation>
    </message>
    <message>
        <source>converted from %1 Hz, this IR plays about %2 dB louder than at its own rate (Brindle keeps the sample values); --level peak or energy evens it out</source>
        <translation>von %1 Hz umgerechnet, klingt diese IR etwa %2 dB lauter als mit ihrer eigenen Abtastrate (Brindle behält die Samplewerte bei); --level peak oder energy gleicht das aus</translation>
    </message>
    <message>
        <source>%1 LUFS</source>
        <translation>%1 LUFS</translation>
    </message>
    <message>
        <source>silent</source>
        <translation>still</translation>
    </message>
    <message>
        <source>  loudness: %1 through the points, %2 through the whole file (Drive phrase)</source>
        <translation>  Lautheit: %1 über die Punkte, %2 über die ganze Datei (Drive-Phrase)</translation>
    </message>
    <message>
        <source>levelled so the Drive phrase plays at -18 LUFS</source>
        <translation>so gepegelt, dass die Drive-Phrase mit -18 LUFS klingt</translation>
    </message>
    <message>
        <source>the first 10 s fitted into the 512 points</source>
        <translation>die ersten 10 s in die 512 Punkte eingepasst</translation>
    </message>
</context>
<context>
    <name>ClearWords</name>
    <message>
        <source>clear-ir needs at least one slot (27 to 36). Run “brindle help clear-ir” for more.</source>
        <translation>clear-ir braucht mindestens einen Slot (27 bis 36). Mehr mit „brindle help clear-ir“.</translation>
    </message>
</context>
<context>
    <name>CommandHelp</name>
    <message>
        <source>print the 20 slot labels: IR 27-36, then AMP 56-65</source>
        <translation>die 20 Slotnamen ausgeben: IR 27-36, dann AMP 56-65</translation>
    </message>
    <message>
        <source>load WAV impulse responses into SLOT, SLOT+1, ... (27-36)</source>
        <translation>WAV-Impulsantworten in SLOT, SLOT+1, ... laden (27-36)</translation>
    </message>
    <message>
        <source>load amp model files into SLOT, SLOT+1, ... (56-65)</source>
        <translation>Verstärkermodell-Dateien in SLOT, SLOT+1, ... laden (56-65)</translation>
    </message>
    <message>
        <source>As load-ir, for .amp model files. Options: --name NAME (one file only), --no-verify, --quiet.</source>
        <translation>Wie load-ir, für .amp-Modelldateien. Optionen: --name NAME (nur eine Datei), --no-verify, --quiet.</translation>
    </message>
    <message>
        <source>clear IR slots (no confirmation)</source>
        <translation>IR-Slots leeren (ohne Rückfrage)</translation>
    </message>
    <message>
        <source>Sends a clearing for each slot, then reads the names back: a slot is reported cleared
once the unit reads it as empty (status 6 when one does not).</source>
        <translation>Sendet für jeden Slot ein Leeren und liest dann die Namen zurück: Ein Slot gilt als
geleert, sobald das Gerät ihn als leer liest (Status 6, wenn einer das nicht ist).</translation>
    </message>
    <message>
        <source>save what every slot holds to a setup file</source>
        <translation>den Inhalt aller Slots in einer Setup-Datei speichern</translation>
    </message>
    <message>
        <source>load a setup&apos;s slots back into the unit</source>
        <translation>die Slots eines Setups wieder ins Gerät laden</translation>
    </message>
    <message>
        <source>load a slot&apos;s recorded data again under a new name</source>
        <translation>die aufgezeichneten Daten eines Slots unter neuem Namen laden</translation>
    </message>
    <message>
        <source>The slot (27-36 or 56-65) gets the same data again under NAME, made by the same rules as
a file&apos;s name. A slot whose content is not known here is refused (status 1).
Options: --no-verify, --quiet.</source>
        <translation>Der Slot (27-36 oder 56-65) erhält dieselben Daten erneut unter NAME, gebildet nach
denselben Regeln wie der Name einer Datei. Ein Slot, dessen Inhalt hier nicht bekannt
ist, wird abgelehnt (Status 1).
Optionen: --no-verify, --quiet.</translation>
    </message>
    <message>
        <source>put the recorded data back into slots</source>
        <translation>die aufgezeichneten Daten zurück in Slots laden</translation>
    </message>
    <message>
        <source>Loads each slot with what this computer&apos;s record says Brindle last loaded into it, also
over a change made outside Brindle. A slot with nothing recorded is refused (status 1).
Options: --no-verify, --quiet.</source>
        <translation>Lädt jeden Slot mit dem, was Brindle laut Aufzeichnung dieses Computers zuletzt in ihn
geladen hat, auch über eine Änderung außerhalb von Brindle hinweg. Ein Slot ohne
Aufzeichnung wird abgelehnt (Status 1).
Optionen: --no-verify, --quiet.</translation>
    </message>
    <message>
        <source>check files without a unit and say what would be sent</source>
        <translation>Dateien ohne Gerät prüfen und zeigen, was gesendet würde</translation>
    </message>
    <message>
        <source>print the udev rule that lets users open the unit, or install it</source>
        <translation>die udev-Regel für den Zugriff auf das Gerät ausgeben oder installieren</translation>
    </message>
    <message>
        <source>--print (the default) prints the rule; --install writes it into /etc/udev/rules.d and
reloads udev (as root).</source>
        <translation>--print (Standard) gibt die Regel aus; --install schreibt sie nach /etc/udev/rules.d und
lädt udev neu (als root).</translation>
    </message>
    <message>
        <source>explain one command</source>
        <translation>einen Befehl erklären</translation>
    </message>
    <message>
        <source>Explains COMMAND, or lists the commands.</source>
        <translation>Erklärt COMMAND oder listet die Befehle auf.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>Usage: brindle %1

%2.

%3</source>
        <translation>Aufruf: brindle %1

%2.

%3</translation>
    </message>
    <message>
        <source>Loads cabinet impulse responses and amp models into the unit.</source>
        <translation>Lädt Impulsantworten von Lautsprecherboxen und Verstärkermodelle ins Gerät.</translation>
    </message>
    <message>
        <source>command [arguments...]</source>
        <translation>Befehl [Argumente...]</translation>
    </message>
    <message>
        <source>Prints one line per slot, IR slots 27-36 first, then AMP slots 56-65. A table the unit
did not send shows its slot numbers only, with a warning on stderr (status 5).
--long adds what this computer&apos;s record says each slot holds (source file, date).
--json prints one JSON array: kind, slot, label, source {file, sha256, loaded} or
null, shaping {fade, level, fit, channel} or null, changed_outside. A slot whose upload or
clearing did not end well is unknown (source null): load it again.</source>
        <translation>Gibt eine Zeile je Slot aus, zuerst die IR-Slots 27-36, dann die AMP-Slots 56-65. Eine
Tabelle, die das Gerät nicht gesendet hat, zeigt nur ihre Slotnummern, mit einer Warnung
auf stderr (Status 5).
--long fügt hinzu, was laut Aufzeichnung dieses Computers jeder Slot enthält (Quelldatei,
Datum).
--json gibt ein JSON-Array aus: kind, slot, label, source {file, sha256, loaded} oder
null, shaping {fade, level, fit, channel} oder null, changed_outside. Ein Slot, dessen
Ladevorgang oder Leeren nicht gut zu Ende ging, ist unbekannt (source null): ihn erneut laden.</translation>
    </message>
    <message>
        <source>list what a slot held, newest first</source>
        <translation>auflisten, was ein Slot enthielt, das Neueste zuerst</translation>
    </message>
    <message>
        <source>Lists the last ten contents this computer&apos;s record knows the slot (27-36 or 56-65) held,
newest first: the file, its shaping, the date, and whether an undo put it back; a clearing
is one too. The first line is the slot&apos;s content now.</source>
        <translation>Listet die letzten zehn Inhalte auf, die der Slot (27-36 oder 56-65) laut Aufzeichnung
dieses Computers enthielt, das Neueste zuerst: die Datei, ihre Bearbeitung, das Datum und ob
ein Rückgängigmachen sie zurückgeholt hat; auch ein Leeren zählt als Inhalt. Die erste
Zeile ist der jetzige Inhalt des Slots.</translation>
    </message>
    <message>
        <source>put back what a slot held before its current content</source>
        <translation>zurückholen, was ein Slot vor seinem jetzigen Inhalt enthielt</translation>
    </message>
    <message>
        <source>Loads the content the slot held before the current one back (after a clearing: what it held
before; before a clearing: clears it again), then reads the names back. After an upload that
did not finish, the last content known is put back. An undo is an entry of the history of its
own, so a second undo puts back what the first replaced. Nothing in the history: status 1.
Options: --no-verify, --quiet.</source>
        <translation>Lädt den Inhalt, den der Slot vor dem jetzigen enthielt, zurück (nach einem Leeren: was er
vorher enthielt; vor einem Leeren: er wird wieder geleert) und liest dann die Namen zurück.
Nach einem nicht abgeschlossenen Ladevorgang wird der letzte bekannte Inhalt zurückgeholt.
Ein Rückgängigmachen ist ein eigener Eintrag im Verlauf, ein zweites holt also zurück, was
das erste ersetzt hat. Nichts im Verlauf: Status 1.
Optionen: --no-verify, --quiet.</translation>
    </message>
    <message>
        <source>Without a command, Brindle opens its window. While the window holds the unit,
list, load-ir, load-amp, clear-ir, save-setup, restore-setup, rename, reload,
history and undo are carried out by the window.
BRINDLE_HID=virtual uses the built-in virtual unit instead of a USB unit.
“brindle help COMMAND” or “brindle COMMAND --help” explains one command.</source>
        <translation>Ohne Befehl öffnet Brindle sein Fenster. Solange das Fenster das Gerät belegt, werden
list, load-ir, load-amp, clear-ir, save-setup, restore-setup, rename, reload,
history und undo vom Fenster ausgeführt.
BRINDLE_HID=virtual verwendet statt eines USB-Geräts das eingebaute virtuelle Gerät.
„brindle help COMMAND“ oder „brindle COMMAND --help“ erklärt einen Befehl.</translation>
    </message>
    <message>
        <source>Writes a setup (a zip archive) with the exact data Brindle sent to each slot whose content
this computer&apos;s record knows. Slots it cannot hold (changed outside Brindle, never loaded
here, an upload that did not finish) are named on stderr with the reason, and listed in
the setup by label only. --with-originals keeps the source files too, when they are still
there unchanged, and says which it could not keep and why. An existing FILE is replaced only
once the whole setup is written; when it cannot be, it stays as it was (status 8).
Options: --with-originals.</source>
        <translation>Schreibt ein Setup (ein Zip-Archiv) mit genau den Daten, die Brindle an jeden Slot
gesendet hat, dessen Inhalt die Aufzeichnung dieses Computers kennt. Slots, die es nicht
aufnehmen kann (außerhalb von Brindle geändert, hier nie geladen, ein nicht abgeschlossener
Ladevorgang), werden mit dem Grund auf stderr genannt und im Setup nur mit ihrem Namen
aufgeführt. --with-originals legt auch die Quelldateien bei, wenn sie noch unverändert
vorhanden sind, und sagt, welche es nicht beilegen konnte und warum. Eine vorhandene FILE
wird erst ersetzt, wenn das ganze Setup geschrieben ist; geht das nicht, bleibt sie, wie sie
war (Status 8).
Optionen: --with-originals.</translation>
    </message>
    <message>
        <source>The setup is checked whole before anything is sent (status 1 when it is refused). Every slot
the setup holds is loaded (the unit tells only names, and another computer may have put other
data under the same name); slots not in the setup are left as they are. Then the names are
read back and compared (status 6 when they differ).
--changed-only skips the slots whose recorded content and name match the setup&apos;s (their
content is not checked); --all loads every slot, as without it; --dry-run prints the plan
(slot, load or skip, the names) and sends nothing; --no-verify leaves out the read-back; --quiet.</source>
        <translation>Das Setup wird als Ganzes geprüft, bevor etwas gesendet wird (Status 1, wenn es abgelehnt
wird). Jeder Slot, den das Setup enthält, wird geladen (das Gerät kennt nur Namen, und ein
anderer Computer kann unter demselben Namen andere Daten abgelegt haben); Slots, die nicht
im Setup sind, bleiben unverändert. Dann werden die Namen zurückgelesen und verglichen
(Status 6, wenn sie abweichen).
--changed-only überspringt die Slots, deren aufgezeichneter Inhalt und Name mit dem Setup
übereinstimmen (ihr Inhalt wird nicht geprüft); --all lädt jeden Slot, wie ohne die Option;
--dry-run gibt den Plan aus (Slot, laden oder überspringen, die Namen) und sendet nichts;
--no-verify lässt das Zurücklesen weg; --quiet.</translation>
    </message>
    <message>
        <source>keep an index of the IR files in your folders: search, tag and list them</source>
        <translation>einen Index der IR-Dateien in Ihren Ordnern führen: durchsuchen, verschlagworten und auflisten</translation>
    </message>
    <message>
        <source>Needs no unit. The index lives in your data folder; every WAV file in the folders added
(and in the folders inside them) is listed, files that are not usable IRs with their reason.
  library add DIR...           adds folders and scans them before it ends
  library remove DIR           forgets a folder and its files
  library scan                 looks again: analyses new and changed files, drops vanished ones
  library list                 one line per file; --json prints one JSON array (the manual page
                               lists its fields); --search TEXT, --tag TAG, --favourites and
                               --refused narrow it
  library tag FILE TAG...      gives a file tags of your own (untag takes them away)
  library favourite FILE       marks a favourite (--off unmarks it)
A folder that is not there (an unplugged drive) keeps its files, marked missing.
Options: --json, --search TEXT, --tag TAG, --favourites, --refused, --off, --quiet.</source>
        <translation>Braucht kein Gerät. Der Index liegt in Ihrem Datenordner; jede WAV-Datei in den hinzugefügten
Ordnern (und in den Ordnern darin) wird aufgeführt, unbrauchbare IRs mit ihrem Grund.
  library add DIR...           fügt Ordner hinzu und durchsucht sie, bevor es endet
  library remove DIR           vergisst einen Ordner und seine Dateien
  library scan                 sieht erneut nach: analysiert neue und geänderte Dateien, streicht verschwundene
  library list                 eine Zeile je Datei; --json gibt ein JSON-Array aus (die Handbuchseite
                               nennt seine Felder); --search TEXT, --tag TAG, --favourites und
                               --refused grenzen sie ein
  library tag FILE TAG...      gibt einer Datei eigene Schlagwörter (untag nimmt sie wieder weg)
  library favourite FILE       markiert einen Favoriten (--off hebt das auf)
Ein Ordner, der nicht da ist (ein abgezogenes Laufwerk), behält seine Dateien, als fehlend markiert.
Optionen: --json, --search TEXT, --tag TAG, --favourites, --refused, --off, --quiet.</translation>
    </message>
    <message>
        <source>Every file is checked before anything is sent; one refused file and nothing is sent
(status 1). After the uploads the slot names are read back from the unit and compared
with the names sent (status 6 when they differ); --no-verify leaves that out (never
after an upload that stalled).
--channel picks the channel of a stereo file: 1 (the default), 2, or mix (the mean of both).
Options: --name NAME (one file only), --fade, --fit, --level peak|energy|loudness, --channel 1|2|mix, --no-verify,
--quiet. --level loudness scales the points so the Drive phrase through them plays at -18 LUFS.</source>
        <translation>Jede Datei wird geprüft, bevor etwas gesendet wird; wird eine Datei abgelehnt, wird nichts
gesendet (Status 1). Nach dem Laden werden die Slotnamen vom Gerät zurückgelesen und mit
den gesendeten Namen verglichen (Status 6, wenn sie abweichen); --no-verify lässt das weg
(nie nach einem Ladevorgang, der hängengeblieben ist).
--channel wählt den Kanal einer Stereodatei: 1 (Standard), 2 oder mix (Mittel aus beiden).
Optionen: --name NAME (nur eine Datei), --fade, --fit, --level peak|energy|loudness, --channel 1|2|mix,
--no-verify, --quiet. --level loudness skaliert die Punkte so, dass die Drive-Phrase durch sie mit -18 LUFS klingt.</translation>
    </message>
    <message>
        <source>write a guitar phrase played through an IR to a WAV file</source>
        <translation>eine Gitarrenphrase durch eine IR gespielt in eine WAV-Datei schreiben</translation>
    </message>
    <message>
        <source>Writes what the window&apos;s Play plays, once: the phrase convolved from silence with the 512
points the unit would get (shaped by --fade, --fit, --level and --channel as for load-ir), or
with --whole the whole file taken to 44100 Hz keeping its sample values, as long as the phrase,
24-bit mono at 44100 Hz, clipped at full scale. It is matched to -18 LUFS for listening;
--no-match keeps the raw level. --phrase drive (the default) or clean picks a built-in phrase;
--input DI.wav plays a recording instead (any rate, stereo mixed, its first 30 s).
Options: --fade, --fit, --level peak|energy|loudness, --channel 1|2|mix, --whole,
--phrase clean|drive, --input DI.wav, --no-match, -o OUT.wav.</source>
        <translation>Schreibt einmal, was „Abspielen“ im Fenster spielt: die Phrase ab Stille mit den 512 Punkten
gefaltet, die das Gerät bekäme (geformt durch --fade, --fit, --level und --channel wie bei
load-ir), oder mit --whole mit der ganzen Datei, auf 44100 Hz gebracht unter Beibehaltung
ihrer Samplewerte; so lang wie die Phrase, 24-Bit-Mono mit 44100 Hz, bei Vollaussteuerung
begrenzt. Zum Hören wird sie auf -18 LUFS angeglichen; --no-match behält den Rohpegel.
--phrase drive (Standard) oder clean wählt eine eingebaute Phrase; --input DI.wav spielt
stattdessen eine Aufnahme (jede Rate, Stereo gemischt, ihre ersten 30 s).
Optionen: --fade, --fit, --level peak|energy|loudness, --channel 1|2|mix, --whole,
--phrase clean|drive, --input DI.wav, --no-match, -o OUT.wav.</translation>
    </message>
    <message>
        <source>play a guitar phrase through an IR on the sound output</source>
        <translation>eine Gitarrenphrase durch eine IR über die Tonausgabe spielen</translation>
    </message>
    <message>
        <source>Plays what render would write, once, through the desktop&apos;s sound server; Ctrl+C stops
(status 7). Without a sound server or device it says so and ends with status 9.
Options: --fade, --fit, --level peak|energy|loudness, --channel 1|2|mix, --whole,
--phrase clean|drive, --input DI.wav, --no-match, --quiet.</source>
        <translation>Spielt einmal, was render schreiben würde, über den Soundserver des Desktops; Strg+C hält an
(Status 7). Ohne Soundserver oder Gerät sagt es das und endet mit Status 9.
Optionen: --fade, --fit, --level peak|energy|loudness, --channel 1|2|mix, --whole,
--phrase clean|drive, --input DI.wav, --no-match, --quiet.</translation>
    </message>
    <message>
        <source>Needs no unit. Reports go to stdout, refusals to stderr (status 1 when one is refused).
--export OUT writes the 512 points exactly as they would be sent (24-bit mono WAV at
44100 Hz) to OUT; with several files OUT is an existing folder, and each file gets its
base name with &quot;.wav&quot; there. An input is never overwritten.
--json prints one JSON array instead, an object per file (the manual page lists its fields).
Of a file longer than 10 s the first 10 s are analysed (match figures, fit, onset), and
check says so; the points sent are the same whatever the length.
loudness: is the Drive phrase&apos;s loudness through the 512 points and through the whole file.
Options: --fade, --fit, --level peak|energy|loudness, --channel 1|2|mix, --export OUT, --json.</source>
        <translation>Braucht kein Gerät. Berichte gehen nach stdout, Ablehnungen nach stderr (Status 1, wenn
eine Datei abgelehnt wird).
--export OUT schreibt die 512 Punkte genau so, wie sie gesendet würden (24-Bit-Mono-WAV
mit 44100 Hz), nach OUT; bei mehreren Dateien ist OUT ein vorhandener Ordner, und jede
Datei erhält dort ihren Basisnamen mit &quot;.wav&quot;. Eine Eingabe wird nie überschrieben.
--json gibt stattdessen ein JSON-Array aus, ein Objekt je Datei (die Handbuchseite nennt
seine Felder).
Bei einer Datei, die länger als 10 s ist, werden die ersten 10 s ausgewertet (Übereinstimmung,
Einpassung, Einsatz), und check sagt das; die gesendeten Punkte sind bei jeder Länge dieselben.
Lautheit: ist die Lautheit der Drive-Phrase über die 512 Punkte und über die ganze Datei.
Optionen: --fade, --fit, --level peak|energy|loudness, --channel 1|2|mix, --export OUT, --json.</translation>
    </message>
    <message>
        <source>Exit status:
  0  done (and, where names were read back, they match)
  1  a file, setup or name was refused: nothing was sent
  2  usage error (also: the window asked for without a graphical session)
  3  no unit found, or found but not openable
  4  the unit is in use by another program
  5  the unit stopped answering, was removed, or its names could not be read
  6  sent, but the names read back do not match what was sent
  7  interrupted (Ctrl+C, SIGTERM; a batch first finishes the slot being loaded)
  8  a file could not be written; the earlier file is kept (the record: nothing was sent)
  9  no sound output (play: no sound server or device)</source>
        <translation>Exit-Status:
  0  erledigt (und, wo Namen zurückgelesen wurden, stimmen sie überein)
  1  eine Datei, ein Setup oder ein Name wurde abgelehnt: Es wurde nichts gesendet
  2  Aufruffehler (auch: Fenster verlangt ohne grafische Sitzung)
  3  kein Gerät gefunden, oder gefunden, aber nicht zu öffnen
  4  das Gerät wird von einem anderen Programm verwendet
  5  das Gerät antwortet nicht mehr, wurde abgezogen, oder seine Namen waren nicht lesbar
  6  gesendet, aber die zurückgelesenen Namen stimmen nicht mit den gesendeten überein
  7  unterbrochen (Strg+C, SIGTERM; mehrere Dateien: erst wird der laufende Slot fertig)
  8  eine Datei ließ sich nicht schreiben; die frühere bleibt (die Aufzeichnung: nichts gesendet)
  9  keine Tonausgabe (play: kein Soundserver oder Gerät)</translation>
    </message>
    <message>
        <source>list, load-ir, load-amp, clear-ir, save-setup, restore-setup, rename, reload, history, undo, check, library, render, play, udev-rule or help</source>
        <translation>list, load-ir, load-amp, clear-ir, save-setup, restore-setup, rename, reload, history, undo, check, library, render, play, udev-rule oder help</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 Run “brindle --help” for the commands.</source>
        <translation>%1 Die Befehle zeigt „brindle --help“.</translation>
    </message>
    <message>
        <source>--completion takes bash, zsh or fish, not “%1”.</source>
        <translation>--completion erwartet bash, zsh oder fish, nicht „%1“.</translation>
    </message>
    <message>
        <source>No command was given.</source>
        <translation>Es wurde kein Befehl angegeben.</translation>
    </message>
    <message>
        <source>help takes one command, such as “brindle help load-ir”.</source>
        <translation>help erwartet einen Befehl, etwa „brindle help load-ir“.</translation>
    </message>
    <message>
        <source>--channel takes 1, 2 or mix, not “%1”.</source>
        <translation>--channel erwartet 1, 2 oder mix, nicht „%1“.</translation>
    </message>
    <message>
        <source>--export needs a file or a folder to write to.</source>
        <translation>--export braucht eine Datei oder einen Ordner zum Schreiben.</translation>
    </message>
    <message>
        <source>list takes --long or --json, not both.</source>
        <translation>list erwartet --long oder --json, nicht beides.</translation>
    </message>
    <message>
        <source>list takes no arguments.</source>
        <translation>list erwartet keine Argumente.</translation>
    </message>
    <message>
        <source>udev-rule takes --print or --install.</source>
        <translation>udev-rule erwartet --print oder --install.</translation>
    </message>
    <message>
        <source>“%1” is not a command.</source>
        <translation>„%1“ ist kein Befehl.</translation>
    </message>
    <message>
        <source>restore-setup takes --all or --changed-only, not both.</source>
        <translation>restore-setup nimmt --all oder --changed-only, nicht beides.</translation>
    </message>
    <message>
        <source>--level takes peak, energy or loudness, not “%1”.</source>
        <translation>--level erwartet peak, energy oder loudness, nicht „%1“.</translation>
    </message>
    <message>
        <source>--phrase takes clean or drive, not “%1”.</source>
        <translation>--phrase erwartet clean oder drive, nicht „%1“.</translation>
    </message>
    <message>
        <source>--input and --phrase cannot be used together.</source>
        <translation>--input und --phrase lassen sich nicht zusammen verwenden.</translation>
    </message>
    <message>
        <source>--input needs a recording to play.</source>
        <translation>--input braucht eine Aufnahme zum Abspielen.</translation>
    </message>
</context>
<context>
    <name>CommandText</name>
    <message>
        <source>The IR and AMP slot names could not be read from the unit; unplug the unit and connect it again to read them.</source>
        <translation>Die Namen der IR- und AMP-Slots konnten nicht vom Gerät gelesen werden; das Gerät abziehen und wieder anschließen, um sie zu lesen.</translation>
    </message>
    <message>
        <source>The %1 slot names could not be read from the unit; unplug the unit and connect it again to read them.</source>
        <translation>Die Namen der %1-Slots konnten nicht vom Gerät gelesen werden; das Gerät abziehen und wieder anschließen, um sie zu lesen.</translation>
    </message>
    <message>
        <source>The unit was removed.</source>
        <translation>Das Gerät wurde entfernt.</translation>
    </message>
    <message>
        <source>Slot %1 was not loaded.</source>
        <translation>Slot %1 wurde nicht geladen.</translation>
    </message>
    <message>
        <source>Loading %1 into slot %2, slot %3 of %4: waiting for the unit…</source>
        <translation>%1 wird in Slot %2 geladen, Slot %3 von %4: Warten auf das Gerät…</translation>
    </message>
    <message>
        <source>Slot %1 loaded: %2</source>
        <translation>Slot %1 geladen: %2</translation>
    </message>
    <message>
        <source>Reading the slot names back…</source>
        <translation>Slotnamen werden zurückgelesen…</translation>
    </message>
    <message>
        <source>Slot %1 was not loaded: the unit stopped answering. It may hold part of the new data: load it again.</source>
        <translation>Slot %1 wurde nicht geladen: Das Gerät antwortet nicht mehr. Der Slot enthält möglicherweise einen Teil der neuen Daten: ihn erneut laden.</translation>
    </message>
    <message>
        <source>The upload could not be started.</source>
        <translation>Der Ladevorgang konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Slot %1 cleared</source>
        <translation>Slot %1 geleert</translation>
    </message>
    <message>
        <source>The clearings were sent, but the IR slot names could not be read back to check them.</source>
        <translation>Das Leeren wurde gesendet, aber die IR-Slotnamen ließen sich zur Kontrolle nicht zurücklesen.</translation>
    </message>
    <message>
        <source>Slot %1 was sent a clearing, but the unit still reads it as “%2”.</source>
        <translation>Für Slot %1 wurde das Leeren gesendet, aber das Gerät meldet ihn noch immer als „%2“.</translation>
    </message>
    <message>
        <source>No clearing could be sent to the unit.</source>
        <translation>Es konnte kein Leeren an das Gerät gesendet werden.</translation>
    </message>
    <message>
        <source>%1 (not read)</source>
        <translation>%1 (nicht gelesen)</translation>
    </message>
    <message numerus="yes">
        <source>The %n file(s) after it were not sent.</source>
        <translation>
            <numerusform>Die Datei danach wurde nicht gesendet.</numerusform>
            <numerusform>Die %n Dateien danach wurden nicht gesendet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The clearing(s) of slot(s) %1 were sent but could not be checked.</source>
        <translation>
            <numerusform>Das Leeren von Slot %1 wurde gesendet, konnte aber nicht geprüft werden.</numerusform>
            <numerusform>Das Leeren der Slots %1 wurde gesendet, konnte aber nicht geprüft werden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Slot(s) %1 were not cleared.</source>
        <translation>
            <numerusform>Slot %1 wurde nicht geleert.</numerusform>
            <numerusform>Die Slots %1 wurden nicht geleert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ConnectionWords</name>
    <message>
        <source>No unit found: connect the unit with its USB cable and try again.</source>
        <translation>Kein Gerät gefunden: das Gerät mit seinem USB-Kabel anschließen und erneut versuchen.</translation>
    </message>
    <message>
        <source>Interrupted.</source>
        <translation>Unterbrochen.</translation>
    </message>
    <message>
        <source>Interrupted. %1</source>
        <translation>Unterbrochen. %1</translation>
    </message>
</context>
<context>
    <name>HandOverText</name>
    <message>
        <source>The Brindle window goes on with the work; its tables show how far it got.</source>
        <translation>Das Brindle-Fenster setzt die Arbeit fort; seine Tabellen zeigen, wie weit es gekommen ist.</translation>
    </message>
    <message>
        <source>The Brindle window that holds the unit has not answered for %1 s; what it did is not known.</source>
        <translation>Das Brindle-Fenster, das das Gerät belegt, hat seit %1 s nicht geantwortet; was es getan hat, ist unbekannt.</translation>
    </message>
    <message>
        <source>The Brindle window that holds the unit answered something this command line does not understand; what it did is not known.</source>
        <translation>Das Brindle-Fenster, das das Gerät belegt, hat etwas geantwortet, das diese Befehlszeile nicht versteht; was es getan hat, ist unbekannt.</translation>
    </message>
    <message>
        <source>The Brindle window that holds the unit closed before it had finished. Run “brindle list” to see what the slots hold.</source>
        <translation>Das Brindle-Fenster, das das Gerät belegt, wurde geschlossen, bevor es fertig war. Mit „brindle list“ nachsehen, was die Slots enthalten.</translation>
    </message>
</context>
<context>
    <name>HandedCommands</name>
    <message>
        <source>Stopped in the Brindle window. %1</source>
        <translation>Im Brindle-Fenster angehalten. %1</translation>
    </message>
    <message>
        <source>The Brindle window quit after the slot it was loading; the names were not read back.</source>
        <translation>Das Brindle-Fenster wurde nach dem Slot beendet, den es gerade lud; die Namen wurden nicht zurückgelesen.</translation>
    </message>
</context>
<context>
    <name>LibraryIndex</name>
    <message>
        <source>The library cannot keep its index in %1 (the folder cannot be written): it works until Brindle ends, and is not kept.</source>
        <translation>Die Bibliothek kann ihren Index nicht in %1 ablegen (der Ordner ist nicht beschreibbar): Sie arbeitet, bis Brindle endet, und wird nicht aufbewahrt.</translation>
    </message>
    <message>
        <source>The library&apos;s index could not be read; it was kept as %1 and is being rebuilt from its folders.</source>
        <translation>Der Index der Bibliothek ließ sich nicht lesen; er wurde als %1 aufbewahrt und wird aus ihren Ordnern neu aufgebaut.</translation>
    </message>
    <message>
        <source>The library&apos;s index %1 was written by a newer Brindle: this one cannot use it, and leaves it as it is.</source>
        <translation>Der Index der Bibliothek %1 wurde von einem neueren Brindle geschrieben: Dieses kann ihn nicht verwenden und lässt ihn, wie er ist.</translation>
    </message>
</context>
<context>
    <name>LibraryModel</name>
    <message>
        <source>%1 / %2 dB</source>
        <translation>%1 / %2 dB</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>abgelehnt</translation>
    </message>
    <message numerus="yes">
        <source>%1 Hz, %2-bit, %n ch</source>
        <translation>
            <numerusform>%1 Hz, %2 Bit, %n Kanal</numerusform>
            <numerusform>%1 Hz, %2 Bit, %n Kanäle</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>…</source>
        <translation>…</translation>
    </message>
    <message>
        <source>%1 LUFS</source>
        <translation>%1 LUFS</translation>
    </message>
    <message>
        <source>missing: its folder is not there</source>
        <translation>fehlt: sein Ordner ist nicht da</translation>
    </message>
    <message>
        <source>also at %1</source>
        <translation>auch unter %1</translation>
    </message>
    <message>
        <source>RMS over 80 Hz–10 kHz / over 40–200 Hz, against the whole file</source>
        <translation>RMS über 80 Hz–10 kHz / über 40–200 Hz, gegen die ganze Datei</translation>
    </message>
    <message>
        <source>Your own tags, separated by commas (the file&apos;s come with it)</source>
        <translation>Ihre eigenen Schlagwörter, durch Kommas getrennt (die der Datei kommen mit ihr)</translation>
    </message>
    <message>
        <source>★</source>
        <translation>★</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Onset</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <source>Match cut</source>
        <translation>Treue Schnitt</translation>
    </message>
    <message>
        <source>Match fit</source>
        <translation>Treue Einpassung</translation>
    </message>
    <message>
        <source>Loudness</source>
        <translation>Lautheit</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Schlagwörter</translation>
    </message>
    <message>
        <source>In slot</source>
        <translation>Im Slot</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Favourite (Ctrl+D)</source>
        <translation>Favorit (Strg+D)</translation>
    </message>
</context>
<context>
    <name>LibraryText</name>
    <message>
        <source>%1/%2 dB</source>
        <translation>%1/%2 dB</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>abgelehnt: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 Hz, %2-bit, %n channel(s)</source>
        <translation>
            <numerusform>%1 Hz, %2 Bit, %n Kanal</numerusform>
            <numerusform>%1 Hz, %2 Bit, %n Kanäle</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>onset %1 ms</source>
        <translation>Einsatz %1 ms</translation>
    </message>
    <message>
        <source>cut %1</source>
        <translation>Schnitt %1</translation>
    </message>
    <message>
        <source>fit %1</source>
        <translation>Einpassung %1</translation>
    </message>
    <message>
        <source>tags: %1</source>
        <translation>Schlagwörter: %1</translation>
    </message>
    <message>
        <source>favourite</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>in slot %1</source>
        <translation>im Slot %1</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>Looking for WAV files…</source>
        <translation>Suche nach WAV-Dateien…</translation>
    </message>
    <message>
        <source>Analysing %1 of %2 files…</source>
        <translation>Analyse von %1 von %2 Dateien…</translation>
    </message>
    <message>
        <source>Working out the fit: %1 of %2 files…</source>
        <translation>Einpassung wird berechnet: %1 von %2 Dateien…</translation>
    </message>
    <message>
        <source>%1 is not there: its files stay in the library, marked missing, until it comes back or is removed.</source>
        <translation>%1 ist nicht da: Seine Dateien bleiben als fehlend markiert in der Bibliothek, bis er zurückkommt oder entfernt wird.</translation>
    </message>
    <message>
        <source>The library&apos;s index could not be written: %1</source>
        <translation>Der Index der Bibliothek ließ sich nicht schreiben: %1</translation>
    </message>
    <message numerus="yes">
        <source>Scanned: %n file(s), %1 new or changed, %2 gone.</source>
        <translation>
            <numerusform>Durchsucht: %n Datei, %1 neu oder geändert, %2 verschwunden.</numerusform>
            <numerusform>Durchsucht: %n Dateien, %1 neu oder geändert, %2 verschwunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Run “brindle help library” for more.</source>
        <translation>%1 Mehr mit „brindle help library“.</translation>
    </message>
    <message>
        <source>library add needs at least one folder.</source>
        <translation>library add braucht mindestens einen Ordner.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>Added %1</source>
        <translation>Hinzugefügt: %1</translation>
    </message>
    <message>
        <source>library remove takes one folder.</source>
        <translation>library remove nimmt genau einen Ordner.</translation>
    </message>
    <message>
        <source>%1 is not one of the library&apos;s folders.</source>
        <translation>%1 ist keiner der Ordner der Bibliothek.</translation>
    </message>
    <message>
        <source>Removed %1</source>
        <translation>Entfernt: %1</translation>
    </message>
    <message>
        <source>%1 is not in the library: add its folder with “brindle library add”.</source>
        <translation>%1 ist nicht in der Bibliothek: Fügen Sie seinen Ordner mit „brindle library add“ hinzu.</translation>
    </message>
    <message>
        <source>library tag takes a file and at least one tag.</source>
        <translation>library tag nimmt eine Datei und mindestens ein Schlagwort.</translation>
    </message>
    <message>
        <source>library untag takes a file and at least one tag.</source>
        <translation>library untag nimmt eine Datei und mindestens ein Schlagwort.</translation>
    </message>
    <message>
        <source>A tag cannot be empty or hold a line break.</source>
        <translation>Ein Schlagwort darf nicht leer sein und keinen Zeilenumbruch enthalten.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>library favourite takes one file.</source>
        <translation>library favourite nimmt genau eine Datei.</translation>
    </message>
    <message>
        <source>%1 is no longer a favourite.</source>
        <translation>%1 ist kein Favorit mehr.</translation>
    </message>
    <message>
        <source>%1 is a favourite.</source>
        <translation>%1 ist ein Favorit.</translation>
    </message>
    <message>
        <source>library needs an action: add, remove, scan, list, tag, untag or favourite.</source>
        <translation>library braucht eine Aktion: add, remove, scan, list, tag, untag oder favourite.</translation>
    </message>
    <message>
        <source>“%1” is not an action of library.</source>
        <translation>„%1“ ist keine Aktion von library.</translation>
    </message>
    <message>
        <source>--json, --search, --tag, --favourites and --refused belong to library list.</source>
        <translation>--json, --search, --tag, --favourites und --refused gehören zu library list.</translation>
    </message>
    <message>
        <source>--off belongs to library favourite.</source>
        <translation>--off gehört zu library favourite.</translation>
    </message>
    <message>
        <source>library scan takes no arguments.</source>
        <translation>library scan nimmt keine Argumente.</translation>
    </message>
    <message>
        <source>library list takes no arguments: narrow it with --search, --tag, --favourites or --refused.</source>
        <translation>library list nimmt keine Argumente: Grenzen Sie die Liste mit --search, --tag, --favourites oder --refused ein.</translation>
    </message>
</context>
<context>
    <name>LibraryWindow</name>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Search names, folders and tags</source>
        <translation>Namen, Ordner und Schlagwörter durchsuchen</translation>
    </message>
    <message>
        <source>&amp;Favourites only</source>
        <translation>Nur &amp;Favoriten</translation>
    </message>
    <message>
        <source>&amp;Refused</source>
        <translation>&amp;Abgelehnte</translation>
    </message>
    <message>
        <source>Only the files that cannot be loaded, with the reason</source>
        <translation>Nur die Dateien, die sich nicht laden lassen, mit dem Grund</translation>
    </message>
    <message>
        <source>&amp;Add folder…</source>
        <translation>Ordner &amp;hinzufügen…</translation>
    </message>
    <message>
        <source>Re&amp;move folder…</source>
        <translation>Ordner ent&amp;fernen…</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>The tags could not be kept: %1</source>
        <translation>Die Schlagwörter ließen sich nicht speichern: %1</translation>
    </message>
    <message>
        <source>The star could not be kept: %1</source>
        <translation>Der Stern ließ sich nicht speichern: %1</translation>
    </message>
    <message>
        <source>Add a folder of IR files</source>
        <translation>Einen Ordner mit IR-Dateien hinzufügen</translation>
    </message>
    <message>
        <source>The folder could not be added: %1</source>
        <translation>Der Ordner ließ sich nicht hinzufügen: %1</translation>
    </message>
    <message>
        <source>No folder has been added yet.</source>
        <translation>Es wurde noch kein Ordner hinzugefügt.</translation>
    </message>
    <message>
        <source>Remove a folder</source>
        <translation>Einen Ordner entfernen</translation>
    </message>
    <message>
        <source>Folder to take out of the library (its files stay on the disk):</source>
        <translation>Ordner, der aus der Bibliothek genommen wird (seine Dateien bleiben auf dem Datenträger):</translation>
    </message>
    <message>
        <source>The folder could not be removed: %1</source>
        <translation>Der Ordner ließ sich nicht entfernen: %1</translation>
    </message>
    <message>
        <source>%1 was taken out of the library.</source>
        <translation>%1 wurde aus der Bibliothek genommen.</translation>
    </message>
    <message>
        <source>Looking for WAV files…</source>
        <translation>Suche nach WAV-Dateien…</translation>
    </message>
    <message>
        <source>Analysing %v of %m files</source>
        <translation>Analyse von %v von %m Dateien</translation>
    </message>
    <message>
        <source>Working out the fit: %v of %m files</source>
        <translation>Einpassung wird berechnet: %v von %m Dateien</translation>
    </message>
    <message>
        <source>Stopped: the files not analysed yet are looked at by the next scan.</source>
        <translation>Angehalten: Die noch nicht analysierten Dateien kommen beim nächsten Durchsuchen an die Reihe.</translation>
    </message>
    <message>
        <source>%1 is not there: its files stay, marked missing, until it comes back or is removed.</source>
        <translation>%1 ist nicht da: Seine Dateien bleiben als fehlend markiert, bis er zurückkommt oder entfernt wird.</translation>
    </message>
    <message>
        <source>The library&apos;s index could not be written: %1</source>
        <translation>Der Index der Bibliothek ließ sich nicht schreiben: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) in the library.</source>
        <translation>
            <numerusform>%n Datei in der Bibliothek.</numerusform>
            <numerusform>%n Dateien in der Bibliothek.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be played: %2</source>
        <translation>%1 lässt sich nicht abspielen: %2</translation>
    </message>
    <message>
        <source>Playing %1 (Space stops)</source>
        <translation>%1 wird abgespielt (Leertaste hält an)</translation>
    </message>
    <message>
        <source>No sound output: %1.</source>
        <translation>Keine Tonausgabe: %1.</translation>
    </message>
</context>
<context>
    <name>ListenPanel</name>
    <message>
        <source>Listen</source>
        <translation>Anhören</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Play a guitar phrase through the IR, looped (Space)</source>
        <translation>Eine Gitarrenphrase in Schleife durch die IR spielen (Leertaste)</translation>
    </message>
    <message>
        <source>A: Whole file</source>
        <translation>A: Ganze Datei</translation>
    </message>
    <message>
        <source>The chosen channel of the whole file, at 44100 Hz (A)</source>
        <translation>Der gewählte Kanal der ganzen Datei, mit 44100 Hz (A)</translation>
    </message>
    <message>
        <source>B: What the unit plays</source>
        <translation>B: Was das Gerät spielt</translation>
    </message>
    <message>
        <source>The 512 points with the shaping chosen (B)</source>
        <translation>Die 512 Punkte mit der gewählten Formung (B)</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>Phrase</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Clean</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>Your own recording…</source>
        <translation>Eigene Aufnahme…</translation>
    </message>
    <message>
        <source>Plucked strings, as a DI gives them</source>
        <translation>Gezupfte Saiten, wie ein DI-Signal sie liefert</translation>
    </message>
    <message>
        <source>Power chords through a small amplifier stage</source>
        <translation>Powerchords durch eine kleine Verstärkerstufe</translation>
    </message>
    <message>
        <source>A WAV recording of your DI or amp output (its first 30 s)</source>
        <translation>Eine WAV-Aufnahme Ihres DI- oder Verstärkerausgangs (ihre ersten 30 s)</translation>
    </message>
    <message>
        <source>Your own recording</source>
        <translation>Eigene Aufnahme</translation>
    </message>
    <message>
        <source>WAV files (*.wav *.WAV *.Wav)</source>
        <translation>WAV-Dateien (*.wav *.WAV *.Wav)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No sound output: %1.</source>
        <translation>Keine Tonausgabe: %1.</translation>
    </message>
    <message>
        <source>Ph&amp;rase:</source>
        <translation>P&amp;hrase:</translation>
    </message>
    <message>
        <source>What the slot holds now, as this computer&apos;s record knows it (C)</source>
        <translation>Was der Slot jetzt enthält, laut den Aufzeichnungen dieses Computers (C)</translation>
    </message>
    <message>
        <source>C: Slot %1 now</source>
        <translation>C: Slot %1 jetzt</translation>
    </message>
</context>
<context>
    <name>ListeningText</name>
    <message>
        <source>the 512 points play as loud as the whole file; matched for listening</source>
        <translation>die 512 Punkte klingen so laut wie die ganze Datei; zum Hören angeglichen</translation>
    </message>
    <message>
        <source>the 512 points play %1 LU quieter; matched for listening</source>
        <translation>die 512 Punkte klingen %1 LU leiser; zum Hören angeglichen</translation>
    </message>
    <message>
        <source>the 512 points play %1 LU louder; matched for listening</source>
        <translation>die 512 Punkte klingen %1 LU lauter; zum Hören angeglichen</translation>
    </message>
    <message>
        <source>“%1” could not be written: %2.</source>
        <translation>„%1“ konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>This is an internal IR file, not a recording.</source>
        <translation>Dies ist eine interne IR-Datei, keine Aufnahme.</translation>
    </message>
    <message>
        <source>Brindle plays recordings at 8000 to 384000 Hz, and this one is at %1 Hz.</source>
        <translation>Brindle spielt Aufnahmen mit 8000 bis 384000 Hz, und diese hat %1 Hz.</translation>
    </message>
    <message>
        <source>This recording holds no sound Brindle can play.</source>
        <translation>Diese Aufnahme enthält keinen Klang, den Brindle abspielen kann.</translation>
    </message>
    <message>
        <source>This recording could not be converted to 44100 Hz.</source>
        <translation>Diese Aufnahme ließ sich nicht auf 44100 Hz umrechnen.</translation>
    </message>
</context>
<context>
    <name>LoadDataWindowController</name>
    <message>
        <source>Reading slot names from the unit…</source>
        <translation>Slotnamen werden vom Gerät gelesen…</translation>
    </message>
    <message>
        <source>Loading progress</source>
        <translation>Ladefortschritt</translation>
    </message>
    <message>
        <source>Waiting for the unit…</source>
        <translation>Warten auf das Gerät…</translation>
    </message>
</context>
<context>
    <name>LoadWords</name>
    <message>
        <source>Slot %1 may hold part of the new data: load it again.</source>
        <translation>Slot %1 enthält möglicherweise einen Teil der neuen Daten: ihn erneut laden.</translation>
    </message>
    <message>
        <source> Nothing was sent.</source>
        <translation> Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>%1: the whole file could not be converted to 44100 Hz for the fit.</source>
        <translation>%1: Die ganze Datei ließ sich für die Einpassung nicht auf 44100 Hz umrechnen.</translation>
    </message>
    <message>
        <source>Nothing was sent.</source>
        <translation>Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>%1 needs a slot and at least one file. Run “brindle help %1” for more.</source>
        <translation>%1 braucht einen Slot und mindestens eine Datei. Mehr mit „brindle help %1“.</translation>
    </message>
    <message>
        <source>--name names a single file; %1 were given.</source>
        <translation>--name benennt eine einzelne Datei; angegeben wurden %1.</translation>
    </message>
    <message>
        <source>The name “%1” is empty once its spaces are trimmed: give the slot a name of 1 to 10 characters. Nothing was sent.</source>
        <translation>Der Name „%1“ ist ohne seine Leerzeichen leer: dem Slot einen Namen mit 1 bis 10 Zeichen geben. Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>Interrupted: slot %1, the last, is finished first. Press Ctrl+C again to end at once.</source>
        <translation>Unterbrochen: Slot %1, der letzte, wird noch fertig geladen. Zum sofortigen Beenden erneut Strg+C drücken.</translation>
    </message>
    <message>
        <source>Interrupted: slot %1 is finished first; %2 will not be sent. Press Ctrl+C again to end at once.</source>
        <translation>Unterbrochen: Slot %1 wird noch fertig geladen; nicht mehr gesendet: %2. Zum sofortigen Beenden erneut Strg+C drücken.</translation>
    </message>
    <message>
        <source>Interrupted. Every file was sent; the names were not read back.</source>
        <translation>Unterbrochen. Jede Datei wurde gesendet; die Namen wurden nicht zurückgelesen.</translation>
    </message>
    <message>
        <source>Interrupted. %1</source>
        <translation>Unterbrochen. %1</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was sent: %n of the %1 files were refused.</source>
        <translation>
            <numerusform>Es wurde nichts gesendet: %n der %1 Dateien wurde abgelehnt.</numerusform>
            <numerusform>Es wurde nichts gesendet: %n der %1 Dateien wurden abgelehnt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 files do not fit from slot %2 on: only %n slot(s) are left.</source>
        <translation>
            <numerusform>%1 Dateien passen nicht ab Slot %2: Es bleibt nur noch %n Slot.</numerusform>
            <numerusform>%1 Dateien passen nicht ab Slot %2: Es bleiben nur noch %n Slots.</numerusform>
        </translation>
    </message>
    <message>
        <source>It is an amp model: load it with load-amp.</source>
        <translation>Es ist ein Verstärkermodell: mit load-amp laden.</translation>
    </message>
    <message>
        <source>It is an impulse response: load it with load-ir.</source>
        <translation>Es ist eine Impulsantwort: mit load-ir laden.</translation>
    </message>
</context>
<context>
    <name>LockText</name>
    <message>
        <source>Brindle cannot tell whether another program uses the unit: its lock file %1 cannot be locked (%2).</source>
        <translation>Brindle kann nicht feststellen, ob ein anderes Programm das Gerät verwendet: Seine Sperrdatei %1 kann nicht gesperrt werden (%2).</translation>
    </message>
    <message>
        <source>Brindle cannot tell whether another program uses the unit: its lock file %1 cannot be opened (%2).</source>
        <translation>Brindle kann nicht feststellen, ob ein anderes Programm das Gerät verwendet: Seine Sperrdatei %1 kann nicht geöffnet werden (%2).</translation>
    </message>
    <message>
        <source>The unit is in use by a Brindle command (process %1).</source>
        <translation>Das Gerät wird von einem Brindle-Befehl verwendet (Prozess %1).</translation>
    </message>
    <message>
        <source>The unit is in use by Brindle (process %1).</source>
        <translation>Das Gerät wird von Brindle verwendet (Prozess %1).</translation>
    </message>
    <message>
        <source>Close it, or try again when it has finished.</source>
        <translation>Dieses schließen oder erneut versuchen, wenn es fertig ist.</translation>
    </message>
    <message>
        <source>Try again when it has finished.</source>
        <translation>Erneut versuchen, wenn er fertig ist.</translation>
    </message>
    <message>
        <source>Close it or use its window.</source>
        <translation>Brindle schließen oder sein Fenster verwenden.</translation>
    </message>
    <message>
        <source>Brindle cannot tell whether another program uses the unit: %1.</source>
        <translation>Brindle kann nicht feststellen, ob ein anderes Programm das Gerät verwendet: %1.</translation>
    </message>
    <message>
        <source>The unit is in use by another program.</source>
        <translation>Das Gerät wird von einem anderen Programm verwendet.</translation>
    </message>
    <message>
        <source>The unit is in use by another program (process %1).</source>
        <translation>Das Gerät wird von einem anderen Programm verwendet (Prozess %1).</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Brindle</source>
        <translation>Brindle</translation>
    </message>
    <message>
        <source>&amp;IR slots 27–36</source>
        <translation>&amp;IR-Slots 27–36</translation>
    </message>
    <message>
        <source>A&amp;MP slots 56–65</source>
        <translation>A&amp;MP-Slots 56–65</translation>
    </message>
    <message>
        <source>IR slots</source>
        <translation>IR-Slots</translation>
    </message>
    <message>
        <source>AMP slots</source>
        <translation>AMP-Slots</translation>
    </message>
    <message>
        <source>&amp;Load IR…</source>
        <translation>IR &amp;laden…</translation>
    </message>
    <message>
        <source>Load a WAV impulse response into the selected IR slot</source>
        <translation>Eine Impulsantwort aus einer WAV-Datei in den gewählten IR-Slot laden</translation>
    </message>
    <message>
        <source>&amp;Clear slot</source>
        <translation>Slot l&amp;eeren</translation>
    </message>
    <message>
        <source>Clear the selected IR slot</source>
        <translation>Den gewählten IR-Slot leeren</translation>
    </message>
    <message>
        <source>Load &amp;AMP…</source>
        <translation>&amp;AMP laden…</translation>
    </message>
    <message>
        <source>Load an amplifier model file into the selected AMP slot</source>
        <translation>Eine Verstärkermodell-Datei in den gewählten AMP-Slot laden</translation>
    </message>
    <message>
        <source>Show the &amp;preview before loading</source>
        <translation>&amp;Vorschau vor dem Laden zeigen</translation>
    </message>
    <message>
        <source>Before anything is sent, show what the unit will get and let the slot name be changed</source>
        <translation>Vor dem Senden zeigen, was das Gerät erhält, und den Slotnamen ändern lassen</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>Finish the slot being loaded and send none of the files after it</source>
        <translation>Den Slot, der gerade geladen wird, fertig laden und keine der Dateien danach senden</translation>
    </message>
    <message>
        <source>Stop the IR batch</source>
        <translation>Laden der IR-Dateien anhalten</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>St&amp;opp</translation>
    </message>
    <message>
        <source>Stop the AMP batch</source>
        <translation>Laden der AMP-Dateien anhalten</translation>
    </message>
    <message>
        <source>Li&amp;brary…</source>
        <translation>&amp;Bibliothek…</translation>
    </message>
    <message>
        <source>Find an IR among your folders, hear it and load it into the selected IR slot (Ctrl+L)</source>
        <translation>Eine IR in Ihren Ordnern finden, anhören und in den gewählten IR-Slot laden (Strg+L)</translation>
    </message>
</context>
<context>
    <name>MarkWords</name>
    <message>
        <source> (loading…)</source>
        <translation> (wird geladen…)</translation>
    </message>
    <message>
        <source> (clearing…)</source>
        <translation> (wird geleert…)</translation>
    </message>
    <message>
        <source> (incomplete: load it again)</source>
        <translation> (unvollständig: erneut laden)</translation>
    </message>
</context>
<context>
    <name>MatchText</name>
    <message>
        <source>80 Hz-10 kHz %1 dB, 40-200 Hz %2 dB</source>
        <translation>80 Hz-10 kHz %1 dB, 40-200 Hz %2 dB</translation>
    </message>
    <message>
        <source>RMS, 1/6 octave, against the whole file at 44100 Hz</source>
        <translation>RMS, 1/6 Oktave, verglichen mit der ganzen Datei bei 44100 Hz</translation>
    </message>
</context>
<context>
    <name>OptionHelp</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Print the shell completion script for bash, zsh or fish and exit.</source>
        <translation>Das Shell-Vervollständigungsskript für bash, zsh oder fish ausgeben und beenden.</translation>
    </message>
    <message>
        <source>No progress lines while loading.</source>
        <translation>Keine Fortschrittszeilen beim Laden.</translation>
    </message>
    <message>
        <source>The slot name for a single file (at most 10 characters).</source>
        <translation>Der Slotname für eine einzelne Datei (höchstens 10 Zeichen).</translation>
    </message>
    <message>
        <source>load-ir: fade out the last 64 of the 512 points.</source>
        <translation>load-ir: die letzten 64 der 512 Punkte ausblenden.</translation>
    </message>
    <message>
        <source>load-ir, check: fit the whole IR into the 512 points (minimum phase and a fit of its smoothed response).</source>
        <translation>load-ir, check: die ganze IR in die 512 Punkte einpassen (minimalphasig und eine Einpassung ihres geglätteten Frequenzgangs).</translation>
    </message>
    <message>
        <source>load-ir, check: the channel of a stereo file: 1 (the default), 2 or mix.</source>
        <translation>load-ir, check: der Kanal einer Stereodatei: 1 (Standard), 2 oder mix.</translation>
    </message>
    <message>
        <source>check: write the 512 points as sent to a WAV file (a folder for several files).</source>
        <translation>check: die 512 Punkte wie gesendet in eine WAV-Datei schreiben (ein Ordner bei mehreren Dateien).</translation>
    </message>
    <message>
        <source>Do not read the names back after loading.</source>
        <translation>Die Namen nach dem Laden nicht zurücklesen.</translation>
    </message>
    <message>
        <source>save-setup: keep the source files in the setup.</source>
        <translation>save-setup: die Quelldateien ins Setup aufnehmen.</translation>
    </message>
    <message>
        <source>restore-setup: print the plan, send nothing.</source>
        <translation>restore-setup: den Plan ausgeben, nichts senden.</translation>
    </message>
    <message>
        <source>list: start with the unit&apos;s identity and add each slot&apos;s source file and date.</source>
        <translation>list: mit der Kennung des Geräts beginnen und zu jedem Slot Quelldatei und Datum hinzufügen.</translation>
    </message>
    <message>
        <source>udev-rule: print the rule (the default).</source>
        <translation>udev-rule: die Regel ausgeben (Standard).</translation>
    </message>
    <message>
        <source>udev-rule: install the rule (as root).</source>
        <translation>udev-rule: die Regel installieren (als root).</translation>
    </message>
    <message>
        <source>--export belongs to check.</source>
        <translation>--export gehört zu check.</translation>
    </message>
    <message>
        <source>--print and --install belong to udev-rule.</source>
        <translation>--print und --install gehören zu udev-rule.</translation>
    </message>
    <message>
        <source>--name belongs to load-ir and load-amp.</source>
        <translation>--name gehört zu load-ir und load-amp.</translation>
    </message>
    <message>
        <source>--with-originals belongs to save-setup.</source>
        <translation>--with-originals gehört zu save-setup.</translation>
    </message>
    <message>
        <source>--dry-run belongs to restore-setup.</source>
        <translation>--dry-run gehört zu restore-setup.</translation>
    </message>
    <message>
        <source>--all belongs to restore-setup.</source>
        <translation>--all gehört zu restore-setup.</translation>
    </message>
    <message>
        <source>--long belongs to list.</source>
        <translation>--long gehört zu list.</translation>
    </message>
    <message>
        <source>restore-setup: load every slot of the setup (as without it).</source>
        <translation>restore-setup: jeden Slot des Setups laden (wie ohne diese Option).</translation>
    </message>
    <message>
        <source>restore-setup: skip the slots whose recorded content and name match.</source>
        <translation>restore-setup: die Slots überspringen, deren aufgezeichneter Inhalt und Name übereinstimmen.</translation>
    </message>
    <message>
        <source>--no-verify belongs to load-ir, load-amp, restore-setup, rename, reload and undo.</source>
        <translation>--no-verify gehört zu load-ir, load-amp, restore-setup, rename, reload und undo.</translation>
    </message>
    <message>
        <source>--changed-only belongs to restore-setup.</source>
        <translation>--changed-only gehört zu restore-setup.</translation>
    </message>
    <message>
        <source>list, check, library list: print a JSON array.</source>
        <translation>list, check, library list: ein JSON-Array ausgeben.</translation>
    </message>
    <message>
        <source>library list: only files whose name, folder or tags hold every word of TEXT.</source>
        <translation>library list: nur Dateien, deren Name, Ordner oder Schlagwörter jedes Wort von TEXT enthalten.</translation>
    </message>
    <message>
        <source>library list: only files with the tag TAG.</source>
        <translation>library list: nur Dateien mit dem Schlagwort TAG.</translation>
    </message>
    <message>
        <source>library list: only favourites.</source>
        <translation>library list: nur Favoriten.</translation>
    </message>
    <message>
        <source>library list: only files that are not usable IRs, with the reason.</source>
        <translation>library list: nur Dateien, die keine brauchbaren IRs sind, mit dem Grund.</translation>
    </message>
    <message>
        <source>library favourite: no longer a favourite.</source>
        <translation>library favourite: kein Favorit mehr.</translation>
    </message>
    <message>
        <source>--json belongs to list, check and library list.</source>
        <translation>--json gehört zu list, check und library list.</translation>
    </message>
    <message>
        <source>--search, --tag, --favourites, --refused and --off belong to library.</source>
        <translation>--search, --tag, --favourites, --refused und --off gehören zu library.</translation>
    </message>
    <message>
        <source>load-ir, check, render, play: level the points: peak (-1 dBFS), energy, or loudness (the Drive phrase at -18 LUFS).</source>
        <translation>load-ir, check, render, play: die Punkte pegeln: peak (-1 dBFS), energy oder loudness (die Drive-Phrase mit -18 LUFS).</translation>
    </message>
    <message>
        <source>render, play: play through the whole file instead of the 512 points.</source>
        <translation>render, play: über die ganze Datei statt über die 512 Punkte spielen.</translation>
    </message>
    <message>
        <source>render, play: the built-in phrase to play: drive (the default) or clean.</source>
        <translation>render, play: die eingebaute Phrase: drive (Standard) oder clean.</translation>
    </message>
    <message>
        <source>render, play: play this recording instead of a built-in phrase.</source>
        <translation>render, play: diese Aufnahme statt einer eingebauten Phrase spielen.</translation>
    </message>
    <message>
        <source>render, play: keep the raw level instead of matching it to -18 LUFS.</source>
        <translation>render, play: den Rohpegel behalten, statt auf -18 LUFS anzugleichen.</translation>
    </message>
    <message>
        <source>render: the WAV file to write.</source>
        <translation>render: die zu schreibende WAV-Datei.</translation>
    </message>
    <message>
        <source>--fade, --fit and --level belong to load-ir, check, render and play.</source>
        <translation>--fade, --fit und --level gehören zu load-ir, check, render und play.</translation>
    </message>
    <message>
        <source>--channel belongs to load-ir, check, render and play.</source>
        <translation>--channel gehört zu load-ir, check, render und play.</translation>
    </message>
    <message>
        <source>--whole, --phrase, --input and --no-match belong to render and play.</source>
        <translation>--whole, --phrase, --input und --no-match gehören zu render und play.</translation>
    </message>
    <message>
        <source>-o belongs to render.</source>
        <translation>-o gehört zu render.</translation>
    </message>
</context>
<context>
    <name>Placeholder</name>
    <message>
        <source>SLOT</source>
        <translation>SLOT</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>AUSGABE</translation>
    </message>
    <message>
        <source>COMMAND</source>
        <translation>BEFEHL</translation>
    </message>
</context>
<context>
    <name>PlanText</name>
    <message>
        <source>(not read)</source>
        <translation>(nicht gelesen)</translation>
    </message>
    <message>
        <source>%1 load %2 -&gt; %3</source>
        <translation>%1 laden %2 -&gt; %3</translation>
    </message>
    <message>
        <source>%1 skip %2 (the setup does not hold this slot&apos;s data)</source>
        <translation>%1 überspringen %2 (das Setup enthält die Daten dieses Slots nicht)</translation>
    </message>
    <message>
        <source>%1 skip %2 (same name; content not checked)</source>
        <translation>%1 überspringen %2 (gleicher Name; Inhalt nicht geprüft)</translation>
    </message>
</context>
<context>
    <name>PlayerText</name>
    <message>
        <source>no sound server is running</source>
        <translation>es läuft kein Soundserver</translation>
    </message>
    <message>
        <source>the sound server refused the output (%1)</source>
        <translation>der Soundserver hat die Ausgabe abgelehnt (%1)</translation>
    </message>
    <message>
        <source>the sound output went away (%1)</source>
        <translation>die Tonausgabe ist weggefallen (%1)</translation>
    </message>
</context>
<context>
    <name>PlotWidget</name>
    <message>
        <source>%1 from %2 to %3 against %4 from %5 to %6; curves: %7</source>
        <translation>%1 von %2 bis %3 über %4 von %5 bis %6; Kurven: %7</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <translation>Zeit (ms)</translation>
    </message>
    <message>
        <source>Amplitude (FS)</source>
        <translation>Amplitude (FS)</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Frequenz (Hz)</translation>
    </message>
    <message>
        <source>Level (dB)</source>
        <translation>Pegel (dB)</translation>
    </message>
</context>
<context>
    <name>PreparedText</name>
    <message>
        <source>This file is silent.</source>
        <translation>Diese Datei enthält nur Stille.</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>internal IR file, %1 bytes</source>
        <translation>interne IR-Datei, %1 Byte</translation>
    </message>
    <message>
        <source>%1-bit float</source>
        <translation>%1 Bit Gleitkomma</translation>
    </message>
    <message>
        <source>%1-bit</source>
        <translation>%1 Bit</translation>
    </message>
    <message>
        <source>%1 Hz, %2, %3, %4 ms</source>
        <translation>%1 Hz, %2, %3, %4 ms</translation>
    </message>
    <message>
        <source>the whole %1 ms of %2, fitted into 512 points of 24 bits at 44100 Hz</source>
        <translation>die ganzen %1 ms aus %2, eingepasst in 512 Punkte zu 24 Bit bei 44100 Hz</translation>
    </message>
    <message>
        <source>warning: the 512 points are silent; the unit will play nothing with this IR.</source>
        <translation>Warnung: Die 512 Punkte enthalten nur Stille; das Gerät gibt mit dieser IR nichts wieder.</translation>
    </message>
    <message>
        <source>warning: the 512 points peak at −%1 dBFS; the unit will play this IR very quietly.</source>
        <translation>Warnung: Die Spitze der 512 Punkte liegt bei −%1 dBFS; das Gerät gibt diese IR sehr leise wieder.</translation>
    </message>
    <message>
        <source>“%1” could not be written: %2.</source>
        <translation>„%1“ konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s)</source>
        <translation>
            <numerusform>%n Kanal</numerusform>
            <numerusform>%n Kanäle</numerusform>
        </translation>
    </message>
    <message>
        <source>the first %1 s of %2, fitted into 512 points of 24 bits at 44100 Hz</source>
        <translation>die ersten %1 s aus %2, eingepasst in 512 Punkte zu 24 Bit bei 44100 Hz</translation>
    </message>
    <message>
        <source>keeps the tone of the first %1 s; its room and tail beyond %2 ms cannot be kept</source>
        <translation>behält den Klang der ersten %1 s; Raum und Ausklang nach %2 ms lassen sich nicht behalten</translation>
    </message>
    <message>
        <source>keeps the tone of the whole %1 ms; its room and tail beyond %2 ms cannot be kept</source>
        <translation>behält den Klang der ganzen %1 ms; Raum und Ausklang nach %2 ms lassen sich nicht behalten</translation>
    </message>
    <message>
        <source>the first %1 s of %2 s were used</source>
        <translation>die ersten %1 s von %2 s wurden verwendet</translation>
    </message>
    <message>
        <source>how far the 512 points are from the whole file, in dB: lower is closer</source>
        <translation>wie weit die 512 Punkte von der ganzen Datei abweichen, in dB: je kleiner, desto näher</translation>
    </message>
    <message>
        <source>The sound starts at %1 ms, after the first %2 ms: the points keep none of it. Use Fit the whole IR, or trim the file.</source>
        <translation>Der Klang beginnt bei %1 ms, nach den ersten %2 ms: die Punkte behalten nichts davon. „Ganze IR einpassen“ verwenden oder die Datei kürzen.</translation>
    </message>
    <message>
        <source>The sound starts at %1 ms, after the first %2 ms: the points keep none of it. Use --fit, or trim the file.</source>
        <translation>Der Klang beginnt bei %1 ms, nach den ersten %2 ms: die Punkte behalten nichts davon. --fit verwenden oder die Datei kürzen.</translation>
    </message>
    <message>
        <source>The sound starts at %1 ms; the first %2 ms keep only %3 ms of it: use Fit the whole IR, or trim the file.</source>
        <translation>Der Klang beginnt bei %1 ms; die ersten %2 ms behalten nur %3 ms davon: „Ganze IR einpassen“ verwenden oder die Datei kürzen.</translation>
    </message>
    <message>
        <source>The sound starts at %1 ms; the first %2 ms keep only %3 ms of it: use --fit, or trim the file.</source>
        <translation>Der Klang beginnt bei %1 ms; die ersten %2 ms behalten nur %3 ms davon: --fit verwenden oder die Datei kürzen.</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>100 % of the file&apos;s energy</source>
        <translation>100&#xa0;% der Energie der Datei</translation>
    </message>
    <message>
        <source>%1 of the file&apos;s energy (the rest comes after %2 ms and is cut off)</source>
        <translation>%1 der Energie der Datei (der Rest folgt nach %2 ms und wird abgeschnitten)</translation>
    </message>
    <message>
        <source>%1, now %2</source>
        <translation>%1, derzeit %2</translation>
    </message>
    <message>
        <source>%1 Hz, %2 bits, %3, %4 ms</source>
        <translation>%1 Hz, %2 Bit, %3, %4 ms</translation>
    </message>
    <message>
        <source>Converted from %1 Hz to 44100 Hz, this IR plays about %2 dB quieter than at its own rate: Brindle keeps the sample values, and fewer of them cover the same time. “Level” (peak or energy) evens it out.</source>
        <translation>Auf 44100 Hz umgerechnet, klingt diese IR etwa %2 dB leiser als mit ihren eigenen %1 Hz: Brindle behält die Samplewerte bei, und weniger davon decken dieselbe Zeit ab. „Pegel“ (Spitze oder Energie) gleicht das aus.</translation>
    </message>
    <message>
        <source>Converted from %1 Hz to 44100 Hz, this IR plays about %2 dB louder than at its own rate: Brindle keeps the sample values, and more of them cover the same time. “Level” (peak or energy) evens it out.</source>
        <translation>Auf 44100 Hz umgerechnet, klingt diese IR etwa %2 dB lauter als mit ihren eigenen %1 Hz: Brindle behält die Samplewerte bei, und mehr davon decken dieselbe Zeit ab. „Pegel“ (Spitze oder Energie) gleicht das aus.</translation>
    </message>
    <message>
        <source>Load %1 files</source>
        <translation>%1 Dateien laden</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Load %1 into slot %2</source>
        <translation>%1 in Slot %2 laden</translation>
    </message>
    <message>
        <source>Load these %1 files into the unit?</source>
        <translation>Diese %1 Dateien ins Gerät laden?</translation>
    </message>
    <message>
        <source>Load this impulse response into slot %1?</source>
        <translation>Diese Impulsantwort in Slot %1 laden?</translation>
    </message>
    <message>
        <source>Load this amplifier model into slot %1?</source>
        <translation>Dieses Verstärkermodell in Slot %1 laden?</translation>
    </message>
    <message>
        <source>Slot name</source>
        <translation>Slotname</translation>
    </message>
    <message>
        <source>a full-scale impulse</source>
        <translation>ein Impuls mit Vollaussteuerung</translation>
    </message>
    <message>
        <source>Clipping warning</source>
        <translation>Übersteuerungswarnung</translation>
    </message>
    <message>
        <source>Level warning</source>
        <translation>Pegelwarnung</translation>
    </message>
    <message>
        <source>Only impulse responses are saved as WAV files.</source>
        <translation>Nur Impulsantworten lassen sich als WAV-Datei speichern.</translation>
    </message>
    <message>
        <source>“%1” is the file being loaded: save the WAV file under another name.</source>
        <translation>„%1“ ist die Datei, die geladen wird: die WAV-Datei unter einem anderen Namen speichern.</translation>
    </message>
    <message>
        <source>The fit is not ready yet: save again in a moment.</source>
        <translation>Die Einpassung ist noch nicht fertig: gleich noch einmal speichern.</translation>
    </message>
    <message>
        <source> as sent.wav</source>
        <translation> wie gesendet.wav</translation>
    </message>
    <message>
        <source>Save the points as sent</source>
        <translation>Punkte wie gesendet speichern</translation>
    </message>
    <message>
        <source>WAV files (*.wav)</source>
        <translation>WAV-Dateien (*.wav)</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Nicht gespeichert</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Slot</translation>
    </message>
    <message>
        <source>The slot will show</source>
        <translation>Anzeige im Slot</translation>
    </message>
    <message>
        <source>The unit keeps 10 characters of plain ASCII; beside the field is what the slot will show</source>
        <translation>Das Gerät speichert 10 Zeichen reines ASCII; neben dem Feld steht, was der Slot anzeigen wird</translation>
    </message>
    <message>
        <source>shown as</source>
        <translation>angezeigt als</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>Shown as:</source>
        <translation>Angezeigt als:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Verwendet</translation>
    </message>
    <message>
        <source>Energy kept</source>
        <translation>Erhaltene Energie</translation>
    </message>
    <message>
        <source>Difference from the whole file&apos;s response (%1): lower is closer</source>
        <translation>Abweichung vom Frequenzgang der ganzen Datei (%1): je kleiner, desto näher am Original</translation>
    </message>
    <message>
        <source>Match of the cut</source>
        <translation>Übereinstimmung der Kürzung</translation>
    </message>
    <message>
        <source>Match of the fit</source>
        <translation>Übereinstimmung der Einpassung</translation>
    </message>
    <message>
        <source>Fitting the whole IR</source>
        <translation>Ganze IR wird eingepasst</translation>
    </message>
    <message>
        <source>Match:</source>
        <translation>Übereinstimmung:</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>The 512 points against time</source>
        <translation>Die 512 Punkte über der Zeit</translation>
    </message>
    <message>
        <source>Magnitude response against frequency</source>
        <translation>Amplitudengang über der Frequenz</translation>
    </message>
    <message>
        <source>&amp;Fade out the end</source>
        <translation>&amp;Ende ausblenden</translation>
    </message>
    <message>
        <source>A half-cosine over the last 64 points, so a cut IR does not end in a step</source>
        <translation>Ein halber Kosinus über die letzten 64 Punkte, damit eine gekürzte IR nicht mit einem Sprung endet</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Pegel</translation>
    </message>
    <message>
        <source>As is</source>
        <translation>Unverändert</translation>
    </message>
    <message>
        <source>Same energy as %1</source>
        <translation>Gleiche Energie wie %1</translation>
    </message>
    <message>
        <source>The energy of one full-scale point: 0 dB average gain, never clips</source>
        <translation>Die Energie eines einzelnen Punkts bei Vollaussteuerung: 0 dB mittlere Verstärkung, übersteuert nie</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Pegel:</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Both mixed</source>
        <translation>Beide gemischt</translation>
    </message>
    <message>
        <source>The mean of the two channels</source>
        <translation>Der Mittelwert beider Kanäle</translation>
    </message>
    <message>
        <source>C&amp;hannel:</source>
        <translation>&amp;Kanal:</translation>
    </message>
    <message>
        <source>Fit the &amp;whole IR</source>
        <translation>&amp;Ganze IR einpassen</translation>
    </message>
    <message>
        <source>Send the whole file, taken to minimum phase and fitted into the 512 points, instead of its first 11.6 ms: closer in the low end. The points are held to the file&apos;s own peak, so the fit never clips where the file does not; “Level” evens out the loudness</source>
        <translation>Statt nur der ersten 11,6 ms die ganze Datei senden, minimalphasig umgerechnet und in die 512 Punkte eingepasst: näher am Original im Bassbereich. Die Punkte bleiben unter der Spitze der Datei selbst, sodass die Einpassung nie übersteuert, wo die Datei es nicht tut; „Pegel“ gleicht die Lautstärke aus</translation>
    </message>
    <message>
        <source>Save as WAV…</source>
        <translation>Als WAV speichern…</translation>
    </message>
    <message>
        <source>Write the 512 points exactly as they would be sent, as a 24-bit WAV file at 44100 Hz</source>
        <translation>Die 512 Punkte genau so, wie sie gesendet würden, als 24-Bit-WAV-Datei mit 44100 Hz schreiben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Files to load</source>
        <translation>Zu ladende Dateien</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Double-click to change the name</source>
        <translation>Doppelklicken, um den Namen zu ändern</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>not known: no samples of the file given</source>
        <translation>unbekannt: keine Samples der Datei vorhanden</translation>
    </message>
    <message>
        <source>Original (%1 Hz)</source>
        <translation>Original (%1 Hz)</translation>
    </message>
    <message>
        <source>Whole file</source>
        <translation>Ganze Datei</translation>
    </message>
    <message>
        <source>Sent (44100 Hz)</source>
        <translation>Gesendet (44100 Hz)</translation>
    </message>
    <message>
        <source>Cut at %1 ms: %2</source>
        <translation>Gekürzt auf %1 ms: %2</translation>
    </message>
    <message>
        <source>working it out…</source>
        <translation>wird berechnet…</translation>
    </message>
    <message>
        <source>not possible for this channel</source>
        <translation>für diesen Kanal nicht möglich</translation>
    </message>
    <message>
        <source>the whole file could not be converted to 44100 Hz</source>
        <translation>die ganze Datei ließ sich nicht auf 44100 Hz umrechnen</translation>
    </message>
    <message>
        <source>Fitted: %1</source>
        <translation>Eingepasst: %1</translation>
    </message>
    <message>
        <source>The name is empty: type at least one character that is not a space.</source>
        <translation>Der Name ist leer: mindestens ein Zeichen eingeben, das kein Leerzeichen ist.</translation>
    </message>
    <message>
        <source>The name of “%1” is empty: type at least one character that is not a space.</source>
        <translation>Der Name von „%1“ ist leer: mindestens ein Zeichen eingeben, das kein Leerzeichen ist.</translation>
    </message>
    <message>
        <source>The channel chosen cannot be sent: %1</source>
        <translation>Der gewählte Kanal kann nicht gesendet werden: %1</translation>
    </message>
    <message>
        <source>The channel chosen for “%1” cannot be sent: %2</source>
        <translation>Der für „%1“ gewählte Kanal kann nicht gesendet werden: %2</translation>
    </message>
    <message>
        <source>The whole file could not be converted to 44100 Hz for the fit.</source>
        <translation>Die ganze Datei ließ sich für die Einpassung nicht auf 44100 Hz umrechnen.</translation>
    </message>
    <message>
        <source>The whole of “%1” could not be converted to 44100 Hz for the fit.</source>
        <translation>„%1“ ließ sich für die Einpassung nicht vollständig auf 44100 Hz umrechnen.</translation>
    </message>
    <message>
        <source>Peak at −1 dBFS</source>
        <translation>Spitze bei −1 dBFS</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s)</source>
        <translation>
            <numerusform>%n Kanal</numerusform>
            <numerusform>%n Kanäle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Warning: %n of the file&apos;s samples are beyond full scale or not a number; the file clips.</source>
        <translation>
            <numerusform>Warnung: %n Sample der Datei liegt über der Vollaussteuerung oder ist keine Zahl; die Datei übersteuert.</numerusform>
            <numerusform>Warnung: %n Samples der Datei liegen über der Vollaussteuerung oder sind keine Zahl; die Datei übersteuert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Warning: %n of the 512 points are at full scale; the file clips.</source>
        <translation>
            <numerusform>Warnung: %n der 512 Punkte liegt bei Vollaussteuerung; die Datei übersteuert.</numerusform>
            <numerusform>Warnung: %n der 512 Punkte liegen bei Vollaussteuerung; die Datei übersteuert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Onset warning</source>
        <translation>Warnung zum Einsatz</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>the fit %1</source>
        <translation>die Einpassung %1</translation>
    </message>
    <message>
        <source>tone only (fitted)</source>
        <translation>nur der Klang (eingepasst)</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Slot:</source>
        <translation>Slot:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Used:</source>
        <translation>Verwendet:</translation>
    </message>
    <message>
        <source>Energy kept:</source>
        <translation>Erhaltene Energie:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Same loudness (Drive at −18 LUFS)</source>
        <translation>Gleiche Lautheit (Drive mit −18 LUFS)</translation>
    </message>
    <message>
        <source>Scaled so the Drive phrase through the points plays at −18 LUFS: slots loaded this way play equally loud. A quiet IR is raised only as far as its points stay below full scale</source>
        <translation>So skaliert, dass die Drive-Phrase durch die Punkte mit −18 LUFS klingt: So geladene Slots klingen gleich laut. Eine leise IR wird nur so weit angehoben, wie ihre Punkte unter der Vollaussteuerung bleiben</translation>
    </message>
</context>
<context>
    <name>ReaderText</name>
    <message>
        <source>This file is empty.</source>
        <translation>Diese Datei ist leer.</translation>
    </message>
    <message>
        <source>This is not an amp model file.</source>
        <translation>Dies ist keine Verstärkermodell-Datei.</translation>
    </message>
    <message>
        <source>This amp model file is damaged: it has extra bytes at its end.</source>
        <translation>Diese Verstärkermodell-Datei ist beschädigt: Sie hat überzählige Bytes am Ende.</translation>
    </message>
    <message>
        <source>This amp model file is damaged: its last bytes have changed.</source>
        <translation>Diese Verstärkermodell-Datei ist beschädigt: Ihre letzten Bytes wurden verändert.</translation>
    </message>
    <message>
        <source>This amp model file is damaged: some of its contents have changed.</source>
        <translation>Diese Verstärkermodell-Datei ist beschädigt: Ein Teil ihres Inhalts wurde verändert.</translation>
    </message>
    <message>
        <source>uses an unknown extensible sub-format</source>
        <translation>verwendet ein unbekanntes erweiterbares Subformat</translation>
    </message>
    <message>
        <source>sub-format</source>
        <translation>Subformat</translation>
    </message>
    <message>
        <source>format tag</source>
        <translation>Format-Tag</translation>
    </message>
    <message>
        <source>uses an unknown encoding (%1 0)</source>
        <translation>verwendet eine unbekannte Kodierung (%1 0)</translation>
    </message>
    <message>
        <source>is Microsoft ADPCM encoded</source>
        <translation>ist Microsoft-ADPCM-kodiert</translation>
    </message>
    <message>
        <source>is A-law encoded</source>
        <translation>ist A-law-kodiert</translation>
    </message>
    <message>
        <source>is µ-law encoded</source>
        <translation>ist µ-law-kodiert</translation>
    </message>
    <message>
        <source>is IMA ADPCM encoded</source>
        <translation>ist IMA-ADPCM-kodiert</translation>
    </message>
    <message>
        <source>is MP3 encoded</source>
        <translation>ist MP3-kodiert</translation>
    </message>
    <message>
        <source>uses %1 0x%2</source>
        <translation>verwendet %1 0x%2</translation>
    </message>
    <message>
        <source>This file is too short to be a WAV file.</source>
        <translation>Diese Datei ist zu kurz für eine WAV-Datei.</translation>
    </message>
    <message>
        <source>This WAV file %1, which Brindle cannot read: %2.</source>
        <translation>Diese WAV-Datei %1, was Brindle nicht lesen kann: %2.</translation>
    </message>
    <message>
        <source>This WAV file holds %1-bit float samples, which Brindle cannot read: %2.</source>
        <translation>Diese WAV-Datei enthält %1-Bit-Gleitkomma-Samples, die Brindle nicht lesen kann: %2.</translation>
    </message>
    <message>
        <source>This WAV file is cut short: it ends inside its header.</source>
        <translation>Diese WAV-Datei ist abgeschnitten: Sie endet mitten im Header.</translation>
    </message>
    <message>
        <source>This IR file is cut short: it holds %1 of the %2 bytes it needs.</source>
        <translation>Diese IR-Datei ist abgeschnitten: Sie enthält %1 der %2 Byte, die sie braucht.</translation>
    </message>
    <message>
        <source>This is not a WAV file.</source>
        <translation>Dies ist keine WAV-Datei.</translation>
    </message>
    <message>
        <source>This file has no audio data.</source>
        <translation>Diese Datei enthält keine Audiodaten.</translation>
    </message>
    <message>
        <source>The file is cut short: it holds %1 of the %2 bytes of audio it declares.</source>
        <translation>Die Datei ist abgeschnitten: Sie enthält %1 der %2 Byte Audiodaten, die sie angibt.</translation>
    </message>
    <message>
        <source>No file is loaded.</source>
        <translation>Keine Datei geladen.</translation>
    </message>
    <message>
        <source>Sample rate %1 Hz is not supported: use a rate from %2 to %3 Hz.</source>
        <translation>Die Abtastrate %1 Hz wird nicht unterstützt: eine Abtastrate von %2 bis %3 Hz verwenden.</translation>
    </message>
    <message>
        <source>This file uses %1-bit samples, which are not supported: use 8, 16, 24 or 32 bits.</source>
        <translation>Diese Datei verwendet %1-Bit-Samples, die nicht unterstützt werden: 8, 16, 24 oder 32 Bit verwenden.</translation>
    </message>
    <message>
        <source>This file has no audio channels: use a mono or stereo file.</source>
        <translation>Diese Datei hat keine Audiokanäle: eine Mono- oder Stereodatei verwenden.</translation>
    </message>
    <message>
        <source>This file has %1 channels, but only mono and stereo files are supported.</source>
        <translation>Diese Datei hat %1 Kanäle, unterstützt werden aber nur Mono- und Stereodateien.</translation>
    </message>
    <message>
        <source>This file has one channel: channel 2 and the mix of both need a stereo file.</source>
        <translation>Diese Datei hat einen Kanal: Kanal 2 und die Mischung beider brauchen eine Stereodatei.</translation>
    </message>
    <message>
        <source>This file could not be converted to 44100 Hz (%1).</source>
        <translation>Diese Datei konnte nicht auf 44100 Hz umgerechnet werden (%1).</translation>
    </message>
    <message>
        <source>both channels of %1 mixed</source>
        <translation>beiden gemischten Kanälen von %1</translation>
    </message>
    <message>
        <source>channel %1 of %2</source>
        <translation>Kanal %1 von %2</translation>
    </message>
    <message>
        <source>%1 ready-made points (%2) at %3 Hz, as they stand</source>
        <translation>%1 fertige Punkte (%2) bei %3 Hz, unverändert</translation>
    </message>
    <message>
        <source>at %1 Hz</source>
        <translation>bei %1 Hz</translation>
    </message>
    <message>
        <source>%1 Hz converted to %2 Hz</source>
        <translation>%1 Hz umgerechnet auf %2 Hz</translation>
    </message>
    <message>
        <source>all %1 of %2, %3, then silence up to %4</source>
        <translation>alle %1 aus %2, %3, dann Stille bis %4</translation>
    </message>
    <message>
        <source>first %1 of %2, %3</source>
        <translation>erste %1 aus %2, %3</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>Dies ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>This is not a regular file.</source>
        <translation>Dies ist keine normale Datei.</translation>
    </message>
    <message>
        <source>This file is %1, larger than the %2 MiB Brindle reads.</source>
        <translation>Diese Datei ist %1 groß und damit größer als die %2 MiB, die Brindle liest.</translation>
    </message>
    <message>
        <source>This file cannot be read.</source>
        <translation>Diese Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>This file cannot be read (%1).</source>
        <translation>Diese Datei kann nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <source>save it as PCM (16 or 24-bit) or 32-bit float</source>
        <translation>sie als PCM (16 oder 24 Bit) oder 32-Bit-Gleitkomma speichern</translation>
    </message>
    <message numerus="yes">
        <source>This amp model file is damaged: it holds %n byte(s), and a model needs at least %1.</source>
        <translation>
            <numerusform>Diese Verstärkermodell-Datei ist beschädigt: Sie enthält %n Byte, ein Modell braucht mindestens %1.</numerusform>
            <numerusform>Diese Verstärkermodell-Datei ist beschädigt: Sie enthält %n Byte, ein Modell braucht mindestens %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is an AIFF file; Brindle reads WAV files: convert it to WAV.</source>
        <translation>Dies ist eine AIFF-Datei; Brindle liest WAV-Dateien: in WAV umwandeln.</translation>
    </message>
    <message>
        <source>This is a FLAC file; Brindle reads WAV files: convert it to WAV.</source>
        <translation>Dies ist eine FLAC-Datei; Brindle liest WAV-Dateien: in WAV umwandeln.</translation>
    </message>
</context>
<context>
    <name>RecordWords</name>
    <message>
        <source>channel 2</source>
        <translation>Kanal 2</translation>
    </message>
    <message>
        <source>channels mixed</source>
        <translation>Kanäle gemischt</translation>
    </message>
    <message>
        <source>fit</source>
        <translation>eingepasst</translation>
    </message>
    <message>
        <source>fade</source>
        <translation>Ende ausgeblendet</translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>Pegel %1</translation>
    </message>
    <message>
        <source>not loaded by Brindle on this computer</source>
        <translation>nicht von Brindle auf diesem Computer geladen</translation>
    </message>
    <message>
        <source>changed outside Brindle</source>
        <translation>außerhalb von Brindle geändert</translation>
    </message>
    <message>
        <source>cleared, %1</source>
        <translation>geleert, %1</translation>
    </message>
    <message>
        <source>The record of what this unit&apos;s slots hold could not be read; it was kept as %1 and a new one started.</source>
        <translation>Die Aufzeichnung dessen, was die Slots dieses Geräts enthalten, konnte nicht gelesen werden; sie wurde als %1 aufbewahrt und eine neue begonnen.</translation>
    </message>
    <message>
        <source>The record of what this unit&apos;s slots hold could not be read; a new one was started.</source>
        <translation>Die Aufzeichnung dessen, was die Slots dieses Geräts enthalten, konnte nicht gelesen werden; eine neue wurde begonnen.</translation>
    </message>
    <message>
        <source>d MMM yyyy HH:mm</source>
        <comment>QDateTime format of when a slot was loaded</comment>
        <translation>d. MMM yyyy, HH:mm</translation>
    </message>
    <message>
        <source>incomplete: load it again (%1 was being loaded, %2)</source>
        <translation>unvollständig: den Slot erneut laden (%1 wurde gerade geladen, %2)</translation>
    </message>
    <message>
        <source>incomplete: load it again (%1)</source>
        <translation>unvollständig: den Slot erneut laden (%1)</translation>
    </message>
    <message>
        <source>the record of what slot %1 holds could not be written: %2</source>
        <translation>die Aufzeichnung dessen, was Slot %1 enthält, ließ sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>This unit&apos;s record was written by a newer Brindle; it is left as it is and nothing is recorded.</source>
        <translation>Die Aufzeichnung dieses Geräts stammt von einem neueren Brindle; sie bleibt, wie sie ist, und es wird nichts aufgezeichnet.</translation>
    </message>
</context>
<context>
    <name>RenderText</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>the Clean phrase</source>
        <translation>die Clean-Phrase</translation>
    </message>
    <message>
        <source>the Drive phrase</source>
        <translation>die Drive-Phrase</translation>
    </message>
    <message>
        <source>%1 takes one IR file. Run “brindle help %1” for more.</source>
        <translation>%1 erwartet eine IR-Datei. Mehr mit „brindle help %1“.</translation>
    </message>
    <message>
        <source>%1: refused: %2</source>
        <translation>%1: abgelehnt: %2</translation>
    </message>
    <message>
        <source>%1: refused: the whole file could not be converted to 44100 Hz.</source>
        <translation>%1: abgelehnt: Die ganze Datei ließ sich nicht auf 44100 Hz umrechnen.</translation>
    </message>
    <message>
        <source>%1 through the whole file</source>
        <translation>%1 über die ganze Datei</translation>
    </message>
    <message>
        <source>%1 through the 512 points</source>
        <translation>%1 über die 512 Punkte</translation>
    </message>
    <message>
        <source>%1 LUFS</source>
        <translation>%1 LUFS</translation>
    </message>
    <message>
        <source>silent</source>
        <translation>still</translation>
    </message>
    <message>
        <source>render needs -o OUT.wav, the file to write. Run “brindle help render” for more.</source>
        <translation>render braucht -o OUT.wav, die zu schreibende Datei. Mehr mit „brindle help render“.</translation>
    </message>
    <message>
        <source>Rendering would overwrite the input “%1”: choose another place. Nothing was written.</source>
        <translation>Das Rendern würde die Eingabe „%1“ überschreiben: einen anderen Ort wählen. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1: %2 s of %3, at %4</source>
        <translation>%1: %2 s %3, mit %4</translation>
    </message>
    <message>
        <source>%1: %2 s of %3, matched to %4 (from %5)</source>
        <translation>%1: %2 s %3, angeglichen auf %4 (von %5)</translation>
    </message>
    <message>
        <source>No sound output: %1.</source>
        <translation>Keine Tonausgabe: %1.</translation>
    </message>
    <message>
        <source>Playing %1 (%2 s); Ctrl+C stops.</source>
        <translation>Spielt %1 (%2 s); Strg+C hält an.</translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>not in the setup: untouched</source>
        <translation>nicht im Setup: bleibt unverändert</translation>
    </message>
    <message>
        <source>load</source>
        <translation>laden</translation>
    </message>
    <message>
        <source>its data is not in the setup: untouched</source>
        <translation>Daten nicht im Setup: bleibt unverändert</translation>
    </message>
    <message>
        <source>Restore the setup “%1”?</source>
        <translation>Setup „%1“ wiederherstellen?</translation>
    </message>
    <message>
        <source>Restore plan</source>
        <translation>Wiederherstellungsplan</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Slot</translation>
    </message>
    <message>
        <source>Holds now</source>
        <translation>Enthält jetzt</translation>
    </message>
    <message>
        <source>Will hold</source>
        <translation>Wird enthalten</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Every slot of the setup already holds its data: nothing will be sent.</source>
        <translation>Jeder Slot des Setups enthält bereits seine Daten: Es wird nichts gesendet.</translation>
    </message>
    <message numerus="yes">
        <source>%n slot(s) will be loaded; the others stay as they are.</source>
        <translation>
            <numerusform>%n Slot wird geladen; die übrigen bleiben, wie sie sind.</numerusform>
            <numerusform>%n Slots werden geladen; die übrigen bleiben, wie sie sind.</numerusform>
        </translation>
    </message>
    <message>
        <source>same name, content not checked: skip</source>
        <translation>gleicher Name, Inhalt nicht geprüft: überspringen</translation>
    </message>
    <message>
        <source>Load only the slots that &amp;differ (by name and this computer&apos;s record; content not checked)</source>
        <translation>Nur die &amp;abweichenden Slots laden (nach Name und Aufzeichnung dieses Computers; Inhalt nicht geprüft)</translation>
    </message>
</context>
<context>
    <name>RestoreRun</name>
    <message>
        <source>Their upload could not be started.</source>
        <translation>Ihr Ladevorgang konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>SetupText</name>
    <message>
        <source>It is not the 24-bit mono 44100 Hz file of 512 points that a setup holds.</source>
        <translation>Das ist nicht die 24-Bit-Mono-Datei mit 44100 Hz und 512 Punkten, die ein Setup enthält.</translation>
    </message>
    <message>
        <source>It is not the model file of 512 words that a setup holds.</source>
        <translation>Das ist nicht die Modelldatei mit 512 Datenwörtern, die ein Setup enthält.</translation>
    </message>
    <message>
        <source>its recorded points are not 24-bit</source>
        <translation>die aufgezeichneten Punkte passen nicht in 24 Bit</translation>
    </message>
    <message>
        <source>The original %1 is not kept: %2.</source>
        <translation>Das Original %1 wird nicht beigelegt: %2.</translation>
    </message>
    <message>
        <source>another file of that name is kept</source>
        <translation>eine andere Datei mit diesem Namen ist schon beigelegt</translation>
    </message>
    <message>
        <source>its name cannot be an archive member</source>
        <translation>der Dateiname taugt nicht als Archiveintrag</translation>
    </message>
    <message>
        <source>%1 can no longer be read</source>
        <translation>%1 ist nicht mehr lesbar</translation>
    </message>
    <message>
        <source>%1 changed since it was loaded</source>
        <translation>%1 wurde seit dem Laden verändert</translation>
    </message>
    <message>
        <source>The setup could not be built (%1).</source>
        <translation>Das Setup konnte nicht erstellt werden (%1).</translation>
    </message>
    <message>
        <source>The setup could not be built.</source>
        <translation>Das Setup konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>This is not a file.</source>
        <translation>Dies ist keine Datei.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>This is not a Brindle setup: it is not a zip archive.</source>
        <translation>Dies ist kein Brindle-Setup: Es ist kein Zip-Archiv.</translation>
    </message>
    <message>
        <source>This setup is damaged: its archive is cut short or inconsistent.</source>
        <translation>Dieses Setup ist beschädigt: Sein Archiv ist abgeschnitten oder widersprüchlich.</translation>
    </message>
    <message>
        <source>This setup cannot be read: %1.</source>
        <translation>Dieses Setup kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>This setup holds %1 members, more than a setup ever holds.</source>
        <translation>Dieses Setup enthält %1 Einträge, mehr, als ein Setup je enthält.</translation>
    </message>
    <message>
        <source>This setup holds a member named “%1”, which a setup never holds.</source>
        <translation>Dieses Setup enthält einen Eintrag namens „%1“, den ein Setup nie enthält.</translation>
    </message>
    <message>
        <source>This setup holds the member “%1” twice.</source>
        <translation>Dieses Setup enthält den Eintrag „%1“ zweimal.</translation>
    </message>
    <message>
        <source>This is not a Brindle setup: it has no manifest.json.</source>
        <translation>Dies ist kein Brindle-Setup: Es hat keine manifest.json.</translation>
    </message>
    <message>
        <source>This setup&apos;s manifest is larger than a manifest can be.</source>
        <translation>Das Manifest dieses Setups ist größer, als ein Manifest sein kann.</translation>
    </message>
    <message>
        <source>This setup&apos;s manifest cannot be read: %1.</source>
        <translation>Das Manifest dieses Setups kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>This setup&apos;s manifest is not a JSON object%1.</source>
        <translation>Das Manifest dieses Setups ist kein JSON-Objekt%1.</translation>
    </message>
    <message>
        <source>This setup&apos;s manifest does not say its format.</source>
        <translation>Das Manifest dieses Setups gibt sein Format nicht an.</translation>
    </message>
    <message>
        <source>This setup is in format %1, newer than this Brindle reads (format %2): a newer Brindle is needed to restore it.</source>
        <translation>Dieses Setup hat das Format %1, das neuer ist, als dieses Brindle lesen kann (Format %2): Zum Wiederherstellen wird ein neueres Brindle gebraucht.</translation>
    </message>
    <message>
        <source>This setup&apos;s manifest lists no slots.</source>
        <translation>Das Manifest dieses Setups führt keine Slots auf.</translation>
    </message>
    <message>
        <source>This setup lists a slot of kind “%1”, neither IR nor AMP.</source>
        <translation>Dieses Setup führt einen Slot der Art „%1“ auf, weder IR noch AMP.</translation>
    </message>
    <message>
        <source>This setup lists slot %1 as %2, but %2 slots are %3 to %4.</source>
        <translation>Dieses Setup führt Slot %1 als %2 auf, aber %2-Slots sind %3 bis %4.</translation>
    </message>
    <message>
        <source>This setup lists slot %1 twice.</source>
        <translation>Dieses Setup führt Slot %1 zweimal auf.</translation>
    </message>
    <message>
        <source>This setup gives slot %1 the data “%2”; a setup keeps it as %3.</source>
        <translation>Dieses Setup gibt Slot %1 die Daten „%2“; ein Setup legt sie als %3 ab.</translation>
    </message>
    <message>
        <source>This setup is damaged: %1 is missing.</source>
        <translation>Dieses Setup ist beschädigt: %1 fehlt.</translation>
    </message>
    <message>
        <source>This setup&apos;s %1 is larger than a slot&apos;s data can be (%2 bytes at most).</source>
        <translation>In diesem Setup ist %1 größer, als die Daten eines Slots sein können (höchstens %2 Byte).</translation>
    </message>
    <message>
        <source>This setup is damaged: %1 cannot be read (%2).</source>
        <translation>Dieses Setup ist beschädigt: %1 kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>This setup is damaged: %1 does not match its SHA-256.</source>
        <translation>Dieses Setup ist beschädigt: %1 stimmt nicht mit seiner SHA-256-Prüfsumme überein.</translation>
    </message>
    <message>
        <source>This setup&apos;s %1 is refused: %2</source>
        <translation>In diesem Setup wird %1 abgelehnt: %2</translation>
    </message>
    <message>
        <source>This setup holds %1, which its manifest does not list.</source>
        <translation>Dieses Setup enthält %1, aber sein Manifest führt das nicht auf.</translation>
    </message>
    <message>
        <source>This setup holds the original %1, which no slot names.</source>
        <translation>Dieses Setup enthält das Original %1, aber kein Slot nennt es.</translation>
    </message>
    <message>
        <source>This setup&apos;s %1 is larger than a source file can be.</source>
        <translation>In diesem Setup ist %1 größer, als eine Quelldatei sein kann.</translation>
    </message>
    <message>
        <source>Slot %1 has no original to keep: it was loaded from a setup, not from a file.</source>
        <translation>Für Slot %1 gibt es kein Original zum Beilegen: Er wurde aus einem Setup geladen, nicht aus einer Datei.</translation>
    </message>
    <message>
        <source>The setup could not be written to %1 (%2); the file there is kept as it was.</source>
        <translation>Das Setup konnte nicht nach %1 geschrieben werden (%2); die Datei dort bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>This setup holds a member twice, which a setup never does.</source>
        <translation>Dieses Setup enthält einen Eintrag zweimal, was ein Setup nie tut.</translation>
    </message>
    <message>
        <source>This setup&apos;s manifest gives its format as %1: the format must be a whole number from 1.</source>
        <translation>Das Manifest dieses Setups gibt als Format %1 an: Das Format muss eine ganze Zahl ab 1 sein.</translation>
    </message>
    <message>
        <source>This setup holds no slots.</source>
        <translation>Dieses Setup enthält keine Slots.</translation>
    </message>
    <message>
        <source>This setup lists an %1 slot as %2: slot must be a whole number.</source>
        <translation>Dieses Setup führt einen %1-Slot als %2 auf: Ein Slot muss eine ganze Zahl sein.</translation>
    </message>
    <message>
        <source>This setup gives slot %1 the name %2, which Brindle never gives an IR slot: its names are 1 to 10 characters of plain ASCII in capitals, without spaces at either end.</source>
        <translation>Dieses Setup gibt Slot %1 den Namen %2, den Brindle einem IR-Slot nie gibt: Seine Namen bestehen aus 1 bis 10 Zeichen reinem ASCII in Großbuchstaben, ohne Leerzeichen am Anfang oder Ende.</translation>
    </message>
    <message>
        <source>This setup gives slot %1 the name %2, which Brindle never gives an AMP slot: its names are 1 to 10 characters of plain ASCII, without spaces at either end.</source>
        <translation>Dieses Setup gibt Slot %1 den Namen %2, den Brindle einem AMP-Slot nie gibt: Seine Namen bestehen aus 1 bis 10 Zeichen reinem ASCII, ohne Leerzeichen am Anfang oder Ende.</translation>
    </message>
</context>
<context>
    <name>SetupWords</name>
    <message>
        <source>save-setup takes one file. Run “brindle help save-setup” for more.</source>
        <translation>save-setup erwartet eine Datei. Mehr mit „brindle help save-setup“.</translation>
    </message>
    <message>
        <source>The setup was not saved.</source>
        <translation>Das Setup wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>restore-setup takes one file. Run “brindle help restore-setup” for more.</source>
        <translation>restore-setup erwartet eine Datei. Mehr mit „brindle help restore-setup“.</translation>
    </message>
    <message>
        <source>Nothing was sent.</source>
        <translation>Es wurde nichts gesendet.</translation>
    </message>
    <message numerus="yes">
        <source>%1 are left as they are: the setup does not hold their data.</source>
        <translation>
            <numerusform>%1 bleibt unverändert: Das Setup enthält seine Daten nicht.</numerusform>
            <numerusform>%1 bleiben unverändert: Das Setup enthält ihre Daten nicht.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to load</source>
        <translation>Nichts zu laden</translation>
    </message>
    <message>
        <source>rename takes a slot and a name. Run “brindle help rename” for more.</source>
        <translation>rename erwartet einen Slot und einen Namen. Mehr mit „brindle help rename“.</translation>
    </message>
    <message>
        <source>The name “%1” is empty once its spaces are trimmed: give the slot a name of 1 to 10 characters. Nothing was sent.</source>
        <translation>Der Name „%1“ ist ohne seine Leerzeichen leer: dem Slot einen Namen mit 1 bis 10 Zeichen geben. Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>Slot %1 cannot be renamed: what it holds is not known here (%2). Nothing was sent.</source>
        <translation>Slot %1 kann nicht umbenannt werden: Was er enthält, ist hier nicht bekannt (%2). Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>reload needs at least one slot. Run “brindle help reload” for more.</source>
        <translation>reload braucht mindestens einen Slot. Mehr mit „brindle help reload“.</translation>
    </message>
    <message>
        <source>Slot %1 cannot be reloaded: what it held is not known here (%2).</source>
        <translation>Slot %1 kann nicht erneut geladen werden: Was er enthielt, ist hier nicht bekannt (%2).</translation>
    </message>
    <message>
        <source>Loading %1 into slot %2: waiting for the unit…</source>
        <translation>%1 wird in Slot %2 geladen: Warten auf das Gerät…</translation>
    </message>
    <message>
        <source>Slot %1 loaded: %2</source>
        <translation>Slot %1 geladen: %2</translation>
    </message>
    <message>
        <source>Slot %1 was not loaded: the unit stopped answering. It may hold part of the new data: load it again.</source>
        <translation>Slot %1 wurde nicht geladen: Das Gerät antwortet nicht mehr. Der Slot enthält möglicherweise einen Teil der neuen Daten: ihn erneut laden.</translation>
    </message>
    <message>
        <source>Reading the slot names back…</source>
        <translation>Slotnamen werden zurückgelesen…</translation>
    </message>
    <message>
        <source>names verified</source>
        <translation>Namen geprüft</translation>
    </message>
    <message>
        <source>The upload could not be started.</source>
        <translation>Der Ladevorgang konnte nicht gestartet werden.</translation>
    </message>
    <message numerus="yes">
        <source>Slot(s) %1</source>
        <translation>
            <numerusform>Slot %1</numerusform>
            <numerusform>Slots %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n slot(s) of its kind after it were not sent.</source>
        <translation>
            <numerusform>Der folgende Slot seiner Art wurde nicht gesendet.</numerusform>
            <numerusform>Die %n folgenden Slots seiner Art wurden nicht gesendet.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 takes one slot. Run “brindle help %1” for more.</source>
        <translation>%1 erwartet einen Slot. Mehr mit „brindle help %1“.</translation>
    </message>
    <message>
        <source>Slot %1 skipped: it shows %2 (same name; content not checked)</source>
        <translation>Slot %1 übersprungen: Er zeigt %2 (gleicher Name; Inhalt nicht geprüft)</translation>
    </message>
    <message>
        <source>, put back by undo</source>
        <translation>, durch Rückgängigmachen zurückgeholt</translation>
    </message>
    <message>
        <source>Slot %1 now: %2</source>
        <translation>Slot %1 jetzt: %2</translation>
    </message>
    <message>
        <source>No earlier content is recorded on this computer.</source>
        <translation>Auf diesem Computer ist kein früherer Inhalt aufgezeichnet.</translation>
    </message>
    <message>
        <source>the cleared slot</source>
        <translation>den geleerten Slot</translation>
    </message>
    <message>
        <source>Slot %1 has nothing to undo: this computer&apos;s record holds no earlier content for it. Nothing was sent.</source>
        <translation>Für Slot %1 gibt es nichts rückgängig zu machen: Die Aufzeichnung dieses Computers enthält keinen früheren Inhalt dafür. Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>Slot %1: putting back %2 (%3)</source>
        <translation>Slot %1: %2 wird zurückgeholt (%3)</translation>
    </message>
    <message numerus="yes">
        <source>slot(s) %1</source>
        <translation>
            <numerusform>Slot %1</numerusform>
            <numerusform>Slots %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved %1 of 20 slots to %2.</source>
        <translation>%1 von 20 Slots in %2 gespeichert.</translation>
    </message>
    <message numerus="yes">
        <source>%1 are not in it: %2</source>
        <translation>
            <numerusform>%1 ist nicht darin: %2</numerusform>
            <numerusform>%1 sind nicht darin: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 were not sent.</source>
        <translation>
            <numerusform>%1 wurde nicht gesendet.</numerusform>
            <numerusform>%1 wurden nicht gesendet.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SlotWords</name>
    <message>
        <source>“%1” is not a slot number: use %2 to %3.</source>
        <translation>„%1“ ist keine Slotnummer: %2 bis %3 verwenden.</translation>
    </message>
    <message>
        <source>Slot %1 is not an %2 slot: use %3 to %4.</source>
        <translation>Slot %1 ist kein %2-Slot: %3 bis %4 verwenden.</translation>
    </message>
</context>
<context>
    <name>UdevText</name>
    <message>
        <source>udevadm not found</source>
        <translation>udevadm nicht gefunden</translation>
    </message>
    <message>
        <source>udevadm could not be started</source>
        <translation>udevadm konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>udevadm did not finish</source>
        <translation>udevadm wurde nicht fertig</translation>
    </message>
    <message>
        <source>udevadm failed with status %1</source>
        <translation>udevadm ist mit Status %1 fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>UnitSession</name>
    <message>
        <source>The record of this unit&apos;s slots could not be written: %1.</source>
        <translation>Die Aufzeichnung der Slots dieses Geräts konnte nicht geschrieben werden: %1.</translation>
    </message>
    <message>
        <source>Nothing was sent: %1.</source>
        <translation>Es wurde nichts gesendet: %1.</translation>
    </message>
    <message>
        <source>%1; it stays recorded as being changed.</source>
        <translation>%1; der Slot bleibt als „wird geändert“ aufgezeichnet.</translation>
    </message>
</context>
<context>
    <name>UnitWork</name>
    <message>
        <source>Slot %1 is being loaded in the Brindle window: try again when it is done.</source>
        <translation>Slot %1 wird im Brindle-Fenster geladen: erneut versuchen, wenn das fertig ist.</translation>
    </message>
    <message>
        <source>The Brindle window is restoring a setup: try again when it is done.</source>
        <translation>Das Brindle-Fenster stellt gerade ein Setup wieder her: erneut versuchen, wenn das fertig ist.</translation>
    </message>
    <message>
        <source>The Brindle window is loading slots again from its record: try again when it is done.</source>
        <translation>Das Brindle-Fenster lädt gerade Slots aus seinen Aufzeichnungen neu: erneut versuchen, wenn das fertig ist.</translation>
    </message>
    <message>
        <source>The Brindle window is reading the slot names again after an upload that stalled: try again in a moment.</source>
        <translation>Das Brindle-Fenster liest die Slotnamen nach einem hängengebliebenen Ladevorgang neu: gleich erneut versuchen.</translation>
    </message>
    <message>
        <source>The Brindle window is reading the slot names back after loading: try again in a moment.</source>
        <translation>Das Brindle-Fenster liest die Slotnamen nach dem Laden zurück: gleich erneut versuchen.</translation>
    </message>
    <message>
        <source>The Brindle window is clearing IR slots: try again in a moment.</source>
        <translation>Das Brindle-Fenster leert gerade IR-Slots: gleich erneut versuchen.</translation>
    </message>
</context>
<context>
    <name>UploadBatch</name>
    <message>
        <source>Slot %1 reads “%2” on the unit, not “%3”: load it again.</source>
        <translation>Slot %1 heißt auf dem Gerät „%2“, nicht „%3“: ihn erneut laden.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 were not sent.</source>
        <translation>
            <numerusform>%1 wurde nicht gesendet.</numerusform>
            <numerusform>%1 wurden nicht gesendet.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (slot %2)</source>
        <translation>%1 (Slot %2)</translation>
    </message>
    <message>
        <source>%1 and %2 would both be named %3: give one another name with --name or in the pane.</source>
        <translation>%1 und %2 würden beide %3 heißen: einem davon mit --name oder in der Vorschau einen anderen Namen geben.</translation>
    </message>
    <message>
        <source>%1 and %2 would all be named %3: give them other names with --name or in the pane.</source>
        <translation>%1 und %2 würden alle %3 heißen: ihnen mit --name oder in der Vorschau andere Namen geben.</translation>
    </message>
</context>
<context>
    <name>UploadWords</name>
    <message>
        <source>Slot %1 may hold part of the new data: load it again.</source>
        <translation>Slot %1 enthält möglicherweise einen Teil der neuen Daten: ihn erneut laden.</translation>
    </message>
    <message>
        <source>slot %1 is</source>
        <translation>Slot %1 wird</translation>
    </message>
    <message>
        <source>slots %1 and %2 are</source>
        <translation>Slots %1 und %2 werden</translation>
    </message>
    <message>
        <source>Interrupted: %1 finished first. Press Ctrl+C again to end at once.</source>
        <translation>Unterbrochen: %1 noch fertig geladen. Zum sofortigen Beenden erneut Strg+C drücken.</translation>
    </message>
    <message>
        <source>Interrupted: %1 finished first; %2 will not be sent. Press Ctrl+C again to end at once.</source>
        <translation>Unterbrochen: %1 noch fertig geladen; nicht mehr gesendet: %2. Zum sofortigen Beenden erneut Strg+C drücken.</translation>
    </message>
    <message>
        <source>Interrupted. Every slot was sent; the names were not read back.</source>
        <translation>Unterbrochen. Jeder Slot wurde gesendet; die Namen wurden nicht zurückgelesen.</translation>
    </message>
    <message>
        <source>Interrupted. %1</source>
        <translation>Unterbrochen. %1</translation>
    </message>
    <message>
        <source>“%1” is not a slot number: use 27 to 36 (IR) or 56 to 65 (AMP).</source>
        <translation>„%1“ ist keine Slotnummer: 27 bis 36 (IR) oder 56 bis 65 (AMP) verwenden.</translation>
    </message>
    <message>
        <source>There is no slot %1: IR slots are 27 to 36, AMP slots 56 to 65.</source>
        <translation>Es gibt keinen Slot %1: IR-Slots sind 27 bis 36, AMP-Slots 56 bis 65.</translation>
    </message>
</context>
</TS>

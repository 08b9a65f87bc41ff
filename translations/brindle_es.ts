<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BrindleAppDelegate</name>
    <message>
        <source>Slot %1 loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IR status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AMP status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for the unit…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AMP slots cannot be cleared; load another model into the slot instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect the unit with its USB cable; Brindle will continue when it is found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unit is connected, but Brindle may not open it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the slot names…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready. Choose a slot, then load a file into it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot %1 was not loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unit is not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save setup…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore setup…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brindle setups (*.brindle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setup will hold %1 of the 20 slots.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brindle does not know what the others hold:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setup was not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slot %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup saved to %1 with %2 of the 20 slots.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not in it: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restoring the setup…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup restored: 1 slot loaded, names verified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup restored: %1 slots loaded, names verified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rename…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load &amp;again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New name for slot %1 (its content is sent again):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name is empty: type at least one character that is not a space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load impulse responses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load amplifier models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WAV files (*.wav *.WAV *.Wav)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplifier models (*.amp *.AMP *.Amp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 files were chosen, but only %2 fit from slot %3 on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load %1: nothing was loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was loaded: 1 of the %1 files cannot be used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was loaded: %1 of the %2 files cannot be used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is an amp model: drop it on the AMP table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is an impulse response: drop it on the IR table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1 of %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading %1 into slot %2: %3 of %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The file after it was not sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The %1 files after it were not sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot %1 was not loaded: the unit stopped answering, and the slot may hold part of the new data. Load the file again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 slot names could not be read from the unit. Unplug the unit and connect it again to read them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 slot names have been read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot %1 holds “%2”; it will be cleared.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clearing slot %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clearing was sent, but the IR slot names could not be read back to check it. Unplug the unit and connect it again to read them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot %1 cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot %1 was sent a clearing, but the unit still reads it as “%2”.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoadDataWindowController</name>
    <message>
        <source>Reading slot names from the unit…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the unit…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Brindle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;IR slots 27–36</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;MP slots 56–65</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IR slots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AMP slots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load IR…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load a WAV impulse response into the selected IR slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the selected IR slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load &amp;AMP…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load an amplifier model file into the selected AMP slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the &amp;preview before loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before anything is sent, show what the unit will get and let the slot name be changed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlotWidget</name>
    <message>
        <source>%1 from %2 to %3 against %4 from %5 to %6; curves: %7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude (FS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level (dB)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>100 % of the file&apos;s energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of the file&apos;s energy (the rest comes after %2 ms and is cut off)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, now %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Hz, %2 bits, %3, %4 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: %1 of the file&apos;s samples are beyond full scale or not a number; the file clips.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: 1 of the 512 points is at full scale; the file clips.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: %1 of the 512 points are at full scale; the file clips.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converted from %1 Hz to 44100 Hz, this IR plays about %2 dB quieter than at its own rate: Brindle keeps the sample values, and fewer of them cover the same time. “Level” (peak or energy) evens it out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converted from %1 Hz to 44100 Hz, this IR plays about %2 dB louder than at its own rate: Brindle keeps the sample values, and more of them cover the same time. “Level” (peak or energy) evens it out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load %1 files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load %1 into slot %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load these %1 files into the unit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load this impulse response into slot %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load this amplifier model into slot %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a full-scale impulse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clipping warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only impulse responses are saved as WAV files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is the file being loaded: save the WAV file under another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fit is not ready yet: save again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> as sent.wav</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the points as sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WAV files (*.wav)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The slot will show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unit keeps 10 characters of plain ASCII; beside the field is what the slot will show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shown as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown as:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference from the whole file&apos;s response (%1): lower is closer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match of the cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match of the fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fitting the whole IR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The 512 points against time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnitude response against frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fade out the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A half-cosine over the last 64 points, so a cut IR does not end in a step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak at ℡ dBFS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same energy as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The energy of one full-scale point: 0 dB average gain, never clips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both mixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mean of the two channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hannel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit the &amp;whole IR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send the whole file, taken to minimum phase and fitted into the 512 points, instead of its first 11.6 ms: closer in the low end. The points are held to the file&apos;s own peak, so the fit never clips where the file does not; “Level” evens out the loudness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as WAV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the 512 points exactly as they would be sent, as a 24-bit WAV file at 44100 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files to load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-click to change the name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not known: no samples of the file given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all of it: the whole file is fitted into the 512 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original (%1 Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent (44100 Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut at %1 ms: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>working it out…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not possible for this channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the whole file could not be converted to 44100 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fitted: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name is empty: type at least one character that is not a space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name of “%1” is empty: type at least one character that is not a space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel chosen cannot be sent: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel chosen for “%1” cannot be sent: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The whole file could not be converted to 44100 Hz for the fit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The whole of “%1” could not be converted to 44100 Hz for the fit.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>not in the setup: untouched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>already the same: skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its data is not in the setup: untouched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore the setup “%1”?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holds now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Will hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load &amp;every slot of the setup, even those that already hold it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every slot of the setup already holds its data: nothing will be sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 slot will be loaded; the others stay as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 slots will be loaded; the others stay as they are.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

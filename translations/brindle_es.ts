<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Brindle</source>
        <translation>Acerca de Brindle</translation>
    </message>
    <message>
        <source>&amp;Manual (also in a terminal: man brindle)</source>
        <translation>&amp;Manual, en inglés (también en un terminal: man brindle)</translation>
    </message>
    <message>
        <source>The manual is not built into this Brindle: run “man brindle” in a terminal.</source>
        <translation>Este Brindle no incluye el manual: ejecutar «man brindle» en un terminal.</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
</context>
<context>
    <name>AboutWords</name>
    <message>
        <source>Loads cabinet impulse responses and amp models into an amp-modelling unit over USB.</source>
        <translation>Carga respuestas al impulso de pantalla y modelos de amplificador en una unidad de modelado de amplificadores por USB.</translation>
    </message>
    <message>
        <source>Licence: GNU General Public License, version 3 or later (GPL-3.0-or-later). There is no warranty, to the extent permitted by law.</source>
        <translation>Licencia: GNU General Public License, versión 3 o posterior (GPL-3.0-or-later). No hay ninguna garantía, en la medida en que lo permita la ley.</translation>
    </message>
    <message>
        <source>Unit: %1, %2, release %3</source>
        <translation>Unidad: %1, %2, versión %3</translation>
    </message>
    <message>
        <source>no product name</source>
        <translation>sin nombre de producto</translation>
    </message>
    <message>
        <source>no serial number</source>
        <translation>sin número de serie</translation>
    </message>
    <message>
        <source>serial number %1</source>
        <translation>número de serie %1</translation>
    </message>
    <message>
        <source>No unit connected.</source>
        <translation>No hay ninguna unidad conectada.</translation>
    </message>
</context>
<context>
    <name>BrindleAppDelegate</name>
    <message>
        <source>Slot %1 loaded</source>
        <translation>Ranura %1 cargada</translation>
    </message>
    <message>
        <source>IR status</source>
        <translation>Estado de IR</translation>
    </message>
    <message>
        <source>AMP status</source>
        <translation>Estado de AMP</translation>
    </message>
    <message>
        <source>Looking for the unit…</source>
        <translation>Buscando la unidad…</translation>
    </message>
    <message>
        <source>AMP slots cannot be cleared; load another model into the slot instead.</source>
        <translation>Las ranuras AMP no se pueden vaciar; en su lugar, se puede cargar otro modelo en la ranura.</translation>
    </message>
    <message>
        <source>The unit is connected, but Brindle may not open it.</source>
        <translation>La unidad está conectada, pero Brindle no tiene permiso para abrirla.</translation>
    </message>
    <message>
        <source>Reading the slot names…</source>
        <translation>Leyendo los nombres de las ranuras…</translation>
    </message>
    <message>
        <source>Ready. Choose a slot, then load a file into it.</source>
        <translation>Listo. Elegir una ranura y cargar un archivo en ella.</translation>
    </message>
    <message>
        <source>Slot %1 was not loaded.</source>
        <translation>La ranura %1 no se cargó.</translation>
    </message>
    <message>
        <source>The unit is not available.</source>
        <translation>La unidad no está disponible.</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>C&amp;onfiguración</translation>
    </message>
    <message>
        <source>&amp;Save setup…</source>
        <translation>&amp;Guardar configuración…</translation>
    </message>
    <message>
        <source>&amp;Restore setup…</source>
        <translation>&amp;Restaurar configuración…</translation>
    </message>
    <message>
        <source>Save setup</source>
        <translation>Guardar configuración</translation>
    </message>
    <message>
        <source>Brindle setups (*.brindle)</source>
        <translation>Configuraciones de Brindle (*.brindle)</translation>
    </message>
    <message>
        <source>The setup will hold %1 of the 20 slots.</source>
        <translation>La configuración contendrá %1 de las 20 ranuras.</translation>
    </message>
    <message>
        <source>Brindle does not know what the others hold:</source>
        <translation>Brindle no sabe qué contienen las demás:</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Guardar…</translation>
    </message>
    <message>
        <source>The setup was not saved.</source>
        <translation>La configuración no se guardó.</translation>
    </message>
    <message>
        <source>Restore setup</source>
        <translation>Restaurar configuración</translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation>No se restauró nada.</translation>
    </message>
    <message>
        <source>Restoring the setup…</source>
        <translation>Restaurando la configuración…</translation>
    </message>
    <message>
        <source>&amp;Rename…</source>
        <translation>&amp;Renombrar…</translation>
    </message>
    <message>
        <source>Load &amp;again</source>
        <translation>&amp;Volver a cargar</translation>
    </message>
    <message>
        <source>New name for slot %1 (its content is sent again):</source>
        <translation>Nuevo nombre para la ranura %1 (su contenido se vuelve a enviar):</translation>
    </message>
    <message>
        <source>The name is empty: type at least one character that is not a space.</source>
        <translation>El nombre está vacío: debe tener al menos un carácter que no sea un espacio.</translation>
    </message>
    <message>
        <source>Load impulse responses</source>
        <translation>Cargar respuestas al impulso</translation>
    </message>
    <message>
        <source>Load amplifier models</source>
        <translation>Cargar modelos de amplificador</translation>
    </message>
    <message>
        <source>WAV files (*.wav *.WAV *.Wav)</source>
        <translation>Archivos WAV (*.wav *.WAV *.Wav)</translation>
    </message>
    <message>
        <source>Amplifier models (*.amp *.AMP *.Amp)</source>
        <translation>Modelos de amplificador (*.amp *.AMP *.Amp)</translation>
    </message>
    <message>
        <source>Nothing was loaded.</source>
        <translation>No se cargó nada.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Cannot load %1: nothing was loaded.</source>
        <translation>No se puede cargar %1: no se cargó nada.</translation>
    </message>
    <message>
        <source>%1 is an amp model: drop it on the AMP table.</source>
        <translation>%1 es un modelo de amplificador: debe soltarse en la tabla AMP.</translation>
    </message>
    <message>
        <source>%1 is an impulse response: drop it on the IR table.</source>
        <translation>%1 es una respuesta al impulso: debe soltarse en la tabla IR.</translation>
    </message>
    <message>
        <source> (%1 of %2)</source>
        <translation> (%1 de %2)</translation>
    </message>
    <message>
        <source>Slot %1 was not loaded: the unit stopped answering, and the slot may hold part of the new data. Load the file again.</source>
        <translation>La ranura %1 no se cargó: la unidad dejó de responder y la ranura puede contener parte de los datos nuevos. Hay que volver a cargar el archivo.</translation>
    </message>
    <message>
        <source>The %1 slot names could not be read from the unit. Unplug the unit and connect it again to read them.</source>
        <translation>No se pudieron leer de la unidad los nombres de las ranuras %1. Para leerlos, desconectar la unidad y volver a conectarla.</translation>
    </message>
    <message>
        <source>The %1 slot names have been read.</source>
        <translation>Ya se han leído los nombres de las ranuras %1.</translation>
    </message>
    <message>
        <source>Slot %1 holds “%2”; it will be cleared.</source>
        <translation>La ranura %1 contiene «%2»; se vaciará.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The clearing was sent, but the IR slot names could not be read back to check it. Unplug the unit and connect it again to read them.</source>
        <translation>Se envió el vaciado, pero no se pudieron releer los nombres de las ranuras IR para comprobarlo. Para leerlos, desconectar la unidad y volver a conectarla.</translation>
    </message>
    <message>
        <source>Slot %1 cleared</source>
        <translation>Ranura %1 vaciada</translation>
    </message>
    <message>
        <source>Slot %1 was sent a clearing, but the unit still reads it as “%2”.</source>
        <translation>Se envió el vaciado a la ranura %1, pero la unidad sigue indicando «%2» en ella.</translation>
    </message>
    <message>
        <source>The unit is back.</source>
        <translation>La unidad vuelve a estar conectada.</translation>
    </message>
    <message>
        <source>The unit is back. %1</source>
        <translation>La unidad vuelve a estar conectada. %1</translation>
    </message>
    <message>
        <source>&amp;Keep loading</source>
        <translation>Seguir &amp;cargando</translation>
    </message>
    <message>
        <source> (%1 of %2 slots)</source>
        <translation> (%1 de %2 ranuras)</translation>
    </message>
    <message>
        <source> (%1 of %2 files)</source>
        <translation> (%1 de %2 archivos)</translation>
    </message>
    <message>
        <source>Slot %1 is being loaded%2. Quit after this slot?</source>
        <translation>Se está cargando la ranura %1%2. ¿Salir después de esta ranura?</translation>
    </message>
    <message>
        <source>Slots %1 and %2 are being loaded. Quit after these slots?</source>
        <translation>Se están cargando las ranuras %1 y %2. ¿Salir después de estas ranuras?</translation>
    </message>
    <message>
        <source>Brindle ends as soon as the unit has the whole slot.</source>
        <translation>Brindle se cerrará en cuanto la unidad tenga la ranura completa.</translation>
    </message>
    <message>
        <source>Brindle ends as soon as the unit has the whole slot; %1 will not be sent.</source>
        <translation>Brindle se cerrará en cuanto la unidad tenga la ranura completa; se cancelará el envío de %1.</translation>
    </message>
    <message>
        <source>&amp;Quit after this slot</source>
        <translation>&amp;Salir después de esta ranura</translation>
    </message>
    <message>
        <source>&amp;Quit after these slots</source>
        <translation>&amp;Salir después de estas ranuras</translation>
    </message>
    <message>
        <source>Brindle quits once slot %1 is loaded.</source>
        <translation>Brindle se cerrará cuando termine de cargarse la ranura %1.</translation>
    </message>
    <message>
        <source>Stopping after slot %1: the files after it will not be sent.</source>
        <translation>Se detiene después de la ranura %1: los archivos siguientes no se enviarán.</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 files: %3</source>
        <translation>Carga detenida después de %1 de %2 archivos: %3</translation>
    </message>
    <message>
        <source>Slot %1 was not loaded: the unit was removed during its upload, and the slot may hold part of the new data. Load the file again.</source>
        <translation>La ranura %1 no se cargó: la unidad se desconectó durante la carga y la ranura puede contener parte de los datos nuevos. Hay que volver a cargar el archivo.</translation>
    </message>
    <message>
        <source>Plug the unit in again and Brindle will carry on.</source>
        <translation>Al volver a conectar la unidad, Brindle continuará.</translation>
    </message>
    <message>
        <source>The restore was stopped: %1</source>
        <translation>La restauración se detuvo: %1</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About Brindle</source>
        <translation>&amp;Acerca de Brindle</translation>
    </message>
    <message>
        <source>. Brindle quits once it is loaded.</source>
        <translation>. Brindle se cerrará cuando termine de cargarse.</translation>
    </message>
    <message>
        <source>. Stopping after this slot.</source>
        <translation>. Se detendrá después de esta ranura.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>The unit is connected, but another program holds it.</source>
        <translation>La unidad está conectada, pero otro programa la está usando.</translation>
    </message>
    <message>
        <source>The Brindle window&apos;s confirmation pane is open for %1 files: answer it there, then try again.</source>
        <translation>La ventana de Brindle tiene abierta la confirmación de %1 archivos: responderla allí y volver a intentarlo.</translation>
    </message>
    <message>
        <source>Do you confirm deletion?</source>
        <translation>¿Confirmar el vaciado?</translation>
    </message>
    <message numerus="yes">
        <source>Slot(s) %1: %2.</source>
        <translation>
            <numerusform>Ranura %1: %2.</numerusform>
            <numerusform>Ranuras %1: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Setup restored: %n slot(s) loaded.</source>
        <translation>
            <numerusform>Configuración restaurada: %n ranura cargada.</numerusform>
            <numerusform>Configuración restaurada: %n ranuras cargadas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Setup restored: %n slot(s) loaded, names verified.</source>
        <translation>
            <numerusform>Configuración restaurada: %n ranura cargada, nombres comprobados.</numerusform>
            <numerusform>Configuración restaurada: %n ranuras cargadas, nombres comprobados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 files were chosen, but only %n fit(s) from slot %2 on.</source>
        <translation>
            <numerusform>Se eligieron %1 archivos, pero a partir de la ranura %2 solo cabe %n.</numerusform>
            <numerusform>Se eligieron %1 archivos, pero a partir de la ranura %2 solo caben %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing was loaded: %n of the %1 files cannot be used.</source>
        <translation>
            <numerusform>No se cargó nada: %n de los %1 archivos no se puede usar.</numerusform>
            <numerusform>No se cargó nada: %n de los %1 archivos no se pueden usar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clearing slot(s) %1…</source>
        <translation>
            <numerusform>Vaciando la ranura %1…</numerusform>
            <numerusform>Vaciando las ranuras %1…</numerusform>
        </translation>
    </message>
    <message>
        <source>Brindle takes the unit as soon as it is free.</source>
        <translation>Brindle tomará la unidad en cuanto quede libre.</translation>
    </message>
    <message>
        <source>The unit is free now. Choose a slot, then load a file into it.</source>
        <translation>La unidad ya está libre. Elegir una ranura y cargar un archivo en ella.</translation>
    </message>
    <message>
        <source>Loading %1 into slot %2: step %3 of %4</source>
        <translation>Cargando %1 en la ranura %2: paso %3 de %4</translation>
    </message>
    <message>
        <source>No unit connected. Connect the unit with its USB cable.</source>
        <translation>No hay ninguna unidad conectada. Conecte la unidad con su cable USB.</translation>
    </message>
    <message>
        <source>Brindle will continue when it is found.</source>
        <translation>Brindle continuará en cuanto la encuentre.</translation>
    </message>
    <message>
        <source>The unit was removed.</source>
        <translation>Se ha desconectado la unidad.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Undo: put back %1</source>
        <translation>&amp;Deshacer: volver a poner %1</translation>
    </message>
    <message>
        <source>Nothing is being loaded now. Quit Brindle?</source>
        <translation>Ahora no se está cargando nada. ¿Salir de Brindle?</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>The Brindle window quits once the slot it is loading is complete: nothing more is loaded there.</source>
        <translation>La ventana de Brindle se cerrará en cuanto termine la ranura que está cargando: ya no carga nada más.</translation>
    </message>
    <message>
        <source>The Brindle window is asking for a new name for slot %1: answer it there, then try again.</source>
        <translation>La ventana de Brindle pide un nombre nuevo para la ranura %1: responder allí y volver a intentarlo.</translation>
    </message>
    <message>
        <source>The Brindle window is asking whether to clear slot %1: answer it there, then try again.</source>
        <translation>La ventana de Brindle pregunta si vaciar la ranura %1: responder allí y volver a intentarlo.</translation>
    </message>
    <message>
        <source>The Brindle window is asking whether to restore a setup: answer it there, then try again.</source>
        <translation>La ventana de Brindle pregunta si restaurar una configuración: responder allí y volver a intentarlo.</translation>
    </message>
    <message numerus="yes">
        <source>Slot(s) %1 of the setup were not loaded: that table was busy.</source>
        <translation>
            <numerusform>La ranura %1 de la configuración no se cargó: esa tabla estaba ocupada.</numerusform>
            <numerusform>Las ranuras %1 de la configuración no se cargaron: esa tabla estaba ocupada.</numerusform>
        </translation>
    </message>
    <message>
        <source>No %1 slot needed loading.</source>
        <translation>Ninguna ranura %1 necesitaba cargarse.</translation>
    </message>
    <message>
        <source>Clearing slot %1…</source>
        <translation>Vaciando la ranura %1…</translation>
    </message>
    <message>
        <source>Choose an IR slot in the main window first: the file goes into the selected slot.</source>
        <translation>Elija primero una ranura IR en la ventana principal: el archivo va a la ranura elegida.</translation>
    </message>
    <message>
        <source>Slot %1 is no longer playing.</source>
        <translation>La ranura %1 ya no suena.</translation>
    </message>
    <message>
        <source>Brindle cannot play slot %1: this computer&apos;s record does not know what it holds.</source>
        <translation>Brindle no puede tocar la ranura %1: el registro de este ordenador no sabe qué contiene.</translation>
    </message>
    <message>
        <source>No sound output: %1.</source>
        <translation>Sin salida de sonido: %1.</translation>
    </message>
    <message>
        <source>Playing what slot %1 holds; Space stops.</source>
        <translation>Tocando lo que contiene la ranura %1; Espacio lo detiene.</translation>
    </message>
</context>
<context>
    <name>CheckText</name>
    <message>
        <source>%1: refused: %2</source>
        <translation>%1: rechazado: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>IR (impulse response)</source>
        <translation>IR (respuesta al impulso)</translation>
    </message>
    <message>
        <source>AMP (amp model)</source>
        <translation>AMP (modelo de amplificador)</translation>
    </message>
    <message>
        <source>  file: %1</source>
        <translation>  archivo: %1</translation>
    </message>
    <message>
        <source>, 512 points of 24 bits</source>
        <translation>, 512 puntos de 24 bits</translation>
    </message>
    <message>
        <source>  sent: %1</source>
        <translation>  enviado: %1</translation>
    </message>
    <message>
        <source>  energy kept: %1 %</source>
        <translation>  energía conservada: %1&#xa0;%</translation>
    </message>
    <message>
        <source>The whole file could not be converted to 44100 Hz for the fit.</source>
        <translation>No se pudo convertir el archivo completo a 44100 Hz para el ajuste.</translation>
    </message>
    <message>
        <source>%1: refused: the whole file could not be converted to 44100 Hz for the fit.</source>
        <translation>%1: rechazado: no se pudo convertir el archivo completo a 44100 Hz para el ajuste.</translation>
    </message>
    <message>
        <source>  shaped: %1</source>
        <translation>  procesado: %1</translation>
    </message>
    <message>
        <source>  match: %1</source>
        <translation>  coincidencia: %1</translation>
    </message>
    <message>
        <source>  warning: </source>
        <translation>  aviso: </translation>
    </message>
    <message>
        <source>  exported: %1</source>
        <translation>  exportado: %1</translation>
    </message>
    <message>
        <source>Not exported: only impulse responses are written as WAV files.</source>
        <translation>No se exportó: solo las respuestas al impulso se escriben como archivos WAV.</translation>
    </message>
    <message>
        <source>%1: not exported: only impulse responses are written as WAV files.</source>
        <translation>%1: no se exportó: solo las respuestas al impulso se escriben como archivos WAV.</translation>
    </message>
    <message>
        <source>  name: %1</source>
        <translation>  nombre: %1</translation>
    </message>
    <message>
        <source>--export with several files takes an existing folder, and “%1” is not one.</source>
        <translation>Con varios archivos, --export necesita una carpeta existente, y «%1» no lo es.</translation>
    </message>
    <message>
        <source>Exporting “%1” would overwrite the input “%2”: choose another place. Nothing was written.</source>
        <translation>Exportar «%1» sobrescribiría el archivo de entrada «%2»: elegir otro destino. No se escribió nada.</translation>
    </message>
    <message>
        <source>“%1” and “%2” would both be exported to “%3”: export them one at a time. Nothing was written.</source>
        <translation>«%1» y «%2» se exportarían los dos a «%3»: exportarlos de uno en uno. No se escribió nada.</translation>
    </message>
    <message>
        <source>%1 has one channel, so %2 cannot be used with it: leave --channel out or use --channel 1.</source>
        <translation>%1 tiene un solo canal, así que no admite %2: omitir --channel o usar --channel 1.</translation>
    </message>
    <message>
        <source>the whole file fitted into the 512 points</source>
        <translation>archivo completo ajustado a los 512 puntos</translation>
    </message>
    <message>
        <source>the last 64 points faded out</source>
        <translation>últimos 64 puntos desvanecidos</translation>
    </message>
    <message>
        <source>levelled to a peak of -1 dBFS</source>
        <translation>nivel: pico a -1 dBFS</translation>
    </message>
    <message>
        <source>levelled to the energy of a full-scale impulse</source>
        <translation>nivel: energía de un impulso a fondo de escala</translation>
    </message>
    <message>
        <source>check needs at least one file. Run “brindle help check” for more.</source>
        <translation>check necesita al menos un archivo. Ejecutar «brindle help check» para más información.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the 512 points clip at full scale.</source>
        <translation>
            <numerusform>%n de los 512 puntos está a fondo de escala y satura.</numerusform>
            <numerusform>%n de los 512 puntos están a fondo de escala y saturan.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the file&apos;s samples are beyond full scale or not a number; the file clips.</source>
        <translation>
            <numerusform>%n de las muestras del archivo supera el fondo de escala o no es un número; el archivo satura.</numerusform>
            <numerusform>%n de las muestras del archivo superan el fondo de escala o no son un número; el archivo satura.</numerusform>
        </translation>
    </message>
    <message>
        <source>  analysed: %1</source>
        <translation>  analizado: %1</translation>
    </message>
    <message>
        <source>  fit: %1</source>
        <translation>  ajuste: %1</translation>
    </message>
    <message>
        <source>  level: %1</source>
        <translation>  nivel: %1</translation>
    </message>
    <message>
        <source>converted from %1 Hz, this IR plays about %2 dB quieter than at its own rate (Brindle keeps the sample values); --level peak or energy evens it out</source>
        <translation>convertida desde %1 Hz, esta IR suena unos %2 dB más bajo que a su propia frecuencia de muestreo (Brindle conserva los valores de las muestras); --level peak o energy lo compensa</translation>
    </message>
    <message>
        <source>converted from %1 Hz, this IR plays about %2 dB louder than at its own rate (Brindle keeps the sample values); --level peak or energy evens it out</source>
        <translation>convertida desde %1 Hz, esta IR suena unos %2 dB más alto que a su propia frecuencia de muestreo (Brindle conserva los valores de las muestras); --level peak o energy lo compensa</translation>
    </message>
    <message>
        <source>%1 LUFS</source>
        <translation>%1 LUFS</translation>
    </message>
    <message>
        <source>silent</source>
        <translation>en silencio</translation>
    </message>
    <message>
        <source>  loudness: %1 through the points, %2 through the whole file (Drive phrase)</source>
        <translation>  sonoridad: %1 a través de los puntos, %2 a través del archivo entero (frase Drive)</translation>
    </message>
    <message>
        <source>levelled so the Drive phrase plays at -18 LUFS</source>
        <translation>nivelado para que la frase Drive suene a -18 LUFS</translation>
    </message>
    <message>
        <source>the first 10 s fitted into the 512 points</source>
        <translation>los primeros 10 s ajustados a los 512 puntos</translation>
    </message>
</context>
<context>
    <name>ClearWords</name>
    <message>
        <source>clear-ir needs at least one slot (27 to 36). Run “brindle help clear-ir” for more.</source>
        <translation>clear-ir necesita al menos una ranura (de 27 a 36). Ejecutar «brindle help clear-ir» para más información.</translation>
    </message>
</context>
<context>
    <name>CommandHelp</name>
    <message>
        <source>print the 20 slot labels: IR 27-36, then AMP 56-65</source>
        <translation>mostrar las 20 etiquetas: IR 27-36 y luego AMP 56-65</translation>
    </message>
    <message>
        <source>load WAV impulse responses into SLOT, SLOT+1, ... (27-36)</source>
        <translation>cargar respuestas al impulso WAV en SLOT, SLOT+1, ... (27-36)</translation>
    </message>
    <message>
        <source>load amp model files into SLOT, SLOT+1, ... (56-65)</source>
        <translation>cargar modelos de amplificador en SLOT, SLOT+1, ... (56-65)</translation>
    </message>
    <message>
        <source>As load-ir, for .amp model files. Options: --name NAME (one file only), --no-verify, --quiet.</source>
        <translation>Como load-ir, para archivos de modelo .amp. Opciones: --name NAME (solo con un archivo), --no-verify, --quiet.</translation>
    </message>
    <message>
        <source>clear IR slots (no confirmation)</source>
        <translation>vaciar ranuras IR (sin confirmación)</translation>
    </message>
    <message>
        <source>Sends a clearing for each slot, then reads the names back: a slot is reported cleared
once the unit reads it as empty (status 6 when one does not).</source>
        <translation>Envía un vaciado a cada ranura y después relee los nombres: una ranura se da por vaciada
cuando la unidad la lee como vacía (estado 6 si alguna no lo está).</translation>
    </message>
    <message>
        <source>save what every slot holds to a setup file</source>
        <translation>guardar el contenido de las ranuras en una configuración</translation>
    </message>
    <message>
        <source>load a setup&apos;s slots back into the unit</source>
        <translation>restaurar en la unidad las ranuras de una configuración</translation>
    </message>
    <message>
        <source>load a slot&apos;s recorded data again under a new name</source>
        <translation>volver a cargar los datos de una ranura con otro nombre</translation>
    </message>
    <message>
        <source>The slot (27-36 or 56-65) gets the same data again under NAME, made by the same rules as
a file&apos;s name. A slot whose content is not known here is refused (status 1).
Options: --no-verify, --quiet.</source>
        <translation>La ranura (27-36 o 56-65) recibe de nuevo los mismos datos con el nombre NAME, formado con
las mismas reglas que el nombre de un archivo. Una ranura cuyo contenido no se conoce aquí
se rechaza (estado 1).
Opciones: --no-verify, --quiet.</translation>
    </message>
    <message>
        <source>put the recorded data back into slots</source>
        <translation>volver a poner en las ranuras los datos registrados</translation>
    </message>
    <message>
        <source>Loads each slot with what this computer&apos;s record says Brindle last loaded into it, also
over a change made outside Brindle. A slot with nothing recorded is refused (status 1).
Options: --no-verify, --quiet.</source>
        <translation>Carga en cada ranura lo que, según el registro de este equipo, Brindle cargó en ella por
última vez, aunque se haya cambiado fuera de Brindle. Una ranura sin nada registrado se
rechaza (estado 1).
Opciones: --no-verify, --quiet.</translation>
    </message>
    <message>
        <source>check files without a unit and say what would be sent</source>
        <translation>comprobar archivos sin la unidad e indicar qué se enviaría</translation>
    </message>
    <message>
        <source>print the udev rule that lets users open the unit, or install it</source>
        <translation>mostrar o instalar la regla udev que da acceso a la unidad</translation>
    </message>
    <message>
        <source>--print (the default) prints the rule; --install writes it into /etc/udev/rules.d and
reloads udev (as root).</source>
        <translation>--print (predeterminado) muestra la regla; --install la escribe en /etc/udev/rules.d y
recarga udev (como root).</translation>
    </message>
    <message>
        <source>explain one command</source>
        <translation>explicar un comando</translation>
    </message>
    <message>
        <source>Explains COMMAND, or lists the commands.</source>
        <translation>Explica COMMAND o lista los comandos.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandos:</translation>
    </message>
    <message>
        <source>Usage: brindle %1

%2.

%3</source>
        <translation>Uso: brindle %1

%2.

%3</translation>
    </message>
    <message>
        <source>Loads cabinet impulse responses and amp models into the unit.</source>
        <translation>Carga en la unidad respuestas al impulso de pantalla y modelos de amplificador.</translation>
    </message>
    <message>
        <source>command [arguments...]</source>
        <translation>comando [argumentos...]</translation>
    </message>
    <message>
        <source>Prints one line per slot, IR slots 27-36 first, then AMP slots 56-65. A table the unit
did not send shows its slot numbers only, with a warning on stderr (status 5).
--long adds what this computer&apos;s record says each slot holds (source file, date).
--json prints one JSON array: kind, slot, label, source {file, sha256, loaded} or
null, shaping {fade, level, fit, channel} or null, changed_outside. A slot whose upload or
clearing did not end well is unknown (source null): load it again.</source>
        <translation>Muestra una línea por ranura: primero las ranuras IR 27-36 y luego las AMP 56-65. De una
tabla que la unidad no envió solo se muestran los números de ranura, con un aviso en
stderr (estado 5).
--long añade lo que el registro de este equipo dice que contiene cada ranura (archivo de
origen, fecha).
--json muestra un array JSON: kind, slot, label, source {file, sha256, loaded} o null,
shaping {fade, level, fit, channel} o null, changed_outside. Una ranura cuya carga o
borrado no terminó bien es desconocida (source null): hay que volver a cargarla.</translation>
    </message>
    <message>
        <source>list what a slot held, newest first</source>
        <translation>listar lo que contuvo una ranura, lo más reciente primero</translation>
    </message>
    <message>
        <source>Lists the last ten contents this computer&apos;s record knows the slot (27-36 or 56-65) held,
newest first: the file, its shaping, the date, and whether an undo put it back; a clearing
is one too. The first line is the slot&apos;s content now.</source>
        <translation>Lista los diez últimos contenidos que el registro de este equipo conoce de la ranura (27-36
o 56-65), primero el más reciente: el archivo, su tratamiento, la fecha y si lo volvió a
poner un deshacer; un borrado también cuenta. La primera línea es el contenido actual de la
ranura.</translation>
    </message>
    <message>
        <source>put back what a slot held before its current content</source>
        <translation>volver a poner lo que tenía una ranura antes de su contenido actual</translation>
    </message>
    <message>
        <source>Loads the content the slot held before the current one back (after a clearing: what it held
before; before a clearing: clears it again), then reads the names back. After an upload that
did not finish, the last content known is put back. An undo is an entry of the history of its
own, so a second undo puts back what the first replaced. Nothing in the history: status 1.
Options: --no-verify, --quiet.</source>
        <translation>Vuelve a cargar el contenido que tenía la ranura antes del actual (tras un borrado: lo que
tenía antes; antes de un borrado: se vuelve a borrar) y luego relee los nombres. Tras una
carga que no terminó, se vuelve a poner el último contenido conocido. Un deshacer es una
entrada propia del historial, así que un segundo deshacer vuelve a poner lo que sustituyó
el primero. Nada en el historial: estado 1.
Opciones: --no-verify, --quiet.</translation>
    </message>
    <message>
        <source>Without a command, Brindle opens its window. While the window holds the unit,
list, load-ir, load-amp, clear-ir, save-setup, restore-setup, rename, reload,
history and undo are carried out by the window.
BRINDLE_HID=virtual uses the built-in virtual unit instead of a USB unit.
“brindle help COMMAND” or “brindle COMMAND --help” explains one command.</source>
        <translation>Sin un comando, Brindle abre su ventana. Mientras la ventana tiene la unidad, es la
ventana la que lleva a cabo list, load-ir, load-amp, clear-ir, save-setup, restore-setup,
rename, reload, history y undo.
BRINDLE_HID=virtual usa la unidad virtual integrada en lugar de una unidad USB.
«brindle help COMMAND» o «brindle COMMAND --help» explica un comando.</translation>
    </message>
    <message>
        <source>Writes a setup (a zip archive) with the exact data Brindle sent to each slot whose content
this computer&apos;s record knows. Slots it cannot hold (changed outside Brindle, never loaded
here, an upload that did not finish) are named on stderr with the reason, and listed in
the setup by label only. --with-originals keeps the source files too, when they are still
there unchanged, and says which it could not keep and why. An existing FILE is replaced only
once the whole setup is written; when it cannot be, it stays as it was (status 8).
Options: --with-originals.</source>
        <translation>Escribe una configuración (un archivo zip) con los datos exactos que Brindle envió a
cada ranura cuyo contenido conoce el registro de este equipo. Las ranuras que no puede
incluir (cambiadas fuera de Brindle, nunca cargadas aquí, con una carga que no terminó)
se indican en stderr con el motivo, y la configuración solo las lista por su etiqueta.
--with-originals guarda también los archivos de origen, si siguen en su sitio sin
cambios, e indica cuáles no pudo guardar y por qué. Un FILE existente solo se sustituye
cuando la configuración entera está escrita; si no se puede, se queda como estaba (estado 8).
Opciones: --with-originals.</translation>
    </message>
    <message>
        <source>The setup is checked whole before anything is sent (status 1 when it is refused). Every slot
the setup holds is loaded (the unit tells only names, and another computer may have put other
data under the same name); slots not in the setup are left as they are. Then the names are
read back and compared (status 6 when they differ).
--changed-only skips the slots whose recorded content and name match the setup&apos;s (their
content is not checked); --all loads every slot, as without it; --dry-run prints the plan
(slot, load or skip, the names) and sends nothing; --no-verify leaves out the read-back; --quiet.</source>
        <translation>La configuración se comprueba entera antes de enviar nada (estado 1 si se rechaza). Se
cargan todas las ranuras que contiene (la unidad solo da nombres, y otro equipo puede haber
puesto otros datos con el mismo nombre); las ranuras que no están en la configuración se
quedan como están. Después se releen los nombres y se comparan (estado 6 si difieren).
--changed-only omite las ranuras cuyo contenido registrado y nombre coinciden con los de la
configuración (su contenido no se comprueba); --all carga todas las ranuras, igual que sin
ella; --dry-run muestra el plan (ranura, cargar u omitir, los nombres) y no envía nada;
--no-verify omite la relectura; --quiet.</translation>
    </message>
    <message>
        <source>keep an index of the IR files in your folders: search, tag and list them</source>
        <translation>llevar un índice de los archivos IR de sus carpetas: buscarlos, etiquetarlos y listarlos</translation>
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
        <translation>No necesita ninguna unidad. El índice está en su carpeta de datos; se lista cada archivo WAV de
las carpetas añadidas (y de las carpetas que contienen), los que no son IR utilizables con su motivo.
  library add DIR...           añade carpetas y las recorre antes de terminar
  library remove DIR           olvida una carpeta y sus archivos
  library scan                 vuelve a mirar: analiza los archivos nuevos y cambiados, quita los desaparecidos
  library list                 una línea por archivo; --json imprime un array JSON (la página del
                               manual lista sus campos); --search TEXT, --tag TAG, --favourites y
                               --refused la acotan
  library tag FILE TAG...      da a un archivo etiquetas propias (untag las quita)
  library favourite FILE       marca un favorito (--off lo desmarca)
Una carpeta que no está (un disco desconectado) conserva sus archivos, marcados como ausentes.
Opciones: --json, --search TEXT, --tag TAG, --favourites, --refused, --off, --quiet.</translation>
    </message>
    <message>
        <source>Every file is checked before anything is sent; one refused file and nothing is sent
(status 1). After the uploads the slot names are read back from the unit and compared
with the names sent (status 6 when they differ); --no-verify leaves that out (never
after an upload that stalled).
--channel picks the channel of a stereo file: 1 (the default), 2, or mix (the mean of both).
Options: --name NAME (one file only), --fade, --fit, --level peak|energy|loudness, --channel 1|2|mix, --no-verify,
--quiet. --level loudness scales the points so the Drive phrase through them plays at -18 LUFS.</source>
        <translation>Cada archivo se comprueba antes de enviar nada; si se rechaza un solo archivo, no se
envía nada (estado 1). Después de las cargas se releen de la unidad los nombres de las
ranuras y se comparan con los enviados (estado 6 si difieren); --no-verify lo omite
(nunca después de una carga en la que la unidad dejó de responder).
--channel elige el canal de un archivo estéreo: 1 (predeterminado), 2 o mix (la media de
ambos).
Opciones: --name NAME (solo con un archivo), --fade, --fit, --level peak|energy|loudness,
--channel 1|2|mix, --no-verify, --quiet. --level loudness escala los puntos para que la frase
Drive a través de ellos suene a -18 LUFS.</translation>
    </message>
    <message>
        <source>write a guitar phrase played through an IR to a WAV file</source>
        <translation>escribir en un archivo WAV una frase de guitarra tocada a través de una IR</translation>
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
        <translation>Escribe una vez lo que toca Reproducir en la ventana: la frase convolucionada desde el
silencio con los 512 puntos que recibiría la unidad (con --fade, --fit, --level y --channel
como en load-ir), o con --whole con el archivo entero llevado a 44100 Hz conservando sus
valores de muestra; tan larga como la frase, WAV mono de 24 bits a 44100 Hz, recortada a
escala completa. Se iguala a -18 LUFS para la escucha; --no-match conserva el nivel bruto.
--phrase drive (predeterminada) o clean elige una frase incorporada; --input DI.wav toca en
su lugar una grabación (cualquier frecuencia, estéreo mezclado, sus primeros 30 s).
Opciones: --fade, --fit, --level peak|energy|loudness, --channel 1|2|mix, --whole,
--phrase clean|drive, --input DI.wav, --no-match, -o OUT.wav.</translation>
    </message>
    <message>
        <source>play a guitar phrase through an IR on the sound output</source>
        <translation>tocar una frase de guitarra a través de una IR por la salida de sonido</translation>
    </message>
    <message>
        <source>Plays what render would write, once, through the desktop&apos;s sound server; Ctrl+C stops
(status 7). Without a sound server or device it says so and ends with status 9.
Options: --fade, --fit, --level peak|energy|loudness, --channel 1|2|mix, --whole,
--phrase clean|drive, --input DI.wav, --no-match, --quiet.</source>
        <translation>Toca una vez lo que escribiría render, por el servidor de sonido del escritorio; Ctrl+C lo
detiene (estado 7). Sin servidor de sonido ni dispositivo lo dice y termina con estado 9.
Opciones: --fade, --fit, --level peak|energy|loudness, --channel 1|2|mix, --whole,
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
        <translation>No necesita la unidad. Los informes van a stdout y los rechazos a stderr (estado 1 si se
rechaza alguno).
--export OUT escribe en OUT los 512 puntos exactamente como se enviarían (WAV mono de
24 bits a 44100 Hz); con varios archivos, OUT es una carpeta existente y cada archivo
recibe allí su nombre base con &quot;.wav&quot;. Nunca se sobrescribe un archivo de entrada.
--json muestra en su lugar un array JSON, con un objeto por archivo (la página del
manual describe sus campos).
De un archivo de más de 10 s se analizan los primeros 10 s (coincidencia, ajuste, inicio), y
check lo indica; los puntos enviados son los mismos sea cual sea la duración.
sonoridad: es la sonoridad de la frase Drive a través de los 512 puntos y del archivo entero.
Opciones: --fade, --fit, --level peak|energy|loudness, --channel 1|2|mix, --export OUT, --json.</translation>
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
        <translation>Estado de salida:
  0  hecho (y, si se releyeron los nombres, coinciden)
  1  se rechazó un archivo, una configuración o un nombre: no se envió nada
  2  error de uso (también: se pidió la ventana sin una sesión gráfica)
  3  no se encontró ninguna unidad, o se encontró pero no se puede abrir
  4  otro programa está usando la unidad
  5  la unidad dejó de responder, se desconectó o no se pudieron leer sus nombres
  6  enviado, pero los nombres releídos no coinciden con lo enviado
  7  interrumpido (Ctrl+C, SIGTERM; un lote termina antes la ranura que se está cargando)
  8  no se pudo escribir un archivo; se conserva el anterior (el registro: no se envió nada)
  9  sin salida de sonido (play: no hay servidor de sonido ni dispositivo)</translation>
    </message>
    <message>
        <source>list, load-ir, load-amp, clear-ir, save-setup, restore-setup, rename, reload, history, undo, check, library, render, play, udev-rule or help</source>
        <translation>list, load-ir, load-amp, clear-ir, save-setup, restore-setup, rename, reload, history, undo, check, library, render, play, udev-rule o help</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 Run “brindle --help” for the commands.</source>
        <translation>%1 Ejecutar «brindle --help» para ver los comandos.</translation>
    </message>
    <message>
        <source>--completion takes bash, zsh or fish, not “%1”.</source>
        <translation>--completion admite bash, zsh o fish, no «%1».</translation>
    </message>
    <message>
        <source>No command was given.</source>
        <translation>No se indicó ningún comando.</translation>
    </message>
    <message>
        <source>help takes one command, such as “brindle help load-ir”.</source>
        <translation>help admite un solo comando, como en «brindle help load-ir».</translation>
    </message>
    <message>
        <source>--channel takes 1, 2 or mix, not “%1”.</source>
        <translation>--channel admite 1, 2 o mix, no «%1».</translation>
    </message>
    <message>
        <source>--export needs a file or a folder to write to.</source>
        <translation>--export necesita un archivo o una carpeta donde escribir.</translation>
    </message>
    <message>
        <source>list takes --long or --json, not both.</source>
        <translation>list admite --long o --json, no ambos.</translation>
    </message>
    <message>
        <source>list takes no arguments.</source>
        <translation>list no admite argumentos.</translation>
    </message>
    <message>
        <source>udev-rule takes --print or --install.</source>
        <translation>udev-rule admite --print o --install.</translation>
    </message>
    <message>
        <source>“%1” is not a command.</source>
        <translation>«%1» no es un comando.</translation>
    </message>
    <message>
        <source>restore-setup takes --all or --changed-only, not both.</source>
        <translation>restore-setup admite --all o --changed-only, no ambos.</translation>
    </message>
    <message>
        <source>--level takes peak, energy or loudness, not “%1”.</source>
        <translation>--level admite peak, energy o loudness, no «%1».</translation>
    </message>
    <message>
        <source>--phrase takes clean or drive, not “%1”.</source>
        <translation>--phrase admite clean o drive, no «%1».</translation>
    </message>
    <message>
        <source>--input and --phrase cannot be used together.</source>
        <translation>--input y --phrase no se pueden usar juntas.</translation>
    </message>
    <message>
        <source>--input needs a recording to play.</source>
        <translation>--input necesita una grabación que tocar.</translation>
    </message>
</context>
<context>
    <name>CommandText</name>
    <message>
        <source>The IR and AMP slot names could not be read from the unit; unplug the unit and connect it again to read them.</source>
        <translation>No se pudieron leer de la unidad los nombres de las ranuras IR y AMP; para leerlos, desconectar la unidad y volver a conectarla.</translation>
    </message>
    <message>
        <source>The %1 slot names could not be read from the unit; unplug the unit and connect it again to read them.</source>
        <translation>No se pudieron leer de la unidad los nombres de las ranuras %1; para leerlos, desconectar la unidad y volver a conectarla.</translation>
    </message>
    <message>
        <source>The unit was removed.</source>
        <translation>Se ha desconectado la unidad.</translation>
    </message>
    <message>
        <source>Slot %1 was not loaded.</source>
        <translation>La ranura %1 no se cargó.</translation>
    </message>
    <message>
        <source>Loading %1 into slot %2, slot %3 of %4: waiting for the unit…</source>
        <translation>Cargando %1 en la ranura %2, ranura %3 de %4: esperando a la unidad…</translation>
    </message>
    <message>
        <source>Slot %1 loaded: %2</source>
        <translation>Ranura %1 cargada: %2</translation>
    </message>
    <message>
        <source>Reading the slot names back…</source>
        <translation>Releyendo los nombres de las ranuras…</translation>
    </message>
    <message>
        <source>Slot %1 was not loaded: the unit stopped answering. It may hold part of the new data: load it again.</source>
        <translation>La ranura %1 no se cargó: la unidad dejó de responder. Puede contener parte de los datos nuevos: hay que volver a cargarla.</translation>
    </message>
    <message>
        <source>The upload could not be started.</source>
        <translation>No se pudo iniciar la carga.</translation>
    </message>
    <message>
        <source>Slot %1 cleared</source>
        <translation>Ranura %1 vaciada</translation>
    </message>
    <message>
        <source>The clearings were sent, but the IR slot names could not be read back to check them.</source>
        <translation>Se enviaron los vaciados, pero no se pudieron releer los nombres de las ranuras IR para comprobarlos.</translation>
    </message>
    <message>
        <source>Slot %1 was sent a clearing, but the unit still reads it as “%2”.</source>
        <translation>Se envió el vaciado a la ranura %1, pero la unidad sigue indicando «%2» en ella.</translation>
    </message>
    <message>
        <source>No clearing could be sent to the unit.</source>
        <translation>No se pudo enviar ningún vaciado a la unidad.</translation>
    </message>
    <message>
        <source>%1 (not read)</source>
        <translation>%1 (sin leer)</translation>
    </message>
    <message numerus="yes">
        <source>The %n file(s) after it were not sent.</source>
        <translation>
            <numerusform>El archivo siguiente no se envió.</numerusform>
            <numerusform>Los %n archivos siguientes no se enviaron.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The clearing(s) of slot(s) %1 were sent but could not be checked.</source>
        <translation>
            <numerusform>El vaciado de la ranura %1 se envió, pero no se pudo comprobar.</numerusform>
            <numerusform>Los vaciados de las ranuras %1 se enviaron, pero no se pudieron comprobar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Slot(s) %1 were not cleared.</source>
        <translation>
            <numerusform>La ranura %1 no se vació.</numerusform>
            <numerusform>Las ranuras %1 no se vaciaron.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ConnectionWords</name>
    <message>
        <source>No unit found: connect the unit with its USB cable and try again.</source>
        <translation>No se encontró ninguna unidad: conectar la unidad con su cable USB y volver a intentarlo.</translation>
    </message>
    <message>
        <source>Interrupted.</source>
        <translation>Interrumpido.</translation>
    </message>
    <message>
        <source>Interrupted. %1</source>
        <translation>Interrumpido. %1</translation>
    </message>
</context>
<context>
    <name>HandOverText</name>
    <message>
        <source>The Brindle window goes on with the work; its tables show how far it got.</source>
        <translation>La ventana de Brindle sigue con el trabajo; sus tablas muestran hasta dónde ha llegado.</translation>
    </message>
    <message>
        <source>The Brindle window that holds the unit has not answered for %1 s; what it did is not known.</source>
        <translation>La ventana de Brindle que tiene la unidad lleva %1 s sin responder; no se sabe qué hizo.</translation>
    </message>
    <message>
        <source>The Brindle window that holds the unit answered something this command line does not understand; what it did is not known.</source>
        <translation>La ventana de Brindle que tiene la unidad respondió algo que esta línea de comandos no entiende; no se sabe qué hizo.</translation>
    </message>
    <message>
        <source>The Brindle window that holds the unit closed before it had finished. Run “brindle list” to see what the slots hold.</source>
        <translation>La ventana de Brindle que tiene la unidad se cerró antes de terminar. Ejecutar «brindle list» para ver qué contienen las ranuras.</translation>
    </message>
</context>
<context>
    <name>HandedCommands</name>
    <message>
        <source>Stopped in the Brindle window. %1</source>
        <translation>Se detuvo desde la ventana de Brindle. %1</translation>
    </message>
    <message>
        <source>The Brindle window quit after the slot it was loading; the names were not read back.</source>
        <translation>La ventana de Brindle se cerró tras la ranura que estaba cargando; los nombres no se volvieron a leer.</translation>
    </message>
</context>
<context>
    <name>LibraryIndex</name>
    <message>
        <source>The library cannot keep its index in %1 (the folder cannot be written): it works until Brindle ends, and is not kept.</source>
        <translation>La biblioteca no puede guardar su índice en %1 (no se puede escribir en la carpeta): funciona hasta que Brindle termine y no se conserva.</translation>
    </message>
    <message>
        <source>The library&apos;s index could not be read; it was kept as %1 and is being rebuilt from its folders.</source>
        <translation>No se pudo leer el índice de la biblioteca; se ha guardado como %1 y se está reconstruyendo a partir de sus carpetas.</translation>
    </message>
    <message>
        <source>The library&apos;s index %1 was written by a newer Brindle: this one cannot use it, and leaves it as it is.</source>
        <translation>El índice de la biblioteca %1 lo escribió un Brindle más reciente: este no puede usarlo y lo deja como está.</translation>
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
        <translation>rechazado</translation>
    </message>
    <message numerus="yes">
        <source>%1 Hz, %2-bit, %n ch</source>
        <translation>
            <numerusform>%1 Hz, %2 bits, %n canal</numerusform>
            <numerusform>%1 Hz, %2 bits, %n canales</numerusform>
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
        <translation>ausente: su carpeta no está</translation>
    </message>
    <message>
        <source>also at %1</source>
        <translation>también en %1</translation>
    </message>
    <message>
        <source>RMS over 80 Hz–10 kHz / over 40–200 Hz, against the whole file</source>
        <translation>RMS en 80 Hz–10 kHz / en 40–200 Hz, frente al archivo completo</translation>
    </message>
    <message>
        <source>Your own tags, separated by commas (the file&apos;s come with it)</source>
        <translation>Sus propias etiquetas, separadas por comas (las del archivo vienen con él)</translation>
    </message>
    <message>
        <source>★</source>
        <translation>★</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Onset</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Match cut</source>
        <translation>Fidelidad corte</translation>
    </message>
    <message>
        <source>Match fit</source>
        <translation>Fidelidad ajuste</translation>
    </message>
    <message>
        <source>Loudness</source>
        <translation>Sonoridad</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>In slot</source>
        <translation>En la ranura</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Favourite (Ctrl+D)</source>
        <translation>Favorito (Ctrl+D)</translation>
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
        <translation>rechazado: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 Hz, %2-bit, %n channel(s)</source>
        <translation>
            <numerusform>%1 Hz, %2 bits, %n canal</numerusform>
            <numerusform>%1 Hz, %2 bits, %n canales</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>onset %1 ms</source>
        <translation>inicio %1 ms</translation>
    </message>
    <message>
        <source>cut %1</source>
        <translation>corte %1</translation>
    </message>
    <message>
        <source>fit %1</source>
        <translation>ajuste %1</translation>
    </message>
    <message>
        <source>tags: %1</source>
        <translation>etiquetas: %1</translation>
    </message>
    <message>
        <source>favourite</source>
        <translation>favorito</translation>
    </message>
    <message>
        <source>in slot %1</source>
        <translation>en la ranura %1</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>ausente</translation>
    </message>
    <message>
        <source>Looking for WAV files…</source>
        <translation>Buscando archivos WAV…</translation>
    </message>
    <message>
        <source>Analysing %1 of %2 files…</source>
        <translation>Analizando %1 de %2 archivos…</translation>
    </message>
    <message>
        <source>Working out the fit: %1 of %2 files…</source>
        <translation>Calculando el ajuste: %1 de %2 archivos…</translation>
    </message>
    <message>
        <source>%1 is not there: its files stay in the library, marked missing, until it comes back or is removed.</source>
        <translation>%1 no está: sus archivos siguen en la biblioteca, marcados como ausentes, hasta que vuelva o se quite.</translation>
    </message>
    <message>
        <source>The library&apos;s index could not be written: %1</source>
        <translation>No se pudo escribir el índice de la biblioteca: %1</translation>
    </message>
    <message numerus="yes">
        <source>Scanned: %n file(s), %1 new or changed, %2 gone.</source>
        <translation>
            <numerusform>Recorrido: %n archivo, %1 nuevos o cambiados, %2 desaparecidos.</numerusform>
            <numerusform>Recorrido: %n archivos, %1 nuevos o cambiados, %2 desaparecidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Run “brindle help library” for more.</source>
        <translation>%1 Ejecutar «brindle help library» para más información.</translation>
    </message>
    <message>
        <source>library add needs at least one folder.</source>
        <translation>library add necesita al menos una carpeta.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 no es una carpeta.</translation>
    </message>
    <message>
        <source>Added %1</source>
        <translation>Añadida: %1</translation>
    </message>
    <message>
        <source>library remove takes one folder.</source>
        <translation>library remove admite una sola carpeta.</translation>
    </message>
    <message>
        <source>%1 is not one of the library&apos;s folders.</source>
        <translation>%1 no es una de las carpetas de la biblioteca.</translation>
    </message>
    <message>
        <source>Removed %1</source>
        <translation>Quitada: %1</translation>
    </message>
    <message>
        <source>%1 is not in the library: add its folder with “brindle library add”.</source>
        <translation>%1 no está en la biblioteca: añada su carpeta con «brindle library add».</translation>
    </message>
    <message>
        <source>library tag takes a file and at least one tag.</source>
        <translation>library tag admite un archivo y al menos una etiqueta.</translation>
    </message>
    <message>
        <source>library untag takes a file and at least one tag.</source>
        <translation>library untag admite un archivo y al menos una etiqueta.</translation>
    </message>
    <message>
        <source>A tag cannot be empty or hold a line break.</source>
        <translation>Una etiqueta no puede estar vacía ni contener un salto de línea.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>library favourite takes one file.</source>
        <translation>library favourite admite un solo archivo.</translation>
    </message>
    <message>
        <source>%1 is no longer a favourite.</source>
        <translation>%1 ya no es un favorito.</translation>
    </message>
    <message>
        <source>%1 is a favourite.</source>
        <translation>%1 es un favorito.</translation>
    </message>
    <message>
        <source>library needs an action: add, remove, scan, list, tag, untag or favourite.</source>
        <translation>library necesita una acción: add, remove, scan, list, tag, untag o favourite.</translation>
    </message>
    <message>
        <source>“%1” is not an action of library.</source>
        <translation>«%1» no es una acción de library.</translation>
    </message>
    <message>
        <source>--json, --search, --tag, --favourites and --refused belong to library list.</source>
        <translation>--json, --search, --tag, --favourites y --refused corresponden a library list.</translation>
    </message>
    <message>
        <source>--off belongs to library favourite.</source>
        <translation>--off corresponde a library favourite.</translation>
    </message>
    <message>
        <source>library scan takes no arguments.</source>
        <translation>library scan no admite argumentos.</translation>
    </message>
    <message>
        <source>library list takes no arguments: narrow it with --search, --tag, --favourites or --refused.</source>
        <translation>library list no admite argumentos: acótela con --search, --tag, --favourites o --refused.</translation>
    </message>
</context>
<context>
    <name>LibraryWindow</name>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Search names, folders and tags</source>
        <translation>Buscar en nombres, carpetas y etiquetas</translation>
    </message>
    <message>
        <source>&amp;Favourites only</source>
        <translation>Solo &amp;favoritos</translation>
    </message>
    <message>
        <source>&amp;Refused</source>
        <translation>&amp;Rechazados</translation>
    </message>
    <message>
        <source>Only the files that cannot be loaded, with the reason</source>
        <translation>Solo los archivos que no se pueden cargar, con el motivo</translation>
    </message>
    <message>
        <source>&amp;Add folder…</source>
        <translation>&amp;Añadir carpeta…</translation>
    </message>
    <message>
        <source>Re&amp;move folder…</source>
        <translation>&amp;Quitar carpeta…</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>The tags could not be kept: %1</source>
        <translation>No se pudieron guardar las etiquetas: %1</translation>
    </message>
    <message>
        <source>The star could not be kept: %1</source>
        <translation>No se pudo guardar la estrella: %1</translation>
    </message>
    <message>
        <source>Add a folder of IR files</source>
        <translation>Añadir una carpeta de archivos IR</translation>
    </message>
    <message>
        <source>The folder could not be added: %1</source>
        <translation>No se pudo añadir la carpeta: %1</translation>
    </message>
    <message>
        <source>No folder has been added yet.</source>
        <translation>Todavía no se ha añadido ninguna carpeta.</translation>
    </message>
    <message>
        <source>Remove a folder</source>
        <translation>Quitar una carpeta</translation>
    </message>
    <message>
        <source>Folder to take out of the library (its files stay on the disk):</source>
        <translation>Carpeta que se quita de la biblioteca (sus archivos siguen en el disco):</translation>
    </message>
    <message>
        <source>The folder could not be removed: %1</source>
        <translation>No se pudo quitar la carpeta: %1</translation>
    </message>
    <message>
        <source>%1 was taken out of the library.</source>
        <translation>%1 se ha quitado de la biblioteca.</translation>
    </message>
    <message>
        <source>Looking for WAV files…</source>
        <translation>Buscando archivos WAV…</translation>
    </message>
    <message>
        <source>Analysing %v of %m files</source>
        <translation>Analizando %v de %m archivos</translation>
    </message>
    <message>
        <source>Working out the fit: %v of %m files</source>
        <translation>Calculando el ajuste: %v de %m archivos</translation>
    </message>
    <message>
        <source>Stopped: the files not analysed yet are looked at by the next scan.</source>
        <translation>Detenido: los archivos aún no analizados se verán en el próximo recorrido.</translation>
    </message>
    <message>
        <source>%1 is not there: its files stay, marked missing, until it comes back or is removed.</source>
        <translation>%1 no está: sus archivos se quedan, marcados como ausentes, hasta que vuelva o se quite.</translation>
    </message>
    <message>
        <source>The library&apos;s index could not be written: %1</source>
        <translation>No se pudo escribir el índice de la biblioteca: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) in the library.</source>
        <translation>
            <numerusform>%n archivo en la biblioteca.</numerusform>
            <numerusform>%n archivos en la biblioteca.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be played: %2</source>
        <translation>%1 no se puede reproducir: %2</translation>
    </message>
    <message>
        <source>Playing %1 (Space stops)</source>
        <translation>Reproduciendo %1 (Espacio la detiene)</translation>
    </message>
    <message>
        <source>No sound output: %1.</source>
        <translation>Sin salida de sonido: %1.</translation>
    </message>
</context>
<context>
    <name>ListenPanel</name>
    <message>
        <source>Listen</source>
        <translation>Escucha</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Play a guitar phrase through the IR, looped (Space)</source>
        <translation>Tocar en bucle una frase de guitarra a través de la IR (Espacio)</translation>
    </message>
    <message>
        <source>A: Whole file</source>
        <translation>A: Archivo entero</translation>
    </message>
    <message>
        <source>The chosen channel of the whole file, at 44100 Hz (A)</source>
        <translation>El canal elegido del archivo entero, a 44100 Hz (A)</translation>
    </message>
    <message>
        <source>B: What the unit plays</source>
        <translation>B: Lo que toca la unidad</translation>
    </message>
    <message>
        <source>The 512 points with the shaping chosen (B)</source>
        <translation>Los 512 puntos con el modelado elegido (B)</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>Frase</translation>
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
        <translation>Su propia grabación…</translation>
    </message>
    <message>
        <source>Plucked strings, as a DI gives them</source>
        <translation>Cuerdas pulsadas, tal como las da una señal DI</translation>
    </message>
    <message>
        <source>Power chords through a small amplifier stage</source>
        <translation>Acordes de quinta a través de una pequeña etapa de amplificador</translation>
    </message>
    <message>
        <source>A WAV recording of your DI or amp output (its first 30 s)</source>
        <translation>Una grabación WAV de su señal DI o de la salida de su amplificador (sus primeros 30 s)</translation>
    </message>
    <message>
        <source>Your own recording</source>
        <translation>Su propia grabación</translation>
    </message>
    <message>
        <source>WAV files (*.wav *.WAV *.Wav)</source>
        <translation>Archivos WAV (*.wav *.WAV *.Wav)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No sound output: %1.</source>
        <translation>Sin salida de sonido: %1.</translation>
    </message>
    <message>
        <source>Ph&amp;rase:</source>
        <translation>F&amp;rase:</translation>
    </message>
    <message>
        <source>What the slot holds now, as this computer&apos;s record knows it (C)</source>
        <translation>Lo que contiene ahora la ranura, según el registro de este ordenador (C)</translation>
    </message>
    <message>
        <source>C: Slot %1 now</source>
        <translation>C: Ranura %1 ahora</translation>
    </message>
</context>
<context>
    <name>ListeningText</name>
    <message>
        <source>the 512 points play as loud as the whole file; matched for listening</source>
        <translation>los 512 puntos suenan tan fuerte como el archivo entero; igualados para la escucha</translation>
    </message>
    <message>
        <source>the 512 points play %1 LU quieter; matched for listening</source>
        <translation>los 512 puntos suenan %1 LU más bajo; igualados para la escucha</translation>
    </message>
    <message>
        <source>the 512 points play %1 LU louder; matched for listening</source>
        <translation>los 512 puntos suenan %1 LU más alto; igualados para la escucha</translation>
    </message>
    <message>
        <source>“%1” could not be written: %2.</source>
        <translation>No se pudo escribir «%1»: %2.</translation>
    </message>
    <message>
        <source>This is an internal IR file, not a recording.</source>
        <translation>Es un archivo IR interno, no una grabación.</translation>
    </message>
    <message>
        <source>Brindle plays recordings at 8000 to 384000 Hz, and this one is at %1 Hz.</source>
        <translation>Brindle toca grabaciones de 8000 a 384000 Hz, y esta está a %1 Hz.</translation>
    </message>
    <message>
        <source>This recording holds no sound Brindle can play.</source>
        <translation>Esta grabación no contiene ningún sonido que Brindle pueda tocar.</translation>
    </message>
    <message>
        <source>This recording could not be converted to 44100 Hz.</source>
        <translation>Esta grabación no se pudo convertir a 44100 Hz.</translation>
    </message>
</context>
<context>
    <name>LoadDataWindowController</name>
    <message>
        <source>Reading slot names from the unit…</source>
        <translation>Leyendo los nombres de las ranuras de la unidad…</translation>
    </message>
    <message>
        <source>Loading progress</source>
        <translation>Progreso de la carga</translation>
    </message>
    <message>
        <source>Waiting for the unit…</source>
        <translation>Esperando a la unidad…</translation>
    </message>
</context>
<context>
    <name>LoadWords</name>
    <message>
        <source>Slot %1 may hold part of the new data: load it again.</source>
        <translation>La ranura %1 puede contener parte de los datos nuevos: hay que volver a cargarla.</translation>
    </message>
    <message>
        <source> Nothing was sent.</source>
        <translation> No se envió nada.</translation>
    </message>
    <message>
        <source>%1: the whole file could not be converted to 44100 Hz for the fit.</source>
        <translation>%1: no se pudo convertir el archivo completo a 44100 Hz para el ajuste.</translation>
    </message>
    <message>
        <source>Nothing was sent.</source>
        <translation>No se envió nada.</translation>
    </message>
    <message>
        <source>%1 needs a slot and at least one file. Run “brindle help %1” for more.</source>
        <translation>%1 necesita una ranura y al menos un archivo. Ejecutar «brindle help %1» para más información.</translation>
    </message>
    <message>
        <source>--name names a single file; %1 were given.</source>
        <translation>--name da nombre a un solo archivo; se indicaron %1.</translation>
    </message>
    <message>
        <source>The name “%1” is empty once its spaces are trimmed: give the slot a name of 1 to 10 characters. Nothing was sent.</source>
        <translation>El nombre «%1» queda vacío al quitarle los espacios: la ranura necesita un nombre de 1 a 10 caracteres. No se envió nada.</translation>
    </message>
    <message>
        <source>Interrupted: slot %1, the last, is finished first. Press Ctrl+C again to end at once.</source>
        <translation>Interrumpido: primero se termina la carga de la ranura %1, la última. Pulsar Ctrl+C otra vez para terminar de inmediato.</translation>
    </message>
    <message>
        <source>Interrupted: slot %1 is finished first; %2 will not be sent. Press Ctrl+C again to end at once.</source>
        <translation>Interrumpido: primero se termina la carga de la ranura %1; se cancela el envío de %2. Pulsar Ctrl+C otra vez para terminar de inmediato.</translation>
    </message>
    <message>
        <source>Interrupted. Every file was sent; the names were not read back.</source>
        <translation>Interrumpido. Se enviaron todos los archivos; los nombres no se releyeron.</translation>
    </message>
    <message>
        <source>Interrupted. %1</source>
        <translation>Interrumpido. %1</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was sent: %n of the %1 files were refused.</source>
        <translation>
            <numerusform>No se envió nada: se rechazó %n de los %1 archivos.</numerusform>
            <numerusform>No se envió nada: se rechazaron %n de los %1 archivos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 files do not fit from slot %2 on: only %n slot(s) are left.</source>
        <translation>
            <numerusform>%1 archivos no caben a partir de la ranura %2: solo queda %n ranura.</numerusform>
            <numerusform>%1 archivos no caben a partir de la ranura %2: solo quedan %n ranuras.</numerusform>
        </translation>
    </message>
    <message>
        <source>It is an amp model: load it with load-amp.</source>
        <translation>Es un modelo de amplificador: cárguelo con load-amp.</translation>
    </message>
    <message>
        <source>It is an impulse response: load it with load-ir.</source>
        <translation>Es una respuesta al impulso: cárguela con load-ir.</translation>
    </message>
</context>
<context>
    <name>LockText</name>
    <message>
        <source>Brindle cannot tell whether another program uses the unit: its lock file %1 cannot be locked (%2).</source>
        <translation>Brindle no puede saber si otro programa está usando la unidad: su archivo de bloqueo %1 no se puede bloquear (%2).</translation>
    </message>
    <message>
        <source>Brindle cannot tell whether another program uses the unit: its lock file %1 cannot be opened (%2).</source>
        <translation>Brindle no puede saber si otro programa está usando la unidad: su archivo de bloqueo %1 no se puede abrir (%2).</translation>
    </message>
    <message>
        <source>The unit is in use by a Brindle command (process %1).</source>
        <translation>Un comando de Brindle (proceso %1) está usando la unidad.</translation>
    </message>
    <message>
        <source>The unit is in use by Brindle (process %1).</source>
        <translation>Brindle (proceso %1) está usando la unidad.</translation>
    </message>
    <message>
        <source>Close it, or try again when it has finished.</source>
        <translation>Cerrarlo o volver a intentarlo cuando termine.</translation>
    </message>
    <message>
        <source>Try again when it has finished.</source>
        <translation>Volver a intentarlo cuando termine.</translation>
    </message>
    <message>
        <source>Close it or use its window.</source>
        <translation>Cerrarlo o usar su ventana.</translation>
    </message>
    <message>
        <source>Brindle cannot tell whether another program uses the unit: %1.</source>
        <translation>Brindle no puede saber si otro programa usa la unidad: %1.</translation>
    </message>
    <message>
        <source>The unit is in use by another program.</source>
        <translation>Otro programa está usando la unidad.</translation>
    </message>
    <message>
        <source>The unit is in use by another program (process %1).</source>
        <translation>Otro programa (proceso %1) está usando la unidad.</translation>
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
        <translation>Ranuras &amp;IR 27–36</translation>
    </message>
    <message>
        <source>A&amp;MP slots 56–65</source>
        <translation>Ranuras A&amp;MP 56–65</translation>
    </message>
    <message>
        <source>IR slots</source>
        <translation>Ranuras IR</translation>
    </message>
    <message>
        <source>AMP slots</source>
        <translation>Ranuras AMP</translation>
    </message>
    <message>
        <source>&amp;Load IR…</source>
        <translation>&amp;Cargar IR…</translation>
    </message>
    <message>
        <source>Load a WAV impulse response into the selected IR slot</source>
        <translation>Cargar una respuesta al impulso WAV en la ranura IR seleccionada</translation>
    </message>
    <message>
        <source>&amp;Clear slot</source>
        <translation>&amp;Vaciar ranura</translation>
    </message>
    <message>
        <source>Clear the selected IR slot</source>
        <translation>Vaciar la ranura IR seleccionada</translation>
    </message>
    <message>
        <source>Load &amp;AMP…</source>
        <translation>Cargar &amp;AMP…</translation>
    </message>
    <message>
        <source>Load an amplifier model file into the selected AMP slot</source>
        <translation>Cargar un archivo de modelo de amplificador en la ranura AMP seleccionada</translation>
    </message>
    <message>
        <source>Show the &amp;preview before loading</source>
        <translation>Mostrar la vista &amp;previa antes de cargar</translation>
    </message>
    <message>
        <source>Before anything is sent, show what the unit will get and let the slot name be changed</source>
        <translation>Antes de enviar nada, mostrar lo que recibirá la unidad y permitir cambiar el nombre de la ranura</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>Finish the slot being loaded and send none of the files after it</source>
        <translation>Terminar la ranura que se está cargando y no enviar ninguno de los archivos siguientes</translation>
    </message>
    <message>
        <source>Stop the IR batch</source>
        <translation>Detener el lote IR</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>De&amp;tener</translation>
    </message>
    <message>
        <source>Stop the AMP batch</source>
        <translation>Detener el lote AMP</translation>
    </message>
    <message>
        <source>Li&amp;brary…</source>
        <translation>&amp;Biblioteca…</translation>
    </message>
    <message>
        <source>Find an IR among your folders, hear it and load it into the selected IR slot (Ctrl+L)</source>
        <translation>Encontrar una IR en sus carpetas, escucharla y cargarla en la ranura IR elegida (Ctrl+L)</translation>
    </message>
</context>
<context>
    <name>MarkWords</name>
    <message>
        <source> (loading…)</source>
        <translation> (cargando…)</translation>
    </message>
    <message>
        <source> (clearing…)</source>
        <translation> (vaciando…)</translation>
    </message>
    <message>
        <source> (incomplete: load it again)</source>
        <translation> (incompleta: hay que volver a cargarla)</translation>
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
        <translation>RMS, 1/6 de octava, frente al archivo completo a 44100 Hz</translation>
    </message>
</context>
<context>
    <name>OptionHelp</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>Print the shell completion script for bash, zsh or fish and exit.</source>
        <translation>Mostrar el script de autocompletado de la shell para bash, zsh o fish y salir.</translation>
    </message>
    <message>
        <source>No progress lines while loading.</source>
        <translation>Sin líneas de progreso durante la carga.</translation>
    </message>
    <message>
        <source>The slot name for a single file (at most 10 characters).</source>
        <translation>El nombre de la ranura para un único archivo (10 caracteres como máximo).</translation>
    </message>
    <message>
        <source>load-ir: fade out the last 64 of the 512 points.</source>
        <translation>load-ir: desvanecer los últimos 64 de los 512 puntos.</translation>
    </message>
    <message>
        <source>load-ir, check: fit the whole IR into the 512 points (minimum phase and a fit of its smoothed response).</source>
        <translation>load-ir, check: ajustar la IR completa a los 512 puntos (fase mínima y ajuste de su respuesta suavizada).</translation>
    </message>
    <message>
        <source>load-ir, check: the channel of a stereo file: 1 (the default), 2 or mix.</source>
        <translation>load-ir, check: el canal de un archivo estéreo: 1 (predeterminado), 2 o mix.</translation>
    </message>
    <message>
        <source>check: write the 512 points as sent to a WAV file (a folder for several files).</source>
        <translation>check: escribir los 512 puntos tal como se envían en un archivo WAV (una carpeta si hay varios archivos).</translation>
    </message>
    <message>
        <source>Do not read the names back after loading.</source>
        <translation>No releer los nombres después de cargar.</translation>
    </message>
    <message>
        <source>save-setup: keep the source files in the setup.</source>
        <translation>save-setup: guardar también los archivos de origen en la configuración.</translation>
    </message>
    <message>
        <source>restore-setup: print the plan, send nothing.</source>
        <translation>restore-setup: mostrar el plan sin enviar nada.</translation>
    </message>
    <message>
        <source>list: start with the unit&apos;s identity and add each slot&apos;s source file and date.</source>
        <translation>list: empezar por la identidad de la unidad y añadir el archivo de origen y la fecha de cada ranura.</translation>
    </message>
    <message>
        <source>udev-rule: print the rule (the default).</source>
        <translation>udev-rule: mostrar la regla (predeterminado).</translation>
    </message>
    <message>
        <source>udev-rule: install the rule (as root).</source>
        <translation>udev-rule: instalar la regla (como root).</translation>
    </message>
    <message>
        <source>--export belongs to check.</source>
        <translation>--export solo sirve con check.</translation>
    </message>
    <message>
        <source>--print and --install belong to udev-rule.</source>
        <translation>--print y --install solo sirven con udev-rule.</translation>
    </message>
    <message>
        <source>--name belongs to load-ir and load-amp.</source>
        <translation>--name solo sirve con load-ir y load-amp.</translation>
    </message>
    <message>
        <source>--with-originals belongs to save-setup.</source>
        <translation>--with-originals solo sirve con save-setup.</translation>
    </message>
    <message>
        <source>--dry-run belongs to restore-setup.</source>
        <translation>--dry-run solo sirve con restore-setup.</translation>
    </message>
    <message>
        <source>--all belongs to restore-setup.</source>
        <translation>--all solo sirve con restore-setup.</translation>
    </message>
    <message>
        <source>--long belongs to list.</source>
        <translation>--long solo sirve con list.</translation>
    </message>
    <message>
        <source>restore-setup: load every slot of the setup (as without it).</source>
        <translation>restore-setup: cargar todas las ranuras de la configuración (igual que sin ella).</translation>
    </message>
    <message>
        <source>restore-setup: skip the slots whose recorded content and name match.</source>
        <translation>restore-setup: omitir las ranuras cuyo contenido registrado y nombre coinciden.</translation>
    </message>
    <message>
        <source>--no-verify belongs to load-ir, load-amp, restore-setup, rename, reload and undo.</source>
        <translation>--no-verify solo sirve con load-ir, load-amp, restore-setup, rename, reload y undo.</translation>
    </message>
    <message>
        <source>--changed-only belongs to restore-setup.</source>
        <translation>--changed-only solo sirve con restore-setup.</translation>
    </message>
    <message>
        <source>list, check, library list: print a JSON array.</source>
        <translation>list, check, library list: imprimir un array JSON.</translation>
    </message>
    <message>
        <source>library list: only files whose name, folder or tags hold every word of TEXT.</source>
        <translation>library list: solo los archivos cuyo nombre, carpeta o etiquetas contienen cada palabra de TEXT.</translation>
    </message>
    <message>
        <source>library list: only files with the tag TAG.</source>
        <translation>library list: solo los archivos con la etiqueta TAG.</translation>
    </message>
    <message>
        <source>library list: only favourites.</source>
        <translation>library list: solo los favoritos.</translation>
    </message>
    <message>
        <source>library list: only files that are not usable IRs, with the reason.</source>
        <translation>library list: solo los archivos que no son IR utilizables, con el motivo.</translation>
    </message>
    <message>
        <source>library favourite: no longer a favourite.</source>
        <translation>library favourite: deja de ser favorito.</translation>
    </message>
    <message>
        <source>--json belongs to list, check and library list.</source>
        <translation>--json corresponde a list, check y library list.</translation>
    </message>
    <message>
        <source>--search, --tag, --favourites, --refused and --off belong to library.</source>
        <translation>--search, --tag, --favourites, --refused y --off corresponden a library.</translation>
    </message>
    <message>
        <source>load-ir, check, render, play: level the points: peak (-1 dBFS), energy, or loudness (the Drive phrase at -18 LUFS).</source>
        <translation>load-ir, check, render, play: nivel de los puntos: peak (-1 dBFS), energy o loudness (la frase Drive a -18 LUFS).</translation>
    </message>
    <message>
        <source>render, play: play through the whole file instead of the 512 points.</source>
        <translation>render, play: tocar a través del archivo entero en lugar de los 512 puntos.</translation>
    </message>
    <message>
        <source>render, play: the built-in phrase to play: drive (the default) or clean.</source>
        <translation>render, play: la frase incorporada que tocar: drive (predeterminada) o clean.</translation>
    </message>
    <message>
        <source>render, play: play this recording instead of a built-in phrase.</source>
        <translation>render, play: tocar esta grabación en lugar de una frase incorporada.</translation>
    </message>
    <message>
        <source>render, play: keep the raw level instead of matching it to -18 LUFS.</source>
        <translation>render, play: conservar el nivel bruto en lugar de igualarlo a -18 LUFS.</translation>
    </message>
    <message>
        <source>render: the WAV file to write.</source>
        <translation>render: el archivo WAV que escribir.</translation>
    </message>
    <message>
        <source>--fade, --fit and --level belong to load-ir, check, render and play.</source>
        <translation>--fade, --fit y --level solo sirven con load-ir, check, render y play.</translation>
    </message>
    <message>
        <source>--channel belongs to load-ir, check, render and play.</source>
        <translation>--channel solo sirve con load-ir, check, render y play.</translation>
    </message>
    <message>
        <source>--whole, --phrase, --input and --no-match belong to render and play.</source>
        <translation>--whole, --phrase, --input y --no-match solo sirven con render y play.</translation>
    </message>
    <message>
        <source>-o belongs to render.</source>
        <translation>-o solo sirve con render.</translation>
    </message>
</context>
<context>
    <name>Placeholder</name>
    <message>
        <source>SLOT</source>
        <translation>RANURA</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>SALIDA</translation>
    </message>
    <message>
        <source>COMMAND</source>
        <translation>COMANDO</translation>
    </message>
</context>
<context>
    <name>PlanText</name>
    <message>
        <source>(not read)</source>
        <translation>(sin leer)</translation>
    </message>
    <message>
        <source>%1 load %2 -&gt; %3</source>
        <translation>%1 cargar %2 -&gt; %3</translation>
    </message>
    <message>
        <source>%1 skip %2 (the setup does not hold this slot&apos;s data)</source>
        <translation>%1 omitir %2 (la configuración no contiene los datos de esta ranura)</translation>
    </message>
    <message>
        <source>%1 skip %2 (same name; content not checked)</source>
        <translation>%1 omitir %2 (mismo nombre; contenido no comprobado)</translation>
    </message>
</context>
<context>
    <name>PlayerText</name>
    <message>
        <source>no sound server is running</source>
        <translation>no hay ningún servidor de sonido en marcha</translation>
    </message>
    <message>
        <source>the sound server refused the output (%1)</source>
        <translation>el servidor de sonido rechazó la salida (%1)</translation>
    </message>
    <message>
        <source>the sound output went away (%1)</source>
        <translation>la salida de sonido desapareció (%1)</translation>
    </message>
</context>
<context>
    <name>PlotWidget</name>
    <message>
        <source>%1 from %2 to %3 against %4 from %5 to %6; curves: %7</source>
        <translation>%1 de %2 a %3 frente a %4 de %5 a %6; curvas: %7</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <translation>Tiempo (ms)</translation>
    </message>
    <message>
        <source>Amplitude (FS)</source>
        <translation>Amplitud (FS)</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Frecuencia (Hz)</translation>
    </message>
    <message>
        <source>Level (dB)</source>
        <translation>Nivel (dB)</translation>
    </message>
</context>
<context>
    <name>PreparedText</name>
    <message>
        <source>This file is silent.</source>
        <translation>Este archivo solo contiene silencio.</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>internal IR file, %1 bytes</source>
        <translation>archivo IR interno, %1 bytes</translation>
    </message>
    <message>
        <source>%1-bit float</source>
        <translation>%1 bits en coma flotante</translation>
    </message>
    <message>
        <source>%1-bit</source>
        <translation>%1 bits</translation>
    </message>
    <message>
        <source>%1 Hz, %2, %3, %4 ms</source>
        <translation>%1 Hz, %2, %3, %4 ms</translation>
    </message>
    <message>
        <source>the whole %1 ms of %2, fitted into 512 points of 24 bits at 44100 Hz</source>
        <translation>los %1 ms completos, %2, ajustados a 512 puntos de 24 bits a 44100 Hz</translation>
    </message>
    <message>
        <source>warning: the 512 points are silent; the unit will play nothing with this IR.</source>
        <translation>aviso: los 512 puntos están en silencio; la unidad no reproducirá nada con esta IR.</translation>
    </message>
    <message>
        <source>warning: the 512 points peak at −%1 dBFS; the unit will play this IR very quietly.</source>
        <translation>aviso: el pico de los 512 puntos es de −%1 dBFS; la unidad reproducirá esta IR a muy bajo volumen.</translation>
    </message>
    <message>
        <source>“%1” could not be written: %2.</source>
        <translation>No se pudo escribir «%1»: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s)</source>
        <translation>
            <numerusform>%n canal</numerusform>
            <numerusform>%n canales</numerusform>
        </translation>
    </message>
    <message>
        <source>the first %1 s of %2, fitted into 512 points of 24 bits at 44100 Hz</source>
        <translation>los primeros %1 s, %2, ajustados a 512 puntos de 24 bits a 44100 Hz</translation>
    </message>
    <message>
        <source>keeps the tone of the first %1 s; its room and tail beyond %2 ms cannot be kept</source>
        <translation>conserva el timbre de los primeros %1 s; la sala y la cola más allá de %2 ms no se pueden conservar</translation>
    </message>
    <message>
        <source>keeps the tone of the whole %1 ms; its room and tail beyond %2 ms cannot be kept</source>
        <translation>conserva el timbre de los %1 ms completos; la sala y la cola más allá de %2 ms no se pueden conservar</translation>
    </message>
    <message>
        <source>the first %1 s of %2 s were used</source>
        <translation>se usaron los primeros %1 s de %2 s</translation>
    </message>
    <message>
        <source>how far the 512 points are from the whole file, in dB: lower is closer</source>
        <translation>cuánto se alejan los 512 puntos del archivo completo, en dB: cuanto menor, más parecido</translation>
    </message>
    <message>
        <source>The sound starts at %1 ms, after the first %2 ms: the points keep none of it. Use Fit the whole IR, or trim the file.</source>
        <translation>El sonido empieza a los %1 ms, después de los primeros %2 ms: los puntos no conservan nada de él. Use «Ajustar la IR completa» o recorte el archivo.</translation>
    </message>
    <message>
        <source>The sound starts at %1 ms, after the first %2 ms: the points keep none of it. Use --fit, or trim the file.</source>
        <translation>El sonido empieza a los %1 ms, después de los primeros %2 ms: los puntos no conservan nada de él. Use --fit o recorte el archivo.</translation>
    </message>
    <message>
        <source>The sound starts at %1 ms; the first %2 ms keep only %3 ms of it: use Fit the whole IR, or trim the file.</source>
        <translation>El sonido empieza a los %1 ms; los primeros %2 ms solo conservan %3 ms de él: use «Ajustar la IR completa» o recorte el archivo.</translation>
    </message>
    <message>
        <source>The sound starts at %1 ms; the first %2 ms keep only %3 ms of it: use --fit, or trim the file.</source>
        <translation>El sonido empieza a los %1 ms; los primeros %2 ms solo conservan %3 ms de él: use --fit o recorte el archivo.</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>100 % of the file&apos;s energy</source>
        <translation>100&#xa0;% de la energía del archivo</translation>
    </message>
    <message>
        <source>%1 of the file&apos;s energy (the rest comes after %2 ms and is cut off)</source>
        <translation>%1 de la energía del archivo (el resto llega después de %2 ms y se corta)</translation>
    </message>
    <message>
        <source>%1, now %2</source>
        <translation>%1, ahora %2</translation>
    </message>
    <message>
        <source>%1 Hz, %2 bits, %3, %4 ms</source>
        <translation>%1 Hz, %2 bits, %3, %4 ms</translation>
    </message>
    <message>
        <source>Converted from %1 Hz to 44100 Hz, this IR plays about %2 dB quieter than at its own rate: Brindle keeps the sample values, and fewer of them cover the same time. “Level” (peak or energy) evens it out.</source>
        <translation>Convertida de %1 Hz a 44100 Hz, esta IR suena unos %2 dB más bajo que a su propia frecuencia de muestreo: Brindle conserva los valores de las muestras, y el mismo tiempo queda cubierto por menos muestras. «Nivel» (pico o energía) lo compensa.</translation>
    </message>
    <message>
        <source>Converted from %1 Hz to 44100 Hz, this IR plays about %2 dB louder than at its own rate: Brindle keeps the sample values, and more of them cover the same time. “Level” (peak or energy) evens it out.</source>
        <translation>Convertida de %1 Hz a 44100 Hz, esta IR suena unos %2 dB más alto que a su propia frecuencia de muestreo: Brindle conserva los valores de las muestras, y el mismo tiempo queda cubierto por más muestras. «Nivel» (pico o energía) lo compensa.</translation>
    </message>
    <message>
        <source>Load %1 files</source>
        <translation>Cargar %1 archivos</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Load %1 into slot %2</source>
        <translation>Cargar %1 en la ranura %2</translation>
    </message>
    <message>
        <source>Load these %1 files into the unit?</source>
        <translation>¿Cargar estos %1 archivos en la unidad?</translation>
    </message>
    <message>
        <source>Load this impulse response into slot %1?</source>
        <translation>¿Cargar esta respuesta al impulso en la ranura %1?</translation>
    </message>
    <message>
        <source>Load this amplifier model into slot %1?</source>
        <translation>¿Cargar este modelo de amplificador en la ranura %1?</translation>
    </message>
    <message>
        <source>Slot name</source>
        <translation>Nombre de la ranura</translation>
    </message>
    <message>
        <source>a full-scale impulse</source>
        <translation>un impulso a fondo de escala</translation>
    </message>
    <message>
        <source>Clipping warning</source>
        <translation>Aviso de saturación</translation>
    </message>
    <message>
        <source>Level warning</source>
        <translation>Aviso de nivel</translation>
    </message>
    <message>
        <source>Only impulse responses are saved as WAV files.</source>
        <translation>Solo las respuestas al impulso se guardan como archivos WAV.</translation>
    </message>
    <message>
        <source>“%1” is the file being loaded: save the WAV file under another name.</source>
        <translation>«%1» es el archivo que se está cargando: el archivo WAV debe guardarse con otro nombre.</translation>
    </message>
    <message>
        <source>The fit is not ready yet: save again in a moment.</source>
        <translation>El ajuste todavía no está listo: volver a guardar dentro de un momento.</translation>
    </message>
    <message>
        <source> as sent.wav</source>
        <translation> enviado.wav</translation>
    </message>
    <message>
        <source>Save the points as sent</source>
        <translation>Guardar los puntos tal como se envían</translation>
    </message>
    <message>
        <source>WAV files (*.wav)</source>
        <translation>Archivos WAV (*.wav)</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>No guardado</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Ranura</translation>
    </message>
    <message>
        <source>The slot will show</source>
        <translation>La ranura mostrará</translation>
    </message>
    <message>
        <source>The unit keeps 10 characters of plain ASCII; beside the field is what the slot will show</source>
        <translation>La unidad guarda 10 caracteres ASCII simples; junto al campo se ve lo que mostrará la ranura</translation>
    </message>
    <message>
        <source>shown as</source>
        <translation>se verá como</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>Shown as:</source>
        <translation>Se verá como:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Se usa</translation>
    </message>
    <message>
        <source>Energy kept</source>
        <translation>Energía conservada</translation>
    </message>
    <message>
        <source>Difference from the whole file&apos;s response (%1): lower is closer</source>
        <translation>Diferencia con la respuesta del archivo completo (%1): cuanto menor, más parecida</translation>
    </message>
    <message>
        <source>Match of the cut</source>
        <translation>Coincidencia del corte</translation>
    </message>
    <message>
        <source>Match of the fit</source>
        <translation>Coincidencia del ajuste</translation>
    </message>
    <message>
        <source>Fitting the whole IR</source>
        <translation>Ajustando la IR completa</translation>
    </message>
    <message>
        <source>Match:</source>
        <translation>Coincidencia:</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>The 512 points against time</source>
        <translation>Los 512 puntos frente al tiempo</translation>
    </message>
    <message>
        <source>Magnitude response against frequency</source>
        <translation>Respuesta en magnitud frente a la frecuencia</translation>
    </message>
    <message>
        <source>&amp;Fade out the end</source>
        <translation>Desvanecer el &amp;final</translation>
    </message>
    <message>
        <source>A half-cosine over the last 64 points, so a cut IR does not end in a step</source>
        <translation>Medio coseno sobre los últimos 64 puntos, para que una IR cortada no acabe en un escalón</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>As is</source>
        <translation>Tal cual</translation>
    </message>
    <message>
        <source>Same energy as %1</source>
        <translation>Misma energía que %1</translation>
    </message>
    <message>
        <source>The energy of one full-scale point: 0 dB average gain, never clips</source>
        <translation>La energía de un solo punto a fondo de escala: ganancia media de 0 dB, nunca satura</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>Ni&amp;vel:</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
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
        <translation>Ambos mezclados</translation>
    </message>
    <message>
        <source>The mean of the two channels</source>
        <translation>La media de los dos canales</translation>
    </message>
    <message>
        <source>C&amp;hannel:</source>
        <translation>&amp;Canal:</translation>
    </message>
    <message>
        <source>Fit the &amp;whole IR</source>
        <translation>&amp;Ajustar la IR completa</translation>
    </message>
    <message>
        <source>Send the whole file, taken to minimum phase and fitted into the 512 points, instead of its first 11.6 ms: closer in the low end. The points are held to the file&apos;s own peak, so the fit never clips where the file does not; “Level” evens out the loudness</source>
        <translation>Enviar el archivo completo, llevado a fase mínima y ajustado a los 512 puntos, en lugar de solo sus primeros 11.6 ms: más fiel en los graves. Los puntos se limitan al pico del propio archivo, así que el ajuste nunca satura donde el archivo no satura; «Nivel» iguala el volumen</translation>
    </message>
    <message>
        <source>Save as WAV…</source>
        <translation>Guardar como WAV…</translation>
    </message>
    <message>
        <source>Write the 512 points exactly as they would be sent, as a 24-bit WAV file at 44100 Hz</source>
        <translation>Escribir los 512 puntos exactamente como se enviarían, en un archivo WAV de 24 bits a 44100 Hz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Files to load</source>
        <translation>Archivos para cargar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Double-click to change the name</source>
        <translation>Doble clic para cambiar el nombre</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>not known: no samples of the file given</source>
        <translation>desconocida: no se dispone de muestras del archivo</translation>
    </message>
    <message>
        <source>Original (%1 Hz)</source>
        <translation>Original (%1 Hz)</translation>
    </message>
    <message>
        <source>Whole file</source>
        <translation>Archivo completo</translation>
    </message>
    <message>
        <source>Sent (44100 Hz)</source>
        <translation>Enviado (44100 Hz)</translation>
    </message>
    <message>
        <source>Cut at %1 ms: %2</source>
        <translation>Corte a %1 ms: %2</translation>
    </message>
    <message>
        <source>working it out…</source>
        <translation>calculando…</translation>
    </message>
    <message>
        <source>not possible for this channel</source>
        <translation>no es posible con este canal</translation>
    </message>
    <message>
        <source>the whole file could not be converted to 44100 Hz</source>
        <translation>no se pudo convertir el archivo completo a 44100 Hz</translation>
    </message>
    <message>
        <source>Fitted: %1</source>
        <translation>Ajustado: %1</translation>
    </message>
    <message>
        <source>The name is empty: type at least one character that is not a space.</source>
        <translation>El nombre está vacío: debe tener al menos un carácter que no sea un espacio.</translation>
    </message>
    <message>
        <source>The name of “%1” is empty: type at least one character that is not a space.</source>
        <translation>El nombre de «%1» está vacío: debe tener al menos un carácter que no sea un espacio.</translation>
    </message>
    <message>
        <source>The channel chosen cannot be sent: %1</source>
        <translation>El canal elegido no se puede enviar: %1</translation>
    </message>
    <message>
        <source>The channel chosen for “%1” cannot be sent: %2</source>
        <translation>El canal elegido para «%1» no se puede enviar: %2</translation>
    </message>
    <message>
        <source>The whole file could not be converted to 44100 Hz for the fit.</source>
        <translation>No se pudo convertir el archivo completo a 44100 Hz para el ajuste.</translation>
    </message>
    <message>
        <source>The whole of “%1” could not be converted to 44100 Hz for the fit.</source>
        <translation>No se pudo convertir «%1» completo a 44100 Hz para el ajuste.</translation>
    </message>
    <message>
        <source>Peak at −1 dBFS</source>
        <translation>Pico a −1 dBFS</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s)</source>
        <translation>
            <numerusform>%n canal</numerusform>
            <numerusform>%n canales</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Warning: %n of the file&apos;s samples are beyond full scale or not a number; the file clips.</source>
        <translation>
            <numerusform>Aviso: %n de las muestras del archivo supera el fondo de escala o no es un número; el archivo satura.</numerusform>
            <numerusform>Aviso: %n de las muestras del archivo superan el fondo de escala o no son un número; el archivo satura.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Warning: %n of the 512 points are at full scale; the file clips.</source>
        <translation>
            <numerusform>Aviso: %n de los 512 puntos está a fondo de escala; el archivo satura.</numerusform>
            <numerusform>Aviso: %n de los 512 puntos están a fondo de escala; el archivo satura.</numerusform>
        </translation>
    </message>
    <message>
        <source>Onset warning</source>
        <translation>Aviso de inicio</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>the fit %1</source>
        <translation>el ajuste %1</translation>
    </message>
    <message>
        <source>tone only (fitted)</source>
        <translation>solo el timbre (ajustada)</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>Slot:</source>
        <translation>Ranura:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Used:</source>
        <translation>Se usa:</translation>
    </message>
    <message>
        <source>Energy kept:</source>
        <translation>Energía conservada:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Same loudness (Drive at −18 LUFS)</source>
        <translation>Misma sonoridad (Drive a −18 LUFS)</translation>
    </message>
    <message>
        <source>Scaled so the Drive phrase through the points plays at −18 LUFS: slots loaded this way play equally loud. A quiet IR is raised only as far as its points stay below full scale</source>
        <translation>Escalado para que la frase Drive a través de los puntos suene a −18 LUFS: las ranuras cargadas así suenan igual de fuerte. Una IR débil solo se sube mientras sus puntos quedan por debajo de la escala completa</translation>
    </message>
</context>
<context>
    <name>ReaderText</name>
    <message>
        <source>This file is empty.</source>
        <translation>Este archivo está vacío.</translation>
    </message>
    <message>
        <source>This is not an amp model file.</source>
        <translation>Esto no es un archivo de modelo de amplificador.</translation>
    </message>
    <message>
        <source>This amp model file is damaged: it has extra bytes at its end.</source>
        <translation>Este archivo de modelo de amplificador está dañado: tiene bytes de más al final.</translation>
    </message>
    <message>
        <source>This amp model file is damaged: its last bytes have changed.</source>
        <translation>Este archivo de modelo de amplificador está dañado: sus últimos bytes han cambiado.</translation>
    </message>
    <message>
        <source>This amp model file is damaged: some of its contents have changed.</source>
        <translation>Este archivo de modelo de amplificador está dañado: parte de su contenido ha cambiado.</translation>
    </message>
    <message>
        <source>uses an unknown extensible sub-format</source>
        <translation>usa un subformato extensible desconocido</translation>
    </message>
    <message>
        <source>sub-format</source>
        <translation>código de subformato</translation>
    </message>
    <message>
        <source>format tag</source>
        <translation>código de formato</translation>
    </message>
    <message>
        <source>uses an unknown encoding (%1 0)</source>
        <translation>usa una codificación desconocida (%1 0)</translation>
    </message>
    <message>
        <source>is Microsoft ADPCM encoded</source>
        <translation>está codificado en Microsoft ADPCM</translation>
    </message>
    <message>
        <source>is A-law encoded</source>
        <translation>está codificado en ley A</translation>
    </message>
    <message>
        <source>is µ-law encoded</source>
        <translation>está codificado en ley µ</translation>
    </message>
    <message>
        <source>is IMA ADPCM encoded</source>
        <translation>está codificado en IMA ADPCM</translation>
    </message>
    <message>
        <source>is MP3 encoded</source>
        <translation>está codificado en MP3</translation>
    </message>
    <message>
        <source>uses %1 0x%2</source>
        <translation>usa el %1 0x%2</translation>
    </message>
    <message>
        <source>This file is too short to be a WAV file.</source>
        <translation>Este archivo es demasiado corto para ser un archivo WAV.</translation>
    </message>
    <message>
        <source>This WAV file %1, which Brindle cannot read: %2.</source>
        <translation>Este archivo WAV %1 y Brindle no puede leerlo: %2.</translation>
    </message>
    <message>
        <source>This WAV file holds %1-bit float samples, which Brindle cannot read: %2.</source>
        <translation>Este archivo WAV contiene muestras de %1 bits en coma flotante, que Brindle no puede leer: %2.</translation>
    </message>
    <message>
        <source>This WAV file is cut short: it ends inside its header.</source>
        <translation>Este archivo WAV está incompleto: termina dentro de su cabecera.</translation>
    </message>
    <message>
        <source>This IR file is cut short: it holds %1 of the %2 bytes it needs.</source>
        <translation>Este archivo IR está incompleto: contiene %1 de los %2 bytes que necesita.</translation>
    </message>
    <message>
        <source>This is not a WAV file.</source>
        <translation>Esto no es un archivo WAV.</translation>
    </message>
    <message>
        <source>This file has no audio data.</source>
        <translation>Este archivo no tiene datos de audio.</translation>
    </message>
    <message>
        <source>The file is cut short: it holds %1 of the %2 bytes of audio it declares.</source>
        <translation>El archivo está incompleto: contiene %1 de los %2 bytes de audio que declara.</translation>
    </message>
    <message>
        <source>No file is loaded.</source>
        <translation>No hay ningún archivo cargado.</translation>
    </message>
    <message>
        <source>Sample rate %1 Hz is not supported: use a rate from %2 to %3 Hz.</source>
        <translation>La frecuencia de muestreo de %1 Hz no es compatible: usar una frecuencia de %2 a %3 Hz.</translation>
    </message>
    <message>
        <source>This file uses %1-bit samples, which are not supported: use 8, 16, 24 or 32 bits.</source>
        <translation>Este archivo usa muestras de %1 bits, que no son compatibles: usar 8, 16, 24 o 32 bits.</translation>
    </message>
    <message>
        <source>This file has no audio channels: use a mono or stereo file.</source>
        <translation>Este archivo no tiene canales de audio: usar un archivo mono o estéreo.</translation>
    </message>
    <message>
        <source>This file has %1 channels, but only mono and stereo files are supported.</source>
        <translation>Este archivo tiene %1 canales, pero solo se admiten archivos mono y estéreo.</translation>
    </message>
    <message>
        <source>This file has one channel: channel 2 and the mix of both need a stereo file.</source>
        <translation>Este archivo tiene un solo canal: el canal 2 y la mezcla de ambos necesitan un archivo estéreo.</translation>
    </message>
    <message>
        <source>This file could not be converted to 44100 Hz (%1).</source>
        <translation>No se pudo convertir este archivo a 44100 Hz (%1).</translation>
    </message>
    <message>
        <source>both channels of %1 mixed</source>
        <translation>mezcla de los %1 canales</translation>
    </message>
    <message>
        <source>channel %1 of %2</source>
        <translation>canal %1 de %2</translation>
    </message>
    <message>
        <source>%1 ready-made points (%2) at %3 Hz, as they stand</source>
        <translation>%1 puntos ya preparados (%2) a %3 Hz, tal cual</translation>
    </message>
    <message>
        <source>at %1 Hz</source>
        <translation>a %1 Hz</translation>
    </message>
    <message>
        <source>%1 Hz converted to %2 Hz</source>
        <translation>%1 Hz convertidos a %2 Hz</translation>
    </message>
    <message>
        <source>all %1 of %2, %3, then silence up to %4</source>
        <translation>los %1 completos, %2, %3, y después silencio hasta %4</translation>
    </message>
    <message>
        <source>first %1 of %2, %3</source>
        <translation>los primeros %1, %2, %3</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>Esto es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>This is not a regular file.</source>
        <translation>Esto no es un archivo normal.</translation>
    </message>
    <message>
        <source>This file is %1, larger than the %2 MiB Brindle reads.</source>
        <translation>Este archivo ocupa %1, más de los %2 MiB que Brindle puede leer.</translation>
    </message>
    <message>
        <source>This file cannot be read.</source>
        <translation>No se puede leer este archivo.</translation>
    </message>
    <message>
        <source>This file cannot be read (%1).</source>
        <translation>No se puede leer este archivo (%1).</translation>
    </message>
    <message>
        <source>save it as PCM (16 or 24-bit) or 32-bit float</source>
        <translation>hay que guardarlo como PCM (16 o 24 bits) o en coma flotante de 32 bits</translation>
    </message>
    <message numerus="yes">
        <source>This amp model file is damaged: it holds %n byte(s), and a model needs at least %1.</source>
        <translation>
            <numerusform>Este archivo de modelo de amplificador está dañado: contiene %n byte, y un modelo necesita al menos %1.</numerusform>
            <numerusform>Este archivo de modelo de amplificador está dañado: contiene %n bytes, y un modelo necesita al menos %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is an AIFF file; Brindle reads WAV files: convert it to WAV.</source>
        <translation>Esto es un archivo AIFF; Brindle lee archivos WAV: conviértalo a WAV.</translation>
    </message>
    <message>
        <source>This is a FLAC file; Brindle reads WAV files: convert it to WAV.</source>
        <translation>Esto es un archivo FLAC; Brindle lee archivos WAV: conviértalo a WAV.</translation>
    </message>
</context>
<context>
    <name>RecordWords</name>
    <message>
        <source>channel 2</source>
        <translation>canal 2</translation>
    </message>
    <message>
        <source>channels mixed</source>
        <translation>canales mezclados</translation>
    </message>
    <message>
        <source>fit</source>
        <translation>ajustado</translation>
    </message>
    <message>
        <source>fade</source>
        <translation>final desvanecido</translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>nivel %1</translation>
    </message>
    <message>
        <source>not loaded by Brindle on this computer</source>
        <translation>no se cargó con Brindle en este equipo</translation>
    </message>
    <message>
        <source>changed outside Brindle</source>
        <translation>se modificó fuera de Brindle</translation>
    </message>
    <message>
        <source>cleared, %1</source>
        <translation>se vació, %1</translation>
    </message>
    <message>
        <source>The record of what this unit&apos;s slots hold could not be read; it was kept as %1 and a new one started.</source>
        <translation>No se pudo leer el registro del contenido de las ranuras de esta unidad; se guardó como %1 y se empezó uno nuevo.</translation>
    </message>
    <message>
        <source>The record of what this unit&apos;s slots hold could not be read; a new one was started.</source>
        <translation>No se pudo leer el registro del contenido de las ranuras de esta unidad; se empezó uno nuevo.</translation>
    </message>
    <message>
        <source>d MMM yyyy HH:mm</source>
        <comment>QDateTime format of when a slot was loaded</comment>
        <translation>d MMM yyyy, H:mm</translation>
    </message>
    <message>
        <source>incomplete: load it again (%1 was being loaded, %2)</source>
        <translation>incompleta: hay que volver a cargarla (se estaba cargando %1, %2)</translation>
    </message>
    <message>
        <source>incomplete: load it again (%1)</source>
        <translation>incompleta: hay que volver a cargarla (%1)</translation>
    </message>
    <message>
        <source>the record of what slot %1 holds could not be written: %2</source>
        <translation>no se pudo escribir el registro de lo que contiene la ranura %1: %2</translation>
    </message>
    <message>
        <source>This unit&apos;s record was written by a newer Brindle; it is left as it is and nothing is recorded.</source>
        <translation>El registro de esta unidad lo escribió un Brindle más reciente; se deja como está y no se registra nada.</translation>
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
        <translation>«%1»</translation>
    </message>
    <message>
        <source>the Clean phrase</source>
        <translation>la frase Clean</translation>
    </message>
    <message>
        <source>the Drive phrase</source>
        <translation>la frase Drive</translation>
    </message>
    <message>
        <source>%1 takes one IR file. Run “brindle help %1” for more.</source>
        <translation>%1 admite un archivo IR. Más con «brindle help %1».</translation>
    </message>
    <message>
        <source>%1: refused: %2</source>
        <translation>%1: rechazado: %2</translation>
    </message>
    <message>
        <source>%1: refused: the whole file could not be converted to 44100 Hz.</source>
        <translation>%1: rechazado: el archivo entero no se pudo convertir a 44100 Hz.</translation>
    </message>
    <message>
        <source>%1 through the whole file</source>
        <translation>%1 a través del archivo entero</translation>
    </message>
    <message>
        <source>%1 through the 512 points</source>
        <translation>%1 a través de los 512 puntos</translation>
    </message>
    <message>
        <source>%1 LUFS</source>
        <translation>%1 LUFS</translation>
    </message>
    <message>
        <source>silent</source>
        <translation>en silencio</translation>
    </message>
    <message>
        <source>render needs -o OUT.wav, the file to write. Run “brindle help render” for more.</source>
        <translation>render necesita -o OUT.wav, el archivo que escribir. Más con «brindle help render».</translation>
    </message>
    <message>
        <source>Rendering would overwrite the input “%1”: choose another place. Nothing was written.</source>
        <translation>El renderizado sobrescribiría la entrada «%1»: elija otro lugar. No se escribió nada.</translation>
    </message>
    <message>
        <source>%1: %2 s of %3, at %4</source>
        <translation>%1: %2 s de %3, a %4</translation>
    </message>
    <message>
        <source>%1: %2 s of %3, matched to %4 (from %5)</source>
        <translation>%1: %2 s de %3, igualado a %4 (desde %5)</translation>
    </message>
    <message>
        <source>No sound output: %1.</source>
        <translation>Sin salida de sonido: %1.</translation>
    </message>
    <message>
        <source>Playing %1 (%2 s); Ctrl+C stops.</source>
        <translation>Tocando %1 (%2 s); Ctrl+C lo detiene.</translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>not in the setup: untouched</source>
        <translation>no está en la configuración: sin cambios</translation>
    </message>
    <message>
        <source>load</source>
        <translation>cargar</translation>
    </message>
    <message>
        <source>its data is not in the setup: untouched</source>
        <translation>sus datos no están en la configuración: sin cambios</translation>
    </message>
    <message>
        <source>Restore the setup “%1”?</source>
        <translation>¿Restaurar la configuración «%1»?</translation>
    </message>
    <message>
        <source>Restore plan</source>
        <translation>Plan de restauración</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Ranura</translation>
    </message>
    <message>
        <source>Holds now</source>
        <translation>Contiene ahora</translation>
    </message>
    <message>
        <source>Will hold</source>
        <translation>Contendrá</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Every slot of the setup already holds its data: nothing will be sent.</source>
        <translation>Todas las ranuras de la configuración ya contienen sus datos: no se enviará nada.</translation>
    </message>
    <message numerus="yes">
        <source>%n slot(s) will be loaded; the others stay as they are.</source>
        <translation>
            <numerusform>Se cargará %n ranura; las demás se quedan como están.</numerusform>
            <numerusform>Se cargarán %n ranuras; las demás se quedan como están.</numerusform>
        </translation>
    </message>
    <message>
        <source>same name, content not checked: skip</source>
        <translation>mismo nombre, contenido no comprobado: se omite</translation>
    </message>
    <message>
        <source>Load only the slots that &amp;differ (by name and this computer&apos;s record; content not checked)</source>
        <translation>Cargar solo las ranuras &amp;distintas (por el nombre y el registro de este equipo; contenido no comprobado)</translation>
    </message>
</context>
<context>
    <name>RestoreRun</name>
    <message>
        <source>Their upload could not be started.</source>
        <translation>No se pudo iniciar su carga.</translation>
    </message>
</context>
<context>
    <name>SetupText</name>
    <message>
        <source>It is not the 24-bit mono 44100 Hz file of 512 points that a setup holds.</source>
        <translation>No es el archivo mono de 24 bits a 44100 Hz y 512 puntos que contiene una configuración.</translation>
    </message>
    <message>
        <source>It is not the model file of 512 words that a setup holds.</source>
        <translation>No es el archivo de modelo de 512 palabras que contiene una configuración.</translation>
    </message>
    <message>
        <source>its recorded points are not 24-bit</source>
        <translation>sus puntos registrados no son de 24 bits</translation>
    </message>
    <message>
        <source>The original %1 is not kept: %2.</source>
        <translation>No se guarda el original %1: %2.</translation>
    </message>
    <message>
        <source>another file of that name is kept</source>
        <translation>ya se guarda otro archivo con ese nombre</translation>
    </message>
    <message>
        <source>its name cannot be an archive member</source>
        <translation>su nombre no puede usarse como entrada del archivo zip</translation>
    </message>
    <message>
        <source>%1 can no longer be read</source>
        <translation>%1 ya no se puede leer</translation>
    </message>
    <message>
        <source>%1 changed since it was loaded</source>
        <translation>%1 ha cambiado desde que se cargó</translation>
    </message>
    <message>
        <source>The setup could not be built (%1).</source>
        <translation>No se pudo crear la configuración (%1).</translation>
    </message>
    <message>
        <source>The setup could not be built.</source>
        <translation>No se pudo crear la configuración.</translation>
    </message>
    <message>
        <source>This is not a file.</source>
        <translation>Esto no es un archivo.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Ese archivo no existe.</translation>
    </message>
    <message>
        <source>This is not a Brindle setup: it is not a zip archive.</source>
        <translation>Esto no es una configuración de Brindle: no es un archivo zip.</translation>
    </message>
    <message>
        <source>This setup is damaged: its archive is cut short or inconsistent.</source>
        <translation>Esta configuración está dañada: su archivo zip está incompleto o es incoherente.</translation>
    </message>
    <message>
        <source>This setup cannot be read: %1.</source>
        <translation>No se puede leer esta configuración: %1.</translation>
    </message>
    <message>
        <source>This setup holds %1 members, more than a setup ever holds.</source>
        <translation>Esta configuración contiene %1 entradas, más de las que llega a tener una configuración.</translation>
    </message>
    <message>
        <source>This setup holds a member named “%1”, which a setup never holds.</source>
        <translation>Esta configuración contiene una entrada llamada «%1», que una configuración nunca contiene.</translation>
    </message>
    <message>
        <source>This setup holds the member “%1” twice.</source>
        <translation>Esta configuración contiene dos veces la entrada «%1».</translation>
    </message>
    <message>
        <source>This is not a Brindle setup: it has no manifest.json.</source>
        <translation>Esto no es una configuración de Brindle: no tiene manifest.json.</translation>
    </message>
    <message>
        <source>This setup&apos;s manifest is larger than a manifest can be.</source>
        <translation>El manifiesto de esta configuración es más grande de lo que puede ser un manifiesto.</translation>
    </message>
    <message>
        <source>This setup&apos;s manifest cannot be read: %1.</source>
        <translation>No se puede leer el manifiesto de esta configuración: %1.</translation>
    </message>
    <message>
        <source>This setup&apos;s manifest is not a JSON object%1.</source>
        <translation>El manifiesto de esta configuración no es un objeto JSON%1.</translation>
    </message>
    <message>
        <source>This setup&apos;s manifest does not say its format.</source>
        <translation>El manifiesto de esta configuración no indica su formato.</translation>
    </message>
    <message>
        <source>This setup is in format %1, newer than this Brindle reads (format %2): a newer Brindle is needed to restore it.</source>
        <translation>Esta configuración tiene el formato %1, más reciente que el que lee este Brindle (formato %2): para restaurarla hace falta un Brindle más reciente.</translation>
    </message>
    <message>
        <source>This setup&apos;s manifest lists no slots.</source>
        <translation>El manifiesto de esta configuración no lista ninguna ranura.</translation>
    </message>
    <message>
        <source>This setup lists a slot of kind “%1”, neither IR nor AMP.</source>
        <translation>Esta configuración lista una ranura de tipo «%1», que no es ni IR ni AMP.</translation>
    </message>
    <message>
        <source>This setup lists slot %1 as %2, but %2 slots are %3 to %4.</source>
        <translation>Esta configuración lista la ranura %1 como %2, pero las ranuras %2 van de la %3 a la %4.</translation>
    </message>
    <message>
        <source>This setup lists slot %1 twice.</source>
        <translation>Esta configuración lista dos veces la ranura %1.</translation>
    </message>
    <message>
        <source>This setup gives slot %1 the data “%2”; a setup keeps it as %3.</source>
        <translation>Esta configuración asigna a la ranura %1 los datos «%2»; una configuración los guarda como %3.</translation>
    </message>
    <message>
        <source>This setup is damaged: %1 is missing.</source>
        <translation>Esta configuración está dañada: falta %1.</translation>
    </message>
    <message>
        <source>This setup&apos;s %1 is larger than a slot&apos;s data can be (%2 bytes at most).</source>
        <translation>El archivo %1 de esta configuración es más grande de lo que pueden ser los datos de una ranura (%2 bytes como máximo).</translation>
    </message>
    <message>
        <source>This setup is damaged: %1 cannot be read (%2).</source>
        <translation>Esta configuración está dañada: no se puede leer %1 (%2).</translation>
    </message>
    <message>
        <source>This setup is damaged: %1 does not match its SHA-256.</source>
        <translation>Esta configuración está dañada: %1 no coincide con su SHA-256.</translation>
    </message>
    <message>
        <source>This setup&apos;s %1 is refused: %2</source>
        <translation>Se rechaza el archivo %1 de esta configuración: %2</translation>
    </message>
    <message>
        <source>This setup holds %1, which its manifest does not list.</source>
        <translation>Esta configuración contiene %1, que su manifiesto no lista.</translation>
    </message>
    <message>
        <source>This setup holds the original %1, which no slot names.</source>
        <translation>Esta configuración contiene el original %1, que no corresponde a ninguna ranura.</translation>
    </message>
    <message>
        <source>This setup&apos;s %1 is larger than a source file can be.</source>
        <translation>El archivo %1 de esta configuración es más grande de lo que puede ser un archivo de origen.</translation>
    </message>
    <message>
        <source>Slot %1 has no original to keep: it was loaded from a setup, not from a file.</source>
        <translation>La ranura %1 no tiene original que guardar: se cargó desde una configuración, no desde un archivo.</translation>
    </message>
    <message>
        <source>The setup could not be written to %1 (%2); the file there is kept as it was.</source>
        <translation>No se pudo escribir la configuración en %1 (%2); el archivo que había se conserva tal cual.</translation>
    </message>
    <message>
        <source>This setup holds a member twice, which a setup never does.</source>
        <translation>Esta configuración contiene dos veces una misma entrada, algo que una configuración nunca hace.</translation>
    </message>
    <message>
        <source>This setup&apos;s manifest gives its format as %1: the format must be a whole number from 1.</source>
        <translation>El manifiesto de esta configuración indica el formato %1: el formato debe ser un número entero a partir de 1.</translation>
    </message>
    <message>
        <source>This setup holds no slots.</source>
        <translation>Esta configuración no contiene ninguna ranura.</translation>
    </message>
    <message>
        <source>This setup lists an %1 slot as %2: slot must be a whole number.</source>
        <translation>Esta configuración lista una ranura %1 como %2: la ranura debe ser un número entero.</translation>
    </message>
    <message>
        <source>This setup gives slot %1 the name %2, which Brindle never gives an IR slot: its names are 1 to 10 characters of plain ASCII in capitals, without spaces at either end.</source>
        <translation>Esta configuración da a la ranura %1 el nombre %2, que Brindle nunca da a una ranura IR: sus nombres tienen de 1 a 10 caracteres ASCII simples en mayúsculas, sin espacios al principio ni al final.</translation>
    </message>
    <message>
        <source>This setup gives slot %1 the name %2, which Brindle never gives an AMP slot: its names are 1 to 10 characters of plain ASCII, without spaces at either end.</source>
        <translation>Esta configuración da a la ranura %1 el nombre %2, que Brindle nunca da a una ranura AMP: sus nombres tienen de 1 a 10 caracteres ASCII simples, sin espacios al principio ni al final.</translation>
    </message>
</context>
<context>
    <name>SetupWords</name>
    <message>
        <source>save-setup takes one file. Run “brindle help save-setup” for more.</source>
        <translation>save-setup admite un solo archivo. Ejecutar «brindle help save-setup» para más información.</translation>
    </message>
    <message>
        <source>The setup was not saved.</source>
        <translation>La configuración no se guardó.</translation>
    </message>
    <message>
        <source>restore-setup takes one file. Run “brindle help restore-setup” for more.</source>
        <translation>restore-setup admite un solo archivo. Ejecutar «brindle help restore-setup» para más información.</translation>
    </message>
    <message>
        <source>Nothing was sent.</source>
        <translation>No se envió nada.</translation>
    </message>
    <message numerus="yes">
        <source>%1 are left as they are: the setup does not hold their data.</source>
        <translation>
            <numerusform>%1 se queda como está: la configuración no contiene sus datos.</numerusform>
            <numerusform>%1 se quedan como están: la configuración no contiene sus datos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to load</source>
        <translation>Nada que cargar</translation>
    </message>
    <message>
        <source>rename takes a slot and a name. Run “brindle help rename” for more.</source>
        <translation>rename admite una ranura y un nombre. Ejecutar «brindle help rename» para más información.</translation>
    </message>
    <message>
        <source>The name “%1” is empty once its spaces are trimmed: give the slot a name of 1 to 10 characters. Nothing was sent.</source>
        <translation>El nombre «%1» queda vacío al quitarle los espacios: la ranura necesita un nombre de 1 a 10 caracteres. No se envió nada.</translation>
    </message>
    <message>
        <source>Slot %1 cannot be renamed: what it holds is not known here (%2). Nothing was sent.</source>
        <translation>La ranura %1 no se puede renombrar: aquí no se sabe qué contiene (%2). No se envió nada.</translation>
    </message>
    <message>
        <source>reload needs at least one slot. Run “brindle help reload” for more.</source>
        <translation>reload necesita al menos una ranura. Ejecutar «brindle help reload» para más información.</translation>
    </message>
    <message>
        <source>Slot %1 cannot be reloaded: what it held is not known here (%2).</source>
        <translation>La ranura %1 no se puede volver a cargar: aquí no se sabe qué contenía (%2).</translation>
    </message>
    <message>
        <source>Loading %1 into slot %2: waiting for the unit…</source>
        <translation>Cargando %1 en la ranura %2: esperando a la unidad…</translation>
    </message>
    <message>
        <source>Slot %1 loaded: %2</source>
        <translation>Ranura %1 cargada: %2</translation>
    </message>
    <message>
        <source>Slot %1 was not loaded: the unit stopped answering. It may hold part of the new data: load it again.</source>
        <translation>La ranura %1 no se cargó: la unidad dejó de responder. Puede contener parte de los datos nuevos: hay que volver a cargarla.</translation>
    </message>
    <message>
        <source>Reading the slot names back…</source>
        <translation>Releyendo los nombres de las ranuras…</translation>
    </message>
    <message>
        <source>names verified</source>
        <translation>nombres comprobados</translation>
    </message>
    <message>
        <source>The upload could not be started.</source>
        <translation>No se pudo iniciar la carga.</translation>
    </message>
    <message numerus="yes">
        <source>Slot(s) %1</source>
        <translation>
            <numerusform>La ranura %1</numerusform>
            <numerusform>Las ranuras %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n slot(s) of its kind after it were not sent.</source>
        <translation>
            <numerusform>La ranura siguiente del mismo tipo no se envió.</numerusform>
            <numerusform>Las %n ranuras siguientes del mismo tipo no se enviaron.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 takes one slot. Run “brindle help %1” for more.</source>
        <translation>%1 admite una ranura. Más información con «brindle help %1».</translation>
    </message>
    <message>
        <source>Slot %1 skipped: it shows %2 (same name; content not checked)</source>
        <translation>Ranura %1 omitida: muestra %2 (mismo nombre; contenido no comprobado)</translation>
    </message>
    <message>
        <source>, put back by undo</source>
        <translation>, vuelto a poner al deshacer</translation>
    </message>
    <message>
        <source>Slot %1 now: %2</source>
        <translation>Ranura %1 ahora: %2</translation>
    </message>
    <message>
        <source>No earlier content is recorded on this computer.</source>
        <translation>No hay ningún contenido anterior registrado en este equipo.</translation>
    </message>
    <message>
        <source>the cleared slot</source>
        <translation>la ranura borrada</translation>
    </message>
    <message>
        <source>Slot %1 has nothing to undo: this computer&apos;s record holds no earlier content for it. Nothing was sent.</source>
        <translation>La ranura %1 no tiene nada que deshacer: el registro de este equipo no guarda ningún contenido anterior suyo. No se envió nada.</translation>
    </message>
    <message>
        <source>Slot %1: putting back %2 (%3)</source>
        <translation>Ranura %1: se vuelve a poner %2 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>slot(s) %1</source>
        <translation>
            <numerusform>la ranura %1</numerusform>
            <numerusform>las ranuras %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved %1 of 20 slots to %2.</source>
        <translation>%1 de las 20 ranuras guardadas en %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 are not in it: %2</source>
        <translation>
            <numerusform>%1 no está incluida: %2</numerusform>
            <numerusform>%1 no están incluidas: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 were not sent.</source>
        <translation>
            <numerusform>%1 no se envió.</numerusform>
            <numerusform>%1 no se enviaron.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SlotWords</name>
    <message>
        <source>“%1” is not a slot number: use %2 to %3.</source>
        <translation>«%1» no es un número de ranura: usar un número de %2 a %3.</translation>
    </message>
    <message>
        <source>Slot %1 is not an %2 slot: use %3 to %4.</source>
        <translation>La ranura %1 no es una ranura %2: usar un número de %3 a %4.</translation>
    </message>
</context>
<context>
    <name>UdevText</name>
    <message>
        <source>udevadm not found</source>
        <translation>no se encontró udevadm</translation>
    </message>
    <message>
        <source>udevadm could not be started</source>
        <translation>no se pudo iniciar udevadm</translation>
    </message>
    <message>
        <source>udevadm did not finish</source>
        <translation>udevadm no terminó</translation>
    </message>
    <message>
        <source>udevadm failed with status %1</source>
        <translation>udevadm falló con el estado %1</translation>
    </message>
</context>
<context>
    <name>UnitSession</name>
    <message>
        <source>The record of this unit&apos;s slots could not be written: %1.</source>
        <translation>No se pudo escribir el registro de las ranuras de esta unidad: %1.</translation>
    </message>
    <message>
        <source>Nothing was sent: %1.</source>
        <translation>No se envió nada: %1.</translation>
    </message>
    <message>
        <source>%1; it stays recorded as being changed.</source>
        <translation>%1; queda registrada como en curso de cambio.</translation>
    </message>
</context>
<context>
    <name>UnitWork</name>
    <message>
        <source>Slot %1 is being loaded in the Brindle window: try again when it is done.</source>
        <translation>La ventana de Brindle está cargando la ranura %1: volver a intentarlo cuando termine.</translation>
    </message>
    <message>
        <source>The Brindle window is restoring a setup: try again when it is done.</source>
        <translation>La ventana de Brindle está restaurando una configuración: volver a intentarlo cuando termine.</translation>
    </message>
    <message>
        <source>The Brindle window is loading slots again from its record: try again when it is done.</source>
        <translation>La ventana de Brindle está volviendo a cargar ranuras desde su registro: volver a intentarlo cuando termine.</translation>
    </message>
    <message>
        <source>The Brindle window is reading the slot names again after an upload that stalled: try again in a moment.</source>
        <translation>La ventana de Brindle está volviendo a leer los nombres de las ranuras tras una carga en la que la unidad dejó de responder: volver a intentarlo dentro de un momento.</translation>
    </message>
    <message>
        <source>The Brindle window is reading the slot names back after loading: try again in a moment.</source>
        <translation>La ventana de Brindle está releyendo los nombres de las ranuras después de la carga: volver a intentarlo dentro de un momento.</translation>
    </message>
    <message>
        <source>The Brindle window is clearing IR slots: try again in a moment.</source>
        <translation>La ventana de Brindle está vaciando ranuras IR: volver a intentarlo dentro de un momento.</translation>
    </message>
</context>
<context>
    <name>UploadBatch</name>
    <message>
        <source>Slot %1 reads “%2” on the unit, not “%3”: load it again.</source>
        <translation>La ranura %1 indica «%2» en la unidad, no «%3»: hay que volver a cargarla.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 were not sent.</source>
        <translation>
            <numerusform>%1 no se envió.</numerusform>
            <numerusform>%1 no se enviaron.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (slot %2)</source>
        <translation>%1 (ranura %2)</translation>
    </message>
    <message>
        <source>%1 and %2 would both be named %3: give one another name with --name or in the pane.</source>
        <translation>%1 y %2 se llamarían ambas %3: dar otro nombre a una de ellas con --name o en la vista previa.</translation>
    </message>
    <message>
        <source>%1 and %2 would all be named %3: give them other names with --name or in the pane.</source>
        <translation>%1 y %2 se llamarían todas %3: darles otros nombres con --name o en la vista previa.</translation>
    </message>
</context>
<context>
    <name>UploadWords</name>
    <message>
        <source>Slot %1 may hold part of the new data: load it again.</source>
        <translation>La ranura %1 puede contener parte de los datos nuevos: hay que volver a cargarla.</translation>
    </message>
    <message>
        <source>slot %1 is</source>
        <translation>la ranura %1</translation>
    </message>
    <message>
        <source>slots %1 and %2 are</source>
        <translation>las ranuras %1 y %2</translation>
    </message>
    <message>
        <source>Interrupted: %1 finished first. Press Ctrl+C again to end at once.</source>
        <translation>Interrumpido: primero se termina la carga de %1. Pulsar Ctrl+C otra vez para terminar de inmediato.</translation>
    </message>
    <message>
        <source>Interrupted: %1 finished first; %2 will not be sent. Press Ctrl+C again to end at once.</source>
        <translation>Interrumpido: primero se termina la carga de %1; se cancela el envío de %2. Pulsar Ctrl+C otra vez para terminar de inmediato.</translation>
    </message>
    <message>
        <source>Interrupted. Every slot was sent; the names were not read back.</source>
        <translation>Interrumpido. Se enviaron todas las ranuras; los nombres no se releyeron.</translation>
    </message>
    <message>
        <source>Interrupted. %1</source>
        <translation>Interrumpido. %1</translation>
    </message>
    <message>
        <source>“%1” is not a slot number: use 27 to 36 (IR) or 56 to 65 (AMP).</source>
        <translation>«%1» no es un número de ranura: usar de 27 a 36 (IR) o de 56 a 65 (AMP).</translation>
    </message>
    <message>
        <source>There is no slot %1: IR slots are 27 to 36, AMP slots 56 to 65.</source>
        <translation>No existe la ranura %1: las ranuras IR van de la 27 a la 36, y las AMP, de la 56 a la 65.</translation>
    </message>
</context>
</TS>

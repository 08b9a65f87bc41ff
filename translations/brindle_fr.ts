<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Brindle</source>
        <translation>À propos de Brindle</translation>
    </message>
    <message>
        <source>&amp;Manual (also in a terminal: man brindle)</source>
        <translation>&amp;Manuel, en anglais (également dans un terminal&#xa0;: man brindle)</translation>
    </message>
    <message>
        <source>The manual is not built into this Brindle: run “man brindle” in a terminal.</source>
        <translation>Le manuel n’est pas intégré à ce Brindle&#xa0;: lancez «&#xa0;man brindle&#xa0;» dans un terminal.</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
</context>
<context>
    <name>AboutWords</name>
    <message>
        <source>Loads cabinet impulse responses and amp models into an amp-modelling unit over USB.</source>
        <translation>Charge des réponses impulsionnelles de baffle et des modèles d’ampli dans un appareil de modélisation d’ampli par USB.</translation>
    </message>
    <message>
        <source>Licence: GNU General Public License, version 3 or later (GPL-3.0-or-later). There is no warranty, to the extent permitted by law.</source>
        <translation>Licence&#xa0;: GNU General Public License, version 3 ou ultérieure (GPL-3.0-or-later). Aucune garantie n’est fournie, dans les limites permises par la loi.</translation>
    </message>
    <message>
        <source>Unit: %1, %2, release %3</source>
        <translation>Appareil&#xa0;: %1, %2, version %3</translation>
    </message>
    <message>
        <source>no product name</source>
        <translation>sans nom de produit</translation>
    </message>
    <message>
        <source>no serial number</source>
        <translation>sans numéro de série</translation>
    </message>
    <message>
        <source>serial number %1</source>
        <translation>numéro de série %1</translation>
    </message>
    <message>
        <source>No unit connected.</source>
        <translation>Aucun appareil branché.</translation>
    </message>
</context>
<context>
    <name>BrindleAppDelegate</name>
    <message>
        <source>Slot %1 loaded</source>
        <translation>Emplacement %1 chargé</translation>
    </message>
    <message>
        <source>IR status</source>
        <translation>État IR</translation>
    </message>
    <message>
        <source>AMP status</source>
        <translation>État AMP</translation>
    </message>
    <message>
        <source>Looking for the unit…</source>
        <translation>Recherche de l’appareil…</translation>
    </message>
    <message>
        <source>AMP slots cannot be cleared; load another model into the slot instead.</source>
        <translation>Les emplacements AMP ne peuvent pas être effacés&#x202f;; chargez plutôt un autre modèle dans l’emplacement.</translation>
    </message>
    <message>
        <source>The unit is connected, but Brindle may not open it.</source>
        <translation>L’appareil est branché, mais Brindle n’a pas le droit de l’ouvrir.</translation>
    </message>
    <message>
        <source>Reading the slot names…</source>
        <translation>Lecture des noms des emplacements…</translation>
    </message>
    <message>
        <source>Ready. Choose a slot, then load a file into it.</source>
        <translation>Prêt. Choisissez un emplacement, puis chargez-y un fichier.</translation>
    </message>
    <message>
        <source>Slot %1 was not loaded.</source>
        <translation>L’emplacement %1 n’a pas été chargé.</translation>
    </message>
    <message>
        <source>The unit is not available.</source>
        <translation>L’appareil n’est pas disponible.</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Configuration</translation>
    </message>
    <message>
        <source>&amp;Save setup…</source>
        <translation>&amp;Enregistrer la configuration…</translation>
    </message>
    <message>
        <source>&amp;Restore setup…</source>
        <translation>&amp;Restaurer la configuration…</translation>
    </message>
    <message>
        <source>Save setup</source>
        <translation>Enregistrer la configuration</translation>
    </message>
    <message>
        <source>Brindle setups (*.brindle)</source>
        <translation>Configurations Brindle (*.brindle)</translation>
    </message>
    <message>
        <source>The setup will hold %1 of the 20 slots.</source>
        <translation>La configuration contiendra %1 des 20 emplacements.</translation>
    </message>
    <message>
        <source>Brindle does not know what the others hold:</source>
        <translation>Brindle ne sait pas ce que contiennent les autres&#xa0;:</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <source>The setup was not saved.</source>
        <translation>La configuration n’a pas été enregistrée.</translation>
    </message>
    <message>
        <source>Restore setup</source>
        <translation>Restaurer la configuration</translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation>Rien n’a été restauré.</translation>
    </message>
    <message>
        <source>Restoring the setup…</source>
        <translation>Restauration de la configuration…</translation>
    </message>
    <message>
        <source>&amp;Rename…</source>
        <translation>&amp;Renommer…</translation>
    </message>
    <message>
        <source>Load &amp;again</source>
        <translation>Charger de &amp;nouveau</translation>
    </message>
    <message>
        <source>New name for slot %1 (its content is sent again):</source>
        <translation>Nouveau nom de l’emplacement %1 (son contenu sera renvoyé)&#xa0;:</translation>
    </message>
    <message>
        <source>The name is empty: type at least one character that is not a space.</source>
        <translation>Le nom est vide&#xa0;: saisissez au moins un caractère autre qu’un espace.</translation>
    </message>
    <message>
        <source>Load impulse responses</source>
        <translation>Charger des réponses impulsionnelles</translation>
    </message>
    <message>
        <source>Load amplifier models</source>
        <translation>Charger des modèles d’ampli</translation>
    </message>
    <message>
        <source>WAV files (*.wav *.WAV *.Wav)</source>
        <translation>Fichiers WAV (*.wav *.WAV *.Wav)</translation>
    </message>
    <message>
        <source>Amplifier models (*.amp *.AMP *.Amp)</source>
        <translation>Modèles d’ampli (*.amp *.AMP *.Amp)</translation>
    </message>
    <message>
        <source>Nothing was loaded.</source>
        <translation>Rien n’a été chargé.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot load %1: nothing was loaded.</source>
        <translation>Impossible de charger %1&#xa0;: rien n’a été chargé.</translation>
    </message>
    <message>
        <source>%1 is an amp model: drop it on the AMP table.</source>
        <translation>%1 est un modèle d’ampli&#xa0;: déposez-le sur le tableau AMP.</translation>
    </message>
    <message>
        <source>%1 is an impulse response: drop it on the IR table.</source>
        <translation>%1 est une réponse impulsionnelle&#xa0;: déposez-la sur le tableau IR.</translation>
    </message>
    <message>
        <source> (%1 of %2)</source>
        <translation> (%1 sur %2)</translation>
    </message>
    <message>
        <source>Slot %1 was not loaded: the unit stopped answering, and the slot may hold part of the new data. Load the file again.</source>
        <translation>L’emplacement %1 n’a pas été chargé&#xa0;: l’appareil a cessé de répondre, et l’emplacement contient peut-être une partie des nouvelles données. Chargez de nouveau le fichier.</translation>
    </message>
    <message>
        <source>The %1 slot names could not be read from the unit. Unplug the unit and connect it again to read them.</source>
        <translation>Les noms des emplacements %1 n’ont pas pu être lus sur l’appareil. Débranchez l’appareil et rebranchez-le pour les lire.</translation>
    </message>
    <message>
        <source>The %1 slot names have been read.</source>
        <translation>Les noms des emplacements %1 ont été lus.</translation>
    </message>
    <message>
        <source>Slot %1 holds “%2”; it will be cleared.</source>
        <translation>L’emplacement %1 contient «&#xa0;%2&#xa0;»&#x202f;; il sera effacé.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The clearing was sent, but the IR slot names could not be read back to check it. Unplug the unit and connect it again to read them.</source>
        <translation>L’effacement a été envoyé, mais les noms des emplacements IR n’ont pas pu être relus pour le vérifier. Débranchez l’appareil et rebranchez-le pour les lire.</translation>
    </message>
    <message>
        <source>Slot %1 cleared</source>
        <translation>Emplacement %1 effacé</translation>
    </message>
    <message>
        <source>Slot %1 was sent a clearing, but the unit still reads it as “%2”.</source>
        <translation>L’effacement de l’emplacement %1 a été envoyé, mais l’appareil l’indique toujours comme «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>The unit is back.</source>
        <translation>L’appareil est de nouveau là.</translation>
    </message>
    <message>
        <source>The unit is back. %1</source>
        <translation>L’appareil est de nouveau là. %1</translation>
    </message>
    <message>
        <source>&amp;Keep loading</source>
        <translation>&amp;Poursuivre le chargement</translation>
    </message>
    <message>
        <source> (%1 of %2 slots)</source>
        <translation> (%1 sur %2 emplacements)</translation>
    </message>
    <message>
        <source> (%1 of %2 files)</source>
        <translation> (%1 sur %2 fichiers)</translation>
    </message>
    <message>
        <source>Slot %1 is being loaded%2. Quit after this slot?</source>
        <translation>L’emplacement %1 est en cours de chargement%2. Quitter après cet emplacement&#x202f;?</translation>
    </message>
    <message>
        <source>Slots %1 and %2 are being loaded. Quit after these slots?</source>
        <translation>Les emplacements %1 et %2 sont en cours de chargement. Quitter après ces emplacements&#x202f;?</translation>
    </message>
    <message>
        <source>Brindle ends as soon as the unit has the whole slot.</source>
        <translation>Brindle se ferme dès que l’appareil a reçu tout l’emplacement.</translation>
    </message>
    <message>
        <source>Brindle ends as soon as the unit has the whole slot; %1 will not be sent.</source>
        <translation>Brindle se ferme dès que l’appareil a reçu tout l’emplacement&#x202f;; ce qui suit ne sera pas envoyé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>&amp;Quit after this slot</source>
        <translation>&amp;Quitter après cet emplacement</translation>
    </message>
    <message>
        <source>&amp;Quit after these slots</source>
        <translation>&amp;Quitter après ces emplacements</translation>
    </message>
    <message>
        <source>Brindle quits once slot %1 is loaded.</source>
        <translation>Brindle se fermera une fois l’emplacement %1 chargé.</translation>
    </message>
    <message>
        <source>Stopping after slot %1: the files after it will not be sent.</source>
        <translation>Arrêt après l’emplacement %1&#xa0;: les fichiers suivants ne seront pas envoyés.</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 files: %3</source>
        <translation>Interrompu après %1 des %2 fichiers&#xa0;: %3</translation>
    </message>
    <message>
        <source>Slot %1 was not loaded: the unit was removed during its upload, and the slot may hold part of the new data. Load the file again.</source>
        <translation>L’emplacement %1 n’a pas été chargé&#xa0;: l’appareil a été débranché pendant l’envoi, et l’emplacement contient peut-être une partie des nouvelles données. Chargez de nouveau le fichier.</translation>
    </message>
    <message>
        <source>Plug the unit in again and Brindle will carry on.</source>
        <translation>Rebranchez l’appareil et Brindle reprendra.</translation>
    </message>
    <message>
        <source>The restore was stopped: %1</source>
        <translation>La restauration a été interrompue&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>&amp;About Brindle</source>
        <translation>À &amp;propos de Brindle</translation>
    </message>
    <message>
        <source>. Brindle quits once it is loaded.</source>
        <translation>. Brindle se fermera une fois l’emplacement chargé.</translation>
    </message>
    <message>
        <source>. Stopping after this slot.</source>
        <translation>. Arrêt après cet emplacement.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>The unit is connected, but another program holds it.</source>
        <translation>L’appareil est branché, mais un autre programme l’utilise.</translation>
    </message>
    <message>
        <source>The Brindle window&apos;s confirmation pane is open for %1 files: answer it there, then try again.</source>
        <translation>La fenêtre de Brindle attend une confirmation pour %1 fichiers&#xa0;: répondez-y, puis réessayez.</translation>
    </message>
    <message>
        <source>Do you confirm deletion?</source>
        <translation>Confirmez-vous la suppression&#x202f;?</translation>
    </message>
    <message numerus="yes">
        <source>Slot(s) %1: %2.</source>
        <translation>
            <numerusform>Emplacement %1&#xa0;: %2.</numerusform>
            <numerusform>Emplacements %1&#xa0;: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Setup restored: %n slot(s) loaded.</source>
        <translation>
            <numerusform>Configuration restaurée&#xa0;: %n emplacement chargé.</numerusform>
            <numerusform>Configuration restaurée&#xa0;: %n emplacements chargés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Setup restored: %n slot(s) loaded, names verified.</source>
        <translation>
            <numerusform>Configuration restaurée&#xa0;: %n emplacement chargé, noms vérifiés.</numerusform>
            <numerusform>Configuration restaurée&#xa0;: %n emplacements chargés, noms vérifiés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 files were chosen, but only %n fit(s) from slot %2 on.</source>
        <translation>
            <numerusform>%1 fichiers ont été choisis, mais à partir de l’emplacement %2, il n’y a de la place que pour %n.</numerusform>
            <numerusform>%1 fichiers ont été choisis, mais à partir de l’emplacement %2, il n’y a de la place que pour %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing was loaded: %n of the %1 files cannot be used.</source>
        <translation>
            <numerusform>Rien n’a été chargé&#xa0;: %n des %1 fichiers est inutilisable.</numerusform>
            <numerusform>Rien n’a été chargé&#xa0;: %n des %1 fichiers sont inutilisables.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clearing slot(s) %1…</source>
        <translation>
            <numerusform>Effacement de l’emplacement %1…</numerusform>
            <numerusform>Effacement des emplacements %1…</numerusform>
        </translation>
    </message>
    <message>
        <source>Brindle takes the unit as soon as it is free.</source>
        <translation>Brindle prendra l’appareil dès qu’il sera libre.</translation>
    </message>
    <message>
        <source>The unit is free now. Choose a slot, then load a file into it.</source>
        <translation>L’appareil est maintenant libre. Choisissez un emplacement, puis chargez-y un fichier.</translation>
    </message>
    <message>
        <source>Loading %1 into slot %2: step %3 of %4</source>
        <translation>Chargement de %1 dans l’emplacement %2&#xa0;: étape %3 sur %4</translation>
    </message>
    <message>
        <source>No unit connected. Connect the unit with its USB cable.</source>
        <translation>Aucun appareil branché. Branchez l’appareil avec son câble USB.</translation>
    </message>
    <message>
        <source>Brindle will continue when it is found.</source>
        <translation>Brindle continuera dès qu’il sera détecté.</translation>
    </message>
    <message>
        <source>The unit was removed.</source>
        <translation>L’appareil a été débranché.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Undo: put back %1</source>
        <translation>&amp;Annuler&#xa0;: remettre %1</translation>
    </message>
    <message>
        <source>Nothing is being loaded now. Quit Brindle?</source>
        <translation>Plus rien n’est en cours de chargement. Quitter Brindle&#x202f;?</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>The Brindle window quits once the slot it is loading is complete: nothing more is loaded there.</source>
        <translation>La fenêtre de Brindle se ferme dès que l’emplacement en cours de chargement est complet&#xa0;: plus rien n’y est chargé.</translation>
    </message>
    <message>
        <source>The Brindle window is asking for a new name for slot %1: answer it there, then try again.</source>
        <translation>La fenêtre de Brindle demande un nouveau nom pour l’emplacement %1&#xa0;: répondez-y, puis réessayez.</translation>
    </message>
    <message>
        <source>The Brindle window is asking whether to clear slot %1: answer it there, then try again.</source>
        <translation>La fenêtre de Brindle demande s’il faut vider l’emplacement %1&#xa0;: répondez-y, puis réessayez.</translation>
    </message>
    <message>
        <source>The Brindle window is asking whether to restore a setup: answer it there, then try again.</source>
        <translation>La fenêtre de Brindle demande s’il faut restaurer une configuration&#xa0;: répondez-y, puis réessayez.</translation>
    </message>
    <message numerus="yes">
        <source>Slot(s) %1 of the setup were not loaded: that table was busy.</source>
        <translation>
            <numerusform>L’emplacement %1 de la configuration n’a pas été chargé&#xa0;: ce tableau était occupé.</numerusform>
            <numerusform>Les emplacements %1 de la configuration n’ont pas été chargés&#xa0;: ce tableau était occupé.</numerusform>
        </translation>
    </message>
    <message>
        <source>No %1 slot needed loading.</source>
        <translation>Aucun emplacement %1 n’avait besoin d’être chargé.</translation>
    </message>
    <message>
        <source>Clearing slot %1…</source>
        <translation>Effacement de l’emplacement %1…</translation>
    </message>
    <message>
        <source>Choose an IR slot in the main window first: the file goes into the selected slot.</source>
        <translation>Choisissez d’abord un emplacement IR dans la fenêtre principale&#xa0;: le fichier va dans l’emplacement choisi.</translation>
    </message>
    <message>
        <source>Slot %1 is no longer playing.</source>
        <translation>L’emplacement %1 ne joue plus.</translation>
    </message>
    <message>
        <source>Brindle cannot play slot %1: this computer&apos;s record does not know what it holds.</source>
        <translation>Brindle ne peut pas jouer l’emplacement %1&#xa0;: le registre de cet ordinateur ne sait pas ce qu’il contient.</translation>
    </message>
    <message>
        <source>No sound output: %1.</source>
        <translation>Aucune sortie son&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Playing what slot %1 holds; Space stops.</source>
        <translation>Lecture du contenu de l’emplacement %1&#x202f;; Espace l’arrête.</translation>
    </message>
</context>
<context>
    <name>CheckText</name>
    <message>
        <source>%1: refused: %2</source>
        <translation>%1&#xa0;: refusé&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>IR (impulse response)</source>
        <translation>IR (réponse impulsionnelle)</translation>
    </message>
    <message>
        <source>AMP (amp model)</source>
        <translation>AMP (modèle d’ampli)</translation>
    </message>
    <message>
        <source>  file: %1</source>
        <translation>  fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>, 512 points of 24 bits</source>
        <translation>, 512 points de 24 bits</translation>
    </message>
    <message>
        <source>  sent: %1</source>
        <translation>  envoyé&#xa0;: %1</translation>
    </message>
    <message>
        <source>  energy kept: %1 %</source>
        <translation>  énergie conservée&#xa0;: %1&#xa0;%</translation>
    </message>
    <message>
        <source>The whole file could not be converted to 44100 Hz for the fit.</source>
        <translation>Le fichier entier n’a pas pu être converti à 44100 Hz pour l’ajustement.</translation>
    </message>
    <message>
        <source>%1: refused: the whole file could not be converted to 44100 Hz for the fit.</source>
        <translation>%1&#xa0;: refusé&#xa0;: le fichier entier n’a pas pu être converti à 44100 Hz pour l’ajustement.</translation>
    </message>
    <message>
        <source>  shaped: %1</source>
        <translation>  traitement&#xa0;: %1</translation>
    </message>
    <message>
        <source>  match: %1</source>
        <translation>  correspondance&#xa0;: %1</translation>
    </message>
    <message>
        <source>  warning: </source>
        <translation>  attention&#xa0;: </translation>
    </message>
    <message>
        <source>  exported: %1</source>
        <translation>  exporté&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not exported: only impulse responses are written as WAV files.</source>
        <translation>Non exporté&#xa0;: seules les réponses impulsionnelles s’écrivent en fichiers WAV.</translation>
    </message>
    <message>
        <source>%1: not exported: only impulse responses are written as WAV files.</source>
        <translation>%1&#xa0;: non exporté&#xa0;: seules les réponses impulsionnelles s’écrivent en fichiers WAV.</translation>
    </message>
    <message>
        <source>  name: %1</source>
        <translation>  nom&#xa0;: %1</translation>
    </message>
    <message>
        <source>--export with several files takes an existing folder, and “%1” is not one.</source>
        <translation>--export avec plusieurs fichiers attend un dossier existant, et «&#xa0;%1&#xa0;» n’en est pas un.</translation>
    </message>
    <message>
        <source>Exporting “%1” would overwrite the input “%2”: choose another place. Nothing was written.</source>
        <translation>Exporter «&#xa0;%1&#xa0;» écraserait le fichier d’entrée «&#xa0;%2&#xa0;»&#xa0;: choisissez un autre endroit. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>“%1” and “%2” would both be exported to “%3”: export them one at a time. Nothing was written.</source>
        <translation>«&#xa0;%1&#xa0;» et «&#xa0;%2&#xa0;» seraient tous deux exportés vers «&#xa0;%3&#xa0;»&#xa0;: exportez-les un par un. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>%1 has one channel, so %2 cannot be used with it: leave --channel out or use --channel 1.</source>
        <translation>%1 n’a qu’un canal, %2 ne peut donc pas s’y appliquer&#xa0;: omettez --channel ou utilisez --channel 1.</translation>
    </message>
    <message>
        <source>the whole file fitted into the 512 points</source>
        <translation>le fichier entier ajusté dans les 512 points</translation>
    </message>
    <message>
        <source>the last 64 points faded out</source>
        <translation>fondu sur les 64 derniers points</translation>
    </message>
    <message>
        <source>levelled to a peak of -1 dBFS</source>
        <translation>niveau ramené à une crête de -1 dBFS</translation>
    </message>
    <message>
        <source>levelled to the energy of a full-scale impulse</source>
        <translation>niveau ramené à l’énergie d’une impulsion à pleine échelle</translation>
    </message>
    <message>
        <source>check needs at least one file. Run “brindle help check” for more.</source>
        <translation>check attend au moins un fichier. Lancez «&#xa0;brindle help check&#xa0;» pour en savoir plus.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the 512 points clip at full scale.</source>
        <translation>
            <numerusform>%n des 512 points sature à pleine échelle.</numerusform>
            <numerusform>%n des 512 points saturent à pleine échelle.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the file&apos;s samples are beyond full scale or not a number; the file clips.</source>
        <translation>
            <numerusform>%n des échantillons du fichier dépasse la pleine échelle ou n’est pas un nombre&#x202f;; le fichier sature.</numerusform>
            <numerusform>%n des échantillons du fichier dépassent la pleine échelle ou ne sont pas des nombres&#x202f;; le fichier sature.</numerusform>
        </translation>
    </message>
    <message>
        <source>  analysed: %1</source>
        <translation>  analysé&#xa0;: %1</translation>
    </message>
    <message>
        <source>  fit: %1</source>
        <translation>  ajustement&#xa0;: %1</translation>
    </message>
    <message>
        <source>  level: %1</source>
        <translation>  niveau&#xa0;: %1</translation>
    </message>
    <message>
        <source>converted from %1 Hz, this IR plays about %2 dB quieter than at its own rate (Brindle keeps the sample values); --level peak or energy evens it out</source>
        <translation>convertie depuis %1 Hz, cette IR sonne environ %2 dB moins fort qu’à sa propre fréquence d’échantillonnage (Brindle conserve les valeurs des échantillons)&#x202f;; --level peak ou energy compense l’écart</translation>
    </message>
    <message>
        <source>converted from %1 Hz, this IR plays about %2 dB louder than at its own rate (Brindle keeps the sample values); --level peak or energy evens it out</source>
        <translation>convertie depuis %1 Hz, cette IR sonne environ %2 dB plus fort qu’à sa propre fréquence d’échantillonnage (Brindle conserve les valeurs des échantillons)&#x202f;; --level peak ou energy compense l’écart</translation>
    </message>
    <message>
        <source>%1 LUFS</source>
        <translation>%1 LUFS</translation>
    </message>
    <message>
        <source>silent</source>
        <translation>silencieux</translation>
    </message>
    <message>
        <source>  loudness: %1 through the points, %2 through the whole file (Drive phrase)</source>
        <translation>  sonie&#xa0;: %1 à travers les points, %2 à travers le fichier entier (phrase Drive)</translation>
    </message>
    <message>
        <source>levelled so the Drive phrase plays at -18 LUFS</source>
        <translation>niveau réglé pour que la phrase Drive sonne à -18 LUFS</translation>
    </message>
    <message>
        <source>the first 10 s fitted into the 512 points</source>
        <translation>les 10 premières secondes ajustées dans les 512 points</translation>
    </message>
</context>
<context>
    <name>ClearWords</name>
    <message>
        <source>clear-ir needs at least one slot (27 to 36). Run “brindle help clear-ir” for more.</source>
        <translation>clear-ir attend au moins un emplacement (27 à 36). Lancez «&#xa0;brindle help clear-ir&#xa0;» pour en savoir plus.</translation>
    </message>
</context>
<context>
    <name>CommandHelp</name>
    <message>
        <source>print the 20 slot labels: IR 27-36, then AMP 56-65</source>
        <translation>afficher les noms des 20 emplacements&#xa0;: IR 27-36, puis AMP 56-65</translation>
    </message>
    <message>
        <source>load WAV impulse responses into SLOT, SLOT+1, ... (27-36)</source>
        <translation>charger des IR (WAV) dans SLOT, SLOT+1, ... (27-36)</translation>
    </message>
    <message>
        <source>load amp model files into SLOT, SLOT+1, ... (56-65)</source>
        <translation>charger des modèles d’ampli (.amp) dans SLOT, SLOT+1, ... (56-65)</translation>
    </message>
    <message>
        <source>As load-ir, for .amp model files. Options: --name NAME (one file only), --no-verify, --quiet.</source>
        <translation>Comme load-ir, pour les fichiers de modèles .amp. Options&#xa0;: --name NAME (un seul fichier), --no-verify, --quiet.</translation>
    </message>
    <message>
        <source>clear IR slots (no confirmation)</source>
        <translation>effacer des emplacements IR (sans confirmation)</translation>
    </message>
    <message>
        <source>Sends a clearing for each slot, then reads the names back: a slot is reported cleared
once the unit reads it as empty (status 6 when one does not).</source>
        <translation>Envoie un effacement pour chaque emplacement, puis relit les noms&#xa0;: un emplacement est
indiqué comme effacé dès que l’appareil le lit comme vide (code de sortie 6 sinon).</translation>
    </message>
    <message>
        <source>save what every slot holds to a setup file</source>
        <translation>enregistrer le contenu des emplacements dans une configuration</translation>
    </message>
    <message>
        <source>load a setup&apos;s slots back into the unit</source>
        <translation>recharger dans l’appareil les emplacements d’une configuration</translation>
    </message>
    <message>
        <source>load a slot&apos;s recorded data again under a new name</source>
        <translation>recharger les données d’un emplacement sous un nouveau nom</translation>
    </message>
    <message>
        <source>The slot (27-36 or 56-65) gets the same data again under NAME, made by the same rules as
a file&apos;s name. A slot whose content is not known here is refused (status 1).
Options: --no-verify, --quiet.</source>
        <translation>L’emplacement (27-36 ou 56-65) reçoit de nouveau les mêmes données sous le nom NAME, formé
selon les mêmes règles que le nom tiré d’un fichier. Un emplacement dont le contenu
n’est pas connu ici est refusé (code de sortie 1).
Options&#xa0;: --no-verify, --quiet.</translation>
    </message>
    <message>
        <source>put the recorded data back into slots</source>
        <translation>remettre dans les emplacements les données du registre</translation>
    </message>
    <message>
        <source>Loads each slot with what this computer&apos;s record says Brindle last loaded into it, also
over a change made outside Brindle. A slot with nothing recorded is refused (status 1).
Options: --no-verify, --quiet.</source>
        <translation>Charge dans chaque emplacement ce que Brindle y a chargé en dernier d’après le registre de
cet ordinateur, même si l’emplacement a été modifié hors de Brindle depuis. Un emplacement
sans rien au registre est refusé (code de sortie 1).
Options&#xa0;: --no-verify, --quiet.</translation>
    </message>
    <message>
        <source>check files without a unit and say what would be sent</source>
        <translation>vérifier des fichiers sans appareil et dire ce qui serait envoyé</translation>
    </message>
    <message>
        <source>print the udev rule that lets users open the unit, or install it</source>
        <translation>afficher ou installer la règle udev qui permet d’ouvrir l’appareil</translation>
    </message>
    <message>
        <source>--print (the default) prints the rule; --install writes it into /etc/udev/rules.d and
reloads udev (as root).</source>
        <translation>--print (par défaut) affiche la règle&#x202f;; --install l’écrit dans /etc/udev/rules.d et
recharge udev (en tant que root).</translation>
    </message>
    <message>
        <source>explain one command</source>
        <translation>expliquer une commande</translation>
    </message>
    <message>
        <source>Explains COMMAND, or lists the commands.</source>
        <translation>Explique COMMAND, ou liste les commandes.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Commandes&#xa0;:</translation>
    </message>
    <message>
        <source>Usage: brindle %1

%2.

%3</source>
        <translation>Utilisation&#xa0;: brindle %1

%2.

%3</translation>
    </message>
    <message>
        <source>Loads cabinet impulse responses and amp models into the unit.</source>
        <translation>Charge des réponses impulsionnelles de baffle et des modèles d’ampli dans l’appareil.</translation>
    </message>
    <message>
        <source>command [arguments...]</source>
        <translation>commande [arguments...]</translation>
    </message>
    <message>
        <source>Prints one line per slot, IR slots 27-36 first, then AMP slots 56-65. A table the unit
did not send shows its slot numbers only, with a warning on stderr (status 5).
--long adds what this computer&apos;s record says each slot holds (source file, date).
--json prints one JSON array: kind, slot, label, source {file, sha256, loaded} or
null, shaping {fade, level, fit, channel} or null, changed_outside. A slot whose upload or
clearing did not end well is unknown (source null): load it again.</source>
        <translation>Affiche une ligne par emplacement, d’abord les emplacements IR 27-36, puis les AMP 56-65.
Un tableau que l’appareil n’a pas envoyé n’affiche que ses numéros d’emplacement, avec un
avertissement sur stderr (code de sortie 5).
--long ajoute ce que le registre de cet ordinateur indique pour chaque emplacement
(fichier source, date).
--json affiche un tableau JSON&#xa0;: kind, slot, label, source {file, sha256, loaded} ou
null, shaping {fade, level, fit, channel} ou null, changed_outside. Un emplacement dont le
chargement ou l’effacement n’a pas abouti est inconnu (source null)&#xa0;: chargez-le de nouveau.</translation>
    </message>
    <message>
        <source>list what a slot held, newest first</source>
        <translation>lister ce qu’un emplacement a contenu, le plus récent d’abord</translation>
    </message>
    <message>
        <source>Lists the last ten contents this computer&apos;s record knows the slot (27-36 or 56-65) held,
newest first: the file, its shaping, the date, and whether an undo put it back; a clearing
is one too. The first line is the slot&apos;s content now.</source>
        <translation>Liste les dix derniers contenus que le registre de cet ordinateur connaît pour l’emplacement
(27-36 ou 56-65), le plus récent d’abord&#xa0;: le fichier, sa mise en forme, la date, et s’il a
été remis par une annulation&#x202f;; un effacement en est un aussi. La première ligne donne le
contenu actuel de l’emplacement.</translation>
    </message>
    <message>
        <source>put back what a slot held before its current content</source>
        <translation>remettre ce qu’un emplacement contenait avant son contenu actuel</translation>
    </message>
    <message>
        <source>Loads the content the slot held before the current one back (after a clearing: what it held
before; before a clearing: clears it again), then reads the names back. After an upload that
did not finish, the last content known is put back. An undo is an entry of the history of its
own, so a second undo puts back what the first replaced. Nothing in the history: status 1.
Options: --no-verify, --quiet.</source>
        <translation>Recharge le contenu que l’emplacement avait avant l’actuel (après un effacement&#xa0;: ce qu’il
contenait avant&#x202f;; avant un effacement&#xa0;: il est de nouveau effacé), puis relit les noms. Après
un chargement inachevé, le dernier contenu connu est remis. Une annulation est une entrée
de l’historique à part entière&#x202f;; une deuxième remet donc ce que la première a remplacé.
Rien dans l’historique&#xa0;: code de sortie 1.
Options&#xa0;: --no-verify, --quiet.</translation>
    </message>
    <message>
        <source>Without a command, Brindle opens its window. While the window holds the unit,
list, load-ir, load-amp, clear-ir, save-setup, restore-setup, rename, reload,
history and undo are carried out by the window.
BRINDLE_HID=virtual uses the built-in virtual unit instead of a USB unit.
“brindle help COMMAND” or “brindle COMMAND --help” explains one command.</source>
        <translation>Sans commande, Brindle ouvre sa fenêtre. Tant que la fenêtre utilise l’appareil,
list, load-ir, load-amp, clear-ir, save-setup, restore-setup, rename, reload,
history et undo sont exécutées par la fenêtre.
BRINDLE_HID=virtual utilise l’appareil virtuel intégré au lieu d’un appareil USB.
«&#xa0;brindle help COMMAND&#xa0;» ou «&#xa0;brindle COMMAND --help&#xa0;» explique une commande.</translation>
    </message>
    <message>
        <source>Writes a setup (a zip archive) with the exact data Brindle sent to each slot whose content
this computer&apos;s record knows. Slots it cannot hold (changed outside Brindle, never loaded
here, an upload that did not finish) are named on stderr with the reason, and listed in
the setup by label only. --with-originals keeps the source files too, when they are still
there unchanged, and says which it could not keep and why. An existing FILE is replaced only
once the whole setup is written; when it cannot be, it stays as it was (status 8).
Options: --with-originals.</source>
        <translation>Écrit une configuration (une archive zip) avec les données exactes que Brindle a envoyées
à chaque emplacement dont le registre de cet ordinateur connaît le contenu. Les emplacements
qu’elle ne peut pas contenir (modifiés hors de Brindle, jamais chargés ici, chargement
inachevé) sont indiqués sur stderr avec la raison, et n’y figurent que par leur nom.
--with-originals y conserve aussi les fichiers source, s’ils sont toujours là et inchangés,
et indique ceux qu’il n’a pas pu conserver et pourquoi. Un FILE existant n’est remplacé
qu’une fois la configuration entière écrite&#x202f;; sinon, il reste tel quel (code de sortie 8).
Options&#xa0;: --with-originals.</translation>
    </message>
    <message>
        <source>The setup is checked whole before anything is sent (status 1 when it is refused). Every slot
the setup holds is loaded (the unit tells only names, and another computer may have put other
data under the same name); slots not in the setup are left as they are. Then the names are
read back and compared (status 6 when they differ).
--changed-only skips the slots whose recorded content and name match the setup&apos;s (their
content is not checked); --all loads every slot, as without it; --dry-run prints the plan
(slot, load or skip, the names) and sends nothing; --no-verify leaves out the read-back; --quiet.</source>
        <translation>La configuration est vérifiée entièrement avant tout envoi (code de sortie 1 si elle est
refusée). Chaque emplacement qu’elle contient est chargé (l’appareil ne donne que des noms,
et un autre ordinateur a pu mettre d’autres données sous le même nom)&#x202f;; les emplacements
absents de la configuration restent tels quels. Ensuite, les noms sont relus et comparés
(code de sortie 6 s’ils diffèrent).
--changed-only ignore les emplacements dont le contenu enregistré et le nom correspondent à
ceux de la configuration (leur contenu n’est pas vérifié)&#x202f;; --all charge tous les emplacements,
comme sans cette option&#x202f;; --dry-run affiche le plan (emplacement, charger ou ignorer, les noms)
sans rien envoyer&#x202f;; --no-verify omet la relecture&#x202f;; --quiet.</translation>
    </message>
    <message>
        <source>keep an index of the IR files in your folders: search, tag and list them</source>
        <translation>tenir un index des fichiers IR de vos dossiers&#xa0;: les chercher, les étiqueter et les lister</translation>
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
        <translation>Aucun appareil n’est nécessaire. L’index se trouve dans votre dossier de données&#xa0;; chaque fichier
WAV des dossiers ajoutés (et des dossiers qu’ils contiennent) est listé, les fichiers qui ne sont
pas des IR utilisables avec leur raison.
  library add DIR...           ajoute des dossiers et les parcourt avant de se terminer
  library remove DIR           oublie un dossier et ses fichiers
  library scan                 regarde à nouveau&#xa0;: analyse les fichiers nouveaux et modifiés, retire les disparus
  library list                 une ligne par fichier&#xa0;; --json affiche un tableau JSON (la page de
                               manuel en décrit les champs)&#xa0;; --search TEXT, --tag TAG, --favourites
                               et --refused le restreignent
  library tag FILE TAG...      donne à un fichier vos propres étiquettes (untag les retire)
  library favourite FILE       marque un favori (--off le démarque)
Un dossier absent (un disque débranché) garde ses fichiers, marqués manquants.
Options&#xa0;: --json, --search TEXT, --tag TAG, --favourites, --refused, --off, --quiet.</translation>
    </message>
    <message>
        <source>Every file is checked before anything is sent; one refused file and nothing is sent
(status 1). After the uploads the slot names are read back from the unit and compared
with the names sent (status 6 when they differ); --no-verify leaves that out (never
after an upload that stalled).
--channel picks the channel of a stereo file: 1 (the default), 2, or mix (the mean of both).
Options: --name NAME (one file only), --fade, --fit, --level peak|energy|loudness, --channel 1|2|mix, --no-verify,
--quiet. --level loudness scales the points so the Drive phrase through them plays at -18 LUFS.</source>
        <translation>Chaque fichier est vérifié avant tout envoi&#x202f;; un seul fichier refusé et rien n’est envoyé
(code de sortie 1). Après les chargements, les noms des emplacements sont relus sur
l’appareil et comparés aux noms envoyés (code de sortie 6 s’ils diffèrent)&#x202f;; --no-verify
omet cette étape (jamais après un chargement où l’appareil a cessé de répondre).
--channel choisit le canal d’un fichier stéréo&#xa0;: 1 (par défaut), 2 ou mix (moyenne
des deux).
Options&#xa0;: --name NAME (un seul fichier), --fade, --fit, --level peak|energy|loudness,
--channel 1|2|mix, --no-verify, --quiet. --level loudness règle les points pour que la phrase
Drive jouée à travers eux sonne à -18 LUFS.</translation>
    </message>
    <message>
        <source>write a guitar phrase played through an IR to a WAV file</source>
        <translation>écrire dans un fichier WAV une phrase de guitare jouée à travers une IR</translation>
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
        <translation>Écrit une fois ce que joue Lecture dans la fenêtre&#xa0;: la phrase convoluée depuis le silence
avec les 512 points que l’appareil recevrait (mis en forme par --fade, --fit, --level et
--channel comme pour load-ir), ou avec --whole avec le fichier entier porté à 44100 Hz en
gardant ses valeurs d’échantillon&#x202f;; aussi long que la phrase, WAV mono 24 bits à 44100 Hz,
écrêté à pleine échelle. Il est égalisé à -18 LUFS pour l’écoute&#x202f;; --no-match garde le niveau
brut. --phrase drive (par défaut) ou clean choisit une phrase intégrée&#x202f;; --input DI.wav joue
à la place un enregistrement (toute fréquence, stéréo mixé, ses 30 premières secondes).
Options&#xa0;: --fade, --fit, --level peak|energy|loudness, --channel 1|2|mix, --whole,
--phrase clean|drive, --input DI.wav, --no-match, -o OUT.wav.</translation>
    </message>
    <message>
        <source>play a guitar phrase through an IR on the sound output</source>
        <translation>jouer une phrase de guitare à travers une IR sur la sortie son</translation>
    </message>
    <message>
        <source>Plays what render would write, once, through the desktop&apos;s sound server; Ctrl+C stops
(status 7). Without a sound server or device it says so and ends with status 9.
Options: --fade, --fit, --level peak|energy|loudness, --channel 1|2|mix, --whole,
--phrase clean|drive, --input DI.wav, --no-match, --quiet.</source>
        <translation>Joue une fois ce que render écrirait, par le serveur de son du bureau&#x202f;; Ctrl+C l’arrête
(code de sortie 7). Sans serveur de son ni périphérique, il le dit et se termine avec le code 9.
Options&#xa0;: --fade, --fit, --level peak|energy|loudness, --channel 1|2|mix, --whole,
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
        <translation>Ne nécessite aucun appareil. Les rapports vont sur stdout, les refus sur stderr (code de
sortie 1 si un fichier est refusé).
--export OUT écrit les 512 points exactement tels qu’ils seraient envoyés (WAV mono
24 bits à 44100 Hz) dans OUT&#x202f;; avec plusieurs fichiers, OUT est un dossier existant, et
chaque fichier y reçoit son nom de base suivi de «&#xa0;.wav&#xa0;». Un fichier d’entrée n’est
jamais écrasé.
--json affiche à la place un tableau JSON, un objet par fichier (la page de manuel en
détaille les champs).
D’un fichier de plus de 10 s, seules les 10 premières secondes sont analysées (correspondance,
ajustement, attaque), et check le dit&#x202f;; les points envoyés sont les mêmes quelle que soit la durée.
sonie&#xa0;: est la sonie de la phrase Drive à travers les 512 points et à travers le fichier entier.
Options&#xa0;: --fade, --fit, --level peak|energy|loudness, --channel 1|2|mix, --export OUT, --json.</translation>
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
        <translation>Codes de sortie&#xa0;:
  0  terminé (et, si les noms ont été relus, ils correspondent)
  1  un fichier, une configuration ou un nom a été refusé&#xa0;: rien n’a été envoyé
  2  erreur d’utilisation (aussi&#xa0;: fenêtre demandée sans session graphique)
  3  aucun appareil trouvé, ou appareil trouvé mais impossible à ouvrir
  4  l’appareil est utilisé par un autre programme
  5  l’appareil a cessé de répondre, a été débranché, ou ses noms n’ont pas pu être lus
  6  envoyé, mais les noms relus ne correspondent pas à ceux envoyés
  7  interrompu (Ctrl+C, SIGTERM&#x202f;; un lot termine d’abord l’emplacement en cours)
  8  un fichier n’a pas pu être écrit&#x202f;; le précédent est conservé (le registre&#xa0;: rien n’a été envoyé)
  9  aucune sortie son (play&#xa0;: aucun serveur de son ni périphérique)</translation>
    </message>
    <message>
        <source>list, load-ir, load-amp, clear-ir, save-setup, restore-setup, rename, reload, history, undo, check, library, render, play, udev-rule or help</source>
        <translation>list, load-ir, load-amp, clear-ir, save-setup, restore-setup, rename, reload, history, undo, check, library, render, play, udev-rule ou help</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 Run “brindle --help” for the commands.</source>
        <translation>%1 Lancez «&#xa0;brindle --help&#xa0;» pour voir les commandes.</translation>
    </message>
    <message>
        <source>--completion takes bash, zsh or fish, not “%1”.</source>
        <translation>--completion attend bash, zsh ou fish, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>No command was given.</source>
        <translation>Aucune commande n’a été donnée.</translation>
    </message>
    <message>
        <source>help takes one command, such as “brindle help load-ir”.</source>
        <translation>help attend une seule commande, par exemple «&#xa0;brindle help load-ir&#xa0;».</translation>
    </message>
    <message>
        <source>--channel takes 1, 2 or mix, not “%1”.</source>
        <translation>--channel attend 1, 2 ou mix, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--export needs a file or a folder to write to.</source>
        <translation>--export attend un fichier ou un dossier où écrire.</translation>
    </message>
    <message>
        <source>list takes --long or --json, not both.</source>
        <translation>list accepte --long ou --json, pas les deux.</translation>
    </message>
    <message>
        <source>list takes no arguments.</source>
        <translation>list n’accepte aucun argument.</translation>
    </message>
    <message>
        <source>udev-rule takes --print or --install.</source>
        <translation>udev-rule attend --print ou --install.</translation>
    </message>
    <message>
        <source>“%1” is not a command.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une commande.</translation>
    </message>
    <message>
        <source>restore-setup takes --all or --changed-only, not both.</source>
        <translation>restore-setup prend --all ou --changed-only, pas les deux.</translation>
    </message>
    <message>
        <source>--level takes peak, energy or loudness, not “%1”.</source>
        <translation>--level attend peak, energy ou loudness, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--phrase takes clean or drive, not “%1”.</source>
        <translation>--phrase attend clean ou drive, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--input and --phrase cannot be used together.</source>
        <translation>--input et --phrase ne peuvent pas s’employer ensemble.</translation>
    </message>
    <message>
        <source>--input needs a recording to play.</source>
        <translation>--input demande un enregistrement à jouer.</translation>
    </message>
</context>
<context>
    <name>CommandText</name>
    <message>
        <source>The IR and AMP slot names could not be read from the unit; unplug the unit and connect it again to read them.</source>
        <translation>Les noms des emplacements IR et AMP n’ont pas pu être lus sur l’appareil&#x202f;; débranchez l’appareil et rebranchez-le pour les lire.</translation>
    </message>
    <message>
        <source>The %1 slot names could not be read from the unit; unplug the unit and connect it again to read them.</source>
        <translation>Les noms des emplacements %1 n’ont pas pu être lus sur l’appareil&#x202f;; débranchez l’appareil et rebranchez-le pour les lire.</translation>
    </message>
    <message>
        <source>The unit was removed.</source>
        <translation>L’appareil a été débranché.</translation>
    </message>
    <message>
        <source>Slot %1 was not loaded.</source>
        <translation>L’emplacement %1 n’a pas été chargé.</translation>
    </message>
    <message>
        <source>Loading %1 into slot %2, slot %3 of %4: waiting for the unit…</source>
        <translation>Chargement de %1 dans l’emplacement %2 (emplacement %3 sur %4)&#xa0;: en attente de l’appareil…</translation>
    </message>
    <message>
        <source>Slot %1 loaded: %2</source>
        <translation>Emplacement %1 chargé&#xa0;: %2</translation>
    </message>
    <message>
        <source>Reading the slot names back…</source>
        <translation>Relecture des noms des emplacements…</translation>
    </message>
    <message>
        <source>Slot %1 was not loaded: the unit stopped answering. It may hold part of the new data: load it again.</source>
        <translation>L’emplacement %1 n’a pas été chargé&#xa0;: l’appareil a cessé de répondre. Il contient peut-être une partie des nouvelles données&#xa0;: chargez-le de nouveau.</translation>
    </message>
    <message>
        <source>The upload could not be started.</source>
        <translation>Le chargement n’a pas pu démarrer.</translation>
    </message>
    <message>
        <source>Slot %1 cleared</source>
        <translation>Emplacement %1 effacé</translation>
    </message>
    <message>
        <source>The clearings were sent, but the IR slot names could not be read back to check them.</source>
        <translation>Les effacements ont été envoyés, mais les noms des emplacements IR n’ont pas pu être relus pour les vérifier.</translation>
    </message>
    <message>
        <source>Slot %1 was sent a clearing, but the unit still reads it as “%2”.</source>
        <translation>L’effacement de l’emplacement %1 a été envoyé, mais l’appareil l’indique toujours comme «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>No clearing could be sent to the unit.</source>
        <translation>Aucun effacement n’a pu être envoyé à l’appareil.</translation>
    </message>
    <message>
        <source>%1 (not read)</source>
        <translation>%1 (non lu)</translation>
    </message>
    <message numerus="yes">
        <source>The %n file(s) after it were not sent.</source>
        <translation>
            <numerusform>Le fichier suivant n’a pas été envoyé.</numerusform>
            <numerusform>Les %n fichiers suivants n’ont pas été envoyés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The clearing(s) of slot(s) %1 were sent but could not be checked.</source>
        <translation>
            <numerusform>L’effacement de l’emplacement %1 a été envoyé, mais n’a pas pu être vérifié.</numerusform>
            <numerusform>Les effacements des emplacements %1 ont été envoyés, mais n’ont pas pu être vérifiés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Slot(s) %1 were not cleared.</source>
        <translation>
            <numerusform>L’emplacement %1 n’a pas été effacé.</numerusform>
            <numerusform>Les emplacements %1 n’ont pas été effacés.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ConnectionWords</name>
    <message>
        <source>No unit found: connect the unit with its USB cable and try again.</source>
        <translation>Aucun appareil trouvé&#xa0;: branchez l’appareil avec son câble USB et réessayez.</translation>
    </message>
    <message>
        <source>Interrupted.</source>
        <translation>Interrompu.</translation>
    </message>
    <message>
        <source>Interrupted. %1</source>
        <translation>Interrompu. %1</translation>
    </message>
</context>
<context>
    <name>HandOverText</name>
    <message>
        <source>The Brindle window goes on with the work; its tables show how far it got.</source>
        <translation>La fenêtre de Brindle poursuit le travail&#x202f;; ses tableaux montrent où elle en est.</translation>
    </message>
    <message>
        <source>The Brindle window that holds the unit has not answered for %1 s; what it did is not known.</source>
        <translation>La fenêtre de Brindle qui utilise l’appareil n’a pas répondu depuis %1 s&#x202f;; on ne sait pas ce qu’elle a fait.</translation>
    </message>
    <message>
        <source>The Brindle window that holds the unit answered something this command line does not understand; what it did is not known.</source>
        <translation>La fenêtre de Brindle qui utilise l’appareil a répondu quelque chose que cette ligne de commande ne comprend pas&#x202f;; on ne sait pas ce qu’elle a fait.</translation>
    </message>
    <message>
        <source>The Brindle window that holds the unit closed before it had finished. Run “brindle list” to see what the slots hold.</source>
        <translation>La fenêtre de Brindle qui utilise l’appareil s’est fermée avant d’avoir terminé. Lancez «&#xa0;brindle list&#xa0;» pour voir le contenu des emplacements.</translation>
    </message>
</context>
<context>
    <name>HandedCommands</name>
    <message>
        <source>Stopped in the Brindle window. %1</source>
        <translation>Interrompu dans la fenêtre de Brindle. %1</translation>
    </message>
    <message>
        <source>The Brindle window quit after the slot it was loading; the names were not read back.</source>
        <translation>La fenêtre de Brindle s’est fermée après l’emplacement qu’elle chargeait&#x202f;; les noms n’ont pas été relus.</translation>
    </message>
</context>
<context>
    <name>LibraryIndex</name>
    <message>
        <source>The library cannot keep its index in %1 (the folder cannot be written): it works until Brindle ends, and is not kept.</source>
        <translation>La bibliothèque ne peut pas conserver son index dans %1 (le dossier n’est pas accessible en écriture)&#xa0;: elle fonctionne jusqu’à la fin de Brindle, sans être conservée.</translation>
    </message>
    <message>
        <source>The library&apos;s index could not be read; it was kept as %1 and is being rebuilt from its folders.</source>
        <translation>L’index de la bibliothèque n’a pas pu être lu&#xa0;; il a été conservé sous %1 et il est reconstruit à partir de ses dossiers.</translation>
    </message>
    <message>
        <source>The library&apos;s index %1 was written by a newer Brindle: this one cannot use it, and leaves it as it is.</source>
        <translation>L’index de la bibliothèque %1 a été écrit par un Brindle plus récent&#xa0;: celui-ci ne peut pas l’utiliser et le laisse tel quel.</translation>
    </message>
</context>
<context>
    <name>LibraryModel</name>
    <message>
        <source>%1 / %2 dB</source>
        <translation>%1 / %2&#xa0;dB</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>refusé</translation>
    </message>
    <message numerus="yes">
        <source>%1 Hz, %2-bit, %n ch</source>
        <translation>
            <numerusform>%1&#xa0;Hz, %2&#xa0;bits, %n&#xa0;canal</numerusform>
            <numerusform>%1&#xa0;Hz, %2&#xa0;bits, %n&#xa0;canaux</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1&#xa0;ms</translation>
    </message>
    <message>
        <source>…</source>
        <translation>…</translation>
    </message>
    <message>
        <source>%1 LUFS</source>
        <translation>%1&#xa0;LUFS</translation>
    </message>
    <message>
        <source>missing: its folder is not there</source>
        <translation>manquant&#xa0;: son dossier est absent</translation>
    </message>
    <message>
        <source>also at %1</source>
        <translation>aussi dans %1</translation>
    </message>
    <message>
        <source>RMS over 80 Hz–10 kHz / over 40–200 Hz, against the whole file</source>
        <translation>RMS sur 80&#xa0;Hz–10&#xa0;kHz / sur 40–200&#xa0;Hz, par rapport au fichier entier</translation>
    </message>
    <message>
        <source>Your own tags, separated by commas (the file&apos;s come with it)</source>
        <translation>Vos propres étiquettes, séparées par des virgules (celles du fichier viennent avec lui)</translation>
    </message>
    <message>
        <source>★</source>
        <translation>★</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Onset</source>
        <translation>Attaque</translation>
    </message>
    <message>
        <source>Match cut</source>
        <translation>Fidélité coupe</translation>
    </message>
    <message>
        <source>Match fit</source>
        <translation>Fidélité ajustement</translation>
    </message>
    <message>
        <source>Loudness</source>
        <translation>Sonie</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>In slot</source>
        <translation>Dans l’emplacement</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>Favourite (Ctrl+D)</source>
        <translation>Favori (Ctrl+D)</translation>
    </message>
</context>
<context>
    <name>LibraryText</name>
    <message>
        <source>%1/%2 dB</source>
        <translation>%1/%2&#xa0;dB</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>refusé&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 Hz, %2-bit, %n channel(s)</source>
        <translation>
            <numerusform>%1&#xa0;Hz, %2&#xa0;bits, %n&#xa0;canal</numerusform>
            <numerusform>%1&#xa0;Hz, %2&#xa0;bits, %n&#xa0;canaux</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1&#xa0;ms</translation>
    </message>
    <message>
        <source>onset %1 ms</source>
        <translation>attaque %1&#xa0;ms</translation>
    </message>
    <message>
        <source>cut %1</source>
        <translation>coupe %1</translation>
    </message>
    <message>
        <source>fit %1</source>
        <translation>ajustement %1</translation>
    </message>
    <message>
        <source>tags: %1</source>
        <translation>étiquettes&#xa0;: %1</translation>
    </message>
    <message>
        <source>favourite</source>
        <translation>favori</translation>
    </message>
    <message>
        <source>in slot %1</source>
        <translation>dans l’emplacement %1</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>manquant</translation>
    </message>
    <message>
        <source>Looking for WAV files…</source>
        <translation>Recherche des fichiers WAV…</translation>
    </message>
    <message>
        <source>Analysing %1 of %2 files…</source>
        <translation>Analyse de %1 fichiers sur %2…</translation>
    </message>
    <message>
        <source>Working out the fit: %1 of %2 files…</source>
        <translation>Calcul de l’ajustement&#xa0;: %1 fichiers sur %2…</translation>
    </message>
    <message>
        <source>%1 is not there: its files stay in the library, marked missing, until it comes back or is removed.</source>
        <translation>%1 est absent&#xa0;: ses fichiers restent dans la bibliothèque, marqués manquants, jusqu’à son retour ou son retrait.</translation>
    </message>
    <message>
        <source>The library&apos;s index could not be written: %1</source>
        <translation>L’index de la bibliothèque n’a pas pu être écrit&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Scanned: %n file(s), %1 new or changed, %2 gone.</source>
        <translation>
            <numerusform>Parcouru&#xa0;: %n fichier, %1 nouveaux ou modifiés, %2 disparus.</numerusform>
            <numerusform>Parcouru&#xa0;: %n fichiers, %1 nouveaux ou modifiés, %2 disparus.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Run “brindle help library” for more.</source>
        <translation>%1 Lancez «&#xa0;brindle help library&#xa0;» pour en savoir plus.</translation>
    </message>
    <message>
        <source>library add needs at least one folder.</source>
        <translation>library add attend au moins un dossier.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 n’est pas un dossier.</translation>
    </message>
    <message>
        <source>Added %1</source>
        <translation>Ajouté&#xa0;: %1</translation>
    </message>
    <message>
        <source>library remove takes one folder.</source>
        <translation>library remove prend un seul dossier.</translation>
    </message>
    <message>
        <source>%1 is not one of the library&apos;s folders.</source>
        <translation>%1 ne fait pas partie des dossiers de la bibliothèque.</translation>
    </message>
    <message>
        <source>Removed %1</source>
        <translation>Retiré&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 is not in the library: add its folder with “brindle library add”.</source>
        <translation>%1 n’est pas dans la bibliothèque&#xa0;: ajoutez son dossier avec «&#xa0;brindle library add&#xa0;».</translation>
    </message>
    <message>
        <source>library tag takes a file and at least one tag.</source>
        <translation>library tag prend un fichier et au moins une étiquette.</translation>
    </message>
    <message>
        <source>library untag takes a file and at least one tag.</source>
        <translation>library untag prend un fichier et au moins une étiquette.</translation>
    </message>
    <message>
        <source>A tag cannot be empty or hold a line break.</source>
        <translation>Une étiquette ne peut être ni vide ni contenir de saut de ligne.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>library favourite takes one file.</source>
        <translation>library favourite prend un seul fichier.</translation>
    </message>
    <message>
        <source>%1 is no longer a favourite.</source>
        <translation>%1 n’est plus un favori.</translation>
    </message>
    <message>
        <source>%1 is a favourite.</source>
        <translation>%1 est un favori.</translation>
    </message>
    <message>
        <source>library needs an action: add, remove, scan, list, tag, untag or favourite.</source>
        <translation>library attend une action&#xa0;: add, remove, scan, list, tag, untag ou favourite.</translation>
    </message>
    <message>
        <source>“%1” is not an action of library.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une action de library.</translation>
    </message>
    <message>
        <source>--json, --search, --tag, --favourites and --refused belong to library list.</source>
        <translation>--json, --search, --tag, --favourites et --refused vont avec library list.</translation>
    </message>
    <message>
        <source>--off belongs to library favourite.</source>
        <translation>--off va avec library favourite.</translation>
    </message>
    <message>
        <source>library scan takes no arguments.</source>
        <translation>library scan ne prend pas d’argument.</translation>
    </message>
    <message>
        <source>library list takes no arguments: narrow it with --search, --tag, --favourites or --refused.</source>
        <translation>library list ne prend pas d’argument&#xa0;: restreignez-la avec --search, --tag, --favourites ou --refused.</translation>
    </message>
</context>
<context>
    <name>LibraryWindow</name>
    <message>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>Search names, folders and tags</source>
        <translation>Chercher dans les noms, dossiers et étiquettes</translation>
    </message>
    <message>
        <source>&amp;Favourites only</source>
        <translation>&amp;Favoris seulement</translation>
    </message>
    <message>
        <source>&amp;Refused</source>
        <translation>&amp;Refusés</translation>
    </message>
    <message>
        <source>Only the files that cannot be loaded, with the reason</source>
        <translation>Seulement les fichiers qui ne peuvent pas être chargés, avec la raison</translation>
    </message>
    <message>
        <source>&amp;Add folder…</source>
        <translation>A&amp;jouter un dossier…</translation>
    </message>
    <message>
        <source>Re&amp;move folder…</source>
        <translation>Re&amp;tirer un dossier…</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>I&amp;nterrompre</translation>
    </message>
    <message>
        <source>The tags could not be kept: %1</source>
        <translation>Les étiquettes n’ont pas pu être conservées&#xa0;: %1</translation>
    </message>
    <message>
        <source>The star could not be kept: %1</source>
        <translation>L’étoile n’a pas pu être conservée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Add a folder of IR files</source>
        <translation>Ajouter un dossier de fichiers IR</translation>
    </message>
    <message>
        <source>The folder could not be added: %1</source>
        <translation>Le dossier n’a pas pu être ajouté&#xa0;: %1</translation>
    </message>
    <message>
        <source>No folder has been added yet.</source>
        <translation>Aucun dossier n’a encore été ajouté.</translation>
    </message>
    <message>
        <source>Remove a folder</source>
        <translation>Retirer un dossier</translation>
    </message>
    <message>
        <source>Folder to take out of the library (its files stay on the disk):</source>
        <translation>Dossier à retirer de la bibliothèque (ses fichiers restent sur le disque)&#xa0;:</translation>
    </message>
    <message>
        <source>The folder could not be removed: %1</source>
        <translation>Le dossier n’a pas pu être retiré&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 was taken out of the library.</source>
        <translation>%1 a été retiré de la bibliothèque.</translation>
    </message>
    <message>
        <source>Looking for WAV files…</source>
        <translation>Recherche des fichiers WAV…</translation>
    </message>
    <message>
        <source>Analysing %v of %m files</source>
        <translation>Analyse de %v fichiers sur %m</translation>
    </message>
    <message>
        <source>Working out the fit: %v of %m files</source>
        <translation>Calcul de l’ajustement&#xa0;: %v fichiers sur %m</translation>
    </message>
    <message>
        <source>Stopped: the files not analysed yet are looked at by the next scan.</source>
        <translation>Interrompu&#xa0;: les fichiers pas encore analysés le seront au prochain parcours.</translation>
    </message>
    <message>
        <source>%1 is not there: its files stay, marked missing, until it comes back or is removed.</source>
        <translation>%1 est absent&#xa0;: ses fichiers restent, marqués manquants, jusqu’à son retour ou son retrait.</translation>
    </message>
    <message>
        <source>The library&apos;s index could not be written: %1</source>
        <translation>L’index de la bibliothèque n’a pas pu être écrit&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) in the library.</source>
        <translation>
            <numerusform>%n fichier dans la bibliothèque.</numerusform>
            <numerusform>%n fichiers dans la bibliothèque.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be played: %2</source>
        <translation>%1 ne peut pas être écouté&#xa0;: %2</translation>
    </message>
    <message>
        <source>Playing %1 (Space stops)</source>
        <translation>Lecture de %1 (Espace l’arrête)</translation>
    </message>
    <message>
        <source>No sound output: %1.</source>
        <translation>Aucune sortie son&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>ListenPanel</name>
    <message>
        <source>Listen</source>
        <translation>Écoute</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Play a guitar phrase through the IR, looped (Space)</source>
        <translation>Jouer en boucle une phrase de guitare à travers l’IR (Espace)</translation>
    </message>
    <message>
        <source>A: Whole file</source>
        <translation>A&#xa0;: Fichier entier</translation>
    </message>
    <message>
        <source>The chosen channel of the whole file, at 44100 Hz (A)</source>
        <translation>Le canal choisi du fichier entier, à 44100 Hz (A)</translation>
    </message>
    <message>
        <source>B: What the unit plays</source>
        <translation>B&#xa0;: Ce que joue l’appareil</translation>
    </message>
    <message>
        <source>The 512 points with the shaping chosen (B)</source>
        <translation>Les 512 points avec la mise en forme choisie (B)</translation>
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
        <translation>Votre propre enregistrement…</translation>
    </message>
    <message>
        <source>Plucked strings, as a DI gives them</source>
        <translation>Cordes pincées, telles qu’un signal DI les donne</translation>
    </message>
    <message>
        <source>Power chords through a small amplifier stage</source>
        <translation>Accords de puissance à travers un petit étage d’amplification</translation>
    </message>
    <message>
        <source>A WAV recording of your DI or amp output (its first 30 s)</source>
        <translation>Un enregistrement WAV de votre signal DI ou de la sortie de votre ampli (ses 30 premières secondes)</translation>
    </message>
    <message>
        <source>Your own recording</source>
        <translation>Votre propre enregistrement</translation>
    </message>
    <message>
        <source>WAV files (*.wav *.WAV *.Wav)</source>
        <translation>Fichiers WAV (*.wav *.WAV *.Wav)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No sound output: %1.</source>
        <translation>Aucune sortie son&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Ph&amp;rase:</source>
        <translation>Ph&amp;rase&#xa0;:</translation>
    </message>
    <message>
        <source>What the slot holds now, as this computer&apos;s record knows it (C)</source>
        <translation>Ce que l’emplacement contient maintenant, selon le registre de cet ordinateur (C)</translation>
    </message>
    <message>
        <source>C: Slot %1 now</source>
        <translation>C&#xa0;: Emplacement %1 actuel</translation>
    </message>
</context>
<context>
    <name>ListeningText</name>
    <message>
        <source>the 512 points play as loud as the whole file; matched for listening</source>
        <translation>les 512 points sonnent aussi fort que le fichier entier&#x202f;; égalisés pour l’écoute</translation>
    </message>
    <message>
        <source>the 512 points play %1 LU quieter; matched for listening</source>
        <translation>les 512 points sonnent %1 LU moins fort&#x202f;; égalisés pour l’écoute</translation>
    </message>
    <message>
        <source>the 512 points play %1 LU louder; matched for listening</source>
        <translation>les 512 points sonnent %1 LU plus fort&#x202f;; égalisés pour l’écoute</translation>
    </message>
    <message>
        <source>“%1” could not be written: %2.</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas pu être écrit&#xa0;: %2.</translation>
    </message>
    <message>
        <source>This is an internal IR file, not a recording.</source>
        <translation>Ceci est un fichier IR interne, pas un enregistrement.</translation>
    </message>
    <message>
        <source>Brindle plays recordings at 8000 to 384000 Hz, and this one is at %1 Hz.</source>
        <translation>Brindle joue les enregistrements de 8000 à 384000 Hz, et celui-ci est à %1 Hz.</translation>
    </message>
    <message>
        <source>This recording holds no sound Brindle can play.</source>
        <translation>Cet enregistrement ne contient aucun son que Brindle puisse jouer.</translation>
    </message>
    <message>
        <source>This recording could not be converted to 44100 Hz.</source>
        <translation>Cet enregistrement n’a pas pu être converti à 44100 Hz.</translation>
    </message>
</context>
<context>
    <name>LoadDataWindowController</name>
    <message>
        <source>Reading slot names from the unit…</source>
        <translation>Lecture des noms des emplacements sur l’appareil…</translation>
    </message>
    <message>
        <source>Loading progress</source>
        <translation>Progression du chargement</translation>
    </message>
    <message>
        <source>Waiting for the unit…</source>
        <translation>En attente de l’appareil…</translation>
    </message>
</context>
<context>
    <name>LoadWords</name>
    <message>
        <source>Slot %1 may hold part of the new data: load it again.</source>
        <translation>L’emplacement %1 contient peut-être une partie des nouvelles données&#xa0;: chargez-le de nouveau.</translation>
    </message>
    <message>
        <source> Nothing was sent.</source>
        <translation> Rien n’a été envoyé.</translation>
    </message>
    <message>
        <source>%1: the whole file could not be converted to 44100 Hz for the fit.</source>
        <translation>%1&#xa0;: le fichier entier n’a pas pu être converti à 44100 Hz pour l’ajustement.</translation>
    </message>
    <message>
        <source>Nothing was sent.</source>
        <translation>Rien n’a été envoyé.</translation>
    </message>
    <message>
        <source>%1 needs a slot and at least one file. Run “brindle help %1” for more.</source>
        <translation>%1 attend un emplacement et au moins un fichier. Lancez «&#xa0;brindle help %1&#xa0;» pour en savoir plus.</translation>
    </message>
    <message>
        <source>--name names a single file; %1 were given.</source>
        <translation>--name ne nomme qu’un seul fichier&#x202f;; %1 ont été donnés.</translation>
    </message>
    <message>
        <source>The name “%1” is empty once its spaces are trimmed: give the slot a name of 1 to 10 characters. Nothing was sent.</source>
        <translation>Le nom «&#xa0;%1&#xa0;» est vide une fois ses espaces retirés&#xa0;: donnez à l’emplacement un nom de 1 à 10 caractères. Rien n’a été envoyé.</translation>
    </message>
    <message>
        <source>Interrupted: slot %1, the last, is finished first. Press Ctrl+C again to end at once.</source>
        <translation>Interrompu&#xa0;: l’emplacement %1, le dernier, est d’abord terminé. Appuyez de nouveau sur Ctrl+C pour arrêter immédiatement.</translation>
    </message>
    <message>
        <source>Interrupted: slot %1 is finished first; %2 will not be sent. Press Ctrl+C again to end at once.</source>
        <translation>Interrompu&#xa0;: l’emplacement %1 est d’abord terminé&#x202f;; ce qui suit ne sera pas envoyé&#xa0;: %2. Appuyez de nouveau sur Ctrl+C pour arrêter immédiatement.</translation>
    </message>
    <message>
        <source>Interrupted. Every file was sent; the names were not read back.</source>
        <translation>Interrompu. Chaque fichier a été envoyé&#x202f;; les noms n’ont pas été relus.</translation>
    </message>
    <message>
        <source>Interrupted. %1</source>
        <translation>Interrompu. %1</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was sent: %n of the %1 files were refused.</source>
        <translation>
            <numerusform>Rien n’a été envoyé&#xa0;: %n fichier sur %1 a été refusé.</numerusform>
            <numerusform>Rien n’a été envoyé&#xa0;: %n fichiers sur %1 ont été refusés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 files do not fit from slot %2 on: only %n slot(s) are left.</source>
        <translation>
            <numerusform>%1 fichiers ne tiennent pas à partir de l’emplacement %2&#xa0;: il ne reste qu’un emplacement.</numerusform>
            <numerusform>%1 fichiers ne tiennent pas à partir de l’emplacement %2&#xa0;: il ne reste que %n emplacements.</numerusform>
        </translation>
    </message>
    <message>
        <source>It is an amp model: load it with load-amp.</source>
        <translation>C’est un modèle d’ampli&#xa0;: chargez-le avec load-amp.</translation>
    </message>
    <message>
        <source>It is an impulse response: load it with load-ir.</source>
        <translation>C’est une réponse impulsionnelle&#xa0;: chargez-la avec load-ir.</translation>
    </message>
</context>
<context>
    <name>LockText</name>
    <message>
        <source>Brindle cannot tell whether another program uses the unit: its lock file %1 cannot be locked (%2).</source>
        <translation>Brindle ne peut pas savoir si un autre programme utilise l’appareil&#xa0;: son fichier de verrou %1 ne peut pas être verrouillé (%2).</translation>
    </message>
    <message>
        <source>Brindle cannot tell whether another program uses the unit: its lock file %1 cannot be opened (%2).</source>
        <translation>Brindle ne peut pas savoir si un autre programme utilise l’appareil&#xa0;: son fichier de verrou %1 ne peut pas être ouvert (%2).</translation>
    </message>
    <message>
        <source>The unit is in use by a Brindle command (process %1).</source>
        <translation>L’appareil est utilisé par une commande Brindle (processus %1).</translation>
    </message>
    <message>
        <source>The unit is in use by Brindle (process %1).</source>
        <translation>L’appareil est utilisé par Brindle (processus %1).</translation>
    </message>
    <message>
        <source>Close it, or try again when it has finished.</source>
        <translation>Fermez-la, ou réessayez quand elle aura terminé.</translation>
    </message>
    <message>
        <source>Try again when it has finished.</source>
        <translation>Réessayez quand elle aura terminé.</translation>
    </message>
    <message>
        <source>Close it or use its window.</source>
        <translation>Fermez-le ou utilisez sa fenêtre.</translation>
    </message>
    <message>
        <source>Brindle cannot tell whether another program uses the unit: %1.</source>
        <translation>Brindle ne peut pas savoir si un autre programme utilise l’appareil&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The unit is in use by another program.</source>
        <translation>L’appareil est utilisé par un autre programme.</translation>
    </message>
    <message>
        <source>The unit is in use by another program (process %1).</source>
        <translation>L’appareil est utilisé par un autre programme (processus %1).</translation>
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
        <translation>Emplacements I&amp;R 27–36</translation>
    </message>
    <message>
        <source>A&amp;MP slots 56–65</source>
        <translation>Emplacements A&amp;MP 56–65</translation>
    </message>
    <message>
        <source>IR slots</source>
        <translation>Emplacements IR</translation>
    </message>
    <message>
        <source>AMP slots</source>
        <translation>Emplacements AMP</translation>
    </message>
    <message>
        <source>&amp;Load IR…</source>
        <translation>Charger une &amp;IR…</translation>
    </message>
    <message>
        <source>Load a WAV impulse response into the selected IR slot</source>
        <translation>Charger une réponse impulsionnelle WAV dans l’emplacement IR sélectionné</translation>
    </message>
    <message>
        <source>&amp;Clear slot</source>
        <translation>&amp;Effacer l’emplacement</translation>
    </message>
    <message>
        <source>Clear the selected IR slot</source>
        <translation>Effacer l’emplacement IR sélectionné</translation>
    </message>
    <message>
        <source>Load &amp;AMP…</source>
        <translation>Charger un &amp;AMP…</translation>
    </message>
    <message>
        <source>Load an amplifier model file into the selected AMP slot</source>
        <translation>Charger un fichier de modèle d’ampli dans l’emplacement AMP sélectionné</translation>
    </message>
    <message>
        <source>Show the &amp;preview before loading</source>
        <translation>Afficher l’a&amp;perçu avant le chargement</translation>
    </message>
    <message>
        <source>Before anything is sent, show what the unit will get and let the slot name be changed</source>
        <translation>Avant tout envoi, montrer ce que l’appareil va recevoir et permettre de modifier le nom de l’emplacement</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>I&amp;nterrompre</translation>
    </message>
    <message>
        <source>Finish the slot being loaded and send none of the files after it</source>
        <translation>Terminer l’emplacement en cours de chargement et n’envoyer aucun des fichiers suivants</translation>
    </message>
    <message>
        <source>Stop the IR batch</source>
        <translation>Interrompre le lot IR</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>Interr&amp;ompre</translation>
    </message>
    <message>
        <source>Stop the AMP batch</source>
        <translation>Interrompre le lot AMP</translation>
    </message>
    <message>
        <source>Li&amp;brary…</source>
        <translation>&amp;Bibliothèque…</translation>
    </message>
    <message>
        <source>Find an IR among your folders, hear it and load it into the selected IR slot (Ctrl+L)</source>
        <translation>Trouver une IR dans vos dossiers, l’écouter et la charger dans l’emplacement IR choisi (Ctrl+L)</translation>
    </message>
</context>
<context>
    <name>MarkWords</name>
    <message>
        <source> (loading…)</source>
        <translation> (chargement…)</translation>
    </message>
    <message>
        <source> (clearing…)</source>
        <translation> (effacement…)</translation>
    </message>
    <message>
        <source> (incomplete: load it again)</source>
        <translation> (incomplet&#xa0;: à recharger)</translation>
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
        <translation>RMS, 1/6 d’octave, par rapport au fichier entier à 44100 Hz</translation>
    </message>
</context>
<context>
    <name>OptionHelp</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Print the shell completion script for bash, zsh or fish and exit.</source>
        <translation>Afficher le script de complétion du shell pour bash, zsh ou fish et quitter.</translation>
    </message>
    <message>
        <source>No progress lines while loading.</source>
        <translation>Aucune ligne de progression pendant le chargement.</translation>
    </message>
    <message>
        <source>The slot name for a single file (at most 10 characters).</source>
        <translation>Le nom de l’emplacement pour un seul fichier (10 caractères au plus).</translation>
    </message>
    <message>
        <source>load-ir: fade out the last 64 of the 512 points.</source>
        <translation>load-ir&#xa0;: appliquer un fondu sur les 64 derniers des 512 points.</translation>
    </message>
    <message>
        <source>load-ir, check: fit the whole IR into the 512 points (minimum phase and a fit of its smoothed response).</source>
        <translation>load-ir, check&#xa0;: ajuster l’IR entière dans les 512 points (phase minimale et ajustement de sa réponse lissée).</translation>
    </message>
    <message>
        <source>load-ir, check: the channel of a stereo file: 1 (the default), 2 or mix.</source>
        <translation>load-ir, check&#xa0;: le canal d’un fichier stéréo&#xa0;: 1 (par défaut), 2 ou mix.</translation>
    </message>
    <message>
        <source>check: write the 512 points as sent to a WAV file (a folder for several files).</source>
        <translation>check&#xa0;: écrire les 512 points tels qu’envoyés dans un fichier WAV (un dossier pour plusieurs fichiers).</translation>
    </message>
    <message>
        <source>Do not read the names back after loading.</source>
        <translation>Ne pas relire les noms après le chargement.</translation>
    </message>
    <message>
        <source>save-setup: keep the source files in the setup.</source>
        <translation>save-setup&#xa0;: conserver les fichiers source dans la configuration.</translation>
    </message>
    <message>
        <source>restore-setup: print the plan, send nothing.</source>
        <translation>restore-setup&#xa0;: afficher le plan, ne rien envoyer.</translation>
    </message>
    <message>
        <source>list: start with the unit&apos;s identity and add each slot&apos;s source file and date.</source>
        <translation>list&#xa0;: commencer par l’identité de l’appareil et ajouter le fichier source et la date de chaque emplacement.</translation>
    </message>
    <message>
        <source>udev-rule: print the rule (the default).</source>
        <translation>udev-rule&#xa0;: afficher la règle (par défaut).</translation>
    </message>
    <message>
        <source>udev-rule: install the rule (as root).</source>
        <translation>udev-rule&#xa0;: installer la règle (en tant que root).</translation>
    </message>
    <message>
        <source>--export belongs to check.</source>
        <translation>--export ne s’emploie qu’avec check.</translation>
    </message>
    <message>
        <source>--print and --install belong to udev-rule.</source>
        <translation>--print et --install ne s’emploient qu’avec udev-rule.</translation>
    </message>
    <message>
        <source>--name belongs to load-ir and load-amp.</source>
        <translation>--name ne s’emploie qu’avec load-ir et load-amp.</translation>
    </message>
    <message>
        <source>--with-originals belongs to save-setup.</source>
        <translation>--with-originals ne s’emploie qu’avec save-setup.</translation>
    </message>
    <message>
        <source>--dry-run belongs to restore-setup.</source>
        <translation>--dry-run ne s’emploie qu’avec restore-setup.</translation>
    </message>
    <message>
        <source>--all belongs to restore-setup.</source>
        <translation>--all ne s’emploie qu’avec restore-setup.</translation>
    </message>
    <message>
        <source>--long belongs to list.</source>
        <translation>--long ne s’emploie qu’avec list.</translation>
    </message>
    <message>
        <source>restore-setup: load every slot of the setup (as without it).</source>
        <translation>restore-setup&#xa0;: charger tous les emplacements de la configuration (comme sans cette option).</translation>
    </message>
    <message>
        <source>restore-setup: skip the slots whose recorded content and name match.</source>
        <translation>restore-setup&#xa0;: ignorer les emplacements dont le contenu enregistré et le nom correspondent.</translation>
    </message>
    <message>
        <source>--no-verify belongs to load-ir, load-amp, restore-setup, rename, reload and undo.</source>
        <translation>--no-verify ne s’emploie qu’avec load-ir, load-amp, restore-setup, rename, reload et undo.</translation>
    </message>
    <message>
        <source>--changed-only belongs to restore-setup.</source>
        <translation>--changed-only ne s’emploie qu’avec restore-setup.</translation>
    </message>
    <message>
        <source>list, check, library list: print a JSON array.</source>
        <translation>list, check, library list&#xa0;: afficher un tableau JSON.</translation>
    </message>
    <message>
        <source>library list: only files whose name, folder or tags hold every word of TEXT.</source>
        <translation>library list&#xa0;: seulement les fichiers dont le nom, le dossier ou les étiquettes contiennent chaque mot de TEXT.</translation>
    </message>
    <message>
        <source>library list: only files with the tag TAG.</source>
        <translation>library list&#xa0;: seulement les fichiers portant l’étiquette TAG.</translation>
    </message>
    <message>
        <source>library list: only favourites.</source>
        <translation>library list&#xa0;: seulement les favoris.</translation>
    </message>
    <message>
        <source>library list: only files that are not usable IRs, with the reason.</source>
        <translation>library list&#xa0;: seulement les fichiers qui ne sont pas des IR utilisables, avec la raison.</translation>
    </message>
    <message>
        <source>library favourite: no longer a favourite.</source>
        <translation>library favourite&#xa0;: n’est plus un favori.</translation>
    </message>
    <message>
        <source>--json belongs to list, check and library list.</source>
        <translation>--json va avec list, check et library list.</translation>
    </message>
    <message>
        <source>--search, --tag, --favourites, --refused and --off belong to library.</source>
        <translation>--search, --tag, --favourites, --refused et --off vont avec library.</translation>
    </message>
    <message>
        <source>load-ir, check, render, play: level the points: peak (-1 dBFS), energy, or loudness (the Drive phrase at -18 LUFS).</source>
        <translation>load-ir, check, render, play&#xa0;: régler le niveau des points&#xa0;: peak (-1 dBFS), energy ou loudness (la phrase Drive à -18 LUFS).</translation>
    </message>
    <message>
        <source>render, play: play through the whole file instead of the 512 points.</source>
        <translation>render, play&#xa0;: jouer à travers le fichier entier au lieu des 512 points.</translation>
    </message>
    <message>
        <source>render, play: the built-in phrase to play: drive (the default) or clean.</source>
        <translation>render, play&#xa0;: la phrase intégrée à jouer&#xa0;: drive (par défaut) ou clean.</translation>
    </message>
    <message>
        <source>render, play: play this recording instead of a built-in phrase.</source>
        <translation>render, play&#xa0;: jouer cet enregistrement au lieu d’une phrase intégrée.</translation>
    </message>
    <message>
        <source>render, play: keep the raw level instead of matching it to -18 LUFS.</source>
        <translation>render, play&#xa0;: garder le niveau brut au lieu de l’égaliser à -18 LUFS.</translation>
    </message>
    <message>
        <source>render: the WAV file to write.</source>
        <translation>render&#xa0;: le fichier WAV à écrire.</translation>
    </message>
    <message>
        <source>--fade, --fit and --level belong to load-ir, check, render and play.</source>
        <translation>--fade, --fit et --level ne s’emploient qu’avec load-ir, check, render et play.</translation>
    </message>
    <message>
        <source>--channel belongs to load-ir, check, render and play.</source>
        <translation>--channel ne s’emploie qu’avec load-ir, check, render et play.</translation>
    </message>
    <message>
        <source>--whole, --phrase, --input and --no-match belong to render and play.</source>
        <translation>--whole, --phrase, --input et --no-match ne s’emploient qu’avec render et play.</translation>
    </message>
    <message>
        <source>-o belongs to render.</source>
        <translation>-o ne s’emploie qu’avec render.</translation>
    </message>
</context>
<context>
    <name>Placeholder</name>
    <message>
        <source>SLOT</source>
        <translation>EMPLACEMENT</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOM</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>SORTIE</translation>
    </message>
    <message>
        <source>COMMAND</source>
        <translation>COMMANDE</translation>
    </message>
</context>
<context>
    <name>PlanText</name>
    <message>
        <source>(not read)</source>
        <translation>(non lu)</translation>
    </message>
    <message>
        <source>%1 load %2 -&gt; %3</source>
        <translation>%1 charger %2 -&gt; %3</translation>
    </message>
    <message>
        <source>%1 skip %2 (the setup does not hold this slot&apos;s data)</source>
        <translation>%1 ignorer %2 (la configuration ne contient pas les données de cet emplacement)</translation>
    </message>
    <message>
        <source>%1 skip %2 (same name; content not checked)</source>
        <translation>%1 ignorer %2 (même nom&#x202f;; contenu non vérifié)</translation>
    </message>
</context>
<context>
    <name>PlayerText</name>
    <message>
        <source>no sound server is running</source>
        <translation>aucun serveur de son n’est lancé</translation>
    </message>
    <message>
        <source>the sound server refused the output (%1)</source>
        <translation>le serveur de son a refusé la sortie (%1)</translation>
    </message>
    <message>
        <source>the sound output went away (%1)</source>
        <translation>la sortie son a disparu (%1)</translation>
    </message>
</context>
<context>
    <name>PlotWidget</name>
    <message>
        <source>%1 from %2 to %3 against %4 from %5 to %6; curves: %7</source>
        <translation>%1 de %2 à %3 en fonction de %4 de %5 à %6&#x202f;; courbes&#xa0;: %7</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <translation>Temps (ms)</translation>
    </message>
    <message>
        <source>Amplitude (FS)</source>
        <translation>Amplitude (FS)</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Fréquence (Hz)</translation>
    </message>
    <message>
        <source>Level (dB)</source>
        <translation>Niveau (dB)</translation>
    </message>
</context>
<context>
    <name>PreparedText</name>
    <message>
        <source>This file is silent.</source>
        <translation>Ce fichier est silencieux.</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>internal IR file, %1 bytes</source>
        <translation>fichier IR interne, %1 octets</translation>
    </message>
    <message>
        <source>%1-bit float</source>
        <translation>%1 bits flottants</translation>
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
        <translation>la totalité des %1 ms, %2, ajustée dans 512 points de 24 bits à 44100 Hz</translation>
    </message>
    <message>
        <source>warning: the 512 points are silent; the unit will play nothing with this IR.</source>
        <translation>attention&#xa0;: les 512 points sont silencieux&#x202f;; l’appareil ne jouera rien avec cette IR.</translation>
    </message>
    <message>
        <source>warning: the 512 points peak at −%1 dBFS; the unit will play this IR very quietly.</source>
        <translation>attention&#xa0;: les 512 points culminent à −%1 dBFS&#x202f;; l’appareil jouera cette IR très faiblement.</translation>
    </message>
    <message>
        <source>“%1” could not be written: %2.</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas pu être écrit&#xa0;: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s)</source>
        <translation>
            <numerusform>%n canal</numerusform>
            <numerusform>%n canaux</numerusform>
        </translation>
    </message>
    <message>
        <source>the first %1 s of %2, fitted into 512 points of 24 bits at 44100 Hz</source>
        <translation>les %1 premières secondes, %2, ajustées dans 512 points de 24 bits à 44100 Hz</translation>
    </message>
    <message>
        <source>keeps the tone of the first %1 s; its room and tail beyond %2 ms cannot be kept</source>
        <translation>conserve le timbre des %1 premières secondes&#x202f;; la pièce et la queue au-delà de %2 ms ne peuvent pas être conservées</translation>
    </message>
    <message>
        <source>keeps the tone of the whole %1 ms; its room and tail beyond %2 ms cannot be kept</source>
        <translation>conserve le timbre de la totalité des %1 ms&#x202f;; la pièce et la queue au-delà de %2 ms ne peuvent pas être conservées</translation>
    </message>
    <message>
        <source>the first %1 s of %2 s were used</source>
        <translation>les %1 premières secondes sur %2 s ont été utilisées</translation>
    </message>
    <message>
        <source>how far the 512 points are from the whole file, in dB: lower is closer</source>
        <translation>l’écart entre les 512 points et le fichier entier, en dB&#xa0;: plus il est faible, plus c’est fidèle</translation>
    </message>
    <message>
        <source>The sound starts at %1 ms, after the first %2 ms: the points keep none of it. Use Fit the whole IR, or trim the file.</source>
        <translation>Le son commence à %1 ms, après les %2 premières ms&#xa0;: les points n’en gardent rien. Utilisez «&#xa0;Ajuster l’IR entière&#xa0;» ou raccourcissez le fichier.</translation>
    </message>
    <message>
        <source>The sound starts at %1 ms, after the first %2 ms: the points keep none of it. Use --fit, or trim the file.</source>
        <translation>Le son commence à %1 ms, après les %2 premières ms&#xa0;: les points n’en gardent rien. Utilisez --fit ou raccourcissez le fichier.</translation>
    </message>
    <message>
        <source>The sound starts at %1 ms; the first %2 ms keep only %3 ms of it: use Fit the whole IR, or trim the file.</source>
        <translation>Le son commence à %1 ms&#x202f;; les %2 premières ms n’en gardent que %3 ms&#xa0;: utilisez «&#xa0;Ajuster l’IR entière&#xa0;» ou raccourcissez le fichier.</translation>
    </message>
    <message>
        <source>The sound starts at %1 ms; the first %2 ms keep only %3 ms of it: use --fit, or trim the file.</source>
        <translation>Le son commence à %1 ms&#x202f;; les %2 premières ms n’en gardent que %3 ms&#xa0;: utilisez --fit ou raccourcissez le fichier.</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>100 % of the file&apos;s energy</source>
        <translation>100&#xa0;% de l’énergie du fichier</translation>
    </message>
    <message>
        <source>%1 of the file&apos;s energy (the rest comes after %2 ms and is cut off)</source>
        <translation>%1 de l’énergie du fichier (le reste vient après %2 ms et est coupé)</translation>
    </message>
    <message>
        <source>%1, now %2</source>
        <translation>%1, actuellement %2</translation>
    </message>
    <message>
        <source>%1 Hz, %2 bits, %3, %4 ms</source>
        <translation>%1 Hz, %2 bits, %3, %4 ms</translation>
    </message>
    <message>
        <source>Converted from %1 Hz to 44100 Hz, this IR plays about %2 dB quieter than at its own rate: Brindle keeps the sample values, and fewer of them cover the same time. “Level” (peak or energy) evens it out.</source>
        <translation>Convertie de %1 Hz à 44100 Hz, cette IR sonne environ %2 dB moins fort qu’à sa propre fréquence d’échantillonnage&#xa0;: Brindle conserve les valeurs des échantillons, et il en faut moins pour couvrir la même durée. «&#xa0;Niveau&#xa0;» (crête ou énergie) compense l’écart.</translation>
    </message>
    <message>
        <source>Converted from %1 Hz to 44100 Hz, this IR plays about %2 dB louder than at its own rate: Brindle keeps the sample values, and more of them cover the same time. “Level” (peak or energy) evens it out.</source>
        <translation>Convertie de %1 Hz à 44100 Hz, cette IR sonne environ %2 dB plus fort qu’à sa propre fréquence d’échantillonnage&#xa0;: Brindle conserve les valeurs des échantillons, et il en faut davantage pour couvrir la même durée. «&#xa0;Niveau&#xa0;» (crête ou énergie) compense l’écart.</translation>
    </message>
    <message>
        <source>Load %1 files</source>
        <translation>Charger %1 fichiers</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Load %1 into slot %2</source>
        <translation>Charger %1 dans l’emplacement %2</translation>
    </message>
    <message>
        <source>Load these %1 files into the unit?</source>
        <translation>Charger ces %1 fichiers dans l’appareil&#x202f;?</translation>
    </message>
    <message>
        <source>Load this impulse response into slot %1?</source>
        <translation>Charger cette réponse impulsionnelle dans l’emplacement %1&#x202f;?</translation>
    </message>
    <message>
        <source>Load this amplifier model into slot %1?</source>
        <translation>Charger ce modèle d’ampli dans l’emplacement %1&#x202f;?</translation>
    </message>
    <message>
        <source>Slot name</source>
        <translation>Nom de l’emplacement</translation>
    </message>
    <message>
        <source>a full-scale impulse</source>
        <translation>une impulsion à pleine échelle</translation>
    </message>
    <message>
        <source>Clipping warning</source>
        <translation>Avertissement de saturation</translation>
    </message>
    <message>
        <source>Level warning</source>
        <translation>Avertissement de niveau</translation>
    </message>
    <message>
        <source>Only impulse responses are saved as WAV files.</source>
        <translation>Seules les réponses impulsionnelles s’enregistrent en fichier WAV.</translation>
    </message>
    <message>
        <source>“%1” is the file being loaded: save the WAV file under another name.</source>
        <translation>«&#xa0;%1&#xa0;» est le fichier en cours de chargement&#xa0;: enregistrez le fichier WAV sous un autre nom.</translation>
    </message>
    <message>
        <source>The fit is not ready yet: save again in a moment.</source>
        <translation>L’ajustement n’est pas encore prêt&#xa0;: enregistrez de nouveau dans un instant.</translation>
    </message>
    <message>
        <source> as sent.wav</source>
        <translation> (envoyé).wav</translation>
    </message>
    <message>
        <source>Save the points as sent</source>
        <translation>Enregistrer les points tels qu’envoyés</translation>
    </message>
    <message>
        <source>WAV files (*.wav)</source>
        <translation>Fichiers WAV (*.wav)</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Non enregistré</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>The slot will show</source>
        <translation>L’emplacement affichera</translation>
    </message>
    <message>
        <source>The unit keeps 10 characters of plain ASCII; beside the field is what the slot will show</source>
        <translation>L’appareil conserve 10 caractères ASCII simples&#x202f;; à côté du champ figure ce qu’affichera l’emplacement</translation>
    </message>
    <message>
        <source>shown as</source>
        <translation>affiché comme</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Shown as:</source>
        <translation>Affiché comme&#xa0;:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Utilisé</translation>
    </message>
    <message>
        <source>Energy kept</source>
        <translation>Énergie conservée</translation>
    </message>
    <message>
        <source>Difference from the whole file&apos;s response (%1): lower is closer</source>
        <translation>Écart avec la réponse du fichier entier (%1)&#xa0;: plus il est faible, plus le résultat est fidèle</translation>
    </message>
    <message>
        <source>Match of the cut</source>
        <translation>Correspondance de la coupe</translation>
    </message>
    <message>
        <source>Match of the fit</source>
        <translation>Correspondance de l’ajustement</translation>
    </message>
    <message>
        <source>Fitting the whole IR</source>
        <translation>Ajustement de l’IR entière</translation>
    </message>
    <message>
        <source>Match:</source>
        <translation>Correspondance&#xa0;:</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>The 512 points against time</source>
        <translation>Les 512 points en fonction du temps</translation>
    </message>
    <message>
        <source>Magnitude response against frequency</source>
        <translation>Réponse en amplitude en fonction de la fréquence</translation>
    </message>
    <message>
        <source>&amp;Fade out the end</source>
        <translation>Appliquer un &amp;fondu à la fin</translation>
    </message>
    <message>
        <source>A half-cosine over the last 64 points, so a cut IR does not end in a step</source>
        <translation>Un demi-cosinus sur les 64 derniers points, pour qu’une IR coupée ne se termine pas par un saut</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>As is</source>
        <translation>Tel quel</translation>
    </message>
    <message>
        <source>Same energy as %1</source>
        <translation>Même énergie que %1</translation>
    </message>
    <message>
        <source>The energy of one full-scale point: 0 dB average gain, never clips</source>
        <translation>L’énergie d’un seul point à pleine échelle&#xa0;: gain moyen de 0 dB, ne sature jamais</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>Ni&amp;veau&#xa0;:</translation>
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
        <translation>Mélange des deux</translation>
    </message>
    <message>
        <source>The mean of the two channels</source>
        <translation>La moyenne des deux canaux</translation>
    </message>
    <message>
        <source>C&amp;hannel:</source>
        <translation>&amp;Canal&#xa0;:</translation>
    </message>
    <message>
        <source>Fit the &amp;whole IR</source>
        <translation>&amp;Ajuster l’IR entière</translation>
    </message>
    <message>
        <source>Send the whole file, taken to minimum phase and fitted into the 512 points, instead of its first 11.6 ms: closer in the low end. The points are held to the file&apos;s own peak, so the fit never clips where the file does not; “Level” evens out the loudness</source>
        <translation>Envoyer le fichier entier, ramené à phase minimale et ajusté dans les 512 points, au lieu de ses 11,6 premières ms&#xa0;: plus fidèle dans le grave. Les points sont limités à la crête propre du fichier, si bien que l’ajustement ne sature jamais là où le fichier ne sature pas&#x202f;; «&#xa0;Niveau&#xa0;» égalise le volume</translation>
    </message>
    <message>
        <source>Save as WAV…</source>
        <translation>Enregistrer en WAV…</translation>
    </message>
    <message>
        <source>Write the 512 points exactly as they would be sent, as a 24-bit WAV file at 44100 Hz</source>
        <translation>Écrire les 512 points exactement tels qu’ils seraient envoyés, dans un fichier WAV 24 bits à 44100 Hz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Files to load</source>
        <translation>Fichiers à charger</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Double-click to change the name</source>
        <translation>Double-cliquer pour changer le nom</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>not known: no samples of the file given</source>
        <translation>inconnue&#xa0;: aucun échantillon du fichier fourni</translation>
    </message>
    <message>
        <source>Original (%1 Hz)</source>
        <translation>Original (%1 Hz)</translation>
    </message>
    <message>
        <source>Whole file</source>
        <translation>Fichier entier</translation>
    </message>
    <message>
        <source>Sent (44100 Hz)</source>
        <translation>Envoyé (44100 Hz)</translation>
    </message>
    <message>
        <source>Cut at %1 ms: %2</source>
        <translation>Coupé à %1 ms&#xa0;: %2</translation>
    </message>
    <message>
        <source>working it out…</source>
        <translation>calcul en cours…</translation>
    </message>
    <message>
        <source>not possible for this channel</source>
        <translation>impossible pour ce canal</translation>
    </message>
    <message>
        <source>the whole file could not be converted to 44100 Hz</source>
        <translation>le fichier entier n’a pas pu être converti à 44100 Hz</translation>
    </message>
    <message>
        <source>Fitted: %1</source>
        <translation>Ajusté&#xa0;: %1</translation>
    </message>
    <message>
        <source>The name is empty: type at least one character that is not a space.</source>
        <translation>Le nom est vide&#xa0;: saisissez au moins un caractère autre qu’un espace.</translation>
    </message>
    <message>
        <source>The name of “%1” is empty: type at least one character that is not a space.</source>
        <translation>Le nom de «&#xa0;%1&#xa0;» est vide&#xa0;: saisissez au moins un caractère autre qu’un espace.</translation>
    </message>
    <message>
        <source>The channel chosen cannot be sent: %1</source>
        <translation>Le canal choisi ne peut pas être envoyé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The channel chosen for “%1” cannot be sent: %2</source>
        <translation>Le canal choisi pour «&#xa0;%1&#xa0;» ne peut pas être envoyé&#xa0;: %2</translation>
    </message>
    <message>
        <source>The whole file could not be converted to 44100 Hz for the fit.</source>
        <translation>Le fichier entier n’a pas pu être converti à 44100 Hz pour l’ajustement.</translation>
    </message>
    <message>
        <source>The whole of “%1” could not be converted to 44100 Hz for the fit.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’a pas pu être converti en entier à 44100 Hz pour l’ajustement.</translation>
    </message>
    <message>
        <source>Peak at −1 dBFS</source>
        <translation>Crête à −1 dBFS</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s)</source>
        <translation>
            <numerusform>%n canal</numerusform>
            <numerusform>%n canaux</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Warning: %n of the file&apos;s samples are beyond full scale or not a number; the file clips.</source>
        <translation>
            <numerusform>Attention&#xa0;: %n des échantillons du fichier dépasse la pleine échelle ou n’est pas un nombre&#x202f;; le fichier sature.</numerusform>
            <numerusform>Attention&#xa0;: %n des échantillons du fichier dépassent la pleine échelle ou ne sont pas des nombres&#x202f;; le fichier sature.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Warning: %n of the 512 points are at full scale; the file clips.</source>
        <translation>
            <numerusform>Attention&#xa0;: %n des 512 points est à pleine échelle&#x202f;; le fichier sature.</numerusform>
            <numerusform>Attention&#xa0;: %n des 512 points sont à pleine échelle&#x202f;; le fichier sature.</numerusform>
        </translation>
    </message>
    <message>
        <source>Onset warning</source>
        <translation>Avertissement d’attaque</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>the fit %1</source>
        <translation>l’ajustement %1</translation>
    </message>
    <message>
        <source>tone only (fitted)</source>
        <translation>le timbre seul (ajustée)</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Slot:</source>
        <translation>Emplacement&#xa0;:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format&#xa0;:</translation>
    </message>
    <message>
        <source>Used:</source>
        <translation>Utilisé&#xa0;:</translation>
    </message>
    <message>
        <source>Energy kept:</source>
        <translation>Énergie conservée&#xa0;:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <source>Same loudness (Drive at −18 LUFS)</source>
        <translation>Même sonie (Drive à −18 LUFS)</translation>
    </message>
    <message>
        <source>Scaled so the Drive phrase through the points plays at −18 LUFS: slots loaded this way play equally loud. A quiet IR is raised only as far as its points stay below full scale</source>
        <translation>Mis à l’échelle pour que la phrase Drive à travers les points sonne à −18 LUFS&#xa0;: les emplacements chargés ainsi sonnent aussi fort les uns que les autres. Une IR faible n’est relevée que tant que ses points restent sous la pleine échelle</translation>
    </message>
</context>
<context>
    <name>ReaderText</name>
    <message>
        <source>This file is empty.</source>
        <translation>Ce fichier est vide.</translation>
    </message>
    <message>
        <source>This is not an amp model file.</source>
        <translation>Ce n’est pas un fichier de modèle d’ampli.</translation>
    </message>
    <message>
        <source>This amp model file is damaged: it has extra bytes at its end.</source>
        <translation>Ce fichier de modèle d’ampli est endommagé&#xa0;: il contient des octets en trop à la fin.</translation>
    </message>
    <message>
        <source>This amp model file is damaged: its last bytes have changed.</source>
        <translation>Ce fichier de modèle d’ampli est endommagé&#xa0;: ses derniers octets ont été modifiés.</translation>
    </message>
    <message>
        <source>This amp model file is damaged: some of its contents have changed.</source>
        <translation>Ce fichier de modèle d’ampli est endommagé&#xa0;: une partie de son contenu a été modifiée.</translation>
    </message>
    <message>
        <source>uses an unknown extensible sub-format</source>
        <translation>utilise un sous-format extensible inconnu</translation>
    </message>
    <message>
        <source>sub-format</source>
        <translation>sous-format</translation>
    </message>
    <message>
        <source>format tag</source>
        <translation>code de format</translation>
    </message>
    <message>
        <source>uses an unknown encoding (%1 0)</source>
        <translation>utilise un codage inconnu (%1 0)</translation>
    </message>
    <message>
        <source>is Microsoft ADPCM encoded</source>
        <translation>est codé en Microsoft ADPCM</translation>
    </message>
    <message>
        <source>is A-law encoded</source>
        <translation>est codé en A-law</translation>
    </message>
    <message>
        <source>is µ-law encoded</source>
        <translation>est codé en µ-law</translation>
    </message>
    <message>
        <source>is IMA ADPCM encoded</source>
        <translation>est codé en IMA ADPCM</translation>
    </message>
    <message>
        <source>is MP3 encoded</source>
        <translation>est codé en MP3</translation>
    </message>
    <message>
        <source>uses %1 0x%2</source>
        <translation>utilise le %1 0x%2</translation>
    </message>
    <message>
        <source>This file is too short to be a WAV file.</source>
        <translation>Ce fichier est trop court pour être un fichier WAV.</translation>
    </message>
    <message>
        <source>This WAV file %1, which Brindle cannot read: %2.</source>
        <translation>Ce fichier WAV %1, ce que Brindle ne sait pas lire&#xa0;: %2.</translation>
    </message>
    <message>
        <source>This WAV file holds %1-bit float samples, which Brindle cannot read: %2.</source>
        <translation>Ce fichier WAV contient des échantillons flottants de %1 bits, que Brindle ne sait pas lire&#xa0;: %2.</translation>
    </message>
    <message>
        <source>This WAV file is cut short: it ends inside its header.</source>
        <translation>Ce fichier WAV est tronqué&#xa0;: il se termine au milieu de son en-tête.</translation>
    </message>
    <message>
        <source>This IR file is cut short: it holds %1 of the %2 bytes it needs.</source>
        <translation>Ce fichier IR est tronqué&#xa0;: il contient %1 des %2 octets nécessaires.</translation>
    </message>
    <message>
        <source>This is not a WAV file.</source>
        <translation>Ce n’est pas un fichier WAV.</translation>
    </message>
    <message>
        <source>This file has no audio data.</source>
        <translation>Ce fichier ne contient pas de données audio.</translation>
    </message>
    <message>
        <source>The file is cut short: it holds %1 of the %2 bytes of audio it declares.</source>
        <translation>Le fichier est tronqué&#xa0;: il contient %1 des %2 octets audio qu’il annonce.</translation>
    </message>
    <message>
        <source>No file is loaded.</source>
        <translation>Aucun fichier n’est chargé.</translation>
    </message>
    <message>
        <source>Sample rate %1 Hz is not supported: use a rate from %2 to %3 Hz.</source>
        <translation>La fréquence d’échantillonnage de %1 Hz n’est pas prise en charge&#xa0;: utilisez une fréquence de %2 à %3 Hz.</translation>
    </message>
    <message>
        <source>This file uses %1-bit samples, which are not supported: use 8, 16, 24 or 32 bits.</source>
        <translation>Ce fichier utilise des échantillons de %1 bits, qui ne sont pas pris en charge&#xa0;: utilisez 8, 16, 24 ou 32 bits.</translation>
    </message>
    <message>
        <source>This file has no audio channels: use a mono or stereo file.</source>
        <translation>Ce fichier n’a aucun canal audio&#xa0;: utilisez un fichier mono ou stéréo.</translation>
    </message>
    <message>
        <source>This file has %1 channels, but only mono and stereo files are supported.</source>
        <translation>Ce fichier a %1 canaux, mais seuls les fichiers mono et stéréo sont pris en charge.</translation>
    </message>
    <message>
        <source>This file has one channel: channel 2 and the mix of both need a stereo file.</source>
        <translation>Ce fichier n’a qu’un canal&#xa0;: le canal 2 et le mélange des deux nécessitent un fichier stéréo.</translation>
    </message>
    <message>
        <source>This file could not be converted to 44100 Hz (%1).</source>
        <translation>Ce fichier n’a pas pu être converti à 44100 Hz (%1).</translation>
    </message>
    <message>
        <source>both channels of %1 mixed</source>
        <translation>mélange des %1 canaux</translation>
    </message>
    <message>
        <source>channel %1 of %2</source>
        <translation>canal %1 sur %2</translation>
    </message>
    <message>
        <source>%1 ready-made points (%2) at %3 Hz, as they stand</source>
        <translation>%1 points tout prêts (%2) à %3 Hz, tels quels</translation>
    </message>
    <message>
        <source>at %1 Hz</source>
        <translation>à %1 Hz</translation>
    </message>
    <message>
        <source>%1 Hz converted to %2 Hz</source>
        <translation>%1 Hz converti en %2 Hz</translation>
    </message>
    <message>
        <source>all %1 of %2, %3, then silence up to %4</source>
        <translation>la totalité des %1, %2, %3, puis silence jusqu’à %4</translation>
    </message>
    <message>
        <source>first %1 of %2, %3</source>
        <translation>premières %1, %2, %3</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>C’est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>This is not a regular file.</source>
        <translation>Ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>This file is %1, larger than the %2 MiB Brindle reads.</source>
        <translation>Ce fichier fait %1, plus que les %2 Mio que lit Brindle.</translation>
    </message>
    <message>
        <source>This file cannot be read.</source>
        <translation>Ce fichier ne peut pas être lu.</translation>
    </message>
    <message>
        <source>This file cannot be read (%1).</source>
        <translation>Ce fichier ne peut pas être lu (%1).</translation>
    </message>
    <message>
        <source>save it as PCM (16 or 24-bit) or 32-bit float</source>
        <translation>enregistrez-le en PCM (16 ou 24 bits) ou en virgule flottante 32 bits</translation>
    </message>
    <message numerus="yes">
        <source>This amp model file is damaged: it holds %n byte(s), and a model needs at least %1.</source>
        <translation>
            <numerusform>Ce fichier de modèle d’ampli est endommagé&#xa0;: il contient %n octet, alors qu’un modèle en demande au moins %1.</numerusform>
            <numerusform>Ce fichier de modèle d’ampli est endommagé&#xa0;: il contient %n octets, alors qu’un modèle en demande au moins %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is an AIFF file; Brindle reads WAV files: convert it to WAV.</source>
        <translation>C’est un fichier AIFF&#x202f;; Brindle lit les fichiers WAV&#xa0;: convertissez-le en WAV.</translation>
    </message>
    <message>
        <source>This is a FLAC file; Brindle reads WAV files: convert it to WAV.</source>
        <translation>C’est un fichier FLAC&#x202f;; Brindle lit les fichiers WAV&#xa0;: convertissez-le en WAV.</translation>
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
        <translation>canaux mélangés</translation>
    </message>
    <message>
        <source>fit</source>
        <translation>ajusté</translation>
    </message>
    <message>
        <source>fade</source>
        <translation>fondu</translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>niveau %1</translation>
    </message>
    <message>
        <source>not loaded by Brindle on this computer</source>
        <translation>non chargé par Brindle sur cet ordinateur</translation>
    </message>
    <message>
        <source>changed outside Brindle</source>
        <translation>modifié hors de Brindle</translation>
    </message>
    <message>
        <source>cleared, %1</source>
        <translation>effacé, %1</translation>
    </message>
    <message>
        <source>The record of what this unit&apos;s slots hold could not be read; it was kept as %1 and a new one started.</source>
        <translation>Le registre du contenu des emplacements de cet appareil n’a pas pu être lu&#x202f;; il a été conservé sous %1 et un nouveau registre a été créé.</translation>
    </message>
    <message>
        <source>The record of what this unit&apos;s slots hold could not be read; a new one was started.</source>
        <translation>Le registre du contenu des emplacements de cet appareil n’a pas pu être lu&#x202f;; un nouveau registre a été créé.</translation>
    </message>
    <message>
        <source>d MMM yyyy HH:mm</source>
        <comment>QDateTime format of when a slot was loaded</comment>
        <translation>d MMM yyyy &apos;à&apos; HH:mm</translation>
    </message>
    <message>
        <source>incomplete: load it again (%1 was being loaded, %2)</source>
        <translation>incomplet&#xa0;: chargez-le de nouveau (%1 était en cours de chargement, %2)</translation>
    </message>
    <message>
        <source>incomplete: load it again (%1)</source>
        <translation>incomplet&#xa0;: chargez-le de nouveau (%1)</translation>
    </message>
    <message>
        <source>the record of what slot %1 holds could not be written: %2</source>
        <translation>le registre de ce que contient l’emplacement %1 n’a pas pu être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>This unit&apos;s record was written by a newer Brindle; it is left as it is and nothing is recorded.</source>
        <translation>Le registre de cet appareil a été écrit par un Brindle plus récent&#x202f;; il est laissé tel quel et rien n’est enregistré.</translation>
    </message>
</context>
<context>
    <name>RenderText</name>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the Clean phrase</source>
        <translation>la phrase Clean</translation>
    </message>
    <message>
        <source>the Drive phrase</source>
        <translation>la phrase Drive</translation>
    </message>
    <message>
        <source>%1 takes one IR file. Run “brindle help %1” for more.</source>
        <translation>%1 attend un fichier IR. Plus d’informations avec «&#xa0;brindle help %1&#xa0;».</translation>
    </message>
    <message>
        <source>%1: refused: %2</source>
        <translation>%1&#xa0;: refusé&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: refused: the whole file could not be converted to 44100 Hz.</source>
        <translation>%1&#xa0;: refusé&#xa0;: le fichier entier n’a pas pu être converti à 44100 Hz.</translation>
    </message>
    <message>
        <source>%1 through the whole file</source>
        <translation>%1 à travers le fichier entier</translation>
    </message>
    <message>
        <source>%1 through the 512 points</source>
        <translation>%1 à travers les 512 points</translation>
    </message>
    <message>
        <source>%1 LUFS</source>
        <translation>%1 LUFS</translation>
    </message>
    <message>
        <source>silent</source>
        <translation>silencieux</translation>
    </message>
    <message>
        <source>render needs -o OUT.wav, the file to write. Run “brindle help render” for more.</source>
        <translation>render demande -o OUT.wav, le fichier à écrire. Plus d’informations avec «&#xa0;brindle help render&#xa0;».</translation>
    </message>
    <message>
        <source>Rendering would overwrite the input “%1”: choose another place. Nothing was written.</source>
        <translation>Le rendu écraserait l’entrée «&#xa0;%1&#xa0;»&#xa0;: choisissez un autre emplacement. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>%1: %2 s of %3, at %4</source>
        <translation>%1&#xa0;: %2&#xa0;s de %3, à %4</translation>
    </message>
    <message>
        <source>%1: %2 s of %3, matched to %4 (from %5)</source>
        <translation>%1&#xa0;: %2&#xa0;s de %3, égalisé à %4 (depuis %5)</translation>
    </message>
    <message>
        <source>No sound output: %1.</source>
        <translation>Aucune sortie son&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Playing %1 (%2 s); Ctrl+C stops.</source>
        <translation>Lecture de %1 (%2&#xa0;s)&#x202f;; Ctrl+C l’arrête.</translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>not in the setup: untouched</source>
        <translation>absent de la configuration&#xa0;: inchangé</translation>
    </message>
    <message>
        <source>load</source>
        <translation>charger</translation>
    </message>
    <message>
        <source>its data is not in the setup: untouched</source>
        <translation>données absentes de la configuration&#xa0;: inchangé</translation>
    </message>
    <message>
        <source>Restore the setup “%1”?</source>
        <translation>Restaurer la configuration «&#xa0;%1&#xa0;»&#x202f;?</translation>
    </message>
    <message>
        <source>Restore plan</source>
        <translation>Plan de restauration</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Holds now</source>
        <translation>Contenu actuel</translation>
    </message>
    <message>
        <source>Will hold</source>
        <translation>Contenu prévu</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>Every slot of the setup already holds its data: nothing will be sent.</source>
        <translation>Chaque emplacement de la configuration contient déjà ses données&#xa0;: rien ne sera envoyé.</translation>
    </message>
    <message numerus="yes">
        <source>%n slot(s) will be loaded; the others stay as they are.</source>
        <translation>
            <numerusform>%n emplacement sera chargé&#x202f;; les autres restent tels quels.</numerusform>
            <numerusform>%n emplacements seront chargés&#x202f;; les autres restent tels quels.</numerusform>
        </translation>
    </message>
    <message>
        <source>same name, content not checked: skip</source>
        <translation>même nom, contenu non vérifié&#xa0;: ignorer</translation>
    </message>
    <message>
        <source>Load only the slots that &amp;differ (by name and this computer&apos;s record; content not checked)</source>
        <translation>Ne charger que les emplacements &amp;différents (d’après le nom et le registre de cet ordinateur&#x202f;; contenu non vérifié)</translation>
    </message>
</context>
<context>
    <name>RestoreRun</name>
    <message>
        <source>Their upload could not be started.</source>
        <translation>Leur chargement n’a pas pu démarrer.</translation>
    </message>
</context>
<context>
    <name>SetupText</name>
    <message>
        <source>It is not the 24-bit mono 44100 Hz file of 512 points that a setup holds.</source>
        <translation>Ce n’est pas le fichier mono 24 bits à 44100 Hz de 512 points que contient une configuration.</translation>
    </message>
    <message>
        <source>It is not the model file of 512 words that a setup holds.</source>
        <translation>Ce n’est pas le fichier de modèle de 512 mots que contient une configuration.</translation>
    </message>
    <message>
        <source>its recorded points are not 24-bit</source>
        <translation>ses points enregistrés ne sont pas en 24 bits</translation>
    </message>
    <message>
        <source>The original %1 is not kept: %2.</source>
        <translation>L’original %1 n’est pas conservé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>another file of that name is kept</source>
        <translation>un autre fichier du même nom est déjà conservé</translation>
    </message>
    <message>
        <source>its name cannot be an archive member</source>
        <translation>son nom n’est pas utilisable dans une archive</translation>
    </message>
    <message>
        <source>%1 can no longer be read</source>
        <translation>%1 ne peut plus être lu</translation>
    </message>
    <message>
        <source>%1 changed since it was loaded</source>
        <translation>%1 a changé depuis son chargement</translation>
    </message>
    <message>
        <source>The setup could not be built (%1).</source>
        <translation>La configuration n’a pas pu être créée (%1).</translation>
    </message>
    <message>
        <source>The setup could not be built.</source>
        <translation>La configuration n’a pas pu être créée.</translation>
    </message>
    <message>
        <source>This is not a file.</source>
        <translation>Ce n’est pas un fichier.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Ce fichier n’existe pas.</translation>
    </message>
    <message>
        <source>This is not a Brindle setup: it is not a zip archive.</source>
        <translation>Ce n’est pas une configuration Brindle&#xa0;: ce n’est pas une archive zip.</translation>
    </message>
    <message>
        <source>This setup is damaged: its archive is cut short or inconsistent.</source>
        <translation>Cette configuration est endommagée&#xa0;: son archive est tronquée ou incohérente.</translation>
    </message>
    <message>
        <source>This setup cannot be read: %1.</source>
        <translation>Cette configuration ne peut pas être lue&#xa0;: %1.</translation>
    </message>
    <message>
        <source>This setup holds %1 members, more than a setup ever holds.</source>
        <translation>Cette configuration contient %1 éléments, plus qu’une configuration n’en contient jamais.</translation>
    </message>
    <message>
        <source>This setup holds a member named “%1”, which a setup never holds.</source>
        <translation>Cette configuration contient un élément nommé «&#xa0;%1&#xa0;», ce qu’une configuration ne contient jamais.</translation>
    </message>
    <message>
        <source>This setup holds the member “%1” twice.</source>
        <translation>Cette configuration contient deux fois l’élément «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>This is not a Brindle setup: it has no manifest.json.</source>
        <translation>Ce n’est pas une configuration Brindle&#xa0;: elle n’a pas de manifest.json.</translation>
    </message>
    <message>
        <source>This setup&apos;s manifest is larger than a manifest can be.</source>
        <translation>Le manifeste de cette configuration est plus grand qu’un manifeste ne peut l’être.</translation>
    </message>
    <message>
        <source>This setup&apos;s manifest cannot be read: %1.</source>
        <translation>Le manifeste de cette configuration ne peut pas être lu&#xa0;: %1.</translation>
    </message>
    <message>
        <source>This setup&apos;s manifest is not a JSON object%1.</source>
        <translation>Le manifeste de cette configuration n’est pas un objet JSON%1.</translation>
    </message>
    <message>
        <source>This setup&apos;s manifest does not say its format.</source>
        <translation>Le manifeste de cette configuration n’indique pas son format.</translation>
    </message>
    <message>
        <source>This setup is in format %1, newer than this Brindle reads (format %2): a newer Brindle is needed to restore it.</source>
        <translation>Cette configuration est au format %1, plus récent que ce que lit ce Brindle (format %2)&#xa0;: une version plus récente de Brindle est nécessaire pour la restaurer.</translation>
    </message>
    <message>
        <source>This setup&apos;s manifest lists no slots.</source>
        <translation>Le manifeste de cette configuration ne liste aucun emplacement.</translation>
    </message>
    <message>
        <source>This setup lists a slot of kind “%1”, neither IR nor AMP.</source>
        <translation>Cette configuration liste un emplacement de type «&#xa0;%1&#xa0;», ni IR ni AMP.</translation>
    </message>
    <message>
        <source>This setup lists slot %1 as %2, but %2 slots are %3 to %4.</source>
        <translation>Cette configuration indique l’emplacement %1 comme %2, mais les emplacements %2 vont de %3 à %4.</translation>
    </message>
    <message>
        <source>This setup lists slot %1 twice.</source>
        <translation>Cette configuration liste deux fois l’emplacement %1.</translation>
    </message>
    <message>
        <source>This setup gives slot %1 the data “%2”; a setup keeps it as %3.</source>
        <translation>Cette configuration attribue à l’emplacement %1 les données «&#xa0;%2&#xa0;»&#x202f;; une configuration les conserve sous %3.</translation>
    </message>
    <message>
        <source>This setup is damaged: %1 is missing.</source>
        <translation>Cette configuration est endommagée&#xa0;: %1 manque.</translation>
    </message>
    <message>
        <source>This setup&apos;s %1 is larger than a slot&apos;s data can be (%2 bytes at most).</source>
        <translation>Dans cette configuration, %1 est plus grand que ne peuvent l’être les données d’un emplacement (%2 octets au plus).</translation>
    </message>
    <message>
        <source>This setup is damaged: %1 cannot be read (%2).</source>
        <translation>Cette configuration est endommagée&#xa0;: %1 ne peut pas être lu (%2).</translation>
    </message>
    <message>
        <source>This setup is damaged: %1 does not match its SHA-256.</source>
        <translation>Cette configuration est endommagée&#xa0;: %1 ne correspond pas à son SHA-256.</translation>
    </message>
    <message>
        <source>This setup&apos;s %1 is refused: %2</source>
        <translation>Dans cette configuration, %1 est refusé&#xa0;: %2</translation>
    </message>
    <message>
        <source>This setup holds %1, which its manifest does not list.</source>
        <translation>Cette configuration contient %1, que son manifeste ne liste pas.</translation>
    </message>
    <message>
        <source>This setup holds the original %1, which no slot names.</source>
        <translation>Cette configuration contient l’original %1, qu’aucun emplacement ne désigne.</translation>
    </message>
    <message>
        <source>This setup&apos;s %1 is larger than a source file can be.</source>
        <translation>Dans cette configuration, %1 est plus grand que ne peut l’être un fichier source.</translation>
    </message>
    <message>
        <source>Slot %1 has no original to keep: it was loaded from a setup, not from a file.</source>
        <translation>L’emplacement %1 n’a pas d’original à conserver&#xa0;: il a été chargé depuis une configuration, pas depuis un fichier.</translation>
    </message>
    <message>
        <source>The setup could not be written to %1 (%2); the file there is kept as it was.</source>
        <translation>La configuration n’a pas pu être écrite dans %1 (%2)&#x202f;; le fichier qui s’y trouve reste tel quel.</translation>
    </message>
    <message>
        <source>This setup holds a member twice, which a setup never does.</source>
        <translation>Cette configuration contient deux fois le même élément, ce qu’une configuration ne fait jamais.</translation>
    </message>
    <message>
        <source>This setup&apos;s manifest gives its format as %1: the format must be a whole number from 1.</source>
        <translation>Le manifeste de cette configuration indique le format %1&#xa0;: le format doit être un nombre entier à partir de 1.</translation>
    </message>
    <message>
        <source>This setup holds no slots.</source>
        <translation>Cette configuration ne contient aucun emplacement.</translation>
    </message>
    <message>
        <source>This setup lists an %1 slot as %2: slot must be a whole number.</source>
        <translation>Cette configuration liste un emplacement %1 sous la forme %2&#xa0;: un emplacement doit être un nombre entier.</translation>
    </message>
    <message>
        <source>This setup gives slot %1 the name %2, which Brindle never gives an IR slot: its names are 1 to 10 characters of plain ASCII in capitals, without spaces at either end.</source>
        <translation>Cette configuration donne à l’emplacement %1 le nom %2, que Brindle ne donne jamais à un emplacement IR&#xa0;: ses noms comptent 1 à 10 caractères ASCII simples en majuscules, sans espace au début ni à la fin.</translation>
    </message>
    <message>
        <source>This setup gives slot %1 the name %2, which Brindle never gives an AMP slot: its names are 1 to 10 characters of plain ASCII, without spaces at either end.</source>
        <translation>Cette configuration donne à l’emplacement %1 le nom %2, que Brindle ne donne jamais à un emplacement AMP&#xa0;: ses noms comptent 1 à 10 caractères ASCII simples, sans espace au début ni à la fin.</translation>
    </message>
</context>
<context>
    <name>SetupWords</name>
    <message>
        <source>save-setup takes one file. Run “brindle help save-setup” for more.</source>
        <translation>save-setup attend un seul fichier. Lancez «&#xa0;brindle help save-setup&#xa0;» pour en savoir plus.</translation>
    </message>
    <message>
        <source>The setup was not saved.</source>
        <translation>La configuration n’a pas été enregistrée.</translation>
    </message>
    <message>
        <source>restore-setup takes one file. Run “brindle help restore-setup” for more.</source>
        <translation>restore-setup attend un seul fichier. Lancez «&#xa0;brindle help restore-setup&#xa0;» pour en savoir plus.</translation>
    </message>
    <message>
        <source>Nothing was sent.</source>
        <translation>Rien n’a été envoyé.</translation>
    </message>
    <message numerus="yes">
        <source>%1 are left as they are: the setup does not hold their data.</source>
        <translation>
            <numerusform>%1 reste tel quel&#xa0;: la configuration ne contient pas ses données.</numerusform>
            <numerusform>%1 restent tels quels&amp;#xa0;: la configuration ne contient pas leurs données.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to load</source>
        <translation>Rien à charger</translation>
    </message>
    <message>
        <source>rename takes a slot and a name. Run “brindle help rename” for more.</source>
        <translation>rename attend un emplacement et un nom. Lancez «&#xa0;brindle help rename&#xa0;» pour en savoir plus.</translation>
    </message>
    <message>
        <source>The name “%1” is empty once its spaces are trimmed: give the slot a name of 1 to 10 characters. Nothing was sent.</source>
        <translation>Le nom «&#xa0;%1&#xa0;» est vide une fois ses espaces retirés&#xa0;: donnez à l’emplacement un nom de 1 à 10 caractères. Rien n’a été envoyé.</translation>
    </message>
    <message>
        <source>Slot %1 cannot be renamed: what it holds is not known here (%2). Nothing was sent.</source>
        <translation>L’emplacement %1 ne peut pas être renommé&#xa0;: son contenu n’est pas connu ici (%2). Rien n’a été envoyé.</translation>
    </message>
    <message>
        <source>reload needs at least one slot. Run “brindle help reload” for more.</source>
        <translation>reload attend au moins un emplacement. Lancez «&#xa0;brindle help reload&#xa0;» pour en savoir plus.</translation>
    </message>
    <message>
        <source>Slot %1 cannot be reloaded: what it held is not known here (%2).</source>
        <translation>L’emplacement %1 ne peut pas être rechargé&#xa0;: son dernier contenu n’est pas connu ici (%2).</translation>
    </message>
    <message>
        <source>Loading %1 into slot %2: waiting for the unit…</source>
        <translation>Chargement de %1 dans l’emplacement %2&#xa0;: en attente de l’appareil…</translation>
    </message>
    <message>
        <source>Slot %1 loaded: %2</source>
        <translation>Emplacement %1 chargé&#xa0;: %2</translation>
    </message>
    <message>
        <source>Slot %1 was not loaded: the unit stopped answering. It may hold part of the new data: load it again.</source>
        <translation>L’emplacement %1 n’a pas été chargé&#xa0;: l’appareil a cessé de répondre. Il contient peut-être une partie des nouvelles données&#xa0;: chargez-le de nouveau.</translation>
    </message>
    <message>
        <source>Reading the slot names back…</source>
        <translation>Relecture des noms des emplacements…</translation>
    </message>
    <message>
        <source>names verified</source>
        <translation>noms vérifiés</translation>
    </message>
    <message>
        <source>The upload could not be started.</source>
        <translation>Le chargement n’a pas pu démarrer.</translation>
    </message>
    <message numerus="yes">
        <source>Slot(s) %1</source>
        <translation>
            <numerusform>L’emplacement %1</numerusform>
            <numerusform>Les emplacements %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n slot(s) of its kind after it were not sent.</source>
        <translation>
            <numerusform>L’emplacement suivant du même type n’a pas été envoyé.</numerusform>
            <numerusform>Les %n emplacements suivants du même type n’ont pas été envoyés.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 takes one slot. Run “brindle help %1” for more.</source>
        <translation>%1 prend un emplacement. Plus d’informations avec «&#xa0;brindle help %1&#xa0;».</translation>
    </message>
    <message>
        <source>Slot %1 skipped: it shows %2 (same name; content not checked)</source>
        <translation>Emplacement %1 ignoré&#xa0;: il affiche %2 (même nom&#x202f;; contenu non vérifié)</translation>
    </message>
    <message>
        <source>, put back by undo</source>
        <translation>, remis par une annulation</translation>
    </message>
    <message>
        <source>Slot %1 now: %2</source>
        <translation>Emplacement %1 maintenant&#xa0;: %2</translation>
    </message>
    <message>
        <source>No earlier content is recorded on this computer.</source>
        <translation>Aucun contenu antérieur n’est enregistré sur cet ordinateur.</translation>
    </message>
    <message>
        <source>the cleared slot</source>
        <translation>l’emplacement effacé</translation>
    </message>
    <message>
        <source>Slot %1 has nothing to undo: this computer&apos;s record holds no earlier content for it. Nothing was sent.</source>
        <translation>L’emplacement %1 n’a rien à annuler&#xa0;: le registre de cet ordinateur ne contient aucun contenu antérieur pour lui. Rien n’a été envoyé.</translation>
    </message>
    <message>
        <source>Slot %1: putting back %2 (%3)</source>
        <translation>Emplacement %1&#xa0;: %2 est remis (%3)</translation>
    </message>
    <message numerus="yes">
        <source>slot(s) %1</source>
        <translation>
            <numerusform>l’emplacement %1</numerusform>
            <numerusform>les emplacements %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved %1 of 20 slots to %2.</source>
        <translation>%1 des 20 emplacements enregistrés dans %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 are not in it: %2</source>
        <translation>
            <numerusform>%1 n’y figure pas&#xa0;: %2</numerusform>
            <numerusform>%1 n’y figurent pas&#xa0;: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 were not sent.</source>
        <translation>
            <numerusform>%1 n’a pas été envoyé.</numerusform>
            <numerusform>%1 n’ont pas été envoyés.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SlotWords</name>
    <message>
        <source>“%1” is not a slot number: use %2 to %3.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un numéro d’emplacement&#xa0;: utilisez un numéro de %2 à %3.</translation>
    </message>
    <message>
        <source>Slot %1 is not an %2 slot: use %3 to %4.</source>
        <translation>L’emplacement %1 n’est pas un emplacement %2&#xa0;: utilisez un numéro de %3 à %4.</translation>
    </message>
</context>
<context>
    <name>UdevText</name>
    <message>
        <source>udevadm not found</source>
        <translation>udevadm introuvable</translation>
    </message>
    <message>
        <source>udevadm could not be started</source>
        <translation>udevadm n’a pas pu être lancé</translation>
    </message>
    <message>
        <source>udevadm did not finish</source>
        <translation>udevadm ne s’est pas terminé</translation>
    </message>
    <message>
        <source>udevadm failed with status %1</source>
        <translation>udevadm a échoué avec le code %1</translation>
    </message>
</context>
<context>
    <name>UnitSession</name>
    <message>
        <source>The record of this unit&apos;s slots could not be written: %1.</source>
        <translation>Le registre des emplacements de cet appareil n’a pas pu être écrit&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Nothing was sent: %1.</source>
        <translation>Rien n’a été envoyé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1; it stays recorded as being changed.</source>
        <translation>%1&#x202f;; il reste enregistré comme en cours de modification.</translation>
    </message>
</context>
<context>
    <name>UnitWork</name>
    <message>
        <source>Slot %1 is being loaded in the Brindle window: try again when it is done.</source>
        <translation>L’emplacement %1 est en cours de chargement dans la fenêtre de Brindle&#xa0;: réessayez quand ce sera terminé.</translation>
    </message>
    <message>
        <source>The Brindle window is restoring a setup: try again when it is done.</source>
        <translation>La fenêtre de Brindle restaure une configuration&#xa0;: réessayez quand ce sera terminé.</translation>
    </message>
    <message>
        <source>The Brindle window is loading slots again from its record: try again when it is done.</source>
        <translation>La fenêtre de Brindle recharge des emplacements depuis son registre&#xa0;: réessayez quand ce sera terminé.</translation>
    </message>
    <message>
        <source>The Brindle window is reading the slot names again after an upload that stalled: try again in a moment.</source>
        <translation>La fenêtre de Brindle relit les noms des emplacements après un chargement où l’appareil a cessé de répondre&#xa0;: réessayez dans un instant.</translation>
    </message>
    <message>
        <source>The Brindle window is reading the slot names back after loading: try again in a moment.</source>
        <translation>La fenêtre de Brindle relit les noms des emplacements après le chargement&#xa0;: réessayez dans un instant.</translation>
    </message>
    <message>
        <source>The Brindle window is clearing IR slots: try again in a moment.</source>
        <translation>La fenêtre de Brindle efface des emplacements IR&#xa0;: réessayez dans un instant.</translation>
    </message>
</context>
<context>
    <name>UploadBatch</name>
    <message>
        <source>Slot %1 reads “%2” on the unit, not “%3”: load it again.</source>
        <translation>L’emplacement %1 indique «&#xa0;%2&#xa0;» sur l’appareil, et non «&#xa0;%3&#xa0;»&#xa0;: chargez-le de nouveau.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 were not sent.</source>
        <translation>
            <numerusform>%1 n’a pas été envoyé.</numerusform>
            <numerusform>%1 n’ont pas été envoyés.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (slot %2)</source>
        <translation>%1 (emplacement %2)</translation>
    </message>
    <message>
        <source>%1 and %2 would both be named %3: give one another name with --name or in the pane.</source>
        <translation>%1 et %2 seraient tous deux nommés %3&#xa0;: donnez un autre nom à l’un d’eux avec --name ou dans l’aperçu.</translation>
    </message>
    <message>
        <source>%1 and %2 would all be named %3: give them other names with --name or in the pane.</source>
        <translation>%1 et %2 seraient tous nommés %3&#xa0;: donnez-leur d’autres noms avec --name ou dans l’aperçu.</translation>
    </message>
</context>
<context>
    <name>UploadWords</name>
    <message>
        <source>Slot %1 may hold part of the new data: load it again.</source>
        <translation>L’emplacement %1 contient peut-être une partie des nouvelles données&#xa0;: chargez-le de nouveau.</translation>
    </message>
    <message>
        <source>slot %1 is</source>
        <translation>l’emplacement %1 est d’abord terminé</translation>
    </message>
    <message>
        <source>slots %1 and %2 are</source>
        <translation>les emplacements %1 et %2 sont d’abord terminés</translation>
    </message>
    <message>
        <source>Interrupted: %1 finished first. Press Ctrl+C again to end at once.</source>
        <translation>Interrompu&#xa0;: %1. Appuyez de nouveau sur Ctrl+C pour arrêter immédiatement.</translation>
    </message>
    <message>
        <source>Interrupted: %1 finished first; %2 will not be sent. Press Ctrl+C again to end at once.</source>
        <translation>Interrompu&#xa0;: %1&#x202f;; ce qui suit ne sera pas envoyé&#xa0;: %2. Appuyez de nouveau sur Ctrl+C pour arrêter immédiatement.</translation>
    </message>
    <message>
        <source>Interrupted. Every slot was sent; the names were not read back.</source>
        <translation>Interrompu. Chaque emplacement a été envoyé&#x202f;; les noms n’ont pas été relus.</translation>
    </message>
    <message>
        <source>Interrupted. %1</source>
        <translation>Interrompu. %1</translation>
    </message>
    <message>
        <source>“%1” is not a slot number: use 27 to 36 (IR) or 56 to 65 (AMP).</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un numéro d’emplacement&#xa0;: utilisez 27 à 36 (IR) ou 56 à 65 (AMP).</translation>
    </message>
    <message>
        <source>There is no slot %1: IR slots are 27 to 36, AMP slots 56 to 65.</source>
        <translation>L’emplacement %1 n’existe pas&#xa0;: les emplacements IR vont de 27 à 36, les emplacements AMP de 56 à 65.</translation>
    </message>
</context>
</TS>

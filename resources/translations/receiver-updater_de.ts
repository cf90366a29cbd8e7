<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>Update</source>
        <extracomment>The Update button&apos;s label, also its name for screen readers. A small button: keep it short.</extracomment>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Press and hold the reset button on the underside of the receiver while you plug it into a USB port</source>
        <extracomment>Read by screen readers for the plug-in guide.</extracomment>
        <translation>Halten Sie die Reset-Taste an der Unterseite des Empfängers gedrückt, während Sie ihn an einen USB-Anschluss stecken</translation>
    </message>
    <message>
        <source>Updating. Do not remove the receiver.</source>
        <extracomment>Read by screen readers while the update runs.</extracomment>
        <translation>Aktualisierung läuft. Empfänger nicht abziehen.</translation>
    </message>
    <message>
        <source>Update successful</source>
        <extracomment>Read by screen readers on the success screen (its name and its description).</extracomment>
        <translation>Update erfolgreich</translation>
    </message>
    <message>
        <source>Update failed</source>
        <extracomment>Read by screen readers on the failure screen: its name.</extracomment>
        <translation>Update fehlgeschlagen</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <extracomment>Read by screen readers: the name of the window&apos;s title.</extracomment>
        <translation>Firmware-Update</translation>
    </message>
    <message>
        <source>Ready to update firmware</source>
        <extracomment>Read by screen readers: the name of the ready screen.</extracomment>
        <translation>Bereit zum Firmware-Update</translation>
    </message>
    <message>
        <source>The title of the window: Firmware Update</source>
        <extracomment>Read by screen readers: what the title picture shows.</extracomment>
        <translation>Der Titel des Fensters: Firmware-Update</translation>
    </message>
    <message>
        <source>Plug in the receiver</source>
        <extracomment>Read by screen readers: the name of the plug-in guide.</extracomment>
        <translation>Empfänger einstecken</translation>
    </message>
    <message>
        <source>The receiver is ready for its update. Press Update to start.</source>
        <extracomment>Read by screen readers on the ready screen. &quot;Update&quot; is the button&apos;s name: use its translation.</extracomment>
        <translation>Der Empfänger ist bereit für das Update. Drücken Sie „Aktualisieren“, um zu beginnen.</translation>
    </message>
    <message>
        <source>Updating</source>
        <extracomment>Read by screen readers: the name of the updating screen.</extracomment>
        <translation>Aktualisierung läuft</translation>
    </message>
    <message>
        <source>Update failed. Unplug the receiver, then press and hold the reset button on its underside while you plug it in again, and press Update to try again.</source>
        <extracomment>Read by screen readers on the failure screen. &quot;Update&quot; is the button&apos;s name: use its translation.</extracomment>
        <translation>Update fehlgeschlagen. Ziehen Sie den Empfänger ab, halten Sie dann die Reset-Taste an seiner Unterseite gedrückt, während Sie ihn wieder einstecken, und drücken Sie „Aktualisieren“, um es erneut zu versuchen.</translation>
    </message>
    <message>
        <source>Plug in the receiver again</source>
        <extracomment>Read by screen readers: the name of the re-plug guide.</extracomment>
        <translation>Empfänger erneut einstecken</translation>
    </message>
    <message>
        <source>The receiver is not ready for an update. Unplug it, then press and hold the reset button on the underside of the receiver while you plug it into a USB port</source>
        <extracomment>Read by screen readers on the re-plug guide.</extracomment>
        <translation>Der Empfänger ist nicht bereit für ein Update. Ziehen Sie ihn ab und halten Sie dann die Reset-Taste an der Unterseite des Empfängers gedrückt, während Sie ihn an einen USB-Anschluss stecken</translation>
    </message>
    <message>
        <source>Writes the new firmware to the receiver</source>
        <extracomment>Read by screen readers: what the Update button does.</extracomment>
        <translation>Schreibt die neue Firmware auf den Empfänger</translation>
    </message>
    <message>
        <source>Update progress</source>
        <extracomment>Read by screen readers: the name of the progress bar.</extracomment>
        <translation>Update-Fortschritt</translation>
    </message>
    <message>
        <source>How much of the firmware has been written</source>
        <extracomment>Read by screen readers: what the progress bar shows.</extracomment>
        <translation>Wie viel der Firmware bereits geschrieben ist</translation>
    </message>
</context>
<context>
    <name>CliText</name>
    <message>
        <source>the HID devices cannot be listed; check that this system has hidraw devices (or that the receiver emulator is running)</source>
        <extracomment>Error of the command line. Keep hidraw as it is: it is the kind of device file.</extracomment>
        <translation>die HID-Geräte können nicht aufgelistet werden; prüfen Sie, ob dieses System hidraw-Geräte hat (oder ob der Empfänger-Emulator läuft)</translation>
    </message>
    <message>
        <source>No receiver is plugged in.</source>
        <extracomment>The command line&apos;s list when no receiver is found.</extracomment>
        <translation>Es ist kein Empfänger eingesteckt.</translation>
    </message>
    <message>
        <source>Waiting for receivers in boot-loader mode (hold the reset button while you plug one in). Ctrl-C to stop.</source>
        <extracomment>The command line waits for receivers (--watch). Ctrl-C is the key that stops it: write it as your keyboards name it.</extracomment>
        <translation>Warte auf Empfänger im Bootloader-Modus (halten Sie beim Einstecken die Reset-Taste gedrückt). Strg+C zum Beenden.</translation>
    </message>
    <message>
        <source>Stopped; no update was under way.</source>
        <extracomment>After Ctrl-C while the command line waited for receivers.</extracomment>
        <translation>Beendet; es lief kein Update.</translation>
    </message>
    <message numerus="yes">
        <source>Taking no more receivers; the %n update(s) under way finish. Ctrl-C again stops them.</source>
        <extracomment>After the first Ctrl-C while the command line waited for receivers. %n is the number of updates under way (1 or more): one form for each plural form of the language.</extracomment>
        <translation>
            <numerusform>Keine weiteren Empfänger; %n laufendes Update wird abgeschlossen. Erneut Strg+C stoppt es.</numerusform>
            <numerusform>Keine weiteren Empfänger; die %n laufenden Updates werden abgeschlossen. Erneut Strg+C stoppt sie.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <extracomment>Error of the command line: %1 says why the firmware file cannot be written.</extracomment>
        <translation>%1; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>the receiver at %1 is in normal mode: unplug it, hold its reset button and plug it in again</source>
        <extracomment>Error of the command line. %1 is the device path the user gave.</extracomment>
        <translation>der Empfänger unter %1 ist im Normalmodus: Ziehen Sie ihn ab, halten Sie seine Reset-Taste gedrückt und stecken Sie ihn wieder ein</translation>
    </message>
    <message>
        <source>there is no receiver in boot-loader mode at %1; see receiver-updater-cli list</source>
        <extracomment>Error of the command line. %1 is the device path the user gave; receiver-updater-cli list is a command: keep it.</extracomment>
        <translation>unter %1 ist kein Empfänger im Bootloader-Modus; siehe receiver-updater-cli list</translation>
    </message>
    <message>
        <source>%1 receivers are in boot-loader mode; name one with --device PATH, or update them all with --all:</source>
        <extracomment>Error of the command line, followed by the list of receivers. %1 is 2 or more. Keep --device PATH and --all: they are typed.</extracomment>
        <translation>%1 Empfänger sind im Bootloader-Modus; wählen Sie einen mit --device PATH oder aktualisieren Sie alle mit --all:</translation>
    </message>
    <message>
        <source>no receiver in boot-loader mode: hold the receiver&apos;s reset button while you plug it in</source>
        <extracomment>Error of the command line.</extracomment>
        <translation>kein Empfänger im Bootloader-Modus: Halten Sie die Reset-Taste des Empfängers beim Einstecken gedrückt</translation>
    </message>
    <message>
        <source>no receiver in boot-loader mode; the receivers present are in normal mode: unplug one, hold its reset button and plug it in again</source>
        <extracomment>Error of the command line.</extracomment>
        <translation>kein Empfänger im Bootloader-Modus; die vorhandenen Empfänger sind im Normalmodus: Ziehen Sie einen ab, halten Sie seine Reset-Taste gedrückt und stecken Sie ihn wieder ein</translation>
    </message>
    <message>
        <source>boot loader</source>
        <extracomment>A receiver&apos;s mode in the first column of the command line&apos;s list, 13 characters wide: keep it short.</extracomment>
        <translation>Bootloader</translation>
    </message>
    <message>
        <source>normal</source>
        <extracomment>A receiver&apos;s mode (in normal mode: running its application) in the first column of the command line&apos;s list, 13 characters wide.</extracomment>
        <translation>normal</translation>
    </message>
    <message>
        <source>version %1, device ID %2, configuration 0x%3 0x%4</source>
        <extracomment>In the command line&apos;s list: what a receiver&apos;s boot loader reports. %1 is a number, %2 to %4 hexadecimal.</extracomment>
        <translation>Version %1, Geräte-ID %2, Konfiguration 0x%3 0x%4</translation>
    </message>
    <message>
        <source>no access</source>
        <extracomment>In the command line&apos;s list: this user may not open the receiver.</extracomment>
        <translation>kein Zugriff</translation>
    </message>
    <message>
        <source>busy (another program is using it)</source>
        <extracomment>In the command line&apos;s list: another program holds the receiver.</extracomment>
        <translation>belegt (ein anderes Programm verwendet ihn)</translation>
    </message>
    <message>
        <source>no answer from the boot loader</source>
        <extracomment>In the command line&apos;s list.</extracomment>
        <translation>keine Antwort vom Bootloader</translation>
    </message>
    <message>
        <source>Firmware: %1</source>
        <extracomment>The command line, before an update: %1 describes the firmware file.</extracomment>
        <translation>Firmware: %1</translation>
    </message>
    <message>
        <source>found, connecting</source>
        <extracomment>The command line: a receiver&apos;s line, after its name.</extracomment>
        <translation>gefunden, verbinde</translation>
    </message>
    <message>
        <source>found in boot-loader mode</source>
        <extracomment>The command line: a receiver&apos;s line, after its name.</extracomment>
        <translation>im Bootloader-Modus gefunden</translation>
    </message>
    <message>
        <source>connected: boot loader version %1, device ID %2</source>
        <extracomment>The command line: a receiver&apos;s line, after its name. %1 is a number, %2 hexadecimal.</extracomment>
        <translation>verbunden: Bootloader-Version %1, Geräte-ID %2</translation>
    </message>
    <message>
        <source>%1% written (%2 of %3 bytes)</source>
        <extracomment>The command line&apos;s progress when it does not write to a terminal. %1 is the percentage (the % after it is the percent sign), %2 and %3 numbers of bytes.</extracomment>
        <translation>%1 % geschrieben (%2 von %3 Byte)</translation>
    </message>
    <message>
        <source>verified (checksum %1), waiting for it to come back</source>
        <extracomment>The command line: a receiver&apos;s line. %1 is hexadecimal; &quot;it&quot; is the receiver, which restarts in normal mode.</extracomment>
        <translation>geprüft (Prüfsumme %1), warte auf seine Rückkehr</translation>
    </message>
    <message>
        <source>updated</source>
        <extracomment>The command line: a receiver&apos;s result. It may be followed by &quot;; &quot; and a note.</extracomment>
        <translation>aktualisiert</translation>
    </message>
    <message>
        <source>update stopped: %1</source>
        <extracomment>The command line: a receiver&apos;s result after Ctrl-C. %1 says where it stopped.</extracomment>
        <translation>Update abgebrochen: %1</translation>
    </message>
    <message>
        <source>update failed: %1</source>
        <extracomment>The command line: a receiver&apos;s result. %1 says why.</extracomment>
        <translation>Update fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Tally: %1 updated, %2 failed</source>
        <extracomment>The command line&apos;s last line with several receivers. %1 and %2 are numbers of receivers.</extracomment>
        <translation>Bilanz: %1 aktualisiert, %2 fehlgeschlagen</translation>
    </message>
    <message>
        <source>the receiver cannot be opened (%1). To let your user open receivers without root, install the udev rule with these commands, then unplug the receiver and plug it in again:</source>
        <extracomment>Error of the command line, followed by the commands. %1 is the receiver&apos;s device node and why it cannot be opened, e.g. &quot;/dev/hidraw3: Permission denied&quot;.</extracomment>
        <translation>der Empfänger kann nicht geöffnet werden (%1). Damit Ihr Benutzer Empfänger ohne root öffnen kann, installieren Sie die udev-Regel mit diesen Befehlen, ziehen Sie dann den Empfänger ab und stecken Sie ihn wieder ein:</translation>
    </message>
    <message>
        <source>the update ended unexpectedly (%1); the receiver stays in boot-loader mode, ready for another try</source>
        <extracomment>The command line: why an update failed. %1 is the error.</extracomment>
        <translation>das Update wurde unerwartet beendet (%1); der Empfänger bleibt im Bootloader-Modus, bereit für einen neuen Versuch</translation>
    </message>
    <message>
        <source>interrupted; the application was not started: the receiver stays in boot-loader mode, ready for another try</source>
        <extracomment>The command line: why an update stopped (Ctrl-C). &quot;The application&quot; is the receiver&apos;s own program.</extracomment>
        <translation>unterbrochen; die Anwendung wurde nicht gestartet: Der Empfänger bleibt im Bootloader-Modus, bereit für einen neuen Versuch</translation>
    </message>
    <message>
        <source>the application was not started: the receiver stays in boot-loader mode, ready for another try</source>
        <extracomment>The command line: after why an update failed and &quot;; &quot;. &quot;The application&quot; is the receiver&apos;s own program.</extracomment>
        <translation>die Anwendung wurde nicht gestartet: Der Empfänger bleibt im Bootloader-Modus, bereit für einen neuen Versuch</translation>
    </message>
    <message>
        <source>programming failed</source>
        <extracomment>The command line: why an update failed (writing the flash memory); may be followed by the detail in parentheses.</extracomment>
        <translation>Programmierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>the boot loader did not answer as it should</source>
        <extracomment>The command line: why an update failed; may be followed by the detail in parentheses.</extracomment>
        <translation>der Bootloader hat nicht wie erwartet geantwortet</translation>
    </message>
    <message>
        <source>the image did not load; nothing was written</source>
        <extracomment>The command line: why an update failed. &quot;The image&quot; is the firmware to write.</extracomment>
        <translation>das Abbild ließ sich nicht laden; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>nothing was written: the built-in image is demonstration data and is never written to a real receiver; give the receiver&apos;s firmware with --firmware FILE.hex</source>
        <extracomment>The command line: why nothing was written. Keep --firmware FILE.hex: it is typed.</extracomment>
        <translation>es wurde nichts geschrieben: Das eingebaute Abbild enthält Demonstrationsdaten und wird nie auf einen echten Empfänger geschrieben; geben Sie die Firmware des Empfängers mit --firmware FILE.hex an</translation>
    </message>
    <message>
        <source>%1; another program (the window, or another receiver-updater-cli) is updating this receiver: wait for it to finish</source>
        <extracomment>The command line: why nothing was written. %1 names the receiver and the program holding it.</extracomment>
        <translation>%1; ein anderes Programm (das Fenster oder ein anderer receiver-updater-cli) aktualisiert gerade diesen Empfänger: Warten Sie, bis es fertig ist</translation>
    </message>
    <message>
        <source>the receiver is no longer there in boot-loader mode</source>
        <extracomment>The command line: why an update failed.</extracomment>
        <translation>der Empfänger ist nicht mehr im Bootloader-Modus vorhanden</translation>
    </message>
    <message>
        <source>interrupted while waiting for the receiver to come back; its firmware was verified and started: check it with receiver-updater-cli list</source>
        <extracomment>The command line: after Ctrl-C. Keep receiver-updater-cli list: it is a command.</extracomment>
        <translation>unterbrochen beim Warten auf die Rückkehr des Empfängers; seine Firmware wurde geprüft und gestartet: Prüfen Sie ihn mit receiver-updater-cli list</translation>
    </message>
    <message>
        <source>back in normal mode</source>
        <extracomment>The command line: after &quot;updated; &quot;, the receiver restarted with its new firmware.</extracomment>
        <translation>wieder im Normalmodus</translation>
    </message>
    <message>
        <source>verified and started, but the receiver that came back cannot be told from another (its port is not known): check it with receiver-updater-cli list</source>
        <extracomment>The command line: the result when it is not known which receiver came back. Keep receiver-updater-cli list: it is a command.</extracomment>
        <translation>geprüft und gestartet, aber der zurückgekehrte Empfänger lässt sich nicht von einem anderen unterscheiden (sein Anschluss ist unbekannt): Prüfen Sie ihn mit receiver-updater-cli list</translation>
    </message>
    <message>
        <source>verified and started, but the receiver did not come back in normal mode within %1 s: unplug it, plug it in again and check it with receiver-updater-cli list</source>
        <extracomment>The command line: the result when the receiver did not come back. %1 is a number of seconds. Keep receiver-updater-cli list: it is a command.</extracomment>
        <translation>geprüft und gestartet, aber der Empfänger ist nicht innerhalb von %1 s im Normalmodus zurückgekehrt: Ziehen Sie ihn ab, stecken Sie ihn wieder ein und prüfen Sie ihn mit receiver-updater-cli list</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Firmware Update</source>
        <extracomment>The title at the top left of every screen.</extracomment>
        <translation>Firmware-Update</translation>
    </message>
    <message>
        <source>Press and hold the &lt;hl&gt;Reset&lt;/hl&gt; button &lt;thin&gt;(underside)&lt;/thin&gt;
while plugging it into a USB port</source>
        <extracomment>Under the drawing of the receiver and the PC, two lines at most. &quot;Reset&quot; is the button&apos;s name; &quot;it&quot; is the receiver.</extracomment>
        <translation>Halten Sie die &lt;hl&gt;Reset&lt;/hl&gt;-Taste &lt;thin&gt;(Unterseite)&lt;/thin&gt; gedrückt,
während Sie den Empfänger an einen USB-Anschluss stecken</translation>
    </message>
    <message>
        <source>&lt;hl&gt;Reset button&lt;/hl&gt; (underside)</source>
        <extracomment>A label under the receiver, pointing at the button.</extracomment>
        <translation>&lt;hl&gt;Reset-Taste&lt;/hl&gt; (Unterseite)</translation>
    </message>
    <message>
        <source>Ready to update firmware</source>
        <extracomment>Caption of the ready screen, above the Update button.</extracomment>
        <translation>Bereit zum Firmware-Update</translation>
    </message>
    <message>
        <source>Updating. Do not remove the receiver.</source>
        <extracomment>Caption during the update, on a small plate under the progress bar.</extracomment>
        <translation>Aktualisierung läuft. Empfänger nicht abziehen.</translation>
    </message>
    <message>
        <source>Update successful</source>
        <extracomment>Caption of the success screen.</extracomment>
        <translation>Update erfolgreich</translation>
    </message>
    <message>
        <source>Update failed</source>
        <extracomment>Caption of the failure screen.</extracomment>
        <translation>Update fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>receiver-updater: firmware</source>
        <extracomment>Title of the message boxes about the firmware file. Keep receiver-updater, the program&apos;s name.</extracomment>
        <translation>receiver-updater: Firmware</translation>
    </message>
    <message>
        <source>The receiver&apos;s firmware file</source>
        <extracomment>Title of the file dialog.</extracomment>
        <translation>Die Firmware-Datei des Empfängers</translation>
    </message>
    <message>
        <source>Intel HEX firmware (*.hex)</source>
        <extracomment>File type in the file dialog. Keep (*.hex) as it is: the dialog reads the pattern from it.</extracomment>
        <translation>Intel-HEX-Firmware (*.hex)</translation>
    </message>
</context>
<context>
    <name>StartupFirmware</name>
    <message>
        <source>This receiver-updater carries a demonstration image, not the receiver&apos;s firmware: writing it to a real receiver would leave the receiver without a working application. Choose the receiver&apos;s firmware file (Intel HEX, .hex), or start receiver-updater with --firmware FILE.hex.</source>
        <extracomment>Message box before the file dialog. Keep receiver-updater, --firmware and FILE.hex as they are.</extracomment>
        <translation>Dieser receiver-updater enthält ein Demonstrationsabbild, nicht die Firmware des Empfängers: Auf einen echten Empfänger geschrieben, ließe es den Empfänger ohne funktionierende Anwendung zurück. Wählen Sie die Firmware-Datei des Empfängers (Intel HEX, .hex) oder starten Sie receiver-updater mit --firmware FILE.hex.</translation>
    </message>
    <message>
        <source>This firmware file cannot be written; nothing was written.

%1</source>
        <extracomment>Message box at start-up. %1 says why.</extracomment>
        <translation>Diese Firmware-Datei kann nicht geschrieben werden; es wurde nichts geschrieben.

%1</translation>
    </message>
    <message>
        <source>This firmware file cannot be written.

%1</source>
        <extracomment>Message box after a file was chosen in the file dialog. %1 says why.</extracomment>
        <translation>Diese Firmware-Datei kann nicht geschrieben werden.

%1</translation>
    </message>
</context>
<context>
    <name>UpdaterApplication</name>
    <message>
        <source>Something went wrong inside receiver-updater: %1

If an update was under way it has ended as a failure, and the receiver stays in boot-loader mode: unplug it, plug it in again while holding its reset button, and press &quot;Update&quot; to try again.</source>
        <extracomment>Message box after an unexpected error. %1 is the error. &quot;Update&quot; is the button&apos;s name: use its translation.</extracomment>
        <translation>In receiver-updater ist ein Fehler aufgetreten: %1

Falls ein Update lief, ist es fehlgeschlagen, und der Empfänger bleibt im Bootloader-Modus: Ziehen Sie ihn ab, stecken Sie ihn mit gedrückter Reset-Taste wieder ein und klicken Sie auf „Aktualisieren“, um es erneut zu versuchen.</translation>
    </message>
    <message>
        <source>an unknown error</source>
        <extracomment>Stands for %1 in the message above when the error has no description.</extracomment>
        <translation>ein unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>UpdaterWindow</name>
    <message>
        <source>Nothing was written: this is the demonstration image, which is never written to a real receiver. Drop the receiver&apos;s firmware file (.hex) on the window, or start receiver-updater with --firmware FILE.hex.</source>
        <extracomment>Message box. Keep receiver-updater, --firmware and FILE.hex as they are: they are typed on the command line.</extracomment>
        <translation>Es wurde nichts geschrieben: Dies ist das Demonstrationsabbild, das nie auf einen echten Empfänger geschrieben wird. Ziehen Sie die Firmware-Datei des Empfängers (.hex) auf das Fenster oder starten Sie receiver-updater mit --firmware FILE.hex.</translation>
    </message>
    <message>
        <source>The next update writes this firmware file:

%1

%2 bytes from address 0x%3, checksum 0x%4.</source>
        <extracomment>Message box. %1 is the file&apos;s path, %2 its size in bytes, %3 the start address and %4 the checksum in hexadecimal.</extracomment>
        <translation>Das nächste Update schreibt diese Firmware-Datei:

%1

%2 Bytes ab Adresse 0x%3, Prüfsumme 0x%4.</translation>
    </message>
    <message>
        <source>This file cannot be written; the firmware stays as it was.

%1</source>
        <extracomment>Message box after a file was dropped on the window. %1 says why.</extracomment>
        <translation>Diese Datei kann nicht geschrieben werden; die Firmware bleibt unverändert.

%1</translation>
    </message>
    <message>
        <source>The receiver at %1 is plugged in, but this user may not open it. To let your user open receivers without root, run these commands in a terminal, then unplug the receiver and plug it in again:

%2</source>
        <extracomment>Message box. %1 is the receiver&apos;s device node (/dev/hidraw0), %2 the commands to run: both stay as they are.</extracomment>
        <translation>Der Empfänger unter %1 ist eingesteckt, aber dieser Benutzer darf ihn nicht öffnen. Damit Ihr Benutzer Empfänger ohne root öffnen kann, führen Sie diese Befehle in einem Terminal aus, ziehen Sie dann den Empfänger ab und stecken Sie ihn wieder ein:

%2</translation>
    </message>
    <message>
        <source>Nothing was written: another program is updating this receiver (%1). Wait until it has finished, then press Update again.</source>
        <extracomment>Message box. %1 names the receiver and the program holding it. &quot;Update&quot; is the button&apos;s name: use its translation.</extracomment>
        <translation>Es wurde nichts geschrieben: Ein anderes Programm aktualisiert gerade diesen Empfänger (%1). Warten Sie, bis es fertig ist, und drücken Sie dann erneut „Aktualisieren“.</translation>
    </message>
</context>
</TS>

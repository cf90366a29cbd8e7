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
        <translation>Halten Sie die Reset-Taste an der Unterseite des Empfängers gedrückt, während Sie ihn in einen USB-Anschluss stecken</translation>
    </message>
    <message>
        <source>Updating. Do not remove the receiver.</source>
        <extracomment>Read by screen readers while the update runs.</extracomment>
        <translation>Update läuft. Empfänger nicht abziehen.</translation>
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
        <translation>Update läuft</translation>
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
        <translation>Der Empfänger ist nicht bereit für ein Update. Ziehen Sie ihn ab und halten Sie dann die Reset-Taste an der Unterseite des Empfängers gedrückt, während Sie ihn in einen USB-Anschluss stecken</translation>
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
        <translation>Warten auf Empfänger im Bootloader-Modus (beim Einstecken die Reset-Taste gedrückt halten). Strg+C zum Beenden.</translation>
    </message>
    <message>
        <source>No device notices come here; looking for receivers every second instead.</source>
        <extracomment>--watch could not register for device notices (no udev monitor, or the emulator refused): receivers are looked for once a second.</extracomment>
        <translation>Hier kommen keine Gerätemeldungen an; stattdessen wird jede Sekunde nach Empfängern gesucht.</translation>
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
            <numerusform>Es werden keine weiteren Empfänger angenommen; %n laufendes Update wird abgeschlossen. Erneutes Drücken von Strg+C bricht es ab.</numerusform>
            <numerusform>Es werden keine weiteren Empfänger angenommen; die %n laufenden Updates werden abgeschlossen. Erneutes Drücken von Strg+C bricht sie ab.</numerusform>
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
        <source>another device holds this node now; nothing was sent to it</source>
        <extracomment>In the command line&apos;s list: the node was listed for a receiver in boot-loader mode, but the device opened there is another one (the receiver left and its node was given to another device).</extracomment>
        <translation>dieser Knoten gehört jetzt einem anderen Gerät; nichts wurde an ihn gesendet</translation>
    </message>
    <message>
        <source>Firmware: %1: %2</source>
        <extracomment>The command line, before an update. %1 is the firmware file&apos;s name (or the built-in image), %2 what it holds: its size, start address and checksum (context Firmware).</extracomment>
        <translation>Firmware: %1: %2</translation>
    </message>
    <message>
        <source>the built-in image</source>
        <extracomment>The command line: the name given to the firmware built into the program, in place of a file&apos;s name.</extracomment>
        <translation>das eingebaute Abbild</translation>
    </message>
    <message>
        <source>found, connecting</source>
        <extracomment>The command line: a receiver&apos;s line, after its name.</extracomment>
        <translation>gefunden, wird verbunden</translation>
    </message>
    <message>
        <source>found in boot-loader mode</source>
        <extracomment>The command line: a receiver&apos;s line, after its name.</extracomment>
        <translation>im Bootloader-Modus gefunden</translation>
    </message>
    <message>
        <source>connected: boot loader version %1, device ID %2, configuration 0x%3 0x%4</source>
        <extracomment>The command line: a receiver&apos;s line, after its name. %1 is a number, %2 hexadecimal.</extracomment>
        <translation>verbunden: Bootloader-Version %1, Geräte-ID %2, Konfiguration 0x%3 0x%4</translation>
    </message>
    <message>
        <source>%1% written (%2 of %3 bytes)</source>
        <extracomment>The command line&apos;s progress when it does not write to a terminal. %1 is the percentage (the % after it is the percent sign), %2 and %3 numbers of bytes.</extracomment>
        <translation>%1 % geschrieben (%2 von %3 Bytes)</translation>
    </message>
    <message>
        <source>verified (checksum %1), waiting for it to come back</source>
        <extracomment>The command line: a receiver&apos;s line. %1 is hexadecimal; &quot;it&quot; is the receiver, which restarts in normal mode.</extracomment>
        <translation>verifiziert (Prüfsumme %1), Rückkehr wird abgewartet</translation>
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
        <source>dry run: %1</source>
        <extracomment>The command line: a receiver&apos;s result in a dry run (update --dry-run) that would go ahead. %1 says what would be written where.</extracomment>
        <translation>Probelauf: %1</translation>
    </message>
    <message>
        <source>would write %1 (checksum 0x%2) to the receiver with device ID %3</source>
        <extracomment>The command line, a dry run: what the update would write where. %1 is the firmware file&apos;s name or &quot;the built-in image&quot;, %2 four hex digits, %3 a device ID (0x00a31601).</extracomment>
        <translation>würde %1 (Prüfsumme 0x%2) auf den Empfänger mit der Geräte-ID %3 schreiben</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Joins two parts of one line: what happened, then what follows from it. Use the language&apos;s own punctuation (Japanese: %1。%2).</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A message, then in parentheses the detail that says where or why. Use the language&apos;s own parentheses.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A label, then what is said of it: a receiver&apos;s port and device path (usb-1 (/dev/hidraw3)), then what became of it. Use the language&apos;s own colon.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Tally: %1 updated, %2 failed</source>
        <extracomment>The command line&apos;s last line with several receivers. %1 and %2 are numbers of receivers.</extracomment>
        <translation>Bilanz: %1 aktualisiert, %2 fehlgeschlagen</translation>
    </message>
    <message>
        <source>Tally: %1 would be updated, %2 failed</source>
        <extracomment>The command line&apos;s last line with several receivers in a dry run (update --dry-run --watch): %1 receivers the update would take, %2 refused.</extracomment>
        <translation>Bilanz: %1 würden aktualisiert, %2 fehlgeschlagen</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>The command line&apos;s history table: heading of the column with when each update started, a date and a time of day (2027-01-03 02:22:58, local time).</extracomment>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Port</source>
        <extracomment>The command line&apos;s history table: heading of the column with the port the receiver was plugged into.</extracomment>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>%1 (emulator)</source>
        <extracomment>The command line&apos;s history table: the port of an update on the receiver emulator&apos;s receivers (RECEIVER_UPDATER_EMULATOR), not a real one. %1 is the port.</extracomment>
        <translation>%1 (Emulator)</translation>
    </message>
    <message>
        <source>Device ID</source>
        <extracomment>The command line&apos;s history table: heading of the column with the device ID the boot loader reported.</extracomment>
        <translation>Geräte-ID</translation>
    </message>
    <message>
        <source>Image</source>
        <extracomment>The command line&apos;s history table: heading of the column with the firmware file&apos;s name (or built-in).</extracomment>
        <translation>Abbild</translation>
    </message>
    <message>
        <source>built-in image</source>
        <extracomment>The command line&apos;s history table: in the Image column, for the firmware built into the program, in place of a file&apos;s name. A short noun phrase without an article.</extracomment>
        <translation>eingebautes Abbild</translation>
    </message>
    <message>
        <source>Checksum</source>
        <extracomment>The command line&apos;s history table: heading of the column with the image&apos;s checksum.</extracomment>
        <translation>Prüfsumme</translation>
    </message>
    <message>
        <source>Verdict</source>
        <extracomment>The command line&apos;s history table: heading of the column with how each update ended (the reason of --json, as typed).</extracomment>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Duration</source>
        <extracomment>The command line&apos;s history table: heading of the column with how long each update took.</extracomment>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>The command line&apos;s history table: how long an update took. %1 is a number of seconds with one decimal (12.3).</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>no verdict recorded</source>
        <extracomment>The command line&apos;s history table: in the verdict column, for an update whose program ended (killed, a crash) before its verdict was recorded.</extracomment>
        <translation>kein Ergebnis aufgezeichnet</translation>
    </message>
    <message>
        <source>No update is recorded in %1.</source>
        <extracomment>The command line&apos;s history command, when the history holds no update. %1 is the file.</extracomment>
        <translation>In %1 ist kein Update aufgezeichnet.</translation>
    </message>
    <message>
        <source>No recorded update matches.</source>
        <extracomment>The command line&apos;s history command, when --since or --port leave no update.</extracomment>
        <translation>Keines der aufgezeichneten Updates entspricht der Auswahl.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of the history skipped: cut short or not a record</source>
        <extracomment>The command line&apos;s history command, on standard error after &quot;receiver-updater-cli: &quot;. %n is the number of lines (1 or more): one form for each plural form of the language.</extracomment>
        <translation>
            <numerusform>%n Zeile des Verlaufs übersprungen: abgeschnitten oder kein Eintrag</numerusform>
            <numerusform>%n Zeilen des Verlaufs übersprungen: abgeschnitten oder kein Eintrag</numerusform>
        </translation>
    </message>
    <message>
        <source>there is no home folder to keep the history in (HOME is not set): name the file with --history FILE</source>
        <extracomment>The command line&apos;s history command, after &quot;receiver-updater-cli: &quot;. Keep HOME and --history FILE: they are typed.</extracomment>
        <translation>es gibt keinen Home-Ordner für den Verlauf (HOME ist nicht gesetzt): Geben Sie die Datei mit --history FILE an</translation>
    </message>
    <message>
        <source>the history of updates cannot be written (%1); the update goes on without it</source>
        <extracomment>Both programs, once, when an update cannot be recorded; the update itself goes on. %1 is what failed, with the file and the system&apos;s reason (English).</extracomment>
        <translation>der Verlauf der Updates kann nicht geschrieben werden (%1); das Update läuft ohne ihn weiter</translation>
    </message>
    <message>
        <source>the receivers are the receiver emulator&apos;s at %1, not real ones (RECEIVER_UPDATER_EMULATOR is set)</source>
        <extracomment>Line on standard error whenever the receivers are an emulator&apos;s. %1 is the emulator&apos;s socket path; keep RECEIVER_UPDATER_EMULATOR as it is: it is the name of an environment variable.</extracomment>
        <translation>die Empfänger sind die des Empfänger-Emulators unter %1, keine echten (RECEIVER_UPDATER_EMULATOR ist gesetzt)</translation>
    </message>
    <message>
        <source>[receiver emulator]</source>
        <extracomment>Put before the firmware line and every result line of text output when the receivers are an emulator&apos;s, so that no line passes for a real receiver&apos;s. Keep the square brackets.</extracomment>
        <translation>[Empfänger-Emulator]</translation>
    </message>
    <message>
        <source>a command is needed: list, update or history</source>
        <extracomment>Usage error of the command line, after &quot;receiver-updater-cli: &quot;. Keep list, update and history: they are commands.</extracomment>
        <translation>ein Befehl wird benötigt: list, update oder history</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;: use list, update or history</source>
        <extracomment>Usage error of the command line. %1 is the word the user typed. Keep list, update and history: they are commands.</extracomment>
        <translation>unbekannter Befehl „%1“: Verwenden Sie list, update oder history</translation>
    </message>
    <message>
        <source>--firmware needs a file (FILE.hex)</source>
        <extracomment>Usage error of the command line. Keep --firmware and FILE.hex: they are typed.</extracomment>
        <translation>--firmware erfordert eine Datei (FILE.hex)</translation>
    </message>
    <message>
        <source>--device needs a device path (see receiver-updater-cli list)</source>
        <extracomment>Usage error of the command line. Keep --device and receiver-updater-cli list: they are typed.</extracomment>
        <translation>--device erfordert einen Gerätepfad (siehe receiver-updater-cli list)</translation>
    </message>
    <message>
        <source>--history needs a file (FILE.jsonl)</source>
        <extracomment>Usage error of the command line. Keep --history and FILE.jsonl: they are typed.</extracomment>
        <translation>--history erfordert eine Datei (FILE.jsonl)</translation>
    </message>
    <message>
        <source>--since needs a date: %1, or a date and a time, %2 (local time; UTC with a Z at the end)</source>
        <extracomment>Usage error of the command line. %1 and %2 are examples of what is typed (a date; a date and a time). Keep --since and Z: they are typed.</extracomment>
        <translation>--since erfordert ein Datum: %1, oder Datum und Uhrzeit: %2 (Ortszeit; UTC mit einem Z am Ende)</translation>
    </message>
    <message>
        <source>--port needs a port, as list shows it</source>
        <extracomment>Usage error of the command line. Keep --port and list: they are typed.</extracomment>
        <translation>--port erfordert einen Anschluss, wie list ihn zeigt</translation>
    </message>
    <message>
        <source>--history and --no-history cannot go together</source>
        <extracomment>Usage error of the command line. Keep the options: they are typed.</extracomment>
        <translation>--history und --no-history können nicht zusammen angegeben werden</translation>
    </message>
    <message>
        <source>--json and --csv cannot go together</source>
        <extracomment>Usage error of the command line. Keep the options: they are typed.</extracomment>
        <translation>--json und --csv können nicht zusammen angegeben werden</translation>
    </message>
    <message>
        <source>--device-id needs device IDs in hex, apart by commas, as receiver-updater-cli list shows them (00a31601,00a31602)</source>
        <extracomment>Usage error of the command line. Keep --device-id, receiver-updater-cli list and the example IDs: they are typed.</extracomment>
        <translation>--device-id erfordert Geräte-IDs in Hexadezimalschreibweise, durch Kommas getrennt, wie receiver-updater-cli list sie zeigt (00a31601,00a31602)</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; for %2</source>
        <extracomment>Usage error of the command line. %1 is the option the user typed, %2 the command (list or update).</extracomment>
        <translation>unbekannte Option „%1“ für %2</translation>
    </message>
    <message>
        <source>--device names one receiver; it cannot go with --all or --watch</source>
        <extracomment>Usage error of the command line. Keep --device, --all and --watch: they are typed.</extracomment>
        <translation>--device wählt einen einzelnen Empfänger und lässt sich nicht mit --all oder --watch kombinieren</translation>
    </message>
    <message>
        <source>usage:</source>
        <extracomment>--help: the heading of the usage lines, at the start of the first line, followed by a space and receiver-updater-cli. Keep the colon.</extracomment>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source>Rewrites the application firmware of wireless-controller receivers through their boot loader. To put a receiver in boot-loader mode, hold its reset button while you plug it in.</source>
        <extracomment>--help: the paragraph under the usage lines, saying what the program does. &quot;The application firmware&quot; is the receiver&apos;s own program, as opposed to its boot loader.</extracomment>
        <translation>Schreibt die Anwendungsfirmware von Empfängern für kabellose Controller über ihren Bootloader neu. Um einen Empfänger in den Bootloader-Modus zu versetzen, halten Sie beim Einstecken seine Reset-Taste gedrückt.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <extracomment>--help: section heading, over the commands list and update. Keep the colon.</extracomment>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>every receiver present: its mode (boot loader or normal), device path and port; for one in boot-loader mode also the boot-loader version, device ID and configuration words (read only: nothing is written, the application is not started). A receiver this user may not open is shown with no access; one that another program is updating, as busy.</source>
        <extracomment>--help: what the command list shows, beside it. &quot;boot loader&quot;, &quot;normal&quot;, &quot;no access&quot; and &quot;busy&quot; are the words list prints: use their translations.</extracomment>
        <translation>alle vorhandenen Empfänger: jeweils Modus (Bootloader oder normal), Gerätepfad und Anschluss; bei Empfängern im Bootloader-Modus auch Bootloader-Version, Geräte-ID und Konfigurationswörter (nur lesend: Es wird nichts geschrieben, die Anwendung wird nicht gestartet). Ein Empfänger, den dieser Benutzer nicht öffnen darf, wird mit „kein Zugriff“ angezeigt; einer, den ein anderes Programm gerade aktualisiert, mit „belegt“.</translation>
    </message>
    <message>
        <source>checks the image, then writes it to the receiver in boot-loader mode, verifies it, starts the application and waits (at most 10 s) until the receiver is back in normal mode. With several receivers present, name one with --device or take all with --all.</source>
        <extracomment>--help: what the command update does, beside it. &quot;10 s&quot; is ten seconds. Keep --device and --all: they are typed.</extracomment>
        <translation>prüft das Abbild, schreibt es dann auf den Empfänger im Bootloader-Modus, verifiziert es, startet die Anwendung und wartet (höchstens 10 s), bis der Empfänger wieder im Normalmodus ist. Sind mehrere Empfänger vorhanden, wählen Sie einen mit --device oder aktualisieren Sie alle mit --all.</translation>
    </message>
    <message>
        <source>the updates recorded, newest first: when, the port, the device ID, the image and its checksum, the verdict and how long it took; with --json, the records as written. Both programs record every update in %1 (the time, the program, the port and device path, what the boot loader reported, the image with its SHA-256, the verdict, the packets sent and resent); nothing in it names the user.</source>
        <extracomment>--help: what the history command does, beside it. %1 is the file&apos;s place ($XDG_STATE_HOME/receiver-updater/history.jsonl). Keep --json: it is typed.</extracomment>
        <translation>die aufgezeichneten Updates, das neueste zuerst: Zeitpunkt, Anschluss, Geräte-ID, Abbild und seine Prüfsumme, das Ergebnis und die Dauer; mit --json die Einträge, wie sie geschrieben wurden. Beide Programme zeichnen jedes Update in %1 auf (Zeit, Programm, Anschluss und Gerätepfad, was der Bootloader meldete, das Abbild mit seinem SHA-256, das Ergebnis, die gesendeten und erneut gesendeten Pakete); nichts darin nennt den Benutzer.</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>--help: section heading, over the options. Keep the colon.</extracomment>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>the firmware to write (Intel HEX); default: the built-in image</source>
        <extracomment>--help: what --firmware FILE does, beside it.</extracomment>
        <translation>die zu schreibende Firmware (Intel HEX); Standard: das eingebaute Abbild</translation>
    </message>
    <message>
        <source>update the receiver at PATH only (a path from list)</source>
        <extracomment>--help: what --device PATH does, beside it. Keep PATH (the option&apos;s argument) and list (the command).</extracomment>
        <translation>nur den Empfänger unter PATH aktualisieren (ein Pfad aus list)</translation>
    </message>
    <message>
        <source>write only to a receiver whose boot loader reports one of these device IDs (hex, as list shows them); another is refused before anything is written. Default: the IDs the build names, for the built-in image and a file alike (any, when it names none)</source>
        <extracomment>--help: what --device-id ID[,ID...] does, beside it. Keep list (the command).</extracomment>
        <translation>nur auf einen Empfänger schreiben, dessen Bootloader eine dieser Geräte-IDs meldet (hexadezimal, wie list sie zeigt); ein anderer wird abgewiesen, bevor etwas geschrieben wird. Standard: die IDs, die der Build nennt, für das eingebaute Abbild wie für eine Datei (jede, wenn er keine nennt)</translation>
    </message>
    <message>
        <source>update every receiver in boot-loader mode, at most %1 at once (the others wait their turn)</source>
        <extracomment>--help: what --all does, beside it. %1 is a number.</extracomment>
        <translation>alle Empfänger im Bootloader-Modus aktualisieren, höchstens %1 gleichzeitig (die anderen warten, bis sie an der Reihe sind)</translation>
    </message>
    <message>
        <source>the history to record in or show: FILE instead of the default</source>
        <extracomment>--help: what --history FILE does, beside it. Keep FILE: it is typed. Like the other history options, it names what it chooses (a noun phrase), not what it does.</extracomment>
        <translation>der Verlauf zum Aufzeichnen und Anzeigen: FILE statt des Standardverlaufs</translation>
    </message>
    <message>
        <source>update without recording anything</source>
        <extracomment>--help: what --no-history does, beside it: the update is kept in no history (the verb of the history, not the one of writing the flash).</extracomment>
        <translation>aktualisieren, ohne etwas aufzuzeichnen</translation>
    </message>
    <message>
        <source>update: check everything an update would (the file, its signature, the receiver, its device ID, the image) with read-only requests only, then let the receiver go in boot-loader mode, nothing written, nothing recorded; exit status 0 when the update would go ahead</source>
        <extracomment>--help: what --dry-run does, beside it.</extracomment>
        <translation>update: alles prüfen, was ein Update prüfen würde (die Datei, ihre Signatur, den Empfänger, seine Geräte-ID, das Abbild), nur mit lesenden Anfragen, dann den Empfänger im Bootloader-Modus lassen, ohne etwas zu schreiben oder aufzuzeichnen; Exit-Status 0, wenn das Update stattfinden würde</translation>
    </message>
    <message>
        <source>history: the updates started at DATE or later (%1, or %2; local time, or UTC with a Z at the end)</source>
        <extracomment>--help: what --since DATE does, beside it. %1 and %2 are examples of DATE (a date; a date and a time). Keep history, DATE and Z: they are typed. Like the other history options, it names what it chooses (a noun phrase), not what it does.</extracomment>
        <translation>history: nur die Updates, die ab DATE begannen (%1 oder %2; Ortszeit, oder UTC mit einem Z am Ende)</translation>
    </message>
    <message>
        <source>history: the updates on PORT only</source>
        <extracomment>--help: what --port PORT does, beside it. Keep history and PORT: they are typed. Like the other history options, it names what it chooses (a noun phrase), not what it does.</extracomment>
        <translation>history: nur die Updates an PORT</translation>
    </message>
    <message>
        <source>history: comma-separated values with a heading row, for a spreadsheet</source>
        <extracomment>--help: what --csv does, beside it. Keep history: it is typed. Like the other history options, it names what it chooses (a noun phrase), not what it does.</extracomment>
        <translation>history: kommagetrennte Werte mit Kopfzeile, für eine Tabellenkalkulation</translation>
    </message>
    <message>
        <source>as --all, then stay and update each receiver that arrives in boot-loader mode, with a running tally. Ctrl-C once: take no more receivers and let the runs under way finish; twice: stop them</source>
        <extracomment>--help: what --watch does, beside it. Ctrl-C is the key that stops the program: write it as in the program&apos;s other messages. &quot;The runs under way&quot; are the updates already started.</extracomment>
        <translation>wie --all, dann weiterlaufen und jeden Empfänger aktualisieren, der im Bootloader-Modus hinzukommt, mit laufender Bilanz. Einmal Strg+C: keine weiteren Empfänger annehmen und die laufenden Updates abschließen lassen; zweimal: sie abbrechen</translation>
    </message>
    <message>
        <source>one JSON object a line on standard output, in English (below)</source>
        <extracomment>--help: what --json does, beside it. &quot;Below&quot; is the list of JSON lines further down in --help.</extracomment>
        <translation>ein JSON-Objekt pro Zeile auf die Standardausgabe schreiben, auf Englisch (siehe unten)</translation>
    </message>
    <message>
        <source>the protocol&apos;s diagnostics on standard error</source>
        <extracomment>--help: what -v, --verbose does, beside it.</extracomment>
        <translation>Diagnosemeldungen des Protokolls auf die Standardfehlerausgabe schreiben</translation>
    </message>
    <message>
        <source>this text</source>
        <extracomment>--help: what -h, --help does, beside it: it shows this help.</extracomment>
        <translation>diese Hilfe anzeigen</translation>
    </message>
    <message>
        <source>the program&apos;s version</source>
        <extracomment>--help: what --version does, beside it: it shows the program&apos;s version.</extracomment>
        <translation>die Version des Programms anzeigen</translation>
    </message>
    <message>
        <source>Ctrl-C during an update stops it at the next packet; the application is not started, and the receiver stays in boot-loader mode, ready for another try.</source>
        <extracomment>--help: a paragraph after the options. Ctrl-C is the key that stops the program: write it as in the program&apos;s other messages. &quot;The application&quot; is the receiver&apos;s own program.</extracomment>
        <translation>Strg+C während eines Updates bricht es beim nächsten Paket ab; die Anwendung wird nicht gestartet, und der Empfänger bleibt im Bootloader-Modus, bereit für einen neuen Versuch.</translation>
    </message>
    <message>
        <source>JSON lines (--json); every one has &quot;event&quot;, and each about a receiver its &quot;path&quot; and &quot;port&quot; (the port is &quot;&quot; when not known):</source>
        <extracomment>--help: the line over the list of --json lines. Keep &quot;event&quot;, &quot;path&quot;, &quot;port&quot; and &quot;&quot; as they are: they are the names and the value a program reads.</extracomment>
        <translation>JSON-Zeilen (--json); jede enthält &quot;event&quot;, und jede, die einen Empfänger betrifft, dessen &quot;path&quot; und &quot;port&quot; (der Anschluss ist &quot;&quot;, wenn er nicht bekannt ist):</translation>
    </message>
    <message>
        <source>R, the reason, is one of: %1.</source>
        <extracomment>--help: under the list of --json lines. R is the letter used for the reason in that list: keep it. %1 is the list of the reason&apos;s values, in English.</extracomment>
        <translation>R (der Grund) ist einer der folgenden Werte: %1.</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <extracomment>--help: section heading, over the exit statuses (the numbers the program ends with). Keep the colon.</extracomment>
        <translation>Exit-Status:</translation>
    </message>
    <message>
        <source>every update verified and every receiver back in normal mode</source>
        <extracomment>--help: what exit status 0 means, beside it.</extracomment>
        <translation>alle Updates verifiziert und alle Empfänger wieder im Normalmodus</translation>
    </message>
    <message>
        <source>an update failed</source>
        <extracomment>--help: what exit status 1 means, beside it.</extracomment>
        <translation>ein Update ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>usage error, or a firmware file that cannot be written (nothing was written; also the demonstration image on a real receiver, or a receiver the firmware is not for)</source>
        <extracomment>--help: what exit status 2 means, beside it. &quot;The demonstration image&quot; is the built-in image, which is never written to a real receiver.</extracomment>
        <translation>falscher Aufruf oder eine Firmware-Datei, die nicht geschrieben werden kann (es wurde nichts geschrieben; ebenso beim Demonstrationsabbild auf einem echten Empfänger oder bei einem Empfänger, für den die Firmware nicht bestimmt ist)</translation>
    </message>
    <message>
        <source>no receiver in boot-loader mode</source>
        <extracomment>--help: what exit status 3 means, beside it.</extracomment>
        <translation>kein Empfänger im Bootloader-Modus</translation>
    </message>
    <message>
        <source>a receiver is present but cannot be opened, or another process holds it</source>
        <extracomment>--help: what exit status 4 means, beside it.</extracomment>
        <translation>ein Empfänger ist vorhanden, kann aber nicht geöffnet werden, oder ein anderer Prozess belegt ihn</translation>
    </message>
    <message>
        <source>interrupted (Ctrl-C)</source>
        <extracomment>--help: what exit status 130 means, beside it. Ctrl-C is the key that stops the program: write it as in the program&apos;s other messages.</extracomment>
        <translation>unterbrochen (Strg+C)</translation>
    </message>
    <message>
        <source>With several receivers: 1 if any update failed, else 2 if the firmware could not be written to any, else 4 if any could not be opened, else 3 if any went away, else 0; 130 when interrupted. list exits 0, even with no receiver, or 4 (or 3 when the HID devices cannot be listed at all).</source>
        <extracomment>--help: the paragraph under the exit statuses. The numbers are exit statuses; list is the command.</extracomment>
        <translation>Bei mehreren Empfängern: 1, wenn ein Update fehlgeschlagen ist, sonst 2, wenn die Firmware auf einen nicht geschrieben werden konnte, sonst 4, wenn einer nicht geöffnet werden konnte, sonst 3, wenn einer verschwunden ist, sonst 0; 130 nach einer Unterbrechung. list endet mit 0, auch ohne Empfänger, oder mit 4 (oder 3, wenn die HID-Geräte gar nicht aufgelistet werden können).</translation>
    </message>
    <message>
        <source>Environment:</source>
        <extracomment>--help: section heading, over the environment variable. Keep the colon.</extracomment>
        <translation>Umgebung:</translation>
    </message>
    <message>
        <source>use the receiver emulator behind SOCKET instead of the real HID bus; the firmware line and every result line then begin with [receiver emulator]</source>
        <extracomment>--help: what RECEIVER_UPDATER_EMULATOR=SOCKET does, beside it. Keep SOCKET: it stands for the emulator&apos;s socket path.</extracomment>
        <translation>den Empfänger-Emulator hinter SOCKET statt des echten HID-Busses verwenden; die Firmware-Zeile und jede Ergebniszeile beginnen dann mit [Empfänger-Emulator]</translation>
    </message>
    <message>
        <source>Try &apos;receiver-updater-cli --help&apos;.</source>
        <extracomment>The command line: the line after a usage error. Keep receiver-updater-cli --help: it is typed.</extracomment>
        <translation>Weitere Informationen mit „receiver-updater-cli --help“.</translation>
    </message>
    <message>
        <source>waiting for an answer, time-out in %1 s</source>
        <extracomment>The command line: a receiver has not answered for a while; the line counts down. %1 is a number of seconds. Keep it short: it stands in a terminal row after the port and the percentage.</extracomment>
        <translation>Warten auf Antwort, Zeitüberschreitung in %1 s</translation>
    </message>
</context>
<context>
    <name>Firmware</name>
    <message>
        <source>%1 bytes from address %2, checksum %3</source>
        <extracomment>What a firmware image holds, in one line, in the command line and in the window: %1 its size in bytes, %2 the start address and %3 the checksum in hexadecimal.</extracomment>
        <translation>%1 Bytes ab Adresse %2, Prüfsumme %3</translation>
    </message>
</context>
<context>
    <name>ImageCheck</name>
    <message>
        <source>not a record: a record line starts with &apos;:&apos;</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. A record is one line of the file; quote &apos;:&apos; as the language quotes.</extracomment>
        <translation>kein Datensatz: Ein Datensatz beginnt mit „:“</translation>
    </message>
    <message>
        <source>no End Of File record</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. &quot;End Of File&quot; is the record type&apos;s name.</extracomment>
        <translation>kein End-Of-File-Datensatz</translation>
    </message>
    <message>
        <source>the file goes on after its End Of File record, where the image ends</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. &quot;End Of File&quot; is the record type&apos;s name: more records or text follow it (two files joined, say), which the image would leave out.</extracomment>
        <translation>die Datei geht nach ihrem End-Of-File-Datensatz weiter, wo das Abbild endet</translation>
    </message>
    <message>
        <source>record checksum %1, expected %2</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is the checksum byte the record ends with, %2 the one its other bytes call for: each a hex byte (0x7F).</extracomment>
        <translation>Datensatz-Prüfsumme %1, erwartet %2</translation>
    </message>
    <message>
        <source>data record ends %1 bytes after the image&apos;s start, beyond the %2 bytes an image may hold</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 and %2 are numbers of bytes, grouped as the language groups digits (69,632).</extracomment>
        <translation>der Datensatz endet %1 Bytes nach dem Anfang des Abbilds, über die %2 Bytes hinaus, die ein Abbild fassen kann</translation>
    </message>
    <message>
        <source>the image spans %1 bytes, more than the %2 an image may hold</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is the image&apos;s size and %2 the most an image may hold, in bytes, grouped as the language groups digits (69,632).</extracomment>
        <translation>das Abbild umfasst %1 Bytes, mehr als die %2, die ein Abbild fassen kann</translation>
    </message>
    <message>
        <source>the character in column %1 is not a hex digit</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is a column of the line, a position (the &apos;:&apos; that begins it is column 1), not the character itself.</extracomment>
        <translation>das Zeichen in Spalte %1 ist keine Hexadezimalziffer</translation>
    </message>
    <message>
        <source>a record of %1 characters; a record has 11 and 2 for each data byte</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is the line&apos;s length in characters. A record has 11 characters, plus 2 for each data byte.</extracomment>
        <translation>ein Datensatz aus %1 Zeichen; ein Datensatz hat 11 Zeichen plus 2 je Datenbyte</translation>
    </message>
    <message>
        <source>a record of %1 characters for %2 data bytes, expected %3</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is the line&apos;s length in characters, %2 the number of data bytes the record says it holds, %3 the length in characters that number calls for.</extracomment>
        <translation>ein Datensatz aus %1 Zeichen für %2 Datenbytes, erwartet %3</translation>
    </message>
    <message>
        <source>data ends at address %1, beyond the %2 bytes of flash</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is a flash address in hex (0x00011001), %2 the flash&apos;s size in bytes, grouped as the language groups digits (69,632).</extracomment>
        <translation>die Daten enden bei Adresse %1, über die %2 Bytes Flash hinaus</translation>
    </message>
    <message>
        <source>an address record of type %1 with %2 data bytes, expected 2</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is the record type, two hex digits (02 or 04); %2 is a number of bytes.</extracomment>
        <translation>ein Adressdatensatz vom Typ %1 mit %2 Datenbytes, erwartet 2</translation>
    </message>
    <message>
        <source>a start address record of type %1 with %2 data bytes, expected 4</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is the record type, two hex digits (03 or 05); %2 is a number of bytes.</extracomment>
        <translation>ein Startadress-Datensatz vom Typ %1 mit %2 Datenbytes, erwartet 4</translation>
    </message>
    <message>
        <source>record type %1; only types 00 to 05 are known</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is the record type, a hex byte (0x06).</extracomment>
        <translation>Datensatztyp %1; bekannt sind nur die Typen 00 bis 05</translation>
    </message>
    <message>
        <source>no data: the image is empty</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line.</extracomment>
        <translation>keine Daten: Das Abbild ist leer</translation>
    </message>
    <message>
        <source>the image ends at address %1, beyond the %2 bytes of flash</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is a flash address in hex (0x00011001), %2 the flash&apos;s size in bytes, grouped as the language groups digits (69,632).</extracomment>
        <translation>das Abbild endet bei Adresse %1, über die %2 Bytes Flash hinaus</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is the system&apos;s reason, in the system&apos;s words (&quot;Permission denied&quot;).</extracomment>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is the system&apos;s reason, in the system&apos;s words (&quot;No such file or directory&quot;).</extracomment>
        <translation>kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>not a file that can be read (not a regular file)</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. Said of a folder, a device or a pipe given as the firmware file.</extracomment>
        <translation>keine lesbare Datei (keine reguläre Datei)</translation>
    </message>
    <message>
        <source>%1 bytes, more than the %2 an image file may have</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is the file&apos;s size and %2 the most an image file may have, in bytes, grouped as the language groups digits (69,632).</extracomment>
        <translation>%1 Bytes, mehr als die %2, die eine Abbilddatei haben darf</translation>
    </message>
    <message>
        <source>more than the %1 bytes an image file may have (it goes on past them)</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is the most an image file may have, in bytes, grouped as the language groups digits (69,632); the file was read past it.</extracomment>
        <translation>mehr als die %1 Bytes, die eine Abbilddatei haben darf (sie geht darüber hinaus)</translation>
    </message>
    <message>
        <source>the file&apos;s name declares checksum 0x%1, but the image&apos;s computed checksum is 0x%2</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 and %2 are checksums, four hex digits each (A34A), after the 0x.</extracomment>
        <translation>der Dateiname gibt die Prüfsumme 0x%1 an, die berechnete Prüfsumme des Abbilds ist aber 0x%2</translation>
    </message>
    <message>
        <source>it has no signature beside it (%1); this updater writes only firmware files signed by the receiver&apos;s vendor</source>
        <extracomment>Why a firmware file (Intel HEX) was refused for its signature, after its name (&quot;receiver.hex: &quot;); shown in the window&apos;s message and by the command line. %1 is the signature file&apos;s name (receiver.hex.sig); a build that names its vendor&apos;s keys writes only files signed with one of them.</extracomment>
        <translation>daneben liegt keine Signatur (%1); dieses Programm schreibt nur Firmware-Dateien, die der Hersteller des Empfängers signiert hat</translation>
    </message>
    <message>
        <source>its signature %1 cannot be read</source>
        <extracomment>Why a firmware file (Intel HEX) was refused for its signature, after its name (&quot;receiver.hex: &quot;); shown in the window&apos;s message and by the command line. %1 is the signature file&apos;s name (receiver.hex.sig); a build that names its vendor&apos;s keys writes only files signed with one of them.</extracomment>
        <translation>ihre Signatur %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>its signature %1 is malformed</source>
        <extracomment>Why a firmware file (Intel HEX) was refused for its signature, after its name (&quot;receiver.hex: &quot;); shown in the window&apos;s message and by the command line. %1 is the signature file&apos;s name (receiver.hex.sig); a build that names its vendor&apos;s keys writes only files signed with one of them.</extracomment>
        <translation>ihre Signatur %1 ist fehlerhaft aufgebaut</translation>
    </message>
    <message>
        <source>its signature %1 was made with key %2, which this updater does not know</source>
        <extracomment>Why a firmware file (Intel HEX) was refused for its signature, after its name (&quot;receiver.hex: &quot;); shown in the window&apos;s message and by the command line. %1 is the signature file&apos;s name (receiver.hex.sig); a build that names its vendor&apos;s keys writes only files signed with one of them.</extracomment>
        <translation>ihre Signatur %1 wurde mit dem Schlüssel %2 erstellt, den dieses Programm nicht kennt</translation>
    </message>
    <message>
        <source>its signature %1 does not match it: the file was changed, or the signature is another file&apos;s</source>
        <extracomment>Why a firmware file (Intel HEX) was refused for its signature, after its name (&quot;receiver.hex: &quot;); shown in the window&apos;s message and by the command line. %1 is the signature file&apos;s name (receiver.hex.sig); a build that names its vendor&apos;s keys writes only files signed with one of them.</extracomment>
        <translation>ihre Signatur %1 passt nicht zu ihr: Die Datei wurde verändert, oder die Signatur gehört zu einer anderen Datei</translation>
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
        <translation>&lt;hl&gt;Reset&lt;/hl&gt;-Taste &lt;thin&gt;(Unterseite)&lt;/thin&gt; gedrückt halten
und dabei in einen USB-Anschluss stecken</translation>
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
        <translation>Update läuft. Empfänger nicht abziehen.</translation>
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
    <message>
        <source>The history of updates cannot be written (%1). The update goes on without it.</source>
        <extracomment>The window, in a message box beside it, once, when an update cannot be recorded; the update itself goes on. %1 is what failed, with the file and the system&apos;s reason (English).</extracomment>
        <translation>Der Verlauf der Updates kann nicht geschrieben werden (%1). Das Update läuft ohne ihn weiter.</translation>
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

Falls ein Update lief, ist es fehlgeschlagen, und der Empfänger bleibt im Bootloader-Modus: Ziehen Sie ihn ab, stecken Sie ihn mit gedrückter Reset-Taste wieder ein und drücken Sie „Aktualisieren“, um es erneut zu versuchen.</translation>
    </message>
    <message>
        <source>an unknown error</source>
        <extracomment>Stands for %1 in the message above when the error has no description.</extracomment>
        <translation>ein unbekannter Fehler</translation>
    </message>
    <message>
        <source>the receivers are the receiver emulator&apos;s at %1, not real ones (RECEIVER_UPDATER_EMULATOR is set)</source>
        <extracomment>Line on standard error whenever the receivers are an emulator&apos;s. %1 is the emulator&apos;s socket path; keep RECEIVER_UPDATER_EMULATOR as it is: it is the name of an environment variable.</extracomment>
        <translation>die Empfänger sind die des Empfänger-Emulators unter %1, keine echten (RECEIVER_UPDATER_EMULATOR ist gesetzt)</translation>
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
        <source>Nothing was written: this is not the receiver this firmware is for (device ID %1, expected %2).</source>
        <extracomment>Message box after Update was pressed: the boot loader belongs to another product (one built on the same chip, say). %1 is the device ID it reports, %2 the one or more IDs the firmware is for, joined by &quot;%1, %2&quot;: both eight hex digits (00a31601), as the command line&apos;s list writes them.</extracomment>
        <translation>Es wurde nichts geschrieben: Dies ist nicht der Empfänger, für den diese Firmware bestimmt ist (Geräte-ID %1, erwartet %2).</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins two items of a list (device IDs: 00a31602, 00a31603): the list so far, then the next. Use the language&apos;s own list separator (、 in Japanese and Chinese).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The next update writes this firmware file:

%1

%2.</source>
        <extracomment>Message box. %1 is the file&apos;s path, %2 what it holds: its size, start address and checksum (context Firmware).</extracomment>
        <translation>Das nächste Update schreibt diese Firmware-Datei:

%1

%2.</translation>
    </message>
    <message>
        <source>This file cannot be written; the firmware stays as it was.

%1</source>
        <extracomment>Message box after a file was dropped on the window. %1 says why.</extracomment>
        <translation>Diese Datei kann nicht geschrieben werden; die Firmware bleibt unverändert.

%1</translation>
    </message>
    <message>
        <source>%1 (receiver emulator, no real receiver)</source>
        <extracomment>The window&apos;s caption when the receivers are an emulator&apos;s. %1 is the program&apos;s name (receiver-updater): keep it as it is.</extracomment>
        <translation>%1 (Empfänger-Emulator, kein echter Empfänger)</translation>
    </message>
    <message>
        <source>Nothing was written: another program is updating this receiver (%1). Wait until it has finished, then press Update again.</source>
        <extracomment>Message box. %1 names the receiver and the program holding it. &quot;Update&quot; is the button&apos;s name: use its translation.</extracomment>
        <translation>Es wurde nichts geschrieben: Ein anderes Programm aktualisiert gerade diesen Empfänger (%1). Warten Sie, bis es fertig ist, und drücken Sie dann erneut „Aktualisieren“.</translation>
    </message>
    <message>
        <source>Waiting for an answer, time-out in %1 s</source>
        <extracomment>The window: the line under the updating screen while the receiver has not answered for a while; it counts down. %1 is a number of seconds. Keep it short: one line under the picture.</extracomment>
        <translation>Warten auf Antwort, Zeitüberschreitung in %1 s</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>The receiver at %1 is plugged in, but this user may not open it. To let your user open receivers without root, run these commands in a terminal, then unplug the receiver and plug it in again:

%2</source>
        <extracomment>Message box. %1 is the receiver&apos;s device node (/dev/hidraw0), %2 the commands to run: both stay as they are.</extracomment>
        <translation>Der Empfänger unter %1 ist eingesteckt, aber dieser Benutzer darf ihn nicht öffnen. Damit Ihr Benutzer Empfänger ohne Root-Rechte öffnen kann, führen Sie diese Befehle in einem Terminal aus, ziehen Sie dann den Empfänger ab und stecken Sie ihn wieder ein:

%2</translation>
    </message>
    <message>
        <source>The receiver at %1 is plugged in, but this user may not open it. The udev rule that lets users open receivers is installed (%2): if you are logged in at this computer&apos;s seat, unplug the receiver and plug it in again.</source>
        <extracomment>Message box when the rule is installed already. %1 is the receiver&apos;s device node (/dev/hidraw0), %2 the rule file&apos;s path: both stay as they are. The seat is where one logs in at the computer itself (its own screen and keyboard), as opposed to a remote login.</extracomment>
        <translation>Der Empfänger unter %1 ist eingesteckt, aber dieser Benutzer darf ihn nicht öffnen. Die udev-Regel, die Benutzern das Öffnen von Empfängern erlaubt, ist installiert (%2): Wenn Sie direkt an diesem Computer angemeldet sind, ziehen Sie den Empfänger ab und stecken Sie ihn wieder ein.</translation>
    </message>
    <message>
        <source>The receiver cannot be opened (%1). Windows lets every user open receivers: close any other program that may be using the receiver, then unplug it and plug it in again.</source>
        <extracomment>The window&apos;s and the command line&apos;s advice on Windows, where no rule is needed to open a receiver. %1 is the receiver&apos;s device path and why it cannot be opened (the system&apos;s words for the error).</extracomment>
        <translation>Der Empfänger kann nicht geöffnet werden (%1). Windows erlaubt jedem Benutzer, Empfänger zu öffnen: Schließen Sie alle anderen Programme, die den Empfänger verwenden könnten, ziehen Sie ihn dann ab und stecken Sie ihn wieder ein.</translation>
    </message>
    <message>
        <source>Without a seat (a remote session, say), the rule lets in the members of the group %1: add your user with this command in a terminal, then log in again:

%2</source>
        <extracomment>Second part of the message box when a receiver cannot be opened. %1 is the group&apos;s name (plugdev), %2 the command: both stay as they are. Without a seat: not logged in at the computer itself.</extracomment>
        <translation>Ohne lokale Anmeldung (etwa in einer entfernten Sitzung) erlaubt die Regel den Mitgliedern der Gruppe %1 den Zugriff: Fügen Sie Ihren Benutzer mit diesem Befehl in einem Terminal hinzu und melden Sie sich dann neu an:

%2</translation>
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
        <source>the receiver was unplugged; the application was not started: plug it in again and start the update again</source>
        <extracomment>The command line: why an update failed: the receiver was pulled out while it was being updated. &quot;The application&quot; is the receiver&apos;s own program.</extracomment>
        <translation>der Empfänger wurde abgezogen; die Anwendung wurde nicht gestartet: Stecken Sie ihn wieder ein und starten Sie das Update erneut</translation>
    </message>
    <message>
        <source>the receiver was unplugged after its firmware was verified, before its application was started: plug it in again and check it with receiver-updater-cli list</source>
        <extracomment>The command line: why an update failed: the receiver was pulled out after the new firmware was checked and before it was told to start it. Keep receiver-updater-cli list: it is a command.</extracomment>
        <translation>der Empfänger wurde abgezogen, nachdem seine Firmware verifiziert war und bevor seine Anwendung gestartet wurde: Stecken Sie ihn wieder ein und prüfen Sie den Empfänger mit receiver-updater-cli list</translation>
    </message>
    <message>
        <source>the application was not started: the receiver stays in boot-loader mode, ready for another try</source>
        <extracomment>The command line: after why an update failed and &quot;; &quot;. &quot;The application&quot; is the receiver&apos;s own program.</extracomment>
        <translation>die Anwendung wurde nicht gestartet: Der Empfänger bleibt im Bootloader-Modus, bereit für einen neuen Versuch</translation>
    </message>
    <message>
        <source>programming failed after %1 of %2 bytes</source>
        <extracomment>The command line: why an update failed (writing the flash memory), where it stopped: %1 is how many bytes of the image the boot loader had taken, %2 the image&apos;s size; may be followed by the detail in parentheses.</extracomment>
        <translation>Programmierung nach %1 von %2 Bytes fehlgeschlagen</translation>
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
        <source>the boot loader reports another checksum than the image&apos;s, %1</source>
        <extracomment>Why programming failed although every packet was taken: the boot loader&apos;s sum over what it wrote differs from the image&apos;s (%1, four hex digits).</extracomment>
        <translation>der Bootloader meldet eine andere Prüfsumme als die des Abbilds, %1</translation>
    </message>
    <message>
        <source>the answer holds no value this program can take</source>
        <extracomment>Why the connect failed although the boot loader answered: its version or device ID is none this program knows.</extracomment>
        <translation>die Antwort enthält keinen Wert, den dieses Programm verwenden kann</translation>
    </message>
    <message>
        <source>the answer was shorter than a whole packet</source>
        <extracomment>Why an exchange with the boot loader failed: the answer read was shorter than a packet.</extracomment>
        <translation>die Antwort war kürzer als ein ganzes Paket</translation>
    </message>
    <message>
        <source>the answer echoed another checksum than the request&apos;s</source>
        <extracomment>Why an exchange failed: the boot loader&apos;s answer carries a copy of the request&apos;s checksum, and it was another.</extracomment>
        <translation>die Antwort gab eine andere Prüfsumme zurück als die der Anfrage</translation>
    </message>
    <message>
        <source>no answer came within the time-out</source>
        <extracomment>Why an exchange failed: the boot loader did not answer in time.</extracomment>
        <translation>bis zur Zeitüberschreitung kam keine Antwort</translation>
    </message>
    <message>
        <source>the request could not be written</source>
        <extracomment>Why an exchange failed: the request to the boot loader could not be sent at all.</extracomment>
        <translation>die Anfrage konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the request&apos;s write did not finish in time</source>
        <extracomment>Why an exchange failed: the request was not taken within the write wait (a second).</extracomment>
        <translation>das Schreiben der Anfrage wurde nicht rechtzeitig abgeschlossen</translation>
    </message>
    <message>
        <source>the answer could not be read</source>
        <extracomment>Why an exchange failed: reading the answer could not even start.</extracomment>
        <translation>die Antwort konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>no receiver was open to send to</source>
        <extracomment>Why an exchange failed: the receiver was no longer open.</extracomment>
        <translation>kein Empfänger war zum Senden geöffnet</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins two items of a list (device IDs: 00a31602, 00a31603): the list so far, then the next. Use the language&apos;s own list separator (、 in Japanese and Chinese).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A label, then what is said of it: a command of the boot loader (GetVersion, ContinueData, ...), then what went wrong in its exchange; or a receiver&apos;s port and device path (usb-1 (/dev/hidraw3)), then what became of it. Use the language&apos;s own colon.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>updated</source>
        <extracomment>The command line: a receiver&apos;s result. It may be followed by &quot;; &quot; and a note.</extracomment>
        <translation>aktualisiert</translation>
    </message>
    <message>
        <source>no access</source>
        <extracomment>In the command line&apos;s list: this user may not open the receiver.</extracomment>
        <translation>kein Zugriff</translation>
    </message>
    <message>
        <source>no receiver in boot-loader mode</source>
        <extracomment>--help: what exit status 3 means, beside it.</extracomment>
        <translation>kein Empfänger im Bootloader-Modus</translation>
    </message>
    <message>
        <source>several receivers</source>
        <extracomment>A verdict&apos;s name, in a table&apos;s cell: several receivers were in boot-loader mode and none was named; nothing was written.</extracomment>
        <translation>mehrere Empfänger</translation>
    </message>
    <message>
        <source>the update could not be started (%1); nothing was written</source>
        <extracomment>The command line: why one receiver of several was not updated: its run could not be started (no thread could be had, say). %1 is the error.</extracomment>
        <translation>das Update konnte nicht gestartet werden (%1); es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>every check passed; nothing was written: the receiver stays in boot-loader mode, ready for the update</source>
        <extracomment>What a dry run (update --dry-run) says of a receiver the update would go ahead on: it checked everything, wrote nothing and left the receiver as it was.</extracomment>
        <translation>jede Prüfung bestanden; es wurde nichts geschrieben: Der Empfänger bleibt im Bootloader-Modus, bereit für das Update</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A message, then in parentheses the detail that says where or why. Use the language&apos;s own parentheses.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Joins two parts of one line: what happened, then what follows from it. Use the language&apos;s own punctuation (Japanese: %1。%2).</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>connect failed</source>
        <extracomment>A verdict&apos;s name, in a table&apos;s cell (the history): the boot loader did not answer the connect as it should.</extracomment>
        <translation>Verbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>unplugged</source>
        <extracomment>A verdict&apos;s name, in a table&apos;s cell (the history): the receiver was taken out of its port during the update.</extracomment>
        <translation>abgezogen</translation>
    </message>
    <message>
        <source>did not come back</source>
        <extracomment>A verdict&apos;s name, in a table&apos;s cell (the history): written, verified and started, but the receiver did not come back in normal mode in time.</extracomment>
        <translation>nicht zurückgekehrt</translation>
    </message>
    <message>
        <source>return not confirmed</source>
        <extracomment>A verdict&apos;s name, in a table&apos;s cell (the history): a receiver came back, but it cannot be told whether it is the one updated.</extracomment>
        <translation>Rückkehr nicht bestätigt</translation>
    </message>
    <message>
        <source>back in boot-loader mode</source>
        <extracomment>A verdict&apos;s name, in a table&apos;s cell (the history): verified and started, but the receiver fell back into boot-loader mode: its application did not start.</extracomment>
        <translation>zurück im Bootloader-Modus</translation>
    </message>
    <message>
        <source>busy</source>
        <extracomment>A verdict&apos;s name, in a table&apos;s cell (the history): another program held the receiver; nothing was written.</extracomment>
        <translation>belegt</translation>
    </message>
    <message>
        <source>demonstration image refused</source>
        <extracomment>A verdict&apos;s name, in a table&apos;s cell (the history): the demonstration image is never written to a real receiver; nothing was written.</extracomment>
        <translation>Demonstrationsabbild abgelehnt</translation>
    </message>
    <message>
        <source>wrong device ID</source>
        <extracomment>A verdict&apos;s name, in a table&apos;s cell (the history): the boot loader reported a device ID the firmware is not for; nothing was written.</extracomment>
        <translation>falsche Geräte-ID</translation>
    </message>
    <message>
        <source>firmware refused</source>
        <extracomment>A verdict&apos;s name, in a table&apos;s cell (the history): the firmware failed its checks; nothing was written.</extracomment>
        <translation>Firmware abgelehnt</translation>
    </message>
    <message>
        <source>signature refused</source>
        <extracomment>A verdict&apos;s name, in a table&apos;s cell (the history): the firmware file&apos;s signature was missing or did not match the vendor&apos;s keys; nothing was written.</extracomment>
        <translation>Signatur abgelehnt</translation>
    </message>
    <message>
        <source>interrupted</source>
        <extracomment>A verdict&apos;s name, in a table&apos;s cell (the history): the user stopped the update.</extracomment>
        <translation>unterbrochen</translation>
    </message>
    <message>
        <source>could not start</source>
        <extracomment>A verdict&apos;s name, in a table&apos;s cell (the history): the update could not be begun; nothing was opened or written.</extracomment>
        <translation>konnte nicht starten</translation>
    </message>
    <message>
        <source>would be updated</source>
        <extracomment>A verdict&apos;s name: a dry run (update --dry-run) found that the update would go ahead; nothing was written.</extracomment>
        <translation>würde aktualisiert</translation>
    </message>
    <message>
        <source>the receiver cannot be opened (%1)</source>
        <extracomment>Why an update failed: this user may not open the receiver. %1 is the device path and the system&apos;s reason.</extracomment>
        <translation>der Empfänger kann nicht geöffnet werden (%1)</translation>
    </message>
    <message>
        <source>another program (the window, or another receiver-updater-cli) is updating this receiver: wait for it to finish</source>
        <extracomment>Why nothing was written, after the words that name the receiver another process holds; what the user does next.</extracomment>
        <translation>ein anderes Programm (das Fenster oder ein anderer receiver-updater-cli) aktualisiert gerade diesen Empfänger: Warten Sie, bis es fertig ist</translation>
    </message>
    <message>
        <source>the image did not load; nothing was written</source>
        <extracomment>The command line: why an update failed. &quot;The image&quot; is the firmware to write.</extracomment>
        <translation>das Abbild ließ sich nicht laden; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>the firmware file has no good signature; nothing was written</source>
        <extracomment>What a run&apos;s end says when the firmware file&apos;s signature (FILE.sig) was missing, malformed, of a key the build does not name, or did not match the file; what failed follows in parentheses.</extracomment>
        <translation>die Firmware-Datei hat keine gültige Signatur; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>nothing was written: the built-in image is demonstration data and is never written to a real receiver; give the receiver&apos;s firmware with --firmware FILE.hex</source>
        <extracomment>The command line: why nothing was written. Keep --firmware FILE.hex: it is typed.</extracomment>
        <translation>es wurde nichts geschrieben: Das eingebaute Abbild enthält Demonstrationsdaten und wird nie auf einen echten Empfänger geschrieben; geben Sie die Firmware des Empfängers mit --firmware FILE.hex an</translation>
    </message>
    <message>
        <source>%1 is in use by another process</source>
        <extracomment>Why a receiver cannot be updated now: %1 is its device path; the next text follows it.</extracomment>
        <translation>%1 wird von einem anderen Prozess verwendet</translation>
    </message>
    <message>
        <source>not the receiver this firmware is for: device ID %1, expected %2; nothing was written</source>
        <extracomment>The command line: why nothing was written to a receiver in boot-loader mode (another product built on the same chip, say). %1 is the device ID its boot loader reports, %2 the one or more IDs the firmware is for, joined by &quot;%1, %2&quot;: both eight hex digits (00a31601), as list writes them.</extracomment>
        <translation>nicht der Empfänger, für den diese Firmware bestimmt ist: Geräte-ID %1, erwartet %2; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>the receiver is no longer there in boot-loader mode</source>
        <extracomment>The command line: why an update failed.</extracomment>
        <translation>der Empfänger ist nicht mehr im Bootloader-Modus vorhanden</translation>
    </message>
    <message>
        <source>interrupted while waiting for the receiver to come back; its firmware was verified and started: check it with receiver-updater-cli list</source>
        <extracomment>The command line: after Ctrl-C. Keep receiver-updater-cli list: it is a command.</extracomment>
        <translation>unterbrochen beim Warten auf die Rückkehr des Empfängers; seine Firmware wurde verifiziert und gestartet: Prüfen Sie ihn mit receiver-updater-cli list</translation>
    </message>
    <message>
        <source>back in normal mode</source>
        <extracomment>The command line: after &quot;updated; &quot;, the receiver restarted with its new firmware.</extracomment>
        <translation>wieder im Normalmodus</translation>
    </message>
    <message>
        <source>verified and started, but the receiver that came back cannot be told from another (its port is not known): check it with receiver-updater-cli list</source>
        <extracomment>The command line: the result when it is not known which receiver came back. Keep receiver-updater-cli list: it is a command.</extracomment>
        <translation>verifiziert und gestartet, aber der zurückgekehrte Empfänger lässt sich nicht von einem anderen unterscheiden (sein Anschluss ist unbekannt): Prüfen Sie ihn mit receiver-updater-cli list</translation>
    </message>
    <message>
        <source>verified and started, but the receiver did not come back in normal mode within %1 s: unplug it, plug it in again and check it with receiver-updater-cli list</source>
        <extracomment>The command line: the result when the receiver did not come back. %1 is a number of seconds. Keep receiver-updater-cli list: it is a command.</extracomment>
        <translation>verifiziert und gestartet, aber der Empfänger ist nicht innerhalb von %1 s im Normalmodus zurückgekehrt: Ziehen Sie ihn ab, stecken Sie ihn wieder ein und prüfen Sie ihn mit receiver-updater-cli list</translation>
    </message>
    <message>
        <source>came back in boot-loader mode: the application did not start</source>
        <extracomment>The command line: why an update failed. The receiver was written and verified, started its new program, and fell back into boot-loader mode. &quot;The application&quot; is the receiver&apos;s own program.</extracomment>
        <translation>im Bootloader-Modus zurückgekehrt: Die Anwendung ist nicht gestartet</translation>
    </message>
    <message>
        <source>came back in boot-loader mode: the application did not start; it is not updated again until it has been unplugged</source>
        <extracomment>The command line with --watch: why an update failed, and that the same receiver is left alone until it is pulled out. &quot;The application&quot; is the receiver&apos;s own program.</extracomment>
        <translation>im Bootloader-Modus zurückgekehrt: Die Anwendung ist nicht gestartet; er wird erst wieder aktualisiert, nachdem er abgezogen wurde</translation>
    </message>
    <message>
        <source>interrupted after programming was verified; the application may have started: check it with receiver-updater-cli list</source>
        <extracomment>The command line: why an update stopped (Ctrl-C) just as the receiver was told to start its new program; whether it got that is not known. Keep receiver-updater-cli list: it is a command.</extracomment>
        <translation>unterbrochen, nachdem die Programmierung verifiziert wurde; die Anwendung ist möglicherweise gestartet: Prüfen Sie den Empfänger mit receiver-updater-cli list</translation>
    </message>
    <message>
        <source>the update ended unexpectedly (%1) after programming was verified; the application may have started: check it with receiver-updater-cli list</source>
        <extracomment>The command line: why an update failed, just as the receiver was told to start its new program; whether it got that is not known. %1 is the error. Keep receiver-updater-cli list: it is a command.</extracomment>
        <translation>das Update wurde unerwartet beendet (%1), nachdem die Programmierung verifiziert wurde; die Anwendung ist möglicherweise gestartet: Prüfen Sie den Empfänger mit receiver-updater-cli list</translation>
    </message>
</context>
</TS>

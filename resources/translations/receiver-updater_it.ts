<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>Update</source>
        <extracomment>The Update button&apos;s label, also its name for screen readers. A small button: keep it short.</extracomment>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Press and hold the reset button on the underside of the receiver while you plug it into a USB port</source>
        <extracomment>Read by screen readers for the plug-in guide.</extracomment>
        <translation>Tieni premuto il tasto Reset sul lato inferiore del ricevitore mentre lo colleghi a una porta USB</translation>
    </message>
    <message>
        <source>Updating. Do not remove the receiver.</source>
        <extracomment>Read by screen readers while the update runs.</extracomment>
        <translation>Aggiornamento in corso. Non scollegare il ricevitore.</translation>
    </message>
    <message>
        <source>Update successful</source>
        <extracomment>Read by screen readers on the success screen (its name and its description).</extracomment>
        <translation>Aggiornamento riuscito</translation>
    </message>
    <message>
        <source>Update failed</source>
        <extracomment>Read by screen readers on the failure screen: its name.</extracomment>
        <translation>Aggiornamento non riuscito</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <extracomment>Read by screen readers: the name of the window&apos;s title.</extracomment>
        <translation>Aggiornamento firmware</translation>
    </message>
    <message>
        <source>Ready to update firmware</source>
        <extracomment>Read by screen readers: the name of the ready screen.</extracomment>
        <translation>Pronto per aggiornare il firmware</translation>
    </message>
    <message>
        <source>The title of the window: Firmware Update</source>
        <extracomment>Read by screen readers: what the title picture shows.</extracomment>
        <translation>Il titolo della finestra: Aggiornamento firmware</translation>
    </message>
    <message>
        <source>Plug in the receiver</source>
        <extracomment>Read by screen readers: the name of the plug-in guide.</extracomment>
        <translation>Collega il ricevitore</translation>
    </message>
    <message>
        <source>The receiver is ready for its update. Press Update to start.</source>
        <extracomment>Read by screen readers on the ready screen. &quot;Update&quot; is the button&apos;s name: use its translation.</extracomment>
        <translation>Il ricevitore è pronto per l&apos;aggiornamento. Premi «Aggiorna» per iniziare.</translation>
    </message>
    <message>
        <source>Updating</source>
        <extracomment>Read by screen readers: the name of the updating screen.</extracomment>
        <translation>Aggiornamento in corso</translation>
    </message>
    <message>
        <source>Update failed. Unplug the receiver, then press and hold the reset button on its underside while you plug it in again, and press Update to try again.</source>
        <extracomment>Read by screen readers on the failure screen. &quot;Update&quot; is the button&apos;s name: use its translation.</extracomment>
        <translation>Aggiornamento non riuscito. Scollega il ricevitore, poi tieni premuto il tasto Reset sul lato inferiore mentre lo ricolleghi e premi «Aggiorna» per riprovare.</translation>
    </message>
    <message>
        <source>Plug in the receiver again</source>
        <extracomment>Read by screen readers: the name of the re-plug guide.</extracomment>
        <translation>Ricollega il ricevitore</translation>
    </message>
    <message>
        <source>The receiver is not ready for an update. Unplug it, then press and hold the reset button on the underside of the receiver while you plug it into a USB port</source>
        <extracomment>Read by screen readers on the re-plug guide.</extracomment>
        <translation>Il ricevitore non è pronto per un aggiornamento. Scollegalo, poi tieni premuto il tasto Reset sul lato inferiore del ricevitore mentre lo colleghi a una porta USB</translation>
    </message>
    <message>
        <source>Writes the new firmware to the receiver</source>
        <extracomment>Read by screen readers: what the Update button does.</extracomment>
        <translation>Scrive il nuovo firmware sul ricevitore</translation>
    </message>
    <message>
        <source>Update progress</source>
        <extracomment>Read by screen readers: the name of the progress bar.</extracomment>
        <translation>Avanzamento dell&apos;aggiornamento</translation>
    </message>
    <message>
        <source>How much of the firmware has been written</source>
        <extracomment>Read by screen readers: what the progress bar shows.</extracomment>
        <translation>Quanta parte del firmware è stata scritta</translation>
    </message>
</context>
<context>
    <name>CliText</name>
    <message>
        <source>the HID devices cannot be listed; check that this system has hidraw devices (or that the receiver emulator is running)</source>
        <extracomment>Error of the command line. Keep hidraw as it is: it is the kind of device file.</extracomment>
        <translation>impossibile elencare i dispositivi HID; verifica che questo sistema abbia dispositivi hidraw (o che l&apos;emulatore del ricevitore sia in esecuzione)</translation>
    </message>
    <message>
        <source>No receiver is plugged in.</source>
        <extracomment>The command line&apos;s list when no receiver is found.</extracomment>
        <translation>Nessun ricevitore collegato.</translation>
    </message>
    <message>
        <source>Waiting for receivers in boot-loader mode (hold the reset button while you plug one in). Ctrl-C to stop.</source>
        <extracomment>The command line waits for receivers (--watch). Ctrl-C is the key that stops it: write it as your keyboards name it.</extracomment>
        <translation>In attesa di ricevitori in modalità boot loader (tieni premuto il tasto Reset mentre ne colleghi uno). Ctrl+C per fermare.</translation>
    </message>
    <message>
        <source>No device notices come here; looking for receivers every second instead.</source>
        <extracomment>--watch could not register for device notices (no udev monitor, or the emulator refused): receivers are looked for once a second.</extracomment>
        <translation>Qui non arrivano avvisi dei dispositivi; i ricevitori vengono cercati ogni secondo.</translation>
    </message>
    <message>
        <source>Stopped; no update was under way.</source>
        <extracomment>After Ctrl-C while the command line waited for receivers.</extracomment>
        <translation>Interrotto; nessun aggiornamento era in corso.</translation>
    </message>
    <message numerus="yes">
        <source>Taking no more receivers; the %n update(s) under way finish. Ctrl-C again stops them.</source>
        <extracomment>After the first Ctrl-C while the command line waited for receivers. %n is the number of updates under way (1 or more): one form for each plural form of the language.</extracomment>
        <translation>
            <numerusform>Nessun altro ricevitore verrà accettato; %n aggiornamento in corso verrà completato. Premi di nuovo Ctrl+C per fermarlo.</numerusform>
            <numerusform>Nessun altro ricevitore verrà accettato; i %n aggiornamenti in corso verranno completati. Premi di nuovo Ctrl+C per fermarli.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <extracomment>Error of the command line: %1 says why the firmware file cannot be written.</extracomment>
        <translation>%1; non è stato scritto nulla</translation>
    </message>
    <message>
        <source>the receiver at %1 is in normal mode: unplug it, hold its reset button and plug it in again</source>
        <extracomment>Error of the command line. %1 is the device path the user gave.</extracomment>
        <translation>il ricevitore in %1 è in modalità normale: scollegalo, tieni premuto il tasto Reset e ricollegalo</translation>
    </message>
    <message>
        <source>there is no receiver in boot-loader mode at %1; see receiver-updater-cli list</source>
        <extracomment>Error of the command line. %1 is the device path the user gave; receiver-updater-cli list is a command: keep it.</extracomment>
        <translation>nessun ricevitore in modalità boot loader in %1; vedi receiver-updater-cli list</translation>
    </message>
    <message>
        <source>%1 receivers are in boot-loader mode; name one with --device PATH, or update them all with --all:</source>
        <extracomment>Error of the command line, followed by the list of receivers. %1 is 2 or more. Keep --device PATH and --all: they are typed.</extracomment>
        <translation>%1 ricevitori sono in modalità boot loader; indicane uno con --device PATH oppure aggiornali tutti con --all:</translation>
    </message>
    <message>
        <source>no receiver in boot-loader mode: hold the receiver&apos;s reset button while you plug it in</source>
        <extracomment>Error of the command line.</extracomment>
        <translation>nessun ricevitore in modalità boot loader: tieni premuto il tasto Reset del ricevitore mentre lo colleghi</translation>
    </message>
    <message>
        <source>no receiver in boot-loader mode; the receivers present are in normal mode: unplug one, hold its reset button and plug it in again</source>
        <extracomment>Error of the command line.</extracomment>
        <translation>nessun ricevitore in modalità boot loader; i ricevitori presenti sono in modalità normale: scollegane uno, tieni premuto il tasto Reset e ricollegalo</translation>
    </message>
    <message>
        <source>boot loader</source>
        <extracomment>A receiver&apos;s mode in the first column of the command line&apos;s list, 13 characters wide: keep it short.</extracomment>
        <translation>boot loader</translation>
    </message>
    <message>
        <source>normal</source>
        <extracomment>A receiver&apos;s mode (in normal mode: running its application) in the first column of the command line&apos;s list, 13 characters wide.</extracomment>
        <translation>normale</translation>
    </message>
    <message>
        <source>version %1, device ID %2, configuration 0x%3 0x%4</source>
        <extracomment>In the command line&apos;s list: what a receiver&apos;s boot loader reports. %1 is a number, %2 to %4 hexadecimal.</extracomment>
        <translation>versione %1, ID dispositivo %2, configurazione 0x%3 0x%4</translation>
    </message>
    <message>
        <source>no access</source>
        <extracomment>In the command line&apos;s list: this user may not open the receiver.</extracomment>
        <translation>nessun accesso</translation>
    </message>
    <message>
        <source>busy (another program is using it)</source>
        <extracomment>In the command line&apos;s list: another program holds the receiver.</extracomment>
        <translation>occupato (un altro programma lo sta usando)</translation>
    </message>
    <message>
        <source>no answer from the boot loader</source>
        <extracomment>In the command line&apos;s list.</extracomment>
        <translation>nessuna risposta dal boot loader</translation>
    </message>
    <message>
        <source>another device holds this node now; nothing was sent to it</source>
        <extracomment>In the command line&apos;s list: the node was listed for a receiver in boot-loader mode, but the device opened there is another one (the receiver left and its node was given to another device).</extracomment>
        <translation>questo nodo ora appartiene a un altro dispositivo; non gli è stato inviato nulla</translation>
    </message>
    <message>
        <source>Firmware: %1: %2</source>
        <extracomment>The command line, before an update. %1 is the firmware file&apos;s name (or the built-in image), %2 what it holds: its size, start address and checksum (context Firmware).</extracomment>
        <translation>Firmware: %1: %2</translation>
    </message>
    <message>
        <source>the built-in image</source>
        <extracomment>The command line: the name given to the firmware built into the program, in place of a file&apos;s name.</extracomment>
        <translation>l&apos;immagine integrata</translation>
    </message>
    <message>
        <source>found, connecting</source>
        <extracomment>The command line: a receiver&apos;s line, after its name.</extracomment>
        <translation>trovato, connessione in corso</translation>
    </message>
    <message>
        <source>found in boot-loader mode</source>
        <extracomment>The command line: a receiver&apos;s line, after its name.</extracomment>
        <translation>trovato in modalità boot loader</translation>
    </message>
    <message>
        <source>connected: boot loader version %1, device ID %2, configuration 0x%3 0x%4</source>
        <extracomment>The command line: a receiver&apos;s line, after its name. %1 is a number, %2 hexadecimal.</extracomment>
        <translation>connesso: versione del boot loader %1, ID dispositivo %2, configurazione 0x%3 0x%4</translation>
    </message>
    <message>
        <source>%1% written (%2 of %3 bytes)</source>
        <extracomment>The command line&apos;s progress when it does not write to a terminal. %1 is the percentage (the % after it is the percent sign), %2 and %3 numbers of bytes.</extracomment>
        <translation>%1% scritto (%2 di %3 byte)</translation>
    </message>
    <message>
        <source>verified (checksum %1), waiting for it to come back</source>
        <extracomment>The command line: a receiver&apos;s line. %1 is hexadecimal; &quot;it&quot; is the receiver, which restarts in normal mode.</extracomment>
        <translation>verificato (checksum %1), in attesa che ritorni</translation>
    </message>
    <message>
        <source>updated</source>
        <extracomment>The command line: a receiver&apos;s result. It may be followed by &quot;; &quot; and a note.</extracomment>
        <translation>aggiornato</translation>
    </message>
    <message>
        <source>update stopped: %1</source>
        <extracomment>The command line: a receiver&apos;s result after Ctrl-C. %1 says where it stopped.</extracomment>
        <translation>aggiornamento interrotto: %1</translation>
    </message>
    <message>
        <source>update failed: %1</source>
        <extracomment>The command line: a receiver&apos;s result. %1 says why.</extracomment>
        <translation>aggiornamento non riuscito: %1</translation>
    </message>
    <message>
        <source>dry run: %1</source>
        <extracomment>The command line: a receiver&apos;s result in a dry run (update --dry-run) that would go ahead. %1 says what would be written where.</extracomment>
        <translation>prova: %1</translation>
    </message>
    <message>
        <source>would write %1 (checksum 0x%2) to the receiver with device ID %3</source>
        <extracomment>The command line, a dry run: what the update would write where. %1 is the firmware file&apos;s name or &quot;the built-in image&quot;, %2 four hex digits, %3 a device ID (0x00a31601).</extracomment>
        <translation>scriverebbe %1 (checksum 0x%2) sul ricevitore con ID dispositivo %3</translation>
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
        <translation>Riepilogo (aggiornati: %1, non riusciti: %2)</translation>
    </message>
    <message>
        <source>Tally: %1 would be updated, %2 failed</source>
        <extracomment>The command line&apos;s last line with several receivers in a dry run (update --dry-run --watch): %1 receivers the update would take, %2 refused.</extracomment>
        <translation>Riepilogo (verrebbero aggiornati: %1, non riusciti: %2)</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>The command line&apos;s history table: heading of the column with when each update started, a date and a time of day (2027-01-03 02:22:58, local time).</extracomment>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Port</source>
        <extracomment>The command line&apos;s history table: heading of the column with the port the receiver was plugged into.</extracomment>
        <translation>Porta</translation>
    </message>
    <message>
        <source>%1 (emulator)</source>
        <extracomment>The command line&apos;s history table: the port of an update on the receiver emulator&apos;s receivers (RECEIVER_UPDATER_EMULATOR), not a real one. %1 is the port.</extracomment>
        <translation>%1 (emulatore)</translation>
    </message>
    <message>
        <source>Device ID</source>
        <extracomment>The command line&apos;s history table: heading of the column with the device ID the boot loader reported.</extracomment>
        <translation>ID dispositivo</translation>
    </message>
    <message>
        <source>Image</source>
        <extracomment>The command line&apos;s history table: heading of the column with the firmware file&apos;s name (or built-in).</extracomment>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>built-in image</source>
        <extracomment>The command line&apos;s history table: in the Image column, for the firmware built into the program, in place of a file&apos;s name. A short noun phrase without an article.</extracomment>
        <translation>immagine integrata</translation>
    </message>
    <message>
        <source>Checksum</source>
        <extracomment>The command line&apos;s history table: heading of the column with the image&apos;s checksum.</extracomment>
        <translation>Checksum</translation>
    </message>
    <message>
        <source>Verdict</source>
        <extracomment>The command line&apos;s history table: heading of the column with how each update ended (the reason of --json, as typed).</extracomment>
        <translation>Esito</translation>
    </message>
    <message>
        <source>Duration</source>
        <extracomment>The command line&apos;s history table: heading of the column with how long each update took.</extracomment>
        <translation>Durata</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>The command line&apos;s history table: how long an update took. %1 is a number of seconds with one decimal (12.3).</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>no verdict recorded</source>
        <extracomment>The command line&apos;s history table: in the verdict column, for an update whose program ended (killed, a crash) before its verdict was recorded.</extracomment>
        <translation>nessun esito registrato</translation>
    </message>
    <message>
        <source>No update is recorded in %1.</source>
        <extracomment>The command line&apos;s history command, when the history holds no update. %1 is the file.</extracomment>
        <translation>Nessun aggiornamento registrato in %1.</translation>
    </message>
    <message>
        <source>No recorded update matches.</source>
        <extracomment>The command line&apos;s history command, when --since or --port leave no update.</extracomment>
        <translation>Nessun aggiornamento registrato corrisponde.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of the history skipped: cut short or not a record</source>
        <extracomment>The command line&apos;s history command, on standard error after &quot;receiver-updater-cli: &quot;. %n is the number of lines (1 or more): one form for each plural form of the language.</extracomment>
        <translation>
            <numerusform>%n riga della cronologia saltata: troncata o non è una voce</numerusform>
            <numerusform>%n righe della cronologia saltate: troncate o non sono voci</numerusform>
        </translation>
    </message>
    <message>
        <source>there is no home folder to keep the history in (HOME is not set): name the file with --history FILE</source>
        <extracomment>The command line&apos;s history command, after &quot;receiver-updater-cli: &quot;. Keep HOME and --history FILE: they are typed.</extracomment>
        <translation>non c&apos;è una cartella home in cui tenere la cronologia (HOME non è impostata): indica il file con --history FILE</translation>
    </message>
    <message>
        <source>the history of updates cannot be written (%1); the update goes on without it</source>
        <extracomment>Both programs, once, when an update cannot be recorded; the update itself goes on. %1 is what failed, with the file and the system&apos;s reason (English).</extracomment>
        <translation>la cronologia degli aggiornamenti non può essere scritta (%1); l&apos;aggiornamento prosegue senza cronologia</translation>
    </message>
    <message>
        <source>the receivers are the receiver emulator&apos;s at %1, not real ones (RECEIVER_UPDATER_EMULATOR is set)</source>
        <extracomment>Line on standard error whenever the receivers are an emulator&apos;s. %1 is the emulator&apos;s socket path; keep RECEIVER_UPDATER_EMULATOR as it is: it is the name of an environment variable.</extracomment>
        <translation>i ricevitori sono quelli dell&apos;emulatore del ricevitore su %1, non ricevitori reali (RECEIVER_UPDATER_EMULATOR è impostata)</translation>
    </message>
    <message>
        <source>[receiver emulator]</source>
        <extracomment>Put before the firmware line and every result line of text output when the receivers are an emulator&apos;s, so that no line passes for a real receiver&apos;s. Keep the square brackets.</extracomment>
        <translation>[emulatore del ricevitore]</translation>
    </message>
    <message>
        <source>a command is needed: list, update or history</source>
        <extracomment>Usage error of the command line, after &quot;receiver-updater-cli: &quot;. Keep list, update and history: they are commands.</extracomment>
        <translation>serve un comando: list, update o history</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;: use list, update or history</source>
        <extracomment>Usage error of the command line. %1 is the word the user typed. Keep list, update and history: they are commands.</extracomment>
        <translation>comando sconosciuto «%1»: usa list, update o history</translation>
    </message>
    <message>
        <source>--firmware needs a file (FILE.hex)</source>
        <extracomment>Usage error of the command line. Keep --firmware and FILE.hex: they are typed.</extracomment>
        <translation>--firmware richiede un file (FILE.hex)</translation>
    </message>
    <message>
        <source>--device needs a device path (see receiver-updater-cli list)</source>
        <extracomment>Usage error of the command line. Keep --device and receiver-updater-cli list: they are typed.</extracomment>
        <translation>--device richiede un percorso di dispositivo (vedi receiver-updater-cli list)</translation>
    </message>
    <message>
        <source>--history needs a file (FILE.jsonl)</source>
        <extracomment>Usage error of the command line. Keep --history and FILE.jsonl: they are typed.</extracomment>
        <translation>--history richiede un file (FILE.jsonl)</translation>
    </message>
    <message>
        <source>--since needs a date: %1, or a date and a time, %2 (local time; UTC with a Z at the end)</source>
        <extracomment>Usage error of the command line. %1 and %2 are examples of what is typed (a date; a date and a time). Keep --since and Z: they are typed.</extracomment>
        <translation>--since richiede una data: %1, oppure data e ora: %2 (ora locale; UTC con una Z alla fine)</translation>
    </message>
    <message>
        <source>--port needs a port, as list shows it</source>
        <extracomment>Usage error of the command line. Keep --port and list: they are typed.</extracomment>
        <translation>--port richiede una porta, come la mostra list</translation>
    </message>
    <message>
        <source>--history and --no-history cannot go together</source>
        <extracomment>Usage error of the command line. Keep the options: they are typed.</extracomment>
        <translation>--history e --no-history non possono essere usate insieme</translation>
    </message>
    <message>
        <source>--json and --csv cannot go together</source>
        <extracomment>Usage error of the command line. Keep the options: they are typed.</extracomment>
        <translation>--json e --csv non possono essere usate insieme</translation>
    </message>
    <message>
        <source>--device-id needs device IDs in hex, apart by commas, as receiver-updater-cli list shows them (00a31601,00a31602)</source>
        <extracomment>Usage error of the command line. Keep --device-id, receiver-updater-cli list and the example IDs: they are typed.</extracomment>
        <translation>--device-id richiede ID dispositivo in esadecimale, separati da virgole, come li mostra receiver-updater-cli list (00a31601,00a31602)</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; for %2</source>
        <extracomment>Usage error of the command line. %1 is the option the user typed, %2 the command (list or update).</extracomment>
        <translation>opzione sconosciuta «%1» per %2</translation>
    </message>
    <message>
        <source>--device names one receiver; it cannot go with --all or --watch</source>
        <extracomment>Usage error of the command line. Keep --device, --all and --watch: they are typed.</extracomment>
        <translation>--device indica un solo ricevitore; non può essere usato con --all o --watch</translation>
    </message>
    <message>
        <source>usage:</source>
        <extracomment>--help: the heading of the usage lines, at the start of the first line, followed by a space and receiver-updater-cli. Keep the colon.</extracomment>
        <translation>uso:</translation>
    </message>
    <message>
        <source>Rewrites the application firmware of wireless-controller receivers through their boot loader. To put a receiver in boot-loader mode, hold its reset button while you plug it in.</source>
        <extracomment>--help: the paragraph under the usage lines, saying what the program does. &quot;The application firmware&quot; is the receiver&apos;s own program, as opposed to its boot loader.</extracomment>
        <translation>Riscrive il firmware applicativo dei ricevitori per controller wireless tramite il loro boot loader. Per mettere un ricevitore in modalità boot loader, tieni premuto il tasto Reset mentre lo colleghi.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <extracomment>--help: section heading, over the commands list and update. Keep the colon.</extracomment>
        <translation>Comandi:</translation>
    </message>
    <message>
        <source>every receiver present: its mode (boot loader or normal), device path and port; for one in boot-loader mode also the boot-loader version, device ID and configuration words (read only: nothing is written, the application is not started). A receiver this user may not open is shown with no access; one that another program is updating, as busy.</source>
        <extracomment>--help: what the command list shows, beside it. &quot;boot loader&quot;, &quot;normal&quot;, &quot;no access&quot; and &quot;busy&quot; are the words list prints: use their translations.</extracomment>
        <translation>ogni ricevitore presente: modalità (boot loader o normale), percorso del dispositivo e porta; per quelli in modalità boot loader anche versione del boot loader, ID dispositivo e parole di configurazione (sola lettura: non viene scritto nulla, l&apos;applicazione non viene avviata). Un ricevitore che questo utente non può aprire è indicato con «nessun accesso»; uno che un altro programma sta aggiornando, con «occupato».</translation>
    </message>
    <message>
        <source>checks the image, then writes it to the receiver in boot-loader mode, verifies it, starts the application and waits (at most 10 s) until the receiver is back in normal mode. With several receivers present, name one with --device or take all with --all.</source>
        <extracomment>--help: what the command update does, beside it. &quot;10 s&quot; is ten seconds. Keep --device and --all: they are typed.</extracomment>
        <translation>controlla l&apos;immagine, poi la scrive sul ricevitore in modalità boot loader, la verifica, avvia l&apos;applicazione e attende (al massimo 10 s) che il ricevitore torni in modalità normale. Se sono presenti più ricevitori, indicane uno con --device oppure aggiornali tutti con --all.</translation>
    </message>
    <message>
        <source>the updates recorded, newest first: when, the port, the device ID, the image and its checksum, the verdict and how long it took; with --json, the records as written. Both programs record every update in %1 (the time, the program, the port and device path, what the boot loader reported, the image with its SHA-256, the verdict, the packets sent and resent); nothing in it names the user.</source>
        <extracomment>--help: what the history command does, beside it. %1 is the file&apos;s place ($XDG_STATE_HOME/receiver-updater/history.jsonl). Keep --json: it is typed.</extracomment>
        <translation>gli aggiornamenti registrati, dal più recente: quando, la porta, l&apos;ID del dispositivo, l&apos;immagine e il suo checksum, l&apos;esito e la durata; con --json, le voci come sono state scritte. Entrambi i programmi registrano ogni aggiornamento in %1 (l&apos;ora, il programma, la porta e il percorso del dispositivo, ciò che ha riportato il boot loader, l&apos;immagine con il suo SHA-256, l&apos;esito, i pacchetti inviati e reinviati); nulla vi identifica l&apos;utente.</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>--help: section heading, over the options. Keep the colon.</extracomment>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>the firmware to write (Intel HEX); default: the built-in image</source>
        <extracomment>--help: what --firmware FILE does, beside it.</extracomment>
        <translation>indica il firmware da scrivere (Intel HEX); se manca, usa l&apos;immagine integrata</translation>
    </message>
    <message>
        <source>update the receiver at PATH only (a path from list)</source>
        <extracomment>--help: what --device PATH does, beside it. Keep PATH (the option&apos;s argument) and list (the command).</extracomment>
        <translation>aggiorna solo il ricevitore in PATH (un percorso mostrato da list)</translation>
    </message>
    <message>
        <source>write only to a receiver whose boot loader reports one of these device IDs (hex, as list shows them); another is refused before anything is written. Default: the IDs the build names, for the built-in image and a file alike (any, when it names none)</source>
        <extracomment>--help: what --device-id ID[,ID...] does, beside it. Keep list (the command).</extracomment>
        <translation>scrive solo su un ricevitore il cui boot loader riporta uno di questi ID dispositivo (in esadecimale, come li mostra list); qualsiasi altro viene rifiutato prima di scrivere alcunché. Predefinito: gli ID che la build indica, per l&apos;immagine integrata come per un file (qualsiasi, se non ne indica)</translation>
    </message>
    <message>
        <source>update every receiver in boot-loader mode, at most %1 at once (the others wait their turn)</source>
        <extracomment>--help: what --all does, beside it. %1 is a number.</extracomment>
        <translation>aggiorna tutti i ricevitori in modalità boot loader, al massimo %1 contemporaneamente (gli altri attendono il loro turno)</translation>
    </message>
    <message>
        <source>the history to record in or show: FILE instead of the default</source>
        <extracomment>--help: what --history FILE does, beside it. Keep FILE: it is typed. Like the other history options, it names what it chooses (a noun phrase), not what it does.</extracomment>
        <translation>la cronologia in cui registrare o da mostrare: FILE invece di quella predefinita</translation>
    </message>
    <message>
        <source>update without recording anything</source>
        <extracomment>--help: what --no-history does, beside it: the update is kept in no history (the verb of the history, not the one of writing the flash).</extracomment>
        <translation>aggiorna senza registrare nulla</translation>
    </message>
    <message>
        <source>update: check everything an update would (the file, its signature, the receiver, its device ID, the image) with read-only requests only, then let the receiver go in boot-loader mode, nothing written, nothing recorded; exit status 0 when the update would go ahead</source>
        <extracomment>--help: what --dry-run does, beside it.</extracomment>
        <translation>update: controlla tutto ciò che controllerebbe un aggiornamento (il file, la sua firma, il ricevitore, il suo ID dispositivo, l&apos;immagine) solo con richieste di lettura, poi lascia il ricevitore in modalità boot loader, senza scrivere né registrare nulla; stato di uscita 0 se l&apos;aggiornamento andrebbe avanti</translation>
    </message>
    <message>
        <source>history: the updates started at DATE or later (%1, or %2; local time, or UTC with a Z at the end)</source>
        <extracomment>--help: what --since DATE does, beside it. %1 and %2 are examples of DATE (a date; a date and a time). Keep history, DATE and Z: they are typed. Like the other history options, it names what it chooses (a noun phrase), not what it does.</extracomment>
        <translation>history: gli aggiornamenti iniziati da DATE in poi (%1, o %2; ora locale, o UTC con una Z alla fine)</translation>
    </message>
    <message>
        <source>history: the updates on PORT only</source>
        <extracomment>--help: what --port PORT does, beside it. Keep history and PORT: they are typed. Like the other history options, it names what it chooses (a noun phrase), not what it does.</extracomment>
        <translation>history: solo gli aggiornamenti su PORT</translation>
    </message>
    <message>
        <source>history: comma-separated values with a heading row, for a spreadsheet</source>
        <extracomment>--help: what --csv does, beside it. Keep history: it is typed. Like the other history options, it names what it chooses (a noun phrase), not what it does.</extracomment>
        <translation>history: valori separati da virgole con una riga di intestazione, per un foglio di calcolo</translation>
    </message>
    <message>
        <source>as --all, then stay and update each receiver that arrives in boot-loader mode, with a running tally. Ctrl-C once: take no more receivers and let the runs under way finish; twice: stop them</source>
        <extracomment>--help: what --watch does, beside it. Ctrl-C is the key that stops the program: write it as in the program&apos;s other messages. &quot;The runs under way&quot; are the updates already started.</extracomment>
        <translation>come --all, poi resta in attesa e aggiorna ogni ricevitore che arriva in modalità boot loader, con un riepilogo progressivo. Ctrl+C una volta: non accetta altri ricevitori e lascia finire gli aggiornamenti in corso; due volte: li interrompe</translation>
    </message>
    <message>
        <source>one JSON object a line on standard output, in English (below)</source>
        <extracomment>--help: what --json does, beside it. &quot;Below&quot; is the list of JSON lines further down in --help.</extracomment>
        <translation>scrive un oggetto JSON per riga sullo standard output, in inglese (vedi sotto)</translation>
    </message>
    <message>
        <source>the protocol&apos;s diagnostics on standard error</source>
        <extracomment>--help: what -v, --verbose does, beside it.</extracomment>
        <translation>scrive i messaggi diagnostici del protocollo sullo standard error</translation>
    </message>
    <message>
        <source>this text</source>
        <extracomment>--help: what -h, --help does, beside it: it shows this help.</extracomment>
        <translation>mostra questo aiuto</translation>
    </message>
    <message>
        <source>the program&apos;s version</source>
        <extracomment>--help: what --version does, beside it: it shows the program&apos;s version.</extracomment>
        <translation>mostra la versione del programma</translation>
    </message>
    <message>
        <source>Ctrl-C during an update stops it at the next packet; the application is not started, and the receiver stays in boot-loader mode, ready for another try.</source>
        <extracomment>--help: a paragraph after the options. Ctrl-C is the key that stops the program: write it as in the program&apos;s other messages. &quot;The application&quot; is the receiver&apos;s own program.</extracomment>
        <translation>Ctrl+C durante un aggiornamento lo interrompe al pacchetto successivo; l&apos;applicazione non viene avviata e il ricevitore resta in modalità boot loader, pronto per un altro tentativo.</translation>
    </message>
    <message>
        <source>JSON lines (--json); every one has &quot;event&quot;, and each about a receiver its &quot;path&quot; and &quot;port&quot; (the port is &quot;&quot; when not known):</source>
        <extracomment>--help: the line over the list of --json lines. Keep &quot;event&quot;, &quot;path&quot;, &quot;port&quot; and &quot;&quot; as they are: they are the names and the value a program reads.</extracomment>
        <translation>Righe JSON (--json); ognuna ha &quot;event&quot; e quelle relative a un ricevitore anche il suo &quot;path&quot; e il suo &quot;port&quot; (la porta è &quot;&quot; quando non è nota):</translation>
    </message>
    <message>
        <source>R, the reason, is one of: %1.</source>
        <extracomment>--help: under the list of --json lines. R is the letter used for the reason in that list: keep it. %1 is the list of the reason&apos;s values, in English.</extracomment>
        <translation>R, il motivo, è uno dei seguenti valori: %1.</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <extracomment>--help: section heading, over the exit statuses (the numbers the program ends with). Keep the colon.</extracomment>
        <translation>Stato di uscita:</translation>
    </message>
    <message>
        <source>every update verified and every receiver back in normal mode</source>
        <extracomment>--help: what exit status 0 means, beside it.</extracomment>
        <translation>tutti gli aggiornamenti verificati e tutti i ricevitori di nuovo in modalità normale</translation>
    </message>
    <message>
        <source>an update failed</source>
        <extracomment>--help: what exit status 1 means, beside it.</extracomment>
        <translation>un aggiornamento non è riuscito</translation>
    </message>
    <message>
        <source>usage error, or a firmware file that cannot be written (nothing was written; also the demonstration image on a real receiver, or a receiver the firmware is not for)</source>
        <extracomment>--help: what exit status 2 means, beside it. &quot;The demonstration image&quot; is the built-in image, which is never written to a real receiver.</extracomment>
        <translation>errore di utilizzo, oppure un file firmware che non può essere scritto (non è stato scritto nulla; anche con l&apos;immagine dimostrativa su un ricevitore reale o con un ricevitore a cui il firmware non è destinato)</translation>
    </message>
    <message>
        <source>no receiver in boot-loader mode</source>
        <extracomment>--help: what exit status 3 means, beside it.</extracomment>
        <translation>nessun ricevitore in modalità boot loader</translation>
    </message>
    <message>
        <source>a receiver is present but cannot be opened, or another process holds it</source>
        <extracomment>--help: what exit status 4 means, beside it.</extracomment>
        <translation>un ricevitore è presente ma non può essere aperto, oppure un altro processo lo sta usando</translation>
    </message>
    <message>
        <source>interrupted (Ctrl-C)</source>
        <extracomment>--help: what exit status 130 means, beside it. Ctrl-C is the key that stops the program: write it as in the program&apos;s other messages.</extracomment>
        <translation>interrotto (Ctrl+C)</translation>
    </message>
    <message>
        <source>With several receivers: 1 if any update failed, else 2 if the firmware could not be written to any, else 4 if any could not be opened, else 3 if any went away, else 0; 130 when interrupted. list exits 0, even with no receiver, or 4 (or 3 when the HID devices cannot be listed at all).</source>
        <extracomment>--help: the paragraph under the exit statuses. The numbers are exit statuses; list is the command.</extracomment>
        <translation>Con più ricevitori: 1 se un aggiornamento non è riuscito, altrimenti 2 se non è stato possibile scrivere il firmware su un ricevitore, altrimenti 4 se non è stato possibile aprire un ricevitore, altrimenti 3 se un ricevitore è scomparso, altrimenti 0; 130 se interrotto. list esce con 0, anche senza ricevitori, o con 4 (o con 3 quando non è possibile elencare affatto i dispositivi HID).</translation>
    </message>
    <message>
        <source>Environment:</source>
        <extracomment>--help: section heading, over the environment variable. Keep the colon.</extracomment>
        <translation>Ambiente:</translation>
    </message>
    <message>
        <source>use the receiver emulator behind SOCKET instead of the real HID bus; the firmware line and every result line then begin with [receiver emulator]</source>
        <extracomment>--help: what RECEIVER_UPDATER_EMULATOR=SOCKET does, beside it. Keep SOCKET: it stands for the emulator&apos;s socket path.</extracomment>
        <translation>usa l&apos;emulatore del ricevitore in ascolto su SOCKET invece del vero bus HID; la riga del firmware e ogni riga di risultato iniziano allora con [emulatore del ricevitore]</translation>
    </message>
    <message>
        <source>Try &apos;receiver-updater-cli --help&apos;.</source>
        <extracomment>The command line: the line after a usage error. Keep receiver-updater-cli --help: it is typed.</extracomment>
        <translation>Prova «receiver-updater-cli --help» per maggiori informazioni.</translation>
    </message>
    <message>
        <source>waiting for an answer, time-out in %1 s</source>
        <extracomment>The command line: a receiver has not answered for a while; the line counts down. %1 is a number of seconds. Keep it short: it stands in a terminal row after the port and the percentage.</extracomment>
        <translation>in attesa di risposta, timeout tra %1 s</translation>
    </message>
</context>
<context>
    <name>Firmware</name>
    <message>
        <source>%1 bytes from address %2, checksum %3</source>
        <extracomment>What a firmware image holds, in one line, in the command line and in the window: %1 its size in bytes, %2 the start address and %3 the checksum in hexadecimal.</extracomment>
        <translation>%1 byte dall&apos;indirizzo %2, checksum %3</translation>
    </message>
</context>
<context>
    <name>ImageCheck</name>
    <message>
        <source>not a record: a record line starts with &apos;:&apos;</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. A record is one line of the file; quote &apos;:&apos; as the language quotes.</extracomment>
        <translation>non è un record: una riga di record inizia con «:»</translation>
    </message>
    <message>
        <source>no End Of File record</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. &quot;End Of File&quot; is the record type&apos;s name.</extracomment>
        <translation>manca il record End Of File</translation>
    </message>
    <message>
        <source>the file goes on after its End Of File record, where the image ends</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. &quot;End Of File&quot; is the record type&apos;s name: more records or text follow it (two files joined, say), which the image would leave out.</extracomment>
        <translation>il file continua dopo il suo record End Of File, dove l&apos;immagine finisce</translation>
    </message>
    <message>
        <source>record checksum %1, expected %2</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is the checksum byte the record ends with, %2 the one its other bytes call for: each a hex byte (0x7F).</extracomment>
        <translation>checksum del record %1, previsto %2</translation>
    </message>
    <message>
        <source>data record ends %1 bytes after the image&apos;s start, beyond the %2 bytes an image may hold</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 and %2 are numbers of bytes, grouped as the language groups digits (69,632).</extracomment>
        <translation>il record di dati finisce %1 byte dopo l&apos;inizio dell&apos;immagine, oltre i %2 byte che un&apos;immagine può contenere</translation>
    </message>
    <message>
        <source>the image spans %1 bytes, more than the %2 an image may hold</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is the image&apos;s size and %2 the most an image may hold, in bytes, grouped as the language groups digits (69,632).</extracomment>
        <translation>l&apos;immagine occupa %1 byte, più dei %2 che un&apos;immagine può contenere</translation>
    </message>
    <message>
        <source>the character in column %1 is not a hex digit</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is a column of the line, a position (the &apos;:&apos; that begins it is column 1), not the character itself.</extracomment>
        <translation>il carattere nella colonna %1 non è una cifra esadecimale</translation>
    </message>
    <message>
        <source>a record of %1 characters; a record has 11 and 2 for each data byte</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is the line&apos;s length in characters. A record has 11 characters, plus 2 for each data byte.</extracomment>
        <translation>un record di %1 caratteri; un record ne ha 11 più 2 per ogni byte di dati</translation>
    </message>
    <message>
        <source>a record of %1 characters for %2 data bytes, expected %3</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is the line&apos;s length in characters, %2 the number of data bytes the record says it holds, %3 the length in characters that number calls for.</extracomment>
        <translation>un record di %1 caratteri per %2 byte di dati, previsti %3</translation>
    </message>
    <message>
        <source>data ends at address %1, beyond the %2 bytes of flash</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is a flash address in hex (0x00011001), %2 the flash&apos;s size in bytes, grouped as the language groups digits (69,632).</extracomment>
        <translation>i dati finiscono all&apos;indirizzo %1, oltre i %2 byte di flash</translation>
    </message>
    <message>
        <source>an address record of type %1 with %2 data bytes, expected 2</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is the record type, two hex digits (02 or 04); %2 is a number of bytes.</extracomment>
        <translation>un record di indirizzo di tipo %1 con %2 byte di dati, previsti 2</translation>
    </message>
    <message>
        <source>a start address record of type %1 with %2 data bytes, expected 4</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is the record type, two hex digits (03 or 05); %2 is a number of bytes.</extracomment>
        <translation>un record di indirizzo di avvio di tipo %1 con %2 byte di dati, previsti 4</translation>
    </message>
    <message>
        <source>record type %1; only types 00 to 05 are known</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is the record type, a hex byte (0x06).</extracomment>
        <translation>tipo di record %1; sono noti solo i tipi da 00 a 05</translation>
    </message>
    <message>
        <source>no data: the image is empty</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line.</extracomment>
        <translation>nessun dato: l&apos;immagine è vuota</translation>
    </message>
    <message>
        <source>the image ends at address %1, beyond the %2 bytes of flash</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is a flash address in hex (0x00011001), %2 the flash&apos;s size in bytes, grouped as the language groups digits (69,632).</extracomment>
        <translation>l&apos;immagine finisce all&apos;indirizzo %1, oltre i %2 byte di flash</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is the system&apos;s reason, in the system&apos;s words (&quot;Permission denied&quot;).</extracomment>
        <translation>impossibile leggere: %1</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is the system&apos;s reason, in the system&apos;s words (&quot;No such file or directory&quot;).</extracomment>
        <translation>impossibile aprire: %1</translation>
    </message>
    <message>
        <source>not a file that can be read (not a regular file)</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. Said of a folder, a device or a pipe given as the firmware file.</extracomment>
        <translation>non è un file leggibile (non è un file regolare)</translation>
    </message>
    <message>
        <source>%1 bytes, more than the %2 an image file may have</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is the file&apos;s size and %2 the most an image file may have, in bytes, grouped as the language groups digits (69,632).</extracomment>
        <translation>%1 byte, più dei %2 che un file immagine può avere</translation>
    </message>
    <message>
        <source>more than the %1 bytes an image file may have (it goes on past them)</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is the most an image file may have, in bytes, grouped as the language groups digits (69,632); the file was read past it.</extracomment>
        <translation>più dei %1 byte che un file immagine può avere (continua oltre)</translation>
    </message>
    <message>
        <source>the file&apos;s name declares checksum 0x%1, but the image&apos;s computed checksum is 0x%2</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 and %2 are checksums, four hex digits each (A34A), after the 0x.</extracomment>
        <translation>il nome del file dichiara il checksum 0x%1, ma quello calcolato per l&apos;immagine è 0x%2</translation>
    </message>
    <message>
        <source>it has no signature beside it (%1); this updater writes only firmware files signed by the receiver&apos;s vendor</source>
        <extracomment>Why a firmware file (Intel HEX) was refused for its signature, after its name (&quot;receiver.hex: &quot;); shown in the window&apos;s message and by the command line. %1 is the signature file&apos;s name (receiver.hex.sig); a build that names its vendor&apos;s keys writes only files signed with one of them.</extracomment>
        <translation>non ha una firma accanto (%1); questo programma scrive solo file di firmware firmati dal produttore del ricevitore</translation>
    </message>
    <message>
        <source>its signature %1 cannot be read</source>
        <extracomment>Why a firmware file (Intel HEX) was refused for its signature, after its name (&quot;receiver.hex: &quot;); shown in the window&apos;s message and by the command line. %1 is the signature file&apos;s name (receiver.hex.sig); a build that names its vendor&apos;s keys writes only files signed with one of them.</extracomment>
        <translation>la sua firma %1 non può essere letta</translation>
    </message>
    <message>
        <source>its signature %1 is malformed</source>
        <extracomment>Why a firmware file (Intel HEX) was refused for its signature, after its name (&quot;receiver.hex: &quot;); shown in the window&apos;s message and by the command line. %1 is the signature file&apos;s name (receiver.hex.sig); a build that names its vendor&apos;s keys writes only files signed with one of them.</extracomment>
        <translation>la sua firma %1 è malformata</translation>
    </message>
    <message>
        <source>its signature %1 was made with key %2, which this updater does not know</source>
        <extracomment>Why a firmware file (Intel HEX) was refused for its signature, after its name (&quot;receiver.hex: &quot;); shown in the window&apos;s message and by the command line. %1 is the signature file&apos;s name (receiver.hex.sig); a build that names its vendor&apos;s keys writes only files signed with one of them.</extracomment>
        <translation>la sua firma %1 è stata fatta con la chiave %2, che questo programma non conosce</translation>
    </message>
    <message>
        <source>its signature %1 does not match it: the file was changed, or the signature is another file&apos;s</source>
        <extracomment>Why a firmware file (Intel HEX) was refused for its signature, after its name (&quot;receiver.hex: &quot;); shown in the window&apos;s message and by the command line. %1 is the signature file&apos;s name (receiver.hex.sig); a build that names its vendor&apos;s keys writes only files signed with one of them.</extracomment>
        <translation>la sua firma %1 non corrisponde: il file è stato modificato, oppure la firma è di un altro file</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Firmware Update</source>
        <extracomment>The title at the top left of every screen.</extracomment>
        <translation>Aggiornamento firmware</translation>
    </message>
    <message>
        <source>Press and hold the &lt;hl&gt;Reset&lt;/hl&gt; button &lt;thin&gt;(underside)&lt;/thin&gt;
while plugging it into a USB port</source>
        <extracomment>Under the drawing of the receiver and the PC, two lines at most. &quot;Reset&quot; is the button&apos;s name; &quot;it&quot; is the receiver.</extracomment>
        <translation>Tieni premuto il tasto &lt;hl&gt;Reset&lt;/hl&gt; &lt;thin&gt;(lato inferiore)&lt;/thin&gt;
mentre colleghi il ricevitore a una porta USB</translation>
    </message>
    <message>
        <source>&lt;hl&gt;Reset button&lt;/hl&gt; (underside)</source>
        <extracomment>A label under the receiver, pointing at the button.</extracomment>
        <translation>&lt;hl&gt;Tasto Reset&lt;/hl&gt; (lato inferiore)</translation>
    </message>
    <message>
        <source>Ready to update firmware</source>
        <extracomment>Caption of the ready screen, above the Update button.</extracomment>
        <translation>Pronto per aggiornare il firmware</translation>
    </message>
    <message>
        <source>Updating. Do not remove the receiver.</source>
        <extracomment>Caption during the update, on a small plate under the progress bar.</extracomment>
        <translation>Aggiornamento in corso.
Non scollegare il ricevitore.</translation>
    </message>
    <message>
        <source>Update successful</source>
        <extracomment>Caption of the success screen.</extracomment>
        <translation>Aggiornamento riuscito</translation>
    </message>
    <message>
        <source>Update failed</source>
        <extracomment>Caption of the failure screen.</extracomment>
        <translation>Aggiornamento non riuscito</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>receiver-updater: firmware</source>
        <extracomment>Title of the message boxes about the firmware file. Keep receiver-updater, the program&apos;s name.</extracomment>
        <translation>receiver-updater: firmware</translation>
    </message>
    <message>
        <source>The receiver&apos;s firmware file</source>
        <extracomment>Title of the file dialog.</extracomment>
        <translation>Il file firmware del ricevitore</translation>
    </message>
    <message>
        <source>Intel HEX firmware (*.hex)</source>
        <extracomment>File type in the file dialog. Keep (*.hex) as it is: the dialog reads the pattern from it.</extracomment>
        <translation>Firmware Intel HEX (*.hex)</translation>
    </message>
    <message>
        <source>The history of updates cannot be written (%1). The update goes on without it.</source>
        <extracomment>The window, in a message box beside it, once, when an update cannot be recorded; the update itself goes on. %1 is what failed, with the file and the system&apos;s reason (English).</extracomment>
        <translation>La cronologia degli aggiornamenti non può essere scritta (%1). L&apos;aggiornamento prosegue senza cronologia.</translation>
    </message>
</context>
<context>
    <name>StartupFirmware</name>
    <message>
        <source>This receiver-updater carries a demonstration image, not the receiver&apos;s firmware: writing it to a real receiver would leave the receiver without a working application. Choose the receiver&apos;s firmware file (Intel HEX, .hex), or start receiver-updater with --firmware FILE.hex.</source>
        <extracomment>Message box before the file dialog. Keep receiver-updater, --firmware and FILE.hex as they are.</extracomment>
        <translation>Questo receiver-updater contiene un&apos;immagine dimostrativa, non il firmware del ricevitore: scriverla su un ricevitore reale lo lascerebbe senza un&apos;applicazione funzionante. Scegli il file firmware del ricevitore (Intel HEX, .hex) oppure avvia receiver-updater con --firmware FILE.hex.</translation>
    </message>
    <message>
        <source>This firmware file cannot be written; nothing was written.

%1</source>
        <extracomment>Message box at start-up. %1 says why.</extracomment>
        <translation>Questo file firmware non può essere scritto; non è stato scritto nulla.

%1</translation>
    </message>
    <message>
        <source>This firmware file cannot be written.

%1</source>
        <extracomment>Message box after a file was chosen in the file dialog. %1 says why.</extracomment>
        <translation>Questo file firmware non può essere scritto.

%1</translation>
    </message>
</context>
<context>
    <name>UpdaterApplication</name>
    <message>
        <source>Something went wrong inside receiver-updater: %1

If an update was under way it has ended as a failure, and the receiver stays in boot-loader mode: unplug it, plug it in again while holding its reset button, and press &quot;Update&quot; to try again.</source>
        <extracomment>Message box after an unexpected error. %1 is the error. &quot;Update&quot; is the button&apos;s name: use its translation.</extracomment>
        <translation>Si è verificato un problema in receiver-updater: %1

Se era in corso un aggiornamento, è terminato con un errore e il ricevitore resta in modalità boot loader: scollegalo, ricollegalo tenendo premuto il tasto Reset e premi «Aggiorna» per riprovare.</translation>
    </message>
    <message>
        <source>an unknown error</source>
        <extracomment>Stands for %1 in the message above when the error has no description.</extracomment>
        <translation>un errore sconosciuto</translation>
    </message>
    <message>
        <source>the receivers are the receiver emulator&apos;s at %1, not real ones (RECEIVER_UPDATER_EMULATOR is set)</source>
        <extracomment>Line on standard error whenever the receivers are an emulator&apos;s. %1 is the emulator&apos;s socket path; keep RECEIVER_UPDATER_EMULATOR as it is: it is the name of an environment variable.</extracomment>
        <translation>i ricevitori sono quelli dell&apos;emulatore del ricevitore su %1, non ricevitori reali (RECEIVER_UPDATER_EMULATOR è impostata)</translation>
    </message>
</context>
<context>
    <name>UpdaterWindow</name>
    <message>
        <source>Nothing was written: this is the demonstration image, which is never written to a real receiver. Drop the receiver&apos;s firmware file (.hex) on the window, or start receiver-updater with --firmware FILE.hex.</source>
        <extracomment>Message box. Keep receiver-updater, --firmware and FILE.hex as they are: they are typed on the command line.</extracomment>
        <translation>Non è stato scritto nulla: questa è l&apos;immagine dimostrativa, che non viene mai scritta su un ricevitore reale. Trascina il file firmware del ricevitore (.hex) sulla finestra oppure avvia receiver-updater con --firmware FILE.hex.</translation>
    </message>
    <message>
        <source>Nothing was written: this is not the receiver this firmware is for (device ID %1, expected %2).</source>
        <extracomment>Message box after Update was pressed: the boot loader belongs to another product (one built on the same chip, say). %1 is the device ID it reports, %2 the one or more IDs the firmware is for, joined by &quot;%1, %2&quot;: both eight hex digits (00a31601), as the command line&apos;s list writes them.</extracomment>
        <translation>Non è stato scritto nulla: questo non è il ricevitore a cui è destinato questo firmware (ID dispositivo %1, atteso %2).</translation>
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
        <translation>Il prossimo aggiornamento scriverà questo file firmware:

%1

%2.</translation>
    </message>
    <message>
        <source>This file cannot be written; the firmware stays as it was.

%1</source>
        <extracomment>Message box after a file was dropped on the window. %1 says why.</extracomment>
        <translation>Questo file non può essere scritto; il firmware resta invariato.

%1</translation>
    </message>
    <message>
        <source>%1 (receiver emulator, no real receiver)</source>
        <extracomment>The window&apos;s caption when the receivers are an emulator&apos;s. %1 is the program&apos;s name (receiver-updater): keep it as it is.</extracomment>
        <translation>%1 (emulatore del ricevitore, nessun ricevitore reale)</translation>
    </message>
    <message>
        <source>Nothing was written: another program is updating this receiver (%1). Wait until it has finished, then press Update again.</source>
        <extracomment>Message box. %1 names the receiver and the program holding it. &quot;Update&quot; is the button&apos;s name: use its translation.</extracomment>
        <translation>Non è stato scritto nulla: un altro programma sta aggiornando questo ricevitore (%1). Attendi che abbia finito, poi premi di nuovo «Aggiorna».</translation>
    </message>
    <message>
        <source>Waiting for an answer, time-out in %1 s</source>
        <extracomment>The window: the line under the updating screen while the receiver has not answered for a while; it counts down. %1 is a number of seconds. Keep it short: one line under the picture.</extracomment>
        <translation>In attesa di risposta, timeout tra %1 s</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>The receiver at %1 is plugged in, but this user may not open it. To let your user open receivers without root, run these commands in a terminal, then unplug the receiver and plug it in again:

%2</source>
        <extracomment>Message box. %1 is the receiver&apos;s device node (/dev/hidraw0), %2 the commands to run: both stay as they are.</extracomment>
        <translation>Il ricevitore in %1 è collegato, ma questo utente non può aprirlo. Per permettere al tuo utente di aprire i ricevitori senza privilegi di root, esegui questi comandi in un terminale, poi scollega il ricevitore e ricollegalo:

%2</translation>
    </message>
    <message>
        <source>The receiver at %1 is plugged in, but this user may not open it. The udev rule that lets users open receivers is installed (%2): if you are logged in at this computer&apos;s seat, unplug the receiver and plug it in again.</source>
        <extracomment>Message box when the rule is installed already. %1 is the receiver&apos;s device node (/dev/hidraw0), %2 the rule file&apos;s path: both stay as they are. The seat is where one logs in at the computer itself (its own screen and keyboard), as opposed to a remote login.</extracomment>
        <translation>Il ricevitore in %1 è collegato, ma questo utente non può aprirlo. La regola udev che permette agli utenti di aprire i ricevitori è installata (%2): se hai una sessione aperta direttamente su questo computer, scollega il ricevitore e ricollegalo.</translation>
    </message>
    <message>
        <source>The receiver cannot be opened (%1). Windows lets every user open receivers: close any other program that may be using the receiver, then unplug it and plug it in again.</source>
        <extracomment>The window&apos;s and the command line&apos;s advice on Windows, where no rule is needed to open a receiver. %1 is the receiver&apos;s device path and why it cannot be opened (the system&apos;s words for the error).</extracomment>
        <translation>Impossibile aprire il ricevitore (%1). Windows permette a ogni utente di aprire i ricevitori: chiudi qualsiasi altro programma che potrebbe usare il ricevitore, poi scollegalo e ricollegalo.</translation>
    </message>
    <message>
        <source>Without a seat (a remote session, say), the rule lets in the members of the group %1: add your user with this command in a terminal, then log in again:

%2</source>
        <extracomment>Second part of the message box when a receiver cannot be opened. %1 is the group&apos;s name (plugdev), %2 the command: both stay as they are. Without a seat: not logged in at the computer itself.</extracomment>
        <translation>Senza una sessione locale (ad esempio in una sessione remota), la regola dà accesso ai membri del gruppo %1: aggiungi il tuo utente con questo comando in un terminale, poi accedi di nuovo:

%2</translation>
    </message>
    <message>
        <source>the update ended unexpectedly (%1); the receiver stays in boot-loader mode, ready for another try</source>
        <extracomment>The command line: why an update failed. %1 is the error.</extracomment>
        <translation>l&apos;aggiornamento è terminato in modo imprevisto (%1); il ricevitore resta in modalità boot loader, pronto per un altro tentativo</translation>
    </message>
    <message>
        <source>interrupted; the application was not started: the receiver stays in boot-loader mode, ready for another try</source>
        <extracomment>The command line: why an update stopped (Ctrl-C). &quot;The application&quot; is the receiver&apos;s own program.</extracomment>
        <translation>interrotto; l&apos;applicazione non è stata avviata: il ricevitore resta in modalità boot loader, pronto per un altro tentativo</translation>
    </message>
    <message>
        <source>the receiver was unplugged; the application was not started: plug it in again and start the update again</source>
        <extracomment>The command line: why an update failed: the receiver was pulled out while it was being updated. &quot;The application&quot; is the receiver&apos;s own program.</extracomment>
        <translation>il ricevitore è stato scollegato; l&apos;applicazione non è stata avviata: ricollegalo e avvia di nuovo l&apos;aggiornamento</translation>
    </message>
    <message>
        <source>the receiver was unplugged after its firmware was verified, before its application was started: plug it in again and check it with receiver-updater-cli list</source>
        <extracomment>The command line: why an update failed: the receiver was pulled out after the new firmware was checked and before it was told to start it. Keep receiver-updater-cli list: it is a command.</extracomment>
        <translation>il ricevitore è stato scollegato dopo la verifica del firmware, prima dell&apos;avvio dell&apos;applicazione: ricollegalo e controllalo con receiver-updater-cli list</translation>
    </message>
    <message>
        <source>the application was not started: the receiver stays in boot-loader mode, ready for another try</source>
        <extracomment>The command line: after why an update failed and &quot;; &quot;. &quot;The application&quot; is the receiver&apos;s own program.</extracomment>
        <translation>l&apos;applicazione non è stata avviata: il ricevitore resta in modalità boot loader, pronto per un altro tentativo</translation>
    </message>
    <message>
        <source>programming failed after %1 of %2 bytes</source>
        <extracomment>The command line: why an update failed (writing the flash memory), where it stopped: %1 is how many bytes of the image the boot loader had taken, %2 the image&apos;s size; may be followed by the detail in parentheses.</extracomment>
        <translation>programmazione non riuscita dopo %1 byte su %2</translation>
    </message>
    <message>
        <source>programming failed</source>
        <extracomment>The command line: why an update failed (writing the flash memory); may be followed by the detail in parentheses.</extracomment>
        <translation>programmazione non riuscita</translation>
    </message>
    <message>
        <source>the boot loader did not answer as it should</source>
        <extracomment>The command line: why an update failed; may be followed by the detail in parentheses.</extracomment>
        <translation>il boot loader non ha risposto come previsto</translation>
    </message>
    <message>
        <source>the boot loader reports another checksum than the image&apos;s, %1</source>
        <extracomment>Why programming failed although every packet was taken: the boot loader&apos;s sum over what it wrote differs from the image&apos;s (%1, four hex digits).</extracomment>
        <translation>il boot loader riporta un checksum diverso da quello dell&apos;immagine, %1</translation>
    </message>
    <message>
        <source>the answer holds no value this program can take</source>
        <extracomment>Why the connect failed although the boot loader answered: its version or device ID is none this program knows.</extracomment>
        <translation>la risposta non contiene alcun valore utilizzabile da questo programma</translation>
    </message>
    <message>
        <source>the answer was shorter than a whole packet</source>
        <extracomment>Why an exchange with the boot loader failed: the answer read was shorter than a packet.</extracomment>
        <translation>la risposta era più corta di un pacchetto intero</translation>
    </message>
    <message>
        <source>the answer echoed another checksum than the request&apos;s</source>
        <extracomment>Why an exchange failed: the boot loader&apos;s answer carries a copy of the request&apos;s checksum, and it was another.</extracomment>
        <translation>la risposta ha restituito un checksum diverso da quello della richiesta</translation>
    </message>
    <message>
        <source>no answer came within the time-out</source>
        <extracomment>Why an exchange failed: the boot loader did not answer in time.</extracomment>
        <translation>nessuna risposta è arrivata entro il timeout</translation>
    </message>
    <message>
        <source>the request could not be written</source>
        <extracomment>Why an exchange failed: the request to the boot loader could not be sent at all.</extracomment>
        <translation>non è stato possibile scrivere la richiesta</translation>
    </message>
    <message>
        <source>the request&apos;s write did not finish in time</source>
        <extracomment>Why an exchange failed: the request was not taken within the write wait (a second).</extracomment>
        <translation>la scrittura della richiesta non è terminata in tempo</translation>
    </message>
    <message>
        <source>the answer could not be read</source>
        <extracomment>Why an exchange failed: reading the answer could not even start.</extracomment>
        <translation>non è stato possibile leggere la risposta</translation>
    </message>
    <message>
        <source>no receiver was open to send to</source>
        <extracomment>Why an exchange failed: the receiver was no longer open.</extracomment>
        <translation>nessun ricevitore era aperto per l&apos;invio</translation>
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
        <translation>aggiornato</translation>
    </message>
    <message>
        <source>no access</source>
        <extracomment>In the command line&apos;s list: this user may not open the receiver.</extracomment>
        <translation>nessun accesso</translation>
    </message>
    <message>
        <source>no receiver in boot-loader mode</source>
        <extracomment>--help: what exit status 3 means, beside it.</extracomment>
        <translation>nessun ricevitore in modalità boot loader</translation>
    </message>
    <message>
        <source>several receivers</source>
        <extracomment>A verdict&apos;s name, in a table&apos;s cell: several receivers were in boot-loader mode and none was named; nothing was written.</extracomment>
        <translation>più ricevitori</translation>
    </message>
    <message>
        <source>the update could not be started (%1); nothing was written</source>
        <extracomment>The command line: why one receiver of several was not updated: its run could not be started (no thread could be had, say). %1 is the error.</extracomment>
        <translation>non è stato possibile avviare l&apos;aggiornamento (%1); non è stato scritto nulla</translation>
    </message>
    <message>
        <source>every check passed; nothing was written: the receiver stays in boot-loader mode, ready for the update</source>
        <extracomment>What a dry run (update --dry-run) says of a receiver the update would go ahead on: it checked everything, wrote nothing and left the receiver as it was.</extracomment>
        <translation>tutti i controlli superati; non è stato scritto nulla: il ricevitore resta in modalità boot loader, pronto per l&apos;aggiornamento</translation>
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
        <translation>connessione non riuscita</translation>
    </message>
    <message>
        <source>unplugged</source>
        <extracomment>A verdict&apos;s name, in a table&apos;s cell (the history): the receiver was taken out of its port during the update.</extracomment>
        <translation>scollegato</translation>
    </message>
    <message>
        <source>did not come back</source>
        <extracomment>A verdict&apos;s name, in a table&apos;s cell (the history): written, verified and started, but the receiver did not come back in normal mode in time.</extracomment>
        <translation>non è tornato</translation>
    </message>
    <message>
        <source>return not confirmed</source>
        <extracomment>A verdict&apos;s name, in a table&apos;s cell (the history): a receiver came back, but it cannot be told whether it is the one updated.</extracomment>
        <translation>ritorno non confermato</translation>
    </message>
    <message>
        <source>back in boot-loader mode</source>
        <extracomment>A verdict&apos;s name, in a table&apos;s cell (the history): verified and started, but the receiver fell back into boot-loader mode: its application did not start.</extracomment>
        <translation>di nuovo in modalità boot loader</translation>
    </message>
    <message>
        <source>busy</source>
        <extracomment>A verdict&apos;s name, in a table&apos;s cell (the history): another program held the receiver; nothing was written.</extracomment>
        <translation>occupato</translation>
    </message>
    <message>
        <source>demonstration image refused</source>
        <extracomment>A verdict&apos;s name, in a table&apos;s cell (the history): the demonstration image is never written to a real receiver; nothing was written.</extracomment>
        <translation>immagine dimostrativa rifiutata</translation>
    </message>
    <message>
        <source>wrong device ID</source>
        <extracomment>A verdict&apos;s name, in a table&apos;s cell (the history): the boot loader reported a device ID the firmware is not for; nothing was written.</extracomment>
        <translation>ID dispositivo errato</translation>
    </message>
    <message>
        <source>firmware refused</source>
        <extracomment>A verdict&apos;s name, in a table&apos;s cell (the history): the firmware failed its checks; nothing was written.</extracomment>
        <translation>firmware rifiutato</translation>
    </message>
    <message>
        <source>signature refused</source>
        <extracomment>A verdict&apos;s name, in a table&apos;s cell (the history): the firmware file&apos;s signature was missing or did not match the vendor&apos;s keys; nothing was written.</extracomment>
        <translation>firma rifiutata</translation>
    </message>
    <message>
        <source>interrupted</source>
        <extracomment>A verdict&apos;s name, in a table&apos;s cell (the history): the user stopped the update.</extracomment>
        <translation>interrotto</translation>
    </message>
    <message>
        <source>could not start</source>
        <extracomment>A verdict&apos;s name, in a table&apos;s cell (the history): the update could not be begun; nothing was opened or written.</extracomment>
        <translation>impossibile avviare</translation>
    </message>
    <message>
        <source>would be updated</source>
        <extracomment>A verdict&apos;s name: a dry run (update --dry-run) found that the update would go ahead; nothing was written.</extracomment>
        <translation>verrebbe aggiornato</translation>
    </message>
    <message>
        <source>the receiver cannot be opened (%1)</source>
        <extracomment>Why an update failed: this user may not open the receiver. %1 is the device path and the system&apos;s reason.</extracomment>
        <translation>impossibile aprire il ricevitore (%1)</translation>
    </message>
    <message>
        <source>another program (the window, or another receiver-updater-cli) is updating this receiver: wait for it to finish</source>
        <extracomment>Why nothing was written, after the words that name the receiver another process holds; what the user does next.</extracomment>
        <translation>un altro programma (la finestra o un altro receiver-updater-cli) sta aggiornando questo ricevitore: attendi che finisca</translation>
    </message>
    <message>
        <source>the image did not load; nothing was written</source>
        <extracomment>The command line: why an update failed. &quot;The image&quot; is the firmware to write.</extracomment>
        <translation>l&apos;immagine non è stata caricata; non è stato scritto nulla</translation>
    </message>
    <message>
        <source>the firmware file has no good signature; nothing was written</source>
        <extracomment>What a run&apos;s end says when the firmware file&apos;s signature (FILE.sig) was missing, malformed, of a key the build does not name, or did not match the file; what failed follows in parentheses.</extracomment>
        <translation>il file di firmware non ha una firma valida; non è stato scritto nulla</translation>
    </message>
    <message>
        <source>nothing was written: the built-in image is demonstration data and is never written to a real receiver; give the receiver&apos;s firmware with --firmware FILE.hex</source>
        <extracomment>The command line: why nothing was written. Keep --firmware FILE.hex: it is typed.</extracomment>
        <translation>non è stato scritto nulla: l&apos;immagine integrata contiene dati dimostrativi e non viene mai scritta su un ricevitore reale; indica il firmware del ricevitore con --firmware FILE.hex</translation>
    </message>
    <message>
        <source>%1 is in use by another process</source>
        <extracomment>Why a receiver cannot be updated now: %1 is its device path; the next text follows it.</extracomment>
        <translation>%1 è in uso da parte di un altro processo</translation>
    </message>
    <message>
        <source>not the receiver this firmware is for: device ID %1, expected %2; nothing was written</source>
        <extracomment>The command line: why nothing was written to a receiver in boot-loader mode (another product built on the same chip, say). %1 is the device ID its boot loader reports, %2 the one or more IDs the firmware is for, joined by &quot;%1, %2&quot;: both eight hex digits (00a31601), as list writes them.</extracomment>
        <translation>non è il ricevitore a cui è destinato questo firmware: ID dispositivo %1, atteso %2; non è stato scritto nulla</translation>
    </message>
    <message>
        <source>the receiver is no longer there in boot-loader mode</source>
        <extracomment>The command line: why an update failed.</extracomment>
        <translation>il ricevitore non è più presente in modalità boot loader</translation>
    </message>
    <message>
        <source>interrupted while waiting for the receiver to come back; its firmware was verified and started: check it with receiver-updater-cli list</source>
        <extracomment>The command line: after Ctrl-C. Keep receiver-updater-cli list: it is a command.</extracomment>
        <translation>interrotto durante l&apos;attesa del ritorno del ricevitore; il suo firmware è stato verificato e avviato: controllalo con receiver-updater-cli list</translation>
    </message>
    <message>
        <source>back in normal mode</source>
        <extracomment>The command line: after &quot;updated; &quot;, the receiver restarted with its new firmware.</extracomment>
        <translation>di nuovo in modalità normale</translation>
    </message>
    <message>
        <source>verified and started, but the receiver that came back cannot be told from another (its port is not known): check it with receiver-updater-cli list</source>
        <extracomment>The command line: the result when it is not known which receiver came back. Keep receiver-updater-cli list: it is a command.</extracomment>
        <translation>verificato e avviato, ma il ricevitore tornato non si distingue da un altro (la sua porta non è nota): controllalo con receiver-updater-cli list</translation>
    </message>
    <message>
        <source>verified and started, but the receiver did not come back in normal mode within %1 s: unplug it, plug it in again and check it with receiver-updater-cli list</source>
        <extracomment>The command line: the result when the receiver did not come back. %1 is a number of seconds. Keep receiver-updater-cli list: it is a command.</extracomment>
        <translation>verificato e avviato, ma il ricevitore non è tornato in modalità normale entro %1 s: scollegalo, ricollegalo e controllalo con receiver-updater-cli list</translation>
    </message>
    <message>
        <source>came back in boot-loader mode: the application did not start</source>
        <extracomment>The command line: why an update failed. The receiver was written and verified, started its new program, and fell back into boot-loader mode. &quot;The application&quot; is the receiver&apos;s own program.</extracomment>
        <translation>tornato in modalità boot loader: l&apos;applicazione non si è avviata</translation>
    </message>
    <message>
        <source>came back in boot-loader mode: the application did not start; it is not updated again until it has been unplugged</source>
        <extracomment>The command line with --watch: why an update failed, and that the same receiver is left alone until it is pulled out. &quot;The application&quot; is the receiver&apos;s own program.</extracomment>
        <translation>tornato in modalità boot loader: l&apos;applicazione non si è avviata; non verrà aggiornato di nuovo finché non sarà stato scollegato</translation>
    </message>
    <message>
        <source>interrupted after programming was verified; the application may have started: check it with receiver-updater-cli list</source>
        <extracomment>The command line: why an update stopped (Ctrl-C) just as the receiver was told to start its new program; whether it got that is not known. Keep receiver-updater-cli list: it is a command.</extracomment>
        <translation>interrotto dopo la verifica della programmazione; l&apos;applicazione potrebbe essersi avviata: controllalo con receiver-updater-cli list</translation>
    </message>
    <message>
        <source>the update ended unexpectedly (%1) after programming was verified; the application may have started: check it with receiver-updater-cli list</source>
        <extracomment>The command line: why an update failed, just as the receiver was told to start its new program; whether it got that is not known. %1 is the error. Keep receiver-updater-cli list: it is a command.</extracomment>
        <translation>l&apos;aggiornamento è terminato in modo imprevisto (%1) dopo la verifica della programmazione; l&apos;applicazione potrebbe essersi avviata: controllalo con receiver-updater-cli list</translation>
    </message>
</context>
</TS>

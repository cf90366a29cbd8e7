<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>Update</source>
        <extracomment>The Update button&apos;s label, also its name for screen readers. A small button: keep it short.</extracomment>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Press and hold the reset button on the underside of the receiver while you plug it into a USB port</source>
        <extracomment>Read by screen readers for the plug-in guide.</extracomment>
        <translation>Mantenha pressionado o botão Reset na parte de baixo do receptor enquanto o conecta a uma porta USB</translation>
    </message>
    <message>
        <source>Updating. Do not remove the receiver.</source>
        <extracomment>Read by screen readers while the update runs.</extracomment>
        <translation>Atualizando. Não desconecte o receptor.</translation>
    </message>
    <message>
        <source>Update successful</source>
        <extracomment>Read by screen readers on the success screen (its name and its description).</extracomment>
        <translation>Atualização concluída</translation>
    </message>
    <message>
        <source>Update failed</source>
        <extracomment>Read by screen readers on the failure screen: its name.</extracomment>
        <translation>Falha na atualização</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <extracomment>Read by screen readers: the name of the window&apos;s title.</extracomment>
        <translation>Atualização de firmware</translation>
    </message>
    <message>
        <source>Ready to update firmware</source>
        <extracomment>Read by screen readers: the name of the ready screen.</extracomment>
        <translation>Pronto para atualizar o firmware</translation>
    </message>
    <message>
        <source>The title of the window: Firmware Update</source>
        <extracomment>Read by screen readers: what the title picture shows.</extracomment>
        <translation>O título da janela: Atualização de firmware</translation>
    </message>
    <message>
        <source>Plug in the receiver</source>
        <extracomment>Read by screen readers: the name of the plug-in guide.</extracomment>
        <translation>Conecte o receptor</translation>
    </message>
    <message>
        <source>The receiver is ready for its update. Press Update to start.</source>
        <extracomment>Read by screen readers on the ready screen. &quot;Update&quot; is the button&apos;s name: use its translation.</extracomment>
        <translation>O receptor está pronto para a atualização. Pressione “Atualizar” para começar.</translation>
    </message>
    <message>
        <source>Updating</source>
        <extracomment>Read by screen readers: the name of the updating screen.</extracomment>
        <translation>Atualizando</translation>
    </message>
    <message>
        <source>Update failed. Unplug the receiver, then press and hold the reset button on its underside while you plug it in again, and press Update to try again.</source>
        <extracomment>Read by screen readers on the failure screen. &quot;Update&quot; is the button&apos;s name: use its translation.</extracomment>
        <translation>Falha na atualização. Desconecte o receptor, mantenha pressionado o botão Reset na parte de baixo enquanto o conecta novamente e pressione “Atualizar” para tentar de novo.</translation>
    </message>
    <message>
        <source>Plug in the receiver again</source>
        <extracomment>Read by screen readers: the name of the re-plug guide.</extracomment>
        <translation>Conecte o receptor novamente</translation>
    </message>
    <message>
        <source>The receiver is not ready for an update. Unplug it, then press and hold the reset button on the underside of the receiver while you plug it into a USB port</source>
        <extracomment>Read by screen readers on the re-plug guide.</extracomment>
        <translation>O receptor não está pronto para uma atualização. Desconecte-o e mantenha pressionado o botão Reset na parte de baixo do receptor enquanto o conecta a uma porta USB</translation>
    </message>
    <message>
        <source>Writes the new firmware to the receiver</source>
        <extracomment>Read by screen readers: what the Update button does.</extracomment>
        <translation>Grava o novo firmware no receptor</translation>
    </message>
    <message>
        <source>Update progress</source>
        <extracomment>Read by screen readers: the name of the progress bar.</extracomment>
        <translation>Progresso da atualização</translation>
    </message>
    <message>
        <source>How much of the firmware has been written</source>
        <extracomment>Read by screen readers: what the progress bar shows.</extracomment>
        <translation>Quanto do firmware já foi gravado</translation>
    </message>
</context>
<context>
    <name>CliText</name>
    <message>
        <source>the HID devices cannot be listed; check that this system has hidraw devices (or that the receiver emulator is running)</source>
        <extracomment>Error of the command line. Keep hidraw as it is: it is the kind of device file.</extracomment>
        <translation>não é possível listar os dispositivos HID; verifique se este sistema tem dispositivos hidraw (ou se o emulador do receptor está em execução)</translation>
    </message>
    <message>
        <source>No receiver is plugged in.</source>
        <extracomment>The command line&apos;s list when no receiver is found.</extracomment>
        <translation>Nenhum receptor está conectado.</translation>
    </message>
    <message>
        <source>Waiting for receivers in boot-loader mode (hold the reset button while you plug one in). Ctrl-C to stop.</source>
        <extracomment>The command line waits for receivers (--watch). Ctrl-C is the key that stops it: write it as your keyboards name it.</extracomment>
        <translation>Aguardando receptores no modo de bootloader (mantenha pressionado o botão Reset enquanto conecta um). Ctrl+C para parar.</translation>
    </message>
    <message>
        <source>No device notices come here; looking for receivers every second instead.</source>
        <extracomment>--watch could not register for device notices (no udev monitor, or the emulator refused): receivers are looked for once a second.</extracomment>
        <translation>Aqui não chegam avisos de dispositivos; os receptores são procurados a cada segundo.</translation>
    </message>
    <message>
        <source>Stopped; no update was under way.</source>
        <extracomment>After Ctrl-C while the command line waited for receivers.</extracomment>
        <translation>Parado; nenhuma atualização estava em andamento.</translation>
    </message>
    <message numerus="yes">
        <source>Taking no more receivers; the %n update(s) under way finish. Ctrl-C again stops them.</source>
        <extracomment>After the first Ctrl-C while the command line waited for receivers. %n is the number of updates under way (1 or more): one form for each plural form of the language.</extracomment>
        <translation>
            <numerusform>Nenhum outro receptor será aceito; %n atualização em andamento será concluída. Pressione Ctrl+C de novo para interrompê-la.</numerusform>
            <numerusform>Nenhum outro receptor será aceito; as %n atualizações em andamento serão concluídas. Pressione Ctrl+C de novo para interrompê-las.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <extracomment>Error of the command line: %1 says why the firmware file cannot be written.</extracomment>
        <translation>%1; nada foi gravado</translation>
    </message>
    <message>
        <source>the receiver at %1 is in normal mode: unplug it, hold its reset button and plug it in again</source>
        <extracomment>Error of the command line. %1 is the device path the user gave.</extracomment>
        <translation>o receptor em %1 está no modo normal: desconecte-o, mantenha pressionado o botão Reset e conecte-o novamente</translation>
    </message>
    <message>
        <source>there is no receiver in boot-loader mode at %1; see receiver-updater-cli list</source>
        <extracomment>Error of the command line. %1 is the device path the user gave; receiver-updater-cli list is a command: keep it.</extracomment>
        <translation>não há receptor no modo de bootloader em %1; veja receiver-updater-cli list</translation>
    </message>
    <message>
        <source>%1 receivers are in boot-loader mode; name one with --device PATH, or update them all with --all:</source>
        <extracomment>Error of the command line, followed by the list of receivers. %1 is 2 or more. Keep --device PATH and --all: they are typed.</extracomment>
        <translation>%1 receptores estão no modo de bootloader; indique um com --device PATH ou atualize todos com --all:</translation>
    </message>
    <message>
        <source>no receiver in boot-loader mode: hold the receiver&apos;s reset button while you plug it in</source>
        <extracomment>Error of the command line.</extracomment>
        <translation>nenhum receptor no modo de bootloader: mantenha pressionado o botão Reset do receptor enquanto o conecta</translation>
    </message>
    <message>
        <source>no receiver in boot-loader mode; the receivers present are in normal mode: unplug one, hold its reset button and plug it in again</source>
        <extracomment>Error of the command line.</extracomment>
        <translation>nenhum receptor no modo de bootloader; os receptores presentes estão no modo normal: desconecte um, mantenha pressionado o botão Reset e conecte-o novamente</translation>
    </message>
    <message>
        <source>boot loader</source>
        <extracomment>A receiver&apos;s mode in the first column of the command line&apos;s list, 13 characters wide: keep it short.</extracomment>
        <translation>bootloader</translation>
    </message>
    <message>
        <source>normal</source>
        <extracomment>A receiver&apos;s mode (in normal mode: running its application) in the first column of the command line&apos;s list, 13 characters wide.</extracomment>
        <translation>normal</translation>
    </message>
    <message>
        <source>version %1, device ID %2, configuration 0x%3 0x%4</source>
        <extracomment>In the command line&apos;s list: what a receiver&apos;s boot loader reports. %1 is a number, %2 to %4 hexadecimal.</extracomment>
        <translation>versão %1, ID do dispositivo %2, configuração 0x%3 0x%4</translation>
    </message>
    <message>
        <source>no access</source>
        <extracomment>In the command line&apos;s list: this user may not open the receiver.</extracomment>
        <translation>sem acesso</translation>
    </message>
    <message>
        <source>busy (another program is using it)</source>
        <extracomment>In the command line&apos;s list: another program holds the receiver.</extracomment>
        <translation>ocupado (outro programa o está usando)</translation>
    </message>
    <message>
        <source>no answer from the boot loader</source>
        <extracomment>In the command line&apos;s list.</extracomment>
        <translation>sem resposta do bootloader</translation>
    </message>
    <message>
        <source>another device holds this node now; nothing was sent to it</source>
        <extracomment>In the command line&apos;s list: the node was listed for a receiver in boot-loader mode, but the device opened there is another one (the receiver left and its node was given to another device).</extracomment>
        <translation>este nó agora pertence a outro dispositivo; nada foi enviado a ele</translation>
    </message>
    <message>
        <source>Firmware: %1: %2</source>
        <extracomment>The command line, before an update. %1 is the firmware file&apos;s name (or the built-in image), %2 what it holds: its size, start address and checksum (context Firmware).</extracomment>
        <translation>Firmware: %1: %2</translation>
    </message>
    <message>
        <source>the built-in image</source>
        <extracomment>The command line: the name given to the firmware built into the program, in place of a file&apos;s name.</extracomment>
        <translation>a imagem embutida</translation>
    </message>
    <message>
        <source>found, connecting</source>
        <extracomment>The command line: a receiver&apos;s line, after its name.</extracomment>
        <translation>encontrado, conectando</translation>
    </message>
    <message>
        <source>found in boot-loader mode</source>
        <extracomment>The command line: a receiver&apos;s line, after its name.</extracomment>
        <translation>encontrado no modo de bootloader</translation>
    </message>
    <message>
        <source>connected: boot loader version %1, device ID %2, configuration 0x%3 0x%4</source>
        <extracomment>The command line: a receiver&apos;s line, after its name. %1 is a number, %2 hexadecimal.</extracomment>
        <translation>conectado: versão do bootloader %1, ID do dispositivo %2, configuração 0x%3 0x%4</translation>
    </message>
    <message>
        <source>%1% written (%2 of %3 bytes)</source>
        <extracomment>The command line&apos;s progress when it does not write to a terminal. %1 is the percentage (the % after it is the percent sign), %2 and %3 numbers of bytes.</extracomment>
        <translation>%1% gravado (%2 de %3 bytes)</translation>
    </message>
    <message>
        <source>verified (checksum %1), waiting for it to come back</source>
        <extracomment>The command line: a receiver&apos;s line. %1 is hexadecimal; &quot;it&quot; is the receiver, which restarts in normal mode.</extracomment>
        <translation>verificado (soma de verificação %1), aguardando o retorno</translation>
    </message>
    <message>
        <source>updated</source>
        <extracomment>The command line: a receiver&apos;s result. It may be followed by &quot;; &quot; and a note.</extracomment>
        <translation>atualizado</translation>
    </message>
    <message>
        <source>update stopped: %1</source>
        <extracomment>The command line: a receiver&apos;s result after Ctrl-C. %1 says where it stopped.</extracomment>
        <translation>atualização interrompida: %1</translation>
    </message>
    <message>
        <source>update failed: %1</source>
        <extracomment>The command line: a receiver&apos;s result. %1 says why.</extracomment>
        <translation>falha na atualização: %1</translation>
    </message>
    <message>
        <source>dry run: %1</source>
        <extracomment>The command line: a receiver&apos;s result in a dry run (update --dry-run) that would go ahead. %1 says what would be written where.</extracomment>
        <translation>simulação: %1</translation>
    </message>
    <message>
        <source>would write %1 (checksum 0x%2) to the receiver with device ID %3</source>
        <extracomment>The command line, a dry run: what the update would write where. %1 is the firmware file&apos;s name or &quot;the built-in image&quot;, %2 four hex digits, %3 a device ID (0x00a31601).</extracomment>
        <translation>gravaria %1 (soma de verificação 0x%2) no receptor com o ID de dispositivo %3</translation>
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
        <translation>Resumo (atualizados: %1, com falha: %2)</translation>
    </message>
    <message>
        <source>Tally: %1 would be updated, %2 failed</source>
        <extracomment>The command line&apos;s last line with several receivers in a dry run (update --dry-run --watch): %1 receivers the update would take, %2 refused.</extracomment>
        <translation>Resumo (seriam atualizados: %1, com falha: %2)</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>The command line&apos;s history table: heading of the column with when each update started, a date and a time of day (2027-01-03 02:22:58, local time).</extracomment>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>Port</source>
        <extracomment>The command line&apos;s history table: heading of the column with the port the receiver was plugged into.</extracomment>
        <translation>Porta</translation>
    </message>
    <message>
        <source>%1 (emulator)</source>
        <extracomment>The command line&apos;s history table: the port of an update on the receiver emulator&apos;s receivers (RECEIVER_UPDATER_EMULATOR), not a real one. %1 is the port.</extracomment>
        <translation>%1 (emulador)</translation>
    </message>
    <message>
        <source>Device ID</source>
        <extracomment>The command line&apos;s history table: heading of the column with the device ID the boot loader reported.</extracomment>
        <translation>ID do dispositivo</translation>
    </message>
    <message>
        <source>Image</source>
        <extracomment>The command line&apos;s history table: heading of the column with the firmware file&apos;s name (or built-in).</extracomment>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>built-in image</source>
        <extracomment>The command line&apos;s history table: in the Image column, for the firmware built into the program, in place of a file&apos;s name. A short noun phrase without an article.</extracomment>
        <translation>imagem embutida</translation>
    </message>
    <message>
        <source>Checksum</source>
        <extracomment>The command line&apos;s history table: heading of the column with the image&apos;s checksum.</extracomment>
        <translation>Soma de verificação</translation>
    </message>
    <message>
        <source>Verdict</source>
        <extracomment>The command line&apos;s history table: heading of the column with how each update ended (the reason of --json, as typed).</extracomment>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Duration</source>
        <extracomment>The command line&apos;s history table: heading of the column with how long each update took.</extracomment>
        <translation>Duração</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>The command line&apos;s history table: how long an update took. %1 is a number of seconds with one decimal (12.3).</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>no verdict recorded</source>
        <extracomment>The command line&apos;s history table: in the verdict column, for an update whose program ended (killed, a crash) before its verdict was recorded.</extracomment>
        <translation>nenhum resultado registrado</translation>
    </message>
    <message>
        <source>No update is recorded in %1.</source>
        <extracomment>The command line&apos;s history command, when the history holds no update. %1 is the file.</extracomment>
        <translation>Nenhuma atualização registrada em %1.</translation>
    </message>
    <message>
        <source>No recorded update matches.</source>
        <extracomment>The command line&apos;s history command, when --since or --port leave no update.</extracomment>
        <translation>Nenhuma atualização registrada corresponde.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of the history skipped: cut short or not a record</source>
        <extracomment>The command line&apos;s history command, on standard error after &quot;receiver-updater-cli: &quot;. %n is the number of lines (1 or more): one form for each plural form of the language.</extracomment>
        <translation>
            <numerusform>%n linha do histórico ignorada: cortada ou não é um registro</numerusform>
            <numerusform>%n linhas do histórico ignoradas: cortadas ou não são registros</numerusform>
        </translation>
    </message>
    <message>
        <source>there is no home folder to keep the history in (HOME is not set): name the file with --history FILE</source>
        <extracomment>The command line&apos;s history command, after &quot;receiver-updater-cli: &quot;. Keep HOME and --history FILE: they are typed.</extracomment>
        <translation>não há uma pasta pessoal onde guardar o histórico (HOME não está definida): indique o arquivo com --history FILE</translation>
    </message>
    <message>
        <source>the history of updates cannot be written (%1); the update goes on without it</source>
        <extracomment>Both programs, once, when an update cannot be recorded; the update itself goes on. %1 is what failed, with the file and the system&apos;s reason (English).</extracomment>
        <translation>não é possível gravar o histórico de atualizações (%1); a atualização continua sem ele</translation>
    </message>
    <message>
        <source>the receivers are the receiver emulator&apos;s at %1, not real ones (RECEIVER_UPDATER_EMULATOR is set)</source>
        <extracomment>Line on standard error whenever the receivers are an emulator&apos;s. %1 is the emulator&apos;s socket path; keep RECEIVER_UPDATER_EMULATOR as it is: it is the name of an environment variable.</extracomment>
        <translation>os receptores são os do emulador do receptor em %1, não receptores reais (RECEIVER_UPDATER_EMULATOR está definida)</translation>
    </message>
    <message>
        <source>[receiver emulator]</source>
        <extracomment>Put before the firmware line and every result line of text output when the receivers are an emulator&apos;s, so that no line passes for a real receiver&apos;s. Keep the square brackets.</extracomment>
        <translation>[emulador do receptor]</translation>
    </message>
    <message>
        <source>a command is needed: list, update or history</source>
        <extracomment>Usage error of the command line, after &quot;receiver-updater-cli: &quot;. Keep list, update and history: they are commands.</extracomment>
        <translation>é necessário um comando: list, update ou history</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;: use list, update or history</source>
        <extracomment>Usage error of the command line. %1 is the word the user typed. Keep list, update and history: they are commands.</extracomment>
        <translation>comando desconhecido &quot;%1&quot;: use list, update ou history</translation>
    </message>
    <message>
        <source>--firmware needs a file (FILE.hex)</source>
        <extracomment>Usage error of the command line. Keep --firmware and FILE.hex: they are typed.</extracomment>
        <translation>--firmware precisa de um arquivo (FILE.hex)</translation>
    </message>
    <message>
        <source>--device needs a device path (see receiver-updater-cli list)</source>
        <extracomment>Usage error of the command line. Keep --device and receiver-updater-cli list: they are typed.</extracomment>
        <translation>--device precisa de um caminho de dispositivo (veja receiver-updater-cli list)</translation>
    </message>
    <message>
        <source>--history needs a file (FILE.jsonl)</source>
        <extracomment>Usage error of the command line. Keep --history and FILE.jsonl: they are typed.</extracomment>
        <translation>--history precisa de um arquivo (FILE.jsonl)</translation>
    </message>
    <message>
        <source>--since needs a date: %1, or a date and a time, %2 (local time; UTC with a Z at the end)</source>
        <extracomment>Usage error of the command line. %1 and %2 are examples of what is typed (a date; a date and a time). Keep --since and Z: they are typed.</extracomment>
        <translation>--since precisa de uma data: %1, ou de uma data e hora: %2 (hora local; UTC com um Z no final)</translation>
    </message>
    <message>
        <source>--port needs a port, as list shows it</source>
        <extracomment>Usage error of the command line. Keep --port and list: they are typed.</extracomment>
        <translation>--port precisa de uma porta, como list a mostra</translation>
    </message>
    <message>
        <source>--history and --no-history cannot go together</source>
        <extracomment>Usage error of the command line. Keep the options: they are typed.</extracomment>
        <translation>--history e --no-history não podem ser usadas juntas</translation>
    </message>
    <message>
        <source>--json and --csv cannot go together</source>
        <extracomment>Usage error of the command line. Keep the options: they are typed.</extracomment>
        <translation>--json e --csv não podem ser usadas juntas</translation>
    </message>
    <message>
        <source>--device-id needs device IDs in hex, apart by commas, as receiver-updater-cli list shows them (00a31601,00a31602)</source>
        <extracomment>Usage error of the command line. Keep --device-id, receiver-updater-cli list and the example IDs: they are typed.</extracomment>
        <translation>--device-id precisa de IDs de dispositivo em hexadecimal, separados por vírgulas, como receiver-updater-cli list os mostra (00a31601,00a31602)</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; for %2</source>
        <extracomment>Usage error of the command line. %1 is the option the user typed, %2 the command (list or update).</extracomment>
        <translation>opção desconhecida &quot;%1&quot; para %2</translation>
    </message>
    <message>
        <source>--device names one receiver; it cannot go with --all or --watch</source>
        <extracomment>Usage error of the command line. Keep --device, --all and --watch: they are typed.</extracomment>
        <translation>--device indica um único receptor; não pode ser usado com --all ou --watch</translation>
    </message>
    <message>
        <source>usage:</source>
        <extracomment>--help: the heading of the usage lines, at the start of the first line, followed by a space and receiver-updater-cli. Keep the colon.</extracomment>
        <translation>uso:</translation>
    </message>
    <message>
        <source>Rewrites the application firmware of wireless-controller receivers through their boot loader. To put a receiver in boot-loader mode, hold its reset button while you plug it in.</source>
        <extracomment>--help: the paragraph under the usage lines, saying what the program does. &quot;The application firmware&quot; is the receiver&apos;s own program, as opposed to its boot loader.</extracomment>
        <translation>Regrava o firmware de aplicativo dos receptores de controles sem fio por meio do bootloader deles. Para colocar um receptor no modo de bootloader, mantenha pressionado o botão Reset enquanto o conecta.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <extracomment>--help: section heading, over the commands list and update. Keep the colon.</extracomment>
        <translation>Comandos:</translation>
    </message>
    <message>
        <source>every receiver present: its mode (boot loader or normal), device path and port; for one in boot-loader mode also the boot-loader version, device ID and configuration words (read only: nothing is written, the application is not started). A receiver this user may not open is shown with no access; one that another program is updating, as busy.</source>
        <extracomment>--help: what the command list shows, beside it. &quot;boot loader&quot;, &quot;normal&quot;, &quot;no access&quot; and &quot;busy&quot; are the words list prints: use their translations.</extracomment>
        <translation>todos os receptores presentes: o modo (bootloader ou normal), o caminho do dispositivo e a porta; para os que estão no modo de bootloader, também a versão do bootloader, o ID do dispositivo e as palavras de configuração (somente leitura: nada é gravado, o aplicativo não é iniciado). Um receptor que este usuário não tem permissão para abrir aparece como &quot;sem acesso&quot;; um que outro programa está atualizando, como &quot;ocupado&quot;.</translation>
    </message>
    <message>
        <source>checks the image, then writes it to the receiver in boot-loader mode, verifies it, starts the application and waits (at most 10 s) until the receiver is back in normal mode. With several receivers present, name one with --device or take all with --all.</source>
        <extracomment>--help: what the command update does, beside it. &quot;10 s&quot; is ten seconds. Keep --device and --all: they are typed.</extracomment>
        <translation>confere a imagem, grava-a no receptor no modo de bootloader, verifica-a, inicia o aplicativo e aguarda (no máximo 10 s) até que o receptor volte ao modo normal. Com vários receptores presentes, indique um com --device ou atualize todos com --all.</translation>
    </message>
    <message>
        <source>the updates recorded, newest first: when, the port, the device ID, the image and its checksum, the verdict and how long it took; with --json, the records as written. Both programs record every update in %1 (the time, the program, the port and device path, what the boot loader reported, the image with its SHA-256, the verdict, the packets sent and resent); nothing in it names the user.</source>
        <extracomment>--help: what the history command does, beside it. %1 is the file&apos;s place ($XDG_STATE_HOME/receiver-updater/history.jsonl). Keep --json: it is typed.</extracomment>
        <translation>as atualizações registradas, a mais recente primeiro: quando, a porta, o ID do dispositivo, a imagem e sua soma de verificação, o resultado e a duração; com --json, os registros como foram gravados. Os dois programas registram cada atualização em %1 (a hora, o programa, a porta e o caminho do dispositivo, o que o bootloader informou, a imagem com seu SHA-256, o resultado, os pacotes enviados e reenviados); nada nele identifica o usuário.</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>--help: section heading, over the options. Keep the colon.</extracomment>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>the firmware to write (Intel HEX); default: the built-in image</source>
        <extracomment>--help: what --firmware FILE does, beside it.</extracomment>
        <translation>o firmware a gravar (Intel HEX); padrão: a imagem embutida</translation>
    </message>
    <message>
        <source>update the receiver at PATH only (a path from list)</source>
        <extracomment>--help: what --device PATH does, beside it. Keep PATH (the option&apos;s argument) and list (the command).</extracomment>
        <translation>atualizar só o receptor em PATH (um caminho mostrado por list)</translation>
    </message>
    <message>
        <source>write only to a receiver whose boot loader reports one of these device IDs (hex, as list shows them); another is refused before anything is written. Default: the IDs the build names, for the built-in image and a file alike (any, when it names none)</source>
        <extracomment>--help: what --device-id ID[,ID...] does, beside it. Keep list (the command).</extracomment>
        <translation>gravar só em um receptor cujo bootloader informe um destes IDs de dispositivo (em hexadecimal, como list os mostra); qualquer outro é recusado antes de qualquer gravação. Padrão: os IDs que a compilação indica, para a imagem embutida e para um arquivo (qualquer um, se ela não indicar nenhum)</translation>
    </message>
    <message>
        <source>update every receiver in boot-loader mode, at most %1 at once (the others wait their turn)</source>
        <extracomment>--help: what --all does, beside it. %1 is a number.</extracomment>
        <translation>atualizar todos os receptores no modo de bootloader, no máximo %1 ao mesmo tempo (os demais aguardam a vez)</translation>
    </message>
    <message>
        <source>the history to record in or show: FILE instead of the default</source>
        <extracomment>--help: what --history FILE does, beside it. Keep FILE: it is typed. Like the other history options, it names what it chooses (a noun phrase), not what it does.</extracomment>
        <translation>o histórico onde registrar ou que mostrar: FILE em vez do padrão</translation>
    </message>
    <message>
        <source>update without recording anything</source>
        <extracomment>--help: what --no-history does, beside it: the update is kept in no history (the verb of the history, not the one of writing the flash).</extracomment>
        <translation>atualizar sem registrar nada</translation>
    </message>
    <message>
        <source>update: check everything an update would (the file, its signature, the receiver, its device ID, the image) with read-only requests only, then let the receiver go in boot-loader mode, nothing written, nothing recorded; exit status 0 when the update would go ahead</source>
        <extracomment>--help: what --dry-run does, beside it.</extracomment>
        <translation>update: conferir tudo o que uma atualização conferiria (o arquivo, sua assinatura, o receptor, seu ID de dispositivo, a imagem) só com pedidos de leitura, depois deixar o receptor no modo de bootloader, sem gravar nem registrar nada; status de saída 0 se a atualização fosse adiante</translation>
    </message>
    <message>
        <source>history: the updates started at DATE or later (%1, or %2; local time, or UTC with a Z at the end)</source>
        <extracomment>--help: what --since DATE does, beside it. %1 and %2 are examples of DATE (a date; a date and a time). Keep history, DATE and Z: they are typed. Like the other history options, it names what it chooses (a noun phrase), not what it does.</extracomment>
        <translation>history: as atualizações iniciadas em DATE ou depois (%1, ou %2; hora local, ou UTC com um Z no final)</translation>
    </message>
    <message>
        <source>history: the updates on PORT only</source>
        <extracomment>--help: what --port PORT does, beside it. Keep history and PORT: they are typed. Like the other history options, it names what it chooses (a noun phrase), not what it does.</extracomment>
        <translation>history: só as atualizações em PORT</translation>
    </message>
    <message>
        <source>history: comma-separated values with a heading row, for a spreadsheet</source>
        <extracomment>--help: what --csv does, beside it. Keep history: it is typed. Like the other history options, it names what it chooses (a noun phrase), not what it does.</extracomment>
        <translation>history: valores separados por vírgulas com uma linha de cabeçalho, para uma planilha</translation>
    </message>
    <message>
        <source>as --all, then stay and update each receiver that arrives in boot-loader mode, with a running tally. Ctrl-C once: take no more receivers and let the runs under way finish; twice: stop them</source>
        <extracomment>--help: what --watch does, beside it. Ctrl-C is the key that stops the program: write it as in the program&apos;s other messages. &quot;The runs under way&quot; are the updates already started.</extracomment>
        <translation>como --all, e depois continuar aguardando e atualizar cada receptor que chegar no modo de bootloader, com um resumo contínuo. Ctrl+C uma vez: não aceitar mais receptores e deixar terminar as atualizações em andamento; duas vezes: interrompê-las</translation>
    </message>
    <message>
        <source>one JSON object a line on standard output, in English (below)</source>
        <extracomment>--help: what --json does, beside it. &quot;Below&quot; is the list of JSON lines further down in --help.</extracomment>
        <translation>escrever um objeto JSON por linha na saída padrão, em inglês (veja abaixo)</translation>
    </message>
    <message>
        <source>the protocol&apos;s diagnostics on standard error</source>
        <extracomment>--help: what -v, --verbose does, beside it.</extracomment>
        <translation>escrever os diagnósticos do protocolo na saída de erro padrão</translation>
    </message>
    <message>
        <source>this text</source>
        <extracomment>--help: what -h, --help does, beside it: it shows this help.</extracomment>
        <translation>mostrar esta ajuda</translation>
    </message>
    <message>
        <source>the program&apos;s version</source>
        <extracomment>--help: what --version does, beside it: it shows the program&apos;s version.</extracomment>
        <translation>mostrar a versão do programa</translation>
    </message>
    <message>
        <source>Ctrl-C during an update stops it at the next packet; the application is not started, and the receiver stays in boot-loader mode, ready for another try.</source>
        <extracomment>--help: a paragraph after the options. Ctrl-C is the key that stops the program: write it as in the program&apos;s other messages. &quot;The application&quot; is the receiver&apos;s own program.</extracomment>
        <translation>Ctrl+C durante uma atualização a interrompe no próximo pacote; o aplicativo não é iniciado e o receptor continua no modo de bootloader, pronto para outra tentativa.</translation>
    </message>
    <message>
        <source>JSON lines (--json); every one has &quot;event&quot;, and each about a receiver its &quot;path&quot; and &quot;port&quot; (the port is &quot;&quot; when not known):</source>
        <extracomment>--help: the line over the list of --json lines. Keep &quot;event&quot;, &quot;path&quot;, &quot;port&quot; and &quot;&quot; as they are: they are the names and the value a program reads.</extracomment>
        <translation>Linhas JSON (--json); todas têm &quot;event&quot;, e as que tratam de um receptor têm também o &quot;path&quot; e o &quot;port&quot; dele (a porta é &quot;&quot; quando não é conhecida):</translation>
    </message>
    <message>
        <source>R, the reason, is one of: %1.</source>
        <extracomment>--help: under the list of --json lines. R is the letter used for the reason in that list: keep it. %1 is the list of the reason&apos;s values, in English.</extracomment>
        <translation>R, o motivo, é um destes valores: %1.</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <extracomment>--help: section heading, over the exit statuses (the numbers the program ends with). Keep the colon.</extracomment>
        <translation>Status de saída:</translation>
    </message>
    <message>
        <source>every update verified and every receiver back in normal mode</source>
        <extracomment>--help: what exit status 0 means, beside it.</extracomment>
        <translation>todas as atualizações verificadas e todos os receptores de volta ao modo normal</translation>
    </message>
    <message>
        <source>an update failed</source>
        <extracomment>--help: what exit status 1 means, beside it.</extracomment>
        <translation>uma atualização falhou</translation>
    </message>
    <message>
        <source>usage error, or a firmware file that cannot be written (nothing was written; also the demonstration image on a real receiver, or a receiver the firmware is not for)</source>
        <extracomment>--help: what exit status 2 means, beside it. &quot;The demonstration image&quot; is the built-in image, which is never written to a real receiver.</extracomment>
        <translation>erro de uso, ou um arquivo de firmware que não pode ser gravado (nada foi gravado; também com a imagem de demonstração em um receptor real ou com um receptor ao qual o firmware não se destina)</translation>
    </message>
    <message>
        <source>no receiver in boot-loader mode</source>
        <extracomment>--help: what exit status 3 means, beside it.</extracomment>
        <translation>nenhum receptor no modo de bootloader</translation>
    </message>
    <message>
        <source>a receiver is present but cannot be opened, or another process holds it</source>
        <extracomment>--help: what exit status 4 means, beside it.</extracomment>
        <translation>há um receptor, mas ele não pode ser aberto, ou outro processo o está usando</translation>
    </message>
    <message>
        <source>interrupted (Ctrl-C)</source>
        <extracomment>--help: what exit status 130 means, beside it. Ctrl-C is the key that stops the program: write it as in the program&apos;s other messages.</extracomment>
        <translation>interrompido (Ctrl+C)</translation>
    </message>
    <message>
        <source>With several receivers: 1 if any update failed, else 2 if the firmware could not be written to any, else 4 if any could not be opened, else 3 if any went away, else 0; 130 when interrupted. list exits 0, even with no receiver, or 4 (or 3 when the HID devices cannot be listed at all).</source>
        <extracomment>--help: the paragraph under the exit statuses. The numbers are exit statuses; list is the command.</extracomment>
        <translation>Com vários receptores: 1 se alguma atualização falhou; senão, 2 se o firmware não pôde ser gravado em algum; senão, 4 se algum não pôde ser aberto; senão, 3 se algum desapareceu; senão, 0; 130 se interrompido. list sai com 0, mesmo sem nenhum receptor, ou com 4 (ou 3 quando não é possível listar os dispositivos HID de forma alguma).</translation>
    </message>
    <message>
        <source>Environment:</source>
        <extracomment>--help: section heading, over the environment variable. Keep the colon.</extracomment>
        <translation>Ambiente:</translation>
    </message>
    <message>
        <source>use the receiver emulator behind SOCKET instead of the real HID bus; the firmware line and every result line then begin with [receiver emulator]</source>
        <extracomment>--help: what RECEIVER_UPDATER_EMULATOR=SOCKET does, beside it. Keep SOCKET: it stands for the emulator&apos;s socket path.</extracomment>
        <translation>usar o emulador do receptor que escuta em SOCKET em vez do barramento HID real; a linha do firmware e cada linha de resultado começam então com [emulador do receptor]</translation>
    </message>
    <message>
        <source>Try &apos;receiver-updater-cli --help&apos;.</source>
        <extracomment>The command line: the line after a usage error. Keep receiver-updater-cli --help: it is typed.</extracomment>
        <translation>Tente &quot;receiver-updater-cli --help&quot; para mais informações.</translation>
    </message>
    <message>
        <source>waiting for an answer, time-out in %1 s</source>
        <extracomment>The command line: a receiver has not answered for a while; the line counts down. %1 is a number of seconds. Keep it short: it stands in a terminal row after the port and the percentage.</extracomment>
        <translation>aguardando resposta, expira em %1 s</translation>
    </message>
</context>
<context>
    <name>Firmware</name>
    <message>
        <source>%1 bytes from address %2, checksum %3</source>
        <extracomment>What a firmware image holds, in one line, in the command line and in the window: %1 its size in bytes, %2 the start address and %3 the checksum in hexadecimal.</extracomment>
        <translation>%1 bytes a partir do endereço %2, soma de verificação %3</translation>
    </message>
</context>
<context>
    <name>ImageCheck</name>
    <message>
        <source>not a record: a record line starts with &apos;:&apos;</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. A record is one line of the file; quote &apos;:&apos; as the language quotes.</extracomment>
        <translation>não é um registro: uma linha de registro começa com “:”</translation>
    </message>
    <message>
        <source>no End Of File record</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. &quot;End Of File&quot; is the record type&apos;s name.</extracomment>
        <translation>falta o registro End Of File</translation>
    </message>
    <message>
        <source>the file goes on after its End Of File record, where the image ends</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. &quot;End Of File&quot; is the record type&apos;s name: more records or text follow it (two files joined, say), which the image would leave out.</extracomment>
        <translation>o arquivo continua depois do seu registro End Of File, onde a imagem termina</translation>
    </message>
    <message>
        <source>record checksum %1, expected %2</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is the checksum byte the record ends with, %2 the one its other bytes call for: each a hex byte (0x7F).</extracomment>
        <translation>soma de verificação do registro %1, esperada %2</translation>
    </message>
    <message>
        <source>data record ends %1 bytes after the image&apos;s start, beyond the %2 bytes an image may hold</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 and %2 are numbers of bytes, grouped as the language groups digits (69,632).</extracomment>
        <translation>o registro de dados termina %1 bytes após o início da imagem, além dos %2 bytes que uma imagem pode conter</translation>
    </message>
    <message>
        <source>the image spans %1 bytes, more than the %2 an image may hold</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is the image&apos;s size and %2 the most an image may hold, in bytes, grouped as the language groups digits (69,632).</extracomment>
        <translation>a imagem abrange %1 bytes, mais que os %2 que uma imagem pode conter</translation>
    </message>
    <message>
        <source>the character in column %1 is not a hex digit</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is a column of the line, a position (the &apos;:&apos; that begins it is column 1), not the character itself.</extracomment>
        <translation>o caractere da coluna %1 não é um dígito hexadecimal</translation>
    </message>
    <message>
        <source>a record of %1 characters; a record has 11 and 2 for each data byte</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is the line&apos;s length in characters. A record has 11 characters, plus 2 for each data byte.</extracomment>
        <translation>um registro de %1 caracteres; um registro tem 11 mais 2 para cada byte de dados</translation>
    </message>
    <message>
        <source>a record of %1 characters for %2 data bytes, expected %3</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is the line&apos;s length in characters, %2 the number of data bytes the record says it holds, %3 the length in characters that number calls for.</extracomment>
        <translation>um registro de %1 caracteres para %2 bytes de dados, esperados %3</translation>
    </message>
    <message>
        <source>data ends at address %1, beyond the %2 bytes of flash</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is a flash address in hex (0x00011001), %2 the flash&apos;s size in bytes, grouped as the language groups digits (69,632).</extracomment>
        <translation>os dados terminam no endereço %1, além dos %2 bytes de flash</translation>
    </message>
    <message>
        <source>an address record of type %1 with %2 data bytes, expected 2</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is the record type, two hex digits (02 or 04); %2 is a number of bytes.</extracomment>
        <translation>um registro de endereço do tipo %1 com %2 bytes de dados, esperados 2</translation>
    </message>
    <message>
        <source>a start address record of type %1 with %2 data bytes, expected 4</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is the record type, two hex digits (03 or 05); %2 is a number of bytes.</extracomment>
        <translation>um registro de endereço inicial do tipo %1 com %2 bytes de dados, esperados 4</translation>
    </message>
    <message>
        <source>record type %1; only types 00 to 05 are known</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is the record type, a hex byte (0x06).</extracomment>
        <translation>tipo de registro %1; só os tipos 00 a 05 são conhecidos</translation>
    </message>
    <message>
        <source>no data: the image is empty</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line.</extracomment>
        <translation>sem dados: a imagem está vazia</translation>
    </message>
    <message>
        <source>the image ends at address %1, beyond the %2 bytes of flash</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is a flash address in hex (0x00011001), %2 the flash&apos;s size in bytes, grouped as the language groups digits (69,632).</extracomment>
        <translation>a imagem termina no endereço %1, além dos %2 bytes de flash</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is the system&apos;s reason, in the system&apos;s words (&quot;Permission denied&quot;).</extracomment>
        <translation>não pode ser lido: %1</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is the system&apos;s reason, in the system&apos;s words (&quot;No such file or directory&quot;).</extracomment>
        <translation>não pode ser aberto: %1</translation>
    </message>
    <message>
        <source>not a file that can be read (not a regular file)</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. Said of a folder, a device or a pipe given as the firmware file.</extracomment>
        <translation>não é um arquivo que possa ser lido (não é um arquivo comum)</translation>
    </message>
    <message>
        <source>%1 bytes, more than the %2 an image file may have</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is the file&apos;s size and %2 the most an image file may have, in bytes, grouped as the language groups digits (69,632).</extracomment>
        <translation>%1 bytes, mais que os %2 que um arquivo de imagem pode ter</translation>
    </message>
    <message>
        <source>more than the %1 bytes an image file may have (it goes on past them)</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is the most an image file may have, in bytes, grouped as the language groups digits (69,632); the file was read past it.</extracomment>
        <translation>mais que os %1 bytes que um arquivo de imagem pode ter (continua além deles)</translation>
    </message>
    <message>
        <source>the file&apos;s name declares checksum 0x%1, but the image&apos;s computed checksum is 0x%2</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 and %2 are checksums, four hex digits each (A34A), after the 0x.</extracomment>
        <translation>o nome do arquivo declara a soma de verificação 0x%1, mas a calculada para a imagem é 0x%2</translation>
    </message>
    <message>
        <source>it has no signature beside it (%1); this updater writes only firmware files signed by the receiver&apos;s vendor</source>
        <extracomment>Why a firmware file (Intel HEX) was refused for its signature, after its name (&quot;receiver.hex: &quot;); shown in the window&apos;s message and by the command line. %1 is the signature file&apos;s name (receiver.hex.sig); a build that names its vendor&apos;s keys writes only files signed with one of them.</extracomment>
        <translation>não há assinatura ao lado dele (%1); este programa só grava arquivos de firmware assinados pelo fabricante do receptor</translation>
    </message>
    <message>
        <source>its signature %1 cannot be read</source>
        <extracomment>Why a firmware file (Intel HEX) was refused for its signature, after its name (&quot;receiver.hex: &quot;); shown in the window&apos;s message and by the command line. %1 is the signature file&apos;s name (receiver.hex.sig); a build that names its vendor&apos;s keys writes only files signed with one of them.</extracomment>
        <translation>a assinatura %1 não pode ser lida</translation>
    </message>
    <message>
        <source>its signature %1 is malformed</source>
        <extracomment>Why a firmware file (Intel HEX) was refused for its signature, after its name (&quot;receiver.hex: &quot;); shown in the window&apos;s message and by the command line. %1 is the signature file&apos;s name (receiver.hex.sig); a build that names its vendor&apos;s keys writes only files signed with one of them.</extracomment>
        <translation>a assinatura %1 está malformada</translation>
    </message>
    <message>
        <source>its signature %1 was made with key %2, which this updater does not know</source>
        <extracomment>Why a firmware file (Intel HEX) was refused for its signature, after its name (&quot;receiver.hex: &quot;); shown in the window&apos;s message and by the command line. %1 is the signature file&apos;s name (receiver.hex.sig); a build that names its vendor&apos;s keys writes only files signed with one of them.</extracomment>
        <translation>a assinatura %1 foi feita com a chave %2, que este programa não conhece</translation>
    </message>
    <message>
        <source>its signature %1 does not match it: the file was changed, or the signature is another file&apos;s</source>
        <extracomment>Why a firmware file (Intel HEX) was refused for its signature, after its name (&quot;receiver.hex: &quot;); shown in the window&apos;s message and by the command line. %1 is the signature file&apos;s name (receiver.hex.sig); a build that names its vendor&apos;s keys writes only files signed with one of them.</extracomment>
        <translation>a assinatura %1 não corresponde ao arquivo: o arquivo foi alterado, ou a assinatura é de outro arquivo</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Firmware Update</source>
        <extracomment>The title at the top left of every screen.</extracomment>
        <translation>Atualização de firmware</translation>
    </message>
    <message>
        <source>Press and hold the &lt;hl&gt;Reset&lt;/hl&gt; button &lt;thin&gt;(underside)&lt;/thin&gt;
while plugging it into a USB port</source>
        <extracomment>Under the drawing of the receiver and the PC, two lines at most. &quot;Reset&quot; is the button&apos;s name; &quot;it&quot; is the receiver.</extracomment>
        <translation>Mantenha pressionado o botão &lt;hl&gt;Reset&lt;/hl&gt; &lt;thin&gt;(parte de baixo)&lt;/thin&gt;
enquanto conecta o receptor a uma porta USB</translation>
    </message>
    <message>
        <source>&lt;hl&gt;Reset button&lt;/hl&gt; (underside)</source>
        <extracomment>A label under the receiver, pointing at the button.</extracomment>
        <translation>&lt;hl&gt;Botão Reset&lt;/hl&gt; (parte de baixo)</translation>
    </message>
    <message>
        <source>Ready to update firmware</source>
        <extracomment>Caption of the ready screen, above the Update button.</extracomment>
        <translation>Pronto para atualizar o firmware</translation>
    </message>
    <message>
        <source>Updating. Do not remove the receiver.</source>
        <extracomment>Caption during the update, on a small plate under the progress bar.</extracomment>
        <translation>Atualizando. Não desconecte o receptor.</translation>
    </message>
    <message>
        <source>Update successful</source>
        <extracomment>Caption of the success screen.</extracomment>
        <translation>Atualização concluída</translation>
    </message>
    <message>
        <source>Update failed</source>
        <extracomment>Caption of the failure screen.</extracomment>
        <translation>Falha na atualização</translation>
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
        <translation>O arquivo de firmware do receptor</translation>
    </message>
    <message>
        <source>Intel HEX firmware (*.hex)</source>
        <extracomment>File type in the file dialog. Keep (*.hex) as it is: the dialog reads the pattern from it.</extracomment>
        <translation>Firmware Intel HEX (*.hex)</translation>
    </message>
    <message>
        <source>The history of updates cannot be written (%1). The update goes on without it.</source>
        <extracomment>The window, in a message box beside it, once, when an update cannot be recorded; the update itself goes on. %1 is what failed, with the file and the system&apos;s reason (English).</extracomment>
        <translation>Não é possível gravar o histórico de atualizações (%1). A atualização continua sem ele.</translation>
    </message>
</context>
<context>
    <name>StartupFirmware</name>
    <message>
        <source>This receiver-updater carries a demonstration image, not the receiver&apos;s firmware: writing it to a real receiver would leave the receiver without a working application. Choose the receiver&apos;s firmware file (Intel HEX, .hex), or start receiver-updater with --firmware FILE.hex.</source>
        <extracomment>Message box before the file dialog. Keep receiver-updater, --firmware and FILE.hex as they are.</extracomment>
        <translation>Este receiver-updater traz uma imagem de demonstração, não o firmware do receptor: gravá-la em um receptor real deixaria o receptor sem um aplicativo funcionando. Escolha o arquivo de firmware do receptor (Intel HEX, .hex) ou inicie o receiver-updater com --firmware FILE.hex.</translation>
    </message>
    <message>
        <source>This firmware file cannot be written; nothing was written.

%1</source>
        <extracomment>Message box at start-up. %1 says why.</extracomment>
        <translation>Este arquivo de firmware não pode ser gravado; nada foi gravado.

%1</translation>
    </message>
    <message>
        <source>This firmware file cannot be written.

%1</source>
        <extracomment>Message box after a file was chosen in the file dialog. %1 says why.</extracomment>
        <translation>Este arquivo de firmware não pode ser gravado.

%1</translation>
    </message>
</context>
<context>
    <name>UpdaterApplication</name>
    <message>
        <source>Something went wrong inside receiver-updater: %1

If an update was under way it has ended as a failure, and the receiver stays in boot-loader mode: unplug it, plug it in again while holding its reset button, and press &quot;Update&quot; to try again.</source>
        <extracomment>Message box after an unexpected error. %1 is the error. &quot;Update&quot; is the button&apos;s name: use its translation.</extracomment>
        <translation>Algo deu errado no receiver-updater: %1

Se havia uma atualização em andamento, ela terminou com falha e o receptor continua no modo de bootloader: desconecte-o, conecte-o novamente mantendo pressionado o botão Reset e pressione “Atualizar” para tentar de novo.</translation>
    </message>
    <message>
        <source>an unknown error</source>
        <extracomment>Stands for %1 in the message above when the error has no description.</extracomment>
        <translation>um erro desconhecido</translation>
    </message>
    <message>
        <source>the receivers are the receiver emulator&apos;s at %1, not real ones (RECEIVER_UPDATER_EMULATOR is set)</source>
        <extracomment>Line on standard error whenever the receivers are an emulator&apos;s. %1 is the emulator&apos;s socket path; keep RECEIVER_UPDATER_EMULATOR as it is: it is the name of an environment variable.</extracomment>
        <translation>os receptores são os do emulador do receptor em %1, não receptores reais (RECEIVER_UPDATER_EMULATOR está definida)</translation>
    </message>
</context>
<context>
    <name>UpdaterWindow</name>
    <message>
        <source>Nothing was written: this is the demonstration image, which is never written to a real receiver. Drop the receiver&apos;s firmware file (.hex) on the window, or start receiver-updater with --firmware FILE.hex.</source>
        <extracomment>Message box. Keep receiver-updater, --firmware and FILE.hex as they are: they are typed on the command line.</extracomment>
        <translation>Nada foi gravado: esta é a imagem de demonstração, que nunca é gravada em um receptor real. Arraste o arquivo de firmware do receptor (.hex) para a janela ou inicie o receiver-updater com --firmware FILE.hex.</translation>
    </message>
    <message>
        <source>Nothing was written: this is not the receiver this firmware is for (device ID %1, expected %2).</source>
        <extracomment>Message box after Update was pressed: the boot loader belongs to another product (one built on the same chip, say). %1 is the device ID it reports, %2 the one or more IDs the firmware is for, joined by &quot;%1, %2&quot;: both eight hex digits (00a31601), as the command line&apos;s list writes them.</extracomment>
        <translation>Nada foi gravado: este não é o receptor ao qual este firmware se destina (ID do dispositivo %1, esperado %2).</translation>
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
        <translation>A próxima atualização gravará este arquivo de firmware:

%1

%2.</translation>
    </message>
    <message>
        <source>This file cannot be written; the firmware stays as it was.

%1</source>
        <extracomment>Message box after a file was dropped on the window. %1 says why.</extracomment>
        <translation>Este arquivo não pode ser gravado; o firmware continua como estava.

%1</translation>
    </message>
    <message>
        <source>%1 (receiver emulator, no real receiver)</source>
        <extracomment>The window&apos;s caption when the receivers are an emulator&apos;s. %1 is the program&apos;s name (receiver-updater): keep it as it is.</extracomment>
        <translation>%1 (emulador do receptor, nenhum receptor real)</translation>
    </message>
    <message>
        <source>Nothing was written: another program is updating this receiver (%1). Wait until it has finished, then press Update again.</source>
        <extracomment>Message box. %1 names the receiver and the program holding it. &quot;Update&quot; is the button&apos;s name: use its translation.</extracomment>
        <translation>Nada foi gravado: outro programa está atualizando este receptor (%1). Aguarde até que ele termine e pressione “Atualizar” novamente.</translation>
    </message>
    <message>
        <source>Waiting for an answer, time-out in %1 s</source>
        <extracomment>The window: the line under the updating screen while the receiver has not answered for a while; it counts down. %1 is a number of seconds. Keep it short: one line under the picture.</extracomment>
        <translation>Aguardando resposta, expira em %1 s</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>The receiver at %1 is plugged in, but this user may not open it. To let your user open receivers without root, run these commands in a terminal, then unplug the receiver and plug it in again:

%2</source>
        <extracomment>Message box. %1 is the receiver&apos;s device node (/dev/hidraw0), %2 the commands to run: both stay as they are.</extracomment>
        <translation>O receptor em %1 está conectado, mas este usuário não tem permissão para abri-lo. Para que seu usuário possa abrir receptores sem privilégios de root, execute estes comandos em um terminal e depois desconecte o receptor e conecte-o novamente:

%2</translation>
    </message>
    <message>
        <source>The receiver at %1 is plugged in, but this user may not open it. The udev rule that lets users open receivers is installed (%2): if you are logged in at this computer&apos;s seat, unplug the receiver and plug it in again.</source>
        <extracomment>Message box when the rule is installed already. %1 is the receiver&apos;s device node (/dev/hidraw0), %2 the rule file&apos;s path: both stay as they are. The seat is where one logs in at the computer itself (its own screen and keyboard), as opposed to a remote login.</extracomment>
        <translation>O receptor em %1 está conectado, mas este usuário não tem permissão para abri-lo. A regra do udev que permite aos usuários abrir receptores está instalada (%2): se você iniciou a sessão diretamente neste computador, desconecte o receptor e conecte-o novamente.</translation>
    </message>
    <message>
        <source>The receiver cannot be opened (%1). Windows lets every user open receivers: close any other program that may be using the receiver, then unplug it and plug it in again.</source>
        <extracomment>The window&apos;s and the command line&apos;s advice on Windows, where no rule is needed to open a receiver. %1 is the receiver&apos;s device path and why it cannot be opened (the system&apos;s words for the error).</extracomment>
        <translation>Não é possível abrir o receptor (%1). O Windows permite que qualquer usuário abra receptores: feche qualquer outro programa que possa estar usando o receptor e depois desconecte-o e conecte-o novamente.</translation>
    </message>
    <message>
        <source>Without a seat (a remote session, say), the rule lets in the members of the group %1: add your user with this command in a terminal, then log in again:

%2</source>
        <extracomment>Second part of the message box when a receiver cannot be opened. %1 is the group&apos;s name (plugdev), %2 the command: both stay as they are. Without a seat: not logged in at the computer itself.</extracomment>
        <translation>Sem sessão local (em uma sessão remota, por exemplo), a regra dá acesso aos membros do grupo %1: adicione seu usuário com este comando em um terminal e depois entre novamente:

%2</translation>
    </message>
    <message>
        <source>the update ended unexpectedly (%1); the receiver stays in boot-loader mode, ready for another try</source>
        <extracomment>The command line: why an update failed. %1 is the error.</extracomment>
        <translation>a atualização terminou inesperadamente (%1); o receptor continua no modo de bootloader, pronto para outra tentativa</translation>
    </message>
    <message>
        <source>interrupted; the application was not started: the receiver stays in boot-loader mode, ready for another try</source>
        <extracomment>The command line: why an update stopped (Ctrl-C). &quot;The application&quot; is the receiver&apos;s own program.</extracomment>
        <translation>interrompida; o aplicativo não foi iniciado: o receptor continua no modo de bootloader, pronto para outra tentativa</translation>
    </message>
    <message>
        <source>the receiver was unplugged; the application was not started: plug it in again and start the update again</source>
        <extracomment>The command line: why an update failed: the receiver was pulled out while it was being updated. &quot;The application&quot; is the receiver&apos;s own program.</extracomment>
        <translation>o receptor foi desconectado; o aplicativo não foi iniciado: conecte-o novamente e inicie a atualização outra vez</translation>
    </message>
    <message>
        <source>the receiver was unplugged after its firmware was verified, before its application was started: plug it in again and check it with receiver-updater-cli list</source>
        <extracomment>The command line: why an update failed: the receiver was pulled out after the new firmware was checked and before it was told to start it. Keep receiver-updater-cli list: it is a command.</extracomment>
        <translation>o receptor foi desconectado depois que o firmware foi verificado, antes de o aplicativo ser iniciado: conecte-o novamente e confira com receiver-updater-cli list</translation>
    </message>
    <message>
        <source>the application was not started: the receiver stays in boot-loader mode, ready for another try</source>
        <extracomment>The command line: after why an update failed and &quot;; &quot;. &quot;The application&quot; is the receiver&apos;s own program.</extracomment>
        <translation>o aplicativo não foi iniciado: o receptor continua no modo de bootloader, pronto para outra tentativa</translation>
    </message>
    <message>
        <source>programming failed after %1 of %2 bytes</source>
        <extracomment>The command line: why an update failed (writing the flash memory), where it stopped: %1 is how many bytes of the image the boot loader had taken, %2 the image&apos;s size; may be followed by the detail in parentheses.</extracomment>
        <translation>falha na programação após %1 de %2 bytes</translation>
    </message>
    <message>
        <source>programming failed</source>
        <extracomment>The command line: why an update failed (writing the flash memory); may be followed by the detail in parentheses.</extracomment>
        <translation>falha na programação</translation>
    </message>
    <message>
        <source>the boot loader did not answer as it should</source>
        <extracomment>The command line: why an update failed; may be followed by the detail in parentheses.</extracomment>
        <translation>o bootloader não respondeu como deveria</translation>
    </message>
    <message>
        <source>the boot loader reports another checksum than the image&apos;s, %1</source>
        <extracomment>Why programming failed although every packet was taken: the boot loader&apos;s sum over what it wrote differs from the image&apos;s (%1, four hex digits).</extracomment>
        <translation>o bootloader informa uma soma de verificação diferente da soma da imagem, %1</translation>
    </message>
    <message>
        <source>the answer holds no value this program can take</source>
        <extracomment>Why the connect failed although the boot loader answered: its version or device ID is none this program knows.</extracomment>
        <translation>a resposta não contém nenhum valor que este programa possa usar</translation>
    </message>
    <message>
        <source>the answer was shorter than a whole packet</source>
        <extracomment>Why an exchange with the boot loader failed: the answer read was shorter than a packet.</extracomment>
        <translation>a resposta era mais curta que um pacote inteiro</translation>
    </message>
    <message>
        <source>the answer echoed another checksum than the request&apos;s</source>
        <extracomment>Why an exchange failed: the boot loader&apos;s answer carries a copy of the request&apos;s checksum, and it was another.</extracomment>
        <translation>a resposta devolveu uma soma de verificação diferente da soma da solicitação</translation>
    </message>
    <message>
        <source>no answer came within the time-out</source>
        <extracomment>Why an exchange failed: the boot loader did not answer in time.</extracomment>
        <translation>nenhuma resposta chegou antes de o prazo expirar</translation>
    </message>
    <message>
        <source>the request could not be written</source>
        <extracomment>Why an exchange failed: the request to the boot loader could not be sent at all.</extracomment>
        <translation>não foi possível escrever a solicitação</translation>
    </message>
    <message>
        <source>the request&apos;s write did not finish in time</source>
        <extracomment>Why an exchange failed: the request was not taken within the write wait (a second).</extracomment>
        <translation>a escrita da solicitação não terminou a tempo</translation>
    </message>
    <message>
        <source>the answer could not be read</source>
        <extracomment>Why an exchange failed: reading the answer could not even start.</extracomment>
        <translation>não foi possível ler a resposta</translation>
    </message>
    <message>
        <source>no receiver was open to send to</source>
        <extracomment>Why an exchange failed: the receiver was no longer open.</extracomment>
        <translation>nenhum receptor estava aberto para o envio</translation>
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
        <translation>atualizado</translation>
    </message>
    <message>
        <source>no access</source>
        <extracomment>In the command line&apos;s list: this user may not open the receiver.</extracomment>
        <translation>sem acesso</translation>
    </message>
    <message>
        <source>no receiver in boot-loader mode</source>
        <extracomment>--help: what exit status 3 means, beside it.</extracomment>
        <translation>nenhum receptor no modo de bootloader</translation>
    </message>
    <message>
        <source>several receivers</source>
        <extracomment>A verdict&apos;s name, in a table&apos;s cell: several receivers were in boot-loader mode and none was named; nothing was written.</extracomment>
        <translation>vários receptores</translation>
    </message>
    <message>
        <source>the update could not be started (%1); nothing was written</source>
        <extracomment>The command line: why one receiver of several was not updated: its run could not be started (no thread could be had, say). %1 is the error.</extracomment>
        <translation>não foi possível iniciar a atualização (%1); nada foi gravado</translation>
    </message>
    <message>
        <source>every check passed; nothing was written: the receiver stays in boot-loader mode, ready for the update</source>
        <extracomment>What a dry run (update --dry-run) says of a receiver the update would go ahead on: it checked everything, wrote nothing and left the receiver as it was.</extracomment>
        <translation>todas as conferências passaram; nada foi gravado: o receptor continua no modo de bootloader, pronto para a atualização</translation>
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
        <translation>falha na conexão</translation>
    </message>
    <message>
        <source>unplugged</source>
        <extracomment>A verdict&apos;s name, in a table&apos;s cell (the history): the receiver was taken out of its port during the update.</extracomment>
        <translation>desconectado</translation>
    </message>
    <message>
        <source>did not come back</source>
        <extracomment>A verdict&apos;s name, in a table&apos;s cell (the history): written, verified and started, but the receiver did not come back in normal mode in time.</extracomment>
        <translation>não voltou</translation>
    </message>
    <message>
        <source>return not confirmed</source>
        <extracomment>A verdict&apos;s name, in a table&apos;s cell (the history): a receiver came back, but it cannot be told whether it is the one updated.</extracomment>
        <translation>retorno não confirmado</translation>
    </message>
    <message>
        <source>back in boot-loader mode</source>
        <extracomment>A verdict&apos;s name, in a table&apos;s cell (the history): verified and started, but the receiver fell back into boot-loader mode: its application did not start.</extracomment>
        <translation>de volta ao modo de bootloader</translation>
    </message>
    <message>
        <source>busy</source>
        <extracomment>A verdict&apos;s name, in a table&apos;s cell (the history): another program held the receiver; nothing was written.</extracomment>
        <translation>ocupado</translation>
    </message>
    <message>
        <source>demonstration image refused</source>
        <extracomment>A verdict&apos;s name, in a table&apos;s cell (the history): the demonstration image is never written to a real receiver; nothing was written.</extracomment>
        <translation>imagem de demonstração recusada</translation>
    </message>
    <message>
        <source>wrong device ID</source>
        <extracomment>A verdict&apos;s name, in a table&apos;s cell (the history): the boot loader reported a device ID the firmware is not for; nothing was written.</extracomment>
        <translation>ID do dispositivo incorreto</translation>
    </message>
    <message>
        <source>firmware refused</source>
        <extracomment>A verdict&apos;s name, in a table&apos;s cell (the history): the firmware failed its checks; nothing was written.</extracomment>
        <translation>firmware recusado</translation>
    </message>
    <message>
        <source>signature refused</source>
        <extracomment>A verdict&apos;s name, in a table&apos;s cell (the history): the firmware file&apos;s signature was missing or did not match the vendor&apos;s keys; nothing was written.</extracomment>
        <translation>assinatura recusada</translation>
    </message>
    <message>
        <source>interrupted</source>
        <extracomment>A verdict&apos;s name, in a table&apos;s cell (the history): the user stopped the update.</extracomment>
        <translation>interrompido</translation>
    </message>
    <message>
        <source>could not start</source>
        <extracomment>A verdict&apos;s name, in a table&apos;s cell (the history): the update could not be begun; nothing was opened or written.</extracomment>
        <translation>não foi possível iniciar</translation>
    </message>
    <message>
        <source>would be updated</source>
        <extracomment>A verdict&apos;s name: a dry run (update --dry-run) found that the update would go ahead; nothing was written.</extracomment>
        <translation>seria atualizado</translation>
    </message>
    <message>
        <source>the receiver cannot be opened (%1)</source>
        <extracomment>Why an update failed: this user may not open the receiver. %1 is the device path and the system&apos;s reason.</extracomment>
        <translation>não é possível abrir o receptor (%1)</translation>
    </message>
    <message>
        <source>another program (the window, or another receiver-updater-cli) is updating this receiver: wait for it to finish</source>
        <extracomment>Why nothing was written, after the words that name the receiver another process holds; what the user does next.</extracomment>
        <translation>outro programa (a janela ou outro receiver-updater-cli) está atualizando este receptor: aguarde até que termine</translation>
    </message>
    <message>
        <source>the image did not load; nothing was written</source>
        <extracomment>The command line: why an update failed. &quot;The image&quot; is the firmware to write.</extracomment>
        <translation>a imagem não foi carregada; nada foi gravado</translation>
    </message>
    <message>
        <source>the firmware file has no good signature; nothing was written</source>
        <extracomment>What a run&apos;s end says when the firmware file&apos;s signature (FILE.sig) was missing, malformed, of a key the build does not name, or did not match the file; what failed follows in parentheses.</extracomment>
        <translation>o arquivo de firmware não tem uma assinatura válida; nada foi gravado</translation>
    </message>
    <message>
        <source>nothing was written: the built-in image is demonstration data and is never written to a real receiver; give the receiver&apos;s firmware with --firmware FILE.hex</source>
        <extracomment>The command line: why nothing was written. Keep --firmware FILE.hex: it is typed.</extracomment>
        <translation>nada foi gravado: a imagem embutida é de demonstração e nunca é gravada em um receptor real; indique o firmware do receptor com --firmware FILE.hex</translation>
    </message>
    <message>
        <source>%1 is in use by another process</source>
        <extracomment>Why a receiver cannot be updated now: %1 is its device path; the next text follows it.</extracomment>
        <translation>%1 está em uso por outro processo</translation>
    </message>
    <message>
        <source>not the receiver this firmware is for: device ID %1, expected %2; nothing was written</source>
        <extracomment>The command line: why nothing was written to a receiver in boot-loader mode (another product built on the same chip, say). %1 is the device ID its boot loader reports, %2 the one or more IDs the firmware is for, joined by &quot;%1, %2&quot;: both eight hex digits (00a31601), as list writes them.</extracomment>
        <translation>não é o receptor ao qual este firmware se destina: ID do dispositivo %1, esperado %2; nada foi gravado</translation>
    </message>
    <message>
        <source>the receiver is no longer there in boot-loader mode</source>
        <extracomment>The command line: why an update failed.</extracomment>
        <translation>o receptor não está mais presente no modo de bootloader</translation>
    </message>
    <message>
        <source>interrupted while waiting for the receiver to come back; its firmware was verified and started: check it with receiver-updater-cli list</source>
        <extracomment>The command line: after Ctrl-C. Keep receiver-updater-cli list: it is a command.</extracomment>
        <translation>interrompida enquanto aguardava o retorno do receptor; o firmware foi verificado e iniciado: confira com receiver-updater-cli list</translation>
    </message>
    <message>
        <source>back in normal mode</source>
        <extracomment>The command line: after &quot;updated; &quot;, the receiver restarted with its new firmware.</extracomment>
        <translation>de volta ao modo normal</translation>
    </message>
    <message>
        <source>verified and started, but the receiver that came back cannot be told from another (its port is not known): check it with receiver-updater-cli list</source>
        <extracomment>The command line: the result when it is not known which receiver came back. Keep receiver-updater-cli list: it is a command.</extracomment>
        <translation>verificado e iniciado, mas o receptor que voltou não pode ser distinguido de outro (sua porta não é conhecida): confira com receiver-updater-cli list</translation>
    </message>
    <message>
        <source>verified and started, but the receiver did not come back in normal mode within %1 s: unplug it, plug it in again and check it with receiver-updater-cli list</source>
        <extracomment>The command line: the result when the receiver did not come back. %1 is a number of seconds. Keep receiver-updater-cli list: it is a command.</extracomment>
        <translation>verificado e iniciado, mas o receptor não voltou ao modo normal em %1 s: desconecte-o, conecte-o novamente e confira com receiver-updater-cli list</translation>
    </message>
    <message>
        <source>came back in boot-loader mode: the application did not start</source>
        <extracomment>The command line: why an update failed. The receiver was written and verified, started its new program, and fell back into boot-loader mode. &quot;The application&quot; is the receiver&apos;s own program.</extracomment>
        <translation>voltou no modo de bootloader: o aplicativo não iniciou</translation>
    </message>
    <message>
        <source>came back in boot-loader mode: the application did not start; it is not updated again until it has been unplugged</source>
        <extracomment>The command line with --watch: why an update failed, and that the same receiver is left alone until it is pulled out. &quot;The application&quot; is the receiver&apos;s own program.</extracomment>
        <translation>voltou no modo de bootloader: o aplicativo não iniciou; ele não será atualizado de novo até ser desconectado</translation>
    </message>
    <message>
        <source>interrupted after programming was verified; the application may have started: check it with receiver-updater-cli list</source>
        <extracomment>The command line: why an update stopped (Ctrl-C) just as the receiver was told to start its new program; whether it got that is not known. Keep receiver-updater-cli list: it is a command.</extracomment>
        <translation>interrompida depois que a programação foi verificada; o aplicativo pode ter iniciado: confira com receiver-updater-cli list</translation>
    </message>
    <message>
        <source>the update ended unexpectedly (%1) after programming was verified; the application may have started: check it with receiver-updater-cli list</source>
        <extracomment>The command line: why an update failed, just as the receiver was told to start its new program; whether it got that is not known. %1 is the error. Keep receiver-updater-cli list: it is a command.</extracomment>
        <translation>a atualização terminou inesperadamente (%1) depois que a programação foi verificada; o aplicativo pode ter iniciado: confira com receiver-updater-cli list</translation>
    </message>
</context>
</TS>

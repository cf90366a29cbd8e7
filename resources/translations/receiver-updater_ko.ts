<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>Update</source>
        <extracomment>The Update button&apos;s label, also its name for screen readers. A small button: keep it short.</extracomment>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Press and hold the reset button on the underside of the receiver while you plug it into a USB port</source>
        <extracomment>Read by screen readers for the plug-in guide.</extracomment>
        <translation>수신기 밑면의 리셋 버튼을 누른 채로 USB 포트에 꽂으세요</translation>
    </message>
    <message>
        <source>Updating. Do not remove the receiver.</source>
        <extracomment>Read by screen readers while the update runs.</extracomment>
        <translation>업데이트 중입니다. 수신기를 뽑지 마세요.</translation>
    </message>
    <message>
        <source>Update successful</source>
        <extracomment>Read by screen readers on the success screen (its name and its description).</extracomment>
        <translation>업데이트 성공</translation>
    </message>
    <message>
        <source>Update failed</source>
        <extracomment>Read by screen readers on the failure screen: its name.</extracomment>
        <translation>업데이트 실패</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <extracomment>Read by screen readers: the name of the window&apos;s title.</extracomment>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <source>Ready to update firmware</source>
        <extracomment>Read by screen readers: the name of the ready screen.</extracomment>
        <translation>펌웨어를 업데이트할 준비가 되었습니다</translation>
    </message>
    <message>
        <source>The title of the window: Firmware Update</source>
        <extracomment>Read by screen readers: what the title picture shows.</extracomment>
        <translation>창 제목: 펌웨어 업데이트</translation>
    </message>
    <message>
        <source>Plug in the receiver</source>
        <extracomment>Read by screen readers: the name of the plug-in guide.</extracomment>
        <translation>수신기를 꽂으세요</translation>
    </message>
    <message>
        <source>The receiver is ready for its update. Press Update to start.</source>
        <extracomment>Read by screen readers on the ready screen. &quot;Update&quot; is the button&apos;s name: use its translation.</extracomment>
        <translation>수신기를 업데이트할 준비가 되었습니다. 시작하려면 &quot;업데이트&quot;를 누르세요.</translation>
    </message>
    <message>
        <source>Updating</source>
        <extracomment>Read by screen readers: the name of the updating screen.</extracomment>
        <translation>업데이트 중</translation>
    </message>
    <message>
        <source>Update failed. Unplug the receiver, then press and hold the reset button on its underside while you plug it in again, and press Update to try again.</source>
        <extracomment>Read by screen readers on the failure screen. &quot;Update&quot; is the button&apos;s name: use its translation.</extracomment>
        <translation>업데이트에 실패했습니다. 수신기를 뽑은 다음 밑면의 리셋 버튼을 누른 채로 다시 꽂고, &quot;업데이트&quot;를 눌러 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Plug in the receiver again</source>
        <extracomment>Read by screen readers: the name of the re-plug guide.</extracomment>
        <translation>수신기를 다시 꽂으세요</translation>
    </message>
    <message>
        <source>The receiver is not ready for an update. Unplug it, then press and hold the reset button on the underside of the receiver while you plug it into a USB port</source>
        <extracomment>Read by screen readers on the re-plug guide.</extracomment>
        <translation>수신기가 업데이트를 받을 준비가 되지 않았습니다. 수신기를 뽑은 다음 밑면의 리셋 버튼을 누른 채로 USB 포트에 꽂으세요</translation>
    </message>
    <message>
        <source>Writes the new firmware to the receiver</source>
        <extracomment>Read by screen readers: what the Update button does.</extracomment>
        <translation>새 펌웨어를 수신기에 기록합니다</translation>
    </message>
    <message>
        <source>Update progress</source>
        <extracomment>Read by screen readers: the name of the progress bar.</extracomment>
        <translation>업데이트 진행률</translation>
    </message>
    <message>
        <source>How much of the firmware has been written</source>
        <extracomment>Read by screen readers: what the progress bar shows.</extracomment>
        <translation>펌웨어가 기록된 정도</translation>
    </message>
</context>
<context>
    <name>CliText</name>
    <message>
        <source>the HID devices cannot be listed; check that this system has hidraw devices (or that the receiver emulator is running)</source>
        <extracomment>Error of the command line. Keep hidraw as it is: it is the kind of device file.</extracomment>
        <translation>HID 장치 목록을 가져올 수 없습니다. 이 시스템에 hidraw 장치가 있는지(또는 수신기 에뮬레이터가 실행 중인지) 확인하세요</translation>
    </message>
    <message>
        <source>No receiver is plugged in.</source>
        <extracomment>The command line&apos;s list when no receiver is found.</extracomment>
        <translation>꽂혀 있는 수신기가 없습니다.</translation>
    </message>
    <message>
        <source>Waiting for receivers in boot-loader mode (hold the reset button while you plug one in). Ctrl-C to stop.</source>
        <extracomment>The command line waits for receivers (--watch). Ctrl-C is the key that stops it: write it as your keyboards name it.</extracomment>
        <translation>부트로더 모드의 수신기를 기다리는 중입니다(리셋 버튼을 누른 채로 꽂으세요). 중지하려면 Ctrl+C를 누르세요.</translation>
    </message>
    <message>
        <source>No device notices come here; looking for receivers every second instead.</source>
        <extracomment>--watch could not register for device notices (no udev monitor, or the emulator refused): receivers are looked for once a second.</extracomment>
        <translation>장치 알림을 받을 수 없어 1초마다 수신기를 찾습니다.</translation>
    </message>
    <message>
        <source>Stopped; no update was under way.</source>
        <extracomment>After Ctrl-C while the command line waited for receivers.</extracomment>
        <translation>중지했습니다. 진행 중인 업데이트가 없었습니다.</translation>
    </message>
    <message numerus="yes">
        <source>Taking no more receivers; the %n update(s) under way finish. Ctrl-C again stops them.</source>
        <extracomment>After the first Ctrl-C while the command line waited for receivers. %n is the number of updates under way (1 or more): one form for each plural form of the language.</extracomment>
        <translation>
            <numerusform>더 이상 수신기를 받지 않습니다. 진행 중인 업데이트 %n개는 끝까지 진행됩니다. Ctrl+C를 다시 누르면 중지합니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <extracomment>Error of the command line: %1 says why the firmware file cannot be written.</extracomment>
        <translation>%1. 아무것도 기록되지 않았습니다</translation>
    </message>
    <message>
        <source>the receiver at %1 is in normal mode: unplug it, hold its reset button and plug it in again</source>
        <extracomment>Error of the command line. %1 is the device path the user gave.</extracomment>
        <translation>%1의 수신기는 일반 모드입니다. 뽑은 다음 리셋 버튼을 누른 채로 다시 꽂으세요</translation>
    </message>
    <message>
        <source>there is no receiver in boot-loader mode at %1; see receiver-updater-cli list</source>
        <extracomment>Error of the command line. %1 is the device path the user gave; receiver-updater-cli list is a command: keep it.</extracomment>
        <translation>%1에 부트로더 모드의 수신기가 없습니다. receiver-updater-cli list로 확인하세요</translation>
    </message>
    <message>
        <source>%1 receivers are in boot-loader mode; name one with --device PATH, or update them all with --all:</source>
        <extracomment>Error of the command line, followed by the list of receivers. %1 is 2 or more. Keep --device PATH and --all: they are typed.</extracomment>
        <translation>부트로더 모드의 수신기가 %1개 있습니다. --device PATH로 하나를 지정하거나 --all로 모두 업데이트하세요:</translation>
    </message>
    <message>
        <source>no receiver in boot-loader mode: hold the receiver&apos;s reset button while you plug it in</source>
        <extracomment>Error of the command line.</extracomment>
        <translation>부트로더 모드의 수신기가 없습니다. 수신기의 리셋 버튼을 누른 채로 꽂으세요</translation>
    </message>
    <message>
        <source>no receiver in boot-loader mode; the receivers present are in normal mode: unplug one, hold its reset button and plug it in again</source>
        <extracomment>Error of the command line.</extracomment>
        <translation>부트로더 모드의 수신기가 없습니다. 꽂혀 있는 수신기는 일반 모드입니다. 하나를 뽑은 다음 리셋 버튼을 누른 채로 다시 꽂으세요</translation>
    </message>
    <message>
        <source>boot loader</source>
        <extracomment>A receiver&apos;s mode in the first column of the command line&apos;s list, 13 characters wide: keep it short.</extracomment>
        <translation>부트로더</translation>
    </message>
    <message>
        <source>normal</source>
        <extracomment>A receiver&apos;s mode (in normal mode: running its application) in the first column of the command line&apos;s list, 13 characters wide.</extracomment>
        <translation>일반</translation>
    </message>
    <message>
        <source>version %1, device ID %2, configuration 0x%3 0x%4</source>
        <extracomment>In the command line&apos;s list: what a receiver&apos;s boot loader reports. %1 is a number, %2 to %4 hexadecimal.</extracomment>
        <translation>버전 %1, 장치 ID %2, 구성 0x%3 0x%4</translation>
    </message>
    <message>
        <source>no access</source>
        <extracomment>In the command line&apos;s list: this user may not open the receiver.</extracomment>
        <translation>접근 권한 없음</translation>
    </message>
    <message>
        <source>busy (another program is using it)</source>
        <extracomment>In the command line&apos;s list: another program holds the receiver.</extracomment>
        <translation>사용 중(다른 프로그램이 사용하고 있음)</translation>
    </message>
    <message>
        <source>no answer from the boot loader</source>
        <extracomment>In the command line&apos;s list.</extracomment>
        <translation>부트로더가 응답하지 않음</translation>
    </message>
    <message>
        <source>another device holds this node now; nothing was sent to it</source>
        <extracomment>In the command line&apos;s list: the node was listed for a receiver in boot-loader mode, but the device opened there is another one (the receiver left and its node was given to another device).</extracomment>
        <translation>이 노드는 이제 다른 장치에 할당되어 있습니다. 아무것도 보내지 않았습니다</translation>
    </message>
    <message>
        <source>Firmware: %1: %2</source>
        <extracomment>The command line, before an update. %1 is the firmware file&apos;s name (or the built-in image), %2 what it holds: its size, start address and checksum (context Firmware).</extracomment>
        <translation>펌웨어: %1: %2</translation>
    </message>
    <message>
        <source>the built-in image</source>
        <extracomment>The command line: the name given to the firmware built into the program, in place of a file&apos;s name.</extracomment>
        <translation>내장 이미지</translation>
    </message>
    <message>
        <source>found, connecting</source>
        <extracomment>The command line: a receiver&apos;s line, after its name.</extracomment>
        <translation>발견됨, 연결 중</translation>
    </message>
    <message>
        <source>found in boot-loader mode</source>
        <extracomment>The command line: a receiver&apos;s line, after its name.</extracomment>
        <translation>부트로더 모드에서 발견됨</translation>
    </message>
    <message>
        <source>connected: boot loader version %1, device ID %2, configuration 0x%3 0x%4</source>
        <extracomment>The command line: a receiver&apos;s line, after its name. %1 is a number, %2 hexadecimal.</extracomment>
        <translation>연결됨: 부트로더 버전 %1, 장치 ID %2, 구성 0x%3 0x%4</translation>
    </message>
    <message>
        <source>%1% written (%2 of %3 bytes)</source>
        <extracomment>The command line&apos;s progress when it does not write to a terminal. %1 is the percentage (the % after it is the percent sign), %2 and %3 numbers of bytes.</extracomment>
        <translation>%1% 기록됨(%3바이트 중 %2바이트)</translation>
    </message>
    <message>
        <source>verified (checksum %1), waiting for it to come back</source>
        <extracomment>The command line: a receiver&apos;s line. %1 is hexadecimal; &quot;it&quot; is the receiver, which restarts in normal mode.</extracomment>
        <translation>검증됨(체크섬 %1), 다시 나타나기를 기다리는 중</translation>
    </message>
    <message>
        <source>updated</source>
        <extracomment>The command line: a receiver&apos;s result. It may be followed by &quot;; &quot; and a note.</extracomment>
        <translation>업데이트됨</translation>
    </message>
    <message>
        <source>update stopped: %1</source>
        <extracomment>The command line: a receiver&apos;s result after Ctrl-C. %1 says where it stopped.</extracomment>
        <translation>업데이트 중지됨: %1</translation>
    </message>
    <message>
        <source>update failed: %1</source>
        <extracomment>The command line: a receiver&apos;s result. %1 says why.</extracomment>
        <translation>업데이트 실패: %1</translation>
    </message>
    <message>
        <source>dry run: %1</source>
        <extracomment>The command line: a receiver&apos;s result in a dry run (update --dry-run) that would go ahead. %1 says what would be written where.</extracomment>
        <translation>시험 실행: %1</translation>
    </message>
    <message>
        <source>would write %1 (checksum 0x%2) to the receiver with device ID %3</source>
        <extracomment>The command line, a dry run: what the update would write where. %1 is the firmware file&apos;s name or &quot;the built-in image&quot;, %2 four hex digits, %3 a device ID (0x00a31601).</extracomment>
        <translation>%1(체크섬 0x%2)을(를) 장치 ID %3인 수신기에 기록합니다</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Joins two parts of one line: what happened, then what follows from it. Use the language&apos;s own punctuation (Japanese: %1。%2).</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A message, then in parentheses the detail that says where or why. Use the language&apos;s own parentheses.</extracomment>
        <translation>%1(%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A label, then what is said of it: a receiver&apos;s port and device path (usb-1 (/dev/hidraw3)), then what became of it. Use the language&apos;s own colon.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Tally: %1 updated, %2 failed</source>
        <extracomment>The command line&apos;s last line with several receivers. %1 and %2 are numbers of receivers.</extracomment>
        <translation>합계: 업데이트 %1개, 실패 %2개</translation>
    </message>
    <message>
        <source>Tally: %1 would be updated, %2 failed</source>
        <extracomment>The command line&apos;s last line with several receivers in a dry run (update --dry-run --watch): %1 receivers the update would take, %2 refused.</extracomment>
        <translation>합계: 업데이트 가능 %1개, 실패 %2개</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>The command line&apos;s history table: heading of the column with when each update started, a date and a time of day (2027-01-03 02:22:58, local time).</extracomment>
        <translation>일시</translation>
    </message>
    <message>
        <source>Port</source>
        <extracomment>The command line&apos;s history table: heading of the column with the port the receiver was plugged into.</extracomment>
        <translation>포트</translation>
    </message>
    <message>
        <source>%1 (emulator)</source>
        <extracomment>The command line&apos;s history table: the port of an update on the receiver emulator&apos;s receivers (RECEIVER_UPDATER_EMULATOR), not a real one. %1 is the port.</extracomment>
        <translation>%1(에뮬레이터)</translation>
    </message>
    <message>
        <source>Device ID</source>
        <extracomment>The command line&apos;s history table: heading of the column with the device ID the boot loader reported.</extracomment>
        <translation>장치 ID</translation>
    </message>
    <message>
        <source>Image</source>
        <extracomment>The command line&apos;s history table: heading of the column with the firmware file&apos;s name (or built-in).</extracomment>
        <translation>이미지</translation>
    </message>
    <message>
        <source>built-in image</source>
        <extracomment>The command line&apos;s history table: in the Image column, for the firmware built into the program, in place of a file&apos;s name. A short noun phrase without an article.</extracomment>
        <translation>내장 이미지</translation>
    </message>
    <message>
        <source>Checksum</source>
        <extracomment>The command line&apos;s history table: heading of the column with the image&apos;s checksum.</extracomment>
        <translation>체크섬</translation>
    </message>
    <message>
        <source>Verdict</source>
        <extracomment>The command line&apos;s history table: heading of the column with how each update ended (the reason of --json, as typed).</extracomment>
        <translation>결과</translation>
    </message>
    <message>
        <source>Duration</source>
        <extracomment>The command line&apos;s history table: heading of the column with how long each update took.</extracomment>
        <translation>걸린 시간</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>The command line&apos;s history table: how long an update took. %1 is a number of seconds with one decimal (12.3).</extracomment>
        <translation>%1초</translation>
    </message>
    <message>
        <source>no verdict recorded</source>
        <extracomment>The command line&apos;s history table: in the verdict column, for an update whose program ended (killed, a crash) before its verdict was recorded.</extracomment>
        <translation>남은 결과 없음</translation>
    </message>
    <message>
        <source>No update is recorded in %1.</source>
        <extracomment>The command line&apos;s history command, when the history holds no update. %1 is the file.</extracomment>
        <translation>%1에 이력이 남은 업데이트가 없습니다.</translation>
    </message>
    <message>
        <source>No recorded update matches.</source>
        <extracomment>The command line&apos;s history command, when --since or --port leave no update.</extracomment>
        <translation>조건에 맞는 업데이트 이력이 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of the history skipped: cut short or not a record</source>
        <extracomment>The command line&apos;s history command, on standard error after &quot;receiver-updater-cli: &quot;. %n is the number of lines (1 or more): one form for each plural form of the language.</extracomment>
        <translation>
            <numerusform>이력의 %n줄을 건너뛰었습니다(잘렸거나 레코드가 아님)</numerusform>
        </translation>
    </message>
    <message>
        <source>there is no home folder to keep the history in (HOME is not set): name the file with --history FILE</source>
        <extracomment>The command line&apos;s history command, after &quot;receiver-updater-cli: &quot;. Keep HOME and --history FILE: they are typed.</extracomment>
        <translation>이력을 둘 홈 폴더가 없습니다(HOME이 설정되지 않음). --history FILE로 파일을 지정하세요</translation>
    </message>
    <message>
        <source>the history of updates cannot be written (%1); the update goes on without it</source>
        <extracomment>Both programs, once, when an update cannot be recorded; the update itself goes on. %1 is what failed, with the file and the system&apos;s reason (English).</extracomment>
        <translation>업데이트 이력을 저장할 수 없습니다(%1). 업데이트는 이력 없이 계속됩니다</translation>
    </message>
    <message>
        <source>the receivers are the receiver emulator&apos;s at %1, not real ones (RECEIVER_UPDATER_EMULATOR is set)</source>
        <extracomment>Line on standard error whenever the receivers are an emulator&apos;s. %1 is the emulator&apos;s socket path; keep RECEIVER_UPDATER_EMULATOR as it is: it is the name of an environment variable.</extracomment>
        <translation>수신기는 %1의 수신기 에뮬레이터가 제공하는 것으로, 실제 수신기가 아닙니다(RECEIVER_UPDATER_EMULATOR가 설정되어 있습니다)</translation>
    </message>
    <message>
        <source>[receiver emulator]</source>
        <extracomment>Put before the firmware line and every result line of text output when the receivers are an emulator&apos;s, so that no line passes for a real receiver&apos;s. Keep the square brackets.</extracomment>
        <translation>[수신기 에뮬레이터]</translation>
    </message>
    <message>
        <source>a command is needed: list, update or history</source>
        <extracomment>Usage error of the command line, after &quot;receiver-updater-cli: &quot;. Keep list, update and history: they are commands.</extracomment>
        <translation>명령이 필요합니다: list, update 또는 history</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;: use list, update or history</source>
        <extracomment>Usage error of the command line. %1 is the word the user typed. Keep list, update and history: they are commands.</extracomment>
        <translation>알 수 없는 명령 &quot;%1&quot;: list, update 또는 history를 사용하세요</translation>
    </message>
    <message>
        <source>--firmware needs a file (FILE.hex)</source>
        <extracomment>Usage error of the command line. Keep --firmware and FILE.hex: they are typed.</extracomment>
        <translation>--firmware에는 파일(FILE.hex)이 필요합니다</translation>
    </message>
    <message>
        <source>--device needs a device path (see receiver-updater-cli list)</source>
        <extracomment>Usage error of the command line. Keep --device and receiver-updater-cli list: they are typed.</extracomment>
        <translation>--device에는 장치 경로가 필요합니다(receiver-updater-cli list 참조)</translation>
    </message>
    <message>
        <source>--history needs a file (FILE.jsonl)</source>
        <extracomment>Usage error of the command line. Keep --history and FILE.jsonl: they are typed.</extracomment>
        <translation>--history에는 파일(FILE.jsonl)이 필요합니다</translation>
    </message>
    <message>
        <source>--since needs a date: %1, or a date and a time, %2 (local time; UTC with a Z at the end)</source>
        <extracomment>Usage error of the command line. %1 and %2 are examples of what is typed (a date; a date and a time). Keep --since and Z: they are typed.</extracomment>
        <translation>--since에는 날짜(%1) 또는 날짜와 시각(%2)이 필요합니다(현지 시각, 끝에 Z를 붙이면 UTC)</translation>
    </message>
    <message>
        <source>--port needs a port, as list shows it</source>
        <extracomment>Usage error of the command line. Keep --port and list: they are typed.</extracomment>
        <translation>--port에는 포트(list가 보여 주는 것)가 필요합니다</translation>
    </message>
    <message>
        <source>--history and --no-history cannot go together</source>
        <extracomment>Usage error of the command line. Keep the options: they are typed.</extracomment>
        <translation>--history와 --no-history는 함께 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>--json and --csv cannot go together</source>
        <extracomment>Usage error of the command line. Keep the options: they are typed.</extracomment>
        <translation>--json과 --csv는 함께 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>--device-id needs device IDs in hex, apart by commas, as receiver-updater-cli list shows them (00a31601,00a31602)</source>
        <extracomment>Usage error of the command line. Keep --device-id, receiver-updater-cli list and the example IDs: they are typed.</extracomment>
        <translation>--device-id에는 receiver-updater-cli list가 보여 주는 16진수 장치 ID를 쉼표로 구분해 지정해야 합니다(00a31601,00a31602)</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; for %2</source>
        <extracomment>Usage error of the command line. %1 is the option the user typed, %2 the command (list or update).</extracomment>
        <translation>%2에 대한 알 수 없는 옵션 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--device names one receiver; it cannot go with --all or --watch</source>
        <extracomment>Usage error of the command line. Keep --device, --all and --watch: they are typed.</extracomment>
        <translation>--device는 수신기 하나를 지정하므로 --all 또는 --watch와 함께 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>usage:</source>
        <extracomment>--help: the heading of the usage lines, at the start of the first line, followed by a space and receiver-updater-cli. Keep the colon.</extracomment>
        <translation>사용법:</translation>
    </message>
    <message>
        <source>Rewrites the application firmware of wireless-controller receivers through their boot loader. To put a receiver in boot-loader mode, hold its reset button while you plug it in.</source>
        <extracomment>--help: the paragraph under the usage lines, saying what the program does. &quot;The application firmware&quot; is the receiver&apos;s own program, as opposed to its boot loader.</extracomment>
        <translation>무선 컨트롤러 수신기의 애플리케이션 펌웨어를 부트로더를 통해 다시 기록합니다. 수신기를 부트로더 모드로 전환하려면 리셋 버튼을 누른 채로 꽂으세요.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <extracomment>--help: section heading, over the commands list and update. Keep the colon.</extracomment>
        <translation>명령:</translation>
    </message>
    <message>
        <source>every receiver present: its mode (boot loader or normal), device path and port; for one in boot-loader mode also the boot-loader version, device ID and configuration words (read only: nothing is written, the application is not started). A receiver this user may not open is shown with no access; one that another program is updating, as busy.</source>
        <extracomment>--help: what the command list shows, beside it. &quot;boot loader&quot;, &quot;normal&quot;, &quot;no access&quot; and &quot;busy&quot; are the words list prints: use their translations.</extracomment>
        <translation>꽂혀 있는 모든 수신기: 모드(부트로더 또는 일반), 장치 경로, 포트. 부트로더 모드인 수신기는 부트로더 버전, 장치 ID, 구성 워드도 표시합니다(읽기 전용: 아무것도 기록하지 않으며 애플리케이션을 시작하지 않음). 이 사용자가 열 수 없는 수신기는 &quot;접근 권한 없음&quot;으로, 다른 프로그램이 업데이트하고 있는 수신기는 &quot;사용 중&quot;으로 표시됩니다.</translation>
    </message>
    <message>
        <source>checks the image, then writes it to the receiver in boot-loader mode, verifies it, starts the application and waits (at most 10 s) until the receiver is back in normal mode. With several receivers present, name one with --device or take all with --all.</source>
        <extracomment>--help: what the command update does, beside it. &quot;10 s&quot; is ten seconds. Keep --device and --all: they are typed.</extracomment>
        <translation>이미지를 확인한 다음 부트로더 모드의 수신기에 기록하고 검증한 뒤, 애플리케이션을 시작하고 수신기가 일반 모드로 돌아올 때까지(최대 10초) 기다립니다. 수신기가 여러 개 있으면 --device로 하나를 지정하거나 --all로 모두 업데이트하세요.</translation>
    </message>
    <message>
        <source>the updates recorded, newest first: when, the port, the device ID, the image and its checksum, the verdict and how long it took; with --json, the records as written. Both programs record every update in %1 (the time, the program, the port and device path, what the boot loader reported, the image with its SHA-256, the verdict, the packets sent and resent); nothing in it names the user.</source>
        <extracomment>--help: what the history command does, beside it. %1 is the file&apos;s place ($XDG_STATE_HOME/receiver-updater/history.jsonl). Keep --json: it is typed.</extracomment>
        <translation>이력에 남은 업데이트를 최신순으로 보여 줍니다. 일시, 포트, 장치 ID, 이미지와 체크섬, 결과, 걸린 시간입니다. --json을 쓰면 저장된 그대로 출력합니다. 두 프로그램 모두 모든 업데이트의 이력을 %1에 남깁니다(일시, 프로그램, 포트와 장치 경로, 부트로더가 보고한 내용, 이미지와 SHA-256, 결과, 보낸 패킷과 다시 보낸 패킷). 사용자를 식별하는 정보는 없습니다.</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>--help: section heading, over the options. Keep the colon.</extracomment>
        <translation>옵션:</translation>
    </message>
    <message>
        <source>the firmware to write (Intel HEX); default: the built-in image</source>
        <extracomment>--help: what --firmware FILE does, beside it.</extracomment>
        <translation>기록할 펌웨어(Intel HEX)를 지정합니다. 지정하지 않으면 내장 이미지를 사용합니다</translation>
    </message>
    <message>
        <source>update the receiver at PATH only (a path from list)</source>
        <extracomment>--help: what --device PATH does, beside it. Keep PATH (the option&apos;s argument) and list (the command).</extracomment>
        <translation>PATH의 수신기만 업데이트합니다(list에 나온 경로)</translation>
    </message>
    <message>
        <source>write only to a receiver whose boot loader reports one of these device IDs (hex, as list shows them); another is refused before anything is written. Default: the IDs the build names, for the built-in image and a file alike (any, when it names none)</source>
        <extracomment>--help: what --device-id ID[,ID...] does, beside it. Keep list (the command).</extracomment>
        <translation>부트로더가 이 장치 ID(16진수, list에 나온 대로) 중 하나를 보고하는 수신기에만 기록합니다. 그 밖의 수신기는 아무것도 기록하기 전에 거부됩니다. 기본값: 빌드에서 지정한 ID(내장 이미지와 파일 모두, 지정이 없으면 모든 ID)</translation>
    </message>
    <message>
        <source>update every receiver in boot-loader mode, at most %1 at once (the others wait their turn)</source>
        <extracomment>--help: what --all does, beside it. %1 is a number.</extracomment>
        <translation>부트로더 모드의 모든 수신기를 업데이트합니다. 한 번에 최대 %1개까지이며 나머지는 차례를 기다립니다</translation>
    </message>
    <message>
        <source>the history to record in or show: FILE instead of the default</source>
        <extracomment>--help: what --history FILE does, beside it. Keep FILE: it is typed. Like the other history options, it names what it chooses (a noun phrase), not what it does.</extracomment>
        <translation>이력을 남기거나 보여 줄 파일(기본값 대신 FILE)</translation>
    </message>
    <message>
        <source>update without recording anything</source>
        <extracomment>--help: what --no-history does, beside it: the update is kept in no history (the verb of the history, not the one of writing the flash).</extracomment>
        <translation>이력을 남기지 않고 업데이트합니다</translation>
    </message>
    <message>
        <source>update: check everything an update would (the file, its signature, the receiver, its device ID, the image) with read-only requests only, then let the receiver go in boot-loader mode, nothing written, nothing recorded; exit status 0 when the update would go ahead</source>
        <extracomment>--help: what --dry-run does, beside it.</extracomment>
        <translation>update: 업데이트가 확인할 모든 것(파일, 그 서명, 수신기, 그 장치 ID, 이미지)을 읽기 전용 요청만으로 확인한 뒤, 플래시에 아무것도 쓰지 않고 이력도 남기지 않은 채 수신기를 부트로더 모드로 둡니다. 업데이트가 진행될 경우 종료 상태는 0</translation>
    </message>
    <message>
        <source>history: the updates started at DATE or later (%1, or %2; local time, or UTC with a Z at the end)</source>
        <extracomment>--help: what --since DATE does, beside it. %1 and %2 are examples of DATE (a date; a date and a time). Keep history, DATE and Z: they are typed. Like the other history options, it names what it chooses (a noun phrase), not what it does.</extracomment>
        <translation>history: DATE 이후에 시작된 업데이트(%1 또는 %2, 현지 시각, 끝에 Z를 붙이면 UTC)</translation>
    </message>
    <message>
        <source>history: the updates on PORT only</source>
        <extracomment>--help: what --port PORT does, beside it. Keep history and PORT: they are typed. Like the other history options, it names what it chooses (a noun phrase), not what it does.</extracomment>
        <translation>history: PORT에서의 업데이트만</translation>
    </message>
    <message>
        <source>history: comma-separated values with a heading row, for a spreadsheet</source>
        <extracomment>--help: what --csv does, beside it. Keep history: it is typed. Like the other history options, it names what it chooses (a noun phrase), not what it does.</extracomment>
        <translation>history: 머리글 행이 있는 쉼표로 구분된 값(스프레드시트용)</translation>
    </message>
    <message>
        <source>as --all, then stay and update each receiver that arrives in boot-loader mode, with a running tally. Ctrl-C once: take no more receivers and let the runs under way finish; twice: stop them</source>
        <extracomment>--help: what --watch does, beside it. Ctrl-C is the key that stops the program: write it as in the program&apos;s other messages. &quot;The runs under way&quot; are the updates already started.</extracomment>
        <translation>--all처럼 업데이트한 뒤 계속 기다리며, 부트로더 모드로 꽂히는 수신기를 하나씩 업데이트하고 합계를 계속 표시합니다. Ctrl+C 한 번: 더 이상 수신기를 받지 않고 진행 중인 업데이트는 끝까지 진행합니다. 두 번: 진행 중인 업데이트를 중지합니다</translation>
    </message>
    <message>
        <source>one JSON object a line on standard output, in English (below)</source>
        <extracomment>--help: what --json does, beside it. &quot;Below&quot; is the list of JSON lines further down in --help.</extracomment>
        <translation>표준 출력에 한 줄에 JSON 객체 하나씩, 영어로 출력합니다(아래 참조)</translation>
    </message>
    <message>
        <source>the protocol&apos;s diagnostics on standard error</source>
        <extracomment>--help: what -v, --verbose does, beside it.</extracomment>
        <translation>프로토콜 진단 정보를 표준 오류로 출력합니다</translation>
    </message>
    <message>
        <source>this text</source>
        <extracomment>--help: what -h, --help does, beside it: it shows this help.</extracomment>
        <translation>이 도움말을 표시합니다</translation>
    </message>
    <message>
        <source>the program&apos;s version</source>
        <extracomment>--help: what --version does, beside it: it shows the program&apos;s version.</extracomment>
        <translation>프로그램 버전을 표시합니다</translation>
    </message>
    <message>
        <source>Ctrl-C during an update stops it at the next packet; the application is not started, and the receiver stays in boot-loader mode, ready for another try.</source>
        <extracomment>--help: a paragraph after the options. Ctrl-C is the key that stops the program: write it as in the program&apos;s other messages. &quot;The application&quot; is the receiver&apos;s own program.</extracomment>
        <translation>업데이트 중에 Ctrl+C를 누르면 다음 패킷에서 업데이트를 중지합니다. 애플리케이션은 시작되지 않으며 수신기는 부트로더 모드에 머물러 있어 다시 시도할 수 있습니다.</translation>
    </message>
    <message>
        <source>JSON lines (--json); every one has &quot;event&quot;, and each about a receiver its &quot;path&quot; and &quot;port&quot; (the port is &quot;&quot; when not known):</source>
        <extracomment>--help: the line over the list of --json lines. Keep &quot;event&quot;, &quot;path&quot;, &quot;port&quot; and &quot;&quot; as they are: they are the names and the value a program reads.</extracomment>
        <translation>JSON 줄(--json): 모든 줄에 &quot;event&quot;가 있고, 수신기에 관한 줄에는 그 수신기의 &quot;path&quot;와 &quot;port&quot;도 있습니다(포트를 알 수 없으면 &quot;&quot;):</translation>
    </message>
    <message>
        <source>R, the reason, is one of: %1.</source>
        <extracomment>--help: under the list of --json lines. R is the letter used for the reason in that list: keep it. %1 is the list of the reason&apos;s values, in English.</extracomment>
        <translation>R(이유)은 다음 중 하나입니다: %1.</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <extracomment>--help: section heading, over the exit statuses (the numbers the program ends with). Keep the colon.</extracomment>
        <translation>종료 상태:</translation>
    </message>
    <message>
        <source>every update verified and every receiver back in normal mode</source>
        <extracomment>--help: what exit status 0 means, beside it.</extracomment>
        <translation>모든 업데이트가 검증되고 모든 수신기가 일반 모드로 돌아옴</translation>
    </message>
    <message>
        <source>an update failed</source>
        <extracomment>--help: what exit status 1 means, beside it.</extracomment>
        <translation>업데이트가 실패함</translation>
    </message>
    <message>
        <source>usage error, or a firmware file that cannot be written (nothing was written; also the demonstration image on a real receiver, or a receiver the firmware is not for)</source>
        <extracomment>--help: what exit status 2 means, beside it. &quot;The demonstration image&quot; is the built-in image, which is never written to a real receiver.</extracomment>
        <translation>사용법 오류 또는 기록할 수 없는 펌웨어 파일(아무것도 기록되지 않음. 실제 수신기에 데모 이미지를 기록하려는 경우나 펌웨어 대상이 아닌 수신기인 경우도 포함)</translation>
    </message>
    <message>
        <source>no receiver in boot-loader mode</source>
        <extracomment>--help: what exit status 3 means, beside it.</extracomment>
        <translation>부트로더 모드의 수신기가 없음</translation>
    </message>
    <message>
        <source>a receiver is present but cannot be opened, or another process holds it</source>
        <extracomment>--help: what exit status 4 means, beside it.</extracomment>
        <translation>수신기가 있지만 열 수 없거나 다른 프로세스가 사용 중임</translation>
    </message>
    <message>
        <source>interrupted (Ctrl-C)</source>
        <extracomment>--help: what exit status 130 means, beside it. Ctrl-C is the key that stops the program: write it as in the program&apos;s other messages.</extracomment>
        <translation>중단됨(Ctrl+C)</translation>
    </message>
    <message>
        <source>With several receivers: 1 if any update failed, else 2 if the firmware could not be written to any, else 4 if any could not be opened, else 3 if any went away, else 0; 130 when interrupted. list exits 0, even with no receiver, or 4 (or 3 when the HID devices cannot be listed at all).</source>
        <extracomment>--help: the paragraph under the exit statuses. The numbers are exit statuses; list is the command.</extracomment>
        <translation>수신기가 여러 개인 경우: 업데이트가 하나라도 실패하면 1, 그렇지 않고 펌웨어를 쓸 수 없는 수신기가 있으면 2, 그렇지 않고 열 수 없는 수신기가 있으면 4, 그렇지 않고 사라진 수신기가 있으면 3, 그 밖에는 0. 중단되면 130. list는 수신기가 없어도 0으로 끝나거나 4로 끝납니다(HID 장치 목록을 전혀 가져올 수 없으면 3).</translation>
    </message>
    <message>
        <source>Environment:</source>
        <extracomment>--help: section heading, over the environment variable. Keep the colon.</extracomment>
        <translation>환경 변수:</translation>
    </message>
    <message>
        <source>use the receiver emulator behind SOCKET instead of the real HID bus; the firmware line and every result line then begin with [receiver emulator]</source>
        <extracomment>--help: what RECEIVER_UPDATER_EMULATOR=SOCKET does, beside it. Keep SOCKET: it stands for the emulator&apos;s socket path.</extracomment>
        <translation>실제 HID 버스 대신 SOCKET으로 연결되는 수신기 에뮬레이터를 사용합니다. 이때 펌웨어 줄과 모든 결과 줄은 [수신기 에뮬레이터]로 시작합니다</translation>
    </message>
    <message>
        <source>Try &apos;receiver-updater-cli --help&apos;.</source>
        <extracomment>The command line: the line after a usage error. Keep receiver-updater-cli --help: it is typed.</extracomment>
        <translation>자세한 내용은 &quot;receiver-updater-cli --help&quot; 명령을 실행해 보세요.</translation>
    </message>
    <message>
        <source>waiting for an answer, time-out in %1 s</source>
        <extracomment>The command line: a receiver has not answered for a while; the line counts down. %1 is a number of seconds. Keep it short: it stands in a terminal row after the port and the percentage.</extracomment>
        <translation>응답을 기다리는 중, %1초 후 시간 초과</translation>
    </message>
</context>
<context>
    <name>Firmware</name>
    <message>
        <source>%1 bytes from address %2, checksum %3</source>
        <extracomment>What a firmware image holds, in one line, in the command line and in the window: %1 its size in bytes, %2 the start address and %3 the checksum in hexadecimal.</extracomment>
        <translation>주소 %2부터 %1바이트, 체크섬 %3</translation>
    </message>
</context>
<context>
    <name>ImageCheck</name>
    <message>
        <source>not a record: a record line starts with &apos;:&apos;</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. A record is one line of the file; quote &apos;:&apos; as the language quotes.</extracomment>
        <translation>레코드가 아닙니다. 레코드 줄은 &quot;:&quot;로 시작합니다</translation>
    </message>
    <message>
        <source>no End Of File record</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. &quot;End Of File&quot; is the record type&apos;s name.</extracomment>
        <translation>End Of File 레코드가 없습니다</translation>
    </message>
    <message>
        <source>the file goes on after its End Of File record, where the image ends</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. &quot;End Of File&quot; is the record type&apos;s name: more records or text follow it (two files joined, say), which the image would leave out.</extracomment>
        <translation>파일이 End Of File 레코드(이미지의 끝) 뒤에도 이어집니다</translation>
    </message>
    <message>
        <source>record checksum %1, expected %2</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is the checksum byte the record ends with, %2 the one its other bytes call for: each a hex byte (0x7F).</extracomment>
        <translation>레코드 체크섬이 %1입니다(예상 값 %2)</translation>
    </message>
    <message>
        <source>data record ends %1 bytes after the image&apos;s start, beyond the %2 bytes an image may hold</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 and %2 are numbers of bytes, grouped as the language groups digits (69,632).</extracomment>
        <translation>데이터 레코드가 이미지 시작에서 %1바이트 뒤에 끝나, 이미지가 담을 수 있는 %2바이트를 넘습니다</translation>
    </message>
    <message>
        <source>the image spans %1 bytes, more than the %2 an image may hold</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is the image&apos;s size and %2 the most an image may hold, in bytes, grouped as the language groups digits (69,632).</extracomment>
        <translation>이미지가 %1바이트에 걸쳐 있어, 이미지가 담을 수 있는 %2바이트를 넘습니다</translation>
    </message>
    <message>
        <source>the character in column %1 is not a hex digit</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is a column of the line, a position (the &apos;:&apos; that begins it is column 1), not the character itself.</extracomment>
        <translation>%1번째 문자가 16진수 숫자가 아닙니다</translation>
    </message>
    <message>
        <source>a record of %1 characters; a record has 11 and 2 for each data byte</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is the line&apos;s length in characters. A record has 11 characters, plus 2 for each data byte.</extracomment>
        <translation>%1자 레코드입니다. 레코드는 11자에 데이터 바이트마다 2자가 더해집니다</translation>
    </message>
    <message>
        <source>a record of %1 characters for %2 data bytes, expected %3</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is the line&apos;s length in characters, %2 the number of data bytes the record says it holds, %3 the length in characters that number calls for.</extracomment>
        <translation>데이터 %2바이트에 %1자 레코드입니다(예상 값 %3)</translation>
    </message>
    <message>
        <source>data ends at address %1, beyond the %2 bytes of flash</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is a flash address in hex (0x00011001), %2 the flash&apos;s size in bytes, grouped as the language groups digits (69,632).</extracomment>
        <translation>데이터가 주소 %1에서 끝나, 플래시의 %2바이트를 넘습니다</translation>
    </message>
    <message>
        <source>an address record of type %1 with %2 data bytes, expected 2</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is the record type, two hex digits (02 or 04); %2 is a number of bytes.</extracomment>
        <translation>유형 %1의 주소 레코드에 데이터가 %2바이트입니다(예상 값 2)</translation>
    </message>
    <message>
        <source>a start address record of type %1 with %2 data bytes, expected 4</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is the record type, two hex digits (03 or 05); %2 is a number of bytes.</extracomment>
        <translation>유형 %1의 시작 주소 레코드에 데이터가 %2바이트입니다(예상 값 4)</translation>
    </message>
    <message>
        <source>record type %1; only types 00 to 05 are known</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is the record type, a hex byte (0x06).</extracomment>
        <translation>레코드 유형 %1입니다. 알려진 유형은 00~05뿐입니다</translation>
    </message>
    <message>
        <source>no data: the image is empty</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line.</extracomment>
        <translation>데이터가 없습니다. 이미지가 비어 있습니다</translation>
    </message>
    <message>
        <source>the image ends at address %1, beyond the %2 bytes of flash</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is a flash address in hex (0x00011001), %2 the flash&apos;s size in bytes, grouped as the language groups digits (69,632).</extracomment>
        <translation>이미지가 주소 %1에서 끝나, 플래시의 %2바이트를 넘습니다</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is the system&apos;s reason, in the system&apos;s words (&quot;Permission denied&quot;).</extracomment>
        <translation>읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is the system&apos;s reason, in the system&apos;s words (&quot;No such file or directory&quot;).</extracomment>
        <translation>열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>not a file that can be read (not a regular file)</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. Said of a folder, a device or a pipe given as the firmware file.</extracomment>
        <translation>읽을 수 있는 파일이 아닙니다(일반 파일이 아님)</translation>
    </message>
    <message>
        <source>%1 bytes, more than the %2 an image file may have</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is the file&apos;s size and %2 the most an image file may have, in bytes, grouped as the language groups digits (69,632).</extracomment>
        <translation>%1바이트로, 이미지 파일에 허용되는 %2바이트를 넘습니다</translation>
    </message>
    <message>
        <source>more than the %1 bytes an image file may have (it goes on past them)</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 is the most an image file may have, in bytes, grouped as the language groups digits (69,632); the file was read past it.</extracomment>
        <translation>이미지 파일에 허용되는 %1바이트를 넘습니다(그 뒤로도 이어짐)</translation>
    </message>
    <message>
        <source>the file&apos;s name declares checksum 0x%1, but the image&apos;s computed checksum is 0x%2</source>
        <extracomment>Why a firmware file (Intel HEX) was refused, after its name and line (&quot;receiver.hex:12: &quot;); shown in the window&apos;s message and by the command line. %1 and %2 are checksums, four hex digits each (A34A), after the 0x.</extracomment>
        <translation>파일 이름에는 체크섬 0x%1이 표시되어 있지만, 이미지에서 계산한 체크섬은 0x%2입니다</translation>
    </message>
    <message>
        <source>it has no signature beside it (%1); this updater writes only firmware files signed by the receiver&apos;s vendor</source>
        <extracomment>Why a firmware file (Intel HEX) was refused for its signature, after its name (&quot;receiver.hex: &quot;); shown in the window&apos;s message and by the command line. %1 is the signature file&apos;s name (receiver.hex.sig); a build that names its vendor&apos;s keys writes only files signed with one of them.</extracomment>
        <translation>옆에 서명이 없습니다(%1). 이 프로그램은 수신기 제조사가 서명한 펌웨어 파일만 기록합니다</translation>
    </message>
    <message>
        <source>its signature %1 cannot be read</source>
        <extracomment>Why a firmware file (Intel HEX) was refused for its signature, after its name (&quot;receiver.hex: &quot;); shown in the window&apos;s message and by the command line. %1 is the signature file&apos;s name (receiver.hex.sig); a build that names its vendor&apos;s keys writes only files signed with one of them.</extracomment>
        <translation>서명 %1을(를) 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>its signature %1 is malformed</source>
        <extracomment>Why a firmware file (Intel HEX) was refused for its signature, after its name (&quot;receiver.hex: &quot;); shown in the window&apos;s message and by the command line. %1 is the signature file&apos;s name (receiver.hex.sig); a build that names its vendor&apos;s keys writes only files signed with one of them.</extracomment>
        <translation>서명 %1의 형식이 올바르지 않습니다</translation>
    </message>
    <message>
        <source>its signature %1 was made with key %2, which this updater does not know</source>
        <extracomment>Why a firmware file (Intel HEX) was refused for its signature, after its name (&quot;receiver.hex: &quot;); shown in the window&apos;s message and by the command line. %1 is the signature file&apos;s name (receiver.hex.sig); a build that names its vendor&apos;s keys writes only files signed with one of them.</extracomment>
        <translation>서명 %1은(는) 키 %2(으)로 만들어졌지만, 이 프로그램은 그 키를 알지 못합니다</translation>
    </message>
    <message>
        <source>its signature %1 does not match it: the file was changed, or the signature is another file&apos;s</source>
        <extracomment>Why a firmware file (Intel HEX) was refused for its signature, after its name (&quot;receiver.hex: &quot;); shown in the window&apos;s message and by the command line. %1 is the signature file&apos;s name (receiver.hex.sig); a build that names its vendor&apos;s keys writes only files signed with one of them.</extracomment>
        <translation>서명 %1이(가) 파일과 일치하지 않습니다: 파일이 변경되었거나 다른 파일의 서명입니다</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Firmware Update</source>
        <extracomment>The title at the top left of every screen.</extracomment>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <source>Press and hold the &lt;hl&gt;Reset&lt;/hl&gt; button &lt;thin&gt;(underside)&lt;/thin&gt;
while plugging it into a USB port</source>
        <extracomment>Under the drawing of the receiver and the PC, two lines at most. &quot;Reset&quot; is the button&apos;s name; &quot;it&quot; is the receiver.</extracomment>
        <translation>&lt;hl&gt;리셋&lt;/hl&gt; 버튼&lt;thin&gt;(밑면)&lt;/thin&gt;을 누른 채로
USB 포트에 꽂으세요</translation>
    </message>
    <message>
        <source>&lt;hl&gt;Reset button&lt;/hl&gt; (underside)</source>
        <extracomment>A label under the receiver, pointing at the button.</extracomment>
        <translation>&lt;hl&gt;리셋 버튼&lt;/hl&gt;(밑면)</translation>
    </message>
    <message>
        <source>Ready to update firmware</source>
        <extracomment>Caption of the ready screen, above the Update button.</extracomment>
        <translation>펌웨어를 업데이트할 준비가 되었습니다</translation>
    </message>
    <message>
        <source>Updating. Do not remove the receiver.</source>
        <extracomment>Caption during the update, on a small plate under the progress bar.</extracomment>
        <translation>업데이트 중입니다. 수신기를 뽑지 마세요.</translation>
    </message>
    <message>
        <source>Update successful</source>
        <extracomment>Caption of the success screen.</extracomment>
        <translation>업데이트 성공</translation>
    </message>
    <message>
        <source>Update failed</source>
        <extracomment>Caption of the failure screen.</extracomment>
        <translation>업데이트 실패</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>receiver-updater: firmware</source>
        <extracomment>Title of the message boxes about the firmware file. Keep receiver-updater, the program&apos;s name.</extracomment>
        <translation>receiver-updater: 펌웨어</translation>
    </message>
    <message>
        <source>The receiver&apos;s firmware file</source>
        <extracomment>Title of the file dialog.</extracomment>
        <translation>수신기의 펌웨어 파일</translation>
    </message>
    <message>
        <source>Intel HEX firmware (*.hex)</source>
        <extracomment>File type in the file dialog. Keep (*.hex) as it is: the dialog reads the pattern from it.</extracomment>
        <translation>Intel HEX 펌웨어 (*.hex)</translation>
    </message>
    <message>
        <source>The history of updates cannot be written (%1). The update goes on without it.</source>
        <extracomment>The window, in a message box beside it, once, when an update cannot be recorded; the update itself goes on. %1 is what failed, with the file and the system&apos;s reason (English).</extracomment>
        <translation>업데이트 이력을 남길 수 없습니다(%1). 업데이트는 이력 없이 계속됩니다.</translation>
    </message>
</context>
<context>
    <name>StartupFirmware</name>
    <message>
        <source>This receiver-updater carries a demonstration image, not the receiver&apos;s firmware: writing it to a real receiver would leave the receiver without a working application. Choose the receiver&apos;s firmware file (Intel HEX, .hex), or start receiver-updater with --firmware FILE.hex.</source>
        <extracomment>Message box before the file dialog. Keep receiver-updater, --firmware and FILE.hex as they are.</extracomment>
        <translation>이 receiver-updater에는 수신기의 펌웨어가 아닌 데모 이미지가 들어 있습니다. 실제 수신기에 기록하면 수신기에 작동하는 애플리케이션이 남지 않습니다. 수신기의 펌웨어 파일(Intel HEX, .hex)을 선택하거나 receiver-updater를 --firmware FILE.hex 옵션으로 실행하세요.</translation>
    </message>
    <message>
        <source>This firmware file cannot be written; nothing was written.

%1</source>
        <extracomment>Message box at start-up. %1 says why.</extracomment>
        <translation>이 펌웨어 파일은 기록할 수 없습니다. 아무것도 기록되지 않았습니다.

%1</translation>
    </message>
    <message>
        <source>This firmware file cannot be written.

%1</source>
        <extracomment>Message box after a file was chosen in the file dialog. %1 says why.</extracomment>
        <translation>이 펌웨어 파일은 기록할 수 없습니다.

%1</translation>
    </message>
</context>
<context>
    <name>UpdaterApplication</name>
    <message>
        <source>Something went wrong inside receiver-updater: %1

If an update was under way it has ended as a failure, and the receiver stays in boot-loader mode: unplug it, plug it in again while holding its reset button, and press &quot;Update&quot; to try again.</source>
        <extracomment>Message box after an unexpected error. %1 is the error. &quot;Update&quot; is the button&apos;s name: use its translation.</extracomment>
        <translation>receiver-updater 내부에서 문제가 발생했습니다: %1

업데이트가 진행 중이었다면 실패로 끝났으며 수신기는 부트로더 모드에 머물러 있습니다. 수신기를 뽑은 다음 리셋 버튼을 누른 채로 다시 꽂고 &quot;업데이트&quot;를 눌러 다시 시도하세요.</translation>
    </message>
    <message>
        <source>an unknown error</source>
        <extracomment>Stands for %1 in the message above when the error has no description.</extracomment>
        <translation>알 수 없는 오류</translation>
    </message>
    <message>
        <source>the receivers are the receiver emulator&apos;s at %1, not real ones (RECEIVER_UPDATER_EMULATOR is set)</source>
        <extracomment>Line on standard error whenever the receivers are an emulator&apos;s. %1 is the emulator&apos;s socket path; keep RECEIVER_UPDATER_EMULATOR as it is: it is the name of an environment variable.</extracomment>
        <translation>수신기는 %1의 수신기 에뮬레이터가 제공하는 것으로, 실제 수신기가 아닙니다(RECEIVER_UPDATER_EMULATOR가 설정되어 있습니다)</translation>
    </message>
</context>
<context>
    <name>UpdaterWindow</name>
    <message>
        <source>Nothing was written: this is the demonstration image, which is never written to a real receiver. Drop the receiver&apos;s firmware file (.hex) on the window, or start receiver-updater with --firmware FILE.hex.</source>
        <extracomment>Message box. Keep receiver-updater, --firmware and FILE.hex as they are: they are typed on the command line.</extracomment>
        <translation>아무것도 기록되지 않았습니다. 이것은 데모 이미지이며 실제 수신기에는 기록되지 않습니다. 수신기의 펌웨어 파일(.hex)을 창에 끌어다 놓거나 receiver-updater를 --firmware FILE.hex 옵션으로 실행하세요.</translation>
    </message>
    <message>
        <source>Nothing was written: this is not the receiver this firmware is for (device ID %1, expected %2).</source>
        <extracomment>Message box after Update was pressed: the boot loader belongs to another product (one built on the same chip, say). %1 is the device ID it reports, %2 the one or more IDs the firmware is for, joined by &quot;%1, %2&quot;: both eight hex digits (00a31601), as the command line&apos;s list writes them.</extracomment>
        <translation>아무것도 기록되지 않았습니다. 이 수신기는 이 펌웨어의 대상이 아닙니다(장치 ID %1, 예상 %2).</translation>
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
        <translation>다음 업데이트에서 이 펌웨어 파일을 기록합니다:

%1

%2.</translation>
    </message>
    <message>
        <source>This file cannot be written; the firmware stays as it was.

%1</source>
        <extracomment>Message box after a file was dropped on the window. %1 says why.</extracomment>
        <translation>이 파일은 기록할 수 없습니다. 펌웨어는 그대로 유지됩니다.

%1</translation>
    </message>
    <message>
        <source>%1 (receiver emulator, no real receiver)</source>
        <extracomment>The window&apos;s caption when the receivers are an emulator&apos;s. %1 is the program&apos;s name (receiver-updater): keep it as it is.</extracomment>
        <translation>%1(수신기 에뮬레이터, 실제 수신기 아님)</translation>
    </message>
    <message>
        <source>Nothing was written: another program is updating this receiver (%1). Wait until it has finished, then press Update again.</source>
        <extracomment>Message box. %1 names the receiver and the program holding it. &quot;Update&quot; is the button&apos;s name: use its translation.</extracomment>
        <translation>아무것도 기록되지 않았습니다. 다른 프로그램이 이 수신기를 업데이트하고 있습니다(%1). 끝날 때까지 기다린 다음 &quot;업데이트&quot;를 다시 누르세요.</translation>
    </message>
    <message>
        <source>Waiting for an answer, time-out in %1 s</source>
        <extracomment>The window: the line under the updating screen while the receiver has not answered for a while; it counts down. %1 is a number of seconds. Keep it short: one line under the picture.</extracomment>
        <translation>응답을 기다리는 중, %1초 후 시간 초과</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>The receiver at %1 is plugged in, but this user may not open it. To let your user open receivers without root, run these commands in a terminal, then unplug the receiver and plug it in again:

%2</source>
        <extracomment>Message box. %1 is the receiver&apos;s device node (/dev/hidraw0), %2 the commands to run: both stay as they are.</extracomment>
        <translation>%1의 수신기가 꽂혀 있지만 이 사용자는 열 수 없습니다. root 권한 없이 수신기를 열 수 있게 하려면 터미널에서 다음 명령을 실행한 다음 수신기를 뽑았다가 다시 꽂으세요:

%2</translation>
    </message>
    <message>
        <source>The receiver at %1 is plugged in, but this user may not open it. The udev rule that lets users open receivers is installed (%2): if you are logged in at this computer&apos;s seat, unplug the receiver and plug it in again.</source>
        <extracomment>Message box when the rule is installed already. %1 is the receiver&apos;s device node (/dev/hidraw0), %2 the rule file&apos;s path: both stay as they are. The seat is where one logs in at the computer itself (its own screen and keyboard), as opposed to a remote login.</extracomment>
        <translation>%1의 수신기가 꽂혀 있지만 이 사용자는 열 수 없습니다. 사용자가 수신기를 열 수 있게 하는 udev 규칙은 설치되어 있습니다(%2). 이 컴퓨터에 직접 로그인한 경우 수신기를 뽑았다가 다시 꽂으세요.</translation>
    </message>
    <message>
        <source>The receiver cannot be opened (%1). Windows lets every user open receivers: close any other program that may be using the receiver, then unplug it and plug it in again.</source>
        <extracomment>The window&apos;s and the command line&apos;s advice on Windows, where no rule is needed to open a receiver. %1 is the receiver&apos;s device path and why it cannot be opened (the system&apos;s words for the error).</extracomment>
        <translation>수신기를 열 수 없습니다(%1). Windows에서는 모든 사용자가 수신기를 열 수 있습니다. 수신기를 사용 중일 수 있는 다른 프로그램을 닫은 다음 수신기를 뽑았다가 다시 꽂으세요.</translation>
    </message>
    <message>
        <source>Without a seat (a remote session, say), the rule lets in the members of the group %1: add your user with this command in a terminal, then log in again:

%2</source>
        <extracomment>Second part of the message box when a receiver cannot be opened. %1 is the group&apos;s name (plugdev), %2 the command: both stay as they are. Without a seat: not logged in at the computer itself.</extracomment>
        <translation>로컬로 로그인하지 않은 경우(예: 원격 세션), 이 규칙은 %1 그룹의 구성원에게 접근을 허용합니다. 터미널에서 다음 명령으로 사용자를 추가한 다음 다시 로그인하세요:

%2</translation>
    </message>
    <message>
        <source>the update ended unexpectedly (%1); the receiver stays in boot-loader mode, ready for another try</source>
        <extracomment>The command line: why an update failed. %1 is the error.</extracomment>
        <translation>업데이트가 예기치 않게 끝났습니다(%1). 수신기는 부트로더 모드에 머물러 있으며 다시 시도할 수 있습니다</translation>
    </message>
    <message>
        <source>interrupted; the application was not started: the receiver stays in boot-loader mode, ready for another try</source>
        <extracomment>The command line: why an update stopped (Ctrl-C). &quot;The application&quot; is the receiver&apos;s own program.</extracomment>
        <translation>중단되었습니다. 애플리케이션이 시작되지 않았습니다. 수신기는 부트로더 모드에 머물러 있으며 다시 시도할 수 있습니다</translation>
    </message>
    <message>
        <source>the receiver was unplugged; the application was not started: plug it in again and start the update again</source>
        <extracomment>The command line: why an update failed: the receiver was pulled out while it was being updated. &quot;The application&quot; is the receiver&apos;s own program.</extracomment>
        <translation>수신기가 뽑혔습니다. 애플리케이션이 시작되지 않았습니다. 다시 꽂은 다음 업데이트를 다시 시작하세요</translation>
    </message>
    <message>
        <source>the receiver was unplugged after its firmware was verified, before its application was started: plug it in again and check it with receiver-updater-cli list</source>
        <extracomment>The command line: why an update failed: the receiver was pulled out after the new firmware was checked and before it was told to start it. Keep receiver-updater-cli list: it is a command.</extracomment>
        <translation>펌웨어가 검증된 후 애플리케이션이 시작되기 전에 수신기가 뽑혔습니다. 다시 꽂은 다음 receiver-updater-cli list로 확인하세요</translation>
    </message>
    <message>
        <source>the application was not started: the receiver stays in boot-loader mode, ready for another try</source>
        <extracomment>The command line: after why an update failed and &quot;; &quot;. &quot;The application&quot; is the receiver&apos;s own program.</extracomment>
        <translation>애플리케이션이 시작되지 않았습니다. 수신기는 부트로더 모드에 머물러 있으며 다시 시도할 수 있습니다</translation>
    </message>
    <message>
        <source>programming failed after %1 of %2 bytes</source>
        <extracomment>The command line: why an update failed (writing the flash memory), where it stopped: %1 is how many bytes of the image the boot loader had taken, %2 the image&apos;s size; may be followed by the detail in parentheses.</extracomment>
        <translation>%2바이트 중 %1바이트를 기록한 후 플래시 기록 실패</translation>
    </message>
    <message>
        <source>programming failed</source>
        <extracomment>The command line: why an update failed (writing the flash memory); may be followed by the detail in parentheses.</extracomment>
        <translation>플래시 기록 실패</translation>
    </message>
    <message>
        <source>the boot loader did not answer as it should</source>
        <extracomment>The command line: why an update failed; may be followed by the detail in parentheses.</extracomment>
        <translation>부트로더가 제대로 응답하지 않았습니다</translation>
    </message>
    <message>
        <source>the boot loader reports another checksum than the image&apos;s, %1</source>
        <extracomment>Why programming failed although every packet was taken: the boot loader&apos;s sum over what it wrote differs from the image&apos;s (%1, four hex digits).</extracomment>
        <translation>부트로더가 보고한 체크섬이 이미지의 체크섬 %1과 다릅니다</translation>
    </message>
    <message>
        <source>the answer holds no value this program can take</source>
        <extracomment>Why the connect failed although the boot loader answered: its version or device ID is none this program knows.</extracomment>
        <translation>응답에 이 프로그램이 사용할 수 있는 값이 없습니다</translation>
    </message>
    <message>
        <source>the answer was shorter than a whole packet</source>
        <extracomment>Why an exchange with the boot loader failed: the answer read was shorter than a packet.</extracomment>
        <translation>응답이 패킷 하나보다 짧았습니다</translation>
    </message>
    <message>
        <source>the answer echoed another checksum than the request&apos;s</source>
        <extracomment>Why an exchange failed: the boot loader&apos;s answer carries a copy of the request&apos;s checksum, and it was another.</extracomment>
        <translation>응답이 요청과 다른 체크섬을 돌려보냈습니다</translation>
    </message>
    <message>
        <source>no answer came within the time-out</source>
        <extracomment>Why an exchange failed: the boot loader did not answer in time.</extracomment>
        <translation>시간 초과 전에 응답이 오지 않았습니다</translation>
    </message>
    <message>
        <source>the request could not be written</source>
        <extracomment>Why an exchange failed: the request to the boot loader could not be sent at all.</extracomment>
        <translation>요청을 쓸 수 없었습니다</translation>
    </message>
    <message>
        <source>the request&apos;s write did not finish in time</source>
        <extracomment>Why an exchange failed: the request was not taken within the write wait (a second).</extracomment>
        <translation>요청 쓰기가 제시간에 끝나지 않았습니다</translation>
    </message>
    <message>
        <source>the answer could not be read</source>
        <extracomment>Why an exchange failed: reading the answer could not even start.</extracomment>
        <translation>응답을 읽을 수 없었습니다</translation>
    </message>
    <message>
        <source>no receiver was open to send to</source>
        <extracomment>Why an exchange failed: the receiver was no longer open.</extracomment>
        <translation>보낼 수신기가 열려 있지 않았습니다</translation>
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
        <translation>업데이트됨</translation>
    </message>
    <message>
        <source>no access</source>
        <extracomment>In the command line&apos;s list: this user may not open the receiver.</extracomment>
        <translation>접근 권한 없음</translation>
    </message>
    <message>
        <source>no receiver in boot-loader mode</source>
        <extracomment>--help: what exit status 3 means, beside it.</extracomment>
        <translation>부트로더 모드의 수신기가 없음</translation>
    </message>
    <message>
        <source>several receivers</source>
        <extracomment>A verdict&apos;s name, in a table&apos;s cell: several receivers were in boot-loader mode and none was named; nothing was written.</extracomment>
        <translation>여러 수신기</translation>
    </message>
    <message>
        <source>the update could not be started (%1); nothing was written</source>
        <extracomment>The command line: why one receiver of several was not updated: its run could not be started (no thread could be had, say). %1 is the error.</extracomment>
        <translation>업데이트를 시작할 수 없었습니다(%1). 아무것도 기록되지 않았습니다</translation>
    </message>
    <message>
        <source>every check passed; nothing was written: the receiver stays in boot-loader mode, ready for the update</source>
        <extracomment>What a dry run (update --dry-run) says of a receiver the update would go ahead on: it checked everything, wrote nothing and left the receiver as it was.</extracomment>
        <translation>모든 확인을 통과했습니다. 아무것도 기록되지 않았습니다. 수신기는 부트로더 모드로 남아 업데이트할 준비가 되어 있습니다</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A message, then in parentheses the detail that says where or why. Use the language&apos;s own parentheses.</extracomment>
        <translation>%1(%2)</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Joins two parts of one line: what happened, then what follows from it. Use the language&apos;s own punctuation (Japanese: %1。%2).</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>connect failed</source>
        <extracomment>A verdict&apos;s name, in a table&apos;s cell (the history): the boot loader did not answer the connect as it should.</extracomment>
        <translation>연결 실패</translation>
    </message>
    <message>
        <source>unplugged</source>
        <extracomment>A verdict&apos;s name, in a table&apos;s cell (the history): the receiver was taken out of its port during the update.</extracomment>
        <translation>뽑힘</translation>
    </message>
    <message>
        <source>did not come back</source>
        <extracomment>A verdict&apos;s name, in a table&apos;s cell (the history): written, verified and started, but the receiver did not come back in normal mode in time.</extracomment>
        <translation>돌아오지 않음</translation>
    </message>
    <message>
        <source>return not confirmed</source>
        <extracomment>A verdict&apos;s name, in a table&apos;s cell (the history): a receiver came back, but it cannot be told whether it is the one updated.</extracomment>
        <translation>돌아왔는지 확인할 수 없음</translation>
    </message>
    <message>
        <source>back in boot-loader mode</source>
        <extracomment>A verdict&apos;s name, in a table&apos;s cell (the history): verified and started, but the receiver fell back into boot-loader mode: its application did not start.</extracomment>
        <translation>부트로더 모드로 돌아옴</translation>
    </message>
    <message>
        <source>busy</source>
        <extracomment>A verdict&apos;s name, in a table&apos;s cell (the history): another program held the receiver; nothing was written.</extracomment>
        <translation>사용 중</translation>
    </message>
    <message>
        <source>demonstration image refused</source>
        <extracomment>A verdict&apos;s name, in a table&apos;s cell (the history): the demonstration image is never written to a real receiver; nothing was written.</extracomment>
        <translation>데모 이미지 거부됨</translation>
    </message>
    <message>
        <source>wrong device ID</source>
        <extracomment>A verdict&apos;s name, in a table&apos;s cell (the history): the boot loader reported a device ID the firmware is not for; nothing was written.</extracomment>
        <translation>잘못된 장치 ID</translation>
    </message>
    <message>
        <source>firmware refused</source>
        <extracomment>A verdict&apos;s name, in a table&apos;s cell (the history): the firmware failed its checks; nothing was written.</extracomment>
        <translation>펌웨어 거부됨</translation>
    </message>
    <message>
        <source>signature refused</source>
        <extracomment>A verdict&apos;s name, in a table&apos;s cell (the history): the firmware file&apos;s signature was missing or did not match the vendor&apos;s keys; nothing was written.</extracomment>
        <translation>서명 거부됨</translation>
    </message>
    <message>
        <source>interrupted</source>
        <extracomment>A verdict&apos;s name, in a table&apos;s cell (the history): the user stopped the update.</extracomment>
        <translation>중단됨</translation>
    </message>
    <message>
        <source>could not start</source>
        <extracomment>A verdict&apos;s name, in a table&apos;s cell (the history): the update could not be begun; nothing was opened or written.</extracomment>
        <translation>시작할 수 없음</translation>
    </message>
    <message>
        <source>would be updated</source>
        <extracomment>A verdict&apos;s name: a dry run (update --dry-run) found that the update would go ahead; nothing was written.</extracomment>
        <translation>업데이트 가능</translation>
    </message>
    <message>
        <source>the receiver cannot be opened (%1)</source>
        <extracomment>Why an update failed: this user may not open the receiver. %1 is the device path and the system&apos;s reason.</extracomment>
        <translation>수신기를 열 수 없습니다(%1)</translation>
    </message>
    <message>
        <source>another program (the window, or another receiver-updater-cli) is updating this receiver: wait for it to finish</source>
        <extracomment>Why nothing was written, after the words that name the receiver another process holds; what the user does next.</extracomment>
        <translation>다른 프로그램(창 또는 다른 receiver-updater-cli)이 이 수신기를 업데이트하고 있습니다. 끝날 때까지 기다리세요</translation>
    </message>
    <message>
        <source>the image did not load; nothing was written</source>
        <extracomment>The command line: why an update failed. &quot;The image&quot; is the firmware to write.</extracomment>
        <translation>이미지를 불러오지 못했습니다. 아무것도 기록되지 않았습니다</translation>
    </message>
    <message>
        <source>the firmware file has no good signature; nothing was written</source>
        <extracomment>What a run&apos;s end says when the firmware file&apos;s signature (FILE.sig) was missing, malformed, of a key the build does not name, or did not match the file; what failed follows in parentheses.</extracomment>
        <translation>펌웨어 파일에 올바른 서명이 없습니다. 아무것도 기록되지 않았습니다</translation>
    </message>
    <message>
        <source>nothing was written: the built-in image is demonstration data and is never written to a real receiver; give the receiver&apos;s firmware with --firmware FILE.hex</source>
        <extracomment>The command line: why nothing was written. Keep --firmware FILE.hex: it is typed.</extracomment>
        <translation>아무것도 기록되지 않았습니다. 내장 이미지는 데모 데이터이며 실제 수신기에는 기록되지 않습니다. --firmware FILE.hex로 수신기의 펌웨어를 지정하세요</translation>
    </message>
    <message>
        <source>%1 is in use by another process</source>
        <extracomment>Why a receiver cannot be updated now: %1 is its device path; the next text follows it.</extracomment>
        <translation>다른 프로세스가 %1을(를) 사용 중입니다</translation>
    </message>
    <message>
        <source>not the receiver this firmware is for: device ID %1, expected %2; nothing was written</source>
        <extracomment>The command line: why nothing was written to a receiver in boot-loader mode (another product built on the same chip, say). %1 is the device ID its boot loader reports, %2 the one or more IDs the firmware is for, joined by &quot;%1, %2&quot;: both eight hex digits (00a31601), as list writes them.</extracomment>
        <translation>이 펌웨어의 대상 수신기가 아닙니다: 장치 ID %1, 예상 %2. 아무것도 기록되지 않았습니다</translation>
    </message>
    <message>
        <source>the receiver is no longer there in boot-loader mode</source>
        <extracomment>The command line: why an update failed.</extracomment>
        <translation>부트로더 모드의 수신기가 더 이상 없습니다</translation>
    </message>
    <message>
        <source>interrupted while waiting for the receiver to come back; its firmware was verified and started: check it with receiver-updater-cli list</source>
        <extracomment>The command line: after Ctrl-C. Keep receiver-updater-cli list: it is a command.</extracomment>
        <translation>수신기가 다시 나타나기를 기다리는 중에 중단되었습니다. 펌웨어는 검증되어 시작되었습니다. receiver-updater-cli list로 확인하세요</translation>
    </message>
    <message>
        <source>back in normal mode</source>
        <extracomment>The command line: after &quot;updated; &quot;, the receiver restarted with its new firmware.</extracomment>
        <translation>일반 모드로 돌아왔습니다</translation>
    </message>
    <message>
        <source>verified and started, but the receiver that came back cannot be told from another (its port is not known): check it with receiver-updater-cli list</source>
        <extracomment>The command line: the result when it is not known which receiver came back. Keep receiver-updater-cli list: it is a command.</extracomment>
        <translation>검증되어 시작되었지만 다시 나타난 수신기를 다른 수신기와 구별할 수 없습니다(포트를 알 수 없음). receiver-updater-cli list로 확인하세요</translation>
    </message>
    <message>
        <source>verified and started, but the receiver did not come back in normal mode within %1 s: unplug it, plug it in again and check it with receiver-updater-cli list</source>
        <extracomment>The command line: the result when the receiver did not come back. %1 is a number of seconds. Keep receiver-updater-cli list: it is a command.</extracomment>
        <translation>검증되어 시작되었지만 수신기가 %1초 안에 일반 모드로 돌아오지 않았습니다. 뽑았다가 다시 꽂은 다음 receiver-updater-cli list로 확인하세요</translation>
    </message>
    <message>
        <source>came back in boot-loader mode: the application did not start</source>
        <extracomment>The command line: why an update failed. The receiver was written and verified, started its new program, and fell back into boot-loader mode. &quot;The application&quot; is the receiver&apos;s own program.</extracomment>
        <translation>부트로더 모드로 돌아왔습니다. 애플리케이션이 시작되지 않았습니다</translation>
    </message>
    <message>
        <source>came back in boot-loader mode: the application did not start; it is not updated again until it has been unplugged</source>
        <extracomment>The command line with --watch: why an update failed, and that the same receiver is left alone until it is pulled out. &quot;The application&quot; is the receiver&apos;s own program.</extracomment>
        <translation>부트로더 모드로 돌아왔습니다. 애플리케이션이 시작되지 않았습니다. 뽑을 때까지 다시 업데이트되지 않습니다</translation>
    </message>
    <message>
        <source>interrupted after programming was verified; the application may have started: check it with receiver-updater-cli list</source>
        <extracomment>The command line: why an update stopped (Ctrl-C) just as the receiver was told to start its new program; whether it got that is not known. Keep receiver-updater-cli list: it is a command.</extracomment>
        <translation>플래시 기록이 검증된 후 중단되었습니다. 애플리케이션이 시작되었을 수 있습니다. receiver-updater-cli list로 확인하세요</translation>
    </message>
    <message>
        <source>the update ended unexpectedly (%1) after programming was verified; the application may have started: check it with receiver-updater-cli list</source>
        <extracomment>The command line: why an update failed, just as the receiver was told to start its new program; whether it got that is not known. %1 is the error. Keep receiver-updater-cli list: it is a command.</extracomment>
        <translation>플래시 기록이 검증된 후 업데이트가 예기치 않게 끝났습니다(%1). 애플리케이션이 시작되었을 수 있습니다. receiver-updater-cli list로 확인하세요</translation>
    </message>
</context>
</TS>

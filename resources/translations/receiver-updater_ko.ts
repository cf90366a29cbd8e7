<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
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
        <translation>&lt;hl&gt;리셋 버튼&lt;/hl&gt; (밑면)</translation>
    </message>
    <message>
        <source>Ready to update firmware</source>
        <extracomment>Caption of the ready screen, above the Update button.</extracomment>
        <translation>펌웨어를 업데이트할 준비가 되었습니다</translation>
    </message>
    <message>
        <source>Updating. Do not remove the receiver.</source>
        <extracomment>Caption during the update, on a small plate under the progress bar.</extracomment>
        <translation>업데이트 중입니다. 수신기를 분리하지 마세요.</translation>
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
</context>
<context>
    <name>UpdaterWindow</name>
    <message>
        <source>Update</source>
        <extracomment>The button that starts the update; a small button, keep it short.</extracomment>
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
        <translation>업데이트 중입니다. 수신기를 분리하지 마세요.</translation>
    </message>
    <message>
        <source>Update successful</source>
        <extracomment>Read by screen readers on the success screen.</extracomment>
        <translation>업데이트 성공</translation>
    </message>
    <message>
        <source>Update failed</source>
        <extracomment>Read by screen readers on the failure screen.</extracomment>
        <translation>업데이트 실패</translation>
    </message>
    <message>
        <source>Nothing was written: this is the demonstration image, which is never written to a real receiver. Drop the receiver&apos;s firmware file (.hex) on the window, or start receiver-updater with --firmware FILE.hex.</source>
        <extracomment>Message box. Keep receiver-updater, --firmware and FILE.hex as they are: they are typed on the command line.</extracomment>
        <translation>아무것도 기록되지 않았습니다. 이것은 데모 이미지이며 실제 수신기에는 기록되지 않습니다. 수신기의 펌웨어 파일(.hex)을 창에 끌어다 놓거나 receiver-updater를 --firmware FILE.hex 옵션으로 실행하세요.</translation>
    </message>
    <message>
        <source>The next update writes this firmware file:

%1

%2 bytes from address 0x%3, checksum 0x%4.</source>
        <extracomment>Message box. %1 is the file&apos;s path, %2 its size in bytes, %3 the start address and %4 the checksum in hexadecimal.</extracomment>
        <translation>다음 업데이트에서 이 펌웨어 파일을 기록합니다:

%1

주소 0x%3부터 %2바이트, 체크섬 0x%4.</translation>
    </message>
    <message>
        <source>This file cannot be written; the firmware stays as it was.

%1</source>
        <extracomment>Message box after a file was dropped on the window. %1 says why.</extracomment>
        <translation>이 파일은 기록할 수 없습니다. 펌웨어는 그대로 유지됩니다.

%1</translation>
    </message>
</context>
</TS>

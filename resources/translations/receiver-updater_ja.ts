<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>Pictures</name>
    <message>
        <source>Firmware Update</source>
        <extracomment>The title at the top left of every screen.</extracomment>
        <translation>ファームウェア更新</translation>
    </message>
    <message>
        <source>Press and hold the &lt;hl&gt;Reset&lt;/hl&gt; button &lt;thin&gt;(underside)&lt;/thin&gt;
while plugging it into a USB port</source>
        <extracomment>Under the drawing of the receiver and the PC, two lines at most. &quot;Reset&quot; is the button&apos;s name; &quot;it&quot; is the receiver.</extracomment>
        <translation>&lt;hl&gt;リセット&lt;/hl&gt;ボタン&lt;thin&gt;（底面）&lt;/thin&gt;を押したまま、
USBポートに差し込んでください</translation>
    </message>
    <message>
        <source>&lt;hl&gt;Reset button&lt;/hl&gt; (underside)</source>
        <extracomment>A label under the receiver, pointing at the button.</extracomment>
        <translation>&lt;hl&gt;リセットボタン&lt;/hl&gt;（底面）</translation>
    </message>
    <message>
        <source>Ready to update firmware</source>
        <extracomment>Caption of the ready screen, above the Update button.</extracomment>
        <translation>ファームウェアを更新する準備ができました</translation>
    </message>
    <message>
        <source>Updating. Do not remove the receiver.</source>
        <extracomment>Caption during the update, on a small plate under the progress bar.</extracomment>
        <translation>更新中です。レシーバーを取り外さないでください。</translation>
    </message>
    <message>
        <source>Update successful</source>
        <extracomment>Caption of the success screen.</extracomment>
        <translation>更新に成功しました</translation>
    </message>
    <message>
        <source>Update failed</source>
        <extracomment>Caption of the failure screen.</extracomment>
        <translation>更新に失敗しました</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>receiver-updater: firmware</source>
        <extracomment>Title of the message boxes about the firmware file. Keep receiver-updater, the program&apos;s name.</extracomment>
        <translation>receiver-updater: ファームウェア</translation>
    </message>
    <message>
        <source>The receiver&apos;s firmware file</source>
        <extracomment>Title of the file dialog.</extracomment>
        <translation>レシーバーのファームウェアファイル</translation>
    </message>
    <message>
        <source>Intel HEX firmware (*.hex)</source>
        <extracomment>File type in the file dialog. Keep (*.hex) as it is: the dialog reads the pattern from it.</extracomment>
        <translation>Intel HEX ファームウェア (*.hex)</translation>
    </message>
</context>
<context>
    <name>StartupFirmware</name>
    <message>
        <source>This receiver-updater carries a demonstration image, not the receiver&apos;s firmware: writing it to a real receiver would leave the receiver without a working application. Choose the receiver&apos;s firmware file (Intel HEX, .hex), or start receiver-updater with --firmware FILE.hex.</source>
        <extracomment>Message box before the file dialog. Keep receiver-updater, --firmware and FILE.hex as they are.</extracomment>
        <translation>この receiver-updater に含まれているのはデモ用イメージで、レシーバーのファームウェアではありません。実際のレシーバーに書き込むと、レシーバーは動作するアプリケーションを失います。レシーバーのファームウェアファイル（Intel HEX、.hex）を選択するか、receiver-updater を --firmware FILE.hex を付けて起動してください。</translation>
    </message>
    <message>
        <source>This firmware file cannot be written; nothing was written.

%1</source>
        <extracomment>Message box at start-up. %1 says why.</extracomment>
        <translation>このファームウェアファイルは書き込めません。何も書き込まれていません。

%1</translation>
    </message>
    <message>
        <source>This firmware file cannot be written.

%1</source>
        <extracomment>Message box after a file was chosen in the file dialog. %1 says why.</extracomment>
        <translation>このファームウェアファイルは書き込めません。

%1</translation>
    </message>
</context>
<context>
    <name>UpdaterApplication</name>
    <message>
        <source>Something went wrong inside receiver-updater: %1

If an update was under way it has ended as a failure, and the receiver stays in boot-loader mode: unplug it, plug it in again while holding its reset button, and press &quot;Update&quot; to try again.</source>
        <extracomment>Message box after an unexpected error. %1 is the error. &quot;Update&quot; is the button&apos;s name: use its translation.</extracomment>
        <translation>receiver-updater の内部で問題が発生しました: %1

更新中だった場合、更新は失敗として終了し、レシーバーはブートローダーモードのままです。レシーバーを取り外し、リセットボタンを押したまま差し込み直してから、「更新」を押してもう一度お試しください。</translation>
    </message>
    <message>
        <source>an unknown error</source>
        <extracomment>Stands for %1 in the message above when the error has no description.</extracomment>
        <translation>不明なエラー</translation>
    </message>
</context>
<context>
    <name>UpdaterWindow</name>
    <message>
        <source>Update</source>
        <extracomment>The button that starts the update; a small button, keep it short.</extracomment>
        <translation>更新</translation>
    </message>
    <message>
        <source>Press and hold the reset button on the underside of the receiver while you plug it into a USB port</source>
        <extracomment>Read by screen readers for the plug-in guide.</extracomment>
        <translation>レシーバー底面のリセットボタンを押したまま、USBポートに差し込んでください</translation>
    </message>
    <message>
        <source>Updating. Do not remove the receiver.</source>
        <extracomment>Read by screen readers while the update runs.</extracomment>
        <translation>更新中です。レシーバーを取り外さないでください。</translation>
    </message>
    <message>
        <source>Update successful</source>
        <extracomment>Read by screen readers on the success screen.</extracomment>
        <translation>更新に成功しました</translation>
    </message>
    <message>
        <source>Update failed</source>
        <extracomment>Read by screen readers on the failure screen.</extracomment>
        <translation>更新に失敗しました</translation>
    </message>
    <message>
        <source>Nothing was written: this is the demonstration image, which is never written to a real receiver. Drop the receiver&apos;s firmware file (.hex) on the window, or start receiver-updater with --firmware FILE.hex.</source>
        <extracomment>Message box. Keep receiver-updater, --firmware and FILE.hex as they are: they are typed on the command line.</extracomment>
        <translation>何も書き込まれていません。これはデモ用イメージで、実際のレシーバーには書き込まれません。レシーバーのファームウェアファイル（.hex）をウィンドウにドロップするか、receiver-updater を --firmware FILE.hex を付けて起動してください。</translation>
    </message>
    <message>
        <source>The next update writes this firmware file:

%1

%2 bytes from address 0x%3, checksum 0x%4.</source>
        <extracomment>Message box. %1 is the file&apos;s path, %2 its size in bytes, %3 the start address and %4 the checksum in hexadecimal.</extracomment>
        <translation>次回の更新では、このファームウェアファイルを書き込みます:

%1

アドレス 0x%3 から %2 バイト、チェックサム 0x%4。</translation>
    </message>
    <message>
        <source>This file cannot be written; the firmware stays as it was.

%1</source>
        <extracomment>Message box after a file was dropped on the window. %1 says why.</extracomment>
        <translation>このファイルは書き込めません。ファームウェアは変更されません。

%1</translation>
    </message>
</context>
</TS>

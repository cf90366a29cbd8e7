<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>Pictures</name>
    <message>
        <source>Firmware Update</source>
        <extracomment>The title at the top left of every screen.</extracomment>
        <translation>韌體更新</translation>
    </message>
    <message>
        <source>Press and hold the &lt;hl&gt;Reset&lt;/hl&gt; button &lt;thin&gt;(underside)&lt;/thin&gt;
while plugging it into a USB port</source>
        <extracomment>Under the drawing of the receiver and the PC, two lines at most. &quot;Reset&quot; is the button&apos;s name; &quot;it&quot; is the receiver.</extracomment>
        <translation>按住&lt;hl&gt;重設&lt;/hl&gt;按鈕&lt;thin&gt;（底部）&lt;/thin&gt;，
同時將接收器插入 USB 連接埠</translation>
    </message>
    <message>
        <source>&lt;hl&gt;Reset button&lt;/hl&gt; (underside)</source>
        <extracomment>A label under the receiver, pointing at the button.</extracomment>
        <translation>&lt;hl&gt;重設按鈕&lt;/hl&gt;（底部）</translation>
    </message>
    <message>
        <source>Ready to update firmware</source>
        <extracomment>Caption of the ready screen, above the Update button.</extracomment>
        <translation>已準備好更新韌體</translation>
    </message>
    <message>
        <source>Updating. Do not remove the receiver.</source>
        <extracomment>Caption during the update, on a small plate under the progress bar.</extracomment>
        <translation>正在更新。請勿拔除接收器。</translation>
    </message>
    <message>
        <source>Update successful</source>
        <extracomment>Caption of the success screen.</extracomment>
        <translation>更新成功</translation>
    </message>
    <message>
        <source>Update failed</source>
        <extracomment>Caption of the failure screen.</extracomment>
        <translation>更新失敗</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>receiver-updater: firmware</source>
        <extracomment>Title of the message boxes about the firmware file. Keep receiver-updater, the program&apos;s name.</extracomment>
        <translation>receiver-updater：韌體</translation>
    </message>
    <message>
        <source>The receiver&apos;s firmware file</source>
        <extracomment>Title of the file dialog.</extracomment>
        <translation>接收器的韌體檔案</translation>
    </message>
    <message>
        <source>Intel HEX firmware (*.hex)</source>
        <extracomment>File type in the file dialog. Keep (*.hex) as it is: the dialog reads the pattern from it.</extracomment>
        <translation>Intel HEX 韌體 (*.hex)</translation>
    </message>
</context>
<context>
    <name>StartupFirmware</name>
    <message>
        <source>This receiver-updater carries a demonstration image, not the receiver&apos;s firmware: writing it to a real receiver would leave the receiver without a working application. Choose the receiver&apos;s firmware file (Intel HEX, .hex), or start receiver-updater with --firmware FILE.hex.</source>
        <extracomment>Message box before the file dialog. Keep receiver-updater, --firmware and FILE.hex as they are.</extracomment>
        <translation>此 receiver-updater 內含的是示範映像，而非接收器的韌體：將其寫入真正的接收器會使接收器失去可用的應用程式。請選擇接收器的韌體檔案（Intel HEX，.hex），或以 --firmware FILE.hex 啟動 receiver-updater。</translation>
    </message>
    <message>
        <source>This firmware file cannot be written; nothing was written.

%1</source>
        <extracomment>Message box at start-up. %1 says why.</extracomment>
        <translation>無法寫入此韌體檔案；未寫入任何內容。

%1</translation>
    </message>
    <message>
        <source>This firmware file cannot be written.

%1</source>
        <extracomment>Message box after a file was chosen in the file dialog. %1 says why.</extracomment>
        <translation>無法寫入此韌體檔案。

%1</translation>
    </message>
</context>
<context>
    <name>UpdaterApplication</name>
    <message>
        <source>Something went wrong inside receiver-updater: %1

If an update was under way it has ended as a failure, and the receiver stays in boot-loader mode: unplug it, plug it in again while holding its reset button, and press &quot;Update&quot; to try again.</source>
        <extracomment>Message box after an unexpected error. %1 is the error. &quot;Update&quot; is the button&apos;s name: use its translation.</extracomment>
        <translation>receiver-updater 內部發生錯誤：%1

如果更新正在進行，它已以失敗告終，接收器仍處於開機載入程式模式：請拔除接收器，按住其重設按鈕重新插入，然後按「更新」重試。</translation>
    </message>
    <message>
        <source>an unknown error</source>
        <extracomment>Stands for %1 in the message above when the error has no description.</extracomment>
        <translation>未知錯誤</translation>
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
        <translation>按住接收器底部的重設按鈕，同時將接收器插入 USB 連接埠</translation>
    </message>
    <message>
        <source>Updating. Do not remove the receiver.</source>
        <extracomment>Read by screen readers while the update runs.</extracomment>
        <translation>正在更新。請勿拔除接收器。</translation>
    </message>
    <message>
        <source>Update successful</source>
        <extracomment>Read by screen readers on the success screen.</extracomment>
        <translation>更新成功</translation>
    </message>
    <message>
        <source>Update failed</source>
        <extracomment>Read by screen readers on the failure screen.</extracomment>
        <translation>更新失敗</translation>
    </message>
    <message>
        <source>Nothing was written: this is the demonstration image, which is never written to a real receiver. Drop the receiver&apos;s firmware file (.hex) on the window, or start receiver-updater with --firmware FILE.hex.</source>
        <extracomment>Message box. Keep receiver-updater, --firmware and FILE.hex as they are: they are typed on the command line.</extracomment>
        <translation>未寫入任何內容：這是示範映像，永遠不會寫入真正的接收器。請將接收器的韌體檔案（.hex）拖放到視窗上，或以 --firmware FILE.hex 啟動 receiver-updater。</translation>
    </message>
    <message>
        <source>The next update writes this firmware file:

%1

%2 bytes from address 0x%3, checksum 0x%4.</source>
        <extracomment>Message box. %1 is the file&apos;s path, %2 its size in bytes, %3 the start address and %4 the checksum in hexadecimal.</extracomment>
        <translation>下次更新將寫入此韌體檔案：

%1

從位址 0x%3 開始共 %2 位元組，總和檢查碼 0x%4。</translation>
    </message>
    <message>
        <source>This file cannot be written; the firmware stays as it was.

%1</source>
        <extracomment>Message box after a file was dropped on the window. %1 says why.</extracomment>
        <translation>無法寫入此檔案；韌體維持不變。

%1</translation>
    </message>
</context>
</TS>

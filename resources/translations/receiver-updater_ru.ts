<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Pictures</name>
    <message>
        <source>Firmware Update</source>
        <extracomment>The title at the top left of every screen.</extracomment>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>Press and hold the &lt;hl&gt;Reset&lt;/hl&gt; button &lt;thin&gt;(underside)&lt;/thin&gt;
while plugging it into a USB port</source>
        <extracomment>Under the drawing of the receiver and the PC, two lines at most. &quot;Reset&quot; is the button&apos;s name; &quot;it&quot; is the receiver.</extracomment>
        <translation>Удерживая кнопку &lt;hl&gt;Reset&lt;/hl&gt; &lt;thin&gt;(снизу)&lt;/thin&gt;,
вставьте приёмник в USB-порт</translation>
    </message>
    <message>
        <source>&lt;hl&gt;Reset button&lt;/hl&gt; (underside)</source>
        <extracomment>A label under the receiver, pointing at the button.</extracomment>
        <translation>&lt;hl&gt;Кнопка Reset&lt;/hl&gt; (снизу)</translation>
    </message>
    <message>
        <source>Ready to update firmware</source>
        <extracomment>Caption of the ready screen, above the Update button.</extracomment>
        <translation>Всё готово к обновлению прошивки</translation>
    </message>
    <message>
        <source>Updating. Do not remove the receiver.</source>
        <extracomment>Caption during the update, on a small plate under the progress bar.</extracomment>
        <translation>Идёт обновление. Не извлекайте приёмник.</translation>
    </message>
    <message>
        <source>Update successful</source>
        <extracomment>Caption of the success screen.</extracomment>
        <translation>Обновление выполнено</translation>
    </message>
    <message>
        <source>Update failed</source>
        <extracomment>Caption of the failure screen.</extracomment>
        <translation>Ошибка обновления</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>receiver-updater: firmware</source>
        <extracomment>Title of the message boxes about the firmware file. Keep receiver-updater, the program&apos;s name.</extracomment>
        <translation>receiver-updater: прошивка</translation>
    </message>
    <message>
        <source>The receiver&apos;s firmware file</source>
        <extracomment>Title of the file dialog.</extracomment>
        <translation>Файл прошивки приёмника</translation>
    </message>
    <message>
        <source>Intel HEX firmware (*.hex)</source>
        <extracomment>File type in the file dialog. Keep (*.hex) as it is: the dialog reads the pattern from it.</extracomment>
        <translation>Прошивка Intel HEX (*.hex)</translation>
    </message>
</context>
<context>
    <name>StartupFirmware</name>
    <message>
        <source>This receiver-updater carries a demonstration image, not the receiver&apos;s firmware: writing it to a real receiver would leave the receiver without a working application. Choose the receiver&apos;s firmware file (Intel HEX, .hex), or start receiver-updater with --firmware FILE.hex.</source>
        <extracomment>Message box before the file dialog. Keep receiver-updater, --firmware and FILE.hex as they are.</extracomment>
        <translation>Этот receiver-updater содержит демонстрационный образ, а не прошивку приёмника: запись его в настоящий приёмник оставит приёмник без рабочей программы. Выберите файл прошивки приёмника (Intel HEX, .hex) или запустите receiver-updater с параметром --firmware FILE.hex.</translation>
    </message>
    <message>
        <source>This firmware file cannot be written; nothing was written.

%1</source>
        <extracomment>Message box at start-up. %1 says why.</extracomment>
        <translation>Этот файл прошивки нельзя записать; ничего не записано.

%1</translation>
    </message>
    <message>
        <source>This firmware file cannot be written.

%1</source>
        <extracomment>Message box after a file was chosen in the file dialog. %1 says why.</extracomment>
        <translation>Этот файл прошивки нельзя записать.

%1</translation>
    </message>
</context>
<context>
    <name>UpdaterApplication</name>
    <message>
        <source>Something went wrong inside receiver-updater: %1

If an update was under way it has ended as a failure, and the receiver stays in boot-loader mode: unplug it, plug it in again while holding its reset button, and press &quot;Update&quot; to try again.</source>
        <extracomment>Message box after an unexpected error. %1 is the error. &quot;Update&quot; is the button&apos;s name: use its translation.</extracomment>
        <translation>Внутри receiver-updater произошла ошибка: %1

Если шло обновление, оно завершилось неудачей, и приёмник остаётся в режиме загрузчика: извлеките его, вставьте снова, удерживая кнопку Reset, и нажмите «Обновить», чтобы повторить попытку.</translation>
    </message>
    <message>
        <source>an unknown error</source>
        <extracomment>Stands for %1 in the message above when the error has no description.</extracomment>
        <translation>неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>UpdaterWindow</name>
    <message>
        <source>Update</source>
        <extracomment>The button that starts the update; a small button, keep it short.</extracomment>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Press and hold the reset button on the underside of the receiver while you plug it into a USB port</source>
        <extracomment>Read by screen readers for the plug-in guide.</extracomment>
        <translation>Удерживая кнопку Reset на нижней стороне приёмника, вставьте его в USB-порт</translation>
    </message>
    <message>
        <source>Updating. Do not remove the receiver.</source>
        <extracomment>Read by screen readers while the update runs.</extracomment>
        <translation>Идёт обновление. Не извлекайте приёмник.</translation>
    </message>
    <message>
        <source>Update successful</source>
        <extracomment>Read by screen readers on the success screen.</extracomment>
        <translation>Обновление выполнено</translation>
    </message>
    <message>
        <source>Update failed</source>
        <extracomment>Read by screen readers on the failure screen.</extracomment>
        <translation>Ошибка обновления</translation>
    </message>
    <message>
        <source>Nothing was written: this is the demonstration image, which is never written to a real receiver. Drop the receiver&apos;s firmware file (.hex) on the window, or start receiver-updater with --firmware FILE.hex.</source>
        <extracomment>Message box. Keep receiver-updater, --firmware and FILE.hex as they are: they are typed on the command line.</extracomment>
        <translation>Ничего не записано: это демонстрационный образ, который никогда не записывается в настоящий приёмник. Перетащите файл прошивки приёмника (.hex) в окно или запустите receiver-updater с параметром --firmware FILE.hex.</translation>
    </message>
    <message>
        <source>The next update writes this firmware file:

%1

%2 bytes from address 0x%3, checksum 0x%4.</source>
        <extracomment>Message box. %1 is the file&apos;s path, %2 its size in bytes, %3 the start address and %4 the checksum in hexadecimal.</extracomment>
        <translation>При следующем обновлении будет записан этот файл прошивки:

%1

%2 байт с адреса 0x%3, контрольная сумма 0x%4.</translation>
    </message>
    <message>
        <source>This file cannot be written; the firmware stays as it was.

%1</source>
        <extracomment>Message box after a file was dropped on the window. %1 says why.</extracomment>
        <translation>Этот файл нельзя записать; прошивка остаётся прежней.

%1</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Pictures</name>
    <message>
        <source>Firmware Update</source>
        <extracomment>The title at the top left of every screen.</extracomment>
        <translation>Mise à jour du firmware</translation>
    </message>
    <message>
        <source>Press and hold the &lt;hl&gt;Reset&lt;/hl&gt; button &lt;thin&gt;(underside)&lt;/thin&gt;
while plugging it into a USB port</source>
        <extracomment>Under the drawing of the receiver and the PC, two lines at most. &quot;Reset&quot; is the button&apos;s name; &quot;it&quot; is the receiver.</extracomment>
        <translation>Maintenez le bouton &lt;hl&gt;Reset&lt;/hl&gt; &lt;thin&gt;(dessous)&lt;/thin&gt; enfoncé
pendant que vous le branchez sur un port USB</translation>
    </message>
    <message>
        <source>&lt;hl&gt;Reset button&lt;/hl&gt; (underside)</source>
        <extracomment>A label under the receiver, pointing at the button.</extracomment>
        <translation>&lt;hl&gt;Bouton Reset&lt;/hl&gt; (dessous)</translation>
    </message>
    <message>
        <source>Ready to update firmware</source>
        <extracomment>Caption of the ready screen, above the Update button.</extracomment>
        <translation>Prêt pour la mise à jour du firmware</translation>
    </message>
    <message>
        <source>Updating. Do not remove the receiver.</source>
        <extracomment>Caption during the update, on a small plate under the progress bar.</extracomment>
        <translation>Mise à jour en cours. Ne retirez pas le récepteur.</translation>
    </message>
    <message>
        <source>Update successful</source>
        <extracomment>Caption of the success screen.</extracomment>
        <translation>Mise à jour réussie</translation>
    </message>
    <message>
        <source>Update failed</source>
        <extracomment>Caption of the failure screen.</extracomment>
        <translation>Échec de la mise à jour</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>receiver-updater: firmware</source>
        <extracomment>Title of the message boxes about the firmware file. Keep receiver-updater, the program&apos;s name.</extracomment>
        <translation>receiver-updater : firmware</translation>
    </message>
    <message>
        <source>The receiver&apos;s firmware file</source>
        <extracomment>Title of the file dialog.</extracomment>
        <translation>Le fichier de firmware du récepteur</translation>
    </message>
    <message>
        <source>Intel HEX firmware (*.hex)</source>
        <extracomment>File type in the file dialog. Keep (*.hex) as it is: the dialog reads the pattern from it.</extracomment>
        <translation>Firmware Intel HEX (*.hex)</translation>
    </message>
</context>
<context>
    <name>StartupFirmware</name>
    <message>
        <source>This receiver-updater carries a demonstration image, not the receiver&apos;s firmware: writing it to a real receiver would leave the receiver without a working application. Choose the receiver&apos;s firmware file (Intel HEX, .hex), or start receiver-updater with --firmware FILE.hex.</source>
        <extracomment>Message box before the file dialog. Keep receiver-updater, --firmware and FILE.hex as they are.</extracomment>
        <translation>Ce receiver-updater contient une image de démonstration, pas le firmware du récepteur : l&apos;écrire sur un vrai récepteur le laisserait sans application fonctionnelle. Choisissez le fichier de firmware du récepteur (Intel HEX, .hex), ou lancez receiver-updater avec --firmware FILE.hex.</translation>
    </message>
    <message>
        <source>This firmware file cannot be written; nothing was written.

%1</source>
        <extracomment>Message box at start-up. %1 says why.</extracomment>
        <translation>Ce fichier de firmware ne peut pas être écrit ; rien n&apos;a été écrit.

%1</translation>
    </message>
    <message>
        <source>This firmware file cannot be written.

%1</source>
        <extracomment>Message box after a file was chosen in the file dialog. %1 says why.</extracomment>
        <translation>Ce fichier de firmware ne peut pas être écrit.

%1</translation>
    </message>
</context>
<context>
    <name>UpdaterApplication</name>
    <message>
        <source>Something went wrong inside receiver-updater: %1

If an update was under way it has ended as a failure, and the receiver stays in boot-loader mode: unplug it, plug it in again while holding its reset button, and press &quot;Update&quot; to try again.</source>
        <extracomment>Message box after an unexpected error. %1 is the error. &quot;Update&quot; is the button&apos;s name: use its translation.</extracomment>
        <translation>Une erreur s&apos;est produite dans receiver-updater : %1

Si une mise à jour était en cours, elle a échoué et le récepteur reste en mode chargeur d&apos;amorçage : débranchez-le, rebranchez-le en maintenant son bouton Reset enfoncé, puis cliquez sur « Mettre à jour » pour réessayer.</translation>
    </message>
    <message>
        <source>an unknown error</source>
        <extracomment>Stands for %1 in the message above when the error has no description.</extracomment>
        <translation>une erreur inconnue</translation>
    </message>
</context>
<context>
    <name>UpdaterWindow</name>
    <message>
        <source>Update</source>
        <extracomment>The button that starts the update; a small button, keep it short.</extracomment>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Press and hold the reset button on the underside of the receiver while you plug it into a USB port</source>
        <extracomment>Read by screen readers for the plug-in guide.</extracomment>
        <translation>Maintenez enfoncé le bouton Reset situé sous le récepteur pendant que vous le branchez sur un port USB</translation>
    </message>
    <message>
        <source>Updating. Do not remove the receiver.</source>
        <extracomment>Read by screen readers while the update runs.</extracomment>
        <translation>Mise à jour en cours. Ne retirez pas le récepteur.</translation>
    </message>
    <message>
        <source>Update successful</source>
        <extracomment>Read by screen readers on the success screen.</extracomment>
        <translation>Mise à jour réussie</translation>
    </message>
    <message>
        <source>Update failed</source>
        <extracomment>Read by screen readers on the failure screen.</extracomment>
        <translation>Échec de la mise à jour</translation>
    </message>
    <message>
        <source>Nothing was written: this is the demonstration image, which is never written to a real receiver. Drop the receiver&apos;s firmware file (.hex) on the window, or start receiver-updater with --firmware FILE.hex.</source>
        <extracomment>Message box. Keep receiver-updater, --firmware and FILE.hex as they are: they are typed on the command line.</extracomment>
        <translation>Rien n&apos;a été écrit : ceci est l&apos;image de démonstration, qui n&apos;est jamais écrite sur un vrai récepteur. Déposez le fichier de firmware du récepteur (.hex) sur la fenêtre, ou lancez receiver-updater avec --firmware FILE.hex.</translation>
    </message>
    <message>
        <source>The next update writes this firmware file:

%1

%2 bytes from address 0x%3, checksum 0x%4.</source>
        <extracomment>Message box. %1 is the file&apos;s path, %2 its size in bytes, %3 the start address and %4 the checksum in hexadecimal.</extracomment>
        <translation>La prochaine mise à jour écrira ce fichier de firmware :

%1

%2 octets à partir de l&apos;adresse 0x%3, somme de contrôle 0x%4.</translation>
    </message>
    <message>
        <source>This file cannot be written; the firmware stays as it was.

%1</source>
        <extracomment>Message box after a file was dropped on the window. %1 says why.</extracomment>
        <translation>Ce fichier ne peut pas être écrit ; le firmware reste inchangé.

%1</translation>
    </message>
</context>
</TS>

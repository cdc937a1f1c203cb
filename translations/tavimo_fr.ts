<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Quiz</name>
    <message>
        <source>Something Other Than A Number Was Entered - The Answer Boxes Are Cleared - Please Try Again</source>
        <translation>Ce n&apos;est pas un nombre. Les cases sont vidées. Essaie encore une fois.</translation>
    </message>
    <message>
        <source>The Time Is: %1 : %2</source>
        <translation>L&apos;heure est : %1 : %2</translation>
    </message>
    <message>
        <source>Correct: %1/%2</source>
        <translation>Justes : %1/%2</translation>
    </message>
    <message>
        <source>Turn Sound Off</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>Turn Sound On</source>
        <translation>Remettre le son</translation>
    </message>
    <message>
        <source>Tavimo needs a graphical display, and none was found: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>Tavimo a besoin d&apos;un affichage graphique, mais aucun n&apos;a été trouvé : ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini.</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Submit</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Enter Time:</source>
        <translation>L&apos;heure :</translation>
    </message>
    <message>
        <source>Minute Answer Will Be Divisible by 5
Example: 2:55 But Never 2:53</source>
        <translation>Les minutes sont toujours un multiple de 5
Exemple : 2:55, mais jamais 2:53</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>Justes :</translation>
    </message>
    <message>
        <source>Switches the sounds; shortcut %1</source>
        <translation>Coupe ou remet le son ; raccourci %1</translation>
    </message>
</context>
</TS>

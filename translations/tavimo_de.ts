<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Quiz</name>
    <message>
        <source>Something Other Than A Number Was Entered - The Answer Boxes Are Cleared - Please Try Again</source>
        <translation>Das ist keine Zahl. Die Felder werden geleert. Bitte versuche es noch einmal.</translation>
    </message>
    <message>
        <source>The Time Is: %1 : %2</source>
        <translation>Die Uhrzeit ist: %1 : %2</translation>
    </message>
    <message>
        <source>Correct: %1/%2</source>
        <translation>Richtig: %1/%2</translation>
    </message>
    <message>
        <source>Turn Sound Off</source>
        <translation>Ton aus</translation>
    </message>
    <message>
        <source>Turn Sound On</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>Tavimo needs a graphical display, and none was found: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>Tavimo braucht eine grafische Anzeige, aber es wurde keine gefunden: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Submit</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Enter Time:</source>
        <translation>Uhrzeit:</translation>
    </message>
    <message>
        <source>Minute Answer Will Be Divisible by 5
Example: 2:55 But Never 2:53</source>
        <translation>Die Minuten sind immer durch 5 teilbar
Beispiel: 2:55, aber nie 2:53</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>Richtig:</translation>
    </message>
    <message>
        <source>Switches the sounds; shortcut %1</source>
        <translation>Schaltet den Ton ein und aus; Tastenkürzel %1</translation>
    </message>
</context>
</TS>

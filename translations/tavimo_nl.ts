<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Quiz</name>
    <message>
        <source>Something Other Than A Number Was Entered - The Answer Boxes Are Cleared - Please Try Again</source>
        <translation>Dat is geen getal. De vakjes zijn leeggemaakt. Probeer het nog eens.</translation>
    </message>
    <message>
        <source>The Time Is: %1 : %2</source>
        <translation>Het is: %1 : %2</translation>
    </message>
    <message>
        <source>Correct: %1/%2</source>
        <translation>Goed: %1/%2</translation>
    </message>
    <message>
        <source>Turn Sound Off</source>
        <translation>Geluid uit</translation>
    </message>
    <message>
        <source>Turn Sound On</source>
        <translation>Geluid aan</translation>
    </message>
    <message>
        <source>Tavimo needs a graphical display, and none was found: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>Tavimo heeft een grafisch scherm nodig, maar er is er geen gevonden: DISPLAY en WAYLAND_DISPLAY zijn allebei niet ingesteld.</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Submit</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Uur</translation>
    </message>
    <message>
        <source>Enter Time:</source>
        <translation>Tijd:</translation>
    </message>
    <message>
        <source>Minute Answer Will Be Divisible by 5
Example: 2:55 But Never 2:53</source>
        <translation>De minuten zijn altijd deelbaar door 5
Voorbeeld: 2:55, maar nooit 2:53</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>Goed:</translation>
    </message>
    <message>
        <source>Switches the sounds; shortcut %1</source>
        <translation>Zet het geluid uit of aan; sneltoets %1</translation>
    </message>
</context>
</TS>

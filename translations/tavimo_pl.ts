<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Quiz</name>
    <message>
        <source>Something Other Than A Number Was Entered - The Answer Boxes Are Cleared - Please Try Again</source>
        <translation>To nie jest liczba. Pola zostały wyczyszczone. Spróbuj jeszcze raz.</translation>
    </message>
    <message>
        <source>The Time Is: %1 : %2</source>
        <translation>Jest godzina: %1 : %2</translation>
    </message>
    <message>
        <source>Correct: %1/%2</source>
        <translation>Dobrze: %1/%2</translation>
    </message>
    <message>
        <source>Turn Sound Off</source>
        <translation>Wyłącz dźwięk</translation>
    </message>
    <message>
        <source>Turn Sound On</source>
        <translation>Włącz dźwięk</translation>
    </message>
    <message>
        <source>Tavimo needs a graphical display, and none was found: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>Tavimo potrzebuje ekranu graficznego, ale żadnego nie znaleziono: nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY.</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Submit</source>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuty</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>Enter Time:</source>
        <translation>Godzina:</translation>
    </message>
    <message>
        <source>Minute Answer Will Be Divisible by 5
Example: 2:55 But Never 2:53</source>
        <translation>Minuty zawsze dzielą się przez 5
Przykład: 2:55, ale nigdy 2:53</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>Dobrze:</translation>
    </message>
    <message>
        <source>Switches the sounds; shortcut %1</source>
        <translation>Włącza lub wyłącza dźwięk; skrót %1</translation>
    </message>
</context>
</TS>

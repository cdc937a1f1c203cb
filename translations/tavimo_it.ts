<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Quiz</name>
    <message>
        <source>Something Other Than A Number Was Entered - The Answer Boxes Are Cleared - Please Try Again</source>
        <translation>Questo non è un numero. Le caselle sono state svuotate. Riprova.</translation>
    </message>
    <message>
        <source>The Time Is: %1 : %2</source>
        <translation>L&apos;ora è: %1 : %2</translation>
    </message>
    <message>
        <source>Correct: %1/%2</source>
        <translation>Giuste: %1/%2</translation>
    </message>
    <message>
        <source>Turn Sound Off</source>
        <translation>Togli l&apos;audio</translation>
    </message>
    <message>
        <source>Turn Sound On</source>
        <translation>Metti l&apos;audio</translation>
    </message>
    <message>
        <source>Tavimo needs a graphical display, and none was found: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>Tavimo ha bisogno di uno schermo grafico, ma non ne è stato trovato nessuno: né DISPLAY né WAYLAND_DISPLAY sono impostati.</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Enter Time:</source>
        <translation>L&apos;ora:</translation>
    </message>
    <message>
        <source>Minute Answer Will Be Divisible by 5
Example: 2:55 But Never 2:53</source>
        <translation>I minuti sono sempre un multiplo di 5
Esempio: 2:55, ma mai 2:53</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>Giuste:</translation>
    </message>
    <message>
        <source>Switches the sounds; shortcut %1</source>
        <translation>Toglie o rimette l&apos;audio; scorciatoia %1</translation>
    </message>
</context>
</TS>

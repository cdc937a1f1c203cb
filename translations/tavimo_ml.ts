<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ml_IN">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;LTR&quot; for a language written left to right, &quot;RTL&quot; for one written right to left (Arabic, Persian). Nothing else.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <extracomment>The button that closes a message to the child. The word your platform uses for OK.</extracomment>
        <translation>ശരി</translation>
    </message>
</context>
<context>
    <name>Quiz</name>
    <message>
        <source>Something Other Than A Number Was Entered - The Answer Boxes Are Cleared - Please Try Again</source>
        <extracomment>Shown to a child of 6 to 9 in a message box when a box holds something that is not a number.</extracomment>
        <translation>ഇത് ഒരു സംഖ്യയല്ല. കള്ളികൾ ശൂന്യമാകും, വീണ്ടും&#xa0;ശ്രമിക്കൂ.</translation>
    </message>
    <message numerus="yes">
        <source>The Time Is: %1 : %2</source>
        <extracomment>The right time, shown to the child after a wrong answer. %1 is the hour (1 to 12, never padded), %2 the minutes (always two digits); write the time as your language says a clock&apos;s time. The forms are chosen by the hour, for languages whose words change with it.</extracomment>
        <translation>
            <numerusform>ശരിയായ സമയം %1:%2</numerusform>
            <numerusform>ശരിയായ സമയം %1:%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Correct: %1/%2</source>
        <extracomment>The score line: %1 right answers of %2 given. The same word as the score line&apos;s caption &quot;Correct:&quot; before the first answer.</extracomment>
        <translation>ശരി: %1/%2</translation>
    </message>
    <message>
        <source>Turn Sound Off</source>
        <extracomment>A link-style switch; it names what a click does, not how the sound is now.</extracomment>
        <translation>ശബ്ദം നിർത്തൂ</translation>
    </message>
    <message>
        <source>Turn Sound On</source>
        <extracomment>A link-style switch; it names what a click does, not how the sound is now.</extracomment>
        <translation>ശബ്ദം വയ്ക്കൂ</translation>
    </message>
    <message>
        <source>Tavimo needs a graphical display, and none was found: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <extracomment>Printed in a terminal for a grown-up when the program cannot open a window.</extracomment>
        <translation>Tavimo-യ്ക്ക് ഒരു ഗ്രാഫിക്കൽ ഡിസ്‌പ്ലേ വേണം, പക്ഷേ ഒന്നും കണ്ടെത്തിയില്ല: DISPLAY-യോ WAYLAND_DISPLAY-യോ സജ്ജമാക്കിയിട്ടില്ല.</translation>
    </message>
    <message>
        <source>Tavimo could not start. Please load the page again.</source>
        <extracomment>Shown in the web page in place of its opening picture when a file of the page could not be loaded or the quiz could not start. Read by a child of 6 to 9 and the grown-up helping: short, plain words.</extracomment>
        <translation>Tavimo തുറക്കാൻ കഴിഞ്ഞില്ല. പേജ് വീണ്ടും തുറക്കൂ.</translation>
    </message>
    <message>
        <source>The clock</source>
        <extracomment>The name of the clock picture, read out by screen readers. Only what it is, never the time it shows: the child is asked to read that.</extracomment>
        <translation>ഘടികാരം</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Submit</source>
        <extracomment>Read by screen readers for the button that checks the answer.
----------
The button a child presses to have the answer checked; keep it short, it is 146 px wide.</extracomment>
        <translation>ശരിയോ?</translation>
    </message>
    <message>
        <source>Minutes</source>
        <extracomment>Read by screen readers for the box where the minutes of the time are typed (a part of the time, not a duration).</extracomment>
        <translation>മിനിറ്റ്</translation>
    </message>
    <message>
        <source>Hour</source>
        <extracomment>Read by screen readers for the box where the hour of the time is typed (a part of the time, not a duration).</extracomment>
        <translation>മണി</translation>
    </message>
    <message>
        <source>Enter Time:</source>
        <extracomment>The question above the two answer boxes, for a child of 6 to 9: what time does the clock show?</extracomment>
        <translation>മണി എത്ര?</translation>
    </message>
    <message>
        <source>Minute Answer Will Be Divisible by 5
Example: 2:55 But Never 2:53</source>
        <extracomment>A hint for a child of 6 to 9 under the answer boxes: the minutes are always 0, 5, 10 ... 55. Two short lines, about 178 px wide each in a small font.</extracomment>
        <translation>മിനിറ്റ്: 0, 5, 10, 15…
2:55 വരാം, 2:53 വരില്ല</translation>
    </message>
    <message>
        <source>Correct:</source>
        <extracomment>The score line before the first answer; the same word as in the score line &quot;Correct: %1/%2&quot;.</extracomment>
        <translation>ശരി:</translation>
    </message>
    <message>
        <source>Switches the sounds; shortcut %1</source>
        <extracomment>Read by screen readers for the sound switch; %1 is its keyboard shortcut.</extracomment>
        <translation>ശബ്ദം ഓണാക്കുകയോ ഓഫാക്കുകയോ ചെയ്യുന്നു; കുറുക്കുവഴി %1</translation>
    </message>
</context>
</TS>

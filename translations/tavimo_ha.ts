<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ha_NG">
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
        <translation>To</translation>
    </message>
</context>
<context>
    <name>Quiz</name>
    <message>
        <source>Something Other Than A Number Was Entered - The Answer Boxes Are Cleared - Please Try Again</source>
        <extracomment>Shown to a child of 6 to 9 in a message box when a box holds something that is not a number.</extracomment>
        <translation>Wannan ba lamba ba ce. Za a goge akwatunan. Sake&#xa0;gwadawa.</translation>
    </message>
    <message numerus="yes">
        <source>The Time Is: %1 : %2</source>
        <extracomment>The right time, shown to the child after a wrong answer. %1 is the hour (1 to 12, never padded), %2 the minutes (always two digits); write the time as your language says a clock&apos;s time. The forms are chosen by the hour, for languages whose words change with it.</extracomment>
        <translation>
            <numerusform>Ƙarfe %1:%2 ne</numerusform>
            <numerusform>Ƙarfe %1:%2 ne</numerusform>
        </translation>
    </message>
    <message>
        <source>Correct: %1/%2</source>
        <extracomment>The score line: %1 right answers of %2 given. The same word as the score line&apos;s caption &quot;Correct:&quot; before the first answer.</extracomment>
        <translation>Daidai: %1/%2</translation>
    </message>
    <message>
        <source>Turn Sound Off</source>
        <extracomment>A link-style switch; it names what a click does, not how the sound is now.</extracomment>
        <translation>Kashe sauti</translation>
    </message>
    <message>
        <source>Turn Sound On</source>
        <extracomment>A link-style switch; it names what a click does, not how the sound is now.</extracomment>
        <translation>Kunna sauti</translation>
    </message>
    <message>
        <source>Tavimo needs a graphical display, and none was found: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <extracomment>Printed in a terminal for a grown-up when the program cannot open a window.</extracomment>
        <translation>Tavimo yana buƙatar allon nuni na zane, amma ba a sami ko ɗaya ba: ba a saita DISPLAY ko WAYLAND_DISPLAY ba.</translation>
    </message>
    <message>
        <source>Tavimo could not start. Please load the page again.</source>
        <extracomment>Shown in the web page in place of its opening picture when a file of the page could not be loaded or the quiz could not start. Read by a child of 6 to 9 and the grown-up helping: short, plain words.</extracomment>
        <translation>Tavimo bai iya farawa ba. Sake buɗe shafin.</translation>
    </message>
    <message>
        <source>The clock</source>
        <extracomment>The name of the clock picture, read out by screen readers. Only what it is, never the time it shows: the child is asked to read that.</extracomment>
        <translation>Agogo</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Submit</source>
        <extracomment>Read by screen readers for the button that checks the answer.
----------
The button a child presses to have the answer checked; keep it short, it is 146 px wide.</extracomment>
        <translation>Duba</translation>
    </message>
    <message>
        <source>Minutes</source>
        <extracomment>Read by screen readers for the box where the minutes of the time are typed (a part of the time, not a duration).</extracomment>
        <translation>Mintuna</translation>
    </message>
    <message>
        <source>Hour</source>
        <extracomment>Read by screen readers for the box where the hour of the time is typed (a part of the time, not a duration).</extracomment>
        <translation>Sa'a</translation>
    </message>
    <message>
        <source>Enter Time:</source>
        <extracomment>The question above the two answer boxes, for a child of 6 to 9: what time does the clock show?</extracomment>
        <translation>Ƙarfe nawa?</translation>
    </message>
    <message>
        <source>Minute Answer Will Be Divisible by 5
Example: 2:55 But Never 2:53</source>
        <extracomment>A hint for a child of 6 to 9 under the answer boxes: the minutes are always 0, 5, 10 ... 55. Two short lines, about 178 px wide each in a small font.</extracomment>
        <translation>Mintuna kullum&#xa0;0,&#xa0;5,&#xa0;10,&#xa0;15… ne
Misali:&#xa0;2:55, ba&#xa0;2:53 ba</translation>
    </message>
    <message>
        <source>Correct:</source>
        <extracomment>The score line before the first answer; the same word as in the score line &quot;Correct: %1/%2&quot;.</extracomment>
        <translation>Daidai:</translation>
    </message>
    <message>
        <source>Switches the sounds; shortcut %1</source>
        <extracomment>Read by screen readers for the sound switch; %1 is its keyboard shortcut.</extracomment>
        <translation>Yana kunna ko kashe sauti; gajeriyar hanya %1</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>Quiz</name>
    <message>
        <source>Something Other Than A Number Was Entered - The Answer Boxes Are Cleared - Please Try Again</source>
        <translation>Це не число. Поля очищено. Спробуй ще раз.</translation>
    </message>
    <message>
        <source>The Time Is: %1 : %2</source>
        <translation>Зараз: %1 : %2</translation>
    </message>
    <message>
        <source>Correct: %1/%2</source>
        <translation>Вірно: %1/%2</translation>
    </message>
    <message>
        <source>Turn Sound Off</source>
        <translation>Вимкнути звук</translation>
    </message>
    <message>
        <source>Turn Sound On</source>
        <translation>Увімкнути звук</translation>
    </message>
    <message>
        <source>Tavimo needs a graphical display, and none was found: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>Tavimo потрібен графічний екран, але його не знайдено: не задано ні DISPLAY, ні WAYLAND_DISPLAY.</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Submit</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Хвилини</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Година</translation>
    </message>
    <message>
        <source>Enter Time:</source>
        <translation>Час:</translation>
    </message>
    <message>
        <source>Minute Answer Will Be Divisible by 5
Example: 2:55 But Never 2:53</source>
        <translation>Хвилини завжди діляться на 5
Наприклад: 2:55, але не 2:53</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>Вірно:</translation>
    </message>
    <message>
        <source>Switches the sounds; shortcut %1</source>
        <translation>Вмикає і вимикає звук; клавіші %1</translation>
    </message>
</context>
</TS>

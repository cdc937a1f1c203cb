<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Quiz</name>
    <message>
        <source>Something Other Than A Number Was Entered - The Answer Boxes Are Cleared - Please Try Again</source>
        <translation>Это не число. Поля очищены. Попробуй ещё раз.</translation>
    </message>
    <message>
        <source>The Time Is: %1 : %2</source>
        <translation>Сейчас: %1 : %2</translation>
    </message>
    <message>
        <source>Correct: %1/%2</source>
        <translation>Верно: %1/%2</translation>
    </message>
    <message>
        <source>Turn Sound Off</source>
        <translation>Выключить звук</translation>
    </message>
    <message>
        <source>Turn Sound On</source>
        <translation>Включить звук</translation>
    </message>
    <message>
        <source>Tavimo needs a graphical display, and none was found: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>Tavimo нужен графический экран, но он не найден: не заданы ни DISPLAY, ни WAYLAND_DISPLAY.</translation>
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
        <translation>Минуты</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>Enter Time:</source>
        <translation>Время:</translation>
    </message>
    <message>
        <source>Minute Answer Will Be Divisible by 5
Example: 2:55 But Never 2:53</source>
        <translation>Минуты всегда делятся на 5
Например: 2:55, но не 2:53</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>Верно:</translation>
    </message>
    <message>
        <source>Switches the sounds; shortcut %1</source>
        <translation>Включает и выключает звук; клавиши %1</translation>
    </message>
</context>
</TS>

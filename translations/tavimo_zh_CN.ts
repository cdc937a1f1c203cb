<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Quiz</name>
    <message>
        <source>Something Other Than A Number Was Entered - The Answer Boxes Are Cleared - Please Try Again</source>
        <translation>这不是数字。答案框已清空，请再试一次。</translation>
    </message>
    <message>
        <source>The Time Is: %1 : %2</source>
        <translation>现在的时间是：%1 : %2</translation>
    </message>
    <message>
        <source>Correct: %1/%2</source>
        <translation>答对：%1/%2</translation>
    </message>
    <message>
        <source>Turn Sound Off</source>
        <translation>关闭声音</translation>
    </message>
    <message>
        <source>Turn Sound On</source>
        <translation>打开声音</translation>
    </message>
    <message>
        <source>Tavimo needs a graphical display, and none was found: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>Tavimo 需要图形显示，但没有找到：DISPLAY 和 WAYLAND_DISPLAY 都没有设置。</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Enter Time:</source>
        <translation>输入时间：</translation>
    </message>
    <message>
        <source>Minute Answer Will Be Divisible by 5
Example: 2:55 But Never 2:53</source>
        <translation>分钟数总是 5 的倍数
例如：2:55，但不会是 2:53</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>答对：</translation>
    </message>
    <message>
        <source>Switches the sounds; shortcut %1</source>
        <translation>打开或关闭声音；快捷键 %1</translation>
    </message>
</context>
</TS>

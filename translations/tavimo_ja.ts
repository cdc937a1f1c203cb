<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Quiz</name>
    <message>
        <source>Something Other Than A Number Was Entered - The Answer Boxes Are Cleared - Please Try Again</source>
        <translation>数字ではありません。答えの欄を空にしました。もう一度やってみてね。</translation>
    </message>
    <message>
        <source>The Time Is: %1 : %2</source>
        <translation>正しい時刻は %1 : %2 です</translation>
    </message>
    <message>
        <source>Correct: %1/%2</source>
        <translation>正解：%1/%2</translation>
    </message>
    <message>
        <source>Turn Sound Off</source>
        <translation>音を消す</translation>
    </message>
    <message>
        <source>Turn Sound On</source>
        <translation>音を出す</translation>
    </message>
    <message>
        <source>Tavimo needs a graphical display, and none was found: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>Tavimo にはグラフィカルな画面が必要ですが、見つかりません。DISPLAY も WAYLAND_DISPLAY も設定されていません。</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Submit</source>
        <translation>こたえる</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>時</translation>
    </message>
    <message>
        <source>Enter Time:</source>
        <translation>時刻：</translation>
    </message>
    <message>
        <source>Minute Answer Will Be Divisible by 5
Example: 2:55 But Never 2:53</source>
        <translation>分はいつも 5 で割り切れます
例：2:55。2:53 にはなりません</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>正解：</translation>
    </message>
    <message>
        <source>Switches the sounds; shortcut %1</source>
        <translation>音を消したり出したりします。ショートカット %1</translation>
    </message>
</context>
</TS>

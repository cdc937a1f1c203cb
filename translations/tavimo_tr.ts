<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>Quiz</name>
    <message>
        <source>Something Other Than A Number Was Entered - The Answer Boxes Are Cleared - Please Try Again</source>
        <translation>Bu bir sayı değil. Kutular temizlendi. Lütfen yeniden dene.</translation>
    </message>
    <message>
        <source>The Time Is: %1 : %2</source>
        <translation>Saat: %1 : %2</translation>
    </message>
    <message>
        <source>Correct: %1/%2</source>
        <translation>Doğru: %1/%2</translation>
    </message>
    <message>
        <source>Turn Sound Off</source>
        <translation>Sesi kapat</translation>
    </message>
    <message>
        <source>Turn Sound On</source>
        <translation>Sesi aç</translation>
    </message>
    <message>
        <source>Tavimo needs a graphical display, and none was found: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>Tavimo&apos;nun bir grafik ekrana ihtiyacı var, ancak hiçbiri bulunamadı: DISPLAY ve WAYLAND_DISPLAY ayarlı değil.</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Submit</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Dakika</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Enter Time:</source>
        <translation>Saat kaç?</translation>
    </message>
    <message>
        <source>Minute Answer Will Be Divisible by 5
Example: 2:55 But Never 2:53</source>
        <translation>Dakikalar her zaman 5&apos;in katıdır
Örnek: 2:55, ama asla 2:53</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>Doğru:</translation>
    </message>
    <message>
        <source>Switches the sounds; shortcut %1</source>
        <translation>Sesi açar ya da kapatır; kısayol %1</translation>
    </message>
</context>
</TS>

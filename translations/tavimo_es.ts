<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Quiz</name>
    <message>
        <source>Something Other Than A Number Was Entered - The Answer Boxes Are Cleared - Please Try Again</source>
        <translation>Eso no es un número. Las casillas se han vaciado. Inténtalo otra vez.</translation>
    </message>
    <message>
        <source>The Time Is: %1 : %2</source>
        <translation>La hora es: %1 : %2</translation>
    </message>
    <message>
        <source>Correct: %1/%2</source>
        <translation>Aciertos: %1/%2</translation>
    </message>
    <message>
        <source>Turn Sound Off</source>
        <translation>Quitar sonido</translation>
    </message>
    <message>
        <source>Turn Sound On</source>
        <translation>Poner sonido</translation>
    </message>
    <message>
        <source>Tavimo needs a graphical display, and none was found: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>Tavimo necesita una pantalla gráfica y no se encontró ninguna: ni DISPLAY ni WAYLAND_DISPLAY están definidas.</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Enter Time:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>Minute Answer Will Be Divisible by 5
Example: 2:55 But Never 2:53</source>
        <translation>Los minutos siempre son múltiplo de 5
Ejemplo: 2:55, pero nunca 2:53</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>Aciertos:</translation>
    </message>
    <message>
        <source>Switches the sounds; shortcut %1</source>
        <translation>Quita o pone el sonido; atajo %1</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Quiz</name>
    <message>
        <source>Something Other Than A Number Was Entered - The Answer Boxes Are Cleared - Please Try Again</source>
        <translation>Isso não é um número. As caixas foram apagadas. Tente de novo.</translation>
    </message>
    <message>
        <source>The Time Is: %1 : %2</source>
        <translation>A hora é: %1 : %2</translation>
    </message>
    <message>
        <source>Correct: %1/%2</source>
        <translation>Acertos: %1/%2</translation>
    </message>
    <message>
        <source>Turn Sound Off</source>
        <translation>Desligar som</translation>
    </message>
    <message>
        <source>Turn Sound On</source>
        <translation>Ligar som</translation>
    </message>
    <message>
        <source>Tavimo needs a graphical display, and none was found: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>O Tavimo precisa de uma tela gráfica, mas nenhuma foi encontrada: nem DISPLAY nem WAYLAND_DISPLAY estão definidas.</translation>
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
        <translation>Os minutos são sempre múltiplos de 5
Exemplo: 2:55, mas nunca 2:53</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>Acertos:</translation>
    </message>
    <message>
        <source>Switches the sounds; shortcut %1</source>
        <translation>Liga ou desliga o som; atalho %1</translation>
    </message>
</context>
</TS>

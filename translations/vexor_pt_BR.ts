<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About Vexor</source>
        <translation>Sobre o Vexor</translation>
    </message>
    <message>
        <source>&lt;b&gt;Vexor&lt;/b&gt; %1&lt;br&gt;A programmable RPN scientific calculator.</source>
        <translation>&lt;b&gt;Vexor&lt;/b&gt; %1&lt;br&gt;Uma calculadora científica programável com notação polonesa reversa (RPN).</translation>
    </message>
</context>
<context>
    <name>CalculatorStore</name>
    <message>
        <source>Your saved calculator %1 could not be restored: %2.

It was kept as %3, and a new calculator was started.</source>
        <translation>Não foi possível restaurar sua calculadora salva %1: %2.

Ela foi guardada como %3 e uma nova calculadora foi iniciada.</translation>
    </message>
    <message>
        <source>Your saved calculator could not be restored (%1), nor kept aside (%2).

A new calculator was started; it will not be saved, so that %3 stays as it is. Move that file away and start the calculator again.</source>
        <translation>Não foi possível restaurar sua calculadora salva (%1) nem guardá-la à parte (%2).

Uma nova calculadora foi iniciada; ela não será salva, para que %3 fique como está. Mova esse arquivo para outro lugar e inicie a calculadora novamente.</translation>
    </message>
    <message>
        <source>the old saved value</source>
        <translation>o valor salvo antigo</translation>
    </message>
    <message>
        <source>Calculator open elsewhere</source>
        <translation>Calculadora aberta em outro lugar</translation>
    </message>
    <message>
        <source>Vexor is already running with this calculator in another session or on another display, and this launch could not reach it.

This window shows the calculator as it was last saved. Nothing you do here is saved, so that the other window&apos;s work is kept. To go on with your calculator, use the other window, or quit it and start Vexor again here.</source>
        <translation>O Vexor já está em execução com esta calculadora em outra sessão ou em outra tela, e esta inicialização não conseguiu alcançá-lo.

Esta janela mostra a calculadora como foi salva pela última vez. Nada do que você fizer aqui será salvo, para que o trabalho da outra janela seja mantido. Para continuar com sua calculadora, use a outra janela, ou feche-a e inicie o Vexor aqui novamente.</translation>
    </message>
    <message>
        <source>Calculator not restored</source>
        <translation>Calculadora não restaurada</translation>
    </message>
    <message>
        <source>Calculator not saved</source>
        <translation>Calculadora não salva</translation>
    </message>
    <message>
        <source>The calculator could not be saved: %1

It keeps working, and it is saved again as soon as saving works; until then, what you do now would be lost when it ends.</source>
        <translation>Não foi possível salvar a calculadora: %1

Ela continua funcionando e será salva novamente assim que o salvamento funcionar; até lá, o que você fizer agora seria perdido ao fechá-la.</translation>
    </message>
</context>
<context>
    <name>CalculatorView</name>
    <message>
        <source>About Vexor</source>
        <translation>Sobre o Vexor</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Verificar atualizações…</translation>
    </message>
    <message>
        <source>Hide Vexor</source>
        <translation>Ocultar o Vexor</translation>
    </message>
    <message>
        <source>Key Click</source>
        <translation>Clique das teclas</translation>
    </message>
    <message>
        <source>Type Every Key</source>
        <translation>Todas as teclas no teclado</translation>
    </message>
    <message>
        <source>Quit Vexor</source>
        <translation>Sair do Vexor</translation>
    </message>
    <message>
        <source>Vexor menu</source>
        <translation>Menu do Vexor</translation>
    </message>
    <message>
        <source>copied %1</source>
        <translation>%1 copiado</translation>
    </message>
    <message>
        <source>nothing to copy</source>
        <translation>nada para copiar</translation>
    </message>
    <message>
        <source>pasted %1</source>
        <translation>%1 colado</translation>
    </message>
    <message>
        <source>nothing to redo</source>
        <translation>nada para refazer</translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <translation>nada para desfazer</translation>
    </message>
    <message>
        <source>redid %1</source>
        <translation>refeito: %1</translation>
    </message>
    <message>
        <source>undid %1</source>
        <translation>desfeito: %1</translation>
    </message>
    <message>
        <source>Turn the calculator over</source>
        <translation>Virar a calculadora</translation>
    </message>
    <message>
        <source>the back of the calculator; Turn over returns to the keys</source>
        <translation>a parte de trás da calculadora; Virar volta às teclas</translation>
    </message>
    <message>
        <source>the front of the calculator: the display reads %1</source>
        <translation>a frente da calculadora: o visor mostra %1</translation>
    </message>
    <message>
        <source>
gold f: %1
blue g: %2</source>
        <translation>
f dourada: %1
g azul: %2</translation>
    </message>
    <message>
        <source>
keyboard: none (Type Every Key in the menu gives it one)</source>
        <translation>
teclado: nenhuma (Todas as teclas no teclado no menu atribui uma)</translation>
    </message>
    <message>
        <source>
keyboard: %1</source>
        <translation>
teclado: %1</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
</context>
<context>
    <name>ClipboardActions</name>
    <message>
        <source>Not pasted: not a number</source>
        <translation>Não colado: não é um número</translation>
    </message>
    <message>
        <source>Not pasted: more than ten digits</source>
        <translation>Não colado: mais de dez dígitos</translation>
    </message>
    <message>
        <source>Not pasted: too large or too small</source>
        <translation>Não colado: grande ou pequeno demais</translation>
    </message>
    <message>
        <source>Not pasted: a complex number needs complex mode</source>
        <translation>Não colado: um número complexo precisa do modo complexo</translation>
    </message>
    <message>
        <source>Not pasted: not in program mode</source>
        <translation>Não colado: não no modo de programa</translation>
    </message>
    <message>
        <source>Not pasted: the calculator cannot take a number now</source>
        <translation>Não colado: a calculadora não pode receber um número agora</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Nothing copied: the display shows no number</source>
        <translation>Nada copiado: o visor não mostra nenhum número</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
</context>
<context>
    <name>DocumentRefusal</name>
    <message>
        <source>it ends early, at byte %1</source>
        <translation>ele termina antes da hora, no byte %1</translation>
    </message>
    <message>
        <source>it is damaged or another kind of file: unreadable at byte %1</source>
        <translation>ele está danificado ou é outro tipo de arquivo: ilegível no byte %1</translation>
    </message>
    <message>
        <source>it holds a zero byte, at byte %1</source>
        <translation>ele contém um byte zero, no byte %1</translation>
    </message>
    <message>
        <source>something else follows the calculator, at byte %1</source>
        <translation>há algo mais depois da calculadora, no byte %1</translation>
    </message>
    <message>
        <source>it says one thing twice (%1)</source>
        <translation>ele diz a mesma coisa duas vezes (%1)</translation>
    </message>
    <message>
        <source>it is nested deeper than any calculator file</source>
        <translation>ele tem um aninhamento mais profundo que qualquer arquivo de calculadora</translation>
    </message>
    <message>
        <source>it was saved by a newer version of Vexor, in a format this version cannot read (%1)</source>
        <translation>ele foi salvo por uma versão mais recente do Vexor, em um formato que esta versão não consegue ler (%1)</translation>
    </message>
    <message>
        <source>it holds something this version of Vexor does not know, which would be lost (%1)</source>
        <translation>ele contém algo que esta versão do Vexor não conhece e que seria perdido (%1)</translation>
    </message>
    <message>
        <source>a part is missing or has the wrong form (%1)</source>
        <translation>uma parte está faltando ou tem a forma errada (%1)</translation>
    </message>
    <message>
        <source>it describes a calculator that could not exist (%1)</source>
        <translation>ele descreve uma calculadora que não poderia existir (%1)</translation>
    </message>
</context>
<context>
    <name>FaceAccessibility</name>
    <message>
        <source>Turn over</source>
        <translation>Virar</translation>
    </message>
    <message>
        <source>Turn the calculator back to its keys</source>
        <translation>Virar a calculadora de volta para as teclas</translation>
    </message>
    <message>
        <source>Turn the calculator over to its back</source>
        <translation>Virar a calculadora para a parte de trás</translation>
    </message>
    <message>
        <source>Vexor calculator</source>
        <translation>Calculadora Vexor</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>User Guide</source>
        <translation>Guia do usuário</translation>
    </message>
    <message>
        <source>The user guide is not installed: Vexor looked for it at %1.</source>
        <translation>O guia do usuário não está instalado: o Vexor o procurou em %1.</translation>
    </message>
    <message>
        <source>No program to show web pages could be started. The user guide is at %1.</source>
        <translation>Não foi possível iniciar um programa para exibir páginas da web. O guia do usuário está em %1.</translation>
    </message>
</context>
<context>
    <name>HistoryMenu</name>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Open Calculator</source>
        <translation>Abrir calculadora</translation>
    </message>
    <message>
        <source>Import Program</source>
        <translation>Importar programa</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Desfazer: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Refazer: %1</translation>
    </message>
    <message>
        <source>Go Back Here</source>
        <translation>Voltar para aqui</translation>
    </message>
    <message>
        <source>Make Program</source>
        <translation>Criar programa</translation>
    </message>
</context>
<context>
    <name>KeyboardCard</name>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Vexor keyboard</source>
        <translation>Teclado do Vexor</translation>
    </message>
    <message>
        <source>Type Every Key is on: every key of the calculator has a computer key. Hold Ctrl to see them on the keys.</source>
        <translation>Todas as teclas no teclado está ativado: cada tecla da calculadora tem uma tecla do computador. Segure Ctrl para vê-las nas teclas.</translation>
    </message>
    <message>
        <source>The computer keys of the short map work now; turn on Type Every Key in the calculator&apos;s menu for the others. Hold Ctrl to see them on the keys.</source>
        <translation>As teclas do computador do mapa curto já funcionam; ative Todas as teclas no teclado no menu da calculadora para as demais. Segure Ctrl para vê-las nas teclas.</translation>
    </message>
    <message>
        <source>Computer keys</source>
        <translation>Teclas do computador</translation>
    </message>
    <message>
        <source>Calculator key</source>
        <translation>Tecla da calculadora</translation>
    </message>
    <message>
        <source>Computer key</source>
        <translation>Tecla do computador</translation>
    </message>
    <message>
        <source>With Type Every Key</source>
        <translation>Com Todas as teclas no teclado</translation>
    </message>
    <message>
        <source>Keyboard…</source>
        <translation>Teclado…</translation>
    </message>
</context>
<context>
    <name>ProgramFilesMenu</name>
    <message>
        <source>no such file</source>
        <translation>arquivo inexistente</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>não é possível criar a pasta %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Your calculator has not changed.</source>
        <translation>Sua calculadora não foi alterada.</translation>
    </message>
    <message>
        <source>A file already there was left as it was.</source>
        <translation>Um arquivo que já estava lá foi deixado como estava.</translation>
    </message>
    <message>
        <source>Program listings (*.txt);;All files (*)</source>
        <translation>Listagens de programas (*.txt);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Calculators (*.json);;All files (*)</source>
        <translation>Calculadoras (*.json);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Import Program</source>
        <translation>Importar programa</translation>
    </message>
    <message>
        <source>Export Program</source>
        <translation>Exportar programa</translation>
    </message>
    <message>
        <source>Open Calculator</source>
        <translation>Abrir calculadora</translation>
    </message>
    <message>
        <source>Save Calculator As</source>
        <translation>Salvar calculadora como</translation>
    </message>
    <message>
        <source>Import Program…</source>
        <translation>Importar programa…</translation>
    </message>
    <message>
        <source>Export Program…</source>
        <translation>Exportar programa…</translation>
    </message>
    <message>
        <source>Open Calculator…</source>
        <translation>Abrir calculadora…</translation>
    </message>
    <message>
        <source>Save Calculator As…</source>
        <translation>Salvar calculadora como…</translation>
    </message>
    <message>
        <source>Run Programs at Full Speed</source>
        <translation>Executar programas em velocidade máxima</translation>
    </message>
    <message>
        <source>Vexor could not finish this file action. Your calculator has not changed.</source>
        <translation>O Vexor não conseguiu concluir esta operação com o arquivo. Sua calculadora não foi alterada.</translation>
    </message>
    <message>
        <source>A program is running. Stop it with any key, then try again. Your calculator has not changed.</source>
        <translation>Um programa está em execução. Pare-o com qualquer tecla e tente novamente. Sua calculadora não foi alterada.</translation>
    </message>
    <message>
        <source>The program in %1 could not be read: %2.</source>
        <translation>Não foi possível ler o programa em %1: %2.</translation>
    </message>
    <message>
        <source>%1 is not a program listing Vexor can read: %2.</source>
        <translation>%1 não é uma listagem de programa que o Vexor consiga ler: %2.</translation>
    </message>
    <message>
        <source>The program in %1 was not imported: %2.</source>
        <translation>O programa em %1 não foi importado: %2.</translation>
    </message>
    <message>
        <source>The program was not exported to %1: %2.</source>
        <translation>O programa não foi exportado para %1: %2.</translation>
    </message>
    <message>
        <source>The calculator in %1 could not be read: %2.</source>
        <translation>Não foi possível ler a calculadora em %1: %2.</translation>
    </message>
    <message>
        <source>%1 is not a Vexor calculator: %2.</source>
        <translation>%1 não é uma calculadora do Vexor: %2.</translation>
    </message>
    <message>
        <source>The calculator was not saved as %1: %2.</source>
        <translation>A calculadora não foi salva como %1: %2.</translation>
    </message>
</context>
<context>
    <name>ProgramPanel</name>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Program memory</source>
        <translation>Memória de programa</translation>
    </message>
    <message>
        <source>Type a program line</source>
        <translation>Digite uma linha de programa</translation>
    </message>
    <message>
        <source>Type a line to insert: STO 1, 44 1, f LBL A</source>
        <translation>Digite uma linha para inserir: STO 1, 44 1, f LBL A</translation>
    </message>
    <message>
        <source>A program is running: stop it first (R/S).</source>
        <translation>Um programa está em execução: pare-o primeiro (R/S).</translation>
    </message>
    <message>
        <source>The calculator is switched off.</source>
        <translation>A calculadora está desligada.</translation>
    </message>
    <message>
        <source>Program memory is edited in program mode: press g P/R first.</source>
        <translation>A memória de programa é editada no modo de programa: pressione g P/R primeiro.</translation>
    </message>
    <message>
        <source>The display shows an error: press a key to clear it first.</source>
        <translation>O visor mostra um erro: pressione uma tecla para apagá-lo primeiro.</translation>
    </message>
    <message>
        <source>A key sequence is half keyed on the calculator: finish it first.</source>
        <translation>Há uma sequência de teclas pela metade na calculadora: termine-a primeiro.</translation>
    </message>
    <message>
        <source>A line marked u is keyed in user mode: turn USER on first (f USER).</source>
        <translation>Uma linha marcada com u é digitada no modo USER: ative USER primeiro (f USER).</translation>
    </message>
    <message>
        <source>This line cannot be keyed in user mode: turn USER off first (f USER).</source>
        <translation>Esta linha não pode ser digitada no modo USER: desative USER primeiro (f USER).</translation>
    </message>
    <message>
        <source>Line 000 cannot be deleted.</source>
        <translation>A linha 000 não pode ser excluída.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parada</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instrução</translation>
    </message>
    <message>
        <source>Goes to line %1</source>
        <translation>Vai para a linha %1</translation>
    </message>
    <message>
        <source>current line</source>
        <translation>linha atual</translation>
    </message>
    <message>
        <source>stops here</source>
        <translation>para aqui</translation>
    </message>
    <message>
        <source>label, a subroutine starts here</source>
        <translation>rótulo, uma sub-rotina começa aqui</translation>
    </message>
    <message>
        <source>goes to line %1</source>
        <translation>vai para a linha %1</translation>
    </message>
    <message>
        <source>Show Program</source>
        <translation>Mostrar programa</translation>
    </message>
</context>
<context>
    <name>RegistersWindow</name>
    <message>
        <source>Register</source>
        <translation>Registrador</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Show Registers</source>
        <translation>Mostrar registradores</translation>
    </message>
    <message>
        <source>Registers</source>
        <translation>Registradores</translation>
    </message>
    <message>
        <source>Every register of the calculator with its value; read-only, Ctrl+C copies the selected rows</source>
        <translation>Todos os registradores da calculadora com seus valores; somente leitura, Ctrl+C copia as linhas selecionadas</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>TapeListModel</name>
    <message>
        <source>Marker: %1</source>
        <translation>Marcador: %1</translation>
    </message>
</context>
<context>
    <name>TapeMenu</name>
    <message>
        <source>Show Tape</source>
        <translation>Mostrar fita</translation>
    </message>
</context>
<context>
    <name>TapeStore</name>
    <message>
        <source>it could not be opened</source>
        <translation>não foi possível abri-la</translation>
    </message>
    <message>
        <source>it is larger than any tape</source>
        <translation>ela é maior que qualquer fita</translation>
    </message>
    <message>
        <source>its lines do not hold together</source>
        <translation>suas linhas não se encaixam</translation>
    </message>
    <message>
        <source>The tape from the last session could not be read (%1). It was kept as %2, and a new tape was started.</source>
        <translation>Não foi possível ler a fita da última sessão (%1). Ela foi guardada como %2, e uma fita nova foi iniciada.</translation>
    </message>
    <message>
        <source>The tape from the last session could not be read (%1), nor moved aside; a new tape was started, and it will not be kept.</source>
        <translation>Não foi possível ler a fita da última sessão (%1), nem colocá-la de lado; uma fita nova foi iniciada, e ela não será guardada.</translation>
    </message>
</context>
<context>
    <name>TapeWindow</name>
    <message>
        <source>a matrix</source>
        <translation>uma matriz</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privado</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Fita</translation>
    </message>
    <message>
        <source>Stack at that moment</source>
        <translation>Pilha naquele momento</translation>
    </message>
    <message>
        <source>Find (Ctrl+F)</source>
        <translation>Localizar (Ctrl+F)</translation>
    </message>
    <message>
        <source>Find in the tape</source>
        <translation>Localizar na fita</translation>
    </message>
    <message>
        <source>While on, nothing is written on the tape</source>
        <translation>Enquanto ativado, nada é escrito na fita</translation>
    </message>
    <message>
        <source>Go Back Here</source>
        <translation>Voltar para aqui</translation>
    </message>
    <message>
        <source>Add Marker…</source>
        <translation>Adicionar marcador…</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Make Program…</source>
        <translation>Criar programa…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Add Marker</source>
        <translation>Adicionar marcador</translation>
    </message>
    <message>
        <source>Marker text:</source>
        <translation>Texto do marcador:</translation>
    </message>
    <message>
        <source>Make Program</source>
        <translation>Criar programa</translation>
    </message>
    <message>
        <source>Export Tape</source>
        <translation>Exportar fita</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Texto (*.txt)</translation>
    </message>
    <message>
        <source>That moment is no longer kept.</source>
        <translation>Aquele momento não está mais guardado.</translation>
    </message>
    <message>
        <source>The calculator could not be brought back to that line; nothing was changed.</source>
        <translation>Não foi possível trazer a calculadora de volta àquela linha; nada foi alterado.</translation>
    </message>
    <message>
        <source>That line left no number to enter.</source>
        <translation>Essa linha não deixou nenhum número para inserir.</translation>
    </message>
    <message>
        <source>The calculator cannot take a number now; nothing was entered.</source>
        <translation>A calculadora não pode receber um número agora; nada foi inserido.</translation>
    </message>
    <message>
        <source>Choose the lines to make into a program first.</source>
        <translation>Escolha primeiro as linhas para transformar em programa.</translation>
    </message>
    <message>
        <source>The lines were put into program memory after the current line.</source>
        <translation>As linhas foram colocadas na memória de programa depois da linha atual.</translation>
    </message>
    <message>
        <source>The calculator cannot take program lines now (a program runs, an error or a half-keyed instruction is shown); nothing was changed.</source>
        <translation>A calculadora não pode receber linhas de programa agora (um programa está em execução, ou um erro ou uma instrução digitada pela metade é exibido); nada foi alterado.</translation>
    </message>
    <message>
        <source>These lines cannot be program lines: %1. Nothing was changed.</source>
        <translation>Estas linhas não podem ser linhas de programa: %1. Nada foi alterado.</translation>
    </message>
    <message>
        <source>No line holds &quot;%1&quot;.</source>
        <translation>Nenhuma linha contém “%1”.</translation>
    </message>
    <message>
        <source>The tape was exported to %1.</source>
        <translation>A fita foi exportada para %1.</translation>
    </message>
    <message>
        <source>The tape could not be written to %1; nothing was changed there.</source>
        <translation>Não foi possível gravar a fita em %1; nada foi alterado lá.</translation>
    </message>
    <message>
        <source>Private: nothing is written on the tape until Private is turned off.</source>
        <translation>Privado: nada é escrito na fita até que Privado seja desativado.</translation>
    </message>
</context>
<context>
    <name>WindowZoom</name>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Tamanho real</translation>
    </message>
</context>
</TS>

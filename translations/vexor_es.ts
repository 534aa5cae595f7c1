<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About Vexor</source>
        <translation>Acerca de Vexor</translation>
    </message>
    <message>
        <source>&lt;b&gt;Vexor&lt;/b&gt; %1&lt;br&gt;A programmable RPN scientific calculator.</source>
        <translation>&lt;b&gt;Vexor&lt;/b&gt; %1&lt;br&gt;Una calculadora científica programable con notación polaca inversa (RPN).</translation>
    </message>
</context>
<context>
    <name>CalculatorStore</name>
    <message>
        <source>Your saved calculator %1 could not be restored: %2.

It was kept as %3, and a new calculator was started.</source>
        <translation>No se pudo restaurar su calculadora guardada %1: %2.

Se conservó como %3 y se inició una calculadora nueva.</translation>
    </message>
    <message>
        <source>Your saved calculator could not be restored (%1), nor kept aside (%2).

A new calculator was started; it will not be saved, so that %3 stays as it is. Move that file away and start the calculator again.</source>
        <translation>No se pudo restaurar su calculadora guardada (%1) ni apartarla (%2).

Se inició una calculadora nueva; no se guardará, para que %3 quede tal como está. Mueva ese archivo a otro lugar e inicie la calculadora de nuevo.</translation>
    </message>
    <message>
        <source>the old saved value</source>
        <translation>el valor guardado antiguo</translation>
    </message>
    <message>
        <source>Calculator open elsewhere</source>
        <translation>Calculadora abierta en otro lugar</translation>
    </message>
    <message>
        <source>Vexor is already running with this calculator in another session or on another display, and this launch could not reach it.

This window shows the calculator as it was last saved. Nothing you do here is saved, so that the other window&apos;s work is kept. To go on with your calculator, use the other window, or quit it and start Vexor again here.</source>
        <translation>Vexor ya se está ejecutando con esta calculadora en otra sesión o en otra pantalla, y este inicio no pudo comunicarse con él.

Esta ventana muestra la calculadora tal como se guardó por última vez. Nada de lo que haga aquí se guarda, para conservar el trabajo de la otra ventana. Para seguir con su calculadora, use la otra ventana, o ciérrela e inicie Vexor de nuevo aquí.</translation>
    </message>
    <message>
        <source>Calculator not restored</source>
        <translation>Calculadora no restaurada</translation>
    </message>
    <message>
        <source>Calculator not saved</source>
        <translation>Calculadora no guardada</translation>
    </message>
    <message>
        <source>The calculator could not be saved: %1

It keeps working, and it is saved again as soon as saving works; until then, what you do now would be lost when it ends.</source>
        <translation>No se pudo guardar la calculadora: %1

Sigue funcionando y se guardará de nuevo en cuanto el guardado funcione; hasta entonces, lo que haga ahora se perdería al cerrarla.</translation>
    </message>
</context>
<context>
    <name>CalculatorView</name>
    <message>
        <source>About Vexor</source>
        <translation>Acerca de Vexor</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Hide Vexor</source>
        <translation>Ocultar Vexor</translation>
    </message>
    <message>
        <source>Key Click</source>
        <translation>Clic de las teclas</translation>
    </message>
    <message>
        <source>Type Every Key</source>
        <translation>Todas las teclas en el teclado</translation>
    </message>
    <message>
        <source>Quit Vexor</source>
        <translation>Salir de Vexor</translation>
    </message>
    <message>
        <source>Vexor menu</source>
        <translation>Menú de Vexor</translation>
    </message>
    <message>
        <source>copied %1</source>
        <translation>%1 copiado</translation>
    </message>
    <message>
        <source>nothing to copy</source>
        <translation>nada que copiar</translation>
    </message>
    <message>
        <source>pasted %1</source>
        <translation>%1 pegado</translation>
    </message>
    <message>
        <source>nothing to redo</source>
        <translation>nada que rehacer</translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <translation>nada que deshacer</translation>
    </message>
    <message>
        <source>redid %1</source>
        <translation>rehecho: %1</translation>
    </message>
    <message>
        <source>undid %1</source>
        <translation>deshecho: %1</translation>
    </message>
    <message>
        <source>Turn the calculator over</source>
        <translation>Dar la vuelta a la calculadora</translation>
    </message>
    <message>
        <source>the back of the calculator; Turn over returns to the keys</source>
        <translation>la parte trasera de la calculadora; Dar la vuelta vuelve a las teclas</translation>
    </message>
    <message>
        <source>the front of the calculator: the display reads %1</source>
        <translation>la parte delantera de la calculadora: la pantalla muestra %1</translation>
    </message>
    <message>
        <source>
gold f: %1
blue g: %2</source>
        <translation>
f dorada: %1
g azul: %2</translation>
    </message>
    <message>
        <source>
keyboard: none (Type Every Key in the menu gives it one)</source>
        <translation>
teclado: ninguna (Todas las teclas en el teclado en el menú le asigna una)</translation>
    </message>
    <message>
        <source>
keyboard: %1</source>
        <translation>
teclado: %1</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
</context>
<context>
    <name>ClipboardActions</name>
    <message>
        <source>Not pasted: not a number</source>
        <translation>No pegado: no es un número</translation>
    </message>
    <message>
        <source>Not pasted: more than ten digits</source>
        <translation>No pegado: más de diez dígitos</translation>
    </message>
    <message>
        <source>Not pasted: too large or too small</source>
        <translation>No pegado: demasiado grande o demasiado pequeño</translation>
    </message>
    <message>
        <source>Not pasted: a complex number needs complex mode</source>
        <translation>No pegado: un número complejo necesita el modo complejo</translation>
    </message>
    <message>
        <source>Not pasted: not in program mode</source>
        <translation>No pegado: no en modo de programa</translation>
    </message>
    <message>
        <source>Not pasted: the calculator cannot take a number now</source>
        <translation>No pegado: la calculadora no puede recibir un número ahora</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Nothing copied: the display shows no number</source>
        <translation>No se copió nada: la pantalla no muestra ningún número</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
</context>
<context>
    <name>DocumentRefusal</name>
    <message>
        <source>it ends early, at byte %1</source>
        <translation>termina antes de tiempo, en el byte %1</translation>
    </message>
    <message>
        <source>it is damaged or another kind of file: unreadable at byte %1</source>
        <translation>está dañado o es otro tipo de archivo: ilegible en el byte %1</translation>
    </message>
    <message>
        <source>it holds a zero byte, at byte %1</source>
        <translation>contiene un byte cero, en el byte %1</translation>
    </message>
    <message>
        <source>something else follows the calculator, at byte %1</source>
        <translation>algo más sigue a la calculadora, en el byte %1</translation>
    </message>
    <message>
        <source>it says one thing twice (%1)</source>
        <translation>dice una misma cosa dos veces (%1)</translation>
    </message>
    <message>
        <source>it is nested deeper than any calculator file</source>
        <translation>está anidado a más profundidad que cualquier archivo de calculadora</translation>
    </message>
    <message>
        <source>it was saved by a newer version of Vexor, in a format this version cannot read (%1)</source>
        <translation>lo guardó una versión más reciente de Vexor, en un formato que esta versión no puede leer (%1)</translation>
    </message>
    <message>
        <source>it holds something this version of Vexor does not know, which would be lost (%1)</source>
        <translation>contiene algo que esta versión de Vexor no conoce y que se perdería (%1)</translation>
    </message>
    <message>
        <source>a part is missing or has the wrong form (%1)</source>
        <translation>falta una parte o tiene una forma incorrecta (%1)</translation>
    </message>
    <message>
        <source>it describes a calculator that could not exist (%1)</source>
        <translation>describe una calculadora que no podría existir (%1)</translation>
    </message>
</context>
<context>
    <name>FaceAccessibility</name>
    <message>
        <source>Turn over</source>
        <translation>Dar la vuelta</translation>
    </message>
    <message>
        <source>Turn the calculator back to its keys</source>
        <translation>Volver la calculadora al lado de las teclas</translation>
    </message>
    <message>
        <source>Turn the calculator over to its back</source>
        <translation>Dar la vuelta a la calculadora para ver su parte trasera</translation>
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
        <translation>Guía del usuario</translation>
    </message>
    <message>
        <source>The user guide is not installed: Vexor looked for it at %1.</source>
        <translation>La guía del usuario no está instalada: Vexor la buscó en %1.</translation>
    </message>
    <message>
        <source>No program to show web pages could be started. The user guide is at %1.</source>
        <translation>No se pudo iniciar ningún programa para mostrar páginas web. La guía del usuario está en %1.</translation>
    </message>
</context>
<context>
    <name>HistoryMenu</name>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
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
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Deshacer: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rehacer: %1</translation>
    </message>
    <message>
        <source>Go Back Here</source>
        <translation>Volver aquí</translation>
    </message>
    <message>
        <source>Make Program</source>
        <translation>Crear programa</translation>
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
        <translation>Teclado de Vexor</translation>
    </message>
    <message>
        <source>Type Every Key is on: every key of the calculator has a computer key. Hold Ctrl to see them on the keys.</source>
        <translation>Todas las teclas en el teclado está activado: cada tecla de la calculadora tiene una tecla del ordenador. Mantenga pulsada Ctrl para verlas en las teclas.</translation>
    </message>
    <message>
        <source>The computer keys of the short map work now; turn on Type Every Key in the calculator&apos;s menu for the others. Hold Ctrl to see them on the keys.</source>
        <translation>Las teclas del ordenador de la asignación corta ya funcionan; active Todas las teclas en el teclado en el menú de la calculadora para las demás. Mantenga pulsada Ctrl para verlas en las teclas.</translation>
    </message>
    <message>
        <source>Computer keys</source>
        <translation>Teclas del ordenador</translation>
    </message>
    <message>
        <source>Calculator key</source>
        <translation>Tecla de la calculadora</translation>
    </message>
    <message>
        <source>Computer key</source>
        <translation>Tecla del ordenador</translation>
    </message>
    <message>
        <source>With Type Every Key</source>
        <translation>Con Todas las teclas en el teclado</translation>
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
        <translation>no existe el archivo</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Your calculator has not changed.</source>
        <translation>Su calculadora no ha cambiado.</translation>
    </message>
    <message>
        <source>A file already there was left as it was.</source>
        <translation>Un archivo que ya estaba allí se dejó como estaba.</translation>
    </message>
    <message>
        <source>Program listings (*.txt);;All files (*)</source>
        <translation>Listados de programas (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Calculators (*.json);;All files (*)</source>
        <translation>Calculadoras (*.json);;Todos los archivos (*)</translation>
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
        <translation>Guardar calculadora como</translation>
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
        <translation>Guardar calculadora como…</translation>
    </message>
    <message>
        <source>Run Programs at Full Speed</source>
        <translation>Ejecutar programas a máxima velocidad</translation>
    </message>
    <message>
        <source>Vexor could not finish this file action. Your calculator has not changed.</source>
        <translation>Vexor no pudo terminar esta operación con el archivo. Su calculadora no ha cambiado.</translation>
    </message>
    <message>
        <source>A program is running. Stop it with any key, then try again. Your calculator has not changed.</source>
        <translation>Hay un programa en ejecución. Deténgalo con cualquier tecla y vuelva a intentarlo. Su calculadora no ha cambiado.</translation>
    </message>
    <message>
        <source>The program in %1 could not be read: %2.</source>
        <translation>No se pudo leer el programa de %1: %2.</translation>
    </message>
    <message>
        <source>%1 is not a program listing Vexor can read: %2.</source>
        <translation>%1 no es un listado de programa que Vexor pueda leer: %2.</translation>
    </message>
    <message>
        <source>The program in %1 was not imported: %2.</source>
        <translation>El programa de %1 no se importó: %2.</translation>
    </message>
    <message>
        <source>The program was not exported to %1: %2.</source>
        <translation>El programa no se exportó a %1: %2.</translation>
    </message>
    <message>
        <source>The calculator in %1 could not be read: %2.</source>
        <translation>No se pudo leer la calculadora de %1: %2.</translation>
    </message>
    <message>
        <source>%1 is not a Vexor calculator: %2.</source>
        <translation>%1 no es una calculadora de Vexor: %2.</translation>
    </message>
    <message>
        <source>The calculator was not saved as %1: %2.</source>
        <translation>La calculadora no se guardó como %1: %2.</translation>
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
        <translation>Memoria de programa</translation>
    </message>
    <message>
        <source>Type a program line</source>
        <translation>Escriba una línea de programa</translation>
    </message>
    <message>
        <source>Type a line to insert: STO 1, 44 1, f LBL A</source>
        <translation>Escriba una línea para insertar: STO 1, 44 1, f LBL A</translation>
    </message>
    <message>
        <source>A program is running: stop it first (R/S).</source>
        <translation>Hay un programa en ejecución: deténgalo primero (R/S).</translation>
    </message>
    <message>
        <source>The calculator is switched off.</source>
        <translation>La calculadora está apagada.</translation>
    </message>
    <message>
        <source>Program memory is edited in program mode: press g P/R first.</source>
        <translation>La memoria de programa se edita en modo de programa: pulse primero g P/R.</translation>
    </message>
    <message>
        <source>The display shows an error: press a key to clear it first.</source>
        <translation>La pantalla muestra un error: pulse primero una tecla para borrarlo.</translation>
    </message>
    <message>
        <source>A key sequence is half keyed on the calculator: finish it first.</source>
        <translation>Hay una secuencia de teclas a medio introducir en la calculadora: termínela primero.</translation>
    </message>
    <message>
        <source>A line marked u is keyed in user mode: turn USER on first (f USER).</source>
        <translation>Una línea marcada con u se introduce en modo USER: active primero USER (f USER).</translation>
    </message>
    <message>
        <source>This line cannot be keyed in user mode: turn USER off first (f USER).</source>
        <translation>Esta línea no se puede introducir en modo USER: desactive primero USER (f USER).</translation>
    </message>
    <message>
        <source>Line 000 cannot be deleted.</source>
        <translation>La línea 000 no se puede eliminar.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parada</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instrucción</translation>
    </message>
    <message>
        <source>Goes to line %1</source>
        <translation>Va a la línea %1</translation>
    </message>
    <message>
        <source>current line</source>
        <translation>línea actual</translation>
    </message>
    <message>
        <source>stops here</source>
        <translation>se detiene aquí</translation>
    </message>
    <message>
        <source>label, a subroutine starts here</source>
        <translation>etiqueta, aquí empieza una subrutina</translation>
    </message>
    <message>
        <source>goes to line %1</source>
        <translation>va a la línea %1</translation>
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
        <translation>Registro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Show Registers</source>
        <translation>Mostrar registros</translation>
    </message>
    <message>
        <source>Registers</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Every register of the calculator with its value; read-only, Ctrl+C copies the selected rows</source>
        <translation>Todos los registros de la calculadora con su valor; solo lectura, Ctrl+C copia las filas seleccionadas</translation>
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
        <translation>Mostrar cinta</translation>
    </message>
</context>
<context>
    <name>TapeStore</name>
    <message>
        <source>it could not be opened</source>
        <translation>no se pudo abrir</translation>
    </message>
    <message>
        <source>it is larger than any tape</source>
        <translation>es más grande que cualquier cinta</translation>
    </message>
    <message>
        <source>its lines do not hold together</source>
        <translation>sus líneas no concuerdan</translation>
    </message>
    <message>
        <source>The tape from the last session could not be read (%1). It was kept as %2, and a new tape was started.</source>
        <translation>No se pudo leer la cinta de la última sesión (%1). Se guardó como %2 y se empezó una cinta nueva.</translation>
    </message>
    <message>
        <source>The tape from the last session could not be read (%1), nor moved aside; a new tape was started, and it will not be kept.</source>
        <translation>No se pudo leer la cinta de la última sesión (%1) ni apartarla; se empezó una cinta nueva, y no se guardará.</translation>
    </message>
</context>
<context>
    <name>TapeWindow</name>
    <message>
        <source>a matrix</source>
        <translation>una matriz</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privado</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Cinta</translation>
    </message>
    <message>
        <source>Stack at that moment</source>
        <translation>Pila en ese momento</translation>
    </message>
    <message>
        <source>Find (Ctrl+F)</source>
        <translation>Buscar (Ctrl+F)</translation>
    </message>
    <message>
        <source>Find in the tape</source>
        <translation>Buscar en la cinta</translation>
    </message>
    <message>
        <source>While on, nothing is written on the tape</source>
        <translation>Mientras está activado, no se escribe nada en la cinta</translation>
    </message>
    <message>
        <source>Go Back Here</source>
        <translation>Volver aquí</translation>
    </message>
    <message>
        <source>Add Marker…</source>
        <translation>Añadir marcador…</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Make Program…</source>
        <translation>Crear programa…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Add Marker</source>
        <translation>Añadir marcador</translation>
    </message>
    <message>
        <source>Marker text:</source>
        <translation>Texto del marcador:</translation>
    </message>
    <message>
        <source>Make Program</source>
        <translation>Crear programa</translation>
    </message>
    <message>
        <source>Export Tape</source>
        <translation>Exportar cinta</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Texto (*.txt)</translation>
    </message>
    <message>
        <source>That moment is no longer kept.</source>
        <translation>Ese momento ya no se conserva.</translation>
    </message>
    <message>
        <source>The calculator could not be brought back to that line; nothing was changed.</source>
        <translation>No se pudo devolver la calculadora a esa línea; no se cambió nada.</translation>
    </message>
    <message>
        <source>That line left no number to enter.</source>
        <translation>Esa línea no dejó ningún número que introducir.</translation>
    </message>
    <message>
        <source>The calculator cannot take a number now; nothing was entered.</source>
        <translation>La calculadora no puede aceptar un número ahora; no se introdujo nada.</translation>
    </message>
    <message>
        <source>Choose the lines to make into a program first.</source>
        <translation>Elija primero las líneas con las que crear un programa.</translation>
    </message>
    <message>
        <source>The lines were put into program memory after the current line.</source>
        <translation>Las líneas se colocaron en la memoria de programa después de la línea actual.</translation>
    </message>
    <message>
        <source>The calculator cannot take program lines now (a program runs, an error or a half-keyed instruction is shown); nothing was changed.</source>
        <translation>La calculadora no puede aceptar líneas de programa ahora (se ejecuta un programa, se muestra un error o una instrucción a medio teclear); no se cambió nada.</translation>
    </message>
    <message>
        <source>These lines cannot be program lines: %1. Nothing was changed.</source>
        <translation>Estas líneas no pueden ser líneas de programa: %1. No se cambió nada.</translation>
    </message>
    <message>
        <source>No line holds &quot;%1&quot;.</source>
        <translation>Ninguna línea contiene «%1».</translation>
    </message>
    <message>
        <source>The tape was exported to %1.</source>
        <translation>La cinta se exportó a %1.</translation>
    </message>
    <message>
        <source>The tape could not be written to %1; nothing was changed there.</source>
        <translation>No se pudo escribir la cinta en %1; no se cambió nada allí.</translation>
    </message>
    <message>
        <source>Private: nothing is written on the tape until Private is turned off.</source>
        <translation>Privado: no se escribe nada en la cinta hasta que se desactive Privado.</translation>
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
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Tamaño real</translation>
    </message>
</context>
</TS>

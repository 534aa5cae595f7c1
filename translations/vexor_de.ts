<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About Vexor</source>
        <translation>Über Vexor</translation>
    </message>
    <message>
        <source>&lt;b&gt;Vexor&lt;/b&gt; %1&lt;br&gt;A programmable RPN scientific calculator.</source>
        <translation>&lt;b&gt;Vexor&lt;/b&gt; %1&lt;br&gt;Ein programmierbarer wissenschaftlicher UPN-Rechner.</translation>
    </message>
</context>
<context>
    <name>CalculatorStore</name>
    <message>
        <source>Your saved calculator %1 could not be restored: %2.

It was kept as %3, and a new calculator was started.</source>
        <translation>Ihr gespeicherter Rechner %1 konnte nicht wiederhergestellt werden: %2.

Er wurde als %3 aufbewahrt, und ein neuer Rechner wurde gestartet.</translation>
    </message>
    <message>
        <source>Your saved calculator could not be restored (%1), nor kept aside (%2).

A new calculator was started; it will not be saved, so that %3 stays as it is. Move that file away and start the calculator again.</source>
        <translation>Ihr gespeicherter Rechner konnte weder wiederhergestellt (%1) noch beiseitegelegt werden (%2).

Ein neuer Rechner wurde gestartet; er wird nicht gespeichert, damit %3 unverändert bleibt. Verschieben Sie diese Datei und starten Sie den Rechner erneut.</translation>
    </message>
    <message>
        <source>the old saved value</source>
        <translation>der alte gespeicherte Wert</translation>
    </message>
    <message>
        <source>Calculator open elsewhere</source>
        <translation>Rechner anderswo geöffnet</translation>
    </message>
    <message>
        <source>Vexor is already running with this calculator in another session or on another display, and this launch could not reach it.

This window shows the calculator as it was last saved. Nothing you do here is saved, so that the other window&apos;s work is kept. To go on with your calculator, use the other window, or quit it and start Vexor again here.</source>
        <translation>Vexor läuft mit diesem Rechner bereits in einer anderen Sitzung oder auf einem anderen Bildschirm, und dieser Start konnte ihn nicht erreichen.

Dieses Fenster zeigt den Rechner so, wie er zuletzt gespeichert wurde. Nichts, was Sie hier tun, wird gespeichert, damit die Arbeit im anderen Fenster erhalten bleibt. Um mit Ihrem Rechner weiterzuarbeiten, verwenden Sie das andere Fenster, oder beenden Sie es und starten Sie Vexor hier erneut.</translation>
    </message>
    <message>
        <source>Calculator not restored</source>
        <translation>Rechner nicht wiederhergestellt</translation>
    </message>
    <message>
        <source>Calculator not saved</source>
        <translation>Rechner nicht gespeichert</translation>
    </message>
    <message>
        <source>The calculator could not be saved: %1

It keeps working, and it is saved again as soon as saving works; until then, what you do now would be lost when it ends.</source>
        <translation>Der Rechner konnte nicht gespeichert werden: %1

Er arbeitet weiter und wird wieder gespeichert, sobald das Speichern funktioniert; bis dahin ginge verloren, was Sie jetzt tun, wenn er beendet wird.</translation>
    </message>
</context>
<context>
    <name>CalculatorView</name>
    <message>
        <source>About Vexor</source>
        <translation>Über Vexor</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Aktualisierungen suchen…</translation>
    </message>
    <message>
        <source>Hide Vexor</source>
        <translation>Vexor ausblenden</translation>
    </message>
    <message>
        <source>Key Click</source>
        <translation>Tastenklick</translation>
    </message>
    <message>
        <source>Type Every Key</source>
        <translation>Alle Tasten belegen</translation>
    </message>
    <message>
        <source>Quit Vexor</source>
        <translation>Vexor beenden</translation>
    </message>
    <message>
        <source>Vexor menu</source>
        <translation>Vexor-Menü</translation>
    </message>
    <message>
        <source>copied %1</source>
        <translation>%1 kopiert</translation>
    </message>
    <message>
        <source>nothing to copy</source>
        <translation>nichts zu kopieren</translation>
    </message>
    <message>
        <source>pasted %1</source>
        <translation>%1 eingefügt</translation>
    </message>
    <message>
        <source>nothing to redo</source>
        <translation>nichts zu wiederholen</translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <translation>nichts rückgängig zu machen</translation>
    </message>
    <message>
        <source>redid %1</source>
        <translation>wiederholt: %1</translation>
    </message>
    <message>
        <source>undid %1</source>
        <translation>rückgängig gemacht: %1</translation>
    </message>
    <message>
        <source>Turn the calculator over</source>
        <translation>Rechner umdrehen</translation>
    </message>
    <message>
        <source>the back of the calculator; Turn over returns to the keys</source>
        <translation>die Rückseite des Rechners; Umdrehen führt zurück zu den Tasten</translation>
    </message>
    <message>
        <source>the front of the calculator: the display reads %1</source>
        <translation>die Vorderseite des Rechners: die Anzeige zeigt %1</translation>
    </message>
    <message>
        <source>
gold f: %1
blue g: %2</source>
        <translation>
goldenes f: %1
blaues g: %2</translation>
    </message>
    <message>
        <source>
keyboard: none (Type Every Key in the menu gives it one)</source>
        <translation>
Tastatur: keine (Alle Tasten belegen im Menü gibt ihr eine)</translation>
    </message>
    <message>
        <source>
keyboard: %1</source>
        <translation>
Tastatur: %1</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
</context>
<context>
    <name>ClipboardActions</name>
    <message>
        <source>Not pasted: not a number</source>
        <translation>Nicht eingefügt: keine Zahl</translation>
    </message>
    <message>
        <source>Not pasted: more than ten digits</source>
        <translation>Nicht eingefügt: mehr als zehn Ziffern</translation>
    </message>
    <message>
        <source>Not pasted: too large or too small</source>
        <translation>Nicht eingefügt: zu groß oder zu klein</translation>
    </message>
    <message>
        <source>Not pasted: a complex number needs complex mode</source>
        <translation>Nicht eingefügt: eine komplexe Zahl braucht den Komplex-Modus</translation>
    </message>
    <message>
        <source>Not pasted: not in program mode</source>
        <translation>Nicht eingefügt: nicht im Programmiermodus</translation>
    </message>
    <message>
        <source>Not pasted: the calculator cannot take a number now</source>
        <translation>Nicht eingefügt: der Rechner kann gerade keine Zahl annehmen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Nothing copied: the display shows no number</source>
        <translation>Nichts kopiert: die Anzeige zeigt keine Zahl</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
</context>
<context>
    <name>DocumentRefusal</name>
    <message>
        <source>it ends early, at byte %1</source>
        <translation>sie endet vorzeitig, bei Byte %1</translation>
    </message>
    <message>
        <source>it is damaged or another kind of file: unreadable at byte %1</source>
        <translation>sie ist beschädigt oder eine andere Art von Datei: unlesbar ab Byte %1</translation>
    </message>
    <message>
        <source>it holds a zero byte, at byte %1</source>
        <translation>sie enthält ein Nullbyte, bei Byte %1</translation>
    </message>
    <message>
        <source>something else follows the calculator, at byte %1</source>
        <translation>auf den Rechner folgt noch etwas anderes, bei Byte %1</translation>
    </message>
    <message>
        <source>it says one thing twice (%1)</source>
        <translation>sie gibt eine Angabe doppelt an (%1)</translation>
    </message>
    <message>
        <source>it is nested deeper than any calculator file</source>
        <translation>sie ist tiefer verschachtelt als jede Rechnerdatei</translation>
    </message>
    <message>
        <source>it was saved by a newer version of Vexor, in a format this version cannot read (%1)</source>
        <translation>sie wurde von einer neueren Version von Vexor gespeichert, in einem Format, das diese Version nicht lesen kann (%1)</translation>
    </message>
    <message>
        <source>it holds something this version of Vexor does not know, which would be lost (%1)</source>
        <translation>sie enthält etwas, das diese Version von Vexor nicht kennt und das verloren ginge (%1)</translation>
    </message>
    <message>
        <source>a part is missing or has the wrong form (%1)</source>
        <translation>ein Teil fehlt oder hat die falsche Form (%1)</translation>
    </message>
    <message>
        <source>it describes a calculator that could not exist (%1)</source>
        <translation>sie beschreibt einen Rechner, den es nicht geben kann (%1)</translation>
    </message>
</context>
<context>
    <name>FaceAccessibility</name>
    <message>
        <source>Turn over</source>
        <translation>Umdrehen</translation>
    </message>
    <message>
        <source>Turn the calculator back to its keys</source>
        <translation>Rechner zurück auf die Tastenseite drehen</translation>
    </message>
    <message>
        <source>Turn the calculator over to its back</source>
        <translation>Rechner auf die Rückseite drehen</translation>
    </message>
    <message>
        <source>Vexor calculator</source>
        <translation>Vexor-Rechner</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>User Guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>The user guide is not installed: Vexor looked for it at %1.</source>
        <translation>Das Benutzerhandbuch ist nicht installiert: Vexor hat es unter %1 gesucht.</translation>
    </message>
    <message>
        <source>No program to show web pages could be started. The user guide is at %1.</source>
        <translation>Es konnte kein Programm zum Anzeigen von Webseiten gestartet werden. Das Benutzerhandbuch liegt unter %1.</translation>
    </message>
</context>
<context>
    <name>HistoryMenu</name>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Open Calculator</source>
        <translation>Rechner öffnen</translation>
    </message>
    <message>
        <source>Import Program</source>
        <translation>Programm importieren</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
    <message>
        <source>Go Back Here</source>
        <translation>Hierher zurückgehen</translation>
    </message>
    <message>
        <source>Make Program</source>
        <translation>Programm erstellen</translation>
    </message>
</context>
<context>
    <name>KeyboardCard</name>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Vexor keyboard</source>
        <translation>Vexor-Tastatur</translation>
    </message>
    <message>
        <source>Type Every Key is on: every key of the calculator has a computer key. Hold Ctrl to see them on the keys.</source>
        <translation>Alle Tasten belegen ist an: Jede Taste des Rechners hat eine Computertaste. Halten Sie Strg gedrückt, um sie auf den Tasten zu sehen.</translation>
    </message>
    <message>
        <source>The computer keys of the short map work now; turn on Type Every Key in the calculator&apos;s menu for the others. Hold Ctrl to see them on the keys.</source>
        <translation>Die Computertasten der kurzen Belegung funktionieren jetzt; schalten Sie Alle Tasten belegen im Menü des Rechners ein, um die übrigen zu erhalten. Halten Sie Strg gedrückt, um sie auf den Tasten zu sehen.</translation>
    </message>
    <message>
        <source>Computer keys</source>
        <translation>Computertasten</translation>
    </message>
    <message>
        <source>Calculator key</source>
        <translation>Rechnertaste</translation>
    </message>
    <message>
        <source>Computer key</source>
        <translation>Computertaste</translation>
    </message>
    <message>
        <source>With Type Every Key</source>
        <translation>Mit Alle Tasten belegen</translation>
    </message>
    <message>
        <source>Keyboard…</source>
        <translation>Tastatur…</translation>
    </message>
</context>
<context>
    <name>ProgramFilesMenu</name>
    <message>
        <source>no such file</source>
        <translation>keine solche Datei</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Your calculator has not changed.</source>
        <translation>Ihr Rechner wurde nicht verändert.</translation>
    </message>
    <message>
        <source>A file already there was left as it was.</source>
        <translation>Eine bereits vorhandene Datei blieb unverändert.</translation>
    </message>
    <message>
        <source>Program listings (*.txt);;All files (*)</source>
        <translation>Programmlisten (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Calculators (*.json);;All files (*)</source>
        <translation>Rechner (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Import Program</source>
        <translation>Programm importieren</translation>
    </message>
    <message>
        <source>Export Program</source>
        <translation>Programm exportieren</translation>
    </message>
    <message>
        <source>Open Calculator</source>
        <translation>Rechner öffnen</translation>
    </message>
    <message>
        <source>Save Calculator As</source>
        <translation>Rechner speichern unter</translation>
    </message>
    <message>
        <source>Import Program…</source>
        <translation>Programm importieren…</translation>
    </message>
    <message>
        <source>Export Program…</source>
        <translation>Programm exportieren…</translation>
    </message>
    <message>
        <source>Open Calculator…</source>
        <translation>Rechner öffnen…</translation>
    </message>
    <message>
        <source>Save Calculator As…</source>
        <translation>Rechner speichern unter…</translation>
    </message>
    <message>
        <source>Run Programs at Full Speed</source>
        <translation>Programme mit voller Geschwindigkeit ausführen</translation>
    </message>
    <message>
        <source>Vexor could not finish this file action. Your calculator has not changed.</source>
        <translation>Vexor konnte diesen Dateivorgang nicht abschließen. Ihr Rechner wurde nicht verändert.</translation>
    </message>
    <message>
        <source>A program is running. Stop it with any key, then try again. Your calculator has not changed.</source>
        <translation>Ein Programm läuft. Halten Sie es mit einer beliebigen Taste an und versuchen Sie es dann erneut. Ihr Rechner wurde nicht verändert.</translation>
    </message>
    <message>
        <source>The program in %1 could not be read: %2.</source>
        <translation>Das Programm in %1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 is not a program listing Vexor can read: %2.</source>
        <translation>%1 ist keine Programmliste, die Vexor lesen kann: %2.</translation>
    </message>
    <message>
        <source>The program in %1 was not imported: %2.</source>
        <translation>Das Programm in %1 wurde nicht importiert: %2.</translation>
    </message>
    <message>
        <source>The program was not exported to %1: %2.</source>
        <translation>Das Programm wurde nicht nach %1 exportiert: %2.</translation>
    </message>
    <message>
        <source>The calculator in %1 could not be read: %2.</source>
        <translation>Der Rechner in %1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 is not a Vexor calculator: %2.</source>
        <translation>%1 ist kein Vexor-Rechner: %2.</translation>
    </message>
    <message>
        <source>The calculator was not saved as %1: %2.</source>
        <translation>Der Rechner wurde nicht als %1 gespeichert: %2.</translation>
    </message>
</context>
<context>
    <name>ProgramPanel</name>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Program memory</source>
        <translation>Programmspeicher</translation>
    </message>
    <message>
        <source>Type a program line</source>
        <translation>Programmzeile eingeben</translation>
    </message>
    <message>
        <source>Type a line to insert: STO 1, 44 1, f LBL A</source>
        <translation>Einzufügende Zeile eingeben: STO 1, 44 1, f LBL A</translation>
    </message>
    <message>
        <source>A program is running: stop it first (R/S).</source>
        <translation>Ein Programm läuft: Halten Sie es zuerst an (R/S).</translation>
    </message>
    <message>
        <source>The calculator is switched off.</source>
        <translation>Der Rechner ist ausgeschaltet.</translation>
    </message>
    <message>
        <source>Program memory is edited in program mode: press g P/R first.</source>
        <translation>Der Programmspeicher wird im Programmiermodus bearbeitet: Drücken Sie zuerst g P/R.</translation>
    </message>
    <message>
        <source>The display shows an error: press a key to clear it first.</source>
        <translation>Die Anzeige zeigt einen Fehler: Drücken Sie zuerst eine Taste, um ihn zu löschen.</translation>
    </message>
    <message>
        <source>A key sequence is half keyed on the calculator: finish it first.</source>
        <translation>Auf dem Rechner ist eine Tastenfolge erst halb eingegeben: Beenden Sie sie zuerst.</translation>
    </message>
    <message>
        <source>A line marked u is keyed in user mode: turn USER on first (f USER).</source>
        <translation>Eine mit u markierte Zeile wird im USER-Modus eingegeben: Schalten Sie zuerst USER ein (f USER).</translation>
    </message>
    <message>
        <source>This line cannot be keyed in user mode: turn USER off first (f USER).</source>
        <translation>Diese Zeile kann nicht im USER-Modus eingegeben werden: Schalten Sie zuerst USER aus (f USER).</translation>
    </message>
    <message>
        <source>Line 000 cannot be deleted.</source>
        <translation>Zeile 000 kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Halt</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Goes to line %1</source>
        <translation>Springt zu Zeile %1</translation>
    </message>
    <message>
        <source>current line</source>
        <translation>aktuelle Zeile</translation>
    </message>
    <message>
        <source>stops here</source>
        <translation>hält hier an</translation>
    </message>
    <message>
        <source>label, a subroutine starts here</source>
        <translation>Marke, hier beginnt ein Unterprogramm</translation>
    </message>
    <message>
        <source>goes to line %1</source>
        <translation>springt zu Zeile %1</translation>
    </message>
    <message>
        <source>Show Program</source>
        <translation>Programm anzeigen</translation>
    </message>
</context>
<context>
    <name>RegistersWindow</name>
    <message>
        <source>Register</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Show Registers</source>
        <translation>Register anzeigen</translation>
    </message>
    <message>
        <source>Registers</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>Every register of the calculator with its value; read-only, Ctrl+C copies the selected rows</source>
        <translation>Alle Register des Rechners mit ihrem Wert; schreibgeschützt, Strg+C kopiert die ausgewählten Zeilen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>TapeListModel</name>
    <message>
        <source>Marker: %1</source>
        <translation>Markierung: %1</translation>
    </message>
</context>
<context>
    <name>TapeMenu</name>
    <message>
        <source>Show Tape</source>
        <translation>Streifen anzeigen</translation>
    </message>
</context>
<context>
    <name>TapeStore</name>
    <message>
        <source>it could not be opened</source>
        <translation>er konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>it is larger than any tape</source>
        <translation>er ist größer als jeder Streifen</translation>
    </message>
    <message>
        <source>its lines do not hold together</source>
        <translation>seine Zeilen passen nicht zusammen</translation>
    </message>
    <message>
        <source>The tape from the last session could not be read (%1). It was kept as %2, and a new tape was started.</source>
        <translation>Der Streifen der letzten Sitzung konnte nicht gelesen werden (%1). Er wurde als %2 aufbewahrt, und ein neuer Streifen wurde begonnen.</translation>
    </message>
    <message>
        <source>The tape from the last session could not be read (%1), nor moved aside; a new tape was started, and it will not be kept.</source>
        <translation>Der Streifen der letzten Sitzung konnte nicht gelesen werden (%1) und auch nicht beiseitegelegt werden; ein neuer Streifen wurde begonnen, er wird nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>TapeWindow</name>
    <message>
        <source>a matrix</source>
        <translation>eine Matrix</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privat</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Streifen</translation>
    </message>
    <message>
        <source>Stack at that moment</source>
        <translation>Stapel in diesem Moment</translation>
    </message>
    <message>
        <source>Find (Ctrl+F)</source>
        <translation>Suchen (Strg+F)</translation>
    </message>
    <message>
        <source>Find in the tape</source>
        <translation>Im Streifen suchen</translation>
    </message>
    <message>
        <source>While on, nothing is written on the tape</source>
        <translation>Solange eingeschaltet, wird nichts auf den Streifen geschrieben</translation>
    </message>
    <message>
        <source>Go Back Here</source>
        <translation>Hierher zurückgehen</translation>
    </message>
    <message>
        <source>Add Marker…</source>
        <translation>Markierung hinzufügen…</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Make Program…</source>
        <translation>Programm erstellen…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Add Marker</source>
        <translation>Markierung hinzufügen</translation>
    </message>
    <message>
        <source>Marker text:</source>
        <translation>Text der Markierung:</translation>
    </message>
    <message>
        <source>Make Program</source>
        <translation>Programm erstellen</translation>
    </message>
    <message>
        <source>Export Tape</source>
        <translation>Streifen exportieren</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Text (*.txt)</translation>
    </message>
    <message>
        <source>That moment is no longer kept.</source>
        <translation>Dieser Moment ist nicht mehr gespeichert.</translation>
    </message>
    <message>
        <source>The calculator could not be brought back to that line; nothing was changed.</source>
        <translation>Der Rechner konnte nicht auf diese Zeile zurückgesetzt werden; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>That line left no number to enter.</source>
        <translation>Diese Zeile hat keine Zahl hinterlassen, die eingegeben werden könnte.</translation>
    </message>
    <message>
        <source>The calculator cannot take a number now; nothing was entered.</source>
        <translation>Der Rechner kann gerade keine Zahl annehmen; nichts wurde eingegeben.</translation>
    </message>
    <message>
        <source>Choose the lines to make into a program first.</source>
        <translation>Wählen Sie zuerst die Zeilen, aus denen ein Programm werden soll.</translation>
    </message>
    <message>
        <source>The lines were put into program memory after the current line.</source>
        <translation>Die Zeilen wurden nach der aktuellen Zeile in den Programmspeicher eingefügt.</translation>
    </message>
    <message>
        <source>The calculator cannot take program lines now (a program runs, an error or a half-keyed instruction is shown); nothing was changed.</source>
        <translation>Der Rechner kann gerade keine Programmzeilen annehmen (ein Programm läuft, ein Fehler oder eine halb eingegebene Anweisung wird angezeigt); nichts wurde geändert.</translation>
    </message>
    <message>
        <source>These lines cannot be program lines: %1. Nothing was changed.</source>
        <translation>Diese Zeilen können keine Programmzeilen sein: %1. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>No line holds &quot;%1&quot;.</source>
        <translation>Keine Zeile enthält „%1“.</translation>
    </message>
    <message>
        <source>The tape was exported to %1.</source>
        <translation>Der Streifen wurde nach %1 exportiert.</translation>
    </message>
    <message>
        <source>The tape could not be written to %1; nothing was changed there.</source>
        <translation>Der Streifen konnte nicht in %1 geschrieben werden; dort wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Private: nothing is written on the tape until Private is turned off.</source>
        <translation>Privat: Nichts wird auf den Streifen geschrieben, bis Privat ausgeschaltet wird.</translation>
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
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Originalgröße</translation>
    </message>
</context>
</TS>

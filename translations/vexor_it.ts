<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About Vexor</source>
        <translation>Informazioni su Vexor</translation>
    </message>
    <message>
        <source>&lt;b&gt;Vexor&lt;/b&gt; %1&lt;br&gt;A programmable RPN scientific calculator.</source>
        <translation>&lt;b&gt;Vexor&lt;/b&gt; %1&lt;br&gt;Una calcolatrice scientifica programmabile in notazione polacca inversa (RPN).</translation>
    </message>
</context>
<context>
    <name>CalculatorStore</name>
    <message>
        <source>Your saved calculator %1 could not be restored: %2.

It was kept as %3, and a new calculator was started.</source>
        <translation>Non è stato possibile ripristinare la calcolatrice salvata %1: %2.

È stata conservata come %3 ed è stata avviata una nuova calcolatrice.</translation>
    </message>
    <message>
        <source>Your saved calculator could not be restored (%1), nor kept aside (%2).

A new calculator was started; it will not be saved, so that %3 stays as it is. Move that file away and start the calculator again.</source>
        <translation>Non è stato possibile né ripristinare la calcolatrice salvata (%1) né metterla da parte (%2).

È stata avviata una nuova calcolatrice; non verrà salvata, così che %3 resti com’è. Sposta quel file altrove e avvia di nuovo la calcolatrice.</translation>
    </message>
    <message>
        <source>the old saved value</source>
        <translation>il vecchio valore salvato</translation>
    </message>
    <message>
        <source>Calculator open elsewhere</source>
        <translation>Calcolatrice aperta altrove</translation>
    </message>
    <message>
        <source>Vexor is already running with this calculator in another session or on another display, and this launch could not reach it.

This window shows the calculator as it was last saved. Nothing you do here is saved, so that the other window&apos;s work is kept. To go on with your calculator, use the other window, or quit it and start Vexor again here.</source>
        <translation>Vexor è già in esecuzione con questa calcolatrice in un’altra sessione o su un altro schermo, e questo avvio non è riuscito a raggiungerlo.

Questa finestra mostra la calcolatrice com’era all’ultimo salvataggio. Nulla di ciò che fai qui viene salvato, così il lavoro dell’altra finestra viene conservato. Per continuare con la calcolatrice, usa l’altra finestra, oppure chiudila e avvia di nuovo Vexor qui.</translation>
    </message>
    <message>
        <source>Calculator not restored</source>
        <translation>Calcolatrice non ripristinata</translation>
    </message>
    <message>
        <source>Calculator not saved</source>
        <translation>Calcolatrice non salvata</translation>
    </message>
    <message>
        <source>The calculator could not be saved: %1

It keeps working, and it is saved again as soon as saving works; until then, what you do now would be lost when it ends.</source>
        <translation>Non è stato possibile salvare la calcolatrice: %1

Continua a funzionare e verrà salvata di nuovo appena il salvataggio funzionerà; fino ad allora, ciò che fai adesso andrebbe perso alla chiusura.</translation>
    </message>
</context>
<context>
    <name>CalculatorView</name>
    <message>
        <source>About Vexor</source>
        <translation>Informazioni su Vexor</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Controlla aggiornamenti…</translation>
    </message>
    <message>
        <source>Hide Vexor</source>
        <translation>Nascondi Vexor</translation>
    </message>
    <message>
        <source>Key Click</source>
        <translation>Clic dei tasti</translation>
    </message>
    <message>
        <source>Type Every Key</source>
        <translation>Tutti i tasti da tastiera</translation>
    </message>
    <message>
        <source>Quit Vexor</source>
        <translation>Esci da Vexor</translation>
    </message>
    <message>
        <source>Vexor menu</source>
        <translation>Menu di Vexor</translation>
    </message>
    <message>
        <source>copied %1</source>
        <translation>%1 copiato</translation>
    </message>
    <message>
        <source>nothing to copy</source>
        <translation>niente da copiare</translation>
    </message>
    <message>
        <source>pasted %1</source>
        <translation>%1 incollato</translation>
    </message>
    <message>
        <source>nothing to redo</source>
        <translation>niente da ripetere</translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <translation>niente da annullare</translation>
    </message>
    <message>
        <source>redid %1</source>
        <translation>ripetuto: %1</translation>
    </message>
    <message>
        <source>undid %1</source>
        <translation>annullato: %1</translation>
    </message>
    <message>
        <source>Turn the calculator over</source>
        <translation>Gira la calcolatrice</translation>
    </message>
    <message>
        <source>the back of the calculator; Turn over returns to the keys</source>
        <translation>il retro della calcolatrice; Gira riporta ai tasti</translation>
    </message>
    <message>
        <source>the front of the calculator: the display reads %1</source>
        <translation>il fronte della calcolatrice: il display mostra %1</translation>
    </message>
    <message>
        <source>
gold f: %1
blue g: %2</source>
        <translation>
f oro: %1
g blu: %2</translation>
    </message>
    <message>
        <source>
keyboard: none (Type Every Key in the menu gives it one)</source>
        <translation>
tastiera: nessuno (Tutti i tasti da tastiera nel menu gliene assegna uno)</translation>
    </message>
    <message>
        <source>
keyboard: %1</source>
        <translation>
tastiera: %1</translation>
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
        <translation>Non incollato: non è un numero</translation>
    </message>
    <message>
        <source>Not pasted: more than ten digits</source>
        <translation>Non incollato: più di dieci cifre</translation>
    </message>
    <message>
        <source>Not pasted: too large or too small</source>
        <translation>Non incollato: troppo grande o troppo piccolo</translation>
    </message>
    <message>
        <source>Not pasted: a complex number needs complex mode</source>
        <translation>Non incollato: un numero complesso richiede la modalità complessa</translation>
    </message>
    <message>
        <source>Not pasted: not in program mode</source>
        <translation>Non incollato: non in modalità programma</translation>
    </message>
    <message>
        <source>Not pasted: the calculator cannot take a number now</source>
        <translation>Non incollato: la calcolatrice non può ricevere un numero ora</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Nothing copied: the display shows no number</source>
        <translation>Niente copiato: il display non mostra alcun numero</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
</context>
<context>
    <name>DocumentRefusal</name>
    <message>
        <source>it ends early, at byte %1</source>
        <translation>termina prima del previsto, al byte %1</translation>
    </message>
    <message>
        <source>it is damaged or another kind of file: unreadable at byte %1</source>
        <translation>è danneggiato o è un altro tipo di file: illeggibile al byte %1</translation>
    </message>
    <message>
        <source>it holds a zero byte, at byte %1</source>
        <translation>contiene un byte zero, al byte %1</translation>
    </message>
    <message>
        <source>something else follows the calculator, at byte %1</source>
        <translation>qualcos’altro segue la calcolatrice, al byte %1</translation>
    </message>
    <message>
        <source>it says one thing twice (%1)</source>
        <translation>indica due volte la stessa cosa (%1)</translation>
    </message>
    <message>
        <source>it is nested deeper than any calculator file</source>
        <translation>è annidato più in profondità di qualsiasi file di calcolatrice</translation>
    </message>
    <message>
        <source>it was saved by a newer version of Vexor, in a format this version cannot read (%1)</source>
        <translation>è stato salvato da una versione più recente di Vexor, in un formato che questa versione non sa leggere (%1)</translation>
    </message>
    <message>
        <source>it holds something this version of Vexor does not know, which would be lost (%1)</source>
        <translation>contiene qualcosa che questa versione di Vexor non conosce e che andrebbe perso (%1)</translation>
    </message>
    <message>
        <source>a part is missing or has the wrong form (%1)</source>
        <translation>una parte manca o ha una forma errata (%1)</translation>
    </message>
    <message>
        <source>it describes a calculator that could not exist (%1)</source>
        <translation>descrive una calcolatrice che non potrebbe esistere (%1)</translation>
    </message>
</context>
<context>
    <name>FaceAccessibility</name>
    <message>
        <source>Turn over</source>
        <translation>Gira</translation>
    </message>
    <message>
        <source>Turn the calculator back to its keys</source>
        <translation>Riporta la calcolatrice sul lato dei tasti</translation>
    </message>
    <message>
        <source>Turn the calculator over to its back</source>
        <translation>Gira la calcolatrice sul retro</translation>
    </message>
    <message>
        <source>Vexor calculator</source>
        <translation>Calcolatrice Vexor</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>User Guide</source>
        <translation>Guida utente</translation>
    </message>
    <message>
        <source>The user guide is not installed: Vexor looked for it at %1.</source>
        <translation>La guida utente non è installata: Vexor l’ha cercata in %1.</translation>
    </message>
    <message>
        <source>No program to show web pages could be started. The user guide is at %1.</source>
        <translation>Non è stato possibile avviare un programma per mostrare pagine web. La guida utente si trova in %1.</translation>
    </message>
</context>
<context>
    <name>HistoryMenu</name>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Open Calculator</source>
        <translation>Apri calcolatrice</translation>
    </message>
    <message>
        <source>Import Program</source>
        <translation>Importa programma</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annulla: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Ripeti: %1</translation>
    </message>
    <message>
        <source>Go Back Here</source>
        <translation>Torna qui</translation>
    </message>
    <message>
        <source>Make Program</source>
        <translation>Crea programma</translation>
    </message>
</context>
<context>
    <name>KeyboardCard</name>
    <message>
        <source>Keyboard</source>
        <translation>Tastiera</translation>
    </message>
    <message>
        <source>Vexor keyboard</source>
        <translation>Tastiera di Vexor</translation>
    </message>
    <message>
        <source>Type Every Key is on: every key of the calculator has a computer key. Hold Ctrl to see them on the keys.</source>
        <translation>Tutti i tasti da tastiera è attivo: ogni tasto della calcolatrice ha un tasto della tastiera. Tieni premuto Ctrl per vederli sui tasti.</translation>
    </message>
    <message>
        <source>The computer keys of the short map work now; turn on Type Every Key in the calculator&apos;s menu for the others. Hold Ctrl to see them on the keys.</source>
        <translation>I tasti della tastiera della mappa breve funzionano già; attiva Tutti i tasti da tastiera nel menu della calcolatrice per gli altri. Tieni premuto Ctrl per vederli sui tasti.</translation>
    </message>
    <message>
        <source>Computer keys</source>
        <translation>Tasti della tastiera</translation>
    </message>
    <message>
        <source>Calculator key</source>
        <translation>Tasto della calcolatrice</translation>
    </message>
    <message>
        <source>Computer key</source>
        <translation>Tasto della tastiera</translation>
    </message>
    <message>
        <source>With Type Every Key</source>
        <translation>Con Tutti i tasti da tastiera</translation>
    </message>
    <message>
        <source>Keyboard…</source>
        <translation>Tastiera…</translation>
    </message>
</context>
<context>
    <name>ProgramFilesMenu</name>
    <message>
        <source>no such file</source>
        <translation>file inesistente</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Your calculator has not changed.</source>
        <translation>La calcolatrice non è cambiata.</translation>
    </message>
    <message>
        <source>A file already there was left as it was.</source>
        <translation>Un file già presente è stato lasciato com’era.</translation>
    </message>
    <message>
        <source>Program listings (*.txt);;All files (*)</source>
        <translation>Listati di programmi (*.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Calculators (*.json);;All files (*)</source>
        <translation>Calcolatrici (*.json);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Import Program</source>
        <translation>Importa programma</translation>
    </message>
    <message>
        <source>Export Program</source>
        <translation>Esporta programma</translation>
    </message>
    <message>
        <source>Open Calculator</source>
        <translation>Apri calcolatrice</translation>
    </message>
    <message>
        <source>Save Calculator As</source>
        <translation>Salva calcolatrice come</translation>
    </message>
    <message>
        <source>Import Program…</source>
        <translation>Importa programma…</translation>
    </message>
    <message>
        <source>Export Program…</source>
        <translation>Esporta programma…</translation>
    </message>
    <message>
        <source>Open Calculator…</source>
        <translation>Apri calcolatrice…</translation>
    </message>
    <message>
        <source>Save Calculator As…</source>
        <translation>Salva calcolatrice come…</translation>
    </message>
    <message>
        <source>Run Programs at Full Speed</source>
        <translation>Esegui i programmi alla massima velocità</translation>
    </message>
    <message>
        <source>Vexor could not finish this file action. Your calculator has not changed.</source>
        <translation>Vexor non è riuscito a completare questa operazione sul file. La calcolatrice non è cambiata.</translation>
    </message>
    <message>
        <source>A program is running. Stop it with any key, then try again. Your calculator has not changed.</source>
        <translation>È in esecuzione un programma. Fermalo con un tasto qualsiasi, poi riprova. La calcolatrice non è cambiata.</translation>
    </message>
    <message>
        <source>The program in %1 could not be read: %2.</source>
        <translation>Non è stato possibile leggere il programma in %1: %2.</translation>
    </message>
    <message>
        <source>%1 is not a program listing Vexor can read: %2.</source>
        <translation>%1 non è un listato di programma che Vexor sappia leggere: %2.</translation>
    </message>
    <message>
        <source>The program in %1 was not imported: %2.</source>
        <translation>Il programma in %1 non è stato importato: %2.</translation>
    </message>
    <message>
        <source>The program was not exported to %1: %2.</source>
        <translation>Il programma non è stato esportato in %1: %2.</translation>
    </message>
    <message>
        <source>The calculator in %1 could not be read: %2.</source>
        <translation>Non è stato possibile leggere la calcolatrice in %1: %2.</translation>
    </message>
    <message>
        <source>%1 is not a Vexor calculator: %2.</source>
        <translation>%1 non è una calcolatrice Vexor: %2.</translation>
    </message>
    <message>
        <source>The calculator was not saved as %1: %2.</source>
        <translation>La calcolatrice non è stata salvata come %1: %2.</translation>
    </message>
</context>
<context>
    <name>ProgramPanel</name>
    <message>
        <source>Program</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Program memory</source>
        <translation>Memoria di programma</translation>
    </message>
    <message>
        <source>Type a program line</source>
        <translation>Digita una riga di programma</translation>
    </message>
    <message>
        <source>Type a line to insert: STO 1, 44 1, f LBL A</source>
        <translation>Digita una riga da inserire: STO 1, 44 1, f LBL A</translation>
    </message>
    <message>
        <source>A program is running: stop it first (R/S).</source>
        <translation>È in esecuzione un programma: fermalo prima (R/S).</translation>
    </message>
    <message>
        <source>The calculator is switched off.</source>
        <translation>La calcolatrice è spenta.</translation>
    </message>
    <message>
        <source>Program memory is edited in program mode: press g P/R first.</source>
        <translation>La memoria di programma si modifica in modalità programma: premi prima g P/R.</translation>
    </message>
    <message>
        <source>The display shows an error: press a key to clear it first.</source>
        <translation>Il display mostra un errore: premi prima un tasto per cancellarlo.</translation>
    </message>
    <message>
        <source>A key sequence is half keyed on the calculator: finish it first.</source>
        <translation>Sulla calcolatrice c’è una sequenza di tasti a metà: completala prima.</translation>
    </message>
    <message>
        <source>A line marked u is keyed in user mode: turn USER on first (f USER).</source>
        <translation>Una riga contrassegnata con u si inserisce in modalità USER: attiva prima USER (f USER).</translation>
    </message>
    <message>
        <source>This line cannot be keyed in user mode: turn USER off first (f USER).</source>
        <translation>Questa riga non si può inserire in modalità USER: disattiva prima USER (f USER).</translation>
    </message>
    <message>
        <source>Line 000 cannot be deleted.</source>
        <translation>La riga 000 non può essere eliminata.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresto</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Riga</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Istruzione</translation>
    </message>
    <message>
        <source>Goes to line %1</source>
        <translation>Va alla riga %1</translation>
    </message>
    <message>
        <source>current line</source>
        <translation>riga corrente</translation>
    </message>
    <message>
        <source>stops here</source>
        <translation>si ferma qui</translation>
    </message>
    <message>
        <source>label, a subroutine starts here</source>
        <translation>etichetta, qui inizia una subroutine</translation>
    </message>
    <message>
        <source>goes to line %1</source>
        <translation>va alla riga %1</translation>
    </message>
    <message>
        <source>Show Program</source>
        <translation>Mostra programma</translation>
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
        <translation>Valore</translation>
    </message>
    <message>
        <source>Show Registers</source>
        <translation>Mostra registri</translation>
    </message>
    <message>
        <source>Registers</source>
        <translation>Registri</translation>
    </message>
    <message>
        <source>Every register of the calculator with its value; read-only, Ctrl+C copies the selected rows</source>
        <translation>Tutti i registri della calcolatrice con il loro valore; sola lettura, Ctrl+C copia le righe selezionate</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
</context>
<context>
    <name>TapeListModel</name>
    <message>
        <source>Marker: %1</source>
        <translation>Segnaposto: %1</translation>
    </message>
</context>
<context>
    <name>TapeMenu</name>
    <message>
        <source>Show Tape</source>
        <translation>Mostra nastro</translation>
    </message>
</context>
<context>
    <name>TapeStore</name>
    <message>
        <source>it could not be opened</source>
        <translation>non è stato possibile aprirlo</translation>
    </message>
    <message>
        <source>it is larger than any tape</source>
        <translation>è più grande di qualsiasi nastro</translation>
    </message>
    <message>
        <source>its lines do not hold together</source>
        <translation>le sue righe non sono coerenti</translation>
    </message>
    <message>
        <source>The tape from the last session could not be read (%1). It was kept as %2, and a new tape was started.</source>
        <translation>Non è stato possibile leggere il nastro dell’ultima sessione (%1). È stato conservato come %2 ed è stato iniziato un nuovo nastro.</translation>
    </message>
    <message>
        <source>The tape from the last session could not be read (%1), nor moved aside; a new tape was started, and it will not be kept.</source>
        <translation>Non è stato possibile leggere il nastro dell’ultima sessione (%1), né metterlo da parte; è stato iniziato un nuovo nastro, che non verrà conservato.</translation>
    </message>
</context>
<context>
    <name>TapeWindow</name>
    <message>
        <source>a matrix</source>
        <translation>una matrice</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privato</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Nastro</translation>
    </message>
    <message>
        <source>Stack at that moment</source>
        <translation>Stack in quel momento</translation>
    </message>
    <message>
        <source>Find (Ctrl+F)</source>
        <translation>Trova (Ctrl+F)</translation>
    </message>
    <message>
        <source>Find in the tape</source>
        <translation>Trova nel nastro</translation>
    </message>
    <message>
        <source>While on, nothing is written on the tape</source>
        <translation>Quando è attivo, non viene scritto nulla sul nastro</translation>
    </message>
    <message>
        <source>Go Back Here</source>
        <translation>Torna qui</translation>
    </message>
    <message>
        <source>Add Marker…</source>
        <translation>Aggiungi segnaposto…</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Make Program…</source>
        <translation>Crea programma…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Esporta…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Add Marker</source>
        <translation>Aggiungi segnaposto</translation>
    </message>
    <message>
        <source>Marker text:</source>
        <translation>Testo del segnaposto:</translation>
    </message>
    <message>
        <source>Make Program</source>
        <translation>Crea programma</translation>
    </message>
    <message>
        <source>Export Tape</source>
        <translation>Esporta nastro</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Testo (*.txt)</translation>
    </message>
    <message>
        <source>That moment is no longer kept.</source>
        <translation>Quel momento non è più conservato.</translation>
    </message>
    <message>
        <source>The calculator could not be brought back to that line; nothing was changed.</source>
        <translation>Non è stato possibile riportare la calcolatrice a quella riga; non è stato cambiato nulla.</translation>
    </message>
    <message>
        <source>That line left no number to enter.</source>
        <translation>Quella riga non ha lasciato alcun numero da inserire.</translation>
    </message>
    <message>
        <source>The calculator cannot take a number now; nothing was entered.</source>
        <translation>La calcolatrice non può accettare un numero ora; non è stato inserito nulla.</translation>
    </message>
    <message>
        <source>Choose the lines to make into a program first.</source>
        <translation>Scegli prima le righe da trasformare in programma.</translation>
    </message>
    <message>
        <source>The lines were put into program memory after the current line.</source>
        <translation>Le righe sono state inserite nella memoria di programma dopo la riga corrente.</translation>
    </message>
    <message>
        <source>The calculator cannot take program lines now (a program runs, an error or a half-keyed instruction is shown); nothing was changed.</source>
        <translation>La calcolatrice non può accettare righe di programma ora (è in esecuzione un programma, o è mostrato un errore o un’istruzione digitata a metà); non è stato cambiato nulla.</translation>
    </message>
    <message>
        <source>These lines cannot be program lines: %1. Nothing was changed.</source>
        <translation>Queste righe non possono essere righe di programma: %1. Non è stato cambiato nulla.</translation>
    </message>
    <message>
        <source>No line holds &quot;%1&quot;.</source>
        <translation>Nessuna riga contiene «%1».</translation>
    </message>
    <message>
        <source>The tape was exported to %1.</source>
        <translation>Il nastro è stato esportato in %1.</translation>
    </message>
    <message>
        <source>The tape could not be written to %1; nothing was changed there.</source>
        <translation>Non è stato possibile scrivere il nastro in %1; lì non è stato cambiato nulla.</translation>
    </message>
    <message>
        <source>Private: nothing is written on the tape until Private is turned off.</source>
        <translation>Privato: non viene scritto nulla sul nastro finché Privato non viene disattivato.</translation>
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
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Dimensione reale</translation>
    </message>
</context>
</TS>

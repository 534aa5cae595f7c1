<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About Vexor</source>
        <translation>À propos de Vexor</translation>
    </message>
    <message>
        <source>&lt;b&gt;Vexor&lt;/b&gt; %1&lt;br&gt;A programmable RPN scientific calculator.</source>
        <translation>&lt;b&gt;Vexor&lt;/b&gt; %1&lt;br&gt;Une calculatrice scientifique programmable en notation polonaise inverse (RPN).</translation>
    </message>
</context>
<context>
    <name>CalculatorStore</name>
    <message>
        <source>Your saved calculator %1 could not be restored: %2.

It was kept as %3, and a new calculator was started.</source>
        <translation>Votre calculatrice enregistrée %1 n’a pas pu être restaurée : %2.

Elle a été conservée sous %3, et une nouvelle calculatrice a été démarrée.</translation>
    </message>
    <message>
        <source>Your saved calculator could not be restored (%1), nor kept aside (%2).

A new calculator was started; it will not be saved, so that %3 stays as it is. Move that file away and start the calculator again.</source>
        <translation>Votre calculatrice enregistrée n’a pu être ni restaurée (%1) ni mise de côté (%2).

Une nouvelle calculatrice a été démarrée ; elle ne sera pas enregistrée, afin que %3 reste tel quel. Déplacez ce fichier ailleurs et redémarrez la calculatrice.</translation>
    </message>
    <message>
        <source>the old saved value</source>
        <translation>l’ancienne valeur enregistrée</translation>
    </message>
    <message>
        <source>Calculator open elsewhere</source>
        <translation>Calculatrice ouverte ailleurs</translation>
    </message>
    <message>
        <source>Vexor is already running with this calculator in another session or on another display, and this launch could not reach it.

This window shows the calculator as it was last saved. Nothing you do here is saved, so that the other window&apos;s work is kept. To go on with your calculator, use the other window, or quit it and start Vexor again here.</source>
        <translation>Vexor est déjà lancé avec cette calculatrice dans une autre session ou sur un autre écran, et ce lancement n’a pas pu le joindre.

Cette fenêtre montre la calculatrice telle qu’elle a été enregistrée en dernier. Rien de ce que vous faites ici n’est enregistré, afin de conserver le travail de l’autre fenêtre. Pour continuer avec votre calculatrice, utilisez l’autre fenêtre, ou quittez-la et relancez Vexor ici.</translation>
    </message>
    <message>
        <source>Calculator not restored</source>
        <translation>Calculatrice non restaurée</translation>
    </message>
    <message>
        <source>Calculator not saved</source>
        <translation>Calculatrice non enregistrée</translation>
    </message>
    <message>
        <source>The calculator could not be saved: %1

It keeps working, and it is saved again as soon as saving works; until then, what you do now would be lost when it ends.</source>
        <translation>La calculatrice n’a pas pu être enregistrée : %1

Elle continue de fonctionner et sera de nouveau enregistrée dès que l’enregistrement fonctionnera ; d’ici là, ce que vous faites maintenant serait perdu à sa fermeture.</translation>
    </message>
</context>
<context>
    <name>CalculatorView</name>
    <message>
        <source>About Vexor</source>
        <translation>À propos de Vexor</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Hide Vexor</source>
        <translation>Masquer Vexor</translation>
    </message>
    <message>
        <source>Key Click</source>
        <translation>Clic des touches</translation>
    </message>
    <message>
        <source>Type Every Key</source>
        <translation>Toutes les touches au clavier</translation>
    </message>
    <message>
        <source>Quit Vexor</source>
        <translation>Quitter Vexor</translation>
    </message>
    <message>
        <source>Vexor menu</source>
        <translation>Menu de Vexor</translation>
    </message>
    <message>
        <source>copied %1</source>
        <translation>%1 copié</translation>
    </message>
    <message>
        <source>nothing to copy</source>
        <translation>rien à copier</translation>
    </message>
    <message>
        <source>pasted %1</source>
        <translation>%1 collé</translation>
    </message>
    <message>
        <source>nothing to redo</source>
        <translation>rien à rétablir</translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <translation>rien à annuler</translation>
    </message>
    <message>
        <source>redid %1</source>
        <translation>rétabli : %1</translation>
    </message>
    <message>
        <source>undid %1</source>
        <translation>annulé : %1</translation>
    </message>
    <message>
        <source>Turn the calculator over</source>
        <translation>Retourner la calculatrice</translation>
    </message>
    <message>
        <source>the back of the calculator; Turn over returns to the keys</source>
        <translation>le dos de la calculatrice ; Retourner revient aux touches</translation>
    </message>
    <message>
        <source>the front of the calculator: the display reads %1</source>
        <translation>la face avant de la calculatrice : l’affichage indique %1</translation>
    </message>
    <message>
        <source>
gold f: %1
blue g: %2</source>
        <translation>
f doré : %1
g bleu : %2</translation>
    </message>
    <message>
        <source>
keyboard: none (Type Every Key in the menu gives it one)</source>
        <translation>
clavier : aucune (Toutes les touches au clavier dans le menu lui en donne une)</translation>
    </message>
    <message>
        <source>
keyboard: %1</source>
        <translation>
clavier : %1</translation>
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
        <translation>Non collé : ce n’est pas un nombre</translation>
    </message>
    <message>
        <source>Not pasted: more than ten digits</source>
        <translation>Non collé : plus de dix chiffres</translation>
    </message>
    <message>
        <source>Not pasted: too large or too small</source>
        <translation>Non collé : trop grand ou trop petit</translation>
    </message>
    <message>
        <source>Not pasted: a complex number needs complex mode</source>
        <translation>Non collé : un nombre complexe nécessite le mode complexe</translation>
    </message>
    <message>
        <source>Not pasted: not in program mode</source>
        <translation>Non collé : pas en mode programme</translation>
    </message>
    <message>
        <source>Not pasted: the calculator cannot take a number now</source>
        <translation>Non collé : la calculatrice ne peut pas recevoir de nombre maintenant</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Nothing copied: the display shows no number</source>
        <translation>Rien n’a été copié : l’affichage ne montre aucun nombre</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
</context>
<context>
    <name>DocumentRefusal</name>
    <message>
        <source>it ends early, at byte %1</source>
        <translation>il s’arrête trop tôt, à l’octet %1</translation>
    </message>
    <message>
        <source>it is damaged or another kind of file: unreadable at byte %1</source>
        <translation>il est endommagé ou d’un autre type : illisible à l’octet %1</translation>
    </message>
    <message>
        <source>it holds a zero byte, at byte %1</source>
        <translation>il contient un octet nul, à l’octet %1</translation>
    </message>
    <message>
        <source>something else follows the calculator, at byte %1</source>
        <translation>autre chose suit la calculatrice, à l’octet %1</translation>
    </message>
    <message>
        <source>it says one thing twice (%1)</source>
        <translation>il indique deux fois la même chose (%1)</translation>
    </message>
    <message>
        <source>it is nested deeper than any calculator file</source>
        <translation>il est imbriqué plus profondément que tout fichier de calculatrice</translation>
    </message>
    <message>
        <source>it was saved by a newer version of Vexor, in a format this version cannot read (%1)</source>
        <translation>il a été enregistré par une version plus récente de Vexor, dans un format que cette version ne sait pas lire (%1)</translation>
    </message>
    <message>
        <source>it holds something this version of Vexor does not know, which would be lost (%1)</source>
        <translation>il contient quelque chose que cette version de Vexor ne connaît pas et qui serait perdu (%1)</translation>
    </message>
    <message>
        <source>a part is missing or has the wrong form (%1)</source>
        <translation>une partie manque ou n’a pas la bonne forme (%1)</translation>
    </message>
    <message>
        <source>it describes a calculator that could not exist (%1)</source>
        <translation>il décrit une calculatrice qui ne pourrait pas exister (%1)</translation>
    </message>
</context>
<context>
    <name>FaceAccessibility</name>
    <message>
        <source>Turn over</source>
        <translation>Retourner</translation>
    </message>
    <message>
        <source>Turn the calculator back to its keys</source>
        <translation>Retourner la calculatrice du côté des touches</translation>
    </message>
    <message>
        <source>Turn the calculator over to its back</source>
        <translation>Retourner la calculatrice sur son dos</translation>
    </message>
    <message>
        <source>Vexor calculator</source>
        <translation>Calculatrice Vexor</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>User Guide</source>
        <translation>Guide de l’utilisateur</translation>
    </message>
    <message>
        <source>The user guide is not installed: Vexor looked for it at %1.</source>
        <translation>Le guide de l’utilisateur n’est pas installé : Vexor l’a cherché dans %1.</translation>
    </message>
    <message>
        <source>No program to show web pages could be started. The user guide is at %1.</source>
        <translation>Aucun programme d’affichage de pages web n’a pu être lancé. Le guide de l’utilisateur se trouve dans %1.</translation>
    </message>
</context>
<context>
    <name>HistoryMenu</name>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Open Calculator</source>
        <translation>Ouvrir une calculatrice</translation>
    </message>
    <message>
        <source>Import Program</source>
        <translation>Importer un programme</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annuler : %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir : %1</translation>
    </message>
    <message>
        <source>Go Back Here</source>
        <translation>Revenir ici</translation>
    </message>
    <message>
        <source>Make Program</source>
        <translation>Créer un programme</translation>
    </message>
</context>
<context>
    <name>KeyboardCard</name>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Vexor keyboard</source>
        <translation>Clavier de Vexor</translation>
    </message>
    <message>
        <source>Type Every Key is on: every key of the calculator has a computer key. Hold Ctrl to see them on the keys.</source>
        <translation>Toutes les touches au clavier est activé : chaque touche de la calculatrice a une touche du clavier. Maintenez Ctrl pour les voir sur les touches.</translation>
    </message>
    <message>
        <source>The computer keys of the short map work now; turn on Type Every Key in the calculator&apos;s menu for the others. Hold Ctrl to see them on the keys.</source>
        <translation>Les touches du clavier de la disposition courte fonctionnent maintenant ; activez Toutes les touches au clavier dans le menu de la calculatrice pour les autres. Maintenez Ctrl pour les voir sur les touches.</translation>
    </message>
    <message>
        <source>Computer keys</source>
        <translation>Touches du clavier</translation>
    </message>
    <message>
        <source>Calculator key</source>
        <translation>Touche de la calculatrice</translation>
    </message>
    <message>
        <source>Computer key</source>
        <translation>Touche du clavier</translation>
    </message>
    <message>
        <source>With Type Every Key</source>
        <translation>Avec Toutes les touches au clavier</translation>
    </message>
    <message>
        <source>Keyboard…</source>
        <translation>Clavier…</translation>
    </message>
</context>
<context>
    <name>ProgramFilesMenu</name>
    <message>
        <source>no such file</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <source>Your calculator has not changed.</source>
        <translation>Votre calculatrice n’a pas changé.</translation>
    </message>
    <message>
        <source>A file already there was left as it was.</source>
        <translation>Un fichier déjà présent a été laissé tel quel.</translation>
    </message>
    <message>
        <source>Program listings (*.txt);;All files (*)</source>
        <translation>Listages de programmes (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Calculators (*.json);;All files (*)</source>
        <translation>Calculatrices (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Import Program</source>
        <translation>Importer un programme</translation>
    </message>
    <message>
        <source>Export Program</source>
        <translation>Exporter le programme</translation>
    </message>
    <message>
        <source>Open Calculator</source>
        <translation>Ouvrir une calculatrice</translation>
    </message>
    <message>
        <source>Save Calculator As</source>
        <translation>Enregistrer la calculatrice sous</translation>
    </message>
    <message>
        <source>Import Program…</source>
        <translation>Importer un programme…</translation>
    </message>
    <message>
        <source>Export Program…</source>
        <translation>Exporter le programme…</translation>
    </message>
    <message>
        <source>Open Calculator…</source>
        <translation>Ouvrir une calculatrice…</translation>
    </message>
    <message>
        <source>Save Calculator As…</source>
        <translation>Enregistrer la calculatrice sous…</translation>
    </message>
    <message>
        <source>Run Programs at Full Speed</source>
        <translation>Exécuter les programmes à pleine vitesse</translation>
    </message>
    <message>
        <source>Vexor could not finish this file action. Your calculator has not changed.</source>
        <translation>Vexor n’a pas pu terminer cette opération sur le fichier. Votre calculatrice n’a pas changé.</translation>
    </message>
    <message>
        <source>A program is running. Stop it with any key, then try again. Your calculator has not changed.</source>
        <translation>Un programme est en cours d’exécution. Arrêtez-le avec n’importe quelle touche, puis réessayez. Votre calculatrice n’a pas changé.</translation>
    </message>
    <message>
        <source>The program in %1 could not be read: %2.</source>
        <translation>Le programme de %1 n’a pas pu être lu : %2.</translation>
    </message>
    <message>
        <source>%1 is not a program listing Vexor can read: %2.</source>
        <translation>%1 n’est pas un listage de programme que Vexor sait lire : %2.</translation>
    </message>
    <message>
        <source>The program in %1 was not imported: %2.</source>
        <translation>Le programme de %1 n’a pas été importé : %2.</translation>
    </message>
    <message>
        <source>The program was not exported to %1: %2.</source>
        <translation>Le programme n’a pas été exporté vers %1 : %2.</translation>
    </message>
    <message>
        <source>The calculator in %1 could not be read: %2.</source>
        <translation>La calculatrice de %1 n’a pas pu être lue : %2.</translation>
    </message>
    <message>
        <source>%1 is not a Vexor calculator: %2.</source>
        <translation>%1 n’est pas une calculatrice Vexor : %2.</translation>
    </message>
    <message>
        <source>The calculator was not saved as %1: %2.</source>
        <translation>La calculatrice n’a pas été enregistrée sous %1 : %2.</translation>
    </message>
</context>
<context>
    <name>ProgramPanel</name>
    <message>
        <source>Program</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Program memory</source>
        <translation>Mémoire de programme</translation>
    </message>
    <message>
        <source>Type a program line</source>
        <translation>Saisir une ligne de programme</translation>
    </message>
    <message>
        <source>Type a line to insert: STO 1, 44 1, f LBL A</source>
        <translation>Saisissez une ligne à insérer : STO 1, 44 1, f LBL A</translation>
    </message>
    <message>
        <source>A program is running: stop it first (R/S).</source>
        <translation>Un programme est en cours d’exécution : arrêtez-le d’abord (R/S).</translation>
    </message>
    <message>
        <source>The calculator is switched off.</source>
        <translation>La calculatrice est éteinte.</translation>
    </message>
    <message>
        <source>Program memory is edited in program mode: press g P/R first.</source>
        <translation>La mémoire de programme se modifie en mode programme : appuyez d’abord sur g P/R.</translation>
    </message>
    <message>
        <source>The display shows an error: press a key to clear it first.</source>
        <translation>L’affichage indique une erreur : appuyez d’abord sur une touche pour l’effacer.</translation>
    </message>
    <message>
        <source>A key sequence is half keyed on the calculator: finish it first.</source>
        <translation>Une séquence de touches est à moitié saisie sur la calculatrice : terminez-la d’abord.</translation>
    </message>
    <message>
        <source>A line marked u is keyed in user mode: turn USER on first (f USER).</source>
        <translation>Une ligne marquée u se saisit en mode USER : activez d’abord USER (f USER).</translation>
    </message>
    <message>
        <source>This line cannot be keyed in user mode: turn USER off first (f USER).</source>
        <translation>Cette ligne ne peut pas être saisie en mode USER : désactivez d’abord USER (f USER).</translation>
    </message>
    <message>
        <source>Line 000 cannot be deleted.</source>
        <translation>La ligne 000 ne peut pas être supprimée.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instruction</translation>
    </message>
    <message>
        <source>Goes to line %1</source>
        <translation>Va à la ligne %1</translation>
    </message>
    <message>
        <source>current line</source>
        <translation>ligne courante</translation>
    </message>
    <message>
        <source>stops here</source>
        <translation>s’arrête ici</translation>
    </message>
    <message>
        <source>label, a subroutine starts here</source>
        <translation>étiquette, un sous-programme commence ici</translation>
    </message>
    <message>
        <source>goes to line %1</source>
        <translation>va à la ligne %1</translation>
    </message>
    <message>
        <source>Show Program</source>
        <translation>Afficher le programme</translation>
    </message>
</context>
<context>
    <name>RegistersWindow</name>
    <message>
        <source>Register</source>
        <translation>Registre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Show Registers</source>
        <translation>Afficher les registres</translation>
    </message>
    <message>
        <source>Registers</source>
        <translation>Registres</translation>
    </message>
    <message>
        <source>Every register of the calculator with its value; read-only, Ctrl+C copies the selected rows</source>
        <translation>Tous les registres de la calculatrice avec leur valeur ; en lecture seule, Ctrl+C copie les lignes sélectionnées</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>TapeListModel</name>
    <message>
        <source>Marker: %1</source>
        <translation>Repère : %1</translation>
    </message>
</context>
<context>
    <name>TapeMenu</name>
    <message>
        <source>Show Tape</source>
        <translation>Afficher la bande</translation>
    </message>
</context>
<context>
    <name>TapeStore</name>
    <message>
        <source>it could not be opened</source>
        <translation>elle n’a pas pu être ouverte</translation>
    </message>
    <message>
        <source>it is larger than any tape</source>
        <translation>elle est plus grande que toute bande</translation>
    </message>
    <message>
        <source>its lines do not hold together</source>
        <translation>ses lignes ne concordent pas</translation>
    </message>
    <message>
        <source>The tape from the last session could not be read (%1). It was kept as %2, and a new tape was started.</source>
        <translation>La bande de la dernière session n’a pas pu être lue (%1). Elle a été conservée sous le nom %2, et une nouvelle bande a été commencée.</translation>
    </message>
    <message>
        <source>The tape from the last session could not be read (%1), nor moved aside; a new tape was started, and it will not be kept.</source>
        <translation>La bande de la dernière session n’a pas pu être lue (%1), ni mise de côté ; une nouvelle bande a été commencée, et elle ne sera pas conservée.</translation>
    </message>
</context>
<context>
    <name>TapeWindow</name>
    <message>
        <source>a matrix</source>
        <translation>une matrice</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privé</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Bande</translation>
    </message>
    <message>
        <source>Stack at that moment</source>
        <translation>Pile à ce moment</translation>
    </message>
    <message>
        <source>Find (Ctrl+F)</source>
        <translation>Rechercher (Ctrl+F)</translation>
    </message>
    <message>
        <source>Find in the tape</source>
        <translation>Rechercher dans la bande</translation>
    </message>
    <message>
        <source>While on, nothing is written on the tape</source>
        <translation>Activé, rien n’est écrit sur la bande</translation>
    </message>
    <message>
        <source>Go Back Here</source>
        <translation>Revenir ici</translation>
    </message>
    <message>
        <source>Add Marker…</source>
        <translation>Ajouter un repère…</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Make Program…</source>
        <translation>Créer un programme…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Add Marker</source>
        <translation>Ajouter un repère</translation>
    </message>
    <message>
        <source>Marker text:</source>
        <translation>Texte du repère :</translation>
    </message>
    <message>
        <source>Make Program</source>
        <translation>Créer un programme</translation>
    </message>
    <message>
        <source>Export Tape</source>
        <translation>Exporter la bande</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Texte (*.txt)</translation>
    </message>
    <message>
        <source>That moment is no longer kept.</source>
        <translation>Ce moment n’est plus conservé.</translation>
    </message>
    <message>
        <source>The calculator could not be brought back to that line; nothing was changed.</source>
        <translation>La calculatrice n’a pas pu être ramenée à cette ligne ; rien n’a été modifié.</translation>
    </message>
    <message>
        <source>That line left no number to enter.</source>
        <translation>Cette ligne n’a laissé aucun nombre à saisir.</translation>
    </message>
    <message>
        <source>The calculator cannot take a number now; nothing was entered.</source>
        <translation>La calculatrice ne peut pas prendre de nombre maintenant ; rien n’a été saisi.</translation>
    </message>
    <message>
        <source>Choose the lines to make into a program first.</source>
        <translation>Choisissez d’abord les lignes à transformer en programme.</translation>
    </message>
    <message>
        <source>The lines were put into program memory after the current line.</source>
        <translation>Les lignes ont été placées dans la mémoire de programme après la ligne courante.</translation>
    </message>
    <message>
        <source>The calculator cannot take program lines now (a program runs, an error or a half-keyed instruction is shown); nothing was changed.</source>
        <translation>La calculatrice ne peut pas prendre de lignes de programme maintenant (un programme s’exécute, une erreur ou une instruction à moitié saisie est affichée) ; rien n’a été modifié.</translation>
    </message>
    <message>
        <source>These lines cannot be program lines: %1. Nothing was changed.</source>
        <translation>Ces lignes ne peuvent pas être des lignes de programme : %1. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>No line holds &quot;%1&quot;.</source>
        <translation>Aucune ligne ne contient « %1 ».</translation>
    </message>
    <message>
        <source>The tape was exported to %1.</source>
        <translation>La bande a été exportée vers %1.</translation>
    </message>
    <message>
        <source>The tape could not be written to %1; nothing was changed there.</source>
        <translation>La bande n’a pas pu être écrite dans %1 ; rien n’y a été modifié.</translation>
    </message>
    <message>
        <source>Private: nothing is written on the tape until Private is turned off.</source>
        <translation>Privé : rien n’est écrit sur la bande tant que Privé n’est pas désactivé.</translation>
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
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Taille réelle</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About Vexor</source>
        <translation>Vexor について</translation>
    </message>
    <message>
        <source>&lt;b&gt;Vexor&lt;/b&gt; %1&lt;br&gt;A programmable RPN scientific calculator.</source>
        <translation>&lt;b&gt;Vexor&lt;/b&gt; %1&lt;br&gt;プログラム可能な RPN 関数電卓。</translation>
    </message>
</context>
<context>
    <name>CalculatorStore</name>
    <message>
        <source>Your saved calculator %1 could not be restored: %2.

It was kept as %3, and a new calculator was started.</source>
        <translation>保存された電卓 %1 を復元できませんでした: %2。

%3 として保管し、新しい電卓を開始しました。</translation>
    </message>
    <message>
        <source>Your saved calculator could not be restored (%1), nor kept aside (%2).

A new calculator was started; it will not be saved, so that %3 stays as it is. Move that file away and start the calculator again.</source>
        <translation>保存された電卓を復元できず (%1)、別に保管することもできませんでした (%2)。

新しい電卓を開始しましたが、%3 をそのまま残すため保存はされません。このファイルを別の場所に移してから、電卓をもう一度起動してください。</translation>
    </message>
    <message>
        <source>the old saved value</source>
        <translation>以前に保存された値</translation>
    </message>
    <message>
        <source>Calculator open elsewhere</source>
        <translation>電卓は別の場所で開かれています</translation>
    </message>
    <message>
        <source>Vexor is already running with this calculator in another session or on another display, and this launch could not reach it.

This window shows the calculator as it was last saved. Nothing you do here is saved, so that the other window&apos;s work is kept. To go on with your calculator, use the other window, or quit it and start Vexor again here.</source>
        <translation>Vexor はこの電卓ですでに別のセッションまたは別のディスプレイで実行されており、今回の起動からは接続できませんでした。

このウィンドウには最後に保存された状態の電卓が表示されています。もう一方のウィンドウの作業を守るため、ここでの操作は保存されません。電卓の作業を続けるには、もう一方のウィンドウを使うか、それを終了してからここで Vexor を起動し直してください。</translation>
    </message>
    <message>
        <source>Calculator not restored</source>
        <translation>電卓を復元できませんでした</translation>
    </message>
    <message>
        <source>Calculator not saved</source>
        <translation>電卓を保存できませんでした</translation>
    </message>
    <message>
        <source>The calculator could not be saved: %1

It keeps working, and it is saved again as soon as saving works; until then, what you do now would be lost when it ends.</source>
        <translation>電卓を保存できませんでした: %1

電卓はそのまま動作し、保存できるようになりしだい再び保存されます。それまでは、いま行った操作は終了時に失われます。</translation>
    </message>
</context>
<context>
    <name>CalculatorView</name>
    <message>
        <source>About Vexor</source>
        <translation>Vexor について</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>Hide Vexor</source>
        <translation>Vexor を隠す</translation>
    </message>
    <message>
        <source>Key Click</source>
        <translation>キークリック音</translation>
    </message>
    <message>
        <source>Type Every Key</source>
        <translation>すべてのキーを割り当て</translation>
    </message>
    <message>
        <source>Quit Vexor</source>
        <translation>Vexor を終了</translation>
    </message>
    <message>
        <source>Vexor menu</source>
        <translation>Vexor メニュー</translation>
    </message>
    <message>
        <source>copied %1</source>
        <translation>%1 をコピーしました</translation>
    </message>
    <message>
        <source>nothing to copy</source>
        <translation>コピーするものがありません</translation>
    </message>
    <message>
        <source>pasted %1</source>
        <translation>%1 を貼り付けました</translation>
    </message>
    <message>
        <source>nothing to redo</source>
        <translation>やり直す操作がありません</translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <translation>元に戻す操作がありません</translation>
    </message>
    <message>
        <source>redid %1</source>
        <translation>やり直しました: %1</translation>
    </message>
    <message>
        <source>undid %1</source>
        <translation>元に戻しました: %1</translation>
    </message>
    <message>
        <source>Turn the calculator over</source>
        <translation>電卓を裏返す</translation>
    </message>
    <message>
        <source>the back of the calculator; Turn over returns to the keys</source>
        <translation>電卓の裏面です。「裏返す」でキーの面に戻ります</translation>
    </message>
    <message>
        <source>the front of the calculator: the display reads %1</source>
        <translation>電卓の表面です。表示は %1 です</translation>
    </message>
    <message>
        <source>
gold f: %1
blue g: %2</source>
        <translation>
金色の f: %1
青の g: %2</translation>
    </message>
    <message>
        <source>
keyboard: none (Type Every Key in the menu gives it one)</source>
        <translation>
キーボード: なし (メニューの「すべてのキーを割り当て」で割り当てられます)</translation>
    </message>
    <message>
        <source>
keyboard: %1</source>
        <translation>
キーボード: %1</translation>
    </message>
    <message>
        <source> or </source>
        <translation> または </translation>
    </message>
</context>
<context>
    <name>ClipboardActions</name>
    <message>
        <source>Not pasted: not a number</source>
        <translation>貼り付けませんでした: 数値ではありません</translation>
    </message>
    <message>
        <source>Not pasted: more than ten digits</source>
        <translation>貼り付けませんでした: 10 桁を超えています</translation>
    </message>
    <message>
        <source>Not pasted: too large or too small</source>
        <translation>貼り付けませんでした: 大きすぎるか小さすぎます</translation>
    </message>
    <message>
        <source>Not pasted: a complex number needs complex mode</source>
        <translation>貼り付けませんでした: 複素数には複素数モードが必要です</translation>
    </message>
    <message>
        <source>Not pasted: not in program mode</source>
        <translation>貼り付けませんでした: プログラムモードでは貼り付けできません</translation>
    </message>
    <message>
        <source>Not pasted: the calculator cannot take a number now</source>
        <translation>貼り付けませんでした: 電卓は今は数値を受け付けられません</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Nothing copied: the display shows no number</source>
        <translation>コピーしませんでした: 表示に数値がありません</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
</context>
<context>
    <name>DocumentRefusal</name>
    <message>
        <source>it ends early, at byte %1</source>
        <translation>途中で終わっています (%1 バイト目)</translation>
    </message>
    <message>
        <source>it is damaged or another kind of file: unreadable at byte %1</source>
        <translation>破損しているか、別の種類のファイルです (%1 バイト目から読めません)</translation>
    </message>
    <message>
        <source>it holds a zero byte, at byte %1</source>
        <translation>ゼロバイトが含まれています (%1 バイト目)</translation>
    </message>
    <message>
        <source>something else follows the calculator, at byte %1</source>
        <translation>電卓のあとに別のものが続いています (%1 バイト目)</translation>
    </message>
    <message>
        <source>it says one thing twice (%1)</source>
        <translation>同じ項目が 2 回書かれています (%1)</translation>
    </message>
    <message>
        <source>it is nested deeper than any calculator file</source>
        <translation>どの電卓ファイルよりも深い入れ子になっています</translation>
    </message>
    <message>
        <source>it was saved by a newer version of Vexor, in a format this version cannot read (%1)</source>
        <translation>新しいバージョンの Vexor で、このバージョンでは読めない形式で保存されています (%1)</translation>
    </message>
    <message>
        <source>it holds something this version of Vexor does not know, which would be lost (%1)</source>
        <translation>このバージョンの Vexor が知らない内容が含まれており、失われてしまいます (%1)</translation>
    </message>
    <message>
        <source>a part is missing or has the wrong form (%1)</source>
        <translation>一部が欠けているか、形式が正しくありません (%1)</translation>
    </message>
    <message>
        <source>it describes a calculator that could not exist (%1)</source>
        <translation>ありえない電卓の状態が書かれています (%1)</translation>
    </message>
</context>
<context>
    <name>FaceAccessibility</name>
    <message>
        <source>Turn over</source>
        <translation>裏返す</translation>
    </message>
    <message>
        <source>Turn the calculator back to its keys</source>
        <translation>電卓をキーの面に戻す</translation>
    </message>
    <message>
        <source>Turn the calculator over to its back</source>
        <translation>電卓を裏返して裏面を見る</translation>
    </message>
    <message>
        <source>Vexor calculator</source>
        <translation>Vexor 電卓</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>User Guide</source>
        <translation>ユーザーガイド</translation>
    </message>
    <message>
        <source>The user guide is not installed: Vexor looked for it at %1.</source>
        <translation>ユーザーガイドがインストールされていません。Vexor は %1 を探しました。</translation>
    </message>
    <message>
        <source>No program to show web pages could be started. The user guide is at %1.</source>
        <translation>Web ページを表示するプログラムを起動できませんでした。ユーザーガイドは %1 にあります。</translation>
    </message>
</context>
<context>
    <name>HistoryMenu</name>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Open Calculator</source>
        <translation>電卓を開く</translation>
    </message>
    <message>
        <source>Import Program</source>
        <translation>プログラムをインポート</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>元に戻す: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>やり直し: %1</translation>
    </message>
    <message>
        <source>Go Back Here</source>
        <translation>ここまで戻る</translation>
    </message>
    <message>
        <source>Make Program</source>
        <translation>プログラムを作成</translation>
    </message>
</context>
<context>
    <name>KeyboardCard</name>
    <message>
        <source>Keyboard</source>
        <translation>キーボード</translation>
    </message>
    <message>
        <source>Vexor keyboard</source>
        <translation>Vexor のキーボード</translation>
    </message>
    <message>
        <source>Type Every Key is on: every key of the calculator has a computer key. Hold Ctrl to see them on the keys.</source>
        <translation>「すべてのキーを割り当て」がオンです: 電卓のすべてのキーにコンピューターのキーが割り当てられています。Ctrl を押し続けるとキーの上に表示されます。</translation>
    </message>
    <message>
        <source>The computer keys of the short map work now; turn on Type Every Key in the calculator&apos;s menu for the others. Hold Ctrl to see them on the keys.</source>
        <translation>短いキー割り当てのコンピューターのキーが使えます。残りのキーは電卓のメニューで「すべてのキーを割り当て」をオンにしてください。Ctrl を押し続けるとキーの上に表示されます。</translation>
    </message>
    <message>
        <source>Computer keys</source>
        <translation>コンピューターのキー</translation>
    </message>
    <message>
        <source>Calculator key</source>
        <translation>電卓のキー</translation>
    </message>
    <message>
        <source>Computer key</source>
        <translation>コンピューターのキー</translation>
    </message>
    <message>
        <source>With Type Every Key</source>
        <translation>「すべてのキーを割り当て」使用時</translation>
    </message>
    <message>
        <source>Keyboard…</source>
        <translation>キーボード…</translation>
    </message>
</context>
<context>
    <name>ProgramFilesMenu</name>
    <message>
        <source>no such file</source>
        <translation>ファイルがありません</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>Your calculator has not changed.</source>
        <translation>電卓は変更されていません。</translation>
    </message>
    <message>
        <source>A file already there was left as it was.</source>
        <translation>既存のファイルはそのまま残されています。</translation>
    </message>
    <message>
        <source>Program listings (*.txt);;All files (*)</source>
        <translation>プログラムリスト (*.txt);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Calculators (*.json);;All files (*)</source>
        <translation>電卓 (*.json);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Import Program</source>
        <translation>プログラムをインポート</translation>
    </message>
    <message>
        <source>Export Program</source>
        <translation>プログラムをエクスポート</translation>
    </message>
    <message>
        <source>Open Calculator</source>
        <translation>電卓を開く</translation>
    </message>
    <message>
        <source>Save Calculator As</source>
        <translation>電卓に名前を付けて保存</translation>
    </message>
    <message>
        <source>Import Program…</source>
        <translation>プログラムをインポート…</translation>
    </message>
    <message>
        <source>Export Program…</source>
        <translation>プログラムをエクスポート…</translation>
    </message>
    <message>
        <source>Open Calculator…</source>
        <translation>電卓を開く…</translation>
    </message>
    <message>
        <source>Save Calculator As…</source>
        <translation>電卓に名前を付けて保存…</translation>
    </message>
    <message>
        <source>Run Programs at Full Speed</source>
        <translation>プログラムを最高速度で実行</translation>
    </message>
    <message>
        <source>Vexor could not finish this file action. Your calculator has not changed.</source>
        <translation>Vexor はこのファイル操作を完了できませんでした。 電卓は変更されていません。</translation>
    </message>
    <message>
        <source>A program is running. Stop it with any key, then try again. Your calculator has not changed.</source>
        <translation>プログラムの実行中です。いずれかのキーで停止してから、もう一度やり直してください。 電卓は変更されていません。</translation>
    </message>
    <message>
        <source>The program in %1 could not be read: %2.</source>
        <translation>%1 のプログラムを読み込めませんでした: %2。</translation>
    </message>
    <message>
        <source>%1 is not a program listing Vexor can read: %2.</source>
        <translation>%1 は Vexor が読み込めるプログラムリストではありません: %2。</translation>
    </message>
    <message>
        <source>The program in %1 was not imported: %2.</source>
        <translation>%1 のプログラムはインポートされませんでした: %2。</translation>
    </message>
    <message>
        <source>The program was not exported to %1: %2.</source>
        <translation>プログラムを %1 にエクスポートできませんでした: %2。</translation>
    </message>
    <message>
        <source>The calculator in %1 could not be read: %2.</source>
        <translation>%1 の電卓を読み込めませんでした: %2。</translation>
    </message>
    <message>
        <source>%1 is not a Vexor calculator: %2.</source>
        <translation>%1 は Vexor の電卓ではありません: %2。</translation>
    </message>
    <message>
        <source>The calculator was not saved as %1: %2.</source>
        <translation>電卓を %1 として保存できませんでした: %2。</translation>
    </message>
</context>
<context>
    <name>ProgramPanel</name>
    <message>
        <source>Program</source>
        <translation>プログラム</translation>
    </message>
    <message>
        <source>Program memory</source>
        <translation>プログラムメモリー</translation>
    </message>
    <message>
        <source>Type a program line</source>
        <translation>プログラムの行を入力</translation>
    </message>
    <message>
        <source>Type a line to insert: STO 1, 44 1, f LBL A</source>
        <translation>挿入する行を入力: STO 1, 44 1, f LBL A</translation>
    </message>
    <message>
        <source>A program is running: stop it first (R/S).</source>
        <translation>プログラムの実行中です。先に停止してください (R/S)。</translation>
    </message>
    <message>
        <source>The calculator is switched off.</source>
        <translation>電卓の電源が切れています。</translation>
    </message>
    <message>
        <source>Program memory is edited in program mode: press g P/R first.</source>
        <translation>プログラムメモリーはプログラムモードで編集します。先に g P/R を押してください。</translation>
    </message>
    <message>
        <source>The display shows an error: press a key to clear it first.</source>
        <translation>表示がエラーになっています。先にいずれかのキーを押して消してください。</translation>
    </message>
    <message>
        <source>A key sequence is half keyed on the calculator: finish it first.</source>
        <translation>電卓でキー操作の途中です。先に入力を終えてください。</translation>
    </message>
    <message>
        <source>A line marked u is keyed in user mode: turn USER on first (f USER).</source>
        <translation>u の付いた行は USER モードで入力します。先に USER をオンにしてください (f USER)。</translation>
    </message>
    <message>
        <source>This line cannot be keyed in user mode: turn USER off first (f USER).</source>
        <translation>この行は USER モードでは入力できません。先に USER をオフにしてください (f USER)。</translation>
    </message>
    <message>
        <source>Line 000 cannot be deleted.</source>
        <translation>000 行目は削除できません。</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Goes to line %1</source>
        <translation>%1 行目へ移動</translation>
    </message>
    <message>
        <source>current line</source>
        <translation>現在の行</translation>
    </message>
    <message>
        <source>stops here</source>
        <translation>ここで停止</translation>
    </message>
    <message>
        <source>label, a subroutine starts here</source>
        <translation>ラベル、ここからサブルーチンが始まります</translation>
    </message>
    <message>
        <source>goes to line %1</source>
        <translation>%1 行目へ移動</translation>
    </message>
    <message>
        <source>Show Program</source>
        <translation>プログラムを表示</translation>
    </message>
</context>
<context>
    <name>RegistersWindow</name>
    <message>
        <source>Register</source>
        <translation>レジスター</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Show Registers</source>
        <translation>レジスターを表示</translation>
    </message>
    <message>
        <source>Registers</source>
        <translation>レジスター</translation>
    </message>
    <message>
        <source>Every register of the calculator with its value; read-only, Ctrl+C copies the selected rows</source>
        <translation>電卓のすべてのレジスターとその値 (読み取り専用)。Ctrl+C で選択した行をコピーします</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
</context>
<context>
    <name>TapeListModel</name>
    <message>
        <source>Marker: %1</source>
        <translation>マーカー: %1</translation>
    </message>
</context>
<context>
    <name>TapeMenu</name>
    <message>
        <source>Show Tape</source>
        <translation>テープを表示</translation>
    </message>
</context>
<context>
    <name>TapeStore</name>
    <message>
        <source>it could not be opened</source>
        <translation>開けませんでした</translation>
    </message>
    <message>
        <source>it is larger than any tape</source>
        <translation>テープとしては大きすぎます</translation>
    </message>
    <message>
        <source>its lines do not hold together</source>
        <translation>行の内容が整合していません</translation>
    </message>
    <message>
        <source>The tape from the last session could not be read (%1). It was kept as %2, and a new tape was started.</source>
        <translation>前回のセッションのテープを読み込めませんでした（%1）。%2 として保管し、新しいテープを開始しました。</translation>
    </message>
    <message>
        <source>The tape from the last session could not be read (%1), nor moved aside; a new tape was started, and it will not be kept.</source>
        <translation>前回のセッションのテープを読み込めず（%1）、退避もできませんでした。新しいテープを開始しましたが、このテープは保存されません。</translation>
    </message>
</context>
<context>
    <name>TapeWindow</name>
    <message>
        <source>a matrix</source>
        <translation>行列</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>プライベート</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>テープ</translation>
    </message>
    <message>
        <source>Stack at that moment</source>
        <translation>その時点のスタック</translation>
    </message>
    <message>
        <source>Find (Ctrl+F)</source>
        <translation>検索 (Ctrl+F)</translation>
    </message>
    <message>
        <source>Find in the tape</source>
        <translation>テープ内を検索</translation>
    </message>
    <message>
        <source>While on, nothing is written on the tape</source>
        <translation>オンの間はテープに何も記録されません</translation>
    </message>
    <message>
        <source>Go Back Here</source>
        <translation>ここまで戻る</translation>
    </message>
    <message>
        <source>Add Marker…</source>
        <translation>マーカーを追加…</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Make Program…</source>
        <translation>プログラムを作成…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>エクスポート…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Add Marker</source>
        <translation>マーカーを追加</translation>
    </message>
    <message>
        <source>Marker text:</source>
        <translation>マーカーのテキスト:</translation>
    </message>
    <message>
        <source>Make Program</source>
        <translation>プログラムを作成</translation>
    </message>
    <message>
        <source>Export Tape</source>
        <translation>テープをエクスポート</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>テキスト (*.txt)</translation>
    </message>
    <message>
        <source>That moment is no longer kept.</source>
        <translation>その時点の状態はもう保持されていません。</translation>
    </message>
    <message>
        <source>The calculator could not be brought back to that line; nothing was changed.</source>
        <translation>電卓をその行の状態に戻せませんでした。何も変更されていません。</translation>
    </message>
    <message>
        <source>That line left no number to enter.</source>
        <translation>その行には入力できる数値が残っていません。</translation>
    </message>
    <message>
        <source>The calculator cannot take a number now; nothing was entered.</source>
        <translation>電卓は今は数値を受け付けられません。何も入力されていません。</translation>
    </message>
    <message>
        <source>Choose the lines to make into a program first.</source>
        <translation>先にプログラムにする行を選んでください。</translation>
    </message>
    <message>
        <source>The lines were put into program memory after the current line.</source>
        <translation>行をプログラムメモリーの現在の行の後に入れました。</translation>
    </message>
    <message>
        <source>The calculator cannot take program lines now (a program runs, an error or a half-keyed instruction is shown); nothing was changed.</source>
        <translation>電卓は今はプログラム行を受け付けられません（プログラムの実行中、またはエラーや入力途中の命令が表示されています）。何も変更されていません。</translation>
    </message>
    <message>
        <source>These lines cannot be program lines: %1. Nothing was changed.</source>
        <translation>次の行はプログラム行にできません: %1。何も変更されていません。</translation>
    </message>
    <message>
        <source>No line holds &quot;%1&quot;.</source>
        <translation>「%1」を含む行はありません。</translation>
    </message>
    <message>
        <source>The tape was exported to %1.</source>
        <translation>テープを %1 にエクスポートしました。</translation>
    </message>
    <message>
        <source>The tape could not be written to %1; nothing was changed there.</source>
        <translation>テープを %1 に書き込めませんでした。そこでは何も変更されていません。</translation>
    </message>
    <message>
        <source>Private: nothing is written on the tape until Private is turned off.</source>
        <translation>プライベート: プライベートをオフにするまで、テープには何も記録されません。</translation>
    </message>
</context>
<context>
    <name>WindowZoom</name>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>実際のサイズ</translation>
    </message>
</context>
</TS>

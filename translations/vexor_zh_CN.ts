<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About Vexor</source>
        <translation>关于 Vexor</translation>
    </message>
    <message>
        <source>&lt;b&gt;Vexor&lt;/b&gt; %1&lt;br&gt;A programmable RPN scientific calculator.</source>
        <translation>&lt;b&gt;Vexor&lt;/b&gt; %1&lt;br&gt;一款可编程的 RPN（逆波兰表示法）科学计算器。</translation>
    </message>
</context>
<context>
    <name>CalculatorStore</name>
    <message>
        <source>Your saved calculator %1 could not be restored: %2.

It was kept as %3, and a new calculator was started.</source>
        <translation>无法恢复您保存的计算器 %1：%2。

它已保留为 %3，并已启动一个新的计算器。</translation>
    </message>
    <message>
        <source>Your saved calculator could not be restored (%1), nor kept aside (%2).

A new calculator was started; it will not be saved, so that %3 stays as it is. Move that file away and start the calculator again.</source>
        <translation>无法恢复您保存的计算器（%1），也无法将其另行保留（%2）。

已启动一个新的计算器；为了让 %3 保持原样，它不会被保存。请将该文件移走，然后重新启动计算器。</translation>
    </message>
    <message>
        <source>the old saved value</source>
        <translation>旧的已保存值</translation>
    </message>
    <message>
        <source>Calculator open elsewhere</source>
        <translation>计算器已在别处打开</translation>
    </message>
    <message>
        <source>Vexor is already running with this calculator in another session or on another display, and this launch could not reach it.

This window shows the calculator as it was last saved. Nothing you do here is saved, so that the other window&apos;s work is kept. To go on with your calculator, use the other window, or quit it and start Vexor again here.</source>
        <translation>Vexor 已在另一个会话或另一个显示器上使用此计算器运行，本次启动无法与其联系。

此窗口显示的是计算器上次保存时的状态。为保留另一个窗口中的工作，您在这里所做的一切都不会被保存。要继续使用您的计算器，请使用另一个窗口，或者退出它，然后在这里重新启动 Vexor。</translation>
    </message>
    <message>
        <source>Calculator not restored</source>
        <translation>计算器未恢复</translation>
    </message>
    <message>
        <source>Calculator not saved</source>
        <translation>计算器未保存</translation>
    </message>
    <message>
        <source>The calculator could not be saved: %1

It keeps working, and it is saved again as soon as saving works; until then, what you do now would be lost when it ends.</source>
        <translation>无法保存计算器：%1

它会继续工作，一旦可以保存就会再次保存；在此之前，您现在所做的操作会在它关闭时丢失。</translation>
    </message>
</context>
<context>
    <name>CalculatorView</name>
    <message>
        <source>About Vexor</source>
        <translation>关于 Vexor</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <source>Hide Vexor</source>
        <translation>隐藏 Vexor</translation>
    </message>
    <message>
        <source>Key Click</source>
        <translation>按键音</translation>
    </message>
    <message>
        <source>Type Every Key</source>
        <translation>为全部按键分配键盘键</translation>
    </message>
    <message>
        <source>Quit Vexor</source>
        <translation>退出 Vexor</translation>
    </message>
    <message>
        <source>Vexor menu</source>
        <translation>Vexor 菜单</translation>
    </message>
    <message>
        <source>copied %1</source>
        <translation>已复制 %1</translation>
    </message>
    <message>
        <source>nothing to copy</source>
        <translation>没有可复制的内容</translation>
    </message>
    <message>
        <source>pasted %1</source>
        <translation>已粘贴 %1</translation>
    </message>
    <message>
        <source>nothing to redo</source>
        <translation>没有可重做的操作</translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <translation>没有可撤销的操作</translation>
    </message>
    <message>
        <source>redid %1</source>
        <translation>已重做：%1</translation>
    </message>
    <message>
        <source>undid %1</source>
        <translation>已撤销：%1</translation>
    </message>
    <message>
        <source>Turn the calculator over</source>
        <translation>翻转计算器</translation>
    </message>
    <message>
        <source>the back of the calculator; Turn over returns to the keys</source>
        <translation>计算器的背面；“翻转”可回到按键面</translation>
    </message>
    <message>
        <source>the front of the calculator: the display reads %1</source>
        <translation>计算器的正面：显示屏显示 %1</translation>
    </message>
    <message>
        <source>
gold f: %1
blue g: %2</source>
        <translation>
金色 f：%1
蓝色 g：%2</translation>
    </message>
    <message>
        <source>
keyboard: none (Type Every Key in the menu gives it one)</source>
        <translation>
键盘：无（菜单中的“为全部按键分配键盘键”会为它分配一个）</translation>
    </message>
    <message>
        <source>
keyboard: %1</source>
        <translation>
键盘：%1</translation>
    </message>
    <message>
        <source> or </source>
        <translation> 或 </translation>
    </message>
</context>
<context>
    <name>ClipboardActions</name>
    <message>
        <source>Not pasted: not a number</source>
        <translation>未粘贴：不是数字</translation>
    </message>
    <message>
        <source>Not pasted: more than ten digits</source>
        <translation>未粘贴：超过十位数字</translation>
    </message>
    <message>
        <source>Not pasted: too large or too small</source>
        <translation>未粘贴：太大或太小</translation>
    </message>
    <message>
        <source>Not pasted: a complex number needs complex mode</source>
        <translation>未粘贴：复数需要复数模式</translation>
    </message>
    <message>
        <source>Not pasted: not in program mode</source>
        <translation>未粘贴：在程序模式下不能粘贴</translation>
    </message>
    <message>
        <source>Not pasted: the calculator cannot take a number now</source>
        <translation>未粘贴：计算器现在无法接受数字</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Nothing copied: the display shows no number</source>
        <translation>未复制任何内容：显示屏上没有数字</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
</context>
<context>
    <name>DocumentRefusal</name>
    <message>
        <source>it ends early, at byte %1</source>
        <translation>它提前结束，位于第 %1 字节</translation>
    </message>
    <message>
        <source>it is damaged or another kind of file: unreadable at byte %1</source>
        <translation>它已损坏或是其他类型的文件：在第 %1 字节处无法读取</translation>
    </message>
    <message>
        <source>it holds a zero byte, at byte %1</source>
        <translation>它含有一个零字节，位于第 %1 字节</translation>
    </message>
    <message>
        <source>something else follows the calculator, at byte %1</source>
        <translation>计算器之后还有其他内容，位于第 %1 字节</translation>
    </message>
    <message>
        <source>it says one thing twice (%1)</source>
        <translation>同一项内容出现了两次（%1）</translation>
    </message>
    <message>
        <source>it is nested deeper than any calculator file</source>
        <translation>它的嵌套层次比任何计算器文件都深</translation>
    </message>
    <message>
        <source>it was saved by a newer version of Vexor, in a format this version cannot read (%1)</source>
        <translation>它由较新版本的 Vexor 保存，其格式无法被此版本读取（%1）</translation>
    </message>
    <message>
        <source>it holds something this version of Vexor does not know, which would be lost (%1)</source>
        <translation>它包含此版本 Vexor 不认识的内容，这些内容会丢失（%1）</translation>
    </message>
    <message>
        <source>a part is missing or has the wrong form (%1)</source>
        <translation>某个部分缺失或格式不对（%1）</translation>
    </message>
    <message>
        <source>it describes a calculator that could not exist (%1)</source>
        <translation>它描述了一个不可能存在的计算器（%1）</translation>
    </message>
</context>
<context>
    <name>FaceAccessibility</name>
    <message>
        <source>Turn over</source>
        <translation>翻转</translation>
    </message>
    <message>
        <source>Turn the calculator back to its keys</source>
        <translation>将计算器翻回按键面</translation>
    </message>
    <message>
        <source>Turn the calculator over to its back</source>
        <translation>将计算器翻到背面</translation>
    </message>
    <message>
        <source>Vexor calculator</source>
        <translation>Vexor 计算器</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>User Guide</source>
        <translation>用户指南</translation>
    </message>
    <message>
        <source>The user guide is not installed: Vexor looked for it at %1.</source>
        <translation>未安装用户指南：Vexor 在 %1 查找过它。</translation>
    </message>
    <message>
        <source>No program to show web pages could be started. The user guide is at %1.</source>
        <translation>无法启动显示网页的程序。用户指南位于 %1。</translation>
    </message>
</context>
<context>
    <name>HistoryMenu</name>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Open Calculator</source>
        <translation>打开计算器</translation>
    </message>
    <message>
        <source>Import Program</source>
        <translation>导入程序</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>撤销：%1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>重做：%1</translation>
    </message>
    <message>
        <source>Go Back Here</source>
        <translation>回到此处</translation>
    </message>
    <message>
        <source>Make Program</source>
        <translation>生成程序</translation>
    </message>
</context>
<context>
    <name>KeyboardCard</name>
    <message>
        <source>Keyboard</source>
        <translation>键盘</translation>
    </message>
    <message>
        <source>Vexor keyboard</source>
        <translation>Vexor 键盘</translation>
    </message>
    <message>
        <source>Type Every Key is on: every key of the calculator has a computer key. Hold Ctrl to see them on the keys.</source>
        <translation>“为全部按键分配键盘键”已开启：计算器的每个按键都有对应的电脑按键。按住 Ctrl 可在按键上查看。</translation>
    </message>
    <message>
        <source>The computer keys of the short map work now; turn on Type Every Key in the calculator&apos;s menu for the others. Hold Ctrl to see them on the keys.</source>
        <translation>简短键位中的电脑按键现在可用；其余按键请在计算器菜单中开启“为全部按键分配键盘键”。按住 Ctrl 可在按键上查看。</translation>
    </message>
    <message>
        <source>Computer keys</source>
        <translation>电脑按键</translation>
    </message>
    <message>
        <source>Calculator key</source>
        <translation>计算器按键</translation>
    </message>
    <message>
        <source>Computer key</source>
        <translation>电脑按键</translation>
    </message>
    <message>
        <source>With Type Every Key</source>
        <translation>开启“为全部按键分配键盘键”时</translation>
    </message>
    <message>
        <source>Keyboard…</source>
        <translation>键盘…</translation>
    </message>
</context>
<context>
    <name>ProgramFilesMenu</name>
    <message>
        <source>no such file</source>
        <translation>没有这个文件</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Your calculator has not changed.</source>
        <translation>您的计算器没有改变。</translation>
    </message>
    <message>
        <source>A file already there was left as it was.</source>
        <translation>原有的文件保持不变。</translation>
    </message>
    <message>
        <source>Program listings (*.txt);;All files (*)</source>
        <translation>程序清单 (*.txt);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Calculators (*.json);;All files (*)</source>
        <translation>计算器 (*.json);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Import Program</source>
        <translation>导入程序</translation>
    </message>
    <message>
        <source>Export Program</source>
        <translation>导出程序</translation>
    </message>
    <message>
        <source>Open Calculator</source>
        <translation>打开计算器</translation>
    </message>
    <message>
        <source>Save Calculator As</source>
        <translation>计算器另存为</translation>
    </message>
    <message>
        <source>Import Program…</source>
        <translation>导入程序…</translation>
    </message>
    <message>
        <source>Export Program…</source>
        <translation>导出程序…</translation>
    </message>
    <message>
        <source>Open Calculator…</source>
        <translation>打开计算器…</translation>
    </message>
    <message>
        <source>Save Calculator As…</source>
        <translation>计算器另存为…</translation>
    </message>
    <message>
        <source>Run Programs at Full Speed</source>
        <translation>全速运行程序</translation>
    </message>
    <message>
        <source>Vexor could not finish this file action. Your calculator has not changed.</source>
        <translation>Vexor 无法完成此文件操作。 您的计算器没有改变。</translation>
    </message>
    <message>
        <source>A program is running. Stop it with any key, then try again. Your calculator has not changed.</source>
        <translation>有程序正在运行。请按任意键停止它，然后重试。 您的计算器没有改变。</translation>
    </message>
    <message>
        <source>The program in %1 could not be read: %2.</source>
        <translation>无法读取 %1 中的程序：%2。</translation>
    </message>
    <message>
        <source>%1 is not a program listing Vexor can read: %2.</source>
        <translation>%1 不是 Vexor 能读取的程序清单：%2。</translation>
    </message>
    <message>
        <source>The program in %1 was not imported: %2.</source>
        <translation>%1 中的程序未导入：%2。</translation>
    </message>
    <message>
        <source>The program was not exported to %1: %2.</source>
        <translation>程序未导出到 %1：%2。</translation>
    </message>
    <message>
        <source>The calculator in %1 could not be read: %2.</source>
        <translation>无法读取 %1 中的计算器：%2。</translation>
    </message>
    <message>
        <source>%1 is not a Vexor calculator: %2.</source>
        <translation>%1 不是 Vexor 计算器：%2。</translation>
    </message>
    <message>
        <source>The calculator was not saved as %1: %2.</source>
        <translation>计算器未另存为 %1：%2。</translation>
    </message>
</context>
<context>
    <name>ProgramPanel</name>
    <message>
        <source>Program</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>Program memory</source>
        <translation>程序存储器</translation>
    </message>
    <message>
        <source>Type a program line</source>
        <translation>输入一行程序</translation>
    </message>
    <message>
        <source>Type a line to insert: STO 1, 44 1, f LBL A</source>
        <translation>输入要插入的行：STO 1, 44 1, f LBL A</translation>
    </message>
    <message>
        <source>A program is running: stop it first (R/S).</source>
        <translation>有程序正在运行：请先停止它（R/S）。</translation>
    </message>
    <message>
        <source>The calculator is switched off.</source>
        <translation>计算器已关闭。</translation>
    </message>
    <message>
        <source>Program memory is edited in program mode: press g P/R first.</source>
        <translation>程序存储器需在程序模式下编辑：请先按 g P/R。</translation>
    </message>
    <message>
        <source>The display shows an error: press a key to clear it first.</source>
        <translation>显示屏显示错误：请先按一个键清除它。</translation>
    </message>
    <message>
        <source>A key sequence is half keyed on the calculator: finish it first.</source>
        <translation>计算器上有一个按键序列只输入了一半：请先完成它。</translation>
    </message>
    <message>
        <source>A line marked u is keyed in user mode: turn USER on first (f USER).</source>
        <translation>标有 u 的行需在 USER 模式下输入：请先开启 USER（f USER）。</translation>
    </message>
    <message>
        <source>This line cannot be keyed in user mode: turn USER off first (f USER).</source>
        <translation>此行不能在 USER 模式下输入：请先关闭 USER（f USER）。</translation>
    </message>
    <message>
        <source>Line 000 cannot be deleted.</source>
        <translation>第 000 行不能删除。</translation>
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
        <translation>按键</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>指令</translation>
    </message>
    <message>
        <source>Goes to line %1</source>
        <translation>转到第 %1 行</translation>
    </message>
    <message>
        <source>current line</source>
        <translation>当前行</translation>
    </message>
    <message>
        <source>stops here</source>
        <translation>在此停止</translation>
    </message>
    <message>
        <source>label, a subroutine starts here</source>
        <translation>标签，子程序从这里开始</translation>
    </message>
    <message>
        <source>goes to line %1</source>
        <translation>转到第 %1 行</translation>
    </message>
    <message>
        <source>Show Program</source>
        <translation>显示程序</translation>
    </message>
</context>
<context>
    <name>RegistersWindow</name>
    <message>
        <source>Register</source>
        <translation>寄存器</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Show Registers</source>
        <translation>显示寄存器</translation>
    </message>
    <message>
        <source>Registers</source>
        <translation>寄存器</translation>
    </message>
    <message>
        <source>Every register of the calculator with its value; read-only, Ctrl+C copies the selected rows</source>
        <translation>计算器的所有寄存器及其值；只读，Ctrl+C 复制所选行</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
</context>
<context>
    <name>TapeListModel</name>
    <message>
        <source>Marker: %1</source>
        <translation>标记：%1</translation>
    </message>
</context>
<context>
    <name>TapeMenu</name>
    <message>
        <source>Show Tape</source>
        <translation>显示纸带</translation>
    </message>
</context>
<context>
    <name>TapeStore</name>
    <message>
        <source>it could not be opened</source>
        <translation>无法打开</translation>
    </message>
    <message>
        <source>it is larger than any tape</source>
        <translation>比任何纸带都大</translation>
    </message>
    <message>
        <source>its lines do not hold together</source>
        <translation>其中的行前后不一致</translation>
    </message>
    <message>
        <source>The tape from the last session could not be read (%1). It was kept as %2, and a new tape was started.</source>
        <translation>无法读取上次会话的纸带（%1）。它已保留为 %2，并已开始新的纸带。</translation>
    </message>
    <message>
        <source>The tape from the last session could not be read (%1), nor moved aside; a new tape was started, and it will not be kept.</source>
        <translation>无法读取上次会话的纸带（%1），也无法将其移到一旁；已开始新的纸带，且不会保存。</translation>
    </message>
</context>
<context>
    <name>TapeWindow</name>
    <message>
        <source>a matrix</source>
        <translation>矩阵</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>隐私</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>纸带</translation>
    </message>
    <message>
        <source>Stack at that moment</source>
        <translation>当时的堆栈</translation>
    </message>
    <message>
        <source>Find (Ctrl+F)</source>
        <translation>查找 (Ctrl+F)</translation>
    </message>
    <message>
        <source>Find in the tape</source>
        <translation>在纸带中查找</translation>
    </message>
    <message>
        <source>While on, nothing is written on the tape</source>
        <translation>开启时，不会向纸带写入任何内容</translation>
    </message>
    <message>
        <source>Go Back Here</source>
        <translation>回到此处</translation>
    </message>
    <message>
        <source>Add Marker…</source>
        <translation>添加标记…</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Make Program…</source>
        <translation>生成程序…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>导出…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Add Marker</source>
        <translation>添加标记</translation>
    </message>
    <message>
        <source>Marker text:</source>
        <translation>标记文字：</translation>
    </message>
    <message>
        <source>Make Program</source>
        <translation>生成程序</translation>
    </message>
    <message>
        <source>Export Tape</source>
        <translation>导出纸带</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>文本 (*.txt)</translation>
    </message>
    <message>
        <source>That moment is no longer kept.</source>
        <translation>那一时刻已不再保留。</translation>
    </message>
    <message>
        <source>The calculator could not be brought back to that line; nothing was changed.</source>
        <translation>无法让计算器回到那一行；未做任何更改。</translation>
    </message>
    <message>
        <source>That line left no number to enter.</source>
        <translation>那一行没有留下可输入的数字。</translation>
    </message>
    <message>
        <source>The calculator cannot take a number now; nothing was entered.</source>
        <translation>计算器现在不能接受数字；未输入任何内容。</translation>
    </message>
    <message>
        <source>Choose the lines to make into a program first.</source>
        <translation>请先选择要生成程序的行。</translation>
    </message>
    <message>
        <source>The lines were put into program memory after the current line.</source>
        <translation>这些行已放入程序存储器中当前行之后。</translation>
    </message>
    <message>
        <source>The calculator cannot take program lines now (a program runs, an error or a half-keyed instruction is shown); nothing was changed.</source>
        <translation>计算器现在不能接受程序行（程序正在运行，或显示着错误或输入了一半的指令）；未做任何更改。</translation>
    </message>
    <message>
        <source>These lines cannot be program lines: %1. Nothing was changed.</source>
        <translation>这些行不能作为程序行：%1。未做任何更改。</translation>
    </message>
    <message>
        <source>No line holds &quot;%1&quot;.</source>
        <translation>没有包含“%1”的行。</translation>
    </message>
    <message>
        <source>The tape was exported to %1.</source>
        <translation>纸带已导出到 %1。</translation>
    </message>
    <message>
        <source>The tape could not be written to %1; nothing was changed there.</source>
        <translation>无法将纸带写入 %1；那里未做任何更改。</translation>
    </message>
    <message>
        <source>Private: nothing is written on the tape until Private is turned off.</source>
        <translation>隐私：在关闭“隐私”之前，不会向纸带写入任何内容。</translation>
    </message>
</context>
<context>
    <name>WindowZoom</name>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>实际大小</translation>
    </message>
</context>
</TS>

// vexor-render: draws display records and the keyboard's legends to PNG
// files so that a person can look at them.
//
//   vexor-render lcd TEXT OUT.png [--width W] [--dpr R] [--annunciators LIST]
//       TEXT in the notation of DisplayText.h (first character the sign
//       cell; "." and "," mark the cell before); LIST is a comma-separated
//       choice of user,f,g,rad,grad,complex,prgm.
//   vexor-render legend MARKUP OUT.png [--size S] [--weight regular|medium|bold]
//       [--tracking T] [--dpr R]
//   vexor-render legends DIR [--dpr R]
//       every key's cap label, gold and blue legend as separate files, and
//       keyboard.png with all of them on the key grid.

#include "ui/display/DisplayText.h"
#include "ui/display/LCDPainter.h"
#include "ui/face/Rendering.h"
#include "ui/legends/Keyboard.h"
#include "ui/legends/LegendText.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>
#include <map>
#include <string>

using namespace vexor;

namespace {

constexpr Colour kPanel{0.115, 0.115, 0.12, 1};
constexpr Colour kGold{0.91, 0.66, 0.22, 1};
constexpr Colour kBlue{0.22, 0.62, 0.90, 1};
constexpr Colour kCapLegend = Colour::white(0.91);
constexpr Colour kCapFace = Colour::white(0.19);
constexpr Colour kCapFront = Colour::white(0.10);

int usage() {
    std::fputs(
        "usage: vexor-render lcd TEXT OUT.png [--width W] [--dpr R] [--annunciators user,f,g,rad,grad,complex,prgm]\n"
        "       vexor-render legend MARKUP OUT.png [--size S] [--weight regular|medium|bold] [--tracking T] [--dpr R]\n"
        "       vexor-render legends DIR [--dpr R]\n",
        stderr);
    return 2;
}

bool save(const QImage& image, const QString& path) {
    if (image.isNull() || !image.save(path, "PNG")) {
        std::fprintf(stderr, "vexor-render: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

QString text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

// The legend on the top of a cap: smaller when it holds a variable, smaller
// still for words, tracked for words.
LegendText capLegend(const KeyFace& keyCap) {
    const QString label = text(keyCap.label);
    const double size = label.contains(u'{') ? 15.5 : label.size() >= 2 ? 17.5 : 20.5;
    return {label, size, Legend::Weight::medium, label.size() >= 2 ? 0.5 : 0};
}
LegendText goldLegend(std::string_view markup) { return {text(markup), 11.5, Legend::Weight::medium, 0.5}; }
LegendText blueLegend(std::string_view markup) { return {text(markup), 10.5, Legend::Weight::bold, 0.7}; }

// A plain sketch of the keyboard for checking the legends in place: the key
// grid of the keyboard table with flat caps, the gold legends at the bottom
// of their boxes, the cap labels centred and the blue legends on a darker
// front strip. Not the finished face.
QImage keyboardSheet(double dpr) {
    const double margin = 24;
    QImage image(static_cast<int>((keyboard::kAreaWidth + 2 * margin) * dpr),
                 static_cast<int>((keyboard::kAreaHeight + 2 * margin) * dpr), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(kPanel.toQColor());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(margin, margin);
    for (const KeyGroup& group : keyGroups()) {
        const QRectF frame = keyboard::bracketRect(group).translated(0, 5);
        QPainterPath bracket;
        bracket.moveTo(frame.bottomLeft());
        bracket.lineTo(frame.topLeft());
        bracket.lineTo(frame.topRight());
        bracket.lineTo(frame.bottomRight());
        painter.strokePath(bracket, QPen(kGold.toQColor(), 1));
        const LegendText title(text(group.title), 10, Legend::Weight::medium, 0.5);
        const LegendText::Layout row = title.layout(&image);
        const QPointF at(frame.center().x() - row.size.width() / 2, frame.top() - row.baseline + 3.5);
        painter.fillRect(QRectF(at.x() - 5, at.y(), row.size.width() + 10, row.size.height()), kPanel.toQColor());
        title.paint(painter, at, QBrush(kGold.toQColor()));
    }
    for (const KeyFace& keyCap : keyFaces()) {
        const QRectF box = keyboard::legendBoxRect(keyCap);
        const QRectF cap = keyboard::capRect(keyCap);
        if (keyCap.fLabel) {
            const LegendText gold = goldLegend(*keyCap.fLabel);
            const QSizeF size = gold.layout(&image).size;
            gold.paint(painter, QPointF(box.center().x() - size.width() / 2, box.bottom() - size.height()),
                       QBrush(kGold.toQColor()));
        }
        const double front = keyCap.key == Key::on ? 0 : 19;
        painter.fillRect(cap, kCapFace.toQColor());
        painter.fillRect(QRectF(cap.left(), cap.bottom() - front, cap.width(), front), kCapFront.toQColor());
        const QRectF top(cap.left(), cap.top(), cap.width(), cap.height() - front);
        const LegendText label = capLegend(keyCap);
        const QSizeF labelSize = label.layout(&image).size;
        label.paint(painter, top.center() - QPointF(labelSize.width() / 2, labelSize.height() / 2),
                    QBrush(kCapLegend.toQColor()));
        if (keyCap.gLabel) {
            const LegendText blue = blueLegend(*keyCap.gLabel);
            const QSizeF size = blue.layout(&image).size;
            blue.paint(painter,
                       QPointF(cap.center().x() - size.width() / 2, cap.bottom() - front / 2 - size.height() / 2),
                       QBrush(kBlue.toQColor()));
        }
    }
    return image;
}

} // namespace

int main(int argc, char** argv) {
    // Images only: no window system needed unless one is asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2) return usage();
    std::map<QString, QString> options;
    QStringList positional;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i].startsWith(u"--")) {
            if (i + 1 >= args.size()) return usage();
            options[args[i].mid(2)] = args[i + 1];
            ++i;
        } else {
            positional << args[i];
        }
    }
    const auto number = [&](const char* name, double fallback) {
        const auto it = options.find(QString::fromLatin1(name));
        return it == options.end() ? fallback : it->second.toDouble();
    };
    const double dpr = number("dpr", 2);
    const QString& command = positional[0];

    if (command == u"lcd" && positional.size() == 3) {
        LCD lcd = displayFromText(positional[1].toStdString());
        const QStringList lit = options[QStringLiteral("annunciators")].split(u',', Qt::SkipEmptyParts);
        lcd.user = lit.contains(u"user");
        lcd.f = lit.contains(u"f");
        lcd.g = lit.contains(u"g");
        lcd.rad = lit.contains(u"rad");
        lcd.grad = lit.contains(u"grad");
        lcd.complex = lit.contains(u"complex");
        lcd.prgm = lit.contains(u"prgm");
        return save(renderLCD(lcd, number("width", 400), dpr), positional[2]) ? 0 : 1;
    }
    if (command == u"legend" && positional.size() == 3) {
        const QString weightName =
            options.count(QStringLiteral("weight")) ? options[QStringLiteral("weight")] : QStringLiteral("medium");
        const Legend::Weight weight = weightName == u"bold"      ? Legend::Weight::bold
                                      : weightName == u"regular" ? Legend::Weight::regular
                                                                 : Legend::Weight::medium;
        const LegendText legend(positional[1], number("size", 17.5), weight, number("tracking", 0));
        return save(renderLegend(legend, dpr, kCapLegend, kPanel, 4), positional[2]) ? 0 : 1;
    }
    if (command == u"legends" && positional.size() == 2) {
        const QDir dir(positional[1]);
        if (!dir.mkpath(QStringLiteral("."))) return usage();
        bool ok = true;
        for (const KeyFace& keyCap : keyFaces()) {
            const QString name = text(keyName(keyCap.key));
            ok &= save(renderLegend(capLegend(keyCap), dpr, kCapLegend, kCapFace, 4),
                       dir.filePath(name + QStringLiteral("-label.png")));
            if (keyCap.fLabel)
                ok &= save(renderLegend(goldLegend(*keyCap.fLabel), dpr, kGold, kPanel, 4),
                           dir.filePath(name + QStringLiteral("-f.png")));
            if (keyCap.gLabel)
                ok &= save(renderLegend(blueLegend(*keyCap.gLabel), dpr, kBlue, kCapFront, 4),
                           dir.filePath(name + QStringLiteral("-g.png")));
        }
        ok &= save(keyboardSheet(dpr), dir.filePath(QStringLiteral("keyboard.png")));
        return ok ? 0 : 1;
    }
    return usage();
}

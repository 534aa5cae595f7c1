#include "ui/drawing/Fonts.h"

#include <QImage>
#include <QPaintDevice>
#include <QStringList>

#include <algorithm>

namespace vexor {

const std::array<FontFace, 10>& fontTable() {
    // Nimbus Sans and Nimbus Roman are the URW clones of the Helvetica and
    // Times designs; Liberation Serif matches the metrics of the Times New
    // Roman cut. Neither clone has a Neue cut or a medium weight: the Neue
    // names use the plain clone, and the medium weight is the regular face
    // with its outlines stroked 0.02 em wide (0.01 em added on each side, about
    // the difference between the stems of the regular and medium cuts),
    // which leaves every advance width as it is.
    static const std::array<FontFace, 10> table{{
        {"Helvetica", QStringLiteral("Nimbus Sans"), QFont::Normal, false},
        {"Helvetica-Bold", QStringLiteral("Nimbus Sans"), QFont::Bold, false},
        {"Helvetica-BoldOblique", QStringLiteral("Nimbus Sans"), QFont::Bold, true},
        {"HelveticaNeue", QStringLiteral("Nimbus Sans"), QFont::Normal, false},
        {"HelveticaNeue-Medium", QStringLiteral("Nimbus Sans"), QFont::Normal, false, 0.02},
        {"HelveticaNeue-BoldItalic", QStringLiteral("Nimbus Sans"), QFont::Bold, true},
        {"TimesNewRomanPS-BoldItalicMT", QStringLiteral("Liberation Serif"), QFont::Bold, true},
        {"TimesNewRomanPSMT", QStringLiteral("Liberation Serif"), QFont::Normal, false},
        {"Times-Bold", QStringLiteral("Nimbus Roman"), QFont::Bold, false},
        {kSystemFontName, QStringLiteral("Nimbus Sans"), QFont::Normal, false},
    }};
    return table;
}

const FontFace& fontFace(std::string_view postScriptName) {
    const auto& table = fontTable();
    for (const FontFace& face : table) {
        if (face.postScriptName == postScriptName) return face;
    }
    return table.back();
}

const QPaintDevice* pointDevice() {
    // At the default resolution: Qt drops a font's letter spacing on
    // devices whose resolution differs from it.
    static const QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
    return &device;
}

QString fallbackFontFamily(const FontFace& face) {
    const bool serif =
        face.family == QStringLiteral("Liberation Serif") || face.family == QStringLiteral("Nimbus Roman");
    return serif ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans");
}

QFont platformFont(const FontFace& face, double size, const QPaintDevice* device, double tracking) {
    QFont font;
    font.setFamilies({face.family, fallbackFontFamily(face)});
    font.setWeight(face.weight);
    font.setItalic(face.italic);
    if (device == nullptr) device = pointDevice();
    const double dpi = device->logicalDpiY() > 0 ? device->logicalDpiY() : 72.0;
    font.setPointSizeF(std::max(size, 0.01) * 72.0 / dpi);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    font.setKerning(true);
    if (tracking != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
    return font;
}

QFont platformFont(std::string_view postScriptName, double size, const QPaintDevice* device, double tracking) {
    return platformFont(fontFace(postScriptName), size, device, tracking);
}

} // namespace vexor

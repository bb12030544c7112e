#pragma once

// The width and the glyphs of a cell text without laying it out.
//
// Measuring or drawing a text the usual way (QFontMetrics::horizontalAdvance, QTextLayout) shapes
// it first, and a grid measures and draws hundreds of texts per screen. The texts of a grid are
// codes, names, money and quantities in Latin and Turkish letters: their width is at most the sum
// of their characters' advances, read once per font, and their glyphs are those of the characters
// one after the other with the font's kerning. The width leaves kerning out, so it may be wider
// than the laid-out text (a pixel or two for codes and money, more for capitals like "AV"), never
// narrower by more than rounding: a column sized by it shows its texts whole. A text with any
// other character (other scripts, combining marks, a character the font does not have) takes the
// usual way.

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QString>

#include <array>
#include <memory>
#include <vector>

class TextWidths
{
public:
    explicit TextWidths(const QFont &font);

    const QFont &font() const { return m_font; }
    const QFontMetricsF &metrics() const { return m_exact; }
    int width(const QString &text); // without kerning: never narrower than the text
    // The text's glyphs placed from x = 0 on the baseline, kerned, and the width they take; false
    // (and nothing set) when the text needs the full layout.
    bool glyphs(const QString &text, QGlyphRun &run, qreal &width);

private:
    // Basic Latin, Latin-1 and Latin Extended-A: the Turkish letters are all among them.
    static constexpr char16_t TableSize = 0x180;
    static bool inTable(char16_t code) { return code >= 0x20 && code < TableSize && (code < 0x7f || code >= 0xa0); }
    qreal advance(char16_t code);
    quint32 glyph(char16_t code);

    QFont m_font;
    QFontMetrics m_metrics;
    QFontMetricsF m_exact;
    std::array<qreal, TableSize> m_advances;
    // Glyph indexes of the font's own face (0: not there), read when first drawn.
    QRawFont m_raw;
    bool m_rawRead = false;
    bool m_plain = false; // no spacing or capitals the layout would apply
    std::array<qint64, TableSize> m_glyphs;
};

// One table per font a grid has met (its own font and the fonts of its styles: a handful).
class TextWidthCache
{
public:
    TextWidths &of(const QFont &font);
    void clear() { m_tables.clear(); }

private:
    std::vector<std::unique_ptr<TextWidths>> m_tables;
};

/*
 * Per-font tables of character advances and glyph indexes for the Latin range, filled lazily, let
 * a text be measured by summing and drawn as a glyph run without shaping. width falls back to
 * QFontMetrics at the first character outside the table. glyphs gives up on such characters, on
 * characters missing from the font's face, and on fonts with spacing, capitals or decorations.
 * TextWidthCache keeps one table per distinct font.
 */
#include "widgets/textwidths.h"

#include <QList>
#include <QPointF>
#include <QtMath>

TextWidths::TextWidths(const QFont &font) : m_font(font), m_metrics(font), m_exact(font)
{
    // -1 marks an entry not read yet.
    m_advances.fill(-1);
    m_glyphs.fill(-1);
    const bool noLetterSpacing = font.letterSpacing() == 0 ||
                                 (font.letterSpacingType() == QFont::PercentageSpacing && font.letterSpacing() == 100);
    m_plain = noLetterSpacing && font.wordSpacing() == 0 && font.capitalization() == QFont::MixedCase &&
              !font.underline() && !font.strikeOut() && !font.overline();
}

qreal TextWidths::advance(char16_t code)
{
    qreal &value = m_advances[code];
    if (value < 0)
        value = m_exact.horizontalAdvance(QChar(code));
    return value;
}

quint32 TextWidths::glyph(char16_t code)
{
    qint64 &value = m_glyphs[code];
    if (value < 0) {
        // The raw font is read only once, even when it is invalid, so a failed read is not
        // retried.
        if (!m_rawRead) {
            m_raw = QRawFont::fromFont(m_font);
            m_rawRead = true;
        }
        quint32 index = 0;
        int count = 1;
        const QChar ch(code);
        // A failure is stored as index 0 like a missing glyph, so glyphs refuses that character
        // from then on.
        if (!m_raw.isValid() || !m_raw.glyphIndexesForChars(&ch, 1, &index, &count) || count != 1)
            index = 0;
        value = index;
    }
    return quint32(value);
}

int TextWidths::width(const QString &text)
{
    qreal sum = 0;
    for (const QChar ch : text) {
        if (!inTable(ch.unicode()))
            return m_metrics.horizontalAdvance(text);
        sum += advance(ch.unicode());
    }
    // The 0.01 allowance keeps rounding noise from adding a pixel: 57.004 gives 57, 57.2 gives 58.
    return qCeil(sum - 0.01);
}

bool TextWidths::glyphs(const QString &text, QGlyphRun &run, qreal &width)
{
    if (!m_plain)
        return false;
    QList<quint32> indexes;
    indexes.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t code = ch.unicode();
        if (!inTable(code))
            return false;
        const quint32 index = glyph(code);
        if (index == 0)
            return false; // the layout would take it from another font
        indexes.append(index);
    }
    // The font's kerning pairs apply, as they do in a laid-out text ("YA", "To").
    QList<QPointF> positions(indexes.size());
    if (!m_raw.advancesForGlyphIndexes(indexes.constData(), positions.data(), int(indexes.size()),
                                       QRawFont::KernedAdvances))
        return false;
    // Advances become positions: advances 7, 6, 8 give positions 0, 7, 13 and a width of 21.
    qreal x = 0;
    for (QPointF &position : positions) {
        const qreal step = position.x();
        position = QPointF(x, 0);
        x += step;
    }
    run.setRawFont(m_raw);
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    width = x;
    return true;
}

TextWidths &TextWidthCache::of(const QFont &font)
{
    for (const auto &table : m_tables) {
        if (table->font() == font)
            return *table;
    }
    // A grid meets few fonts; a long-lived one restyled many times starts over now and then.
    if (m_tables.size() >= 16)
        m_tables.clear();
    // The clear at 16 tables frees every earlier table, so a reference returned before is only
    // good until a call that adds a table.
    m_tables.push_back(std::make_unique<TextWidths>(font));
    return *m_tables.back();
}

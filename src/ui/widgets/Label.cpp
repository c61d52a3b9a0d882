#include "ui/widgets/Label.h"

#include "ui/widgets/SimpleMarkup.h"

#include <QFontMetricsF>

Label::Label(View* parent, const QString& name, Format format)
    : View(parent, name)
    , m_format(format)
{
}

void Label::setText(const QString& text)
{
    if (std::exchange(m_text, text) != text)
        emit textChanged();
}

QString Label::shownText() const
{
    return isHtml() ? simpleMarkup(m_text) : m_text;
}

int Label::wholeWordSize(const QString& text, qreal room, const QString& family, int weight,
                         int fullSize)
{
    QFont font(family, -1, weight);
    font.setPixelSize(fullSize);
    qreal widest = room;
    for (const QString& word : text.simplified().split(' ')) {
        // Measuring takes time, and no letter is wider than the font is high.
        if (room > 0 && qreal(word.size() * fullSize) > widest)
            widest = std::max(widest, QFontMetricsF(font).horizontalAdvance(word));
    }
    return widest > room ? int(fullSize * room / widest) : fullSize;
}

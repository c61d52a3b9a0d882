#include "ui/widgets/Label.h"

#include "platform/text/Hyphenator.h"
#include "ui/widgets/SimpleMarkup.h"

#include <QFontMetricsF>

Label::Label(View* parent, const QString& name, Format format)
    : View(parent, name)
    , m_format(format)
{
}

void Label::setText(const QString& text)
{
    if (std::exchange(m_text, text) == text)
        return;
    m_shownText.reset();
    emit textChanged();
}

QString Label::shownText() const
{
    if (!m_shownText) {
        const Hyphenator& hyphenator = MyRoot().hyphenator();
        m_shownText = isHtml()
                          ? hyphenator.hyphenated(simpleMarkup(m_text), Hyphenator::Format::Markup)
                          : hyphenator.hyphenated(m_text);
    }
    return *m_shownText;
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

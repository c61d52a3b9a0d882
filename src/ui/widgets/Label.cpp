#include "ui/widgets/Label.h"

#include "platform/text/Hyphenator.h"
#include "ui/widgets/SimpleMarkup.h"

#include <QFontMetricsF>
#include <QTextLayout>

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

namespace {

int wholeSyllableSize(const QString& text, qreal room, const QFont& font)
{
    const int fullSize = font.pixelSize();
    qreal widest = room;
    const auto measure = [&](const QString& piece) {
        // Measuring takes time, and no letter is wider than the font is high.
        if (room > 0 && qreal(piece.size() * fullSize) > widest)
            widest = std::max(widest, QFontMetricsF(font).horizontalAdvance(piece));
    };
    // A line breaks between words, after a hyphen and at a soft hyphen, where a hyphen is drawn:
    // so each syllable with its hyphen has to fit, not each word.
    QString piece;
    bool inTag = false;
    for (const QChar letter : text) {
        if (inTag || letter == '<') {
            inTag = letter != '>';
        } else if (letter.isSpace()) {
            measure(std::exchange(piece, {}));
        } else if (letter == QChar::SoftHyphen || letter == '-') {
            measure(std::exchange(piece, {}) + '-');
        } else {
            piece += letter;
        }
    }
    measure(piece);
    return widest > room ? int(fullSize * room / widest) : fullSize;
}

int lineCount(const QString& text, qreal room, const QFont& font)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room);
        ++lines;
    }
    layout.endLayout();
    return lines;
}

struct Fitting {
    QString text;
    qreal room;
    QString family;
    int weight;
    int fullSize;
    int leastSize;
    int lines;

    bool operator==(const Fitting&) const = default;
};

size_t qHash(const Fitting& fitting, size_t seed = 0)
{
    return qHashMulti(seed, fitting.text, fitting.room, fitting.family, fitting.weight,
                      fitting.fullSize, fitting.leastSize, fitting.lines);
}

int measuredSize(const QString& text, qreal room, const QString& family, int weight, int fullSize,
                 int leastSize, int lines)
{
    QFont font(family, -1, weight);
    // As the texts are shown.
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setPixelSize(fullSize);
    int largest = std::max(leastSize, wholeSyllableSize(text, room, font));
    const auto fits = [&](int size) {
        font.setPixelSize(size);
        return lineCount(text, room, font) <= lines;
    };
    // Only texts that are bounded in lines are laid out, and by halving at few sizes.
    if (lines <= 0 || room <= 0 || fits(largest))
        return largest;
    int smallest = leastSize;
    while (smallest < largest - 1) {
        const int middle = (smallest + largest) / 2;
        (fits(middle) ? smallest : largest) = middle;
    }
    return smallest;
}

} // namespace

int Label::fittingSize(const QString& text, qreal room, const QString& family, int weight,
                       int fullSize, int leastSize, int lines)
{
    // A page measures its labels again on every visit, and a long text takes several layouts.
    // Each thread that draws keeps its own answers; a template's texts stay far below the bound.
    thread_local QHash<Fitting, int> answers;
    const Fitting fitting{text, room, family, weight, fullSize, leastSize, lines};
    if (const auto known = answers.constFind(fitting); known != answers.cend())
        return *known;
    if (answers.size() >= 20'000)
        answers.clear();
    const int size = measuredSize(text, room, family, weight, fullSize, leastSize, lines);
    return *answers.insert(fitting, size);
}

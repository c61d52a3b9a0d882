#include "ui/widgets/Label.h"

#include "ui/widgets/SimpleMarkup.h"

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

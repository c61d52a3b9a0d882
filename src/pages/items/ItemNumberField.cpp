#include "pages/items/ItemNumberField.h"

#include "ui/dialogs/DialogHost.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

constexpr Duration FocusBack = 3000ms;

bool isDigit(QChar character)
{
    return character >= '0' && character <= '9';
}

} // namespace

ItemNumberField::ItemNumberField(View* parent, const QString& name)
    : TextField(parent, name, Content::Digits)
    , m_focusBack(MyRoot().clock())
{
    setFocused(true);
    connect(this, &TextField::accepted, this, [this] {
        setText({});
        emit entered(m_idnrStr);
    });
    connect(this, &TextField::focusedChanged, this, &ItemNumberField::GetFocusBack);
    connect(&m_focusBack, &Timer::timeout, this, &ItemNumberField::GetFocusBack1);
    // Queued, since a dialog that closes may be followed by another.
    connect(&MyRoot().dialogs(), &DialogLayer::dialogChanged, this, &ItemNumberField::followDialogs,
            Qt::QueuedConnection);
    QCoreApplication::instance()->installEventFilter(this);
}

void ItemNumberField::edit(const QString& text)
{
    // A refused text is set too, or the editor would not hear that it has to drop it.
    setText(text);
    if (std::ranges::all_of(text, isDigit))
        m_idnrStr = text;
    else
        setText(m_idnrStr);
}

bool ItemNumberField::eventFilter(QObject* receiver, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease && receiver->isWindowType())
        KeyPressed(static_cast<QKeyEvent*>(event)->key());
    return false;
}

void ItemNumberField::KeyPressed(int key)
{
    if (!isFocused())
        GetFocusBack();
    else if (key == Qt::Key_Backspace || key == Qt::Key_Delete)
        m_idnrStr = text(); // In an empty field they edit nothing, but drop the kept number.
}

void ItemNumberField::GetFocusBack()
{
    isFocused() ? m_focusBack.stop() : m_focusBack.startOnce(FocusBack);
}

void ItemNumberField::GetFocusBack1()
{
    if (!m_behindDialog)
        setFocused(true);
}

void ItemNumberField::followDialogs()
{
    // At once, not by the timer, which every key of a scan that went nowhere would start again.
    const Dialog* dialog = MyRoot().dialogs().dialog();
    if (std::exchange(m_behindDialog, dialog && dialog->isModal()))
        GetFocusBack1();
}

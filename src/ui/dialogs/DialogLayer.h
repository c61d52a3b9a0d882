#pragma once

#include "ui/dialogs/PlainDialog.h"

#include <span>

/// Shows at most one dialog. Opening one replaces the one shown, which then gives no answer.
class DialogLayer : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Dialog* dialog READ dialog NOTIFY dialogChanged)
    Q_PROPERTY(QString label READ label NOTIFY dialogChanged)

public:
    DialogLayer(View* parent, const QString& name, std::span<const PlainDialogType> table);

    Dialog* dialog() const { return m_dialog; }

    /// "Aus" while nothing is shown.
    QString label() const;

    /// Opens a dialog of this layer's table.
    PlainDialog& open(const QString& label);

    /// Opens a dialog with a body of its own, made as T(this, args...).
    template <class T, class... Args>
    T& open(Args&&... args)
    {
        close();
        auto* dialog = new T(this, std::forward<Args>(args)...);
        setDialog(dialog);
        return *dialog;
    }

    virtual void close();

signals:
    void dialogChanged();

protected:
    virtual void setDialog(Dialog* dialog);

private:
    friend class Dialog;
    void release(const Dialog* dialog);

    const std::span<const PlainDialogType> m_table;
    Dialog* m_dialog = nullptr;
};

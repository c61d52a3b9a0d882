#pragma once

#include "ui/widgets/TextField.h"

/// A text field of a FieldForm, which brings its own caption and width.
class FormField : public TextField
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString caption MEMBER m_caption CONSTANT)
    Q_PROPERTY(int sixths MEMBER m_sixths CONSTANT)

public:
    /// A row of a form's table.
    struct Type {
        QString name;
        QString caption;
        /// Its share of the form's width.
        int sixths = 6;
        Content content = Content::Text;
    };

    FormField(View* parent, const Type& type)
        : TextField(parent, type.name, type.content)
        , m_caption(type.caption)
        , m_sixths(type.sixths)
    {
    }

private:
    const QString m_caption;
    const int m_sixths;
};

#pragma once

#include "pages/PageView.h"
#include "ui/widgets/Label.h"

#include <span>

/// Shows texts of the template and stores nothing.
class InfoPage : public PageView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Label* headLine MEMBER headLine CONSTANT)
    Q_PROPERTY(Label* title MEMBER title CONSTANT)
    Q_PROPERTY(QVariantList paragraphs MEMBER paragraphs CONSTANT)

public:
    struct Text {
        QString member;
        QString key;
    };
    struct Type {
        int typ;
        /// A head line and a title come first, if `cover` is set.
        QList<Text> texts;
        bool cover;
        bool hidesEmptyTexts;
    };
    static std::span<const Type> types();

    InfoPage(const PageSetup& setup, const Type& type);

    const Type& type;
    Label* headLine = nullptr;
    Label* title = nullptr;
    ViewList<Label> paragraphs;
};

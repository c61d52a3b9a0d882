#pragma once

#include "pages/PageView.h"
#include "platform/net/MyURLLoader.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Picture.h"

#include <span>

/// Shows a document that it fetches from an address, and stores nothing. Whatever arrives is only
/// ever taken for a picture.
class DocumentPage : public PageView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Picture* Frame MEMBER Frame CONSTANT)
    Q_PROPERTY(Label* LadeStatus MEMBER LadeStatus CONSTANT)

public:
    struct Type {
        int typ;
    };
    static std::span<const Type> types();

    DocumentPage(const PageSetup& setup, const Type& type);

    Picture* const Frame = add<Picture>("Frame");
    Label* const LadeStatus = add<Label>("LadeStatus");

    void Init(const QString& url) { m_loader.get(url); }

private:
    void decode(const QByteArray& bytes);
    void LadenFertig(const QImage& image);
    void LadeFehler();

    MyURLLoader m_loader;
};

#pragma once

#include "pages/PageView.h"
#include "ui/ink/DrawingArea.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"

#include <span>

/// Takes a signature. The first stroke of a visit replaces a stored one: nobody adds to what
/// another has signed.
class SignaturePage : public PageView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(DrawingArea* SignBG MEMBER SignBG CONSTANT)
    Q_PROPERTY(Label* SubText MEMBER SubText CONSTANT)
    Q_PROPERTY(Button* ButDelete MEMBER ButDelete CONSTANT)
    Q_PROPERTY(QString Signature READ Signature NOTIFY SignatureChanged)

public:
    struct Type {
        int typ;
    };
    static std::span<const Type> types();

    SignaturePage(const PageSetup& setup, const Type& type);
    ~SignaturePage() override;

    DrawingArea* const SignBG = add<DrawingArea>("SignBG");
    Label* const SubText = add<Label>("SubText");
    Button* const ButDelete = add<Button>("ButDelete");

    QString Signature() const { return SignBG->Signature(); }
    /// Shows a stored signature.
    void RePaint(const QString& stored) { SignBG->setSignature(stored); }

signals:
    void SignatureChanged();
};

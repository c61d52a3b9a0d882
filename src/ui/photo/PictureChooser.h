#pragma once

#include "ui/dialogs/Dialog.h"
#include "ui/photo/FileTile.h"
#include "ui/widgets/Label.h"

/// The dialog "BildAuswahl", which stands in for the camera on a device without one. It answers
/// with the chosen file, and not at all when it is cancelled. (Qt Quick's own file dialog shows no
/// pictures and is too small for a finger.)
class PictureChooser : public Dialog
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Label* Ordner MEMBER Ordner CONSTANT)
    Q_PROPERTY(Label* status MEMBER status CONSTANT)
    Q_PROPERTY(QVariantList tiles MEMBER tiles CONSTANT)
    Q_PROPERTY(Button* ButOrdner MEMBER ButOrdner CONSTANT)
    Q_PROPERTY(Button* ButZurueck MEMBER ButZurueck CONSTANT)
    Q_PROPERTY(Button* ButWeiter MEMBER ButWeiter CONSTANT)
    Q_PROPERTY(Button* ButAbbruch MEMBER ButAbbruch CONSTANT)

public:
    explicit PictureChooser(DialogLayer* layer);

    Label* const Ordner = add<Label>("Ordner");
    Label* const status = add<Label>("Status");
    const ViewList<FileTile> tiles = addNumbered<FileTile>("Z%1", 12);
    /// Leads to the folder above.
    Button* const ButOrdner = add<Button>("ButOrdner");
    Button* const ButZurueck = add<Button>("ButZurueck");
    Button* const ButWeiter = add<Button>("ButWeiter");
    Button* const ButAbbruch = add<Button>("ButAbbruch", "Abbrechen");

private:
    void enter(const QString& folder);
    void turnTo(qsizetype page);

    QFileInfoList m_entries;
    qsizetype m_page = 0;
};

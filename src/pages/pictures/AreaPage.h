#pragma once

#include "pages/pictures/HotSpotPage.h"
#include "pages/pictures/PagePicture.h"

#include <span>

/// Shows a picture of the kit, with areas to choose from, to tick or to read about.
class AreaPage : public HotSpotPage
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(PagePicture* BildVorschau MEMBER BildVorschau CONSTANT)
    Q_PROPERTY(QString hint READ hint NOTIFY ButCountChanged)
    Q_PROPERTY(int RBGroupValue READ RBGroupValue NOTIFY RBGroupValueChanged)

public:
    struct Type {
        int typ;
        std::optional<HotSpot::Kind> areas;
        const char* areaKey; ///< "RB" for `RBAreas` with `RB1`, `RB2` and so on.
        const char* hint;
    };
    static std::span<const Type> types();

    AreaPage(const PageSetup& setup, const Type& type);

    const Type& type;
    PagePicture* const BildVorschau = add<PagePicture>("BildVorschau");

    /// Makes the next area, from corners that count from the picture's own.
    void RegisterButton(int xs, int ys, int xe, int ye, const QString& colour);
    /// What area `n` tells; `text` is HTML.
    void RegisterButtonText(const QString& title, const QString& text, int n);

    /// The area that was chosen or read about last; 0 for none.
    int RBGroupValue() const { return m_value; }
    QString hint() const { return spots().isEmpty() ? "" : type.hint; }

signals:
    void RBGroupValueChanged();

private:
    struct Info {
        QString ButTitel;
        QString ButText;
    };

    void RBGroup(int n);

    int m_value = 0;
    QHash<int, Info> m_infos;
};

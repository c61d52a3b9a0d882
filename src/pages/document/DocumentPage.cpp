#include "pages/document/DocumentPage.h"

#include "core/MainController.h"
#include "platform/Background.h"
#include "platform/Platform.h"
#include "platform/pictures/Pictures.h"

namespace {

// Twice the room on the page, so that small print stays sharp on a dense screen.
constexpr QSize largestDocument{1488, 1900};

} // namespace

std::span<const DocumentPage::Type> DocumentPage::types()
{
    static const Type table[] = {{118}};
    return table;
}

DocumentPage::DocumentPage(const PageSetup& setup, const Type&)
    : PageView(setup)
    , m_loader(setup.root.platform.network)
{
    LadeStatus->setText("...wird geladen...");
    m_loader.setSilenceLimit(MyURLLoader::usualSilenceLimit);
    connect(&m_loader, &MyURLLoader::completed, this, &DocumentPage::decode);
    connect(&m_loader, &MyURLLoader::failed, this, &DocumentPage::LadeFehler);
}

void DocumentPage::decode(const QByteArray& bytes)
{
    background::compute(
        this, [bytes] { return pictures::decode(bytes, largestDocument).image; },
        [this](const QImage& image) { LadenFertig(image); },
        [this](const Failure&) { LadeFehler(); });
}

void DocumentPage::LadenFertig(const QImage& image)
{
    Frame->setImage(image);
    LadeStatus->setText({});
}

void DocumentPage::LadeFehler()
{
    LadeStatus->setText("Fehler beim Laden. Datei nicht gefunden.");
}

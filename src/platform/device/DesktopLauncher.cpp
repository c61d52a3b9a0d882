#include "platform/device/DesktopLauncher.h"

#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QUrl>

namespace {

bool start(const QString& command, const QStringList& files = {})
{
    const QStringList words = QProcess::splitCommand(command);
    return !words.isEmpty() && QProcess::startDetached(words.first(), words.sliced(1) + files);
}

} // namespace

DesktopLauncher::DesktopLauncher(const Settings& settings)
    : m_settings(settings)
{
}

bool DesktopLauncher::UpdaterStartUpdate(const QString& packageFile)
{
    return start(m_settings.Installer, {QDir::toNativeSeparators(packageFile)});
}

void DesktopLauncher::UpdaterCallApp(const QString& packageId)
{
    start(m_settings.Apps.value(packageId));
}

bool DesktopLauncher::openPdf(const QString& file)
{
    if (m_settings.PdfViewer.isEmpty())
        return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    return start(m_settings.PdfViewer, {file});
}

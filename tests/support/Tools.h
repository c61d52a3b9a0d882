#pragma once

#include <QStringList>

/// Independent programs that judge what the application wrote.
namespace tools {

/// What the program printed. Throws a Failure unless it ends with status 0.
QByteArray run(const QString& program, const QStringList& arguments);

/// The words of a PDF that `qpdf` accepts, in the order of its layout, with one blank between them.
QString pdfText(const QString& path);

} // namespace tools

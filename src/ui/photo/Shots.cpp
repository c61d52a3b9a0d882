#include "ui/photo/Shots.h"

#include "platform/files/Files.h"
#include "platform/files/PlainName.h"

#include <QRegularExpression>

#include <mutex>

namespace shots {
namespace {

constexpr qsizetype longestName = 50;

QString cut(const QString& text, qsizetype length)
{
    const bool splitsPair = length > 0 && text.size() > length && text[length].isLowSurrogate();
    return text.left(splitsPair ? length - 1 : length);
}

/// The name with `suffix` before its extension, its stem cut so that the whole fits:
/// ("Bad.jpg", "-2") gives "Bad-2.jpg". The extension is what tells a viewer the picture's kind.
QString fitted(const QString& name, const QString& suffix = {})
{
    static const QRegularExpression extension(R"((\.\w{1,5})?$)");
    const qsizetype stem = name.indexOf(extension);
    const QString end = suffix + name.sliced(stem);
    return cut(name.first(stem), longestName - end.size()) + end;
}

} // namespace

QString keep(const QString& file, const QString& folder)
{
    // Two copies at a time could both find the same name free.
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);

    const PlainName name =
        PlainName::from(fitted(file.section('/', -1))).value_or(PlainName("Foto.jpg"));
    QString copy = folder / name;
    for (int number = 2; files::exists(copy); ++number)
        copy = folder / PlainName(fitted(name.text(), '-' + QString::number(number)));
    files::copy(file, copy);
    return copy;
}

} // namespace shots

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

/// ("Bad.jpg", 2) gives "Bad-2.jpg".
PlainName numbered(const QString& name, int number)
{
    static const QRegularExpression extension(R"((\.\w{1,5})?$)");
    const qsizetype stem = name.indexOf(extension);
    const QString end = '-' + QString::number(number) + name.sliced(stem);
    return PlainName(cut(name.first(stem), longestName - end.size()) + end);
}

} // namespace

QString keep(const QString& file, const QString& folder)
{
    // Two copies at a time could both find the same name free.
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);

    const PlainName name =
        PlainName::from(cut(file.section('/', -1), longestName)).value_or(PlainName("Foto.jpg"));
    QString copy = folder / name;
    for (int number = 2; files::exists(copy); ++number)
        copy = folder / numbered(name.text(), number);
    files::copy(file, copy);
    return copy;
}

} // namespace shots

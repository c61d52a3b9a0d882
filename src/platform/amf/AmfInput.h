#pragma once

#include <QVariant>
#include <QtEndian>

#include <functional>
#include <optional>
#include <vector>

namespace amf {

/// The bytes being decoded, and the account of how deep and how large their values have grown.
/// Whatever is out of bounds throws a Failure. No count in the data is trusted with an allocation.
class Input
{
public:
    using Reader = std::function<QVariant()>;

    /// A value that later ones may refer to, with what it costs to use it again.
    struct Referable {
        QVariant value;
        qsizetype values = 0;
        int height = 0;
    };
    /// An entry is empty while its value is still being read.
    using ReferenceTable = std::vector<std::optional<Referable>>;

    explicit Input(QByteArrayView bytes)
        : m_rest(bytes)
    {
    }

    QByteArrayView take(qsizetype count);
    QString text(qsizetype length) { return QString::fromUtf8(take(length)); }
    /// A text with its length in two bytes before it.
    QString shortText() { return text(number<quint16>()); }
    template <class Number>
    Number number()
    {
        return qFromBigEndian<Number>(take(sizeof(Number)).data());
    }
    QVariant date();
    QVariantList list(quint32 count, const Reader& element);

    void count(qsizetype values = 1);
    /// Reads a value one level down and enters it in `table`.
    QVariant referable(ReferenceTable& table, const Reader& read);
    /// The value counts as if it were written out again, so references cannot multiply it.
    QVariant reference(const ReferenceTable& table, quint32 index);

private:
    void reach(int depth);

    QByteArrayView m_rest;
    qsizetype m_values = 0;
    int m_depth = 0;
    int m_deepest = 0;
};

} // namespace amf

/*
 * Decodes AMF3 values by their leading marker. Simple kinds are read on the spot; the others begin
 * with a header that either points into m_objects or goes on to referable(), which picks the
 * reader for the kind. Strings and object traits have tables of their own. Indexes follow the
 * order of first appearance, so even data that is thrown away must be read through the same
 * methods.
 */
#include "platform/amf/Amf3Reader.h"

#include "platform/Failure.h"
#include "platform/amf/ResultRecord.h"

namespace amf {

namespace {

/// Headers are read from the lowest bit up: flags first, then a count or an index.
bool takeFlag(quint32& header)
{
    // exchange() returns the old header and stores the shifted one: 0x0b gives true and leaves 5.
    return std::exchange(header, header >> 1) & 1;
}

template <class Entry>
const Entry& lookUp(const QList<Entry>& table, quint32 index)
{
    if (qsizetype(index) >= table.size())
        throw Failure("AMF data refers to nothing");
    return table[index];
}

/// By reference, a huge key would cost two bytes to send and its whole length to compare.
QString asKey(const QString& text)
{
    if (text.size() > 1024)
        throw Failure("An AMF3 key is too long");
    return text;
}

/// The standard collection classes write themselves as the one value they wrap.
bool wrapsOneValue(const QString& className)
{
    return className == "flex.messaging.io.ArrayCollection"
           || className == "flex.messaging.io.ObjectProxy";
}

} // namespace

QVariant Amf3Reader::value()
{
    m_input.count();
    const auto marker = Marker3(m_input.number<quint8>());
    switch (marker) {
    case Marker3::Undefined:
    case Marker3::Null:
        return {};
    case Marker3::False:
    case Marker3::True:
        return marker == Marker3::True;
    case Marker3::Integer:
        // For example, 0x1fffffff shifted left is 0xfffffff8, which is -8 when signed, and
        // shifting back gives -1.
        return qint32(u29() << 3) >> 3; // Extends the sign of 29 bits.
    case Marker3::Double:
        return m_input.number<double>();
    case Marker3::String:
        return string();
    default:
        // The other kinds share one form of header. 4 has its lowest bit clear and refers to entry
        // 2 of m_objects; 5 announces a value in place and leaves 2, which is the element count if
        // the value is an array.
        quint32 header = u29();
        if (!takeFlag(header))
            return m_input.reference(m_objects, header);
        return m_input.referable(m_objects, [&] { return referable(marker, header); });
    }
}

quint32 Amf3Reader::u29()
{
    quint32 number = 0;
    for (int i = 0; i < 3; ++i) {
        const auto byte = m_input.number<quint8>();
        number = number << 7 | (byte & 0x7f);
        if (byte < 0x80)
            return number;
    }
    // The fourth byte has no continuation bit and adds all 8 bits: 0x80 0xc0 0x80 0x00 gives 64 <<
    // 15, or 2097152.
    return number << 8 | m_input.number<quint8>();
}

QString Amf3Reader::string()
{
    quint32 header = u29();
    if (!takeFlag(header))
        return lookUp(m_strings, header);
    const QString text = m_input.text(header);
    // The format gives the empty string no index. Entering it would shift the index of each later
    // string.
    if (header > 0)
        m_strings << text;
    return text;
}

QVariant Amf3Reader::referable(Marker3 marker, quint32 header)
{
    switch (marker) {
    case Marker3::XmlDocument:
    case Marker3::Xml:
        return m_input.text(header);
    case Marker3::Date:
        // The rest of the header means nothing for a date, and no time zone follows as it does in
        // AMF0.
        return m_input.date();
    case Marker3::ByteArray:
        return m_input.take(header).toByteArray();
    case Marker3::Array:
        return array(header);
    case Marker3::Object:
        return object(traits(header));
    case Marker3::IntVector:
        return numberVector<qint32>(header);
    case Marker3::UintVector:
        return numberVector<quint32>(header);
    case Marker3::DoubleVector:
        return numberVector<double>(header);
    case Marker3::ObjectVector:
        m_input.take(1); // Whether the length is fixed.
        // Read through string() although the result is dropped, because a new name takes up an
        // index in m_strings.
        string();        // The class of the elements.
        return values(header);
    case Marker3::Dictionary:
        return dictionary(header);
    default:
        throw Failure("Unknown kind of AMF3 value");
    }
}

QVariantMap Amf3Reader::namedMembers()
{
    QVariantMap members;
    // The empty key that ends the members is consumed here, so what follows can be read at once.
    for (QString key = asKey(string()); !key.isEmpty(); key = asKey(string()))
        members[key] = value();
    return members;
}

QVariant Amf3Reader::array(quint32 count)
{
    // Named members stand before the counted elements. With none, the result is a list; a member
    // `a` and one element 5 give a map with the keys `a` and `0`.
    QVariantMap members = namedMembers();
    const QVariantList elements = values(count);
    if (members.isEmpty())
        return elements;
    for (qsizetype i = 0; i < elements.size(); ++i)
        members[QString::number(i)] = elements[i];
    return members;
}

Amf3Reader::Traits Amf3Reader::traits(quint32 header)
{
    // An object header of 0x13 arrives here as 9: traits in place, not externalised, not dynamic,
    // one sealed name. The result is a copy, since nested objects may add to m_traits while it is
    // in use.
    if (!takeFlag(header))
        return lookUp(m_traits, header);
    Traits traits;
    traits.externalised = takeFlag(header);
    traits.dynamic = takeFlag(header);
    traits.className = string();
    if (!traits.externalised) {
        // Names are charged to the allowance up front: sent as references, they cost as little as
        // a byte each.
        m_input.count(header);
        while (header-- > 0)
            traits.sealedMembers << asKey(string());
    }
    m_traits << traits;
    return traits;
}

QVariant Amf3Reader::object(const Traits& traits)
{
    if (traits.externalised) {
        if (!wrapsOneValue(traits.className))
            throw Failure("An AMF3 object is written in a form of its own");
        // The wrapper vanishes from the result: a collection around a list decodes to the list.
        return value();
    }
    QVariantMap members;
    // Sealed values come without keys, in the order of the names in the traits. Dynamic members
    // follow as pairs and replace a sealed one of the same name.
    for (const QString& key : traits.sealedMembers)
        members[key] = value();
    if (traits.dynamic)
        members.insert(namedMembers());
    return members;
}

template <class Number>
QVariant Amf3Reader::numberVector(quint32 count)
{
    m_input.take(1); // Whether the length is fixed.
    // These elements bypass value(), which does the counting elsewhere, so they are counted
    // together here.
    m_input.count(count);
    return m_input.list(count, [this] { return double(m_input.number<Number>()); });
}

QVariant Amf3Reader::dictionary(quint32 count)
{
    m_input.take(1); // Whether the keys are weak.
    QVariantMap members;
    while (count-- > 0) {
        // The key needs a statement of its own: in a single assignment C++ evaluates the right
        // side first and would read the value before the key.
        const QString key = asKey(textOf(value()));
        members[key] = value();
    }
    return members;
}

QVariantList Amf3Reader::values(quint32 count)
{
    return m_input.list(count, [this] { return value(); });
}

} // namespace amf

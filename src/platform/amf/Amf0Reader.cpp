/*
 * Decodes one AMF0 value by its leading marker, with value() calling itself for members and
 * elements. Objects and arrays go through Input::referable(), which enters them in m_objects for
 * later references, while the shared Input keeps account of size and depth.
 */
#include "platform/amf/Amf0Reader.h"

#include "platform/Failure.h"

namespace amf {

QVariant Amf0Reader::value()
{
    // Charged before the marker is read, so nulls use up the allowance too.
    m_input.count();
    switch (Marker0(m_input.number<quint8>())) {
    case Marker0::Null:
    case Marker0::Undefined:
    case Marker0::Unsupported:
        return {};
    case Marker0::Boolean:
        return m_input.number<quint8>() != 0;
    case Marker0::Number:
        return m_input.number<double>();
    case Marker0::String:
        return m_input.shortText();
    case Marker0::LongString:
    case Marker0::XmlDocument:
        return m_input.text(m_input.number<quint32>());
    case Marker0::Date: {
        const QVariant date = m_input.date();
        m_input.number<qint16>(); // A time zone, which the format leaves unused.
        return date;
    }
    case Marker0::Object:
        return object();
    case Marker0::TypedObject:
        m_input.shortText(); // The class name.
        return object();
    case Marker0::EcmaArray:
        m_input.number<quint32>(); // The count is only a hint; some gateways send 0.
        return object();
    case Marker0::StrictArray:
        return strictArray();
    case Marker0::Reference:
        return m_input.reference(m_objects, m_input.number<quint16>());
    case Marker0::SwitchToAmf3:
        // The same AMF3 reader serves every switch within this value, so its reference tables
        // carry on from one switch to the next.
        return m_amf3.value();
    default:
        throw Failure("Unknown kind of AMF0 value");
    }
}

QVariant Amf0Reader::object()
{
    return m_input.referable(m_objects, [this] {
        QVariantMap members;
        // An empty key, sent as two zero bytes, ends the members and must be followed by the
        // ObjectEnd marker. A repeated key keeps its last value.
        for (QString key = m_input.shortText(); !key.isEmpty(); key = m_input.shortText())
            members[key] = value();
        if (Marker0(m_input.number<quint8>()) != Marker0::ObjectEnd)
            throw Failure("An AMF0 object has no end");
        return members;
    });
}

QVariant Amf0Reader::strictArray()
{
    return m_input.referable(m_objects, [this] {
        return m_input.list(m_input.number<quint32>(), [this] { return value(); });
    });
}

} // namespace amf

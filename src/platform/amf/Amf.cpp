/*
 * Writes and reads the envelope around remoting messages. encode() fills one Writer with the value
 * and a second with the envelope that goes before it. decode() moves a single Input through the
 * whole body and leaves the values to Amf0Reader, which hands over to AMF3 where the data
 * switches.
 */
#include "platform/amf/Amf.h"

#include "platform/Failure.h"
#include "platform/amf/Amf0Reader.h"

namespace amf {

namespace {

constexpr quint16 envelopeVersion = 3;

/// Writes every value out in full: references are a saving that the format leaves to the writer.
class Writer
{
public:
    QByteArray bytes;

    // The type decides how many bytes are written, so calls with a literal name it: a plain 0
    // would take four bytes instead of two.
    template <class Number>
    void number(Number value)
    {
        const Number bigEndian = qToBigEndian(value);
        bytes.append(reinterpret_cast<const char*>(&bigEndian), sizeof bigEndian);
    }

    void shortText(const QString& text)
    {
        const QByteArray utf8 = text.toUtf8();
        number(quint16(utf8.size()));
        bytes += utf8;
    }

    /// Gateways expect the arguments of a call as an AMF0 array, whatever its elements are in.
    void content(const QVariant& value)
    {
        const bool isList = value.typeId() == QMetaType::QVariantList;
        // A list of two arguments becomes the array marker, the count 2 and two values. Each gets
        // its own switch marker, because a switch covers a single value.
        const QVariantList values = isList ? value.toList() : QVariantList{value};
        if (isList) {
            marker(Marker0::StrictArray);
            number(quint32(values.size()));
        }
        for (const QVariant& each : values) {
            marker(Marker0::SwitchToAmf3);
            amf3(each);
        }
    }

private:
    void marker(auto kind) { bytes += char(kind); }

    void u29(quint32 value)
    {
        // The first three bytes carry 7 bits each, with the top bit set when more follow; a fourth
        // carries 8. 300 becomes 0x82 0x2c, as leading zero groups are left out. From 1 << 21 on,
        // all four bytes are written, even if the first group is zero.
        const int lastBits = value < 1 << 21 ? 7 : 8;
        for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
            if (lastBits == 8 || value >> shift)
                bytes += char(0x80 | value >> shift);
        }
        bytes += char(value & ((1 << lastBits) - 1));
    }

    void length(qsizetype count)
    {
        // The lowest of the 29 bits flags a value written in place, which leaves 28 for the count.
        if (count >= 1 << 28)
            throw Failure("A value is too long for AMF");
        u29(quint32(count) << 1 | 1);
    }

    void counted(const QByteArray& data)
    {
        length(data.size());
        bytes += data;
    }

    void amf3(const QVariant& value)
    {
        switch (value.typeId()) {
        case QMetaType::UnknownType:
            return marker(Marker3::Null);
        case QMetaType::Bool:
            return marker(value.toBool() ? Marker3::True : Marker3::False);
        case QMetaType::Int:
            return integer(value.toInt());
        case QMetaType::Double:
            marker(Marker3::Double);
            return number(value.toDouble());
        case QMetaType::QString:
            marker(Marker3::String);
            return counted(value.toString().toUtf8());
        case QMetaType::QByteArray:
            marker(Marker3::ByteArray);
            return counted(value.toByteArray());
        case QMetaType::QVariantMap:
            return object(value.toMap());
        default:
            throw Failure(QString("A %1 cannot be sent in AMF").arg(value.typeName()));
        }
    }

    void integer(int value)
    {
        // 29 signed bits reach from -(1 << 28) to (1 << 28) - 1; a double holds any other int
        // exactly. The mask below turns -1 into 0x1fffffff, whose sign the reader extends again.
        if (value < -(1 << 28) || value >= 1 << 28)
            return amf3(double(value));
        marker(Marker3::Integer);
        u29(value & 0x1fffffff);
    }

    void object(const QVariantMap& members)
    {
        marker(Marker3::Object);
        // In binary 1011, from the lowest bit: object in place, traits in place, not externalised,
        // dynamic. The sealed count above these is 0.
        u29(0x0b);   // Written here, dynamic, without sealed members.
        counted({}); // No class name.
        for (const auto& [key, value] : members.asKeyValueRange()) {
            counted(key.toUtf8());
            amf3(value);
        }
        // An empty key ends the members.
        counted({});
    }
};

/// The length before a value is passed over: gateways send 0 or -1 for "unknown".
QVariant readContent(Input& input)
{
    // The new reader starts with empty reference tables, but the limit on values in `input` runs
    // on through the whole body.
    input.number<quint32>();
    return Amf0Reader(input).value();
}

} // namespace

QByteArray encode(const Message& message)
{
    // The content is written first because the envelope states its length in bytes.
    Writer content;
    content.content(message.value);

    Writer envelope;
    envelope.number(envelopeVersion);
    envelope.number<quint16>(0); // Headers.
    envelope.number<quint16>(1); // Messages.
    envelope.shortText(message.target);
    envelope.shortText(message.response);
    envelope.number(quint32(content.bytes.size()));
    return envelope.bytes + content.bytes;
}

QList<Message> decode(QByteArrayView body)
{
    Input input(body);
    if (input.number<quint16>() > envelopeVersion)
        throw Failure("Not an AMF envelope");

    // Headers are decoded just to get past them, since their stated length may be unknown.
    for (int headers = input.number<quint16>(); headers > 0; --headers) {
        input.shortText(); // The name.
        input.take(1);     // Whether it must be understood.
        readContent(input);
    }

    QList<Message> messages(input.number<quint16>());
    // Braces guarantee evaluation from left to right, which has to match the order of the fields
    // in the data.
    for (Message& message : messages)
        message = {input.shortText(), input.shortText(), readContent(input)};
    return messages;
}

} // namespace amf

#pragma once

#include <QList>
#include <QVariant>

/// Remoting messages in the Action Message Format.
///
/// A value is a QVariant: invalid for null, or a bool, int, double, QString, QByteArray, QDateTime,
/// QVariantList or QVariantMap. Objects and associative arrays are both maps.
namespace amf {

constexpr auto contentType = "application/x-amf";

/// A call, or the answer to one.
struct Message {
    QString target;   ///< The operation; in an answer "<response>/onResult" or ".../onStatus".
    QString response; ///< What the answer's target is to begin with.
    QVariant value;   ///< For a call, the list of its arguments.
};

/// An HTTP body that holds the one message, in AMF3. Dates and inner lists cannot be sent.
QByteArray encode(const Message& message);

/// The messages of an HTTP body in AMF0 or AMF3. Throws a Failure for data that is malformed, that
/// refers to itself, or that is deeper or larger than any honest peer's.
QList<Message> decode(QByteArrayView body);

} // namespace amf

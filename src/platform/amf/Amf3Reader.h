/*
 * Declares the decoder that turns AMF3 bytes into QVariants. value() is the entry point and is
 * called again for nested values, while three tables collect strings, traits and objects for later
 * references. The Input is held by reference and must outlive the reader.
 */
#pragma once

#include "platform/amf/AmfInput.h"
#include "platform/amf/AmfMarkers.h"

#include <QStringList>

namespace amf {

/// Reads the AMF3 values of one header or message, which share their reference tables.
class Amf3Reader
{
public:
    explicit Amf3Reader(Input& input)
        : m_input(input)
    {
    }

    QVariant value();

private:
    struct Traits {
        QString className;
        // Kept in the order sent, because the values of an object follow it without their names.
        QStringList sealedMembers;
        bool externalised = false;
        bool dynamic = false;
    };

    quint32 u29();
    QString string();
    QVariant referable(Marker3 marker, quint32 header);
    QVariantMap namedMembers();
    QVariant array(quint32 count);
    Traits traits(quint32 header);
    QVariant object(const Traits& traits);
    template <class Number>
    QVariant numberVector(quint32 count);
    QVariant dictionary(quint32 count);
    QVariantList values(quint32 count);

    Input& m_input;
    QStringList m_strings;
    QList<Traits> m_traits;
    Input::ReferenceTable m_objects;
};

} // namespace amf

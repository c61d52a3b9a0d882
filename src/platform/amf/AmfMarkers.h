/*
 * Names the marker bytes of both AMF versions, for the writer and the readers alike.
 */
#pragma once

#include <QtGlobal>

// The byte with which each value begins.
namespace amf {

// ObjectEnd begins no value; it closes an object after an empty key.
enum class Marker0 : quint8 {
    Number = 0x00,
    Boolean = 0x01,
    String = 0x02,
    Object = 0x03,
    Null = 0x05,
    Undefined = 0x06,
    Reference = 0x07,
    EcmaArray = 0x08,
    ObjectEnd = 0x09,
    StrictArray = 0x0a,
    Date = 0x0b,
    LongString = 0x0c,
    Unsupported = 0x0d,
    XmlDocument = 0x0f,
    TypedObject = 0x10,
    SwitchToAmf3 = 0x11,
};

// The order is the encoding: values count up from 0, so Integer is 4 and Dictionary 17. Inserting
// or moving an entry would change the bytes of those behind it.
enum class Marker3 : quint8 {
    Undefined,
    Null,
    False,
    True,
    Integer,
    Double,
    String,
    XmlDocument,
    Date,
    Array,
    Object,
    Xml,
    ByteArray,
    IntVector,
    UintVector,
    DoubleVector,
    ObjectVector,
    Dictionary,
};

} // namespace amf

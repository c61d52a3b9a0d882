#pragma once

#include "platform/amf/Amf3Reader.h"

namespace amf {

/// Reads the value of one header or message; references do not reach from one to the next.
class Amf0Reader
{
public:
    explicit Amf0Reader(Input& input)
        : m_input(input)
        , m_amf3(input)
    {
    }

    QVariant value();

private:
    QVariant object();
    QVariant strictArray();

    Input& m_input;
    Amf3Reader m_amf3;
    Input::ReferenceTable m_objects;
};

} // namespace amf

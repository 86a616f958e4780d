/*
 * Turns each simple accessor value into the text a member-table reach stores: strings as they are,
 * integers as decimal numbers, and booleans through TXMLValue's text form.
 */
#include "platform/xml/XmlBinding.h"

void XmlReachValue(TXMLReached& out, const QString& value)
{
    out.Text = value;
}

void XmlReachValue(TXMLReached& out, std::int32_t value)
{
    out.Text = QString::number(value);
}

void XmlReachValue(TXMLReached& out, std::uint32_t value)
{
    out.Text = QString::number(value);
}

void XmlReachValue(TXMLReached& out, std::int16_t value)
{
    out.Text = QString::number(value);
}

void XmlReachValue(TXMLReached& out, bool value)
{
    out.Text = TXMLValue(value).ToText();
}

/*
 * Keeps the message and its UTF-8 copy set together, so what() matches Message().
 */
#include "Exception.h"

Exception::Exception(QString message)
    : FMessage(std::move(message)), FUtf8(FMessage.toStdString())
{
}

Exception::~Exception() = default;

void Exception::SetMessage(const QString& message)
{
    FMessage = message;
    FUtf8 = message.toStdString();
}

// The one exception base of the program. It carries the message that the user is shown
// (Czech for the program's own errors, the library's text for platform errors); areas
// derive their own classes where callers must tell failures apart.
#pragma once

#include <QString>
#include <exception>
#include <string>

class Exception : public std::exception
{
public:
    explicit Exception(QString message);
    ~Exception() override;

    const QString& Message() const noexcept { return FMessage; }
    void SetMessage(const QString& message);

    // UTF-8 form of the message, for std::exception consumers.
    const char* what() const noexcept override { return FUtf8.c_str(); }

private:
    QString FMessage;
    std::string FUtf8;
};

// Declares `Name` as a subclass of `Base` that only passes the message on.
#define PLATFORM_DECLARE_EXCEPTION(Name, Base)                                      \
    class Name : public Base                                                       \
    {                                                                              \
    public:                                                                        \
        using Base::Base;                                                          \
    }

// Errors of converting text to a value ("'%s' is not a valid integer value" and the like).
PLATFORM_DECLARE_EXCEPTION(EConvertError, Exception);
// Errors of reading or writing files and folders.
PLATFORM_DECLARE_EXCEPTION(EInOutError, Exception);

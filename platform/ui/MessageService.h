// The application's message box, the one way the program asks or tells the user
// something in a modal box. Flags and results are the classic message-box values
// (MB_* and ID*), which the program's own helpers pass through unchanged.
#pragma once

#include "platform/ui/ServiceScope.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace MessageBoxFlags {
// Buttons
constexpr int MB_OK = 0x00;
constexpr int MB_OKCANCEL = 0x01;
constexpr int MB_YESNOCANCEL = 0x03;
constexpr int MB_YESNO = 0x04;
// Icons
constexpr int MB_ICONERROR = 0x10;
constexpr int MB_ICONQUESTION = 0x20;
constexpr int MB_ICONWARNING = 0x30;
constexpr int MB_ICONINFORMATION = 0x40;
// Default button
constexpr int MB_DEFBUTTON1 = 0x000;
constexpr int MB_DEFBUTTON2 = 0x100;
constexpr int MB_DEFBUTTON3 = 0x200;

constexpr int ButtonsMask = 0x0F;
constexpr int IconMask = 0xF0;
constexpr int DefaultButtonMask = 0xF00;
} // namespace MessageBoxFlags

namespace MessageBoxResults {
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
} // namespace MessageBoxResults

class IMessageService
{
public:
    virtual ~IMessageService() = default;
    // Shows a modal box and returns the pressed button (ID*).
    virtual int MessageBox(const QString& text, const QString& caption, int flags) = 0;
};

// The service in use. Until one is installed, the start-up default is used.
IMessageService& MessageService();
// Installs `service` (not owned; nullptr restores the default) and returns the previous one.
IMessageService* SetMessageService(IMessageService* service);

// Remembers every box and answers with scripted results (the default button when the
// script is exhausted). For tests and for runs that must never wait for a person.
class RecordingMessageService : public IMessageService
{
public:
    struct Call
    {
        QString text;
        QString caption;
        int flags = 0;
    };

    int MessageBox(const QString& text, const QString& caption, int flags) override;

    std::vector<Call> calls;
    std::vector<int> answers; // consumed front to back

    // Installs the recorder for the lifetime of the object.
    using Scope = ServiceScope<IMessageService, &SetMessageService>;
};

// The button a box answers with when nobody presses one: its default button.
int DefaultMessageBoxResult(int flags);

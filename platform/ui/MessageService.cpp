#include "MessageService.h"

#include <cstdio>

using namespace MessageBoxFlags;
using namespace MessageBoxResults;

namespace {

// Used until the start-up installs the windowed service: the box goes to standard
// error with its caption, and the default button answers.
class StandardErrorMessageService : public IMessageService
{
public:
    int MessageBox(const QString& text, const QString& caption, int flags) override
    {
        // The classic line break inside a text is a plain one on a terminal.
        const QByteArray line =
            (caption + QStringLiteral(": ") + QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
             + QLatin1Char('\n'))
                .toUtf8();
        std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
        std::fflush(stderr);
        return DefaultMessageBoxResult(flags);
    }
};

StandardErrorMessageService g_standardError;
IMessageService* g_service = nullptr;

} // namespace

IMessageService& MessageService()
{
    return g_service ? *g_service : g_standardError;
}

IMessageService* SetMessageService(IMessageService* service)
{
    IMessageService* previous = g_service;
    g_service = service;
    return previous;
}

int DefaultMessageBoxResult(int flags)
{
    const int buttons = flags & ButtonsMask;
    const int defaultIndex = (flags & DefaultButtonMask) >> 8; // 0, 1 or 2
    switch (buttons) {
    case MB_OKCANCEL:
        return defaultIndex == 0 ? IDOK : IDCANCEL;
    case MB_YESNO:
        return defaultIndex == 0 ? IDYES : IDNO;
    case MB_YESNOCANCEL:
        return defaultIndex == 0 ? IDYES : defaultIndex == 1 ? IDNO : IDCANCEL;
    default:
        return IDOK;
    }
}

int RecordingMessageService::MessageBox(const QString& text, const QString& caption, int flags)
{
    calls.push_back({text, caption, flags});
    if (!answers.empty()) {
        const int answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }
    return DefaultMessageBoxResult(flags);
}

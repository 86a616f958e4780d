#include "core/report/DAFastReportTisk.h"

#include "platform/report/Report.h"

#include <QCoreApplication>
#include <QFileInfo>

TfrxMemoView* TFastReportTisk::MemoByName(TfrxReport* pReport, const QString& pName)
{
    if (!pReport || pName.isEmpty())
        return nullptr;
    TfrxComponent* object = pReport->FindObject(pName);
    return object && object->Kind() == TfrxObjectKind::Memo ? static_cast<TfrxMemoView*>(object) : nullptr;
}

void TFastReportTisk::SetMemoVisibility(TfrxReport* pReport, const QString& pMemoName, bool pVisible)
{
    if (TfrxMemoView* memo = MemoByName(pReport, pMemoName))
        memo->SetVisible(pVisible);
}

void TFastReportTisk::SetMemoLabel(TfrxReport* pReport, const QString& pName, const QString& pValue)
{
    // The value is data (often read from a report file): it prints as given and is never
    // taken for an expression or for markup.
    if (TfrxMemoView* memo = MemoByName(pReport, pName)) {
        memo->SetText(pValue);
        memo->SetAllowExpressions(false);
        memo->SetAllowHTMLTags(false);
    }
}

void TFastReportTisk::GetExePathAndName(QString& pPath, QString& pName)
{
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    pPath = exe.absolutePath() + QLatin1Char('/');
    pName = exe.completeBaseName();
}

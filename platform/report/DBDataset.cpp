#include "platform/report/DBDataset.h"

#include "platform/report/ReportDataset.h"

TfrxDBDataset::TfrxDBDataset(QString name, QString userName)
    : FName(std::move(name)), FUserName(std::move(userName))
{
    if (FUserName.isEmpty())
        FUserName = FName;
}

TfrxDBDataset::~TfrxDBDataset() = default;

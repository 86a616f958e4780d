// Helpers of the report engine tests: templates from text, fixtures, item look-up.
#pragma once

#include "platform/report/DBDataset.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/Report.h"
#include "platform/report/ReportMemoryTable.h"

#include <QString>

QString ReportFixture(const char* name);

// Loads `xml` (the inside of <report>, or a whole template when it starts with "<report").
void LoadTemplate(TfrxReport& report, const QString& xml);

// The first prepared item named `name` (on any sheet), or null.
const TPreparedItem* FindItem(const TPreparedReport& prepared, const QString& name, int* sheet = nullptr);
// Texts of every item named `name`, in sheet order.
QStringList TextsOf(const TPreparedReport& prepared, const QString& name);

// The sample template (fixtures/report/TdmUkazka/repUkazka.xml) with its two tables attached and a few
// variables set.
class SampleReport
{
public:
    SampleReport();

    TfrxReport report;
    ReportMemoryTable skupiny{{"SKUPINA", "NAZEV"}};
    ReportMemoryTable odpady{{"SKUPINA", "KOD", "MNOZSTVI"}};
    TfrxDBDataset dsSkupiny{"frxSetSkupiny"};
    TfrxDBDataset dsOdpady{"frxSetOdpady"};
};

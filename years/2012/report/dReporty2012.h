// The template module of the 2012-era reader (DS2012 files of 2012 to 2015 and the envelopes
// of 2008 to 2011): the seven printed forms and the three dataset components through which
// the reader hands its working tables to them, as resources/reports/TdmReporty2012/module.xml
// declares them. The module owns no table: the reader keeps its nine working tables and
// attaches them with TfrxDBDataset::SetTable; destroying the module only detaches them.
//
// The three OnBeginDoc fillings set the forms' variables from the company table, the export
// reporter and the form's own table when the engine starts the document. They read what
// TReporty2012Zdroj hands them, so the reader installs them as
//     report->SetOnBeginDoc([this](TfrxReport& r) { p_BeginDocProdukce(r, Zdroj()); });
#pragma once

#include "core/hlaseni/uCteckaTypy.h"
#include "platform/report/ReportDataModule.h"

#include <QString>
#include <functional>

class TDataSet;
class TfrxReport;

class TdmReporty2012 : public TReportDataModule
{
public:
    // Creates the components; a report's template is loaded when it is first asked for.
    TdmReporty2012();
    ~TdmReporty2012() override;

    // Detaches the table of every dataset component, ignoring failures; frees no table.
    void DataModuleDestroy();

    TfrxDBDataset* frsetOdpProd = nullptr;     // a waste table
    TfrxDBDataset* frsetOdpProdAv = nullptr;   // the vehicle waste table
    TfrxDBDataset* frsetPovOdp = nullptr;      // a permitted-waste table
};

// What the OnBeginDoc fillings read: the reader's working tables (any may be null when the
// file did not make it) and its records. The form's own tables are read on their current
// rows; the company table is searched.
struct TReporty2012Zdroj
{
    TDataSet* dsvTblFirma = nullptr;
    TDataSet* dsvTblKal = nullptr;
    TDataSet* dsvTblSkladka = nullptr;
    TDataSet* dsvTblZarizeni = nullptr;
    TDataSet* dsvTblPovOdpZar = nullptr;
    TDataSet* dsvTblSklad = nullptr;

    // The export reporter.
    TDSMzpKod MzpKod = mkUnknown;
    QString Ic;
    QString Zuj;
    QString Provoz;
    QString KodZeme;
    QString Rok;

    QString PrijemceDatum;                 // the date of the report, already "dd.mm.yyyy"
    QString OrpKodXmlHeader;               // the ORP code of an envelope's header
    QString OrpObalky2011;                 // the ORP code of a 2011 envelope's header
    QString DopravceCelkovyPocetVozidel;   // a carrier's vehicles of the whole company (DS2012)

    // Names from the built-in code lists: an ORP office by its code, a municipality by its
    // ZÚJ code; empty for a code not listed. Unset, every name is empty.
    std::function<QString(const QString&)> NazevOrp;
    std::function<QString(const QString&)> NazevObce;
};

// The production, electrical-equipment and vehicle forms (repOdpProd, repOdpProdEl,
// repOdpProdAv).
void p_BeginDocProdukce(TfrxReport& pReport, const TReporty2012Zdroj& pZdroj);
// The facility, landfill and storage forms (repOdpZar, repOdpSka, repOdpSkd).
void p_BeginDocZarizeni(TfrxReport& pReport, const TReporty2012Zdroj& pZdroj);
// The carrier form (repOdpDo).
void p_BeginDocDopravci(TfrxReport& pReport, const TReporty2012Zdroj& pZdroj);

// The company row of a code, ZÚJ and establishment code: with establishment code "0" the row of
// that code and "0" whatever its ZÚJ, otherwise the row of all three (exact values); the first
// in the table's order; an empty key finds an empty column. pFirma is cleared first and takes
// the row's columns (null ones stay empty or 0); the table's cursor moves to that row. False,
// and pFirma empty, when there is no such row.
bool p_GetFirma(TDataSet* pTblFirma, const QString& pKod, const QString& pZuj, TDSFirma& pFirma,
                const QString& pPro);

// A value of the current row as the forms print it: dates "dd.mm.yyyy" (empty when missing
// or not a date), decimals with a decimal comma and digit groups, whole numbers as they are,
// texts trimmed; a missing field or a null value gives the empty text.
QString Hodnota2012(const TDataSet* pTabulka, const QString& pSloupec);

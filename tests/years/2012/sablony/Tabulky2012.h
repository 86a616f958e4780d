// Working tables of the 2012-era reader as the tests fill them: the columns of the company,
// waste, sludge, landfill, facility, storage and permitted-waste tables, rows given as
// column/value pairs, and the forms of TdmReporty2012 prepared over them.
#pragma once

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/Field.h"
#include "platform/report/DataSetAdapter.h"
#include "platform/report/DBDataset.h"
#include "platform/report/Report.h"
#include "years/2012/report/dReporty2012.h"

#include <QDate>
#include <QMap>
#include <QVariant>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

struct TSloupec2012
{
    const char* nazev;
    TFieldType typ;
    int delka;
};

// The columns of one table, in their order.
namespace sloupce2012 {
const std::vector<TSloupec2012>& Firma();
const std::vector<TSloupec2012>& Odpad();
const std::vector<TSloupec2012>& Kal();
// Landfill: float capacities for DS2012 files, large integers for envelopes.
const std::vector<TSloupec2012>& Skladka(bool pDS2012 = true);
const std::vector<TSloupec2012>& Zarizeni();
const std::vector<TSloupec2012>& Sklad();
const std::vector<TSloupec2012>& PovOdp();
} // namespace sloupce2012

using TRadek2012 = std::initializer_list<std::pair<const char*, QVariant>>;

// An open table of those columns; its cursor stands on the last row added.
std::unique_ptr<TClientDataSet> Tabulka2012(const std::vector<TSloupec2012>& pSloupce);
void Pridej(TClientDataSet& pTabulka, TRadek2012 pRadek);

// Names from a small built-in list for the fillings.
QString NazevOrpTest(const QString& pKod);
QString NazevObceTest(const QString& pZuj);

// One form of the module prepared over the tables: its variables after the filling, the
// template pages it printed and the texts of its sheets.
class TForma2012
{
public:
    TForma2012(const QString& pReport, void (*pPlneni)(TfrxReport&, const TReporty2012Zdroj&), TReporty2012Zdroj pZdroj,
               std::initializer_list<std::pair<const char*, TDataSet*>> pDatasety = {});
    ~TForma2012();

    TdmReporty2012 Modul;
    TfrxReport* Report = nullptr;
    TReporty2012Zdroj Zdroj;

    void Priprav();
    // The value a variable prints (its quoted text unquoted); empty when it has no value.
    QString Var(const char* pNazev) const;
    bool MaHodnotu(const char* pNazev) const;
    // Template pages in print order, each once.
    QStringList Strany() const;
    // Every text of every sheet.
    QString Vytisteno() const;
    // The texts of the named object on every sheet, in order.
    QStringList Texty(const QString& pObjekt) const;

private:
    std::vector<std::unique_ptr<TDataSetReportAdapter>> FAdaptery;
};

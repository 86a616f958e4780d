// Working tables of the 2012-era reader as the tests fill them (created by the reader's own
// p_VytvorDatovouTabulku, rows given as column/value pairs) and the forms of TdmReporty2012
// prepared over them.
#pragma once

#include "core/hlaseni/uCteckaTypy.h"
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

using TRadek2012 = std::initializer_list<std::pair<const char*, QVariant>>;

// A working table (TDSTabulka2012), empty and open; the landfill table of a DS2012 file or of
// an envelope. Its cursor stands on the last row added.
std::unique_ptr<TClientDataSet> Tabulka2012(TDSTabulka2012 pTabulka, bool pDS2012 = true);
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

// Enumerations shared by the reader base, the year readers and the report-data classes:
// output format, form code, schema-set version and the two subject kinds. The ordinal
// values are fixed because the year readers dispatch forms by number; the form-code
// members are spelled like the root elements because a root name is turned into a code
// by member name.
#pragma once

#include "platform/dataset/Field.h"

#include <QString>
#include <memory>
#include <span>

enum TDSFormat { frmtPdf = 0, frmtHtml = 1 };

enum TDSMzpKod {
    mkUnknown = 0,
    F_OBL_RV = 1,
    F_OBL_AOS = 2,
    F_ODPRZ_BAT = 3,
    F_ODPRZ_EL = 4,
    F_ODPRZ_PNEU = 5,
    F_ODPRZ_VOZ = 6,
    F_ODP_PROD = 7,
    F_ODP_PROD_EL = 8,
    F_ODP_PROD_AV = 9,
    F_ODP_ZAR = 10,
    F_ODP_ZARIZENI = 11,
    F_ODP_SKL = 12,
    ODP_24_383_2001 = 13,
    F_ODP_DO = 14,
    F_ODP_OZD = 15,
    F_ODP_ZARIZENI_541_2020 = 16,
    DS2012Prod = 17,
    DS2012ProdAv = 18,
    DS2012ProdEl = 19,
    DS2012Skl = 20,
    DS2012Zar = 21,
    F_ODP_KOMPOST = 22,
};
constexpr int TDSMzpKodCount = 23;

enum TDSMzpVerze {
    mvNotLoaded = 0,
    mvUnknown = 1,
    MZP_ODPADY_2008_A = 2,
    MZP_ODPADY_2009_A_S = 3,
    MZP_ODPADY_2010_A_S = 4,
    MZP_ODPADY_2010_B_S = 5,
    MZP_ODPADY_2011_A_S = 6,
    DS2012_02 = 7,
    DS2013_01 = 8,
    DS2014_01 = 9,
    DS2015 = 10,
    DS2016 = 11,
    DS2017 = 12,
    DS2018 = 13,
    DS2019 = 14,
    DS2020 = 15,
    DS2021 = 16,
};
constexpr int TDSMzpVerzeCount = 17;

enum TDSFirTypDbvul { typFirma, typObcanBezIc, typObec, typZahranicniSubjekt, typObcanObce, typFirmaBezIc };

enum TOhlasovatelTyp { otNeurceno, otPravnickaOsoba, otFyzickaOsoba, otZahranicniOsoba, otPravnickaOsobaBezIc };

// The member name of a code ("F_ODP_PROD", "mkUnknown"); empty for a value out of range.
QString MzpKodName(TDSMzpKod pKod);
// The member whose name equals pName, letters compared without regard to case;
// mkUnknown when there is none.
TDSMzpKod MzpKodFromName(const QString& pName);
// The member name of a schema-set version ("DS2021", "mvUnknown").
QString MzpVerzeName(TDSMzpVerze pVerze);

// --- The 2012-era reader's working tables -------------------------------------------------
//
// Nine in-memory tables carry everything the 2012-era reader shows. Their columns are
// declared once, by column tables of TDSTxtDef; the same declarations are the record layout
// of the fixed-width text files that the 2008-2011 envelopes carry, so one table serves
// both the dataset and the file. Column names carry the prefix of their table (FIR_, ODP_,
// KAL_, SKA_, ZAR_, SKD_, POZ_).

class TClientDataSet;

// One column of a fixed-width text file and of its working table.
struct TDSTxtDef
{
    int Position;       // 1-based position of the column's first character in a line
    int Length;         // width in characters; the size of a text field
    int Scale;          // decimals the column carries (informative)
    const char* DataField;
    TFieldType DataType;
};
using TDSTxtDefs = std::span<const TDSTxtDef>;

// The column tables: companies ("firma.txt"), wastes ("odpad.txt"), sludge ("kaly.txt"),
// landfills ("skladka.txt": capacities as floats for DS2012 files, as large integers for
// envelopes), facilities ("zarizeni.txt"), storage ("sklad.txt") and permitted wastes
// ("povodpzar.txt", "povodpskd.txt": characters 1-10 belong to no column).
extern const TDSTxtDefs cTxtDefFirma;
extern const TDSTxtDefs cTxtDefOdpad;
extern const TDSTxtDefs cTxtDefKal;
extern const TDSTxtDefs cTxtDefSkladkaDS2012;
extern const TDSTxtDefs cTxtDefSkladkaObalka;
extern const TDSTxtDefs cTxtDefZarizeni;
extern const TDSTxtDefs cTxtDefSklad;
extern const TDSTxtDefs cTxtDefPovOdp;

// The nine tables, numbered as p_VytvorDatovouTabulku takes them.
enum TDSTabulka2012 : int {
    tblFirma = 0,      // dsvTblFirma
    tblOdpad = 1,      // dsvTblOdpad
    tblKal = 2,        // dsvTblKal
    tblSkladka = 3,    // dsvTblSkladka
    tblOdpadAv = 4,    // dsvTblOdpadAv
    tblZarizeni = 5,   // dsvTblZarizeni
    tblPovOdpZar = 6,  // dsvTblPovOdpZar
    tblSklad = 7,      // dsvTblSklad
    tblPovOdpSkd = 8,  // dsvTblPovOdpSkd
};
constexpr int TDSTabulka2012Count = 9;

// The column table a table is built from (the landfill table by its variant).
TDSTxtDefs TxtDefTabulky(int pIndex, bool pSkladkaDS2012);
// The table's name ("dsvTblFirma" ... "dsvTblPovOdpSkd"); empty for an index out of range.
QString NazevDatoveTabulky(int pIndex);

// Creates table pIndex (0-8) empty and open, with no owner: every column of its column table
// as a field (texts sized by their width, no field required), the table's extra columns
// (FIR_PARTNERINDEX; ODP_PORADI, ODP_MNMINUS, ODP_TXT, ODP_PARTTXT; POZ_TXT, POZ_KTGTXT),
// ODP_KTG three characters wide so that "N/O" fits, and the active index "idxHlas" of the
// waste and permitted-waste tables. The object is named after the table. An index out of
// range raises "Chyba při vytváření datové tabulky!".
std::unique_ptr<TClientDataSet> p_VytvorDatovouTabulku(int pIndex, bool pSkladkaDS2012);

// Numbers the distinct waste codes of a waste table in the order of its active index: the
// first row of each run of one ODP_KOD gets "1", "2", ... in ODP_PORADI, the rows after it
// in the run keep it empty.
void p_OdpadyPoradi(TClientDataSet& pTblOdp);

// One company row of the working tables, in the order of the company columns.
struct TDSFirma
{
    QString firKod, firZuj, firPro, firTyp, firForma, firNazev, firOkec, firEvid, firHlasi, firUlice, firObec,
        firPsc, firOrp;
    double firSourX = 0, firSourY = 0;
    QString firOsoba, firTel, firFax, firEmail;
    int firPocet = 0, firPocVoz = 0;
    QString firZapoj, firProcent, firPozn;
};

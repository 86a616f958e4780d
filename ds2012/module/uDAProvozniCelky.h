// Operating units of the product-family database (table PROVOZNI_CELKY): a group of
// subjects reported as one unit, such as building work or mobile equipment within the area
// of one ORP, and whether a subject belongs to one. Used when a report is exported.
#pragma once

#include <QString>

class TFIBDatabase;

enum TPCKat { tpcNil, tpcStavebni, tpcMobilni };

struct TPCKategorie
{
    TPCKat Kat = tpcNil;
    int Cislo = -1; // the category number stored in the database
    QString Text;
    void Init() { *this = TPCKategorie(); }
};

struct TProvozniCelek
{
    qint64 ID_SKUPINA = -1;
    QString TYPSUB;
    TPCKat KATEGORIE = tpcNil;
    QString NAZEV, NAZEV2;
    int ICO = 0;
    QString ICZ, ULICE, OBEC, PSC, ZUJ, IDENTBEZIC, NUTS2, NUTS3, NUTS4;

    void Init() { *this = TProvozniCelek(); }
    // ICO in decimal, padded on the left with "0" to 8 digits ("00000000" for a unit without one).
    QString IcoAsString() const;
};

// The unit's IcoAsString.
QString p_IcoProvoznihoCelku(const TProvozniCelek& pProvozniCelek);

class TDAProvozniCelky
{
public:
    TDAProvozniCelky() = delete;

    static TPCKategorie KategorieById(quint16 pId);
    static TPCKat KatById(quint16 pId);
    // The unit with that id, on pDb or, when it is nil, on the host's database.
    static bool GetPc(qint64 pId, TProvozniCelek& pPc, TFIBDatabase* pDb);
    // The unit of that IČO, ICZ and ZÚJ (found on the host's database).
    static bool GetPc(int pIc, const QString& pIcz, const QString& pZuj, TProvozniCelek& pPc, TFIBDatabase* pDb);
    // The unit the subject is assigned to (SUB_SKUP_PROPOJ); pIdSubPC 0 when none.
    static bool SubjektJePrirazenPodPC(qint64 pIdSub, qint64& pIdSubPC);
    // The same with the unit's record; every failure on the way gives False.
    static bool SubjektJePrirazenPodPC(qint64 pIdSub, TProvozniCelek& pProvozniCelek);
    // The unit of the subject found by IČO, establishment code and ZÚJ.
    static bool SubjektJePrirazenPodPC(int pIco, const QString& pKodPro, const QString& pZuj,
                                       TProvozniCelek& pProvozniCelek);
};

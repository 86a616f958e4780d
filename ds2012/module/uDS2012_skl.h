// The DS2012 module's class of the landfill report of the 2012 schema set (root
// "F_ODP_SKL"): the frame of the 2012 forms with the landfill's own data, sections 2 to 4
// read into TDS2012Skladka. The 2012-era reader uses the reading half without a database.
#pragma once

#include "ds2012/bindings/F_ODP_SKL_2012_2.h"
#include "ds2012/module/uDS2012_ramec.h"

// One capacity group of a landfill; capacities in cubic metres as number texts.
struct TDS2012SkladkaSkupina
{
    QString kodSkupiny;
    QString provozovanaKapacitaM3, volnaKapacitaM3, planovanaKapacitaM3;
};

// A landfill as a report file or the family database gives it. Read from a file,
// plynJeVyuzivanPopis is the chosen use of the gas and plynJeVyuzivanPopisJiny the text of
// another use; loaded from the database, the first is the stored text and the second the
// code "JINY".
struct TDS2012Skladka
{
    qint64 idSub = 0;
    qint64 poradCis = 0;
    QString mistoObec, mistoZuj;
    TSubjekt majitel;
    QString kodSkladky, identifikacniKodSkladky, rokPredpokladanehoZahajeniProvozu;
    QString ukonceniProvozu; // empty: without limit
    QString mistniNazevSkladky;
    bool plynJeOdcerpavan = false;
    QString plynJeVyuzivanPopis, plynJeVyuzivanPopisJiny;
    QString rekultivaceTerminUkonceni; // "yyyy-mm-dd"; empty: no reclamation under way
    QString uzavrenaOpetovneZahajeni;  // "yyyy-mm-dd"; empty: not closed
    QString financniRezerva;
    TDS2012SkladkaSkupina skupinaStandard;
    TDS2012SkladkaSkupina skupinaSIO, skupinaSOO, skupinaSNO;
    TDS2012SkladkaSkupina skupinaOstatni;

    void Clear() { *this = TDS2012Skladka(); }
};

class TDS2012_skl : public TDS2012Ramec2012
{
public:
    TDS2012_skl(const QString& pXmlFile, TFIBDatabase* pDb, const QString& pUserLogin,
                TLogProcedure pLogProcedure = {});
    ~TDS2012_skl() override;

    // The landfill of sections 2 to 4 of the bound file; no database is touched. The bank
    // statement is not read.
    TDS2012Skladka GetSkladkaFromSekce4(const TSubjekt& Ohlasovatel);

    // ---- Database half ------------------------------------------------------------------
    // The first landfill row of the subject (ZARSKLADKA, by PORADCIS); False when there is
    // none.
    bool NactiSkladkuZDb(const TSubjekt& T, TDS2012Skladka& L);
    // The landfill row of the bound file into ZARSKLADKA (dbtVUL) or skladka (dbtVELD), with
    // its owner found or created. R is the reporter with its id in the database; the
    // landfill argument is not consulted.
    bool UlozSkladkuDoDb(TFIBDatabase* ImportDatabase, const TSubjekt& R, const TDS2012Skladka& L);
    void ExportovatSekci2(const TSubjekt& T);
    void ExportovatSekci3(const TDS2012Skladka& L);
    // Section 4 from Skladka, ending with the bank statement the user is asked for.
    void ExportovatSekci4(const TSubjekt& T);
    // The running program is the family's main program, which runs the bulk imports.
    static bool JeImportniProgram();
    static QString SouborDoBase64(const QString& pSoubor);

    // The bound root; nullptr until a file is bound or an export made a document.
    F_ODP_SKL_2012_2::IXMLF_ODP_SKL* Xml_F_ODP_SKL = nullptr;
    // The landfill of the last import or export.
    TDS2012Skladka Skladka;

protected:
    void NavazDokument(bool pNovy) override;
    bool UlozFormularDoDb(TFIBDatabase* ImportDatabase, const TDS2012Subjekt& R, qint64 pIdSub) override;
    bool NactiFormularZDb(const TSubjekt& T) override;
    void ExportovatSekceFormulare(const TSubjekt& T) override;

private:
    // The bank statement of the file, offered for saving.
    void UlozVypisZUctu();
    // The owner's subject id (dbtVUL) or FIRMA key (dbtVELD), created when missing.
    qint64 IdMajitele(TFIBDatabase* ImportDatabase, const QString& pIco);
    TDS2012FirmaKlic KlicMajitele(TFIBDatabase* ImportDatabase, const QString& pIco, const TSubjekt& R);
    // A new owner subject of that IČO, completed from the register and stored.
    TSubjekt NovyMajitel(TFIBDatabase* ImportDatabase, int pIco);
};

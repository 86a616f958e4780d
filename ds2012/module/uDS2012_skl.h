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

    // The bound root; nullptr until a file is bound or an export made a document.
    F_ODP_SKL_2012_2::IXMLF_ODP_SKL* Xml_F_ODP_SKL = nullptr;
    // The landfill of the last import or export.
    TDS2012Skladka Skladka;

protected:
    void NavazDokument(bool pNovy) override;
};

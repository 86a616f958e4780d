// The DS2012 module's class of the 2012 facility report (root "F_ODP_ZAR"): the facility
// of sections 2 to 4 as one record, read without a database for the 2012-era reader and
// the import; with a family database the facility row, its owner and its permitted wastes
// are written on import, and read back into sections 2 to 4 on export.
#pragma once

#include "ds2012/bindings/F_ODP_ZAR_2012_2.h"
#include "ds2012/module/uDS2012_ramec.h"

// A facility, as the file or the table ZARIZENI gives it. Dates are "yyyy-mm-dd" texts;
// an empty end year means operation without a limit, an empty restart date a facility
// that is not shut down.
struct TDS2012Zarizeni
{
    qint64 idSub = 0;
    qint64 poradCis = 0;
    TSubjekt majitel;
    QString mistoObec, mistoZuj, druhZarizeni, identifikacniKodZarizeni;
    bool mobilniZarizeni = false;
    QString popisTechnologie, nazevVyrobceTechnologie, datumPovoleniProvozu, datumZahajeniProvozu,
        rokPredpokladanehoUkonceniProvozu, projektovaKapacitaTunyZaRok, docasneOdstDatumPredpZahajeni;
    void Init() { *this = TDS2012Zarizeni(); }
};

class TDS2012_zar : public TDS2012Ramec2012
{
public:
    TDS2012_zar(const QString& pXmlFile, TFIBDatabase* pDb, const QString& pUserLogin,
                TLogProcedure pLogProcedure = {});
    ~TDS2012_zar() override;

    // The facility of the bound file; only the owner's IČO of section 3 is read (0 when it
    // is no number). Nothing is created in the document and no database is asked.
    TDS2012Zarizeni GetZarizeniFromSekce4(const TSubjekt& Ohlasovatel);
    // The first facility row of the subject; raises when there is none or its owner is
    // missing, so an export without a facility ends with the export's warning.
    bool NactiZarizeniZDb(const TSubjekt& T, TDS2012Zarizeni& Z);
    // The facility row of the bound file and its permitted wastes, under the reporter's id in
    // the database. A waste already permitted is passed over; another failure of a waste
    // is shown and gives False. The values are read from the file again, not from Z.
    bool UlozZarizeniDoDb(TFIBDatabase* ImportDatabase, const TSubjekt& R, const TDS2012Zarizeni& Z);

    // Sections 2 to 4 of an exported file from `zarizeni`.
    void ExportovatSekci2(const TSubjekt& T);
    void ExportovatSekci3(const TDS2012Zarizeni& Z);
    void ExportovatSekci4(const TSubjekt& T);

    // The bound root; nullptr until a file is bound or an export made a document.
    F_ODP_ZAR_2012_2::IXMLF_ODP_ZAR* Xml_F_ODP_ZAR = nullptr;
    // The facility of the last import (the file's) or export (the database's).
    TDS2012Zarizeni zarizeni;

protected:
    void NavazDokument(bool pNovy) override;
    bool UlozFormularDoDb(TFIBDatabase* ImportDatabase, const TDS2012Subjekt& R, qint64 pIdSub) override;
    bool NactiFormularZDb(const TSubjekt& T) override;
    void ExportovatSekceFormulare(const TSubjekt& T) override;
    bool ZapsatPrazdnouObecProvozovny() const override;
};

// The DS2012 module's class of the electrical-equipment production report (root
// "F_ODP_PROD_EL"), read through the 2022 binding, which serves the files of every year: the
// reporter as its seat or establishment, the report parameters and one waste record per
// balance line. The 2012-era reader uses this reading half without a database; with a
// family database the class also imports a file and exports one.
#pragma once

#include "ds2012/bindings/F_ODP_PROD_EL_2022_1.h"
#include "ds2012/module/uDAProvozniCelky.h"
#include "ds2012/module/uDS2012.h"

class TDS2012_el : public TDS2012
{
public:
    TDS2012_el(const QString& pXmlFile, TFIBDatabase* pDb, const QString& pUserLogin,
               TLogProcedure pLogProcedure = {});
    ~TDS2012_el() override;

    // A "partnerSeq" of section 2 with the partner and its index.
    void PridejPartneraDoXml(const TDS2012XsdPartner& pPartner) override;
    TfrmXmlHlavicka2012* NaplnXmlHlavicku() override;
    // The whole import, one unit of work: all of it is stored or nothing.
    bool ImportData(TFIBDatabase* ImportDatabase, TJePovolenyOdpad pJePovolenyOdpad) override;
    // The report of a subject (or of an operating unit) and year from the family database
    // into XmlFile, in a new document; a failure after the subject or unit was found is shown
    // in an error box, gives False and leaves no file.
    bool ExportData(qint64 pIdSub, TDS2012OmezeniSubjektu pRozsahSubjektu, int pRok,
                    TPripravaOdpaduProExport pOnPripravOdpady) override;
    TSubjekt GetSubjektFromOhlasovatel(TDS2012SubjektSidloProvoz SidloProvoz) override;
    // sekce1/rok; 0 when it is missing or no number.
    int GetRokHlaseni() override;
    // Loads and binds the file; False without a file name. A file that cannot be read or
    // bound raises the document layer's error.
    bool Import2Object() override;
    // The file into the auxiliary tables: the reporter (and its seat), every partner, every
    // balance line; then the register, seat, ZÚJ and partner checks.
    bool Import2MemTable(TDS2012Subjekt& Ohlasovatel) override;
    // The auxiliary tables and the report parameters into the database.
    bool Import2Db(TFIBDatabase* ImportDatabase, const TDS2012Subjekt& Ohlasovatel,
                   const TJePovolenyOdpad& pJePovolenyOdpad);

    TDS2012SubParams GetSubParamsFromOhlasovatel();
    TDS2012Odpad GetOdpadFromOdpadSeq(qint64 OhlasovatelIdSub, const QString& KodOdpadu, const QString& NazevOdpadu,
                                      const QString& KategorieOdpadu, const QString& elektroSkupina,
                                      F_ODP_PROD_EL_2022_1::IXMLBilanceProdTyp* Bilance);

    // The bound root; nullptr until Import2Object or an export.
    F_ODP_PROD_EL_2022_1::IXMLF_ODP_PROD_EL* Xml_F_ODP_PROD_EL = nullptr;

private:
    // The establishment's ICZ; files before 2017 carry it as the text of "icz" itself.
    QString IczProvozovny();
    // The sections of an export, for the subject or the operating unit found.
    // The report of an export into a new file; pPc with osZaProvozniCelek, else nullptr.
    bool ExportujHlaseni(const TSubjekt& pSubjekt, const TProvozniCelek* pPc);
    void ExportovatSekci1(const TSubjekt& pSubjekt, const TProvozniCelek* pPc);
    void ExportovatSekci2(const TSubjekt& pSubjekt, const TProvozniCelek* pPc);

};

// The DS2012 module's class of the waste production report (root "F_ODP_PROD"), read
// through the 2022 production binding, which serves the files of every year: the reporter
// as its seat or establishment, the report parameters and one waste record per balance row.
// The 2012-era reader uses exactly this reading half, without a database.
#pragma once

#include "ds2012/bindings/F_ODP_PROD_2022_1.h"
#include "ds2012/module/uDS2012.h"

// The kinds of subject a sludge analysis is reported by (section 3): the file's code, its
// Czech text and its number.
struct TTypSubjektuKalu
{
    const char* Kod;
    const char* Text; // UTF-8
    int Cislo;
};
inline constexpr TTypSubjektuKalu kTypySubjektuKalu[] = {
    {"PROVOZOVATEL_COV_PROVADI_UPRAVU_KALU", "Provozovatel ČOV, který provádí úpravu kalů", 1},
    {"PROVOZOVATEL_COV_NEPROVADI_UPRAVU_KALU", "Provozovatel ČOV, který neprovádí úpravu kalů", 2},
    {"PROVOZOVATEL_ZARIZENI_PROVADI_UPRAVU_KALU", "Provozovatel zařízení na úpravu kalů", 3},
    {"PROVOZOVATEL_ZARIZENI_NEPROVADI_UPRAVU_KALU", "Provozovatel zařízení na úpravu kalů, který neprovádí úpravu", 4},
    {"PROVOZOVATEL_ZARIZENI_KE_SBERU_SKLADOVANI_KALU", "Provozovatel zařízení ke sběru a skladování kalů", 5},
    {"PROVOZOVATEL_ZARIZENI_KE_SBERU_KALU_NEURCENYCH_NA_ZEM_PUDU",
     "Provozovatel zařízení ke sběru, využití nebo odstranění kalů neurčených k použití na zemědělskou půdu", 6},
    {"PROVOZOVATEL_ZARIZENI_NA_POUZITI_UPRAVENYCH_KALU", "Provozovatel zařízení na použití upravených kalů (zemědělec)",
     7},
};
// The number of a code of that table; 0 for any other text.
int CisloTypuSubjektuKalu(const QString& pKod);

class TDS2012_prod : public TDS2012
{
public:
    TDS2012_prod(const QString& pXmlFile, TFIBDatabase* pDb, const QString& pUserLogin,
                 TLogProcedure pLogProcedure = {});
    ~TDS2012_prod() override;

    TfrmXmlHlavicka2012* NaplnXmlHlavicku() override;
    TSubjekt GetSubjektFromOhlasovatel(TDS2012SubjektSidloProvoz SidloProvoz) override;
    int GetRokHlaseni() override;
    // Loads and binds the file; False without a file name. A file that cannot be read or
    // bound raises the document layer's error.
    bool Import2Object() override;
    // The file into the auxiliary tables: the reporter (and its seat), every balance row,
    // the partners the rows name; then the register, seat, ZÚJ and partner checks.
    bool Import2MemTable(TDS2012Subjekt& Ohlasovatel) override;
    // The whole import, one unit of work: all of it is stored or nothing.
    bool ImportData(TFIBDatabase* ImportDatabase, TJePovolenyOdpad pJePovolenyOdpad) override;
    // The auxiliary tables, the report parameters, the sludge analyses, municipal-waste codes
    // and landfill into the database.
    bool Import2Db(TFIBDatabase* ImportDatabase, const TDS2012Subjekt& Ohlasovatel,
                   const TJePovolenyOdpad& pJePovolenyOdpad);

    // The report of a subject (or with osZaProvozniCelek an operating unit) and year from the
    // database into a new file; each call starts a new document. False after a shown warning.
    bool ExportData(qint64 pIdSub, TDS2012OmezeniSubjektu pRozsahSubjektu, int pRok,
                    TPripravaOdpaduProExport pOnPripravOdpady) override;
    // One partner into section 2 of the document being exported.
    void PridejPartneraDoXml(const TDS2012XsdPartner& pPartner) override;
    // The municipal-waste codes stored for a subject or an operating unit, when its setting
    // "SYSTEM OBCE" says it takes part.
    QStringList KodyKomunalnichOdpadu(qint64 pId, bool pProvozniCelek);

    TDS2012SubParams GetSubParamsFromOhlasovatel();
    TDS2012Odpad GetOdpadFromOdpadSeq(qint64 OhlasovatelIdSub, const QString& KodOdpadu, const QString& NazevOdpadu,
                                      const QString& KategorieOdpadu, F_ODP_PROD_2022_1::IXMLBilanceProdTyp* Bilance);

    // The bound root; nullptr until Import2Object.
    F_ODP_PROD_2022_1::IXMLF_ODP_PROD* Xml_F_ODP_PROD = nullptr;
    // The root of the document the last export wrote; nullptr before one.
    F_ODP_PROD_2022_1::IXMLF_ODP_PROD* XmlExport() const { return FExport.Root; }

private:
    void OpravIcpProvozovny();
    // The partner index is named by a waste row and not yet imported.
    bool PartnerIndexPouzit(qint64 pIndex);
    // The steps of Import2Db, each with the reporter's id in the database.
    bool UlozKaly(TFIBDatabase* pDb, const TSubjekt& pOhlasovatel, qint64 pIdSub);
    bool UlozKomunalniOdpady(TFIBDatabase* pDb, qint64 pIdSub);
    bool UlozSkladku(TFIBDatabase* pDb, qint64 pIdSub);

    // The report of an export into a new file, for the subject E or the operating unit U.
    bool ExportujHlaseni(qint64 pIdSub, const TSubjekt& E, const TProvozniCelek& U);
    // The sections of an export, for the subject E or the operating unit U.
    void ExportSekce1(qint64 pIdSub, const TProvozniCelek& U);
    void ExportSekce2(const TSubjekt& E, const TProvozniCelek& U);
    void ExportSekce3(const TSubjekt& E, const TProvozniCelek& U);
    void ExportSekce4(const TSubjekt& E, const TProvozniCelek& U);
    void ExportSekce5(const TSubjekt& E, const TProvozniCelek& U);
    // The stored copy of the bank statement as base64, encoded in memory; empty when none.
    QString PrilohaSkladky(qint64 pId, bool pProvozniCelek);

    TXMLBoundDocument<F_ODP_PROD_2022_1::IXMLF_ODP_PROD> FExport;
    bool FSkladkaObsahujeD1D5 = false;
    bool FSkladkaObsahujeN11 = false;
    bool FVyplnitList5 = false;
    // The exported subject or unit as the evident of the waste rows.
    TOdpadyPracovniSubjekt FEvident;
};

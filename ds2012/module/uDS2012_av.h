// The DS2012 module's class of the end-of-life-vehicle report (root "F_ODP_PROD_AV"), read
// through the 2022 vehicle binding: the reporter, the report parameters, the year, version
// and revision, and the waste rows of list 2 (collected vehicles with their make) and of
// list 3 (the remaining waste).
#pragma once

#include "ds2012/bindings/F_ODP_PROD_AV_2022_1.h"
#include "ds2012/module/uDS2012.h"

// Totals of the vehicle lists 4 and 5 that a host hands over for an export; the viewer
// passes empty records.
struct TVrakyList4Udaje
{
    bool _IsEmpty = true;
    int PocetVybranych = 0;
    double HmVybranychDleTp = 0, HmVybranychSkutecna = 0, HmOpetovneVyuziti = 0, HmOdpC00 = 0, HmOdpZustatek = 0,
           HmOdpXN8 = 0, HmZOdberMaterial = 0, HmZOdberEnergetik = 0, HmXN3 = 0, HmXN10 = 0, HmOdpMater_sredr = 0,
           HmOdpEner_sredr = 0, HmOdpOdst_sredr = 0, HmOdpMater_mimosredr = 0, HmOdpEner_mimosredr = 0,
           HmOdpOdst_mimosredr = 0, ProcOpetPouzVyuz = 0, ProcOpetPouzRecykl = 0;
};

struct TVrakyList5Udaje
{
    bool _IsEmpty = true;
    double HmCelkem160106 = 0, HmCelkem160117 = 0, HmCelkem = 0, PodilZK = 0, PodilNK = 0, PodilTF = 0, PodilLF = 0,
           Nakl_ZK_Ener = 0, Nakl_NK_Ener = 0, Nakl_TF_Ener = 0, Nakl_LF_Ener = 0, Nakl_ZK_Mater = 0,
           Nakl_NK_Mater = 0, Nakl_TF_Mater = 0, Nakl_LF_Mater = 0, Nakl_ZK_Odst = 0, Nakl_NK_Odst = 0,
           Nakl_TF_Odst = 0, Nakl_LF_Odst = 0, NaklEnerCelkem = 0, NaklMaterCelkem = 0, NaklOdstCelkem = 0;
};

class TDS2012_av : public TDS2012
{
public:
    TDS2012_av(const QString& pXmlFile, TFIBDatabase* pDb, const QString& pUserLogin,
               const TVrakyList4Udaje& pUdajeList4, const TVrakyList5Udaje& pUdajeList5,
               TLogProcedure pLogProcedure = {});
    ~TDS2012_av() override;

    TfrmXmlHlavicka2012* NaplnXmlHlavicku() override;
    TSubjekt GetSubjektFromOhlasovatel(TDS2012SubjektSidloProvoz SidloProvoz) override;
    // The inherited answer, except revision "3" for the year 2012.
    void GetVersionRevision(QString& pVersion, QString& pRevision) override;
    int GetRokHlaseni() override;
    bool Import2Object() override;

    // The file into the auxiliary tables: the reporter (and its seat), every partner, the
    // balance rows of lists 2 and 3; then the register, seat, ZÚJ and partner checks.
    bool Import2MemTable(TDS2012Subjekt& Ohlasovatel) override;
    // The whole import, one unit of work: all of it is stored or nothing.
    bool ImportData(TFIBDatabase* ImportDatabase, TJePovolenyOdpad pJePovolenyOdpad) override;
    // Subjects, report parameters, waste rows and, in the family's own kind, lists 4 and 5.
    bool Import2Db(TFIBDatabase* ImportDatabase, const TDS2012Subjekt& Ohlasovatel,
                   const TJePovolenyOdpad& pJePovolenyOdpad);
    // The decimal text rounded half away from zero to pDesetinna places, by its digits (1.005
    // gives 1.01); "." or "," as separator. Text that is no number raises an exception.
    static double TextNaCislo(const QString& pText, int pDesetinna);

    // The report of the subject or operating unit and year from the database into a new
    // document, saved whole into a file; False (after a shown warning) when it failed.
    bool ExportData(qint64 pIdSub, TDS2012OmezeniSubjektu pRozsahSubjektu, int pRok,
                    TPripravaOdpaduProExport pOnPripravOdpady) override;
    void PridejPartneraDoXml(const TDS2012XsdPartner& pPartner) override;
    // Whether the subject's list 4 (vehicles taken over and an imported list 4) and list 5
    // (an imported list 5) of the year are written.
    static bool ExportovatSekci4(qint64 pIdSub, int pRok, TFIBDatabase* pDb);
    static bool ExportovatSekci5(qint64 pIdSub, int pRok, TFIBDatabase* pDb);
    // For a host: the totals of lists 4 and 5 that an import stored for the subject and year,
    // to hand to an export (a NULL value is 0); False when neither list is stored.
    static bool UdajeListuZImportu(TFIBDatabase* pDb, qint64 pIdSub, int pRok, TVrakyList4Udaje& pList4,
                                   TVrakyList5Udaje& pList5);

    TDS2012SubParams GetSubParamsFromOhlasovatel();
    TDS2012Odpad GetOdpadFromOdpad2Seq(qint64 OhlasovatelIdSub, const QString& KodOdpadu, const QString& NazevOdpadu,
                                       const QString& KategorieOdpadu, const QString& VyrobniZnackaAuta,
                                       F_ODP_PROD_AV_2022_1::IXMLBilanceProdList2Typ* Bilance);
    TDS2012Odpad GetOdpadFromOdpad3Seq(qint64 OhlasovatelIdSub, const QString& KodOdpadu, const QString& NazevOdpadu,
                                       const QString& KategorieOdpadu,
                                       F_ODP_PROD_AV_2022_1::IXMLBilanceProdList3Typ* Bilance);

    const TVrakyList4Udaje& UdajeList4() const { return FUdajeList4; }
    const TVrakyList5Udaje& UdajeList5() const { return FUdajeList5; }

    F_ODP_PROD_AV_2022_1::IXMLF_ODP_PROD_AV* Xml_F_ODP_PROD_AV = nullptr;

private:
    // The report of an export into a new file; the document is let go when it is written.
    bool ExportujHlaseni(qint64 pIdSub, TDS2012OmezeniSubjektu pRozsahSubjektu);
    QString IcpStarehoHlaseni();
    // Lists 4 and 5 into VRAK_LIST4_IMPORT and VRAK_LIST5_IMPORT (host product 4 only).
    bool Import2DbList4(TFIBDatabase* ImportDatabase, qint64 pIdSub);
    bool Import2DbList5(TFIBDatabase* ImportDatabase, qint64 pIdSub);
    // Lists 2 and 3 and the partners from the host's prepared table; False for a nil report.
    bool ExportujSekci2(const TOdpadyPracovniSubjekt& pEvident, qint64 pIdPripravy);
    void ExportujSekci4();
    void ExportujSekci5();

    // The document of the export that runs; nullptr otherwise.
    F_ODP_PROD_AV_2022_1::IXMLF_ODP_PROD_AV* FExport = nullptr;

    TVrakyList4Udaje FUdajeList4;
    TVrakyList5Udaje FUdajeList5;
};

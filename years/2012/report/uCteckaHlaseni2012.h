// The 2012-era reader: every report older than the 2015 schema set and the 2015 files of the
// production family. Three kinds of file reach it: DS2012 form files (2012-2014, read
// through the DS2012 module without a database), the 2011 envelope and the older envelopes of
// 2008-2010 (an XML header with a base64 ZIP archive of fixed-width text files). Whatever the
// kind, the data land in the nine working tables (uCteckaTypy), and the show handler binds
// one of the seven 2012 templates to them.
//
// The reader owns its nine tables; the template module only borrows them.
#pragma once

#include "core/hlaseni/uCteckaTypy.h"
#include "core/reader/uCteckaHlaseni.h"
#include "ds2012/module/uDS2012.h"
#include "ds2012/module/uXmlObalka2011AS.h"

#include <QDate>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class IXMLNode;
class TXMLDocument;
class TDS2012Ramec2012;
class TClientDataSet;
class TDataSetReportAdapter;
class TReportDataModule;
class TdmReporty2012;
struct TReporty2012Zdroj;
class TfrxReport;

// Version, revision and regular/supplementary state of a report.
struct TDSHlaseni
{
    QString Version, Revision;
    bool Radne = true; // False for a supplementary report
    QString EvidCis;   // register number of the report a supplementary one corrects
};

// The header data of a report.
struct TDSPrijemce
{
    int TypHlas = 0;  // 1 envelope "F_TRALVIN_S", 2 "F_TRALVIN_U", 0 otherwise
    QString Datum;    // the report's date as shown ("dd.mm.yyyy"), empty when unknown
    QString Verze, Zdroj, Res, Rok, Pozn, Jmeno, Tel, Email, NazevSouboru;
    bool DataPripojena = false;
    bool DataUlozena = false;
};

// One reporter of a report.
struct TDSOhlasovatel
{
    QString Kod; // report code ("ODP-20-383-2001") or the form's root name
    QString Ic, Zuj, Provoz, Nazev, KodZeme, Rok, Pozn;
    TDSMzpKod MzpKod = mkUnknown;
};
using TDSOhlasovatele = std::vector<TDSOhlasovatel>;

// The header of a 2011 envelope as read: the DS2012 module's envelope header (reporter with
// seat and establishment, filler, date) with the root's version, revision and kind.
using TDSMzp2011Subjekt = TXmlObalka2011AS_Subjekt;
using TDSMzp2011Odesilatel = TXmlObalka2011AS_Odesilatel;
struct TDSMzp2011Popis : TXmlObalka2011AS_Hlavicka
{
    QString Version, Revision;
    int TypHlas = 0;
};

// How the show handler binds a template: its report, OnBeginDoc handler and datasets.
enum class TBeginDoc2012 { Produkce, Zarizeni, Dopravci };
struct TSestava2012
{
    QString Report;                 // empty: no report
    TBeginDoc2012 BeginDoc = TBeginDoc2012::Produkce;
    std::vector<std::pair<QString, int>> Datasety; // dataset component, table index
};

class TCteckaHlaseni2012 : public TCteckaHlaseni
{
public:
    TCteckaHlaseni2012(const QString& pSourceFile, const QString& pVyslednySoubor, TDSFormat pVyslednyFormat,
                       bool pNevarovatPredStarymFormatem);
    ~TCteckaHlaseni2012() override;

    TDSMzpVerze p_GetMzpVerze() override;
    bool p_Prepare() override;
    QString p_GetExportOhlasovatelIc() override;
    QString p_GetExportRok() override;
    void p_ShowFileHandler(TfrxReport*& pReport);
    // The data of the prepared file into the working tables, with the messages the show
    // handler gives; False when no report can follow.
    bool p_NactiData();

    // The text of a version from mvUnknown to DS2014_01 ("neznámý", "MZP_ODPADY_2008_A", ...,
    // "DS2012", "DS2013", "DS2014").
    static QString p_GetMzpVerzeText(TDSMzpVerze pMzpVerze);

    // --- envelopes and their text files --------------------------------------------------
    bool p_NactiObalku2011(const QString& pFile);
    bool p_PrevezmiObalku2011();
    bool p_NactiStarouObalku(const QString& pFile);
    bool p_GetKodHlaseni(TDSOhlasovatel& pOhlasovatel, const QString& pKod);
    bool p_ImportTxt();
    bool p_ImportTxtSouboru(int pIndex);
    // Sets the fields of the row being appended from one line of a text file.
    bool p_SetHodnotaZRadku(const QString& pRadek, TClientDataSet* pTable, TDSTxtDefs pColumns);
    // The text file of an import index (1-11); empty outside.
    static QString p_GetTxtSoubor(int pIndex);
    // The display text of a waste: the catalogue name (pNazev); with a refinement, the vehicle
    // text for 160104 and 160106 when there is one, and "name / refinement" for codes ending
    // in 99 (the refinement alone when there is no name).
    static QString p_TextOdpadu(const QString& pKod, const QString& pNazev, const QString& pUpres,
                                const QString& pTextVraku);
    // Escapes every "&" of the header (up to and including the first line holding
    // "<obsah>") that begins no entity or character reference; other bytes stay as they are.
    static QByteArray p_OpravAmpersandy(const QByteArray& pObsah);

    // --- DS2012 files ------------------------------------------------------------------------
    bool p_ImportDS2012(const QString& pFile, TDS2012HlaseniType pTyp);
    void p_SetOhlasovatelDS2012(const TDS2012Subjekt& pOhlasovatel, int pRok);
    // The company row of a code, ZÚJ and establishment (by code and establishment alone for
    // the seat "0"); pFirma stays empty and False comes back when there is none.
    bool p_GetFirma(const QString& pKod, const QString& pZuj, TDSFirma& pFirma, const QString& pPro);
    // A quantity with six decimals and a decimal comma; empty for 0.
    static QString p_MnozstviToString(double pMnozstvi);
    // A DS2012 quantity as its list prints it: a positive number as p_MnozstviToString gives it,
    // and a text that is no number as the file writes it (never an empty cell in its place).
    static QString p_MnozstviZeSouboru(double pMnozstvi, const QString& pText, bool pJeCislo);
    static QString p_GetTelefon(const QString& pPredvolba, const QString& pTelefon);
    // An empty value leaves the field alone; numbers take a decimal point or comma.
    static void p_SetValue(TField* pField, const QString& pValue, TFieldType pDataType);
    static TDSFirTypDbvul p_FirmaTypDbvulKodToTypDbvul(QChar pTypDbvulKod);

    // Creates the working table of that index once; later calls give the same table.
    TClientDataSet* p_VytvorDatovouTabulku(int pIndex);
    // The table of an index, nullptr while it was not created.
    TClientDataSet* Tabulka(int pIndex) const;

    // The template and datasets the show handler chooses for what was imported.
    TSestava2012 p_VyberSestavu() const;
    // The form of what was imported (mkUnknown when there is none).
    TDSMzpKod p_VybranyFormular() const;
    // The template, its OnBeginDoc handler and datasets of a form (no report for a form
    // the 2012-era templates do not print).
    static TSestava2012 p_SestavaFormulare(TDSMzpKod pKod);

    // What the OnBeginDoc handlers read.
    const TDSHlaseni& Hlaseni() const { return FHlaseni; }
    const TDSPrijemce& Prijemce() const { return FPrijemce; }
    const TDSOhlasovatele& Ohlasovatele() const { return FOhlasovatele; }
    const TDSOhlasovatel* ExportOhlasovatel() const;
    const TDSMzp2011Popis& Hlaseni2011() const { return FHlaseni2011; }
    const QString& MzpOrpKodXmlHeader() const { return FMzpOrpKodXmlHeader; }
    const QString& DopravceCelkovyPocetVozidel() const { return dsvDopravceCelkovyPocetVozidel; }
    TDS2012HlaseniType DS2012HlaseniType() const { return FDS2012HlaseniType; }
    const QString& FileZip() const { return FFileZip; }
    // Everything the OnBeginDoc fillings read, as it stands now.
    TReporty2012Zdroj Zdroj() const;

private:
    // The envelope's root (its kind into pTypHlas) and its "popis"; nullptr after the box
    // that says which is missing.
    IXMLNode* p_PopisObalky(TXMLDocument& pDoc, int& pTypHlas, IXMLNode*& pKoren);
    void p_UlozArchiv(const QByteArray& pData, const QString& pNazev);
    bool p_Rozbal();
    void p_DokonciOdpad(TClientDataSet* pTbl);
    void p_DokonciPovolenyOdpad(TClientDataSet* pTbl);
    // The partner text of a company row: envelopes list the establishment and the post code
    // apart, DS2012 files join code and establishment and leave the post code out.
    QString p_PartnerText(const QString& pKod, const QString& pZuj, const QString& pPro, bool pDS2012);
    void p_ZapisFirmu(const TDS2012Subjekt& pSubjekt, qint64 pPartnerIndex);
    // The DS2012 importers.
    bool p_ImportProd(const QString& pFile);
    bool p_ImportProdAv(const QString& pFile);
    bool p_ImportProdEl(const QString& pFile);
    bool p_ImportSkl(const QString& pFile);
    bool p_ImportZar(const QString& pFile);
    bool p_ImportDo(const QString& pFile);
    // The reporter, a stub of its seat (these files do not describe the seat, a box says
    // so), the year and the date of filling of a landfill, facility or transport file; gives
    // the year.
    int p_ImportRamce(TDS2012Ramec2012& pModul, TDS2012HlaseniType pTyp, TDS2012Subjekt& pOhlasovatel);
    // The reporter's columns of a landfill or facility row (prefix + FIRKOD, FIRZUJ, FIRPRO,
    // ROK) and, with an owner, its company row's code, ZÚJ and establishment (MAJKOD, ...).
    void p_ZapisOhlasovatele(TClientDataSet* pTbl, const QString& pPredpona, const TSubjekt& pOhlasovatel, int pRok,
                             const TSubjekt* pMajitel);
    // The reporter, its seat, the year, the date of filling and the partners, as every
    // production-family form has them; gives the year.
    int p_ImportOhlasovatele(TDS2012& pModul, IXMLNode* pKoren, TDS2012Subjekt& pOhlasovatel,
                             const std::function<TDS2012SubParams()>& pParametry);
    // A waste of a DS2012 file's list: its node, code, name and category as the file gives them.
    struct TOdpadSouboru
    {
        IXMLNode* Uzel;
        QString Kod, Nazev, Kategorie;
    };
    // The form module's record of one balance row (the node) of a waste.
    using TCteniBilance = std::function<TDS2012Odpad(const TOdpadSouboru&, IXMLNode*)>;
    // Every balance row of every waste of one list into pTbl.
    void p_ImportOdpady(TClientDataSet* pTbl, IXMLNode* pSekce2, const char* pSeznam, const TDS2012Subjekt& pOhlasovatel,
                        int pRok, const TCteniBilance& pBilance);
    // The reporter, its seat, the partners and the numbered waste list "odpadSeq" of a
    // production or electrical-equipment file; gives the year.
    int p_ImportProdukce(TDS2012& pModul, IXMLNode* pKoren, TDS2012Subjekt& pOhlasovatel,
                         const std::function<TDS2012SubParams()>& pParametry, const TCteniBilance& pBilance);
    void p_ZapisOdpad(TClientDataSet* pTbl, const TDS2012Odpad& pOdpad, const QString& pNazevZeSouboru,
                      const TDS2012Subjekt& pOhlasovatel, int pRok);
    void p_ZapisKal(IXMLNode* pKoren, const TDS2012Subjekt& pOhlasovatel, int pRok);
    // The landfill sheet of a production file, from section 4, table 1.
    void p_ZapisSkladkuProdukce(IXMLNode* pKoren, const TDS2012Subjekt& pOhlasovatel, int pRok);
    void p_PripojTabulky(TReportDataModule& pModul, const TSestava2012& pSestava);

    TDSMzp2011Popis FHlaseni2011;
    TDSHlaseni FHlaseni;
    TDSPrijemce FPrijemce;
    TDSOhlasovatele FOhlasovatele;
    int FExportOhlasovatel = -1; // index into FOhlasovatele
    bool FNevarovatPredStarymFormatem = false;
    TDS2012HlaseniType FDS2012HlaseniType = hlasUnknown;
    QString FMzpOrpKodXmlHeader;
    std::array<std::unique_ptr<TClientDataSet>, TDSTabulka2012Count> FTabulky;
    std::vector<std::unique_ptr<TDataSetReportAdapter>> FAdaptery;
    std::unique_ptr<TdmReporty2012> FReporty;
};

// Registers the reader for files before 2015 and 2015 production-family files.
void RegisterCteckaHlaseni2012();

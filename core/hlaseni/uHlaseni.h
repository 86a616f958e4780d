// Base of every report-data class: the protocol a year reader's show handler drives
// (import, fill the report) and the class helpers with which the form classes turn XML
// values into the texts of report variables and table fields. The outputs of these
// helpers are what the printed forms show, so their rules are exact: numbers with a
// blank between digit groups and a decimal comma, yes/no texts, dates "dd.mm.yyyy",
// identification numbers of eight characters, texts quoted as report expressions.
#pragma once

#include "core/hlaseni/uBasicHlaseni.h"

#include <QDate>
#include <QString>
#include <vector>

class IXMLNode;
class QObject;
class TfrxDBDataset;
class TfrxReport;

class THlaseni : public THlaseniBasic
{
public:
    using THlaseniBasic::THlaseniBasic;

    // True when the bound root has children. Form classes may read more here.
    virtual bool p_ImportDat();
    // Fills the form's report: variables, pages, tables.
    virtual void p_VyplnReport(TfrxReport* pReport) = 0;

    // --- reading XML values ---

    // The text of pParentNode's child pNazevNode for a report: pDefaultHodnota when the
    // parent, the child or its text is missing; control characters as blanks; cut to
    // pMaxLength characters (from the left when pStripLeftToRight) when it is positive;
    // trimmed and quoted when asked.
    static QString p_VratHodnotuProReport(IXMLNode* pParentNode, const QString& pNazevNode, bool pDejDoUvozovek,
                                          const QString& pDefaultHodnota = QString(), int pMaxLength = 0,
                                          bool pStripLeftToRight = true);
    // The child's text as a formatted number (the default is formatted too).
    static QString p_VratCisloText(IXMLNode* pParentNode, const QString& pNazevNode, bool pDejDoUvozovek,
                                   const QString& pDefaultHodnota, bool pOddelujRady, int pPocetDesetinnychMist);
    // The child's text as a yes/no text.
    static QString p_VratBooleanText(IXMLNode* pParentNode, const QString& pNazevNode, const QString& pRetezecAno,
                                     const QString& pRetezecNe, bool pDejDoUvozovek);
    // The first child whose node name equals pChildNode, ASCII letters without regard to
    // case; nullptr when there is none.
    static IXMLNode* p_ChildElement(IXMLNode* pNode, const QString& pChildNode);
    static bool p_ChildElementExists(IXMLNode* pNode, const QString& pChildNode);
    // Every child element whose node name equals pChildNode by the same rule, in document order.
    static std::vector<IXMLNode*> p_ChildElements(IXMLNode* pNode, const QString& pChildNode);

    // --- operations on the report ---

    // Every variable of every category set to the empty text ('').
    static void p_VymazPromenneReportu(TfrxReport* pReport);
    // Every page hidden (the data page included).
    static void p_SkryjVsechnyStranyReportu(TfrxReport* pReport);
    // Attaches one empty table to every present dataset component, so that templates whose
    // tables get no data still find one. The table is owned by pTempSetOwner, without one by
    // the data module of the components (it frees what they carry when it ends); without
    // both, no table is made.
    static void p_InicializujDatasety(const std::vector<TfrxDBDataset*>& pDatasetArray, QObject* pTempSetOwner);
    // Page estimate for the records of the dataset's table; 0 without a dataset.
    static int p_SpocitejPocetStranekDatasetu(TfrxDBDataset* pDataset, float pVyskaHlavicky, float pVyskaRadku);
    // Offers to save a base64-encoded file embedded in the report (nothing when empty).
    // The offered name is reduced to a plain file name; in command-line mode nothing is
    // asked; an embedded file above the size limit is refused with a message.
    static void p_NabidniUlozeniVlozenehoSouboru(const QString& pFileName, const QString& pFileData);
    // The largest embedded file offered for saving, in bytes (64 MiB unless changed).
    static qint64& MaxVlozenySoubor();

    // --- value helpers (usable without an object) ---

    // Every control character becomes a blank; quoted as a report expression when asked.
    static QString StripString(const QString& pString, bool pDejDoUvozovek);
    // A number of the file shown on a form: digit groups, pPocetDesetinnychMist decimals
    // (negative: as many as the file has), decimal comma; "#CHYBA" for what is no number.
    // A whole number keeps its text, of any length.
    static QString p_NaformatujCislo(const QString& pVstupniRetezec, bool pOddelujRady,
                                     int pPocetDesetinnychMist, bool pDejDoUvozovek);
    // A 64-bit whole number, grouped as its text would be.
    static QString p_NaformatujCislo(qint64 pCislo, bool pOddelujRady, bool pDejDoUvozovek);
    // "1"/"true" give pRetezecAno, "0"/"false" pRetezecNe, anything else the empty text.
    static QString p_NaformatujBoolean(const QString& pVstupniRetezec, const QString& pRetezecAno,
                                       const QString& pRetezecNe, bool pDejDoUvozovek);
    // "yyyy-mm-dd" of a file turned into "dd.mm.yyyy"; other lengths give the empty text.
    static QString p_PrevratDatum(const QString& pDatum, bool pDoUvozovek);
    // "ddmmyyyy" or "dd.mm.yyyy"; an invalid date gives the empty text.
    static QString p_NormalizujDatum(const QDate& pDatum, bool pBezOddelovace);
    // Identification number of eight characters: shorter ones padded with "0" on the left,
    // empty or longer ones become eight blanks.
    static QString p_NormalizujIco(const QString& pIco);
    // House number: conscription number "/" orientation number, either may be missing.
    static QString SlozCisloPopisne(const QString& pPopisne, const QString& pOrientacni);
    // Collapses blank lines, double blanks and blanks before commas.
    static QString p_NormalizovatRetezec(const QString& pText);
    // Pages needed for pPocetRadku rows of height pVyskaRadku under a header.
    static int p_SpocitejPocetStranek(int pPocetRadku, float pVyskaHlavicky, float pVyskaRadku);

    // The text as a report expression: in apostrophes, inner apostrophes doubled.
    static QString QuotedStr(const QString& pText);
    // Blank after every three digits counted from the right; a leading sign is not counted
    // and stays on the first digit ("-1 234", "-123").
    static QString GroupDigitsBySpaces(const QString& pText);
    // Leading zeros of a number text removed ("0012" -> "12", "00.5" -> "0.5").
    static QString NormalizeNumberText(const QString& pText);
};

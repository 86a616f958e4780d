// Base of every report-data class: the protocol a year reader's show handler drives
// (import, fill the report) and the class helpers with which the form classes turn XML
// values into the texts of report variables and table fields. The outputs of these
// helpers are what the printed forms show, so their rules are exact: numbers with a
// blank between digit groups and a decimal comma, yes/no texts, dates "dd.mm.yyyy",
// identification numbers of eight characters, texts quoted as report expressions.
#pragma once

#include <QDate>
#include <QString>

class THlaseni
{
public:
    virtual ~THlaseni() = default;

    // --- value helpers (usable without an object) ---

    // Every control character becomes a blank; quoted as a report expression when asked.
    static QString StripString(const QString& pString, bool pDejDoUvozovek);
    // A number of the file shown on a form: digit groups, pPocetDesetinnychMist decimals
    // (negative: as many as the file has), decimal comma; "#CHYBA" for what is no number.
    static QString p_NaformatujCislo(const QString& pVstupniRetezec, bool pOddelujRady,
                                     int pPocetDesetinnychMist, bool pDejDoUvozovek);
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
    // Blank after every three characters counted from the right (a sign counts).
    static QString GroupDigitsBySpaces(const QString& pText);
    // Leading zeros of a number text removed ("0012" -> "12", "00.5" -> "0.5").
    static QString NormalizeNumberText(const QString& pText);
};

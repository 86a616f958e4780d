/*
 * Reads the header of a 2011 envelope file (root F_TRALVIN_S) into a TXmlObalka2011AS_Hlavicka,
 * checks it against the data standard, and splits a street text into street, house number and
 * orientation number. NactiSoubor fills FObalka and Validace checks FObalka, so a file must be
 * read before it is validated. Validation runs every rule, collects each broken one with the field
 * it concerns, and then raises a single TValidateException that carries them all.
 */
#include "ds2012/module/uXmlObalka2011AS.h"

#include "controls/FormatSettings.h"
#include "core/util/DAText.h"
#include "ds2012/module/DS2012Text.h"
#include "platform/xml/XmlDocument.h"
#include "platform/xml/XmlNode.h"
#include "platform/xml/XmlValue.h"

namespace {

// Raised when neither root spelling holds a popis element, so the file is reported as not being an
// envelope.
const QString kNeniObalkou = QStringLiteral("Soubor není obálkou el. hlášení o odpadech.");

// The text of a child element, empty when the parent or the child is missing.
QString ChildText(IXMLNode* pParent, const char* pName)
{
    if (!pParent)
        return QString();
    IXMLNode* child = pParent->ChildNodes().FindNode(QString::fromLatin1(pName));
    return child ? child->Text() : QString();
}

// An empty text when the node is missing or the attribute is absent (a null value), so callers
// never have to test for either.
QString AttributeText(IXMLNode* pNode, const char* pName)
{
    if (!pNode)
        return QString();
    const TXMLValue value = pNode->GetAttribute(QString::fromLatin1(pName));
    return value.IsNull() ? QString() : value.ToText();
}

// The seven names map in order to name, street, house number, orientation number, place, postcode
// and ZÚJ; a missing block leaves all seven empty because ChildText returns empty for a null
// parent.
void NactiSubjekt(IXMLNode* pBlok, const char* const pNazvy[7], TXmlObalka2011AS_Subjekt& pSubjekt)
{
    QString* fields[7] = {&pSubjekt.Nazev, &pSubjekt.Ulice, &pSubjekt.CisloPopisne, &pSubjekt.CisloOrientacni,
                          &pSubjekt.Misto, &pSubjekt.Psc,   &pSubjekt.Zuj};
    for (int i = 0; i < 7; ++i)
        *fields[i] = ChildText(pBlok, pNazvy[i]);
}

// Words split at blanks and control characters; a part in double quotes is one word, with
// a doubled quote inside standing for one quote.
QStringList SplitWords(const QString& pText)
{
    // Example: the text Na "Dlouhé ""x"" mezi" 12 gives three words: Na, then Dlouhé "x" mezi,
    // then 12. Blanks inside quotes do not end a word, and a quote that is never closed takes in
    // the rest of the text.
    QStringList words;
    int i = 0;
    const int n = pText.size();
    while (i < n) {
        while (i < n && pText[i].unicode() <= ' ')
            ++i;
        if (i >= n)
            break;
        QString word;
        while (i < n && pText[i].unicode() > ' ') {
            if (pText[i] == QLatin1Char('"')) {
                ++i;
                while (i < n) {
                    if (pText[i] == QLatin1Char('"')) {
                        if (i + 1 < n && pText[i + 1] == QLatin1Char('"')) {
                            word += QLatin1Char('"');
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    word += pText[i++];
                }
            } else {
                word += pText[i++];
            }
        }
        words << word;
    }
    return words;
}

// An empty number is acceptable. Any other number fails when it is longer than five characters,
// when IsAlphaNumeric rejects it, or when it has no digit. For example, 12a passes and abc fails.
bool CisloNevyhovuje(const QString& pCislo)
{
    return !pCislo.isEmpty() && (pCislo.size() > 5 || !IsAlphaNumeric(pCislo) || !ContainsDigit(pCislo));
}

} // namespace

// Built once on first call. ValidaceObalky compares the report's subject type against these
// entries without regard to case.
const QStringList& TypySubjektu2011AS()
{
    static const QStringList typy = {QStringLiteral("PRAVNICKA_OSOBA"), QStringLiteral("FYZICKA_OSOBA_PODNIKAJICI"),
                                     QStringLiteral("SUBJEKT_BEZ_IC")};
    return typy;
}

void TXmlObalka2011AS::NactiSoubor(const QString& pFileName)
{
    NactiZeSouboru(pFileName, FObalka);
}

bool TXmlObalka2011AS::Validace(bool pDoplneneHlaseni, const TValidaceZujEvent& pValidaceZuj)
{
    return ValidaceObalky(FObalka, pDoplneneHlaseni, pValidaceZuj);
}

void TXmlObalka2011AS::NactiZeSouboru(const QString& pFileName, TXmlObalka2011AS_Hlavicka& pObalka)
{
    // The header is reset first so that fields absent from this file come out empty rather than
    // keeping values from an earlier read.
    pObalka = TXmlObalka2011AS_Hlavicka();
    TXMLDocument doc;
    doc.LoadFromFile(pFileName);
    const TXMLNodeList top = doc.ChildNodes();
    // Only the all-upper and all-lower spellings of the root are found; any other mix of cases
    // counts as a missing root.
    IXMLNode* root = top.FindNode(QStringLiteral("F_TRALVIN_S"));
    if (!root)
        root = top.FindNode(QStringLiteral("f_tralvin_s"));
    IXMLNode* popis = root ? root->ChildNodes().FindNode(QStringLiteral("popis")) : nullptr;
    // Without these the file is some other XML: a message says so instead of a failed
    // conversion of a year that is not there.
    if (!popis)
        throw Exception(kNeniObalkou);

    // The record number of the corrected report is taken only when radneDoplneneHlaseni has no
    // radne child but does have a doplnene child; otherwise it stays empty.
    if (IXMLNode* radneDoplnene = root->ChildNodes().FindNode(QStringLiteral("radneDoplneneHlaseni"))) {
        if (!radneDoplnene->ChildNodes().FindNode(QStringLiteral("radne"))) {
            if (IXMLNode* doplnene = radneDoplnene->ChildNodes().FindNode(QStringLiteral("doplnene")))
                pObalka.EvidencniCisloOpravnehoHlaseni = ChildText(doplnene, "evidencniCislo");
        }
    }

    pObalka.Verze = AttributeText(popis, "mzp_verze");
    pObalka.Orp = AttributeText(popis, "mzp_orp");
    pObalka.Res = AttributeText(popis, "mzp_res");
    pObalka.Jmeno = AttributeText(popis, "mzp_jmeno");
    pObalka.Prijmeni = AttributeText(popis, "mzp_prijmeni");
    pObalka.TelefonPredvolba = AttributeText(popis, "mzp_telpred");
    pObalka.Telefon = AttributeText(popis, "mzp_tel");
    pObalka.Email = AttributeText(popis, "mzp_email");
    const QString datum = AttributeText(popis, "mzp_datum");
    QDate date;
    // When TryStrToDate cannot parse the text, the same text is read again with XmlTextToDate.
    if (!TryStrToDate(datum, date, QDate::currentDate()))
        date = XmlTextToDate(datum);
    pObalka.Datum = date;

    IXMLNode* odesilatel = popis->ChildNodes().FindNode(QStringLiteral("odesilatel"));
    TXmlObalka2011AS_Odesilatel& o = pObalka.Odesilatel;
    o.KodHlaseni = ChildText(odesilatel, "mzp_kod");
    o.TypSubjektu = ChildText(odesilatel, "mzp_typ");
    o.Ico = ChildText(odesilatel, "mzp_ic");
    o.KodZeme = ChildText(odesilatel, "mzp_zeme");
    o.Provoz = ChildText(odesilatel, "mzp_provoz");
    const QString rok = ChildText(odesilatel, "mzp_rok");
    // An empty year is passed as a null TXMLValue rather than as an empty text.
    o.Rok = XmlValueToInt32(rok.isEmpty() ? TXMLValue() : TXMLValue(rok));
    o.Poznamka = ChildText(odesilatel, "mzp_pozn");

    // Seat element names carry an extra s after mzp_ and establishment names do not. Both arrays
    // must keep the field order that NactiSubjekt expects.
    static const char* const sidlo[7] = {"mzp_snazev", "mzp_sulice", "mzp_scp",     "mzp_sco",
                                         "mzp_smisto", "mzp_spsc",   "mzp_siczuj"};
    static const char* const provozovna[7] = {"mzp_nazev", "mzp_ulice", "mzp_cp",   "mzp_co",
                                              "mzp_misto", "mzp_psc",   "mzp_iczuj"};
    // A missing odesilatel or a missing block gives nullptr here, and every field read through it
    // then becomes empty.
    IXMLNode* sidloBlok = odesilatel ? odesilatel->ChildNodes().FindNode(QStringLiteral("mzp_sidlo")) : nullptr;
    IXMLNode* provozBlok = odesilatel ? odesilatel->ChildNodes().FindNode(QStringLiteral("mzp_provozovna")) : nullptr;
    NactiSubjekt(sidloBlok, sidlo, o.Sidlo);
    NactiSubjekt(provozBlok, provozovna, o.Provozovna);
}

bool TXmlObalka2011AS::ValidaceObalky(const TXmlObalka2011AS_Hlavicka& pObalka, bool pDoplneneHlaseni,
                                      const TValidaceZujEvent& pValidaceZuj)
{
    TChybyValidaceObalky2011AS chyby;
    // Each broken rule appends its field and message to chyby. Every rule is evaluated, so a
    // single validation reports all problems together; an empty value can also trip a length or
    // format rule for the same field.
    auto pravidlo = [&chyby](bool pPorusene, TUdajXmlObalky2011AS pUdaj, const QByteArray& pText) {
        if (pPorusene)
            chyby.append({pUdaj, QString::fromUtf8(pText)});
    };
    // Without a handler every ZÚJ counts as valid. The handler receives a null sender and marks
    // the code invalid by setting platne to false.
    auto zujNeplatne = [&pValidaceZuj](const QString& pZuj) {
        if (!pValidaceZuj)
            return false;
        bool platne = true;
        pValidaceZuj(nullptr, pZuj, platne);
        return !platne;
    };
    const TXmlObalka2011AS_Hlavicka& h = pObalka;
    const TXmlObalka2011AS_Subjekt& p = h.Odesilatel.Provozovna;
    const TXmlObalka2011AS_Subjekt& s = h.Odesilatel.Sidlo;

    pravidlo(h.Jmeno.isEmpty(), mzpJmeno,
             "Zadejte jméno osoby, která hlášení vyplnila. Tuto změnu proveďte v Evidenci subjektů na kartě "
             "'Parametry subjektu'.");
    pravidlo(h.Jmeno.size() > 30, mzpJmeno, "Jméno osoby, která hlášení vyplnila může mít maximálně 30 znaků.");
    pravidlo(h.Prijmeni.isEmpty(), mzpPrijmeni, "Zadejte příjmení osoby, která hlášení vyplnila.");
    pravidlo(h.Prijmeni.size() > 30, mzpPrijmeni,
             "Příjmení osoby, která hlášení vyplnila může mít maximálně 30 znaků.");
    pravidlo(h.Email.isEmpty(), mzpEmail, "Zadejte e-mail osoby, která hlášení vyplnila.");
    pravidlo(!IsValidEmailAddress(h.Email), mzpEmail, "E-mail osoby, která hlášení vyplnila, nemá platný formát.");
    pravidlo(h.Email.size() > 60, mzpEmail, "E-mail osoby, která hlášení vyplnila může mít maximálně 60 znaků.");
    pravidlo(h.Telefon.isEmpty(), mzpTelefon, "Zadejte telefon osoby, která hlášení vyplnila.");
    pravidlo(h.Telefon.size() > 15, mzpTelefon,
             "Telefon na osobu, která hlášení vyplnila může mít maximálně 15 znaků.");
    pravidlo(h.TelefonPredvolba.isEmpty(), mzpTelefonPredvolba,
             "Zadejte telefonní předvolbu osoby, která hlášení vyplnila.");
    pravidlo(h.TelefonPredvolba.size() > 6, mzpTelefonPredvolba,
             "Telefonní předvolba osoby, která hlášení vyplnila může mít maximálně 6 znaků.");
    // Required only for a supplementary report; the number is trimmed first, so a value of blanks
    // alone counts as empty.
    pravidlo(pDoplneneHlaseni && h.EvidencniCisloOpravnehoHlaseni.trimmed().isEmpty(), mzpEvidencniCislo,
             "V případě doplněného hlášení musí být vyplněné evidenční číslo.");
    bool typZnamy = false;
    // For example, pravnicka_osoba matches PRAVNICKA_OSOBA, while an empty or unlisted type breaks
    // the rule.
    for (const QString& typ : TypySubjektu2011AS())
        typZnamy = typZnamy || typ.compare(h.Odesilatel.TypSubjektu, Qt::CaseInsensitive) == 0;
    pravidlo(!typZnamy, mzpTypSubjektu, "Vyplňtě odpovídající typ subjektu ohlašovatele.");

    // The establishment's and the seat's address follow the same rules, in this order.
    auto adresa = [&](const TXmlObalka2011AS_Subjekt& a, const char* pCi, TUdajXmlObalky2011AS pUlice,
                      TUdajXmlObalky2011AS pCp, TUdajXmlObalky2011AS pCo, TUdajXmlObalky2011AS pObec,
                      TUdajXmlObalky2011AS pPsc, TUdajXmlObalky2011AS pZuj) {
        // ci is inserted into each message, as in "Zadejte obec provozovny ohlašovatele." Street
        // and the two numbers are only length-checked; place, postcode and ZÚJ are also required.
        const QString ci = QString::fromUtf8(pCi);
        auto text = [&ci](const char* pVzor) { return QString::fromUtf8(pVzor).arg(ci).toUtf8(); };
        pravidlo(a.Ulice.size() > 48, pUlice, text("Ulice %1 ohlašovatele může mít maximálně 48 znaků."));
        pravidlo(a.CisloPopisne.size() > 5, pCp, text("Číslo popisné %1 ohlašovatele může mít maximálně 5 znaků."));
        pravidlo(a.CisloOrientacni.size() > 5, pCo,
                 text("Číslo orientační %1 ohlašovatele může mít maximálně 5 znaků."));
        pravidlo(a.Misto.size() > 48, pObec, text("Obec %1 ohlašovatele může mít maximálně 48 znaků."));
        pravidlo(a.Misto.isEmpty(), pObec, text("Zadejte obec %1 ohlašovatele."));
        pravidlo(a.Psc.isEmpty(), pPsc, text("Zadejte PSČ %1 ohlašovatele."));
        pravidlo(a.Psc.size() > 5, pPsc, text("PSČ %1 ohlašovatele může mít maximálně 5 znaků."));
        pravidlo(a.Zuj.isEmpty(), pZuj, text("Zadejte ZÚJ %1 ohlašovatele."));
        pravidlo(a.Zuj.size() > 6, pZuj, text("ZÚJ %1 ohlašovatele může mít maximálně 6 znaků."));
        pravidlo(zujNeplatne(a.Zuj), pZuj, text("ZÚJ %1 ohlašovatele není platné."));
    };
    // The establishment's errors are listed before the seat's.
    adresa(p, "provozovny", mzpProvozovnaUlice, mzpProvozovnaCp, mzpProvozovnaCo, mzpProvozovnaObec,
           mzpProvozovnaPsc, mzpProvozovnaZuj);
    adresa(s, "sídla", mzpSidloUlice, mzpSidloCp, mzpSidloCo, mzpSidloObec, mzpSidloPsc, mzpSidloZuj);

    // The method never returns false: any broken rule raises instead, and the exception carries
    // the full list.
    if (!chyby.isEmpty())
        throw TValidateException(chyby, QStringLiteral("Nejsou vyplněna všechna povinná pole dle datového standardu"));
    return true;
}

// Example: Dlouhá 12/3a splits off 12/3a as the last word containing a digit, leaving the street
// Dlouhá; splitting at the slash then gives house number 12 and orientation number 3a. Praha 5
// returns at once with both numbers empty and the street untouched. The remaining words are
// rejoined with single blanks, so quotes and extra spacing in the street text are lost.
void TXmlObalka2011AS::ParserUlice(QString& pUlice, QString& pCisloPopisne, QString& pCisloOrientacni)
{
    pCisloPopisne.clear();
    pCisloOrientacni.clear();
    const QString puvodni = pUlice;
    QStringList words = SplitWords(pUlice);
    if (!words.isEmpty() && ContainsDigit(words.last())) {
        // "Praha 5" names a district of Prague, not a house number.
        if (words.size() >= 2 && words[words.size() - 2].compare(QStringLiteral("Praha"), Qt::CaseInsensitive) == 0)
            return;
        pCisloPopisne = words.takeLast();
        pUlice = words.join(QLatin1Char(' '));
    }
    // A forward slash is tried before a backslash, and the number is split only at the first
    // separator found.
    for (QChar oddelovac : {QLatin1Char('/'), QLatin1Char('\\')}) {
        const int pos = pCisloPopisne.indexOf(oddelovac);
        if (pos >= 0) {
            pCisloOrientacni = pCisloPopisne.mid(pos + 1);
            pCisloPopisne = pCisloPopisne.left(pos);
            break;
        }
    }
    pUlice = pUlice.trimmed();
    pCisloPopisne = pCisloPopisne.trimmed();
    pCisloOrientacni = pCisloOrientacni.trimmed();
    // If either number fails the check, the street goes back to the text as it came in and both
    // numbers are cleared. For example, Dlouhá 123456 stays whole with no numbers.
    if (CisloNevyhovuje(pCisloPopisne) || CisloNevyhovuje(pCisloOrientacni)) {
        pUlice = puvodni;
        pCisloPopisne.clear();
        pCisloOrientacni.clear();
    }
}

// The 2008-2011 envelopes: their headers, the archive they carry and the fixed-width text
// files in it, imported into the working tables.
#include "years/2012/report/DAzip.h"
#include "years/2012/report/dReporty2012.h"
#include "years/2012/report/uCiselniky2012.h"
#include "years/2012/report/uCteckaHlaseni2012.h"

#include "core/ui/fDAWait.h"
#include "core/util/DABase64.h"
#include "core/util/DACp1250.h"
#include "core/util/DAfunc.h"
#include "platform/dataset/Cell.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/xml/XmlDocument.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

namespace {

// Shown for a file with no envelope root, and by p_NactiObalku2011 for any header element, year or
// date it cannot read; p_NactiStarouObalku appends the specific reason to it.
const char* const kNeshoda =
    "Struktura vybraného souboru se neshoduje s datovým standardem MŽP (elektronická podoba ročního hlášení o "
    "odpadech) a proto jej nelze importovat.";
// Shown when an envelope root is found but it has no "popis" child.
const char* const kBezPopisu = "Struktura vybraného souboru neobsahuje popis a proto jej nelze importovat.";

// Raised while reading a header that lacks what it must have.
PLATFORM_DECLARE_EXCEPTION(ENeuplnaObalka, Exception);

// Takes a null parent and gives nullptr for it, so calls such as Dite(Dite(a, "x"), "y") need no
// check between the steps.
IXMLNode* Dite(IXMLNode* pRodic, const char* pJmeno)
{
    return pRodic ? pRodic->ChildNodes().FindNode(QString::fromLatin1(pJmeno)) : nullptr;
}

// Raises ENeuplnaObalka naming the missing element instead of returning nullptr, so a whole path
// of required elements can be checked without a test at each step.
IXMLNode* PovinneDite(IXMLNode* pRodic, const char* pJmeno)
{
    IXMLNode* n = Dite(pRodic, pJmeno);
    if (!n)
        throw ENeuplnaObalka(QStringLiteral("Chybí element %1.").arg(QString::fromLatin1(pJmeno)));
    return n;
}

QString PovinnyText(IXMLNode* pRodic, const char* pJmeno)
{
    return PovinneDite(pRodic, pJmeno)->Text();
}

// A null node and a missing attribute both give an empty string, so callers cannot tell an absent
// attribute from an empty one.
QString Atribut(IXMLNode* pNode, const char* pJmeno)
{
    const QString n = QString::fromLatin1(pJmeno);
    return pNode && pNode->HasAttribute(n) ? pNode->GetAttribute(n).ToText() : QString();
}

// Tries the four spellings in order and takes the first one found at the top level. The kind comes
// from the last letter of the name: "f_tralvin_s" gives 1 and "F_TRALVIN_U" gives 2. With no
// match, pTypHlas is left untouched and nullptr comes back.
IXMLNode* KorenObalky(TXMLDocument& pDoc, int& pTypHlas)
{
    const TXMLNodeList top = pDoc.ChildNodes();
    for (const char* jmeno : {"f_tralvin_s", "F_TRALVIN_S", "f_tralvin_u", "F_TRALVIN_U"})
        if (IXMLNode* n = top.FindNode(QString::fromLatin1(jmeno))) {
            pTypHlas = n->NodeName().endsWith(QLatin1Char('s'), Qt::CaseInsensitive) ? 1 : 2;
            return n;
        }
    return nullptr;
}

// A date of the text files and headers: "d.m.yyyy" or "yyyy-mm-dd"; a null date otherwise.
QDate CtiDatum(const QString& pText)
{
    // Only the date part of the parsed value is kept; text that does not parse gives a null QDate,
    // which callers test with isValid.
    QDateTime dt;
    return DataSetValues::ParseDateTime(pText, dt) ? dt.date() : QDate();
}

QString DatumText(const QDate& pDatum)
{
    // For example, 5 March 2011 gives "05.03.2011". An invalid date gives an empty string, which
    // matches the "empty when unknown" rule of TDSPrijemce::Datum.
    return pDatum.isValid() ? pDatum.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

// Parts that are not empty, joined by ", ".
QString Spoj(std::initializer_list<QString> pCasti)
{
    // For example, {"12345678", "", "Praha"} gives "12345678, Praha"; if every part is empty, the
    // result is empty.
    QStringList l;
    for (const QString& c : pCasti)
        if (!c.isEmpty())
            l << c;
    return l.join(QStringLiteral(", "));
}

// The archive name, fixed: the name the envelope gives is only recorded.
const char* const kArchiv = "obalka.zip";

} // namespace

// --- headers ------------------------------------------------------------------------------

void TCteckaHlaseni2012::p_UlozArchiv(const QByteArray& pData, const QString& pNazev)
{
    // With an empty name nothing is written and FFileZip is left as it was, so p_Rozbal only
    // unpacks when FFileZip holds a path.
    if (pNazev.isEmpty())
        return;
    // The file is always kArchiv in the temporary folder, and any earlier copy is removed first.
    // QSaveFile commits the whole content at once; a short write or a failed commit raises
    // Exception.
    FFileZip = FPathTmp + QString::fromLatin1(kArchiv);
    QFile::remove(FFileZip);
    QSaveFile f(FFileZip);
    if (!f.open(QIODevice::WriteOnly) || f.write(pData) != pData.size() || !f.commit())
        throw Exception(QStringLiteral("Nepodařilo se uložit soubor %1").arg(FFileZip));
}

bool TCteckaHlaseni2012::p_Rozbal()
{
    if (FFileZip.isEmpty())
        return true;
    // When no archive was saved, the result is true, so an envelope with no data still counts as
    // read. Otherwise the text files are unpacked into FPathTmp, where p_ImportTxtSouboru looks
    // for them.
    return TDAZip::p_UnZip(FPathTmp + QFileInfo(FFileZip).fileName(), FPathTmp);
}

IXMLNode* TCteckaHlaseni2012::p_PopisObalky(TXMLDocument& pDoc, int& pTypHlas, IXMLNode*& pKoren)
{
    // pKoren is set even when "popis" is missing, so a caller that gets nullptr back still has the
    // root, and has already shown one of the two messages.
    pKoren = KorenObalky(pDoc, pTypHlas);
    if (!pKoren) {
        ShowInfo(QString::fromUtf8(kNeshoda));
        return nullptr;
    }
    IXMLNode* popis = Dite(pKoren, "popis");
    if (!popis)
        ShowInfo(QString::fromUtf8(kBezPopisu));
    return popis;
}

bool TCteckaHlaseni2012::p_NactiObalku2011(const QString& pFile)
{
    TXMLDocument doc;
    doc.LoadFromFile(pFile);
    // Resets the whole header so nothing from an earlier file is kept; p_PopisObalky then writes
    // the kind into TypHlas.
    FHlaseni2011 = TDSMzp2011Popis();
    IXMLNode* koren = nullptr;
    IXMLNode* popis = p_PopisObalky(doc, FHlaseni2011.TypHlas, koren);
    if (!popis)
        return false;
    // Every element of the header must be there; the values are read as the DS2012 module
    // reads an envelope's header.
    static const std::initializer_list<const char*> povinne[] = {
        {"radneDoplneneHlaseni"}, {"popis", "odesilatel", "mzp_kod"}, {"popis", "odesilatel", "mzp_typ"},
        {"popis", "odesilatel", "mzp_ic"}, {"popis", "odesilatel", "mzp_zeme"}, {"popis", "odesilatel", "mzp_provoz"},
        {"popis", "odesilatel", "mzp_rok"}, {"popis", "odesilatel", "mzp_pozn"},
        {"popis", "odesilatel", "mzp_sidlo", "mzp_snazev"}, {"popis", "odesilatel", "mzp_sidlo", "mzp_scp"},
        {"popis", "odesilatel", "mzp_sidlo", "mzp_sco"}, {"popis", "odesilatel", "mzp_sidlo", "mzp_smisto"},
        {"popis", "odesilatel", "mzp_sidlo", "mzp_spsc"}, {"popis", "odesilatel", "mzp_sidlo", "mzp_siczuj"},
        {"popis", "odesilatel", "mzp_provozovna", "mzp_nazev"}, {"popis", "odesilatel", "mzp_provozovna", "mzp_cp"},
        {"popis", "odesilatel", "mzp_provozovna", "mzp_co"}, {"popis", "odesilatel", "mzp_provozovna", "mzp_misto"},
        {"popis", "odesilatel", "mzp_provozovna", "mzp_psc"}, {"popis", "odesilatel", "mzp_provozovna", "mzp_iczuj"},
        {"obsah", "mzp_soubor"}, {"obsah", "mzp_data"}};
    QString nazev, data;
    try {
        for (const auto& cesta : povinne) {
            IXMLNode* n = koren;
            for (const char* jmeno : cesta)
                n = PovinneDite(n, jmeno);
        }
        // A report without "radne" must be a supplementary one, with "doplnene/evidencniCislo";
        // without it, the header is rejected.
        IXMLNode* radneDoplnene = Dite(koren, "radneDoplneneHlaseni");
        if (!Dite(radneDoplnene, "radne"))
            PovinnyText(PovinneDite(radneDoplnene, "doplnene"), "evidencniCislo");
        bool ok = false;
        // The year must parse as an integer once trimmed: " 2011 " passes and "2011a" raises.
        Dite(Dite(popis, "odesilatel"), "mzp_rok")->Text().trimmed().toInt(&ok);
        if (!ok)
            throw ENeuplnaObalka(QStringLiteral("Neplatný rok."));
        // The kind found from the root is kept across the DS2012 module's read of the header and
        // then written back into the struct.
        const int typ = FHlaseni2011.TypHlas;
        TXmlObalka2011AS::NactiZeSouboru(pFile, FHlaseni2011);
        FHlaseni2011.TypHlas = typ;
        // When the module gives no valid date, the "mzp_datum" attribute of "popis" is tried; with
        // neither, the header is rejected.
        if (!FHlaseni2011.Datum.isValid())
            FHlaseni2011.Datum = CtiDatum(Atribut(popis, "mzp_datum"));
        if (!FHlaseni2011.Datum.isValid())
            throw ENeuplnaObalka(QStringLiteral("Neplatné datum."));
        FHlaseni2011.Revision = Atribut(koren, "revision");
        FHlaseni2011.Version = Atribut(koren, "version");
        nazev = Dite(Dite(koren, "obsah"), "mzp_soubor")->Text();
        data = Dite(Dite(koren, "obsah"), "mzp_data")->Text();
    } catch (const std::exception&) {
        ShowInfo(QString::fromUtf8(kNeshoda));
        return false;
    }
    FPrijemce.NazevSouboru = nazev;
    // The base64 text is decoded from its Latin-1 bytes; the archive is saved only when the
    // envelope names a file.
    p_UlozArchiv(Base64ToRawString(data.toLatin1()), nazev);
    return p_Rozbal();
}

// Copies the header read by p_NactiObalku2011 into FHlaseni, FPrijemce and the reporter list,
// which the 2008-2010 envelopes fill directly, so the show handler reads one set of fields. It
// must run after p_NactiObalku2011.
bool TCteckaHlaseni2012::p_PrevezmiObalku2011()
{
    const TDSMzp2011Popis& h = FHlaseni2011;
    const TDSMzp2011Odesilatel& o = h.Odesilatel;
    FHlaseni.Version = h.Version;
    FHlaseni.Revision = h.Revision;
    // The report is regular exactly when it names no register number of a report it corrects.
    FHlaseni.Radne = h.EvidencniCisloOpravnehoHlaseni.isEmpty();
    FHlaseni.EvidCis = h.EvidencniCisloOpravnehoHlaseni;
    FPrijemce.TypHlas = h.TypHlas;
    FPrijemce.Datum = DatumText(h.Datum);
    FPrijemce.Verze = h.Verze;
    FPrijemce.Res = h.Res;
    FPrijemce.Rok = QString::number(o.Rok);
    FPrijemce.Pozn = o.Poznamka;
    // Gives "first last" when a first name exists, else the surname alone. A dialling prefix "420"
    // with the number "123456789" gives "(420)123456789".
    FPrijemce.Jmeno = h.Jmeno.isEmpty() ? h.Prijmeni : QStringLiteral("%1 %2").arg(h.Jmeno, h.Prijmeni);
    FPrijemce.Tel = h.TelefonPredvolba.isEmpty() ? h.Telefon : QStringLiteral("(%1)%2").arg(h.TelefonPredvolba, h.Telefon);
    FPrijemce.Email = h.Email;
    FPrijemce.Zdroj = h.Orp;
    FMzpOrpKodXmlHeader = h.Orp;
    TDSOhlasovatel r;
    r.Kod = o.KodHlaseni;
    r.Ic = o.Ico;
    r.Zuj = o.Provozovna.Zuj;
    r.Provoz = o.Provoz;
    r.Nazev = o.Provozovna.Nazev;
    r.KodZeme = o.KodZeme;
    r.Rok = QString::number(o.Rok);
    r.Pozn = o.Poznamka;
    // The 2011 envelope has one reporter; assign drops any earlier ones. The result depends only
    // on whether its code is supported.
    FOhlasovatele.assign(1, r);
    return p_GetKodHlaseni(FOhlasovatele.front(), r.Kod);
}

QByteArray TCteckaHlaseni2012::p_OpravAmpersandy(const QByteArray& pObsah)
{
    // An "&" that already begins "&name;", "&#123;" or "&#x1F;" is left alone.
    auto jeOdkaz = [&pObsah](qsizetype pPozice) {
        // Scanning looks at no more than 40 bytes from the "&", so a reference whose ";" lies
        // further on is not recognized and gets escaped.
        qsizetype i = pPozice + 1;
        const qsizetype konec = std::min(pObsah.size(), pPozice + 40);
        // A numeric reference needs at least one digit (or hex digit after "x") and then ";":
        // "&#38;" and "&#x1F;" stay, while "&#;" and "&#x;" are escaped.
        if (i < konec && pObsah.at(i) == '#') {
            ++i;
            const bool hex = i < konec && (pObsah.at(i) == 'x' || pObsah.at(i) == 'X');
            if (hex)
                ++i;
            const qsizetype zacatek = i;
            while (i < konec && (hex ? isxdigit(static_cast<unsigned char>(pObsah.at(i)))
                                     : isdigit(static_cast<unsigned char>(pObsah.at(i)))))
                ++i;
            return i > zacatek && i < konec && pObsah.at(i) == ';';
        }
        // A named reference must start with a letter and continue with letters, digits or "_" up
        // to ";": "&amp;" stays, while "&1a;" and "& " are escaped.
        const qsizetype zacatek = i;
        while (i < konec && (isalnum(static_cast<unsigned char>(pObsah.at(i))) || pObsah.at(i) == '_'))
            ++i;
        return i > zacatek && i < konec && pObsah.at(i) == ';' && isalpha(static_cast<unsigned char>(pObsah.at(zacatek)));
    };
    // The header ends with the line that holds "<obsah>"; the archive's base64 text follows.
    qsizetype konecHlavicky = pObsah.indexOf("<obsah>");
    // Without "<obsah>", the whole content counts as header and every bare "&" in it is escaped.
    if (konecHlavicky < 0)
        konecHlavicky = pObsah.size();
    else {
        // The header runs to the newline after "<obsah>", so that line is still repaired; every
        // byte after it is copied unchanged.
        const qsizetype radek = pObsah.indexOf('\n', konecHlavicky);
        konecHlavicky = radek < 0 ? pObsah.size() : radek;
    }
    QByteArray vysledek;
    vysledek.reserve(pObsah.size() + 64);
    for (qsizetype i = 0; i < pObsah.size(); ++i) {
        const char c = pObsah.at(i);
        // For example, "A & B" in the header becomes "A &amp; B", while "A &amp; B" stays as it
        // is.
        if (c == '&' && i < konecHlavicky && !jeOdkaz(i))
            vysledek.append("&amp;");
        else
            vysledek.append(c);
    }
    return vysledek;
}

// Reads a 2008-2010 envelope: header attributes into FHlaseni and FPrijemce, one reporter per
// element under "popis", then the attached archive saved and unpacked.
bool TCteckaHlaseni2012::p_NactiStarouObalku(const QString& pFile)
{
    if (!QFileInfo::exists(pFile)) {
        ShowInfo(QStringLiteral("Soubor '%1' nenalezen!").arg(pFile));
        return false;
    }
    // Resets the flags so that a file which fails early does not report data from an earlier one.
    FPrijemce.DataUlozena = false;
    FPrijemce.TypHlas = 0;
    TXMLDocument doc;
    // If the first load raises, the source file itself is rewritten on disk with repaired
    // ampersands and loaded again. The bare throw rethrows the original load error when the file
    // cannot be read or written.
    try {
        doc.LoadFromFile(pFile);
    } catch (const Exception&) {
        // A header with a bare "&" is repaired and read once more; a second failure goes to
        // the caller.
        QFile f(pFile);
        if (!f.open(QIODevice::ReadOnly))
            throw;
        const QByteArray opraveno = p_OpravAmpersandy(f.readAll());
        f.close();
        QSaveFile zapis(pFile);
        if (!zapis.open(QIODevice::WriteOnly) || zapis.write(opraveno) != opraveno.size() || !zapis.commit())
            throw;
        // This second load is outside the try, so its error goes to the caller.
        doc.LoadFromFile(pFile);
    }
    IXMLNode* koren = nullptr;
    IXMLNode* popis = p_PopisObalky(doc, FPrijemce.TypHlas, koren);
    if (!popis)
        return false;
    QByteArray data;
    QString nazev;
    try {
        FHlaseni = TDSHlaseni();
        FHlaseni.Version = Atribut(koren, "version");
        FHlaseni.Revision = Atribut(koren, "revision");
        // Only version "2010" reads "radneDoplneneHlaseni"; other versions keep Radne true from
        // the reset above.
        if (FHlaseni.Version == QLatin1String("2010")) {
            IXMLNode* radneDoplnene = Dite(koren, "radneDoplneneHlaseni");
            // The first child named "radne" or "doplnene" (compared in lower case) decides, and
            // the loop stops at it. With neither, Radne stays true.
            const int pocet = radneDoplnene ? radneDoplnene->ChildNodes().Count() : 0;
            for (int i = 0; i < pocet; ++i) {
                const TXMLNodeList deti = radneDoplnene->ChildNodes();
                const QString jmeno = deti[i]->NodeName().toLower();
                if (jmeno == QLatin1String("radne")) {
                    FHlaseni.Radne = true;
                    break;
                }
                if (jmeno == QLatin1String("doplnene")) {
                    FHlaseni.Radne = false;
                    const TXMLNodeList cislo = deti[i]->ChildNodes();
                    for (int j = 0; j < cislo.Count(); ++j)
                        if (cislo[j]->NodeName().compare(QLatin1String("evidencniCislo"), Qt::CaseInsensitive) == 0) {
                            FHlaseni.EvidCis = cislo[j]->Text();
                            break;
                        }
                    break;
                }
            }
        }
        const QString datum = Atribut(popis, "mzp_datum");
        // For version 2010 the date is normalized to "dd.MM.yyyy", and text that does not parse
        // becomes empty. Other versions keep the attribute text as written.
        FPrijemce.Datum = FHlaseni.Version == QLatin1String("2010") ? DatumText(CtiDatum(datum)) : datum;
        // A missing attribute shows kNeshoda followed by the given reason and makes the caller
        // return False.
        auto povinny = [popis](const char* pJmeno, const char* pChybi) {
            if (!popis->HasAttribute(QString::fromLatin1(pJmeno))) {
                ShowInfo(QString::fromUtf8(kNeshoda) + QString::fromUtf8(pChybi));
                return false;
            }
            return true;
        };
        if (!povinny("mzp_verze", "\r\nChybí verze."))
            return false;
        FPrijemce.Verze = Atribut(popis, "mzp_verze");
        // Kind 1 requires "mzp_orp" and reads "mzp_res"; every other kind requires "mzp_zdroj" and
        // reads the year and note instead.
        if (FPrijemce.TypHlas == 1) {
            if (!povinny("mzp_orp", "\r\nChybí ORP."))
                return false;
            FPrijemce.Zdroj = Atribut(popis, "mzp_orp");
            FPrijemce.Res = Atribut(popis, "mzp_res");
        } else {
            if (!povinny("mzp_zdroj", "\r\nChybí zdroj."))
                return false;
            FPrijemce.Zdroj = Atribut(popis, "mzp_zdroj");
            FPrijemce.Rok = Atribut(popis, "mzp_rok");
            FPrijemce.Pozn = Atribut(popis, "mzp_pozn");
        }
        FPrijemce.Jmeno = Atribut(popis, "mzp_jmeno");
        FPrijemce.Tel = Atribut(popis, "mzp_tel");
        FPrijemce.Email = Atribut(popis, "mzp_email");
        // The XML header code is whichever of ORP or source was read above.
        FMzpOrpKodXmlHeader = FPrijemce.Zdroj;

        // Each element child of "popis" is one reporter. Fields are matched by lower-case name,
        // unknown names are ignored, and a repeated name overwrites the earlier value.
        const TXMLNodeList reporteri = popis->ChildNodes();
        FOhlasovatele.clear();
        for (int i = 0; i < reporteri.Count(); ++i) {
            if (reporteri[i]->NodeType() != TNodeType::ntElement)
                continue;
            TDSOhlasovatel r;
            const TXMLNodeList pole = reporteri[i]->ChildNodes();
            for (int j = 0; j < pole.Count(); ++j) {
                const QString jmeno = pole[j]->NodeName().toLower();
                QString* cil = jmeno == QLatin1String("mzp_kod")      ? &r.Kod
                               : jmeno == QLatin1String("mzp_ic")     ? &r.Ic
                               : jmeno == QLatin1String("mzp_iczuj")  ? &r.Zuj
                               : jmeno == QLatin1String("mzp_provoz") ? &r.Provoz
                               : jmeno == QLatin1String("mzp_nazev")  ? &r.Nazev
                               : jmeno == QLatin1String("mzp_rok")    ? &r.Rok
                               : jmeno == QLatin1String("mzp_pozn")   ? &r.Pozn
                                                                      : nullptr;
                if (cil)
                    *cil = pole[j]->Text();
            }
            // The reporter is added before its code is checked. Reading ends at the first
            // unsupported code and returns False, with that reporter already in the list.
            FOhlasovatele.push_back(r);
            if (!p_GetKodHlaseni(FOhlasovatele.back(), r.Kod))
                return false;
        }
        // The file name and the base64 data are taken from the first and second children of
        // "obsah" by position, not by name.
        if (IXMLNode* obsah = Dite(koren, "obsah")) {
            const TXMLNodeList deti = obsah->ChildNodes();
            if (deti.Count() > 0)
                nazev = deti[0]->Text();
            if (deti.Count() > 1)
                data = Base64ToRawString(deti[1]->Text().toLatin1());
        }
        FPrijemce.NazevSouboru = nazev;
        FPrijemce.DataPripojena = !data.isEmpty();
    } catch (const Exception& e) {
        ShowWarning(QString::fromUtf8(kNeshoda) + QStringLiteral("\r\n\r\n") + e.Message());
        return false;
    }
    // The archive is saved only when a name was given, and DataUlozena records that.
    if (!nazev.isEmpty()) {
        p_UlozArchiv(data, nazev);
        FPrijemce.DataUlozena = true;
    }
    if (!p_Rozbal())
        return false;
    // An envelope whose root has no version attribute is taken as this default version.
    if (FHlaseni.Version.isEmpty())
        FHlaseni.Version = QStringLiteral("MZP_ODPADY_2009_A_S");
    return true;
}

// The upper-cased code matches either a form's root name or its report code: "f_odp_prod" gives
// F_ODP_PROD and "odp-23-383-2001" gives F_ODP_SKL. ODP_24_383_2001 matches only by its code. With
// no match, MzpKod stays mkUnknown, a message is shown and False comes back.
bool TCteckaHlaseni2012::p_GetKodHlaseni(TDSOhlasovatel& pOhlasovatel, const QString& pKod)
{
    struct Par
    {
        const char* koren;
        const char* kod;
        TDSMzpKod mzpKod;
    };
    static const Par pary[] = {
        {"F_ODP_PROD", "ODP-20-383-2001", F_ODP_PROD}, {"F_ODP_PROD_EL", "ODP-08-352-2005", F_ODP_PROD_EL},
        {"F_ODP_PROD_AV", "ODP-04-352-2008", F_ODP_PROD_AV}, {"F_ODP_ZAR", "ODP-22-383-2001", F_ODP_ZAR},
        {"F_ODP_SKL", "ODP-23-383-2001", F_ODP_SKL}, {nullptr, "ODP-24-383-2001", ODP_24_383_2001},
        {"F_ODP_DO", "ODP-27-383-2001", F_ODP_DO},
    };
    pOhlasovatel.MzpKod = mkUnknown;
    const QString kod = pKod.toUpper();
    for (const Par& p : pary)
        if ((p.koren && kod == QLatin1String(p.koren)) || kod == QLatin1String(p.kod)) {
            pOhlasovatel.MzpKod = p.mzpKod;
            return true;
        }
    ShowInfo(QStringLiteral("Datový standard ve verzi '%1' není podporován!").arg(pKod));
    return false;
}

// --- text files ---------------------------------------------------------------------------

QString TCteckaHlaseni2012::p_GetTxtSoubor(int pIndex)
{
    // Indices 1-3 share the company file (p_ImportTxtSouboru uses 2 for seat rows and 3 for the
    // others), and 4-5 share the waste file.
    switch (pIndex) {
    case 1: case 2: case 3: return QStringLiteral("firma.txt");
    case 4: case 5: return QStringLiteral("odpad.txt");
    case 6: return QStringLiteral("zarizeni.txt");
    case 7: return QStringLiteral("povodpzar.txt");
    case 8: return QStringLiteral("skladka.txt");
    case 9: return QStringLiteral("sklad.txt");
    case 10: return QStringLiteral("povodpskd.txt");
    case 11: return QStringLiteral("kaly.txt");
    default: return QString();
    }
}

// Both kinds of company row are imported before any waste rows, because p_DokonciOdpad builds
// partner texts by looking companies up in tblFirma. A failure of either company import ends the
// import with False.
bool TCteckaHlaseni2012::p_ImportTxt()
{
    p_VytvorDatovouTabulku(tblFirma);
    if (!p_ImportTxtSouboru(2) || !p_ImportTxtSouboru(3))
        return false;
    // Several reporters of one envelope share its text files: each is imported once.
    QSet<int> hotovo;
    // The target table (and tblOdpadAv for index 5) is created on every call, so each form's
    // tables exist even when its file is missing. An index already imported returns true without
    // being read again.
    auto importuj = [this, &hotovo](int pIndex, int pTabulka) {
        p_VytvorDatovouTabulku(pTabulka);
        if (pIndex == 5)
            p_VytvorDatovouTabulku(tblOdpadAv);
        if (hotovo.contains(pIndex))
            return true;
        hotovo.insert(pIndex);
        return p_ImportTxtSouboru(pIndex);
    };
    for (const TDSOhlasovatel& o : FOhlasovatele) {
        switch (o.MzpKod) {
        case F_ODP_PROD:
            if (importuj(4, tblOdpad))
                ::p_OdpadyPoradi(*Tabulka(tblOdpad));
            importuj(11, tblKal);
            importuj(8, tblSkladka);
            break;
        case F_ODP_PROD_EL:
            if (importuj(4, tblOdpad))
                ::p_OdpadyPoradi(*Tabulka(tblOdpad));
            break;
        case F_ODP_PROD_AV:
            if (importuj(5, tblOdpad)) {
                ::p_OdpadyPoradi(*Tabulka(tblOdpad));
                ::p_OdpadyPoradi(*Tabulka(tblOdpadAv));
            }
            break;
        case F_ODP_ZAR:
            if (importuj(6, tblZarizeni))
                importuj(7, tblPovOdpZar);
            break;
        case F_ODP_SKL:
            importuj(8, tblSkladka);
            break;
        case ODP_24_383_2001:
            if (importuj(9, tblSklad))
                importuj(10, tblPovOdpSkd);
            break;
        default:
            break;
        }
    }
    // The template, its header and the output name follow the first reporter.
    FExportOhlasovatel = FOhlasovatele.empty() ? -1 : 0;
    return true;
}

// Reads one fixed-width text file into the table of its index, a row per non-blank line. A missing
// file gives a message only for the company files (1-3); every missing file returns False.
bool TCteckaHlaseni2012::p_ImportTxtSouboru(int pIndex)
{
    const QString soubor = FPathTmp + p_GetTxtSoubor(pIndex);
    QFile f(soubor);
    if (!QFileInfo(soubor).isFile() || !f.open(QIODevice::ReadOnly)) {
        if (pIndex >= 1 && pIndex <= 3)
            ShowInfo(QStringLiteral("Soubor '%1' nenalezen!\r\n\r\nNelze importovat data.").arg(soubor));
        return false;
    }
    // The files are Windows-1250 text. Splitting on "\n" and dropping a trailing "\r" below
    // handles both line endings.
    const QString text = DecodeCp1250(f.readAll());
    f.close();
    QStringList radky = text.split(QLatin1Char('\n'));
    const int pocet = int(radky.size());
    ShowWait(QStringLiteral("Probíhá import ..."), QString(), 0);
    // Maps an import index to its working table; index 0 has no file.
    static const int kTabulkaIndexu[12] = {-1, tblFirma, tblFirma, tblFirma, tblOdpad, tblOdpad,
                                            tblZarizeni, tblPovOdpZar, tblSkladka, tblSklad, tblPovOdpSkd, tblKal};
    TClientDataSet* tbl = nullptr;
    try {
        // FBreak stops the loop early; the rows posted so far stay and the result is still true.
        for (int i = 0; i < pocet && !FBreak; ++i) {
            if (i > 0 && i % 20 == 0)
                ShowWait(QStringLiteral("Probíhá import ..."), QString(), quint8(qint64(i) * 100 / pocet));
            QString& radek = radky[i];
            if (radek.endsWith(QLatin1Char('\r')))
                radek.chop(1);
            // A blank line carries no record.
            if (radek.trimmed().isEmpty())
                continue;
            tbl = p_VytvorDatovouTabulku(kTabulkaIndexu[pIndex]);
            TDSTxtDefs sloupce = TxtDefTabulky(kTabulkaIndexu[pIndex], false);
            if (pIndex == 2 || pIndex == 3) {
                // The 12 characters from position 15 equal "0" for a seat row. Index 2 keeps only
                // seat rows and index 3 only the others, so each row of the file is taken once.
                const bool sidlo = radek.mid(14, 12).trimmed() == QLatin1String("0");
                if (sidlo != (pIndex == 2))
                    continue;
            } else if (pIndex == 5 && radek.mid(56, 1).trimmed() == QLatin1String("V")) {
                tbl = p_VytvorDatovouTabulku(tblOdpadAv);
            }
            // The row is appended, filled, then completed from its own fields, and posted only
            // after that, because p_DokonciOdpad and p_DokonciPovolenyOdpad read the current row.
            tbl->Append();
            p_SetHodnotaZRadku(radek, tbl, sloupce);
            if (pIndex == 4 || pIndex == 5)
                p_DokonciOdpad(tbl);
            else if (pIndex == 7 || pIndex == 10)
                p_DokonciPovolenyOdpad(tbl);
            tbl->Post();
        }
    } catch (const Exception& e) {
        // Only the unposted row is cancelled; rows posted before the error stay in the table.
        if (tbl && tbl->State() != dsBrowse && tbl->Active())
            tbl->Cancel();
        HideWait(false);
        ShowInfo(QStringLiteral("Chyba při importu dat!\r\n\r\n") + e.Message());
        return false;
    }
    HideWait(false);
    return true;
}

bool TCteckaHlaseni2012::p_SetHodnotaZRadku(const QString& pRadek, TClientDataSet* pTable, TDSTxtDefs pColumns)
{
    // Position is 1-based. Values are trimmed, and an empty value or a field the table lacks is
    // skipped, so the field keeps its default.
    for (const TDSTxtDef& c : pColumns) {
        const QString hodnota = pRadek.mid(c.Position - 1, c.Length).trimmed();
        const QString jmeno = QString::fromLatin1(c.DataField);
        TField* pole = pTable->FindField(jmeno);
        if (hodnota.isEmpty() || !pole)
            continue;
        // A count that is not an integer clears the field.
        if (jmeno == QLatin1String("FIR_POCET")) {
            bool ok = false;
            const int n = hodnota.toInt(&ok);
            if (ok)
                pole->SetAsInteger(n);
            else
                pole->Clear();
        } else if (jmeno == QLatin1String("FIR_PROCENT") || jmeno == QLatin1String("ODP_VRKPOCET")) {
            bool ok = false;
            const qint64 n = hodnota.toLongLong(&ok);
            if (ok && n != 0)
                pole->SetAsString(hodnota);
            else
                pole->Clear();
        } else if (jmeno == QLatin1String("ODP_KTG")) {
            // Reads ODP_KOD of the row being filled, so the code must come before the category in
            // the column definitions. Catalogue "A" with file "B" gives "A/B"; equal values give
            // one.
            TDSKtl ktl;
            p_GetKatalog(pTable->FieldByName(QStringLiteral("ODP_KOD"))->AsString(), ktl);
            // A code the catalogue lacks shows the file's category alone.
            pole->SetAsString(ktl.ktlKtg.isEmpty() || ktl.ktlKtg == hodnota
                                  ? hodnota
                                  : QStringLiteral("%1/%2").arg(ktl.ktlKtg, hodnota));
        } else if (jmeno == QLatin1String("ODP_ZVRAK")) {
            // "X" marks the flag as "1"; any other non-empty value gives "0".
            pole->SetAsString(hodnota == QLatin1String("X") ? QStringLiteral("1") : QStringLiteral("0"));
        } else {
            // Numbers take a decimal point or comma, dates "d.m.yyyy" or "yyyy-mm-dd",
            // whatever the machine's settings; anything else raises.
            pole->SetAsString(hodnota);
        }
        // Owner codes are left-padded with zeros to eight characters after being set: "1234"
        // becomes "00001234".
        if (jmeno.contains(QLatin1String("_MAJKOD")))
            pole->SetAsString(pole->AsString().rightJustified(8, QLatin1Char('0')));
    }
    return true;
}

void TCteckaHlaseni2012::p_DokonciOdpad(TClientDataSet* pTbl)
{
    // The quantity is stored with a decimal comma: "12.5" becomes "12,5". When the treatment code
    // is not an addition (nakPlus false), the amount moves to ODP_MNMINUS and ODP_MNPLUS is
    // cleared.
    TField* plus = pTbl->FieldByName(QStringLiteral("ODP_MNPLUS"));
    plus->SetAsString(plus->AsString().replace(QLatin1Char('.'), QLatin1Char(',')));
    TDSNak nak;
    p_GetNakladani(pTbl->FieldByName(QStringLiteral("ODP_ZPNAKL"))->AsString(), nak);
    if (!nak.nakPlus) {
        pTbl->FieldByName(QStringLiteral("ODP_MNMINUS"))->SetAsString(plus->AsString());
        plus->Clear();
    }
    const QString kod = pTbl->FieldByName(QStringLiteral("ODP_KOD"))->AsString();
    const QString upres = pTbl->FieldByName(QStringLiteral("ODP_UPRES"))->AsString();
    TDSKtl ktl;
    p_GetKatalog(kod, ktl);
    // The refinement is passed both as refinement and as vehicle text, so for 160104 and 160106
    // the refinement alone becomes the text.
    pTbl->FieldByName(QStringLiteral("ODP_TXT"))->SetAsString(p_TextOdpadu(kod, ktl.ktlNazev, upres, upres));
    // The partner text is built only for treatments that involve a partner, and it relies on
    // tblFirma already being filled.
    if (nak.nakPart)
        pTbl->FieldByName(QStringLiteral("ODP_PARTTXT"))
            ->SetAsString(p_PartnerText(pTbl->FieldByName(QStringLiteral("ODP_PARTKOD"))->AsString(),
                                        pTbl->FieldByName(QStringLiteral("ODP_PARTZUJ"))->AsString(),
                                        pTbl->FieldByName(QStringLiteral("ODP_PARTPRO"))->AsString(), false));
}

void TCteckaHlaseni2012::p_DokonciPovolenyOdpad(TClientDataSet* pTbl)
{
    const QString kod = pTbl->FieldByName(QStringLiteral("POZ_KOD"))->AsString();
    const QString ktg = pTbl->FieldByName(QStringLiteral("POZ_KTG"))->AsString();
    TDSKtl ktl;
    p_GetKatalog(kod, ktl);
    // Permitted wastes have no vehicle text, so only codes ending in 99 join name and refinement.
    pTbl->FieldByName(QStringLiteral("POZ_TXT"))
        ->SetAsString(p_TextOdpadu(kod, ktl.ktlNazev, pTbl->FieldByName(QStringLiteral("POZ_UPRES"))->AsString(), {}));
    // Catalogue and file categories are joined as in ODP_KTG: "A" and "B" give "A/B", and an
    // unknown catalogue category gives the file's one alone.
    pTbl->FieldByName(QStringLiteral("POZ_KTGTXT"))
        ->SetAsString(ktl.ktlKtg.isEmpty() || ktl.ktlKtg == ktg ? ktg : QStringLiteral("%1/%2").arg(ktl.ktlKtg, ktg));
}

// --- texts shared by envelopes and DS2012 files -------------------------------------------------

QString TCteckaHlaseni2012::p_TextOdpadu(const QString& pKod, const QString& pNazev, const QString& pUpres,
                                         const QString& pTextVraku)
{
    // Codes are six characters, and mid(4, 2) takes the last two. With name "N" and refinement
    // "U", "070199" gives "N / U", while "070101" gives "N"; without a refinement, the name alone
    // comes back.
    QString text;
    if (!pUpres.isEmpty()) {
        if ((pKod == QLatin1String("160104") || pKod == QLatin1String("160106")) && !pTextVraku.isEmpty())
            text = pTextVraku;
        else if (pKod.mid(4, 2) == QLatin1String("99"))
            text = pNazev.isEmpty() ? pUpres : QStringLiteral("%1 / %2").arg(pNazev, pUpres);
    }
    return text.isEmpty() ? pNazev : text;
}

// No matching company row gives an empty text. Types "0", "2" and "3" get fixed wording (type "2"
// is empty when the country code has no name), while types "5" and the rest list their non-empty
// address parts.
QString TCteckaHlaseni2012::p_PartnerText(const QString& pKod, const QString& pZuj, const QString& pPro, bool pDS2012)
{
    TDSFirma f;
    if (!p_GetFirma(pKod, pZuj, f, pPro))
        return QString();
    if (f.firTyp == QLatin1String("0"))
        return QStringLiteral("Občan bez IČO");
    if (f.firTyp == QLatin1String("2")) {
        QString zeme;
        p_GetNazevZeme(f.firKod, zeme);
        return zeme.isEmpty() ? QString() : QStringLiteral("%1, %2").arg(zeme, f.firKod);
    }
    if (f.firTyp == QLatin1String("3"))
        return QStringLiteral("Občané obce %1 (IČZÚJ: %2)").arg(p_GetNazevZuj(f.firZuj), f.firZuj);
    const QString psc = pDS2012 ? QString() : f.firPsc;
    if (f.firTyp == QLatin1String("5")) {
        // DS2012 files join code and establishment as "code-establishment" and leave the post code
        // out; envelopes list them apart with the post code.
        if (pDS2012)
            return Spoj({QStringLiteral("%1-%2").arg(f.firKod, f.firPro), f.firNazev, f.firUlice, f.firObec, f.firOrp,
                         f.firZuj});
        return Spoj({f.firKod, f.firPro, f.firNazev, f.firUlice, f.firObec, psc, f.firOrp, f.firZuj});
    }
    return Spoj({f.firKod, f.firNazev, f.firUlice, f.firObec, psc, f.firOrp, f.firZuj});
}

bool TCteckaHlaseni2012::p_GetFirma(const QString& pKod, const QString& pZuj, TDSFirma& pFirma, const QString& pPro)
{
    // The lookup runs on the company table filled by p_ImportTxt or the DS2012 importers.
    return ::p_GetFirma(Tabulka(tblFirma), pKod, pZuj, pFirma, pPro);
}

// DS2012 form files into the working tables: the form module of the file's form reads it
// without a database, and its answers become FIR_, ODP_, KAL_ and SKA_ rows.
#include "years/2012/report/uCiselniky2012.h"
#include "years/2012/report/uCteckaHlaseni2012.h"

#include "core/util/DAfunc.h"
#include "ds2012/module/DS2012Cteni.h"
#include "ds2012/module/uDS2012_av.h"
#include "ds2012/module/uDS2012_do.h"
#include "ds2012/module/uDS2012_el.h"
#include "ds2012/module/uDS2012_prod.h"
#include "ds2012/module/uDS2012_skl.h"
#include "ds2012/module/uDS2012_zar.h"
#include "platform/dataset/ClientDataSet.h"

namespace {

// p_ZapisFirmu indexes these six entries with the enum value itself, so each type the mapping can
// return must have its entry at that position.
const char kTypDigits[] = {'1', '0', '4', '2', '3', '5'}; // in the order of TDSFirTypDbvul

QString PadIco(const TSubjekt& pS)
{
    // The IČO as eight digits with leading zeros, e.g. 12345 gives "00012345".
    return QString::number(pS.uICO).rightJustified(8, QLatin1Char('0'));
}

// A value that is no number is passed over: one bad value loses nothing else of the report.
void NastavCislo(TField* pField, const QString& pText)
{
    try {
        TCteckaHlaseni2012::p_SetValue(pField, pText.trimmed(), pField->DataType());
    } catch (const Exception&) {
        // The field is cleared rather than left half-set; an empty text never reaches this point
        // because p_SetValue returns before writing.
        pField->Clear();
    }
}

// A landfill group as the forms print it ("S-IO" for the file's "S_IO").
QString KodSkupiny(QString pKod)
{
    // Each replace changes every occurrence in the text, e.g. "S_OO" gives "S-OO"; any other text
    // passes through unchanged.
    return pKod.replace(QLatin1String("S_IO"), QLatin1String("S-IO"))
        .replace(QLatin1String("S_OO"), QLatin1String("S-OO"))
        .replace(QLatin1String("S_NO"), QLatin1String("S-NO"));
}

} // namespace

TDSFirTypDbvul TCteckaHlaseni2012::p_FirmaTypDbvulKodToTypDbvul(QChar pTypDbvulKod)
{
    // The first letter of the subject type; a null character (an empty type) or any unlisted
    // letter gives typFirma.
    switch (pTypDbvulKod.unicode()) {
    case 'B': return typObcanObce;
    case 'M': return typObec;
    case 'O': return typObcanBezIc;
    case 'X': return typFirmaBezIc;
    case 'Z': return typZahranicniSubjekt;
    default: return typFirma;
    }
}

// The code a subject is known by in the company table.
static QString KodSubjektu(const TSubjekt& pS, bool pFirKod)
{
    const TDSFirTypDbvul typ =
        TCteckaHlaseni2012::p_FirmaTypDbvulKodToTypDbvul(pS.uTypSub.isEmpty() ? QChar() : pS.uTypSub.at(0));
    // A subject without IČO is known by its foreign state code when that is set and not "CZ",
    // otherwise by its identifier, whether or not pFirKod is set.
    if (typ == typFirmaBezIc)
        return !pS.uKodStat.isEmpty() && pS.uKodStat != QLatin1String("CZ") ? pS.uKodStat : pS.uIdentifikator;
    // Only for the company table (pFirKod) is a foreign subject keyed by its state code and a
    // citizen of a municipality by its ZÚJ; the reporter and sludge codes fall through to the
    // padded IČO.
    if (pFirKod && typ == typZahranicniSubjekt)
        return pS.uKodStat;
    if (pFirKod && typ == typObcanObce)
        return pS.uNUTS5;
    return PadIco(pS);
}

QString TCteckaHlaseni2012::p_MnozstviToString(double pMnozstvi)
{
    // Zero prints as empty, so the forms show a blank instead of "0,000000". Any other value gets
    // six decimals with a decimal comma, e.g. 2.5 gives "2,500000".
    if (pMnozstvi == 0)
        return QString();
    return QString::number(pMnozstvi, 'f', 6).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString TCteckaHlaseni2012::p_MnozstviZeSouboru(double pMnozstvi, const QString& pText, bool pJeCislo)
{
    // A quantity the file gave as text is kept as that text, trimmed. A numeric one prints only
    // when positive, so zero and negative quantities come out empty.
    if (!pJeCislo)
        return pText.trimmed();
    return pMnozstvi > 0 ? p_MnozstviToString(pMnozstvi) : QString();
}

QString TCteckaHlaseni2012::p_GetTelefon(const QString& pPredvolba, const QString& pTelefon)
{
    // A prefix containing "420" is dropped; any other prefix is joined with a space, e.g. "+49"
    // and "123" give "+49 123". Trimming removes the space when one part is empty.
    if (pPredvolba.contains(QLatin1String("420")))
        return pTelefon;
    return QStringLiteral("%1 %2").arg(pPredvolba, pTelefon).trimmed();
}

void TCteckaHlaseni2012::p_SetValue(TField* pField, const QString& pValue, TFieldType pDataType)
{
    (void)pDataType; // the field reads a decimal point or comma itself
    // An empty value leaves the field as it is. NastavCislo relies on an exception from the
    // SetAsString call below to clear the field instead.
    if (pValue.isEmpty())
        return;
    pField->SetAsString(pValue);
}

void TCteckaHlaseni2012::p_SetOhlasovatelDS2012(const TDS2012Subjekt& pOhlasovatel, int pRok)
{
    const TSubjekt& s = pOhlasovatel.subjekt;
    TDSOhlasovatel o;
    // The reporter's code uses KodSubjektu without the company-table variants, so only a subject
    // of type "X" gets anything but the padded IČO here.
    o.Ic = KodSubjektu(s, false);
    o.Zuj = s.uNUTS5;
    o.Provoz = s.uKodPro;
    o.Nazev = s.uNazev1;
    o.KodZeme = s.uKodStat;
    o.Rok = QString::number(pRok);
    // A type with no form code here, such as hlasIrz or hlasUnknown, leaves MzpKod as
    // TDSOhlasovatel initialises it.
    switch (FDS2012HlaseniType) {
    case hlasProd: o.MzpKod = F_ODP_PROD; break;
    case hlasProdAv: o.MzpKod = F_ODP_PROD_AV; break;
    case hlasProdEl: o.MzpKod = F_ODP_PROD_EL; break;
    case hlasSkl: o.MzpKod = F_ODP_SKL; break;
    case hlasZar: o.MzpKod = F_ODP_ZAR; break;
    case hlasDo: o.MzpKod = F_ODP_DO; break;
    default: break;
    }
    // The reader keeps exactly one reporter: the list is replaced, not appended to, and index 0
    // marks that reporter as the exported one.
    FOhlasovatele.assign(1, o);
    FExportOhlasovatel = 0;
}

void TCteckaHlaseni2012::p_ZapisFirmu(const TDS2012Subjekt& pSubjekt, qint64 pPartnerIndex)
{
    const TSubjekt& s = pSubjekt.subjekt;
    const TDS2012SubParams& p = pSubjekt.subParams;
    // Each call appends one company row. The reporter and seat rows carry partner index 0 and
    // partners carry their file index, which p_ZapisOdpad later searches by.
    TClientDataSet* t = p_VytvorDatovouTabulku(tblFirma);
    auto pole = [t](const char* pJmeno) { return t->FieldByName(QString::fromLatin1(pJmeno)); };
    const TDSFirTypDbvul typ = p_FirmaTypDbvulKodToTypDbvul(s.uTypSub.isEmpty() ? QChar() : s.uTypSub.at(0));
    t->Append();
    pole("FIR_PARTNERINDEX")->SetAsLargeInt(pPartnerIndex);
    pole("FIR_KOD")->SetAsString(KodSubjektu(s, true));
    pole("FIR_ZUJ")->SetAsString(s.uNUTS5);
    pole("FIR_PRO")->SetAsString(s.uKodPro);
    // The enum value indexes kTypDigits, giving a one-character type text.
    pole("FIR_TYP")->SetAsString(QString(QLatin1Char(kTypDigits[typ])));
    pole("FIR_NAZEV")->SetAsString(s.uNazev1);
    pole("FIR_OKEC")->SetAsString(s.uKodOkec);
    pole("FIR_ULICE")->SetAsString(s.uUlice);
    pole("FIR_OBEC")->SetAsString(s.uObec);
    pole("FIR_PSC")->SetAsString(s.uPSC);
    pole("FIR_ORP")->SetAsString(p_GetOrpZuj(s.uNUTS5));
    // Name and surname are joined and trimmed, so a missing half leaves no stray space.
    pole("FIR_OSOBA")->SetAsString(QStringLiteral("%1 %2").arg(p.supVyplnilJmeno, p.supVyplnilPrijmeni).trimmed());
    pole("FIR_TEL")->SetAsString(p_GetTelefon(p.supTelPred, p.supTelefon));
    pole("FIR_FAX")->SetAsString(p_GetTelefon(p.supFaxPred, p.supFax));
    pole("FIR_EMAIL")->SetAsString(p.supEmail);
    // The vehicle count is the only numeric column here; an unreadable count clears it instead of
    // failing the row.
    NastavCislo(pole("FIR_POCVOZ"), p.supCelkovyPocetVozidelProvozovny);
    // "1" when the establishment joined the system, otherwise empty rather than "0".
    pole("FIR_ZAPOJ")->SetAsString(p.supZapojDoSystemu ? QStringLiteral("1") : QString());
    pole("FIR_PROCENT")->SetAsString(p.supProcentObyv);
    pole("FIR_POZN")->SetAsString(p.supPoznamka);
    t->Post();
}

void TCteckaHlaseni2012::p_ZapisOdpad(TClientDataSet* pTbl, const TDS2012Odpad& pOdpad, const QString& pNazevZeSouboru,
                                      const TDS2012Subjekt& pOhlasovatel, int pRok)
{
    const TSubjekt& s = pOhlasovatel.subjekt;
    QString partKod, partZuj, partPro;
    // Only positive indexes are searched, because index 0 is the one the reporter and seat rows
    // carry. Locate also moves the company table's cursor to the partner found.
    if (pOdpad.partnerIndex > 0) {
        // A partner index that names no partner leaves the partner empty; it is not the
        // reporter.
        TClientDataSet* firmy = Tabulka(tblFirma);
        if (firmy && firmy->Locate(QStringLiteral("FIR_PARTNERINDEX"), pOdpad.partnerIndex)) {
            partKod = firmy->FieldByName(QStringLiteral("FIR_KOD"))->AsString();
            partZuj = firmy->FieldByName(QStringLiteral("FIR_ZUJ"))->AsString();
            partPro = firmy->FieldByName(QStringLiteral("FIR_PRO"))->AsString();
        }
    }
    TDSKtl ktl;
    p_GetKatalog(pOdpad.kodOdp, ktl);
    // A code the built-in catalogue lacks is named as the file names it (before the "/",
    // after which the file gives the refinement).
    const QString nazev = ktl.ktlKod.isEmpty() ? pNazevZeSouboru.section(QLatin1Char('/'), 0, 0).trimmed() : ktl.ktlNazev;
    auto pole = [pTbl](const char* pJmeno) { return pTbl->FieldByName(QString::fromLatin1(pJmeno)); };
    pTbl->Append();
    // The evidence columns always take the padded IČO, even for subject types whose FIR_KOD is a
    // state code, ZÚJ or identifier.
    pole("ODP_EVIDKOD")->SetAsString(PadIco(s));
    pole("ODP_EVIDZUJ")->SetAsString(s.uNUTS5);
    pole("ODP_EVIDPRO")->SetAsString(s.uKodPro);
    pole("ODP_ROK")->SetAsInteger(pRok);
    pole("ODP_KOD")->SetAsString(pOdpad.kodOdp);
    pole("ODP_KTG")->SetAsString(pOdpad.ktg);
    pole("ODP_MNPLUS")->SetAsString(p_MnozstviZeSouboru(pOdpad.mnPlus, pOdpad.mnPlusText, pOdpad.mnPlusJeCislo));
    pole("ODP_ZPNAKL")->SetAsString(pOdpad.kodNakl);
    pole("ODP_VRKKTG")->SetAsString(pOdpad.vrakDruh);
    pole("ODP_VRKPOCET")->SetAsString(pOdpad.vrakPocet);
    // The vehicle column is marked "X" only when the file names a make; the make itself goes into
    // the waste text.
    if (!pOdpad.znackaAuta.isEmpty())
        pole("ODP_ZVRAK")->SetAsString(QStringLiteral("X"));
    pole("ODP_ELSKUP")->SetAsString(pOdpad.elSkupina);
    pole("ODP_UPRES")->SetAsString(pOdpad.upres);
    pole("ODP_PARTKOD")->SetAsString(partKod);
    pole("ODP_PARTZUJ")->SetAsString(partZuj);
    pole("ODP_PARTPRO")->SetAsString(partPro);
    pole("ODP_MNMINUS")->SetAsString(p_MnozstviZeSouboru(pOdpad.mnMinus, pOdpad.mnMinusText, pOdpad.mnMinusJeCislo));
    pole("ODP_TXT")->SetAsString(p_TextOdpadu(pOdpad.kodOdp, nazev, pOdpad.upres, pOdpad.znackaAuta));
    // The partner text is written only when a partner row was found with a code or an
    // establishment; otherwise ODP_PARTTXT stays unset.
    if (!partKod.isEmpty() || !partPro.isEmpty())
        pole("ODP_PARTTXT")->SetAsString(p_PartnerText(partKod, partZuj, partPro, true));
    pTbl->Post();
}

int TCteckaHlaseni2012::p_ImportOhlasovatele(TDS2012& pModul, IXMLNode* pKoren, TDS2012Subjekt& pOhlasovatel,
                                             const std::function<TDS2012SubParams()>& pParametry)
{
    p_VytvorDatovouTabulku(tblFirma);
    pOhlasovatel.subjekt = pModul.GetSubjektFromOhlasovatel(subProvoz);
    // A file that names no establishment reports for the registered seat: the reporter is
    // the seat, not an establishment without a name beside it.
    if (pOhlasovatel.subjekt.uKodPro.isEmpty())
        pOhlasovatel.subjekt = pModul.GetSubjektFromOhlasovatel(subSidlo);
    TSubjekt& s = pOhlasovatel.subjekt;
    // For a subject of type "X" with an identifier, the identifier replaces the establishment
    // code. That code is then not "0", so a seat row is written too.
    if (s.uTypSub.startsWith(QLatin1Char('X')) && !s.uIdentifikator.isEmpty())
        s.uKodPro = s.uIdentifikator;
    pOhlasovatel.subParams = pParametry();
    // The reporter's row comes first with partner index 0. A seat row follows only when the
    // reporter is an establishment, and it copies the reporter's contact parameters.
    p_ZapisFirmu(pOhlasovatel, 0);
    if (s.uKodPro != QLatin1String("0")) {
        TDS2012Subjekt sidlo;
        sidlo.subjekt = pModul.GetSubjektFromOhlasovatel(subSidlo);
        TDS2012::SubParams_Copy(pOhlasovatel.subParams, sidlo.subParams);
        p_ZapisFirmu(sidlo, 0);
    }
    // An absent or unreadable year gives 0 through toInt.
    const int rok = CisloNaCeste(pKoren, {"sekce1", "rok"}).toInt();
    p_SetOhlasovatelDS2012(pOhlasovatel, rok);
    // A missing or unreadable date of filling prints empty.
    FPrijemce.Datum = TDS2012::FormatXmlDate(TextNaCeste(pKoren, {"sekce1", "hlaseniVyplnil", "datumVyplneni"}));
    // Partners are written after the reporter and before any waste row, since p_ZapisOdpad finds
    // them by FIR_PARTNERINDEX. A row without a partner element is skipped.
    for (IXMLNode* radek : Prvky(Prvek(pKoren, {"sekce2"}), "partnerSeq")) {
        auto* partner = XmlCast<F_ODP_common_2022_12::IXMLPartnerTyp>(Prvek(radek, {"partner"}));
        const qint64 index = CisloNaCeste(radek, {"partnerIndex"}).toLongLong();
        if (!partner)
            continue;
        p_ZapisFirmu(pModul.GetSubjektFromPartner(partner, index), index);
    }
    return rok;
}

void TCteckaHlaseni2012::p_ImportOdpady(TClientDataSet* pTbl, IXMLNode* pSekce2, const char* pSeznam,
                                        const TDS2012Subjekt& pOhlasovatel, int pRok, const TCteniBilance& pBilance)
{
    for (IXMLNode* uzel : Prvky(pSekce2, pSeznam)) {
        // The code, name and category are read once per waste node and handed, with the node, to
        // pBilance for each of its balance rows.
        const TOdpadSouboru odpad{uzel, TextNaCeste(uzel, {"katalogoveCisloOdpadu", "kod"}),
                                  TextNaCeste(uzel, {"katalogoveCisloOdpadu", "nazev"}),
                                  TextNaCeste(uzel, {"kategorieOdpaduVyberVycet"})};
        for (IXMLNode* b : Prvky(uzel, "bilanceSeq")) {
            // Every bilanceSeq under the node becomes its own waste row; a node without balances
            // adds none.
            TDS2012Odpad radek = pBilance(odpad, b);
            // The file's "O_N" category prints as "O/N"; other categories stay as pBilance set
            // them.
            if (odpad.Kategorie == QLatin1String("O_N"))
                radek.ktg = QStringLiteral("O/N");
            p_ZapisOdpad(pTbl, radek, odpad.Nazev, pOhlasovatel, pRok);
        }
    }
}

int TCteckaHlaseni2012::p_ImportProdukce(TDS2012& pModul, IXMLNode* pKoren, TDS2012Subjekt& pOhlasovatel,
                                         const std::function<TDS2012SubParams()>& pParametry,
                                         const TCteniBilance& pBilance)
{
    // The reporter and partners come first, so the waste rows can find their partners and the year
    // is known.
    const int rok = p_ImportOhlasovatele(pModul, pKoren, pOhlasovatel, pParametry);
    TClientDataSet* odpady = p_VytvorDatovouTabulku(tblOdpad);
    p_ImportOdpady(odpady, Prvek(pKoren, {"sekce2"}), "odpadSeq", pOhlasovatel, rok, pBilance);
    ::p_OdpadyPoradi(*odpady);
    return rok;
}

bool TCteckaHlaseni2012::p_ImportProd(const QString& pFile)
{
    TDS2012_prod modul(pFile, nullptr, QString());
    modul.Import2Object();
    IXMLNode* koren = modul.Xml_F_ODP_PROD;
    TDS2012Subjekt ohlasovatel;
    // The balance callback captures ohlasovatel by reference. It runs only inside p_ImportOdpady,
    // after p_ImportOhlasovatele has filled uIdSub.
    const int rok = p_ImportProdukce(
        modul, koren, ohlasovatel, [&modul] { return modul.GetSubParamsFromOhlasovatel(); },
        [&](const TOdpadSouboru& o, IXMLNode* b) {
            return modul.GetOdpadFromOdpadSeq(ohlasovatel.subjekt.uIdSub, o.Kod, o.Nazev, o.Kategorie,
                                              XmlCast<F_ODP_PROD_2022_1::IXMLBilanceProdTyp>(b));
        });
    // Only this form writes the sludge and landfill sheets; both read the same root after the
    // wastes are in.
    p_ZapisKal(koren, ohlasovatel, rok);
    p_ZapisSkladkuProdukce(koren, ohlasovatel, rok);
    return true;
}

void TCteckaHlaseni2012::p_ZapisKal(IXMLNode* pKoren, const TDS2012Subjekt& pOhlasovatel, int pRok)
{
    // The table is requested before the section is checked. At most one row is written, and only
    // when sekce3 has a table row.
    TClientDataSet* t = p_VytvorDatovouTabulku(tblKal);
    IXMLNode* kal = Prvek(pKoren, {"sekce3", "tabulkySekce3", "tabulkaSekce3Seq"});
    if (!kal)
        return;
    const TSubjekt& s = pOhlasovatel.subjekt;
    auto pole = [t](const char* pJmeno) { return t->FieldByName(QString::fromLatin1(pJmeno)); };
    t->Append();
    pole("KAL_FIRKOD")->SetAsString(KodSubjektu(s, false));
    pole("KAL_FIRZUJ")->SetAsString(s.uNUTS5);
    pole("KAL_FIRPRO")->SetAsString(s.uKodPro);
    pole("KAL_ROK")->SetAsInteger(pRok);
    static const std::pair<const char*, const char*> hodnoty[] = {
        {"KAL_PH", "ph"}, {"KAL_SUSINA", "susina"}, {"KAL_CD", "cd"}, {"KAL_CU", "cu"}, {"KAL_HG", "hg"},
        {"KAL_PB", "pb"}, {"KAL_ZN", "zn"}, {"KAL_AS", "as"}, {"KAL_CR", "cr"}, {"KAL_NI", "ni"},
        {"KAL_AOX", "aox"}, {"KAL_PCB", "pcb"}};
    // Each listed value is the element of that name directly under the table row. A missing value
    // leaves its column unset, and a non-numeric one clears it.
    for (const auto& [sloupec, element] : hodnoty)
        NastavCislo(pole(sloupec), TextNaCeste(kal, {element}));
    // The microbiological values sit deeper in the tree; only the enterococci are under
    // mikrobiologickeUkazateleKalu.
    NastavCislo(pole("KAL_ENTMIN"), CisloNaCeste(kal, {"mikrobiologickeUkazateleKalu", "enterokoky", "minHodnota"}));
    NastavCislo(pole("KAL_ENTMAX"), CisloNaCeste(kal, {"mikrobiologickeUkazateleKalu", "enterokoky", "maxHodnota"}));
    NastavCislo(pole("KAL_TKBMIN"), CisloNaCeste(kal, {"termotolerantniKoliformnBakterie", "minHodnota"}));
    NastavCislo(pole("KAL_TKBMAX"), CisloNaCeste(kal, {"termotolerantniKoliformnBakterie", "maxHodnota"}));
    NastavCislo(pole("KAL_SALPOZITIV"), CisloNaCeste(kal, {"salmonellaSP", "pozitivni"}));
    NastavCislo(pole("KAL_SALNEGATIV"), CisloNaCeste(kal, {"salmonellaSP", "negativni"}));
    t->Post();
}

void TCteckaHlaseni2012::p_ZapisSkladkuProdukce(IXMLNode* pKoren, const TDS2012Subjekt& pOhlasovatel, int pRok)
{
    TClientDataSet* t = p_VytvorDatovouTabulku(tblSkladka);
    IXMLNode* tab = Prvek(pKoren, {"sekce4", "tabulka1"});
    IXMLNode* vice = Prvek(tab, {"skladky", "skladkaOdpVyber", "viceskupinova"});
    IXMLNode* standard = Prvek(tab, {"skladky", "skladkaOdpVyber", "standardni"});
    IXMLNode* ostatni = Prvek(tab, {"skladkyOstatni", "skladkaOdpKapacita"});
    const QString rezerva = TextNaCeste(tab, {"stavFinancniRezervy"});
    // The landfill sheet has a row only when the file describes a landfill.
    if (!vice && !standard && !ostatni && rezerva.isEmpty())
        return;
    const TSubjekt& s = pOhlasovatel.subjekt;
    auto pole = [t](const QString& pJmeno) { return t->FieldByName(pJmeno); };
    t->Append();
    p_ZapisOhlasovatele(t, QStringLiteral("SKA_"), s, pRok, nullptr);
    // A multi-group landfill takes precedence over a standard one. The groups fill columns 1 to 3
    // by fixed position, so a missing S-OO leaves column 2 empty while S-NO still goes to column
    // 3.
    if (vice) {
        pole(QStringLiteral("SKA_SKUPVICE"))->SetAsString(QStringLiteral("1"));
        static const std::pair<const char*, const char*> skupiny[] = {{"sio", "S-IO"}, {"soo", "S-OO"}, {"sno", "S-NO"}};
        for (int i = 0; i < 3; ++i) {
            IXMLNode* je = Prvek(vice, {skupiny[i].first, "je"});
            if (!je)
                continue;
            pole(QStringLiteral("SKA_SKUP%1").arg(i + 1))->SetAsString(QString::fromLatin1(skupiny[i].second));
            NastavCislo(pole(QStringLiteral("SKA_KAPVOLN%1").arg(i + 1)), TextNaCeste(je, {"kapacita", "volnaKapacitaM3"}));
        }
    } else if (standard) {
        // A standard landfill has one group, written to column 1 with its underscore spelling
        // changed by KodSkupiny.
        pole(QStringLiteral("SKA_SKUP1"))->SetAsString(KodSkupiny(TextNaCeste(standard, {"skladkaStandardniVyberVycet"})));
        NastavCislo(pole(QStringLiteral("SKA_KAPVOLN1")), TextNaCeste(standard, {"skladkaOdpKapacita", "volnaKapacitaM3"}));
    }
    if (ostatni)
        NastavCislo(pole(QStringLiteral("SKA_KAPVOLNO")), TextNaCeste(ostatni, {"volnaKapacitaM3"}));
    // An empty reserve leaves the column unset, because p_SetValue ignores empty text.
    NastavCislo(pole(QStringLiteral("SKA_FINREZ")), rezerva);
    t->Post();
}

bool TCteckaHlaseni2012::p_ImportProdAv(const QString& pFile)
{
    TDS2012_av modul(pFile, nullptr, QString(), TVrakyList4Udaje(), TVrakyList5Udaje());
    modul.Import2Object();
    IXMLNode* koren = modul.Xml_F_ODP_PROD_AV;
    TDS2012Subjekt ohlasovatel;
    const int rok = p_ImportOhlasovatele(modul, koren, ohlasovatel, [&modul] { return modul.GetSubParamsFromOhlasovatel(); });
    TClientDataSet* odpady = p_VytvorDatovouTabulku(tblOdpad);
    TClientDataSet* vraky = p_VytvorDatovouTabulku(tblOdpadAv);
    IXMLNode* sekce2 = Prvek(koren, {"sekce2"});
    // Vehicle wrecks (odpadList2Seq, with the make of each wreck) go to the vehicle table, and
    // other wastes (odpadList3Seq) go to the common waste table; both lists come from sekce2.
    p_ImportOdpady(vraky, sekce2, "odpadList2Seq", ohlasovatel, rok, [&](const TOdpadSouboru& o, IXMLNode* b) {
        return modul.GetOdpadFromOdpad2Seq(ohlasovatel.subjekt.uIdSub, o.Kod, o.Nazev, o.Kategorie,
                                           TextNaCeste(o.Uzel, {"tovarniZnackaAutovraku"}),
                                           XmlCast<F_ODP_PROD_AV_2022_1::IXMLBilanceProdList2Typ>(b));
    });
    p_ImportOdpady(odpady, sekce2, "odpadList3Seq", ohlasovatel, rok, [&](const TOdpadSouboru& o, IXMLNode* b) {
        return modul.GetOdpadFromOdpad3Seq(ohlasovatel.subjekt.uIdSub, o.Kod, o.Nazev, o.Kategorie,
                                           XmlCast<F_ODP_PROD_AV_2022_1::IXMLBilanceProdList3Typ>(b));
    });
    ::p_OdpadyPoradi(*vraky);
    ::p_OdpadyPoradi(*odpady);
    return true;
}

bool TCteckaHlaseni2012::p_ImportProdEl(const QString& pFile)
{
    TDS2012_el modul(pFile, nullptr, QString());
    modul.Import2Object();
    TDS2012Subjekt ohlasovatel;
    // The electrical form takes the production path with each waste node's group label. It writes
    // no sludge or landfill rows, and its year is not used further.
    p_ImportProdukce(
        modul, modul.Xml_F_ODP_PROD_EL, ohlasovatel, [&modul] { return modul.GetSubParamsFromOhlasovatel(); },
        [&](const TOdpadSouboru& o, IXMLNode* b) {
            return modul.GetOdpadFromOdpadSeq(ohlasovatel.subjekt.uIdSub, o.Kod, o.Nazev, o.Kategorie,
                                              TextNaCeste(o.Uzel, {"oznaceniSkupiny"}),
                                              XmlCast<F_ODP_PROD_EL_2022_1::IXMLBilanceProdTyp>(b));
        });
    return true;
}

// A date of a 2012 form ("yyyy-mm-dd") into a date field; an unreadable one leaves it empty.
static void NastavDatum(TField* pField, const QString& pText)
{
    const QDate d = TDS2012::XmlTextToDate(pText);
    // A date that does not parse leaves the field unset.
    if (d.isValid())
        pField->SetAsDate(d);
}

int TCteckaHlaseni2012::p_ImportRamce(TDS2012Ramec2012& pModul, TDS2012HlaseniType pTyp, TDS2012Subjekt& pOhlasovatel)
{
    // Shared start of the landfill, facility and carrier forms. Unlike p_ImportOhlasovatele, the
    // reporter is read only as the establishment, with no fallback to the seat, and no partners
    // are read.
    pModul.Import2Object();
    IXMLNode* koren = pModul.Koren();
    p_VytvorDatovouTabulku(tblFirma);
    pOhlasovatel.subjekt = pModul.GetSubjektFromOhlasovatel(subProvoz);
    TSubjekt& s = pOhlasovatel.subjekt;
    if (s.uTypSub.startsWith(QLatin1Char('X')) && !s.uIdentifikator.isEmpty())
        s.uKodPro = s.uIdentifikator;
    pOhlasovatel.subParams = pModul.GetSubParamsFromOhlasovatel();
    p_ZapisFirmu(pOhlasovatel, 0);

    // These files do not describe the seat: a stub with the reporter's number stands for it.
    TDS2012Subjekt sidlo;
    sidlo.subjekt.uICO = s.uICO;
    sidlo.subjekt.uKodPro = QStringLiteral("0");
    sidlo.subjekt.uTypSub = s.uTypSub;
    TDS2012::SubParams_Copy(pOhlasovatel.subParams, sidlo.subParams);
    // For a carrier, the seat stub's vehicle count is the company-wide count, while the reporter
    // row keeps the establishment's count.
    if (pTyp == hlasDo)
        sidlo.subParams.supCelkovyPocetVozidelProvozovny = pOhlasovatel.subParams.supCelkovyPocetVozidel;
    // A reporter that is its own seat already has its row.
    if (s.uKodPro != QLatin1String("0"))
        p_ZapisFirmu(sidlo, 0);
    // The subject-wide wording is chosen only for a non-carrier reporter that is its own seat and
    // whose file gives neither a ZÚJ nor an IČZÚJ code for the establishment's address; in every
    // other case the note names the seat.
    const bool bezAdresy =
        pTyp != hlasDo && s.uKodPro == QLatin1String("0") &&
        TextNaCeste(koren, {"sekce1", "provozovna", "umisteni", "neniVSidle", "adresaProvozovna", "adresa",
                            "adresaVyber", "adresaNonIszr", "adresaCr", "zujKod"})
            .isEmpty() &&
        TextNaCeste(koren, {"sekce1", "provozovna", "umisteni", "neniVSidle", "adresaProvozovna", "adresa",
                            "adresaVyber", "adresaNonIszr", "adresaCr", "iczujKod"})
            .isEmpty();
    // The note is shown on every import through this path, whatever bezAdresy is.
    ShowInfo(QStringLiteral("Datový standard od roku 2012 pro hlášení typu '%1' neobsahuje informace o %2!")
                 .arg(TDS2012::GetHlaseniDesc(pTyp),
                      bezAdresy ? QStringLiteral("subjektu") : QStringLiteral("sídle subjektu")));

    // As in p_ImportOhlasovatele, a missing year gives 0 and a bad date gives an empty text.
    const int rok = CisloNaCeste(koren, {"sekce1", "rok"}).toInt();
    p_SetOhlasovatelDS2012(pOhlasovatel, rok);
    FPrijemce.Datum = TDS2012::FormatXmlDate(TextNaCeste(koren, {"sekce1", "hlaseniVyplnil", "datumVyplneni"}));
    return rok;
}

void TCteckaHlaseni2012::p_ZapisOhlasovatele(TClientDataSet* pTbl, const QString& pPredpona, const TSubjekt& pOhlasovatel,
                                             int pRok, const TSubjekt* pMajitel)
{
    // Column names are the prefix plus a fixed suffix, e.g. "SKA_" and "FIRKOD" give SKA_FIRKOD,
    // so every table passed in needs all of these columns.
    auto pole = [pTbl, &pPredpona](const char* pSloupec) { return pTbl->FieldByName(pPredpona + QLatin1String(pSloupec)); };
    pole("FIRKOD")->SetAsString(PadIco(pOhlasovatel));
    pole("FIRZUJ")->SetAsString(pOhlasovatel.uNUTS5);
    pole("FIRPRO")->SetAsString(pOhlasovatel.uKodPro);
    pole("ROK")->SetAsInteger(pRok);
    TDSFirma f;
    // The owner columns are filled only when an owner is passed with a positive IČO and its
    // company row with establishment code "0" is found; otherwise they stay unset.
    if (!pMajitel || pMajitel->uICO <= 0 || !p_GetFirma(PadIco(*pMajitel), QString(), f, QStringLiteral("0")))
        return;
    pole("MAJKOD")->SetAsString(f.firKod);
    pole("MAJZUJ")->SetAsString(f.firZuj);
    pole("MAJPRO")->SetAsString(f.firPro);
}

bool TCteckaHlaseni2012::p_ImportSkl(const QString& pFile)
{
    TDS2012_skl modul(pFile, nullptr, QString());
    TDS2012Subjekt ohlasovatel;
    const int rok = p_ImportRamce(modul, hlasSkl, ohlasovatel);
    const TSubjekt& s = ohlasovatel.subjekt;
    // Read after p_ImportRamce has imported the file and written the company rows.
    const TDS2012Skladka l = modul.GetSkladkaFromSekce4(s);
    TClientDataSet* t = p_VytvorDatovouTabulku(tblSkladka);
    auto pole = [t](const QString& pJmeno) { return t->FieldByName(pJmeno); };
    t->Append();
    pole(QStringLiteral("SKA_IDENT"))->SetAsString(l.identifikacniKodSkladky);
    p_ZapisOhlasovatele(t, QStringLiteral("SKA_"), s, rok, &l.majitel);
    pole(QStringLiteral("SKA_ZUJ"))->SetAsString(l.mistoZuj);
    pole(QStringLiteral("SKA_KOD"))->SetAsString(l.kodSkladky);
    // The start and end years are set only when given. The text is trimmed and read with toInt, so
    // a non-number gives 0.
    for (const auto& [sloupec, hodnota] : {std::pair{QStringLiteral("SKA_ROKZAHAJ"), l.rokPredpokladanehoZahajeniProvozu},
                                           std::pair{QStringLiteral("SKA_ROKUKONC"), l.ukonceniProvozu}})
        if (!hodnota.isEmpty())
            pole(sloupec)->SetAsInteger(hodnota.trimmed().toInt());
    pole(QStringLiteral("SKA_NAZEV"))->SetAsString(l.mistniNazevSkladky);
    // "1" when gas is pumped; otherwise the column stays unset.
    if (l.plynJeOdcerpavan)
        pole(QStringLiteral("SKA_PLYNCERP"))->SetAsString(QStringLiteral("1"));
    // The listed use description wins; the free text is taken only when that description is empty.
    pole(QStringLiteral("SKA_PLYNVYUZ"))
        ->SetAsString(l.plynJeVyuzivanPopis.isEmpty() ? l.plynJeVyuzivanPopisJiny : l.plynJeVyuzivanPopis);
    // A reclamation end date marks the reclamation and is stored as a date when it parses; without
    // one, neither column is set.
    if (!l.rekultivaceTerminUkonceni.isEmpty()) {
        pole(QStringLiteral("SKA_REKPROB"))->SetAsString(QStringLiteral("1"));
        NastavDatum(pole(QStringLiteral("SKA_DATUKONCREK")), l.rekultivaceTerminUkonceni);
    }
    NastavDatum(pole(QStringLiteral("SKA_DATZNOVA")), l.uzavrenaOpetovneZahajeni);
    auto zapisSkupinu = [&](const QString& pPripona, const TDS2012SkladkaSkupina& pSkupina) {
        pole(QStringLiteral("SKA_SKUP") + pPripona)->SetAsString(KodSkupiny(pSkupina.kodSkupiny));
        NastavCislo(pole(QStringLiteral("SKA_KAPPROJ") + pPripona), pSkupina.provozovanaKapacitaM3);
        NastavCislo(pole(QStringLiteral("SKA_KAPVOLN") + pPripona), pSkupina.volnaKapacitaM3);
        NastavCislo(pole(QStringLiteral("SKA_KAPPLAN") + pPripona), pSkupina.planovanaKapacitaM3);
    };
    // A standard group code means a single group in column 1. Without it the landfill counts as
    // multi-group, with S-IO, S-OO, S-NO and the other group under the suffixes 1, 2, 3 and O.
    if (!l.skupinaStandard.kodSkupiny.isEmpty()) {
        zapisSkupinu(QStringLiteral("1"), l.skupinaStandard);
    } else {
        pole(QStringLiteral("SKA_SKUPVICE"))->SetAsString(QStringLiteral("1"));
        zapisSkupinu(QStringLiteral("1"), l.skupinaSIO);
        zapisSkupinu(QStringLiteral("2"), l.skupinaSOO);
        zapisSkupinu(QStringLiteral("3"), l.skupinaSNO);
        zapisSkupinu(QStringLiteral("O"), l.skupinaOstatni);
    }
    NastavCislo(pole(QStringLiteral("SKA_FINREZ")), l.financniRezerva);
    t->Post();

    // The bank statement is written under its plain name and opened only as a document.
    const QString nazev = TextNaCeste(modul.Koren(), {"sekce4", "vypisZBankovnihoUctu", "fileName"});
    const QString data = TextNaCeste(modul.Koren(), {"sekce4", "vypisZBankovnihoUctu", "data"});
    // The statement is written only when both its name and its data are present.
    if (!nazev.isEmpty() && !data.isEmpty())
        p_WriteTextAndOpen(nazev, data);
    return true;
}

bool TCteckaHlaseni2012::p_ImportZar(const QString& pFile)
{
    TDS2012_zar modul(pFile, nullptr, QString());
    TDS2012Subjekt ohlasovatel;
    const int rok = p_ImportRamce(modul, hlasZar, ohlasovatel);
    const TSubjekt& s = ohlasovatel.subjekt;
    const TDS2012Zarizeni z = modul.GetZarizeniFromSekce4(s);
    TClientDataSet* t = p_VytvorDatovouTabulku(tblZarizeni);
    auto pole = [t](const char* pJmeno) { return t->FieldByName(QString::fromLatin1(pJmeno)); };
    t->Append();
    pole("ZAR_IDENT")->SetAsString(z.identifikacniKodZarizeni);
    p_ZapisOhlasovatele(t, QStringLiteral("ZAR_"), s, rok, &z.majitel);
    pole("ZAR_ZUJ")->SetAsString(z.mistoZuj);
    pole("ZAR_KOD")->SetAsString(z.druhZarizeni);
    // The mobile column is always set, to "1" or "0".
    pole("ZAR_MOBILNI")->SetAsString(z.mobilniZarizeni ? QStringLiteral("1") : QStringLiteral("0"));
    pole("ZAR_TECHPOP")->SetAsString(z.popisTechnologie);
    pole("ZAR_TECHVYR")->SetAsString(z.nazevVyrobceTechnologie);
    NastavDatum(pole("ZAR_DATPOVOL"), z.datumPovoleniProvozu);
    NastavDatum(pole("ZAR_DATZAHAJ"), z.datumZahajeniProvozu);
    NastavDatum(pole("ZAR_DATZNOVA"), z.docasneOdstDatumPredpZahajeni);
    pole("ZAR_ROKUKONC")->SetAsString(z.rokPredpokladanehoUkonceniProvozu);
    pole("ZAR_KAPACITA")->SetAsString(z.projektovaKapacitaTunyZaRok);
    t->Post();

    TClientDataSet* povolene = p_VytvorDatovouTabulku(tblPovOdpZar);
    // Every odpadSeq of the catalogue section becomes a permitted-waste row, with no catalogue
    // look-up.
    for (IXMLNode* o : Prvky(Prvek(modul.Koren(), {"sekce4", "katalogOdpadu"}), "odpadSeq")) {
        const QString ktg = TextNaCeste(o, {"kategorieOdpaduVyberVycet"});
        const QString nazev = TextNaCeste(o, {"katalogoveCisloOdpadu", "nazev"});
        povolene->Append();
        povolene->FieldByName(QStringLiteral("POZ_KOD"))->SetAsString(TextNaCeste(o, {"katalogoveCisloOdpadu", "kod"}));
        povolene->FieldByName(QStringLiteral("POZ_KTG"))->SetAsString(ktg);
        // Both the refinement and the text take the name the file gives.
        povolene->FieldByName(QStringLiteral("POZ_UPRES"))->SetAsString(nazev);
        povolene->FieldByName(QStringLiteral("POZ_TXT"))->SetAsString(nazev);
        // The category as printed, e.g. "O_N" gives "O/N"; the copy leaves ktg itself unchanged
        // for POZ_KTG.
        povolene->FieldByName(QStringLiteral("POZ_KTGTXT"))->SetAsString(QString(ktg).replace(QLatin1Char('_'), QLatin1Char('/')));
        povolene->Post();
    }
    return true;
}

bool TCteckaHlaseni2012::p_ImportDo(const QString& pFile)
{
    TDS2012_do modul(pFile, nullptr, QString());
    TDS2012Subjekt ohlasovatel;
    p_ImportRamce(modul, hlasDo, ohlasovatel);
    // The carrier keeps only the company-wide vehicle count here; it writes no waste rows.
    dsvDopravceCelkovyPocetVozidel = ohlasovatel.subParams.supCelkovyPocetVozidel;
    return true;
}

bool TCteckaHlaseni2012::p_ImportDS2012(const QString& pFile, TDS2012HlaseniType pTyp)
{
    // hlasUnknown and hlasIrz show a message and return false, while any enumerator not listed
    // throws, so a new report type needs a case here.
    switch (pTyp) {
    case hlasUnknown:
        ShowInfo(QStringLiteral("Nebyl rozpoznán typ importu!"));
        return false;
    case hlasProd:
        return p_ImportProd(pFile);
    case hlasProdAv:
        return p_ImportProdAv(pFile);
    case hlasIrz:
        ShowWarning(QStringLiteral("Irz hlášení nelze zobrazit!"));
        return false;
    case hlasProdEl:
        return p_ImportProdEl(pFile);
    case hlasSkl:
        return p_ImportSkl(pFile);
    case hlasZar:
        return p_ImportZar(pFile);
    case hlasDo:
        return p_ImportDo(pFile);
    default:
        throw Exception(QStringLiteral("Nepodporovaný typ hlášení!"));
    }
}

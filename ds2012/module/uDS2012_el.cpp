/*
 * Reads and writes the F_ODP_PROD_EL waste production report, in which each waste item can carry
 * an electro group. For import, Import2Object binds the file; the getters then read section 1, and
 * Import2MemTable walks every waste and its balance rows into the helper table, checking their
 * quantities. ImportData then stores the helper tables through Import2Db. For export, ExportData
 * calls ExportujHlaseni per subject or operating unit. Each call builds a fresh document, fills
 * section 1 from the database and section 2 from the prepared waste table, and then writes the
 * file. The root pointer Xml_F_ODP_PROD_EL is shared by all these methods, so the import getters
 * need a bound file first, and each export replaces the root.
 */
#include "ds2012/module/uDS2012_el.h"

#include "ds2012/module/DS2012Cteni.h"
#include "ds2012/module/DS2012Hlavicka.h"
#include "core/util/DAText.h"
#include "core/util/DAfunc.h"
#include "platform/firebird/FIBDatabase.h"
#include "platform/firebird/FIBMeta.h"
#include "platform/firebird/FIBQuery.h"
#include "platform/system/WholeFile.h"
#include "platform/xml/XmlDocument.h"

#include <cmath>

using namespace F_ODP_PROD_EL_2022_1;

TDS2012_el::TDS2012_el(const QString& pXmlFile, TFIBDatabase* pDb, const QString& pUserLogin,
                       TLogProcedure pLogProcedure)
    : TDS2012(pXmlFile, pDb, pUserLogin, std::move(pLogProcedure))
{
}

TDS2012_el::~TDS2012_el() = default;

bool TDS2012_el::Import2Object()
{
    // With no file name there is nothing to bind; the root stays as it was and the caller gets
    // false.
    if (FXmlFile.isEmpty())
        return false;
    Xml_F_ODP_PROD_EL = NavazSoubor(LoadF_ODP_PROD_EL(FXmlFile));
    return true;
}

int TDS2012_el::GetRokHlaseni()
{
    // The viewer prints a year it cannot read as an empty one instead of giving up the file.
    auto* sekce1 = Xml_F_ODP_PROD_EL->Get_Sekce1();
    // A year that cannot be read becomes 0, which IczProvozovny then treats as a year before 2017.
    return Hlidane([sekce1] { return static_cast<int>(sekce1->Get_Rok()); }, 0);
}

QString TDS2012_el::IczProvozovny()
{
    IXMLNode* provozovna = Xml_F_ODP_PROD_EL->Get_Sekce1()->Get_Provozovna();
    const QString icz = TextNaCeste(provozovna, {"icz", "icz"}).trimmed();
    // Found text, or a report of 2017 or later, is returned as it is. Only older reports with an
    // empty nested value fall back to the text of the icz element's first child; a 2018 report
    // with an empty value gives an empty string.
    if (!icz.isEmpty() || GetRokHlaseni() >= 2017)
        return icz;
    return HlidanyText([provozovna] {
               IXMLNode* obal = provozovna->ChildNodes().FindNode(QStringLiteral("icz"));
               // A missing or childless icz element gives an empty string rather than a failure.
               return obal && obal->HasChildNodes() ? obal->ChildNodes()[0]->Text() : QString();
           })
        .trimmed();
}

TSubjekt TDS2012_el::GetSubjektFromOhlasovatel(TDS2012SubjektSidloProvoz SidloProvoz)
{
    TDS2012XsdSubjekt hodnoty;
    // The ICZ is resolved first, so the subject gets the value chosen by IczProvozovny's year
    // rule.
    hodnoty.provoz_Icz = IczProvozovny();
    return SubjektZeSekce1(Xml_F_ODP_PROD_EL->Get_Sekce1(), SidloProvoz, true, hodnoty);
}

TDS2012SubParams TDS2012_el::GetSubParamsFromOhlasovatel()
{
    TDS2012SubParams P;
    SubParamsZKorene(Xml_F_ODP_PROD_EL, QStringLiteral("8_352/2005"), P);
    return P;
}

TDS2012Odpad TDS2012_el::GetOdpadFromOdpadSeq(qint64 OhlasovatelIdSub, const QString& KodOdpadu,
                                              const QString& NazevOdpadu, const QString& KategorieOdpadu,
                                              const QString& elektroSkupina, IXMLBilanceProdTyp* Bilance)
{
    TDS2012Odpad O;
    p_InitOdpad(O);
    // A partner index that is missing or cannot be read becomes 0.
    O.partnerIndex = Hlidane([Bilance] { return static_cast<qint64>(Bilance->Get_PartnerIndex()); }, qint64(0));
    VyplnOdpad(O, OhlasovatelIdSub, KodOdpadu, NazevOdpadu, KategorieOdpadu,
               Bilance->Get_KodZpusobuNakladani()->Get_Kod(), Bilance->Get_MnozstviOdpadu()->Get_Celkem(),
               Bilance->Get_MnozstviOdpadu()->Get_ZTohoPodleSloupce8(),
               Bilance->Get_OsvedceniPred01012016()->Get_CisloOsvedceni(),
               Bilance->Get_OsvedceniPo01012016()->Get_CisloOsvedceni());
    // The group comes from the waste item, not from the balance row, so every balance of one item
    // carries the same group.
    O.elSkupina = elektroSkupina;
    return O;
}

TfrmXmlHlavicka2012* TDS2012_el::NaplnXmlHlavicku()
{
    return NaplnHlavicku2022(*this, Xml_F_ODP_PROD_EL, QStringLiteral("F_ODP_PROD_EL"), hlasProdEl);
}

// ---- import into a family database ----------------------------------------------------------

bool TDS2012_el::Import2MemTable(TDS2012Subjekt& Ohlasovatel)
{
    // The parameters are passed as a callback; a false result stops the import before any waste is
    // read.
    if (!ZacniPomocneTabulky(Xml_F_ODP_PROD_EL, Ohlasovatel, [this] { return GetSubParamsFromOhlasovatel(); }))
        return false;
    IXMLSekce2Typ* sekce2 = Xml_F_ODP_PROD_EL->Get_Sekce2();

    Log(QStringLiteral("Import Odpadů"));
    IXMLOdpadProdTypList* odpady = sekce2->Get_OdpadSeq();
    // Each waste item may hold several balance rows, and each row becomes its own helper-table row
    // carrying the item's code, name, category and group.
    for (int i = 0; i < odpady->Count(); ++i) {
        IXMLOdpadProdTyp* w = odpady->Get_Item(i);
        const QString kod = w->Get_KatalogoveCisloOdpadu()->Get_Kod();
        const QString nazev = w->Get_KatalogoveCisloOdpadu()->Get_Nazev();
        const QString kategorie = w->Get_KategorieOdpaduVyberVycet();
        const QString skupina = w->Get_OznaceniSkupiny();
        IXMLBilanceProdTypList* bilance = w->Get_BilanceSeq();
        for (int b = 0; b < bilance->Count(); ++b) {
            const TDS2012Odpad o = GetOdpadFromOdpadSeq(Ohlasovatel.subjekt.uIdSub, kod, nazev, kategorie, skupina,
                                                        bilance->Get_Item(b));
            // The first row whose quantities are not numbers ends the import with false; rows
            // before it have already been passed to UlozOdpadDoPomocneTabulky.
            if (!MnozstviJsouCisla(o))
                return false;
            UlozOdpadDoPomocneTabulky(tabOdpady(), o, Ohlasovatel.subjekt);
        }
    }
    // The final key-data checks decide the result of the whole step.
    return KontrolyPomocnychTabulek(QStringLiteral("Kontrola vyplnění klíčových údajů"));
}

bool TDS2012_el::ImportData(TFIBDatabase* ImportDatabase, TJePovolenyOdpad pJePovolenyOdpad)
{
    // The callback runs per reporter and only forwards to Import2Db along with the allowed-waste
    // test.
    return ImportJakoCelek(ImportDatabase, [&](const TDS2012Subjekt& ohlasovatel) {
        return Import2Db(ImportDatabase, ohlasovatel, pJePovolenyOdpad);
    });
}

bool TDS2012_el::Import2Db(TFIBDatabase* ImportDatabase, const TDS2012Subjekt& Ohlasovatel,
                           const TJePovolenyOdpad& pJePovolenyOdpad)
{
    return UlozPomocneTabulkyDoDb(ImportDatabase, Ohlasovatel, pJePovolenyOdpad);
}

void TDS2012_el::PridejPartneraDoXml(const TDS2012XsdPartner& pPartner)
{
    // The index comes first in a partnerSeq.
    IXMLPartnerBilanceTyp* seq = Xml_F_ODP_PROD_EL->Get_Sekce2()->Get_PartnerSeq()->Add();
    // Cast to the unsigned type the binding uses; the partner's own data then go into the same
    // partnerSeq entry.
    seq->Set_PartnerIndex(static_cast<std::uint32_t>(pPartner.partnerIndex));
    SetXmlPartner(pPartner, seq->Get_Partner());
}

// ---- export from a family database ----------------------------------------------------------

namespace {

// What section 1 says of the reporter, its seat and its establishment, gathered from a
// subject or an operating unit before anything is written, so that the elements follow the
// schema's order.
struct TElAdresa
{
    QString zuj, obec, psc, ulice;
};

struct TElSekce1
{
    TSubjekt sidlo;
    TDS2012SubParams vyplnil;       // filler, contacts and note
    TDS2012SubParams parametrySidla; // the natural person's name and kind
    QChar druh;                     // the reporter's kind: 'Z' foreign, 'X' without IČO, 'F' natural, 'P' legal
    // Set only on the subject path; it lets CZ-NACE be written from the seat's uKodOkec.
    bool cznace = false;
    TElAdresa adresaSidla, adresaProvozovny;
    // Set only on the operating-unit path; there an empty PSC is left out instead of being written
    // empty.
    bool pscJenVyplnene = false;
    QString icz, nazevProvozovny, pid;
    // ZUJ lookups for the seat and the establishment: the first gives the reporter's ORP, the
    // second the verifier's and the establishment's ORP.
    TDS2012ZujOrpKraj zujSidla, zujProvozovny;
};

TElAdresa AdresaSubjektu(const TSubjekt& s)
{
    return {s.uNUTS5, s.uObec, s.uPSC, s.uUlice};
}

// Trimmed text read as an unsigned number, or 0 when empty or not a number: " 12345 " gives 12345,
// "12a" gives 0.
uint CisloNebo0(const QString& pText)
{
    bool ok = false;
    const uint cislo = pText.trimmed().toUInt(&ok);
    return ok ? cislo : 0;
}

} // namespace

bool TDS2012_el::ExportData(qint64 pIdSub, TDS2012OmezeniSubjektu pRozsahSubjektu, int pRok,
                            TPripravaOdpaduProExport pOnPripravOdpady)
{
    return ExportujObjekt(pIdSub, pRozsahSubjektu, pRok, std::move(pOnPripravOdpady),
                          [this](const TSubjekt& subjekt, const TProvozniCelek& pc) {
                              // The operating unit is passed only when the scope is
                              // osZaProvozniCelek; for any other scope the report is built from
                              // the subject alone.
                              return ExportujHlaseni(subjekt, FRozsahSubjektu == osZaProvozniCelek ? &pc : nullptr);
                          });
}

bool TDS2012_el::ExportujHlaseni(const TSubjekt& subjekt, const TProvozniCelek* pPc)
{
    try {
        // Always a new document: an export writes what the database holds, never into the
        // file this object may have read before.
        Xml_F_ODP_PROD_EL = nullptr;
        // The new document moves into FDokument, which owns it, and the root pointer is taken from
        // the same result.
        auto novy = NewF_ODP_PROD_EL();
        FDokument = std::move(novy.Document);
        Xml_F_ODP_PROD_EL = novy.Root;
        FDokument->SetOptions(FDokument->Options() | doNodeAutoIndent);
        ZacniExport();

        QString verze, revize;
        // Version and revision also name the schema file; verze 2022 and revize 1 give
        // F_ODP_PROD_EL_2022_1.xsd.
        GetVersionRevision(verze, revize);
        Xml_F_ODP_PROD_EL->Set_Version(verze);
        Xml_F_ODP_PROD_EL->Set_Revision(revize);
        Xml_F_ODP_PROD_EL->SetAttribute(QStringLiteral("xsi:noNamespaceSchemaLocation"),
                                        QStringLiteral("F_ODP_PROD_EL_%1_%2.xsd").arg(verze, revize));
        Xml_F_ODP_PROD_EL->SetAttribute(QStringLiteral("xmlns:xsi"),
                                        QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"));
        auto* meta = Xml_F_ODP_PROD_EL->Get_Meta_info();
        QString text;
        GetUserAgent(text);
        meta->Set_User_agent(text);
        GetUserAgentVersion(text);
        meta->Set_User_agent_version(text + QLatin1Char('.'));
        meta->Set_Form_version(QStringLiteral("BREMLIX s.r.o. - datový standard F_ODP_PROD_EL_%1_%2").arg(verze, revize));

        NastavPopisAPoziciProgressu(QStringLiteral("probíhá export dat v sekci 1 ..."), 0);
        ExportovatSekci1(subjekt, pPc);
        NastavPopisAPoziciProgressu(QStringLiteral("probíhá export dat v sekci 2 ..."), 0);
        ExportovatSekci2(subjekt, pPc);
        // ExportovatSekci2 sets FNuloveHlaseni when no waste was prepared; only then is the
        // zero-report flag, which section 1 wrote as false, switched to true.
        if (FNuloveHlaseni)
            Xml_F_ODP_PROD_EL->Get_Sekce1()->Get_Provozovna()->Set_NuloveHlaseni(true);
        GetExportniSoubor(hlasProdEl);
        FDokument->SetEncoding(QStringLiteral("utf-8"));
        // The file is there whole or not at all.
        QString chyba;
        if (!WriteWholeFile(FXmlFile, FDokument->SaveToXML(), &chyba))
            throw Exception(QStringLiteral("Soubor '%1' nelze uložit: %2").arg(FXmlFile, chyba));
        return true;
    } catch (const std::exception& e) {
        // The program's own exception shows its message, and any other std::exception shows what()
        // decoded from the local 8-bit encoding; either way the export returns false.
        const auto* vlastni = dynamic_cast<const Exception*>(&e);
        ShowError(vlastni ? vlastni->Message() : QString::fromLocal8Bit(e.what()));
        return false;
    }
}

void TDS2012_el::ExportovatSekci1(const TSubjekt& pSubjekt, const TProvozniCelek* pPc)
{
    TElSekce1 d;
    bool stejnaAdresa = true;
    // Without an operating unit the data come from the subject. A subject that is its own seat is
    // copied; otherwise the seat is loaded by uIdSubSid, and its address is compared with the
    // subject's.
    if (!pPc) {
        if (pSubjekt.uIdSub == pSubjekt.uIdSubSid) {
            CopySubjekt(pSubjekt, d.sidlo);
        } else {
            d.sidlo.Clear();
            d.sidlo.uIdSub = pSubjekt.uIdSubSid;
            if (!p_NactiSubjekt(FDb, d.sidlo))
                throw Exception(QStringLiteral("Nebyl nalezen subjekt s ID=%1!").arg(pSubjekt.uIdSubSid));
            // stejnaAdresa can turn false only here, so a subject that is its own seat always
            // reuses the seat's address for the establishment.
            stejnaAdresa = StejnaAdresa(d.sidlo.uUlice, d.sidlo.uObec, d.sidlo.uPSC, d.sidlo.uNUTS5, pSubjekt.uUlice,
                                        pSubjekt.uObec, pSubjekt.uPSC, pSubjekt.uNUTS5);
        }
        SubParams_GetFromDb(FDb, pSubjekt, TProvozniCelek(), d.vyplnil, false);
        // The same parameters serve both as the filler's data and as the seat's natural-person
        // data.
        d.parametrySidla = d.vyplnil;
        GetZujOrpKraj(d.sidlo.uNUTS5, d.zujSidla);
        GetZujOrpKraj(pSubjekt.uNUTS5, d.zujProvozovny);
        const QString typ = d.sidlo.uTypSub;
        // Type "Z", or "X" with a country code, becomes 'Z'; "X" without one stays 'X'; "F" gives
        // 'F'; every other type gives 'P'.
        if (typ == QLatin1String("Z") || (typ == QLatin1String("X") && !d.sidlo.uKodStat.isEmpty()))
            d.druh = QLatin1Char('Z');
        else
            d.druh = typ == QLatin1String("X") ? QLatin1Char('X') : (typ == QLatin1String("F") ? QLatin1Char('F') : QLatin1Char('P'));
        d.cznace = true;
        d.adresaSidla = AdresaSubjektu(d.sidlo);
        d.adresaProvozovny = stejnaAdresa ? d.adresaSidla : AdresaSubjektu(pSubjekt);
        QString icp, ics, icob;
        UrciIczIcpNaHlaseni(pSubjekt, d.icz, icp, ics, icob, false, true);
        d.nazevProvozovny = pSubjekt.uNazev1;
        GetPidHlaseni(false, d.pid, pSubjekt.uIdSub);
    } else {
        // With an operating unit, the seat is found by the unit's IČO. The filler data come from
        // the unit alone, using an empty subject, and the seat parameters from the seat and the
        // unit together.
        if (!GetIdSidlaPodleIco(pPc->ICO, d.sidlo))
            throw Exception(QStringLiteral("Není známé sídlo subjektu."));
        TSubjekt zadny;
        zadny.Clear();
        SubParams_GetFromDb(FDb, zadny, *pPc, d.vyplnil, false);
        SubParams_GetFromDb(FDb, d.sidlo, *pPc, d.parametrySidla, true);
        GetZujOrpKraj(d.sidlo.uNUTS5, d.zujSidla);
        GetZujOrpKraj(pPc->ZUJ, d.zujProvozovny);
        // Types are upper-cased and never mapped to 'Z' here, so a foreign reporter can only come
        // from the subject path.
        const QString typ = pPc->TYPSUB.toUpper();
        d.druh = typ == QLatin1String("X") ? QLatin1Char('X') : (typ == QLatin1String("F") ? QLatin1Char('F') : QLatin1Char('P'));
        d.pscJenVyplnene = true;
        d.adresaSidla = AdresaSubjektu(d.sidlo);
        // A unit whose ICZ is "0" is written with the seat's name, address and ZUJ lookup in place
        // of the establishment's.
        if (pPc->ICZ.trimmed() == QLatin1String("0")) {
            d.icz = pPc->ICZ.trimmed();
            d.nazevProvozovny = d.sidlo.uNazev1;
            d.adresaProvozovny = d.adresaSidla;
            d.zujProvozovny = d.zujSidla;
        } else {
            d.icz = pPc->ICZ.trimmed();
            d.nazevProvozovny = pPc->NAZEV;
            d.adresaProvozovny = {pPc->ZUJ, pPc->OBEC, pPc->PSC, pPc->ULICE};
        }
        GetPidHlaseni(true, d.pid, pPc->ID_SKUPINA);
    }
    // A natural person stays 'F' only when the seat parameters say FYZICKA_OSOBA_PODNIKAJICI;
    // otherwise it is written as a legal person.
    if (d.druh == QLatin1Char('F') &&
        d.parametrySidla.supTypSubjektu != QLatin1String("FYZICKA_OSOBA_PODNIKAJICI"))
        d.druh = QLatin1Char('P');

    auto* sekce1 = Xml_F_ODP_PROD_EL->Get_Sekce1();
    // Without a supplementary-report number only Get_Radne is called, for the regular branch; with
    // one, the number goes into the supplementary branch.
    if (FDoplneneHlaseniCislo.isEmpty())
        sekce1->Get_RadneDoplneneHlaseni()->Get_Radne();
    else
        sekce1->Get_RadneDoplneneHlaseni()->Get_Doplnene()->Set_EvidencniCislo(FDoplneneHlaseniCislo);
    // A negative year becomes 0 before the unsigned cast.
    sekce1->Set_Rok(static_cast<std::uint32_t>(qMax(0, RokHlaseni())));
    auto* orpSop = sekce1->Get_Overovatel()->Get_OrpSop();
    // The verifier's ORP is taken from the establishment's ZUJ, not from the seat's.
    orpSop->Set_OrpSopKod(static_cast<std::uint32_t>(d.zujProvozovny.orpKodInt()));
    orpSop->Set_OrpSopText(d.zujProvozovny.orpNazev);
    sekce1->Get_OverovatelOstatni()->SetText(QString());

    const TSubjekt& S = d.sidlo;
    // The IČO is left-padded with zeros to 8 digits, so 12345 gives "00012345"; only the 'F' and
    // 'P' branches use it.
    const QString ic = PadLeft(QLatin1Char('0'), QString::number(S.uICO), 8);
    auto* ohlasovatel = sekce1->Get_Ohlasovatel();
    auto* vyber = ohlasovatel->Get_SpolecnostVyber();
    // Only the branch for the reporter's kind is filled under SpolecnostVyber; the 'Z' and 'X'
    // kinds carry uIdentifikator instead of an IČO.
    switch (d.druh.unicode()) {
    case 'Z': {
        auto* x = vyber->Get_ZahranicniOsoba();
        x->Set_KodZeme(S.uKodStat);
        QString nazevZeme;
        GetStatNazev(S.uKodStat, nazevZeme);
        x->Set_NazevZeme(nazevZeme);
        x->Set_Nazev(S.uNazev1);
        x->Set_IdentifikacniCislo(S.uIdentifikator);
        break;
    }
    case 'X': {
        auto* x = vyber->Get_PravnickaOsobaBezIc();
        x->Set_Nazev(S.uNazev1);
        x->Set_IdentifikacniCislo(S.uIdentifikator);
        break;
    }
    case 'F': {
        auto* x = vyber->Get_FyzickaOsobaPodnikajici();
        x->Get_Osoba()->Set_Jmeno(d.parametrySidla.supFyzickaOsobaJmeno);
        x->Get_Osoba()->Set_Prijmeni(d.parametrySidla.supFyzickaOsobaPrijmeni);
        x->Set_Nazev(S.uNazev1);
        x->Set_Ic(ic);
        break;
    }
    default: {
        auto* x = vyber->Get_PravnickaOsoba();
        x->Set_Nazev(S.uNazev1);
        x->Set_Ic(ic);
        break;
    }
    }
    // Writes one address into the non-ISZR Czech address branch. The street text is split into
    // street, orientation number and descriptive number, and any empty part is left out.
    const auto adresa = [&](common_2022_1::IXMLAdresaTyp* pAdresa, const TElAdresa& a) {
        auto* A = pAdresa->Get_AdresaVyber()->Get_AdresaNonIszr()->Get_AdresaCr();
        A->Set_ZujKod(CisloNebo0(a.zuj));
        QString obec;
        GetZujNazev(FDb, a.zuj, obec, a.obec);
        A->Set_ZujNazev(obec);
        const TDS2012Ulice u = ParserUlice(a.ulice, false);
        if (!u.Ulice.isEmpty())
            A->Set_Ulice(u.Ulice);
        // On the subject path the PSC is always written, even when empty; on the unit path only
        // when it is filled.
        if (!d.pscJenVyplnene || !a.psc.isEmpty())
            A->Set_Psc(a.psc);
        if (!u.CisloOrientacni.isEmpty())
            A->Set_CisloOrientacni(u.CisloOrientacni);
        if (!u.CisloPopisne.isEmpty())
            A->Set_CisloPopisne(u.CisloPopisne);
    };
    adresa(ohlasovatel->Get_Adresa(), d.adresaSidla);
    auto* ostatni = sekce1->Get_OhlasovatelOstatni();
    ostatni->Set_Orp(static_cast<std::uint32_t>(d.zujSidla.orpKodInt()));
    // CZ-NACE goes out only on the subject path, and only when the seat has a uKodOkec.
    if (d.cznace && !S.uKodOkec.isEmpty())
        ostatni->Set_Cznace(S.uKodOkec);

    auto* provozovna = sekce1->Get_Provozovna();
    // Written as false here; ExportujHlaseni sets it to true after section 2 if nothing was
    // prepared.
    provozovna->Set_NuloveHlaseni(false);
    provozovna->Get_Icz()->Set_Icz(d.icz);
    provozovna->Set_Nazev(d.nazevProvozovny);
    adresa(provozovna->Get_Adresa(), d.adresaProvozovny);
    provozovna->Set_Orp(static_cast<std::uint32_t>(d.zujProvozovny.orpKodInt()));
    if (!d.pid.isEmpty())
        sekce1->Get_ProvozovnaOstatni()->Get_IntegrovanePovoleni()->Set_Pid(d.pid);

    const TDS2012SubParams& P = d.vyplnil;
    auto* vyplnil = sekce1->Get_HlaseniVyplnil();
    QString text;
    GetPovinnyUdaj(P.supVyplnilJmeno, QStringLiteral("Jméno"), QString(), text);
    vyplnil->Set_Jmeno(text);
    GetPovinnyUdaj(P.supVyplnilPrijmeni, QStringLiteral("Příjmení"), QString(), text);
    vyplnil->Set_Prijmeni(text);
    auto* kontakt = vyplnil->Get_Kontakt();
    GetPovinnyUdaj(P.supEmail, QStringLiteral("Email"), QString(), text);
    kontakt->Set_Email(text);
    // 00420 is passed as the default phone prefix. Fax and mobile use the same fallback for an
    // empty prefix, but appear only when their number is filled.
    const QString domaci = QStringLiteral("00420");
    GetPovinnyUdaj(P.supTelPred, QStringLiteral("Předvolba"), domaci, text);
    kontakt->Get_Telefon()->Set_Predvolba(text);
    GetPovinnyUdaj(P.supTelefon, QStringLiteral("Telefon"), QString(), text);
    kontakt->Get_Telefon()->Set_Cislo(text);
    if (!P.supFax.isEmpty()) {
        kontakt->Get_Fax()->Set_Predvolba(P.supFaxPred.isEmpty() ? domaci : P.supFaxPred);
        kontakt->Get_Fax()->Set_Cislo(P.supFax);
    }
    if (!P.supMobil.isEmpty()) {
        kontakt->Get_Mobil()->Set_Predvolba(P.supMobilPred.isEmpty() ? domaci : P.supMobilPred);
        kontakt->Get_Mobil()->Set_Cislo(P.supMobil);
    }
    // The fill date is always today's date, not a stored one.
    DateToXmlText(QDate::currentDate(), text);
    vyplnil->Set_DatumVyplneni(text);
    if (!P.supPoznamka.isEmpty())
        sekce1->Set_Poznamka(P.supPoznamka);
}

void TDS2012_el::ExportovatSekci2(const TSubjekt& pSubjekt, const TProvozniCelek* pPc)
{
    NastavMaximumProgressu(100);
    NastavPoziciProgressu(0);
    // Waste is prepared for the unit's group id or the subject's id; the count then decides
    // between a zero report and writing waste items.
    PripravOdpadyProExport(RokHlaseni(), false, pPc ? pPc->ID_SKUPINA : pSubjekt.uIdSub);
    const qint64 pocet = PocetPripravenychOdpadu();
    auto* sekce2 = Xml_F_ODP_PROD_EL->Get_Sekce2();
    if (pocet == 0) {
        FNuloveHlaseni = true;
    } else {
        // evident describes the reporting party for ExportovatPartnera, taken from the unit or
        // from the subject; the unit path leaves Stat unset.
        TOdpadyPracovniSubjekt evident;
        if (pPc) {
            evident.Ico = QString::number(pPc->ICO);
            evident.Zuj = pPc->ZUJ;
            evident.Provoz = pPc->ICZ.trimmed();
            evident.Typ = pPc->TYPSUB.isEmpty() ? QLatin1Char(' ') : pPc->TYPSUB.at(0);
            evident.Ident = pPc->IDENTBEZIC;
        } else {
            evident.Ico = QString::number(pSubjekt.uICO);
            evident.Zuj = pSubjekt.uNUTS5;
            evident.Provoz = pSubjekt.uKodPro.trimmed();
            evident.Typ = pSubjekt.uTypSub.isEmpty() ? QLatin1Char(' ') : pSubjekt.uTypSub.at(0);
            evident.Stat = pSubjekt.uKodStat;
            evident.Ident = pSubjekt.uIdentifikator;
        }
        // The prepared table's name comes from the host: quoted, it can only name a table.
        const QString tabulka = FIBMeta::QuoteIdentifier(FTabulkaPripravyOdpadu);
        // For partner types O and B, the partner's identifying columns are output as null and the
        // type as B.
        const auto parCase = [](const char* pSloupec) {
            return QStringLiteral("case when (PAR_TYP = 'O') or (PAR_TYP = 'B') then null else %1 end %1")
                .arg(QLatin1String(pSloupec));
        };
        QStringList sloupce{QStringLiteral("FIR_ICO"),  QStringLiteral("FIR_PROVOZ"), QStringLiteral("FIR_ZUJ"),
                            QStringLiteral("FIR_ORP"),  QStringLiteral("FIR_TYP"),    QStringLiteral("FIR_STAT"),
                            QStringLiteral("FIR_IDENT")};
        for (const char* s : {"PAR_ICO", "PAR_PROVOZ", "PAR_ICZ", "PAR_ICP", "PAR_ICS", "PAR_ICOB", "PAR_INTERNI_ICP",
                              "PAR_STAT", "PAR_IDENT"})
            sloupce << parCase(s);
        // Quantities and vehicle counts are summed per group; the vehicle sum is read as VRAK_KUS.
        sloupce << QStringLiteral("case when (PAR_TYP = 'O') or (PAR_TYP = 'B') then 'B' else PAR_TYP end PAR_TYP")
                << QStringLiteral("PAR_ZUJ") << QStringLiteral("DATUM") << QStringLiteral("KODODP as KOD_ODP")
                << QStringLiteral("KTG as O_KTG") << QStringLiteral("NAZEV") << QStringLiteral("UPRES")
                << QStringLiteral("KODNAKL as KOD_NAKL") << QStringLiteral("OSVED") << QStringLiteral("ELEKTROSKUP")
                << QStringLiteral("VRAK_DRUH") << QStringLiteral("ZVRAKU") << QStringLiteral("SUM(MN_P) AS MN_P")
                << QStringLiteral("SUM(MN_M) AS MN_M") << QStringLiteral("SUM(VRAK_POCET) AS VRAK_KUS");
        // The loop below compares each row with the one before it, so this ordering decides which
        // rows end up in one waste item.
        const QString sql =
            QStringList{QStringLiteral("select ") + sloupce.join(QStringLiteral(", ")),
                        QStringLiteral("FROM %1").arg(tabulka),
                        QStringLiteral("group by FIR_ICO, FIR_PROVOZ, FIR_ZUJ, FIR_ORP, FIR_TYP, FIR_STAT, FIR_IDENT, "
                                       "PAR_ICO, PAR_PROVOZ, PAR_ZUJ, PAR_TYP, PAR_STAT, PAR_IDENT, PAR_ICZ, PAR_ICP, "
                                       "PAR_INTERNI_ICP, DATUM, KODODP, KTG, NAZEV, UPRES, KODNAKL, OSVED, "
                                       "ELEKTROSKUP, VRAK_DRUH, ZVRAKU, PAR_ICS, PAR_ICOB"),
                        QStringLiteral("order by DATUM, KODODP, KTG, UPRES, ELEKTROSKUP, KODNAKL, PAR_ICO, PAR_PROVOZ")}
                .join(QStringLiteral("\r\n"));
        TFIBQuery q;
        q.SetDatabase(FDb);
        q.SetTransaction(FDb->DefaultTransaction());
        q.SetSQL(sql);
        TOdpadyPracovni O(RokHlaseni());
        IXMLOdpadProdTyp* odpad = nullptr;
        QString kod, upresneni, skupina, osvedceni;
        QChar kategorie;
        qint64 hotovo = 0;
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            O.InitData(&q);
            const QString skupinaRadku = O.Elektroskupina.trimmed();
            const QString osvedceniRadku = O.Osvedceni.trimmed();
            // A new OdpadSeq item starts on the first row and whenever the code, category,
            // refinement, trimmed group or trimmed certificate differs from the previous row. Two
            // consecutive rows that differ only in KOD_NAKL become two balances of one item.
            if (!odpad || O.KodOdpadu != kod || O.Kategorie != kategorie || O.Upresneni != upresneni ||
                skupinaRadku != skupina || osvedceniRadku != osvedceni) {
                kod = O.KodOdpadu;
                kategorie = O.Kategorie;
                upresneni = O.Upresneni;
                skupina = skupinaRadku;
                osvedceni = osvedceniRadku;
                odpad = sekce2->Get_OdpadSeq()->Add();
                QString text;
                odpad->Get_KatalogoveCisloOdpadu()->Set_Kod(kod);
                GetNazevOdpadu(kod, O.Nazev, upresneni, text);
                odpad->Get_KatalogoveCisloOdpadu()->Set_Nazev(text);
                GetKategorieProXml(kod, QString(kategorie), text);
                odpad->Set_KategorieOdpaduVyberVycet(text);
                if (!skupina.isEmpty())
                    odpad->Set_OznaceniSkupiny(skupina);
            }
            IXMLBilanceProdTyp* bilance = odpad->Get_BilanceSeq()->Add();
            QString mnozstvi;
            // A positive plus quantity goes to Celkem; otherwise the minus quantity goes to
            // ZTohoPodleSloupce8, so each balance carries exactly one of the two.
            if (O.MnozstviPlus > 0) {
                FloatToXmlText(O.MnozstviPlus, mnozstvi);
                bilance->Get_MnozstviOdpadu()->Set_Celkem(mnozstvi);
            } else {
                FloatToXmlText(O.MnozstviMinus, mnozstvi);
                bilance->Get_MnozstviOdpadu()->Set_ZTohoPodleSloupce8(mnozstvi);
            }
            bilance->Get_KodZpusobuNakladani()->Set_Kod(O.KodNakladani);
            qint64 index = 0;
            // A partner index is written only when the partner is to be exported and
            // GetFiltrSubjektu yields its index.
            if (ExportovatPartnera(O.Partner, evident, O.KodNakladani) && GetFiltrSubjektu(O.Partner, index))
                bilance->Set_PartnerIndex(static_cast<std::uint32_t>(index));
            bool novejsi = false;
            // Certificates of the newer kind are written whole; older ones are cut to 20
            // characters.
            if (MaOsvedceniNO(O, novejsi)) {
                if (novejsi)
                    bilance->Get_OsvedceniPo01012016()->Set_CisloOsvedceni(O.Osvedceni);
                else
                    bilance->Get_OsvedceniPred01012016()->Set_CisloOsvedceni(O.Osvedceni.left(20));
            }
            ++hotovo;
            // Progress is the rounded percentage of the prepared count, so row 1 of 3 gives 33;
            // pocet is nonzero in this branch.
            NastavPoziciProgressu(int(std::llround(double(hotovo) * 100.0 / double(pocet))));
        }
    }
    // Partners are written after the waste items, and also for a zero report.
    ExportujPartnery();
}

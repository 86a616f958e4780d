// The 2012 template module and the filling of its forms' variables.
#include "years/2012/report/dReporty2012.h"

#include "core/hlaseni/uHlaseni.h"
#include "platform/dataset/DataSet.h"
#include "platform/dataset/Field.h"
#include "platform/report/DBDataset.h"
#include "platform/report/Report.h"

#include <QDate>
#include <QStringList>
#include <cmath>

// The three dataset members are looked up by name after Load has run.
TdmReporty2012::TdmReporty2012()
    : TReportDataModule(QStringLiteral("TdmReporty2012"))
{
    Load();
    frsetOdpProd = Dataset(QStringLiteral("frsetOdpProd"));
    frsetOdpProdAv = Dataset(QStringLiteral("frsetOdpProdAv"));
    frsetPovOdp = Dataset(QStringLiteral("frsetPovOdp"));
}

TdmReporty2012::~TdmReporty2012()
{
    // Before the base frees what is attached: the tables are the reader's.
    DataModuleDestroy();
}

void TdmReporty2012::DataModuleDestroy()
{
    // Only components that hold a table are touched. The components themselves stay in the module.
    for (TfrxDBDataset* dataset : Datasets()) {
        try {
            if (dataset->Table())
                dataset->SetTable(nullptr);
        } catch (...) {
            // A component that cannot let go of its table must not stop the others.
        }
    }
}

namespace {

const QString kBezOmezeni = QStringLiteral("bez omezení");

// A float as the forms print it: the digits it has (at most six decimals), digit groups
// and a decimal comma.
QString CisloText(double pCislo)
{
    // The value is rounded to six decimals, then trailing zeros and a bare point are cut. 1254.38
    // gives "1254.380000", then "1254.38", which p_NaformatujCislo formats. 3.0 ends as "3". A
    // tiny negative value ends as "-0", which is replaced by "0".
    QString text = QString::number(pCislo, 'f', 6);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return THlaseni::p_NaformatujCislo(text, true, -1, false);
}

QString DatumText(const QDate& pDatum)
{
    // The dataset library's zero date (30.12.1899) is no date a report can carry.
    if (!pDatum.isValid() || pDatum <= QDate(1899, 12, 30))
        return QString();
    // Day and month are zero-padded, so 5 March 2012 prints "05.03.2012".
    return pDatum.toString(QStringLiteral("dd.MM.yyyy"));
}

QString HodnotaPole(const TField* pPole)
{
    // A missing or null field prints nothing. The field's data type then picks the format, and
    // non-finite floats such as NaN also print empty.
    if (!pPole || pPole->IsNull())
        return QString();
    switch (pPole->DataType()) {
    case ftDate:
    case ftDateTime:
        return DatumText(pPole->AsDate());
    case ftFloat:
    case ftCurrency:
        return std::isfinite(pPole->AsFloat()) ? CisloText(pPole->AsFloat()) : QString();
    case ftSmallint:
    case ftInteger:
    case ftWord:
        // Small integer types print as plain digits without grouping: 12000 stays "12000", unlike
        // ftLargeint below.
        return QString::number(pPole->AsLargeInt());
    case ftLargeint:
        // The capacities of an envelope's landfill: grouped as the same capacity of a DS2012
        // file (a float column) prints.
        return THlaseni::p_NaformatujCislo(pPole->AsLargeInt(), true, false);
    default:
        return pPole->AsString().trimmed();
    }
}

// A year of a table row: empty when missing or 0.
QString RokText(const TDataSet* pTabulka, const QString& pSloupec)
{
    const QString rok = Hodnota2012(pTabulka, pSloupec);
    // The comparison is on the printed text, so only a value printing exactly "0" is blanked.
    return rok == QLatin1String("0") ? QString() : rok;
}

// The registered seat of a company: the row of its code with establishment code "0"; empty
// when there is none.
TDSFirma Sidlo(TDataSet* pFirmy, const TDSFirma& pFirma, bool* pNalezeno = nullptr)
{
    TDSFirma sidlo;
    // With pro "0", p_GetFirma searches by code and pro only, so firZuj does not restrict the
    // seat. On failure the returned record is empty because p_GetFirma resets it.
    const bool nalezeno = p_GetFirma(pFirmy, pFirma.firKod, pFirma.firZuj, sidlo, QStringLiteral("0"));
    if (pNalezeno)
        *pNalezeno = nalezeno;
    return sidlo;
}

// The variables of a report while a filling runs: every variable loses its value first, so
// that what the filling does not set prints nothing, then each set value is a quoted text.
// A filling serves several forms; a value a form does not declare (the sludge of the
// vehicle form, say) is not set, so the report records no undeclared name.
class TPromenne2012
{
public:
    // Non-category variables are set to an empty value, not a quoted empty text, so anything the
    // filling skips prints nothing.
    explicit TPromenne2012(TfrxReport& pReport) : FReport(pReport)
    {
        TfrxVariables& promenne = pReport.Variables();
        for (int i = 0; i < promenne.Count(); ++i)
            if (!promenne.IsCategory(i))
                promenne.Set(promenne.Name(i), QString());
    }
    void Nastav(const QString& pNazev, const QString& pHodnota)
    {
        // An undeclared name is ignored. Each value goes through QuotedStr, so the template reads
        // it as a text and not as an expression.
        if (FReport.Variables().Contains(pNazev))
            FReport.Variables().Set(pNazev, THlaseni::QuotedStr(pHodnota));
    }
    // Hides a page of the report; 0 is the data page.
    void SkryjStranu(int pStrana)
    {
        // An index at or past the page count is ignored, so a form with fewer sheets is left as it
        // is.
        if (pStrana < FReport.PagesCount())
            FReport.Pages(pStrana)->SetVisible(false);
    }

private:
    TfrxReport& FReport;
};

// "pro" of a company row: the establishment that reports.
void NastavProvozovnu(TPromenne2012& pPromenne, const TDSFirma& pFirma, const QString& pOrp)
{
    // Each variable is read from a TDSFirma member through a pointer to member. proOrp comes from
    // the argument rather than firOrp, so the caller chooses the district code.
    static const std::pair<const char*, QString TDSFirma::*> kPole[] = {
        {"proCislo", &TDSFirma::firPro}, {"proNazev", &TDSFirma::firNazev},   {"proUlice", &TDSFirma::firUlice},
        {"proMisto", &TDSFirma::firObec}, {"proPsc", &TDSFirma::firPsc},      {"proZuj", &TDSFirma::firZuj},
        {"proVyplnil", &TDSFirma::firOsoba}, {"proTel", &TDSFirma::firTel}, {"proFax", &TDSFirma::firFax},
        {"proMail", &TDSFirma::firEmail}};
    for (const auto& [promenna, sloupec] : kPole)
        pPromenne.Nastav(QLatin1String(promenna), pFirma.*sloupec);
    pPromenne.Nastav(QStringLiteral("proOrp"), pOrp);
}

// "puv" of a company row: the originator as a whole (its registered seat) and the date.
void NastavPuvodce(TPromenne2012& pPromenne, const TDSFirma& pFirma, const TReporty2012Zdroj& pZdroj,
                   bool pSIcem = true)
{
    static const std::pair<const char*, QString TDSFirma::*> kPole[] = {
        {"puvIc", &TDSFirma::firKod},  {"puvNazev", &TDSFirma::firNazev}, {"puvUlice", &TDSFirma::firUlice},
        {"puvObec", &TDSFirma::firObec}, {"puvPsc", &TDSFirma::firPsc},   {"puvOrp", &TDSFirma::firOrp},
        {"puvZuj", &TDSFirma::firZuj}, {"puvOkec", &TDSFirma::firOkec}};
    // Passing false skips puvIc and keeps the value a caller set before. p_BeginDocDopravci relies
    // on this to print the establishment's code.
    for (const auto& [promenna, sloupec] : kPole)
        if (pSIcem || qstrcmp(promenna, "puvIc") != 0)
            pPromenne.Nastav(QLatin1String(promenna), pFirma.*sloupec);
    pPromenne.Nastav(QStringLiteral("puvDatum"), pZdroj.PrijemceDatum);
}

// A count of the company row that prints only from 1 up.
QString PocetOdJedne(int pPocet)
{
    // Zero and negative counts print empty.
    return pPocet >= 1 ? QString::number(pPocet) : QString();
}

QString Nazev(const std::function<QString(const QString&)>& pSeznam, const QString& pKod)
{
    // With no lookup function or an empty code, the name is empty and the function is not called.
    return pSeznam && !pKod.isEmpty() ? pSeznam(pKod) : QString();
}

// The export reporter's code: a foreign reporter without IČO is named by its country.
QString IcOhlasovatele(const TReporty2012Zdroj& pZdroj)
{
    // With Ic empty and KodZeme "AT", the code is "AT". Otherwise Ic is used, even when both are
    // empty.
    return pZdroj.Ic.isEmpty() && !pZdroj.KodZeme.isEmpty() ? pZdroj.KodZeme : pZdroj.Ic;
}

bool MaRadky(const TDataSet* pTabulka)
{
    // A null, inactive or rowless table counts as having no rows.
    return pTabulka && pTabulka->Active() && pTabulka->RecordCount() > 0;
}

} // namespace

// Reads the current record of the table. A null, inactive or empty table, or a column FindField
// does not find, gives an empty text.
QString Hodnota2012(const TDataSet* pTabulka, const QString& pSloupec)
{
    if (!pTabulka || !pTabulka->Active() || pTabulka->IsEmpty())
        return QString();
    return HodnotaPole(pTabulka->FindField(pSloupec));
}

bool p_GetFirma(TDataSet* pTblFirma, const QString& pKod, const QString& pZuj, TDSFirma& pFirma, const QString& pPro)
{
    // The record is reset first, so a failed lookup returns an empty TDSFirma.
    pFirma = TDSFirma();
    if (!pTblFirma || !pTblFirma->Active())
        return false;
    // Keys as texts that are never null, so that an empty key finds an empty (or null) column.
    auto klic = [](const QString& pText) { return QVariant(pText.isNull() ? QStringLiteral("") : pText); };
    // Pro "0" finds the seat by code and pro alone. Any other pro also needs the ZUJ to match. The
    // reads below come from the record Locate moved the table to.
    const bool nalezeno =
        pPro == QLatin1String("0")
            ? pTblFirma->Locate(QStringLiteral("FIR_KOD;FIR_PRO"), QVariantList{klic(pKod), klic(pPro)})
            : pTblFirma->Locate(QStringLiteral("FIR_KOD;FIR_ZUJ;FIR_PRO"), QVariantList{klic(pKod), klic(pZuj), klic(pPro)});
    if (!nalezeno)
        return false;
    static const std::pair<const char*, QString TDSFirma::*> kTexty[] = {
        {"FIR_KOD", &TDSFirma::firKod},     {"FIR_ZUJ", &TDSFirma::firZuj},         {"FIR_PRO", &TDSFirma::firPro},
        {"FIR_TYP", &TDSFirma::firTyp},     {"FIR_FORMA", &TDSFirma::firForma},     {"FIR_NAZEV", &TDSFirma::firNazev},
        {"FIR_OKEC", &TDSFirma::firOkec},   {"FIR_EVID", &TDSFirma::firEvid},       {"FIR_HLASI", &TDSFirma::firHlasi},
        {"FIR_ULICE", &TDSFirma::firUlice}, {"FIR_OBEC", &TDSFirma::firObec},       {"FIR_PSC", &TDSFirma::firPsc},
        {"FIR_ORP", &TDSFirma::firOrp},     {"FIR_OSOBA", &TDSFirma::firOsoba},     {"FIR_TEL", &TDSFirma::firTel},
        {"FIR_FAX", &TDSFirma::firFax},     {"FIR_EMAIL", &TDSFirma::firEmail},     {"FIR_ZAPOJ", &TDSFirma::firZapoj},
        {"FIR_PROCENT", &TDSFirma::firProcent}, {"FIR_POZN", &TDSFirma::firPozn}};
    // A text column the table lacks leaves its member empty.
    for (const auto& [sloupec, clen] : kTexty)
        if (const TField* pole = pTblFirma->FindField(QLatin1String(sloupec)))
            pFirma.*clen = pole->AsString();
    // A missing or null numeric column reads as 0. The counts are truncated by int(), so 3.9 gives
    // 3.
    auto cislo = [&](const char* pSloupec) {
        const TField* pole = pTblFirma->FindField(QLatin1String(pSloupec));
        return pole && !pole->IsNull() ? pole->AsFloat() : 0.0;
    };
    pFirma.firSourX = cislo("FIR_SOURX");
    pFirma.firSourY = cislo("FIR_SOURY");
    pFirma.firPocet = int(cislo("FIR_POCET"));
    pFirma.firPocVoz = int(cislo("FIR_POCVOZ"));
    return true;
}

// Fills the production forms. The reporter row is found by IcOhlasovatele, the ZUJ and the
// establishment code of the source.
void p_BeginDocProdukce(TfrxReport& pReport, const TReporty2012Zdroj& pZdroj)
{
    TPromenne2012 promenne(pReport);
    TDSFirma firma;
    p_GetFirma(pZdroj.dsvTblFirma, IcOhlasovatele(pZdroj), pZdroj.Zuj, firma, pZdroj.Provoz);
    promenne.Nastav(QStringLiteral("Rok"), pZdroj.Rok);

    // A non-empty header code wins, then the 2011 envelope's code, and only then the row's own
    // firOrp. The chosen code feeds both OrpNazev and proOrp.
    QString orp = firma.firOrp;
    if (!pZdroj.OrpKodXmlHeader.isEmpty())
        orp = pZdroj.OrpKodXmlHeader;
    else if (!pZdroj.OrpObalky2011.isEmpty())
        orp = pZdroj.OrpObalky2011;
    promenne.Nastav(QStringLiteral("OrpNazev"), Nazev(pZdroj.NazevOrp, orp));
    NastavProvozovnu(promenne, firma, orp);

    // Only "1" counts as joined. Any other value, empty included, marks proSysNe.
    const bool zapojen = firma.firZapoj == QLatin1String("1");
    promenne.Nastav(QStringLiteral("proSysAno"), zapojen ? QStringLiteral("X") : QString());
    promenne.Nastav(QStringLiteral("proSysNe"), zapojen ? QString() : QStringLiteral("X"));
    promenne.Nastav(QStringLiteral("proProcObyv"), firma.firProcent);
    promenne.Nastav(QStringLiteral("proPozn"), firma.firPozn);

    // An establishment prints its registered seat as the originator; without a seat row, the
    // establishment's own data named as the seat.
    if (firma.firTyp != QLatin1String("5") && pZdroj.Provoz != QLatin1String("0")) {
        // The swap happens unless the type is "5" or the source's establishment is "0". Without a
        // seat row, the establishment is relabelled pro "0" and its name gains " - sídlo firmy",
        // so "Sklad Jih" prints "Sklad Jih - sídlo firmy".
        bool nalezeno = false;
        const TDSFirma sidlo = Sidlo(pZdroj.dsvTblFirma, firma, &nalezeno);
        if (nalezeno) {
            firma = sidlo;
        } else {
            firma.firPro = QStringLiteral("0");
            firma.firNazev = QStringLiteral("%1 - sídlo firmy").arg(firma.firNazev);
        }
    }
    NastavPuvodce(promenne, firma, pZdroj);
    // The count prints as a plain number, so 0 shows "0", unlike the vehicle counts.
    promenne.Nastav(QStringLiteral("puvPocProv"), QString::number(firma.firPocet));

    // Only F_ODP_PROD has the sludge and landfill sheets. The other production forms end here.
    if (pZdroj.MzpKod != F_ODP_PROD)
        return;

    // List č. 3: the sludge composition.
    const bool kal = MaRadky(pZdroj.dsvTblKal);
    // Page numbers count from 0, the data page, so sheet 3 is the sludge page. kalVisible tells
    // the template "1" or "0".
    promenne.Nastav(QStringLiteral("kalVisible"), kal ? QStringLiteral("1") : QStringLiteral("0"));
    if (!kal)
        promenne.SkryjStranu(3);
    static const std::pair<const char*, const char*> kKal[] = {
        {"kalSusina", "KAL_SUSINA"},     {"kalpH", "KAL_PH"},           {"kalCd", "KAL_CD"},
        {"kalCu", "KAL_CU"},             {"kalHg", "KAL_HG"},           {"kalPb", "KAL_PB"},
        {"kalZn", "KAL_ZN"},             {"kalAs", "KAL_AS"},           {"kalCr", "KAL_CR"},
        {"kalNi", "KAL_NI"},             {"kalAox", "KAL_AOX"},         {"kalPcb", "KAL_PCB"},
        {"kalEnterMin", "KAL_ENTMIN"},   {"kalEnterMax", "KAL_ENTMAX"}, {"kalTermoMin", "KAL_TKBMIN"},
        {"kalTermoMax", "KAL_TKBMAX"},   {"kalSalmPoz", "KAL_SALPOZITIV"}, {"kalSalmNeg", "KAL_SALNEGATIV"}};
    for (const auto& [promenna, sloupec] : kKal)
        promenne.Nastav(QLatin1String(promenna), Hodnota2012(pZdroj.dsvTblKal, QLatin1String(sloupec)));

    // List č. 4: the free capacity of the groups, or of the single group, and the reserve.
    const TDataSet* ska = pZdroj.dsvTblSkladka;
    const bool skladka = MaRadky(ska);
    promenne.Nastav(QStringLiteral("skaVisible"), skladka ? QStringLiteral("1") : QStringLiteral("0"));
    if (!skladka)
        promenne.SkryjStranu(4);
    // skaOzn and skaKap, unnumbered and numbered 1 to 3, are all set to empty texts before either
    // branch fills some of them.
    for (const QString& nazev : {QStringLiteral("skaOzn"), QStringLiteral("skaKap")})
        for (const QString& cislo : {QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")})
            promenne.Nastav(nazev + cislo, QString());
    // With SKUPVICE "1", groups 1 to 3 fill the numbered rows. Otherwise the first non-empty group
    // fills the unnumbered row: if SKUP1 is empty and SKUP2 is set, skaOzn takes SKUP2 and skaKap
    // takes KAPVOLN2, and the loop stops.
    if (Hodnota2012(ska, QStringLiteral("SKA_SKUPVICE")) == QLatin1String("1")) {
        for (const QString& cislo : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}) {
            promenne.Nastav(QStringLiteral("skaOzn") + cislo, Hodnota2012(ska, QStringLiteral("SKA_SKUP") + cislo));
            promenne.Nastav(QStringLiteral("skaKap") + cislo, Hodnota2012(ska, QStringLiteral("SKA_KAPVOLN") + cislo));
        }
    } else {
        for (const QString& cislo : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}) {
            const QString skupina = Hodnota2012(ska, QStringLiteral("SKA_SKUP") + cislo);
            if (skupina.isEmpty())
                continue;
            promenne.Nastav(QStringLiteral("skaOzn"), skupina);
            promenne.Nastav(QStringLiteral("skaKap"), Hodnota2012(ska, QStringLiteral("SKA_KAPVOLN") + cislo));
            break;
        }
    }
    promenne.Nastav(QStringLiteral("skaFinRez"), Hodnota2012(ska, QStringLiteral("SKA_FINREZ")));
}

// The form code picks the column prefix and the table. Any other code returns before TPromenne2012
// is built, so the variables are not even cleared.
void p_BeginDocZarizeni(TfrxReport& pReport, const TReporty2012Zdroj& pZdroj)
{
    QString predpona;
    const TDataSet* tabulka = nullptr;
    switch (pZdroj.MzpKod) {
    case F_ODP_ZAR: predpona = QStringLiteral("ZAR_"); tabulka = pZdroj.dsvTblZarizeni; break;
    case F_ODP_SKL: predpona = QStringLiteral("SKA_"); tabulka = pZdroj.dsvTblSkladka; break;
    case ODP_24_383_2001: predpona = QStringLiteral("SKD_"); tabulka = pZdroj.dsvTblSklad; break;
    default: return;
    }
    TPromenne2012 promenne(pReport);
    // With prefix ZAR_, sloupec("KOD") reads ZAR_KOD of the facility table's current record.
    auto sloupec = [&](const char* pPripona) { return Hodnota2012(tabulka, predpona + QLatin1String(pPripona)); };
    auto rok = [&](const char* pPripona) { return RokText(tabulka, predpona + QLatin1String(pPripona)); };

    // An empty FIRKOD falls back to the country code of the source.
    const QString kod = sloupec("FIRKOD").isEmpty() ? pZdroj.KodZeme : sloupec("FIRKOD");
    TDSFirma firma;
    p_GetFirma(pZdroj.dsvTblFirma, kod, sloupec("FIRZUJ"), firma, sloupec("FIRPRO"));
    promenne.Nastav(QStringLiteral("Rok"), rok("ROK"));
    NastavProvozovnu(promenne, firma, firma.firOrp);
    promenne.Nastav(QStringLiteral("proZarObec"), Nazev(pZdroj.NazevObce, sloupec("ZUJ")));
    promenne.Nastav(QStringLiteral("proZarZuj"), sloupec("ZUJ"));

    // Unlike the production fill, a missing seat is not relabelled: Sidlo returns an empty record
    // and the originator prints empty.
    if (firma.firPro != QLatin1String("0"))
        firma = Sidlo(pZdroj.dsvTblFirma, firma);
    NastavPuvodce(promenne, firma, pZdroj);

    // The owner: the originator itself, or its own company row.
    TDSFirma majitel = firma;
    // The owner row is looked up only when one of MAJKOD, MAJZUJ or MAJPRO differs from the
    // originator. A failed lookup leaves the owner empty.
    if (sloupec("MAJKOD") != firma.firKod || sloupec("MAJZUJ") != firma.firZuj || sloupec("MAJPRO") != firma.firPro)
        p_GetFirma(pZdroj.dsvTblFirma, sloupec("MAJKOD"), sloupec("MAJZUJ"), majitel, sloupec("MAJPRO"));
    QStringList casti;
    // Only non-empty parts are joined. An owner with just a code and a name prints "code, name".
    for (const QString& cast : {majitel.firKod, majitel.firNazev, majitel.firUlice, majitel.firObec, majitel.firPsc,
                                majitel.firOrp, majitel.firZuj})
        if (!cast.isEmpty())
            casti.append(cast);
    promenne.Nastav(QStringLiteral("proMajitel"), casti.join(QStringLiteral(", ")));

    // An empty end prints "bez omezení".
    auto neboBezOmezeni = [](const QString& pHodnota) { return pHodnota.isEmpty() ? kBezOmezeni : pHodnota; };
    auto anoNe = [](bool pAno, const QString& pAnoText, const QString& pNeText) { return pAno ? pAnoText : pNeText; };

    if (pZdroj.MzpKod == F_ODP_ZAR) {
        promenne.Nastav(QStringLiteral("zarKod"), sloupec("KOD"));
        promenne.Nastav(QStringLiteral("zarIdent"), sloupec("IDENT"));
        // Only "1" means mobile, which puts the X in zarMobilAno; anything else puts it in
        // zarMobilNe.
        const bool mobilni = sloupec("MOBILNI") == QLatin1String("1");
        promenne.Nastav(QStringLiteral("zarMobilAno"), anoNe(mobilni, QStringLiteral("X"), QString()));
        promenne.Nastav(QStringLiteral("zarMobilNe"), anoNe(mobilni, QString(), QStringLiteral("X")));
        promenne.Nastav(QStringLiteral("zarPopisTech"), sloupec("TECHPOP"));
        promenne.Nastav(QStringLiteral("zarNazevTech"), sloupec("TECHVYR"));
        promenne.Nastav(QStringLiteral("zarDatPovol"), sloupec("DATPOVOL"));
        promenne.Nastav(QStringLiteral("zarDatZahaj"), sloupec("DATZAHAJ"));
        promenne.Nastav(QStringLiteral("zarRokUkonc"), neboBezOmezeni(rok("ROKUKONC")));
        promenne.Nastav(QStringLiteral("zarProjKap"), sloupec("KAPACITA"));
        promenne.Nastav(QStringLiteral("zarDocasOdst"), sloupec("DATZNOVA"));
        // Page 2 is hidden when the waste-per-facility table has no rows.
        if (!MaRadky(pZdroj.dsvTblPovOdpZar))
            promenne.SkryjStranu(2);
    } else if (pZdroj.MzpKod == F_ODP_SKL) {
        promenne.Nastav(QStringLiteral("skaKod"), sloupec("KOD"));
        promenne.Nastav(QStringLiteral("skaIdent"), sloupec("IDENT"));
        promenne.Nastav(QStringLiteral("skaRokZahaj"), rok("ROKZAHAJ"));
        promenne.Nastav(QStringLiteral("skaRokUkonc"), neboBezOmezeni(rok("ROKUKONC")));
        promenne.Nastav(QStringLiteral("skaMistNazev"), sloupec("NAZEV"));
        promenne.Nastav(QStringLiteral("skaPlynOdcerp"),
                        anoNe(sloupec("PLYNCERP") == QLatin1String("1"), QStringLiteral("ano"), QStringLiteral("ne")));
        promenne.Nastav(QStringLiteral("skaPlynVyuz"), sloupec("PLYNVYUZ"));
        // NE unless REKPROB is "1". A given end date of reclamation is added in parentheses after
        // ANO.
        QString rekultivace = QStringLiteral("NE");
        if (sloupec("REKPROB") == QLatin1String("1")) {
            const QString konec = sloupec("DATUKONCREK");
            rekultivace = konec.isEmpty()
                              ? QStringLiteral("ANO")
                              : QStringLiteral("ANO (předpokládaný termín ukončení rekultivace je %1)").arg(konec);
        }
        promenne.Nastav(QStringLiteral("skaProbihaRek"), rekultivace);
        promenne.Nastav(QStringLiteral("skaDocasUzavr"), sloupec("DATZNOVA"));
        promenne.Nastav(QStringLiteral("skaFinRez"), sloupec("FINREZ"));

        // Several groups print numbered, one group in the unnumbered row.
        const bool vice = sloupec("SKUPVICE") == QLatin1String("1");
        promenne.Nastav(QStringLiteral("skaVice"), vice ? QStringLiteral(" ANO ") : QString());
        static const std::pair<const char*, const char*> kSkupina[] = {
            {"skaOzn", "SKUP"}, {"skaKapProj", "KAPPROJ"}, {"skaKapVoln", "KAPVOLN"}, {"skaKapPlan", "KAPPLAN"}};
        // For each of the four columns, a single group fills the unnumbered variable from group 1,
        // and several groups fill the variables numbered 1, 2, 3 and O. The other form is set
        // empty: with several groups, skaKapVolnO takes SKA_KAPVOLNO and skaKapVoln prints
        // nothing.
        for (const auto& [promenna, pripona] : kSkupina) {
            const QString nazev = QLatin1String(promenna);
            // The temporary QByteArray lives until the end of the statement, long enough for
            // sloupec to copy the column name.
            promenne.Nastav(nazev, vice ? QString() : sloupec(QByteArray(pripona).append('1').constData()));
            for (const char* skupina : {"1", "2", "3", "O"})
                promenne.Nastav(nazev + QLatin1String(skupina),
                                vice ? sloupec(QByteArray(pripona).append(skupina).constData()) : QString());
        }
    } else {
        // The storage-site form. skdTun is a fixed unit label.
        promenne.Nastav(QStringLiteral("skdKod"), sloupec("KOD"));
        promenne.Nastav(QStringLiteral("skdIdent"), sloupec("IDENT"));
        promenne.Nastav(QStringLiteral("skdDatZahaj"), sloupec("DATZAHAJ"));
        promenne.Nastav(QStringLiteral("skdDatUkonc"), neboBezOmezeni(sloupec("DATUKONC")));
        promenne.Nastav(QStringLiteral("skdKapacita"), sloupec("KAPACITA"));
        promenne.Nastav(QStringLiteral("skdTun"), QStringLiteral("[t]"));
    }
}

// Fills the transport form from the reporter row found as in the production fill.
void p_BeginDocDopravci(TfrxReport& pReport, const TReporty2012Zdroj& pZdroj)
{
    TPromenne2012 promenne(pReport);
    TDSFirma firma;
    p_GetFirma(pZdroj.dsvTblFirma, IcOhlasovatele(pZdroj), pZdroj.Zuj, firma, pZdroj.Provoz);
    NastavProvozovnu(promenne, firma, firma.firOrp);
    // The establishment's own vehicle count prints only from 1 up.
    promenne.Nastav(QStringLiteral("proPocVoz"), PocetOdJedne(firma.firPocVoz));

    // puvIc keeps the establishment's code. NastavPuvodce is called without the code after the
    // switch to the seat.
    promenne.Nastav(QStringLiteral("puvIc"), firma.firKod);
    if (firma.firPro != QLatin1String("0"))
        firma = Sidlo(pZdroj.dsvTblFirma, firma);
    NastavPuvodce(promenne, firma, pZdroj, false);
    // A total vehicle count given by the source wins over the seat row's count.
    promenne.Nastav(QStringLiteral("puvPocVoz"), !pZdroj.DopravceCelkovyPocetVozidel.isEmpty()
                                                     ? pZdroj.DopravceCelkovyPocetVozidel
                                                     : PocetOdJedne(firma.firPocVoz));
}

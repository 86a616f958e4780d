#include "tests/years/2012/sablony/Tabulky2012.h"

#include <QStringList>

namespace sloupce2012 {

const std::vector<TSloupec2012>& Firma()
{
    static const std::vector<TSloupec2012> s = {
        {"FIR_KOD", ftString, 8},      {"FIR_ZUJ", ftString, 6},     {"FIR_PRO", ftString, 12},
        {"FIR_TYP", ftString, 1},      {"FIR_FORMA", ftString, 3},   {"FIR_NAZEV", ftString, 60},
        {"FIR_OKEC", ftString, 6},     {"FIR_EVID", ftString, 12},   {"FIR_HLASI", ftString, 1},
        {"FIR_ULICE", ftString, 48},   {"FIR_OBEC", ftString, 48},   {"FIR_PSC", ftString, 5},
        {"FIR_ORP", ftString, 4},      {"FIR_SOURX", ftFloat, 0},    {"FIR_SOURY", ftFloat, 0},
        {"FIR_OSOBA", ftString, 30},   {"FIR_TEL", ftString, 15},    {"FIR_FAX", ftString, 15},
        {"FIR_EMAIL", ftString, 40},   {"FIR_POCET", ftInteger, 0},  {"FIR_POCVOZ", ftInteger, 0},
        {"FIR_ZAPOJ", ftString, 1},    {"FIR_PROCENT", ftString, 3}, {"FIR_POZN", ftString, 300},
        {"FIR_PARTNERINDEX", ftLargeint, 0}};
    return s;
}

const std::vector<TSloupec2012>& Odpad()
{
    static const std::vector<TSloupec2012> s = {
        {"ODP_EVIDKOD", ftString, 8},  {"ODP_EVIDZUJ", ftString, 6},   {"ODP_EVIDPRO", ftString, 12},
        {"ODP_ROK", ftInteger, 0},     {"ODP_KOD", ftString, 6},       {"ODP_KTG", ftString, 3},
        {"ODP_MNPLUS", ftString, 15},  {"ODP_ZPNAKL", ftString, 4},    {"ODP_VRKKTG", ftString, 1},
        {"ODP_VRKPOCET", ftString, 5}, {"ODP_ZVRAK", ftString, 1},     {"ODP_ELSKUP", ftString, 1},
        {"ODP_UPRES", ftString, 200},  {"ODP_PARTKOD", ftString, 8},   {"ODP_PARTZUJ", ftString, 6},
        {"ODP_PARTPRO", ftString, 12}, {"ODP_PORADI", ftString, 6},    {"ODP_MNMINUS", ftString, 15},
        {"ODP_TXT", ftString, 500},    {"ODP_PARTTXT", ftString, 200}};
    return s;
}

const std::vector<TSloupec2012>& Kal()
{
    static const std::vector<TSloupec2012> s = {
        {"KAL_FIRKOD", ftString, 8}, {"KAL_FIRZUJ", ftString, 6}, {"KAL_FIRPRO", ftString, 12},
        {"KAL_ROK", ftInteger, 0},   {"KAL_SUSINA", ftFloat, 0},  {"KAL_PH", ftFloat, 0},
        {"KAL_CD", ftFloat, 0},      {"KAL_CU", ftFloat, 0},      {"KAL_HG", ftFloat, 0},
        {"KAL_PB", ftFloat, 0},      {"KAL_ZN", ftFloat, 0},      {"KAL_AS", ftFloat, 0},
        {"KAL_CR", ftFloat, 0},      {"KAL_NI", ftFloat, 0},      {"KAL_AOX", ftFloat, 0},
        {"KAL_PCB", ftFloat, 0},     {"KAL_ENTMIN", ftInteger, 0}, {"KAL_ENTMAX", ftInteger, 0},
        {"KAL_TKBMIN", ftInteger, 0}, {"KAL_TKBMAX", ftInteger, 0}, {"KAL_SALPOZITIV", ftInteger, 0},
        {"KAL_SALNEGATIV", ftInteger, 0}};
    return s;
}

const std::vector<TSloupec2012>& Skladka(bool pDS2012)
{
    auto sloupce = [](TFieldType pKapacita) {
        std::vector<TSloupec2012> s = {
            {"SKA_IDENT", ftString, 10},   {"SKA_FIRKOD", ftString, 8},     {"SKA_FIRZUJ", ftString, 6},
            {"SKA_FIRPRO", ftString, 12},  {"SKA_ROK", ftInteger, 0},       {"SKA_MAJKOD", ftString, 8},
            {"SKA_MAJZUJ", ftString, 6},   {"SKA_MAJPRO", ftString, 12},    {"SKA_ZUJ", ftString, 6},
            {"SKA_KTS", ftString, 6},      {"SKA_KOD", ftString, 3},        {"SKA_ROKZAHAJ", ftInteger, 0},
            {"SKA_ROKUKONC", ftInteger, 0}, {"SKA_NAZEV", ftString, 120},   {"SKA_PLYNCERP", ftString, 1},
            {"SKA_PLYNVYUZ", ftString, 120}, {"SKA_REKPROB", ftString, 1},  {"SKA_DATUKONCREK", ftDate, 0},
            {"SKA_DATZNOVA", ftDate, 0},   {"SKA_SKUPVICE", ftString, 1},   {"SKA_SKUP1", ftString, 4},
            {"SKA_SKUP2", ftString, 4},    {"SKA_SKUP3", ftString, 4},      {"SKA_SKUPO", ftString, 4}};
        for (const char* druh : {"SKA_KAPPROJ", "SKA_KAPVOLN", "SKA_KAPPLAN"})
            for (const char* skupina : {"1", "2", "3", "O"})
                s.push_back({qstrdup(QByteArray(druh).append(skupina).constData()), pKapacita, 0});
        s.push_back({"SKA_FINREZ", ftFloat, 0});
        return s;
    };
    static const std::vector<TSloupec2012> ds2012 = sloupce(ftFloat);
    static const std::vector<TSloupec2012> obalka = sloupce(ftLargeint);
    return pDS2012 ? ds2012 : obalka;
}

const std::vector<TSloupec2012>& Zarizeni()
{
    static const std::vector<TSloupec2012> s = {
        {"ZAR_IDENT", ftString, 10},    {"ZAR_FIRKOD", ftString, 8},   {"ZAR_FIRZUJ", ftString, 6},
        {"ZAR_FIRPRO", ftString, 12},   {"ZAR_ROK", ftInteger, 0},     {"ZAR_MAJKOD", ftString, 8},
        {"ZAR_MAJZUJ", ftString, 6},    {"ZAR_MAJPRO", ftString, 12},  {"ZAR_ZUJ", ftString, 6},
        {"ZAR_KOD", ftString, 3},       {"ZAR_MOBILNI", ftString, 1},  {"ZAR_TECHPOP", ftString, 120},
        {"ZAR_TECHVYR", ftString, 120}, {"ZAR_DATPOVOL", ftDate, 0},   {"ZAR_DATZAHAJ", ftDate, 0},
        {"ZAR_ROKUKONC", ftString, 4},  {"ZAR_KAPACITA", ftString, 11}, {"ZAR_DATZNOVA", ftDate, 0}};
    return s;
}

const std::vector<TSloupec2012>& Sklad()
{
    static const std::vector<TSloupec2012> s = {
        {"SKD_IDENT", ftString, 10},  {"SKD_FIRKOD", ftString, 8}, {"SKD_FIRZUJ", ftString, 6},
        {"SKD_FIRPRO", ftString, 12}, {"SKD_ROK", ftInteger, 0},   {"SKD_MAJKOD", ftString, 8},
        {"SKD_MAJZUJ", ftString, 6},  {"SKD_MAJPRO", ftString, 12}, {"SKD_ZUJ", ftString, 6},
        {"SKD_KOD", ftString, 3},     {"SKD_DATZAHAJ", ftDate, 0}, {"SKD_DATUKONC", ftDate, 0},
        {"SKD_KAPACITA", ftFloat, 0}};
    return s;
}

const std::vector<TSloupec2012>& PovOdp()
{
    static const std::vector<TSloupec2012> s = {{"POZ_KOD", ftString, 6},   {"POZ_KTG", ftString, 1},
                                                {"POZ_UPRES", ftString, 200}, {"POZ_TXT", ftString, 500},
                                                {"POZ_KTGTXT", ftString, 3}};
    return s;
}

} // namespace sloupce2012

std::unique_ptr<TClientDataSet> Tabulka2012(const std::vector<TSloupec2012>& pSloupce)
{
    auto tabulka = std::make_unique<TClientDataSet>();
    for (const TSloupec2012& s : pSloupce)
        tabulka->FieldDefs().Add(QLatin1String(s.nazev), s.typ, s.delka);
    tabulka->CreateDataSet();
    return tabulka;
}

void Pridej(TClientDataSet& pTabulka, TRadek2012 pRadek)
{
    pTabulka.Append();
    for (const auto& [sloupec, hodnota] : pRadek)
        pTabulka.FieldByName(QLatin1String(sloupec))->SetValue(hodnota);
    pTabulka.Post();
}

QString NazevOrpTest(const QString& pKod)
{
    static const QMap<QString, QString> orp = {{QStringLiteral("6203"), QStringLiteral("Brno")},
                                               {QStringLiteral("7213"), QStringLiteral("Zlín")}};
    return orp.value(pKod);
}

QString NazevObceTest(const QString& pZuj)
{
    static const QMap<QString, QString> obce = {{QStringLiteral("582786"), QStringLiteral("Brno")},
                                                {QStringLiteral("585068"), QStringLiteral("Zlín")},
                                                {QStringLiteral("500011"), QStringLiteral("Želechovice nad Dřevnicí")}};
    return obce.value(pZuj);
}

TForma2012::TForma2012(const QString& pReport, void (*pPlneni)(TfrxReport&, const TReporty2012Zdroj&),
                       TReporty2012Zdroj pZdroj, std::initializer_list<std::pair<const char*, TDataSet*>> pDatasety)
    : Zdroj(std::move(pZdroj))
{
    Report = Modul.Report(pReport);
    for (const auto& [nazev, tabulka] : pDatasety) {
        FAdaptery.push_back(std::make_unique<TDataSetReportAdapter>(tabulka));
        Modul.Dataset(QLatin1String(nazev))->SetTable(FAdaptery.back().get());
    }
    Report->SetOnBeginDoc([this, pPlneni](TfrxReport& r) { pPlneni(r, Zdroj); });
}

TForma2012::~TForma2012()
{
    Modul.DataModuleDestroy();
}

void TForma2012::Priprav()
{
    Report->PrepareReport();
}

QString TForma2012::Var(const char* pNazev) const
{
    const QString hodnota = Report->Variables().Get(QLatin1String(pNazev));
    // The fillings pass every value as a quoted text.
    if (hodnota.size() < 2 || !hodnota.startsWith(QLatin1Char('\'')) || !hodnota.endsWith(QLatin1Char('\'')))
        return hodnota;
    return hodnota.mid(1, hodnota.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
}

bool TForma2012::MaHodnotu(const char* pNazev) const
{
    return !Report->Variables().Get(QLatin1String(pNazev)).trimmed().isEmpty();
}

QStringList TForma2012::Strany() const
{
    QStringList strany;
    for (const TPreparedPage& list : Report->PreparedPages().pages)
        if (!strany.contains(list.name))
            strany << list.name;
    return strany;
}

QString TForma2012::Vytisteno() const
{
    QStringList texty;
    for (int i = 0; i < Report->PreparedPages().Count(); ++i)
        texty << Report->PreparedPages().Texts(i);
    return texty.join(QLatin1Char('\n'));
}

QStringList TForma2012::Texty(const QString& pObjekt) const
{
    QStringList texty;
    for (const TPreparedPage& list : Report->PreparedPages().pages)
        for (const TPreparedItem& item : list.items)
            if (item.kind == TPreparedKind::Text && item.name.compare(pObjekt, Qt::CaseInsensitive) == 0)
                texty << QString(item.text).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return texty;
}

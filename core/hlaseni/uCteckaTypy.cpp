// Member names of the shared enumerations, for turning root names into form codes and
// for messages; the column tables and the working tables of the 2012-era reader.
#include "core/hlaseni/uCteckaTypy.h"

#include "platform/base/Exception.h"
#include "platform/dataset/ClientDataSet.h"

namespace {

// Indexed by TDSMzpKod value: MzpKodName and MzpKodFromName convert by position, so the order must
// follow the enumeration, with mkUnknown at 0.
const char* const kMzpKodNames[TDSMzpKodCount] = {
    "mkUnknown",     "F_OBL_RV",        "F_OBL_AOS",      "F_ODPRZ_BAT",     "F_ODPRZ_EL",
    "F_ODPRZ_PNEU",  "F_ODPRZ_VOZ",     "F_ODP_PROD",     "F_ODP_PROD_EL",   "F_ODP_PROD_AV",
    "F_ODP_ZAR",     "F_ODP_ZARIZENI",  "F_ODP_SKL",      "ODP_24_383_2001", "F_ODP_DO",
    "F_ODP_OZD",     "F_ODP_ZARIZENI_541_2020",           "DS2012Prod",      "DS2012ProdAv",
    "DS2012ProdEl",  "DS2012Skl",       "DS2012Zar",      "F_ODP_KOMPOST",
};

// Indexed by TDSMzpVerze value in the same way, so the order must follow that enumeration.
const char* const kMzpVerzeNames[TDSMzpVerzeCount] = {
    "mvNotLoaded",         "mvUnknown",           "MZP_ODPADY_2008_A",   "MZP_ODPADY_2009_A_S",
    "MZP_ODPADY_2010_A_S", "MZP_ODPADY_2010_B_S", "MZP_ODPADY_2011_A_S", "DS2012_02",
    "DS2013_01",           "DS2014_01",           "DS2015",              "DS2016",
    "DS2017",              "DS2018",              "DS2019",              "DS2020",
    "DS2021",
};

} // namespace

QString MzpKodName(TDSMzpKod pKod)
{
    const int i = int(pKod);
    // An out-of-range value gives empty text rather than reading past the table.
    return i >= 0 && i < TDSMzpKodCount ? QString::fromLatin1(kMzpKodNames[i]) : QString();
}

TDSMzpKod MzpKodFromName(const QString& pName)
{
    // A linear search in any case: for example, "f_obl_rv" gives the code at position 1. No match,
    // and the name "mkUnknown" itself, both give mkUnknown.
    for (int i = 0; i < TDSMzpKodCount; ++i)
        if (pName.compare(QLatin1String(kMzpKodNames[i]), Qt::CaseInsensitive) == 0)
            return TDSMzpKod(i);
    return mkUnknown;
}

QString MzpVerzeName(TDSMzpVerze pVerze)
{
    const int i = int(pVerze);
    return i >= 0 && i < TDSMzpVerzeCount ? QString::fromLatin1(kMzpVerzeNames[i]) : QString();
}

// --- The 2012-era working tables --------------------------------------------------------

namespace {

// The fixed-width layout of a company row. Each entry's first number is its start column counted
// from 1 and the second its width, so each start is the previous start plus width: FIR_KOD at 1
// with width 8 puts FIR_ZUJ at 9, and FIR_POZN at 357 with width 300 ends the row at column 656.
const TDSTxtDef kFirma[] = {
    {1, 8, 0, "FIR_KOD", ftString},        {9, 6, 0, "FIR_ZUJ", ftString},
    {15, 12, 0, "FIR_PRO", ftString},      {27, 1, 0, "FIR_TYP", ftString},
    {28, 3, 0, "FIR_FORMA", ftString},     {31, 60, 0, "FIR_NAZEV", ftString},
    {91, 6, 0, "FIR_OKEC", ftString},      {97, 12, 0, "FIR_EVID", ftString},
    {109, 1, 0, "FIR_HLASI", ftString},    {110, 48, 0, "FIR_ULICE", ftString},
    {158, 48, 0, "FIR_OBEC", ftString},    {206, 5, 0, "FIR_PSC", ftString},
    {211, 4, 0, "FIR_ORP", ftString},      {215, 15, 2, "FIR_SOURX", ftFloat},
    {230, 15, 2, "FIR_SOURY", ftFloat},    {245, 30, 0, "FIR_OSOBA", ftString},
    {275, 15, 0, "FIR_TEL", ftString},     {290, 15, 0, "FIR_FAX", ftString},
    {305, 40, 0, "FIR_EMAIL", ftString},   {345, 4, 0, "FIR_POCET", ftInteger},
    {349, 4, 0, "FIR_POCVOZ", ftInteger},  {353, 1, 0, "FIR_ZAPOJ", ftString},
    {354, 3, 0, "FIR_PROCENT", ftString},  {357, 300, 0, "FIR_POZN", ftString},
};

// This layout serves both tblOdpad and tblOdpadAv. ODP_MNPLUS is kept as text even though it
// carries a non-zero third number.
const TDSTxtDef kOdpad[] = {
    {1, 8, 0, "ODP_EVIDKOD", ftString},    {9, 6, 0, "ODP_EVIDZUJ", ftString},
    {15, 12, 0, "ODP_EVIDPRO", ftString},  {27, 4, 0, "ODP_ROK", ftInteger},
    {31, 6, 0, "ODP_KOD", ftString},       {37, 1, 0, "ODP_KTG", ftString},
    {38, 15, 6, "ODP_MNPLUS", ftString},   {53, 4, 0, "ODP_ZPNAKL", ftString},
    {57, 1, 0, "ODP_VRKKTG", ftString},    {58, 5, 0, "ODP_VRKPOCET", ftString},
    {63, 1, 0, "ODP_ZVRAK", ftString},     {64, 1, 0, "ODP_ELSKUP", ftString},
    {65, 200, 0, "ODP_UPRES", ftString},   {265, 8, 0, "ODP_PARTKOD", ftString},
    {273, 6, 0, "ODP_PARTZUJ", ftString},  {279, 12, 0, "ODP_PARTPRO", ftString},
};

// Every analyte column is 10 wide and typed ftFloat with 3 in the third place; the counts at the
// end are ftInteger.
const TDSTxtDef kKal[] = {
    {1, 8, 0, "KAL_FIRKOD", ftString},       {9, 6, 0, "KAL_FIRZUJ", ftString},
    {15, 12, 0, "KAL_FIRPRO", ftString},     {27, 4, 0, "KAL_ROK", ftInteger},
    {31, 10, 3, "KAL_SUSINA", ftFloat},      {41, 10, 3, "KAL_PH", ftFloat},
    {51, 10, 3, "KAL_CD", ftFloat},          {61, 10, 3, "KAL_CU", ftFloat},
    {71, 10, 3, "KAL_HG", ftFloat},          {81, 10, 3, "KAL_PB", ftFloat},
    {91, 10, 3, "KAL_ZN", ftFloat},          {101, 10, 3, "KAL_AS", ftFloat},
    {111, 10, 3, "KAL_CR", ftFloat},         {121, 10, 3, "KAL_NI", ftFloat},
    {131, 10, 3, "KAL_AOX", ftFloat},        {141, 10, 3, "KAL_PCB", ftFloat},
    {151, 10, 0, "KAL_ENTMIN", ftInteger},   {161, 10, 0, "KAL_ENTMAX", ftInteger},
    {171, 10, 0, "KAL_TKBMIN", ftInteger},   {181, 10, 0, "KAL_TKBMAX", ftInteger},
    {191, 10, 0, "KAL_SALPOZITIV", ftInteger}, {201, 10, 0, "KAL_SALNEGATIV", ftInteger},
};

// The two landfill variants differ only in the type of the twelve capacity columns.
#define TRALVIN_SKLADKA_TXTDEF(KAPACITA)                                                     \
    {1, 10, 0, "SKA_IDENT", ftString},       {11, 8, 0, "SKA_FIRKOD", ftString},              \
    {19, 6, 0, "SKA_FIRZUJ", ftString},      {25, 12, 0, "SKA_FIRPRO", ftString},             \
    {37, 4, 0, "SKA_ROK", ftInteger},        {41, 8, 0, "SKA_MAJKOD", ftString},              \
    {49, 6, 0, "SKA_MAJZUJ", ftString},      {55, 12, 0, "SKA_MAJPRO", ftString},             \
    {67, 6, 0, "SKA_ZUJ", ftString},         {73, 6, 0, "SKA_KTS", ftString},                 \
    {79, 3, 0, "SKA_KOD", ftString},         {82, 4, 0, "SKA_ROKZAHAJ", ftInteger},           \
    {86, 4, 0, "SKA_ROKUKONC", ftInteger},   {90, 120, 0, "SKA_NAZEV", ftString},             \
    {210, 1, 0, "SKA_PLYNCERP", ftString},   {211, 120, 0, "SKA_PLYNVYUZ", ftString},         \
    {331, 1, 0, "SKA_REKPROB", ftString},    {332, 10, 0, "SKA_DATUKONCREK", ftDate},         \
    {342, 10, 0, "SKA_DATZNOVA", ftDate},    {352, 1, 0, "SKA_SKUPVICE", ftString},           \
    {353, 4, 0, "SKA_SKUP1", ftString},      {357, 4, 0, "SKA_SKUP2", ftString},              \
    {361, 4, 0, "SKA_SKUP3", ftString},      {365, 4, 0, "SKA_SKUPO", ftString},              \
    {369, 11, 0, "SKA_KAPPROJ1", KAPACITA},  {380, 11, 0, "SKA_KAPPROJ2", KAPACITA},          \
    {391, 11, 0, "SKA_KAPPROJ3", KAPACITA},  {402, 11, 0, "SKA_KAPPROJO", KAPACITA},          \
    {413, 11, 0, "SKA_KAPVOLN1", KAPACITA},  {424, 11, 0, "SKA_KAPVOLN2", KAPACITA},          \
    {435, 11, 0, "SKA_KAPVOLN3", KAPACITA},  {446, 11, 0, "SKA_KAPVOLNO", KAPACITA},          \
    {457, 11, 0, "SKA_KAPPLAN1", KAPACITA},  {468, 11, 0, "SKA_KAPPLAN2", KAPACITA},          \
    {479, 11, 0, "SKA_KAPPLAN3", KAPACITA},  {490, 11, 0, "SKA_KAPPLANO", KAPACITA},          \
    {501, 15, 2, "SKA_FINREZ", ftFloat}

// The two landfill layouts differ only in the capacity columns, which are ftFloat here and
// ftLargeint in kSkladkaObalka; TxtDefTabulky picks one by pSkladkaDS2012.
const TDSTxtDef kSkladkaDS2012[] = {TRALVIN_SKLADKA_TXTDEF(ftFloat)};
const TDSTxtDef kSkladkaObalka[] = {TRALVIN_SKLADKA_TXTDEF(ftLargeint)};
#undef TRALVIN_SKLADKA_TXTDEF

// ZAR_ROKUKONC and ZAR_KAPACITA are text columns, unlike the typed year and capacity columns of
// the landfill and warehouse layouts.
const TDSTxtDef kZarizeni[] = {
    {1, 10, 0, "ZAR_IDENT", ftString},      {11, 8, 0, "ZAR_FIRKOD", ftString},
    {19, 6, 0, "ZAR_FIRZUJ", ftString},     {25, 12, 0, "ZAR_FIRPRO", ftString},
    {37, 4, 0, "ZAR_ROK", ftInteger},       {41, 8, 0, "ZAR_MAJKOD", ftString},
    {49, 6, 0, "ZAR_MAJZUJ", ftString},     {55, 12, 0, "ZAR_MAJPRO", ftString},
    {67, 6, 0, "ZAR_ZUJ", ftString},        {73, 3, 0, "ZAR_KOD", ftString},
    {76, 1, 0, "ZAR_MOBILNI", ftString},    {77, 120, 0, "ZAR_TECHPOP", ftString},
    {197, 120, 0, "ZAR_TECHVYR", ftString}, {317, 10, 0, "ZAR_DATPOVOL", ftDate},
    {327, 10, 0, "ZAR_DATZAHAJ", ftDate},   {337, 4, 0, "ZAR_ROKUKONC", ftString},
    {341, 11, 0, "ZAR_KAPACITA", ftString}, {352, 10, 0, "ZAR_DATZNOVA", ftDate},
};

const TDSTxtDef kSklad[] = {
    {1, 10, 0, "SKD_IDENT", ftString},    {11, 8, 0, "SKD_FIRKOD", ftString},
    {19, 6, 0, "SKD_FIRZUJ", ftString},   {25, 12, 0, "SKD_FIRPRO", ftString},
    {37, 4, 0, "SKD_ROK", ftInteger},     {41, 8, 0, "SKD_MAJKOD", ftString},
    {49, 6, 0, "SKD_MAJZUJ", ftString},   {55, 12, 0, "SKD_MAJPRO", ftString},
    {67, 6, 0, "SKD_ZUJ", ftString},      {73, 3, 0, "SKD_KOD", ftString},
    {76, 10, 0, "SKD_DATZAHAJ", ftDate},  {86, 10, 0, "SKD_DATUKONC", ftDate},
    {96, 11, 0, "SKD_KAPACITA", ftFloat},
};

// The first column starts at 11, so the ten characters before it are not mapped to any field.
const TDSTxtDef kPovOdp[] = {
    {11, 6, 0, "POZ_KOD", ftString},
    {17, 1, 0, "POZ_KTG", ftString},
    {18, 200, 0, "POZ_UPRES", ftString},
};

// A column that is not in a text layout; it is added to the table after the layout's columns, with
// Size as its field size.
struct TExtraSloupec
{
    const char* DataField;
    TFieldType DataType;
    int Size;
};

// One table per table index: its object name, its extra columns and the fields of its idxHlas
// index.
struct TTabulka2012
{
    const char* Nazev;
    std::span<const TExtraSloupec> Extra;
    const char* IndexPole; // fields of "idxHlas"; nullptr: no index
};

const TExtraSloupec kExtraFirma[] = {{"FIR_PARTNERINDEX", ftLargeint, 0}};
const TExtraSloupec kExtraOdpad[] = {
    {"ODP_PORADI", ftString, 6}, {"ODP_MNMINUS", ftString, 15}, {"ODP_TXT", ftString, 500}, {"ODP_PARTTXT", ftString, 200}};
const TExtraSloupec kExtraOdpadAv[] = {
    {"ODP_PORADI", ftString, 6}, {"ODP_MNMINUS", ftString, 15}, {"ODP_TXT", ftString, 200}, {"ODP_PARTTXT", ftString, 200}};
const TExtraSloupec kExtraPovOdp[] = {{"POZ_TXT", ftString, 500}, {"POZ_KTGTXT", ftString, 3}};

// Indexed by pIndex in NazevDatoveTabulky and p_VytvorDatovouTabulku, so the order must follow the
// tbl index constants that TxtDefTabulky switches on.
const TTabulka2012 kTabulky[TDSTabulka2012Count] = {
    {"dsvTblFirma", kExtraFirma, nullptr},
    {"dsvTblOdpad", kExtraOdpad, "ODP_KOD;ODP_KTG;ODP_ZPNAKL;ODP_PARTKOD"},
    {"dsvTblKal", {}, nullptr},
    {"dsvTblSkladka", {}, nullptr},
    {"dsvTblOdpadAv", kExtraOdpadAv, "ODP_KOD;ODP_KTG;ODP_TXT;ODP_ZPNAKL;ODP_PARTKOD"},
    {"dsvTblZarizeni", {}, nullptr},
    {"dsvTblPovOdpZar", kExtraPovOdp, "POZ_KOD;POZ_KTGTXT"},
    {"dsvTblSklad", {}, nullptr},
    {"dsvTblPovOdpSkd", kExtraPovOdp, "POZ_KOD;POZ_KTGTXT"},
};

} // namespace

// Views over the same arrays for callers that need one layout by name.
const TDSTxtDefs cTxtDefFirma{kFirma};
const TDSTxtDefs cTxtDefOdpad{kOdpad};
const TDSTxtDefs cTxtDefKal{kKal};
const TDSTxtDefs cTxtDefSkladkaDS2012{kSkladkaDS2012};
const TDSTxtDefs cTxtDefSkladkaObalka{kSkladkaObalka};
const TDSTxtDefs cTxtDefZarizeni{kZarizeni};
const TDSTxtDefs cTxtDefSklad{kSklad};
const TDSTxtDefs cTxtDefPovOdp{kPovOdp};

// Both waste tables share kOdpad, and both permitted-waste tables share kPovOdp; an unknown index
// gives an empty layout.
TDSTxtDefs TxtDefTabulky(int pIndex, bool pSkladkaDS2012)
{
    switch (pIndex) {
    case tblFirma: return kFirma;
    case tblOdpad:
    case tblOdpadAv: return kOdpad;
    case tblKal: return kKal;
    // Both branches are turned into TDSTxtDefs, so the conditional has one type.
    case tblSkladka: return pSkladkaDS2012 ? TDSTxtDefs(kSkladkaDS2012) : TDSTxtDefs(kSkladkaObalka);
    case tblZarizeni: return kZarizeni;
    case tblSklad: return kSklad;
    case tblPovOdpZar:
    case tblPovOdpSkd: return kPovOdp;
    default: return {};
    }
}

QString NazevDatoveTabulky(int pIndex)
{
    return pIndex >= 0 && pIndex < TDSTabulka2012Count ? QString::fromLatin1(kTabulky[pIndex].Nazev) : QString();
}

std::unique_ptr<TClientDataSet> p_VytvorDatovouTabulku(int pIndex, bool pSkladkaDS2012)
{
    // An out-of-range index throws before any table is built.
    if (pIndex < 0 || pIndex >= TDSTabulka2012Count)
        throw Exception(QStringLiteral("Chyba při vytváření datové tabulky!"));
    const TTabulka2012& t = kTabulky[pIndex];
    auto tbl = std::make_unique<TClientDataSet>();
    tbl->setObjectName(QString::fromLatin1(t.Nazev));
    for (const TDSTxtDef& c : TxtDefTabulky(pIndex, pSkladkaDS2012)) {
        const QString name = QString::fromLatin1(c.DataField);
        // Non-string fields get size 0; a string field's size is its width in the layout.
        int size = 0;
        if (c.DataType == ftString)
            // the waste category holds a combined category such as "N/O"
            size = name == QLatin1String("ODP_KTG") ? 3 : c.Length;
        tbl->FieldDefs().Add(name, c.DataType, size);
    }
    for (const TExtraSloupec& c : t.Extra)
        tbl->FieldDefs().Add(QString::fromLatin1(c.DataField), c.DataType, c.Size);
    // The dataset is created only after the layout's columns and the extra columns are all
    // defined.
    tbl->CreateDataSet();
    // idxHlas is made the current index, so rows are visited in its field order; the company table
    // has no idxHlas.
    if (t.IndexPole) {
        tbl->AddIndex(QStringLiteral("idxHlas"), QString::fromLatin1(t.IndexPole));
        tbl->SetIndexName(QStringLiteral("idxHlas"));
    }
    if (pIndex == tblFirma) {
        // Look-ups of a company by its code or partner index, one or two per waste row; the
        // table keeps the order rows were added in (the seats first), the indexes only
        // speed the look-ups.
        tbl->AddIndex(QStringLiteral("idxKod"), QStringLiteral("FIR_KOD;FIR_PRO"));
        tbl->AddIndex(QStringLiteral("idxPartner"), QStringLiteral("FIR_PARTNERINDEX"));
    }
    return tbl;
}

// Numbers ODP_PORADI as 1, 2, 3, … once for each run of equal ODP_KOD values in the table's
// current order; the other rows of a run keep their ODP_PORADI. For example, codes A, A, B, A get
// 1, none, 2, 3.
void p_OdpadyPoradi(TClientDataSet& pTblOdp)
{
    TField* kod = pTblOdp.FieldByName(QStringLiteral("ODP_KOD"));
    // ODP_PORADI exists only in the two waste tables, where it is added as an extra column.
    TField* poradi = pTblOdp.FieldByName(QStringLiteral("ODP_PORADI"));
    QString posledni;
    int citac = 0;
    // Bound controls are not refreshed row by row during the loop; EnableControls at the end
    // restores them.
    pTblOdp.DisableControls();
    for (pTblOdp.First(); !pTblOdp.Eof(); pTblOdp.Next()) {
        const QString k = kod->AsString();
        // Only the previous row is compared, so runs are numbered rather than distinct codes; with
        // idxHlas current, equal codes sit next to each other.
        if (k == posledni)
            continue;
        pTblOdp.Edit();
        poradi->SetAsString(QString::number(++citac));
        pTblOdp.Post();
        posledni = k;
    }
    pTblOdp.EnableControls();
}

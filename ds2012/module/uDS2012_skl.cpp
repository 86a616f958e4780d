/*
 * Implements the landfill form on top of the 2012 frame. On import it reads sections 2 to 4 of the
 * bound document and writes one landfill row, taking its values straight from the document. That
 * row goes to ZARSKLADKA on a VUL database or to skladka on a VELD database, with the owner found
 * or created by IČO. Afterwards it offers to save the embedded bank statement to disk. On export,
 * NactiFormularZDb loads the subject's first landfill row into the member Skladka, and
 * ExportovatSekceFormulare then writes sections 2 to 4 from that member and asks the user for a
 * bank statement to embed as Base64. Group codes are stored with hyphens in the database and
 * exported with underscores.
 */
#include "ds2012/module/uDS2012_skl.h"

#include "core/db/DAdata.h"
#include "core/hlaseni/uHlaseni.h"
#include "core/util/DABase64.h"
#include "core/util/DAText.h"
#include "core/util/DAfunc.h"
#include "ds2012/module/DS2012Agent.h"
#include "ds2012/module/DS2012Cteni.h"
#include "ds2012/module/DS2012Text.h"
#include "platform/firebird/FIBDatabase.h"
#include "platform/firebird/FIBQuery.h"
#include "platform/ui/FileDialogService.h"
#include "platform/ui/MessageService.h"

#include <QApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <cmath>

using namespace F_ODP_SKL_2012_2;

namespace {

// Holds the choice between a standard landfill and a multi-group one; both reading and import test
// the multi-group branch below it.
const QString kSkupiny = QStringLiteral("sekce4/skladky/skladkaOdpVyber");
const QString kViceskupinova = kSkupiny + QStringLiteral("/viceskupinova");

// Reads the three capacities under pCesta as raw text, with no number check; empty elements give
// empty text.
void CtiKapacity(IXMLNode* pKoren, const QString& pCesta, TDS2012SkladkaSkupina& pSkupina)
{
    pSkupina.provozovanaKapacitaM3 = TextCesty(pKoren, pCesta + QStringLiteral("/provozovanaKapacitaM3"));
    pSkupina.volnaKapacitaM3 = TextCesty(pKoren, pCesta + QStringLiteral("/volnaKapacitaM3"));
    pSkupina.planovanaKapacitaM3 = TextCesty(pKoren, pCesta + QStringLiteral("/planovanaKapacitaM3"));
}

} // namespace

// Root element F_ODP_SKL and report type hlasSkl name the schema, custom data and export file in
// the frame.
TDS2012_skl::TDS2012_skl(const QString& pXmlFile, TFIBDatabase* pDb, const QString& pUserLogin,
                         TLogProcedure pLogProcedure)
    : TDS2012Ramec2012({"F_ODP_SKL", hlasSkl}, pXmlFile, pDb, pUserLogin, std::move(pLogProcedure))
{
}

TDS2012_skl::~TDS2012_skl() = default;

void TDS2012_skl::NavazDokument(bool pNovy)
{
    // The typed root is kept in Xml_F_ODP_SKL while the frame keeps the document and its generic
    // root.
    Xml_F_ODP_SKL = Prevezmi(pNovy ? NewF_ODP_SKL() : LoadF_ODP_SKL(FXmlFile));
}

TDS2012Skladka TDS2012_skl::GetSkladkaFromSekce4(const TSubjekt& Ohlasovatel)
{
    IXMLNode* K = Koren();
    const auto text = [K](const QString& pCesta) { return TextCesty(K, pCesta); };
    TDS2012Skladka L;
    L.idSub = Ohlasovatel.uIdSub;
    // A file describes a single landfill, so its order number is always 1.
    L.poradCis = 1;
    L.mistoObec = text(QStringLiteral("sekce2/mistoUmisteniSkladky/obec"));
    L.mistoZuj = text(QStringLiteral("sekce2/mistoUmisteniSkladky/iczuj"));
    L.majitel.Clear();
    bool ok = false;
    // An owner IČO that is not a whole number becomes 0 here; the import itself uses IcoMajitele,
    // which rejects it.
    const int ico = text(QStringLiteral("sekce3/majitel/majitel/ic")).trimmed().toInt(&ok);
    L.majitel.uICO = ok ? ico : 0;
    L.kodSkladky = text(QStringLiteral("sekce4/kodSkladky"));
    L.identifikacniKodSkladky = text(QStringLiteral("sekce4/identifikacniKodSkladky"));
    L.rokPredpokladanehoZahajeniProvozu = text(QStringLiteral("sekce4/rokPredpokladanehoZahajeniProvozu"));
    L.mistniNazevSkladky = text(QStringLiteral("sekce4/mistniNazevSkladky"));
    L.ukonceniProvozu = text(QStringLiteral("sekce4/ukonceniProvozu/rokPredpokladanehoUkonceniProvozu"));
    // Gas counts as drawn off when the jeOdcerpavan element has any children.
    L.plynJeOdcerpavan = MaPotomkyCesta(K, QStringLiteral("sekce4/skladkovyPlyn/jeOdcerpavan"));
    L.plynJeVyuzivanPopis =
        text(QStringLiteral("sekce4/skladkovyPlyn/jeOdcerpavan/jeVyuzivan/skladkovyPlynZpusobVyuzivanVyberVycet"));
    L.plynJeVyuzivanPopisJiny =
        text(QStringLiteral("sekce4/skladkovyPlyn/jeOdcerpavan/jeVyuzivan/skladkovyPlynZpusobVyuzivanJiny"));
    L.rekultivaceTerminUkonceni = text(QStringLiteral("sekce4/rekultivace/probihaRekultivace/predpokladanyTerminUkonceni"));
    L.uzavrenaOpetovneZahajeni =
        text(QStringLiteral("sekce4/skladkaDocasneUzavrena/skladkaJeDocasneUzavrena/predpokladaneOpetovneZahajeni"));
    L.financniRezerva = text(QStringLiteral("sekce4/stavFinancniRezervy"));
    if (MaPotomkyCesta(K, kViceskupinova)) {
        // The standard code is cleared so later code sees a multi-group landfill; a group whose
        // "je" branch is absent keeps its earlier values.
        L.skupinaStandard.kodSkupiny.clear();
        for (const auto& [prvek, skupina, kod] : {std::tuple{"sio", &L.skupinaSIO, "S-IO"},
                                                  std::tuple{"soo", &L.skupinaSOO, "S-OO"},
                                                  std::tuple{"sno", &L.skupinaSNO, "S-NO"}}) {
            const QString je = kViceskupinova + QLatin1Char('/') + prvek + QStringLiteral("/je");
            if (!MaPotomkyCesta(K, je))
                continue;
            // The group code keeps its hyphen here, as in "S-IO".
            skupina->kodSkupiny = QString::fromLatin1(kod);
            CtiKapacity(K, je + QStringLiteral("/kapacita"), *skupina);
        }
    } else {
        L.skupinaStandard.kodSkupiny = text(kSkupiny + QStringLiteral("/standardni/skladkaStandardniVyberVycet"));
        CtiKapacity(K, kSkupiny + QStringLiteral("/standardni/skladkaOdpKapacita"), L.skupinaStandard);
    }
    const QString ostatni = QStringLiteral("sekce4/skladkyOstatni/skladkaOdpKapacita");
    // The other-waste capacities are read only when their element has children; their code is
    // cleared, and only the capacities are taken.
    if (MaPotomkyCesta(K, ostatni)) {
        L.skupinaOstatni.kodSkupiny.clear();
        CtiKapacity(K, ostatni, L.skupinaOstatni);
    }
    return L;
}

// ---- Import ---------------------------------------------------------------------------

namespace {

const QString kPlyn = QStringLiteral("sekce4/skladkovyPlyn");
const QString kVypis = QStringLiteral("sekce4/vypisZBankovnihoUctu");
const QString kOstatni = QStringLiteral("sekce4/skladkyOstatni/skladkaOdpKapacita");
// Capacity element names in the same order as the column prefixes in TZapisRadku::Skupina:
// operated, free, planned.
const char* const kKapacity[3] = {"provozovanaKapacitaM3", "volnaKapacitaM3", "planovanaKapacitaM3"};

// The three groups of a multi-group landfill: element, code, column suffix.
struct TSkupinaViceskupinove
{
    const char* prvek;
    const char* kod;
    const char* cislo;
};
// Column suffix per group: the S-IO capacities land in columns ending in 1, S-OO in 2 and S-NO in
// 3.
const TSkupinaViceskupinove kViceskupinove[3] = {{"sio", "S-IO", "1"}, {"soo", "S-OO", "2"}, {"sno", "S-NO", "3"}};

// A number of the landfill by the fixed rule (a point or a comma, whatever the machine's
// settings); nothing for an empty text. A text that is no number stops the import.
bool CisloSkladky(const QString& pText, const QString& pPrvek, double& pCislo)
{
    // Blank text writes nothing and leaves the column's parameter unset.
    if (pText.trimmed().isEmpty())
        return false;
    // XmlTextToNumber accepts a point or a comma, so "12,5" and "12.5" both give 12.5; anything
    // else names the element in the error.
    if (!XmlTextToNumber(pText, pCislo))
        throw Exception(QStringLiteral("Údaj '%1' skládky není číslo: '%2'.").arg(pPrvek, pText));
    return true;
}

// Writes the values of one landfill row into the insert statement's parameters, the
// column named for the database's kind.
class TZapisRadku
{
public:
    // Holds the query, the document root and the database kind for one row; it writes parameters
    // only, and the caller runs the query.
    TZapisRadku(TFIBQuery& pQuery, IXMLNode* pKoren, bool pVul) : FQuery(pQuery), FKoren(pKoren), FVul(pVul) {}

    // Picks the VUL or VELD column name; callers pass an empty name only for the kind they never
    // use, such as OBEC, which is written only on VUL.
    TFIBParam& Sloupec(const QString& pVul, const QString& pVeld) { return FQuery.ParamByName(FVul ? pVul : pVeld); }
    void Text(const QString& pVul, const QString& pVeld, const QString& pHodnota)
    {
        // SetValueIfNotEmpty is given the text, so it alone decides what happens with empty text.
        TDS2012::SetValueIfNotEmpty(Sloupec(pVul, pVeld), pHodnota);
    }
    void TextCesty(const QString& pVul, const QString& pVeld, const QString& pCesta)
    {
        Text(pVul, pVeld, ::TextCesty(FKoren, pCesta));
    }
    void Priznak(const QString& pVul, const QString& pVeld, bool pHodnota)
    {
        // Flags are stored as 1 or 0.
        Sloupec(pVul, pVeld).SetAsInteger(pHodnota ? 1 : 0);
    }
    void Cislo(const QString& pVul, const QString& pVeld, const QString& pCesta)
    {
        double cislo = 0;
        // The error names only the last path step; for example, "sekce4/stavFinancniRezervy"
        // reports "stavFinancniRezervy".
        if (CisloSkladky(::TextCesty(FKoren, pCesta), pCesta.section(QLatin1Char('/'), -1), cislo))
            Sloupec(pVul, pVeld).SetAsDouble(cislo);
    }
    // A year: a whole number.
    void Rok(const QString& pVul, const QString& pVeld, const QString& pCesta)
    {
        const QString text = ::TextCesty(FKoren, pCesta).trimmed();
        if (text.isEmpty())
            return;
        bool ok = false;
        // "2015" gives 2015, while "2015.5" or "2015a" stops the import with an error.
        const int rok = text.toInt(&ok);
        if (!ok)
            throw Exception(QStringLiteral("Údaj '%1' skládky není číslo: '%2'.")
                                .arg(pCesta.section(QLatin1Char('/'), -1), text));
        Sloupec(pVul, pVeld).SetAsInteger(rok);
    }
    // A date that cannot be read stays NULL.
    void Datum(const QString& pVul, const QString& pVeld, const QString& pCesta)
    {
        // An invalid date leaves the parameter unset instead of failing the import.
        const QDate datum = TDS2012::XmlTextToDate(::TextCesty(FKoren, pCesta));
        if (datum.isValid())
            Sloupec(pVul, pVeld).SetAsDate(datum);
    }
    // The code and the three capacities of a group; the columns are the prefix of each
    // kind followed by the suffix.
    void Skupina(const QString& pKod, const QString& pCesta, const QString& pPripona)
    {
        // The code column is the prefix plus the suffix: suffix "2" gives SKUPOZN2 on VUL and
        // SKA_SKUP2 on VELD, and "O" gives SKUPOZNO and SKA_SKUPO.
        Text(QStringLiteral("SKUPOZN") + pPripona, QStringLiteral("SKA_SKUP") + pPripona, pKod);
        const char* const vul[3] = {"KAPPROJ", "KAPVOLN", "KAPPLAN"};
        const char* const veld[3] = {"SKA_KAPPROJ", "SKA_KAPVOLN", "SKA_KAPPLAN"};
        // Capacity columns follow the same rule; for example, operated capacity with suffix "1"
        // writes KAPPROJ1 on VUL and SKA_KAPPROJ1 on VELD.
        for (int i = 0; i < 3; ++i)
            Cislo(QLatin1String(vul[i]) + pPripona, QLatin1String(veld[i]) + pPripona,
                  pCesta + QLatin1Char('/') + QLatin1String(kKapacity[i]));
    }

private:
    TFIBQuery& FQuery;
    IXMLNode* FKoren;
    bool FVul;
};

// The fixed insert used on VELD databases; the VUL statement is generated from the ZARSKLADKA
// table instead.
const char* const kSkladkaVeldInsert =
    "insert into skladka\r\n(\r\nska_kts,ska_poradi,ska_ident,ska_firkod,ska_firzuj,ska_firpro,\r\n"
    "ska_majkod,ska_majzuj,ska_majpro,ska_zuj,ska_kod,\r\n"
    "ska_kapplan1,ska_kapproj1,ska_kapvoln1,ska_kapplan2,ska_kapproj2,ska_kapvoln2,\r\n"
    "ska_kapplan3,ska_kapproj3,ska_kapvoln3,ska_kapplano,ska_kapprojo,ska_kapvolno,\r\n"
    "ska_nazev,ska_skup1,ska_skup2,ska_skup3,ska_skupo,ska_skupvice,\r\n"
    "ska_plyncerp,ska_rekprob,ska_datukoncrek,ska_plynvyuz,\r\n"
    "ska_rokzahaj,ska_rokevid,ska_rokukonc,ska_datznova,ska_finrez\r\n)\r\nvalues\r\n(\r\n"
    ":ska_kts,:ska_poradi,:ska_ident,:ska_firkod,:ska_firzuj,:ska_firpro,\r\n"
    ":ska_majkod,:ska_majzuj,:ska_majpro,:ska_zuj,:ska_kod,\r\n"
    ":ska_kapplan1,:ska_kapproj1,:ska_kapvoln1,:ska_kapplan2,:ska_kapproj2,:ska_kapvoln2,\r\n"
    ":ska_kapplan3,:ska_kapproj3,:ska_kapvoln3,:ska_kapplano,:ska_kapprojo,:ska_kapvolno,\r\n"
    ":ska_nazev,:ska_skup1,:ska_skup2,:ska_skup3,:ska_skupo,:ska_skupvice,\r\n"
    ":ska_plyncerp,:ska_rekprob,:ska_datukoncrek,:ska_plynvyuz,\r\n"
    ":ska_rokzahaj,:ska_rokevid,:ska_rokukonc,:ska_datznova,:ska_finrez\r\n)";

// The owner's IČO of the file: required, a whole number.
int IcoMajitele(const QString& pText)
{
    // Surrounding spaces are ignored, so " 12345678 " gives 12345678; blank text throws.
    const QString ico = pText.trimmed();
    if (ico.isEmpty())
        throw Exception(QStringLiteral("Data neobsahují IČO majitele zařízení!"));
    bool ok = false;
    // Anything that is not a whole number stops the import, naming the trimmed text.
    const int cislo = ico.toInt(&ok);
    if (!ok)
        throw Exception(QStringLiteral("IČO majitele zařízení '%1' není číslo!").arg(ico));
    return cislo;
}

} // namespace

bool TDS2012_skl::UlozFormularDoDb(TFIBDatabase* ImportDatabase, const TDS2012Subjekt& R, qint64 pIdSub)
{
    // The landfill belongs to the reporter as the database knows it.
    TSubjekt ohlasovatel = R.subjekt;
    // The row belongs to the reporter's database id, not the auxiliary-table id it was read with.
    ohlasovatel.uIdSub = pIdSub;
    Skladka = GetSkladkaFromSekce4(ohlasovatel);
    // The landfill row is written first; the bank statement is handled only after the row has been
    // inserted and committed.
    UlozSkladkuDoDb(ImportDatabase, ohlasovatel, Skladka);
    UlozVypisZUctu();
    return true;
}

TSubjekt TDS2012_skl::NovyMajitel(TFIBDatabase* ImportDatabase, int pIco)
{
    TSubjekt M;
    M.Clear();
    // The new owner starts from a cleared subject with only the IČO, and DoplnPodleRes completes
    // it from RES.
    M.uICO = pIco;
    DoplnPodleRes(M);
    // A failed store stops the import, naming the IČO.
    if (!UlozSubjektDoDb(ImportDatabase, M))
        throw Exception(QStringLiteral("Majitele skládky s IČO %1 se nepodařilo uložit!").arg(pIco));
    return M;
}

qint64 TDS2012_skl::IdMajitele(TFIBDatabase* ImportDatabase, const QString& pIco)
{
    const int ico = IcoMajitele(pIco);
    // Looks for the seat row of that IČO (establishment code '0'); the default 0 means none
    // exists.
    const qint64 id = DA_SqlGetInt64(QStringLiteral("select id_sub from subjekt where (ico = :pIco) and (kod_pro = '0')"),
                                     ImportDatabase, nullptr, 0, {{QStringLiteral("pIco"), ico}});
    if (id != 0)
        return id;
    // With no match, a new owner is created and its auxiliary id is mapped to the database id.
    return IdSubVDatabazi(NovyMajitel(ImportDatabase, ico).uIdSub);
}

TDS2012FirmaKlic TDS2012_skl::KlicMajitele(TFIBDatabase* ImportDatabase, const QString& pIco, const TSubjekt& R)
{
    const int ico = IcoMajitele(pIco);
    // When the owner is the reporter, its own key is used without a query.
    if (ico == R.uICO)
        return GetFirmaKlic(R);
    TFIBQuery q;
    q.SetDatabase(ImportDatabase);
    q.SetTransaction(ImportDatabase->DefaultTransaction());
    q.SetSQL(QStringLiteral("select fir_kod,fir_zuj,fir_pro from firma where (fir_kod = :pIco) and (fir_pro = '0')"));
    // The firm code is the eight-digit padded IČO, so 12345 is looked up as "00012345".
    q.ParamByName(QStringLiteral("pIco")).SetAsString(PadLeft(QLatin1Char('0'), QString::number(ico), 8));
    q.ExecQuery();
    // A found row with a blank firm code counts as missing and leads to a new owner.
    if (!q.Eof() && !q.FieldByName(QStringLiteral("fir_kod")).AsString().trimmed().isEmpty())
        return {q.FieldByName(QStringLiteral("fir_kod")).AsString(), q.FieldByName(QStringLiteral("fir_zuj")).AsString(),
                q.FieldByName(QStringLiteral("fir_pro")).AsString()};
    q.Close();
    return GetFirmaKlic(NovyMajitel(ImportDatabase, ico));
}

bool TDS2012_skl::UlozSkladkuDoDb(TFIBDatabase* ImportDatabase, const TSubjekt& R, const TDS2012Skladka&)
{
    const bool vul = FDbType == dbtVUL;
    // Only VUL and VELD databases are handled; any other kind stops the import before a query is
    // prepared.
    if (!vul && FDbType != dbtVELD)
        throw Exception(QStringLiteral("Nepodporovaný typ databáze! Nelze uložit zařízení."));
    IXMLNode* K = Koren();
    TFIBQuery q;
    q.SetDatabase(ImportDatabase);
    q.SetTransaction(ImportDatabase->DefaultTransaction());
    q.SetSQL(vul ? p_InsertTabulky(ImportDatabase, QStringLiteral("ZARSKLADKA")) : QString::fromUtf8(kSkladkaVeldInsert));
    // The database session is set before any parameter is filled; the owner lookups below may also
    // create subjects in it.
    NastavDbSession(ImportDatabase);
    TZapisRadku r(q, K, vul);

    const QString zuj = TextCesty(K, QStringLiteral("sekce2/mistoUmisteniSkladky/iczuj"));
    QString katastr;
    // The cadastral code is derived from the landfill's iczuj, which also fills the NUTS5 or
    // SKA_ZUJ column below.
    GetKodKatastru(zuj, katastr);
    const QString icoMajitele = TextCesty(K, QStringLiteral("sekce3/majitel/majitel/ic"));
    if (vul) {
        q.ParamByName(QStringLiteral("ID_SUB")).SetAsInt64(R.uIdSub);
        // On VUL the owner is linked by database id, and a missing owner is created first.
        q.ParamByName(QStringLiteral("ID_SUBMAJ")).SetAsInt64(IdMajitele(ImportDatabase, icoMajitele));
        r.TextCesty(QStringLiteral("OBEC"), QString(), QStringLiteral("sekce2/mistoUmisteniSkladky/obec"));
        // Marks the row as written by this import.
        r.Text(QStringLiteral("INFO_ZMEN"), QString(), QStringLiteral("IMPORT_DS2012"));
    } else {
        // On VELD the reporter and the owner are linked by the three-part firm key instead of ids.
        const TDS2012FirmaKlic firma = GetFirmaKlic(R);
        const TDS2012FirmaKlic majitel = KlicMajitele(ImportDatabase, icoMajitele, R);
        for (const auto& [sloupec, hodnota] :
             {std::pair{"SKA_FIRKOD", firma.firKod}, std::pair{"SKA_FIRZUJ", firma.firZuj},
              std::pair{"SKA_FIRPRO", firma.firPro}, std::pair{"SKA_MAJKOD", majitel.firKod},
              std::pair{"SKA_MAJZUJ", majitel.firZuj}, std::pair{"SKA_MAJPRO", majitel.firPro}})
            r.Text(QString(), QLatin1String(sloupec), hodnota);
    }
    r.Text(QStringLiteral("KOD_KATAS"), QStringLiteral("SKA_KTS"), katastr);
    // The order number is always 1, matching a file's single landfill.
    r.Sloupec(QStringLiteral("PORADCIS"), QStringLiteral("SKA_PORADI")).SetAsInteger(1);
    r.TextCesty(QStringLiteral("KOD_SKLADKA"), QStringLiteral("SKA_KOD"), QStringLiteral("sekce4/kodSkladky"));
    r.TextCesty(QStringLiteral("KOD_IDENT"), QStringLiteral("SKA_IDENT"), QStringLiteral("sekce4/identifikacniKodSkladky"));
    r.Text(QStringLiteral("NUTS5"), QStringLiteral("SKA_ZUJ"), zuj);
    r.TextCesty(QStringLiteral("MISTNAZEV"), QStringLiteral("SKA_NAZEV"), QStringLiteral("sekce4/mistniNazevSkladky"));
    r.Rok(QStringLiteral("ROKZAHAJ"), QStringLiteral("SKA_ROKZAHAJ"),
          QStringLiteral("sekce4/rokPredpokladanehoZahajeniProvozu"));
    r.Rok(QStringLiteral("ROKUKONC"), QStringLiteral("SKA_ROKUKONC"),
          QStringLiteral("sekce4/ukonceniProvozu/rokPredpokladanehoUkonceniProvozu"));

    // Gas is drawn off exactly when the file answers "jeOdcerpavan", used or not.
    r.Priznak(QStringLiteral("PLYNCERP"), QStringLiteral("SKA_PLYNCERP"),
              MaPotomkyCesta(K, kPlyn + QStringLiteral("/jeOdcerpavan")));
    const QString vyber = TextCesty(K, kPlyn + QStringLiteral("/jeOdcerpavan/jeVyuzivan/skladkovyPlynZpusobVyuzivanVyberVycet"));
    // The listed way of use takes precedence; the free text is stored only when no listed value is
    // given.
    r.Text(QStringLiteral("PLYNVYUZ"), QStringLiteral("SKA_PLYNVYUZ"),
           !vyber.isEmpty() ? vyber
                            : TextCesty(K, kPlyn + QStringLiteral("/jeOdcerpavan/jeVyuzivan/skladkovyPlynZpusobVyuzivanJiny")));

    const QString rekultivace = QStringLiteral("sekce4/rekultivace/probihaRekultivace");
    const QString terminRekultivace = rekultivace + QStringLiteral("/predpokladanyTerminUkonceni");
    // The two kinds decide differently: VUL counts reclamation as running when a completion date
    // is given, and VELD when the running-reclamation element has any children.
    r.Priznak(QStringLiteral("REKPROB"), QStringLiteral("SKA_REKPROB"),
              vul ? !TextCesty(K, terminRekultivace).isEmpty() : MaPotomkyCesta(K, rekultivace));
    r.Datum(QStringLiteral("REKUKONC"), QStringLiteral("SKA_DATUKONCREK"), terminRekultivace);
    r.Datum(QStringLiteral("DATZNOVU"), QStringLiteral("SKA_DATZNOVA"),
            QStringLiteral("sekce4/skladkaDocasneUzavrena/skladkaJeDocasneUzavrena/predpokladaneOpetovneZahajeni"));

    const bool viceskupinova = MaPotomkyCesta(K, kViceskupinova);
    r.Priznak(QStringLiteral("SKUPVICE"), QStringLiteral("SKA_SKUPVICE"), viceskupinova);
    if (viceskupinova) {
        // Each group with a "je" branch writes its code and capacities under its suffix; absent
        // groups leave their columns unset.
        for (const TSkupinaViceskupinove& s : kViceskupinove) {
            const QString je = kViceskupinova + QLatin1Char('/') + QLatin1String(s.prvek) + QStringLiteral("/je");
            if (MaPotomkyCesta(K, je))
                r.Skupina(QLatin1String(s.kod), je + QStringLiteral("/kapacita"), QLatin1String(s.cislo));
        }
    } else {
        // The family's own database writes a single group's code with a hyphen.
        QString kod = TextCesty(K, kSkupiny + QStringLiteral("/standardni/skladkaStandardniVyberVycet"));
        // Only VUL rewrites underscores to hyphens, case-insensitively, so "s_io" becomes "S-IO";
        // VELD keeps the code as given.
        if (vul)
            for (const char* skupina : {"S_IO", "S_OO", "S_NO"})
                kod.replace(QLatin1String(skupina), QString::fromLatin1(skupina).replace(QLatin1Char('_'), QLatin1Char('-')),
                            Qt::CaseInsensitive);
        // A standard group has no suffix on VUL and suffix "1" on VELD.
        r.Skupina(kod, kSkupiny + QStringLiteral("/standardni/skladkaOdpKapacita"),
                  vul ? QString() : QStringLiteral("1"));
    }
    // Other-waste capacities always carry the code OST and suffix O.
    if (MaPotomkyCesta(K, kOstatni))
        r.Skupina(QStringLiteral("OST"), kOstatni, QStringLiteral("O"));
    r.Cislo(QStringLiteral("FINREZ"), QStringLiteral("SKA_FINREZ"), QStringLiteral("sekce4/stavFinancniRezervy"));

    // All parameters are filled; the single insert runs here.
    q.ExecQuery();
    // CommitRetaining commits the row but keeps the transaction open for the steps that follow.
    ImportDatabase->DefaultTransaction()->CommitRetaining();
    return true;
}

bool TDS2012_skl::JeImportniProgram()
{
    // Compares the running executable's base name with the main program's name, ignoring case and
    // extension.
    return QFileInfo(QCoreApplication::applicationFilePath())
               .completeBaseName()
               .compare(QLatin1String(DS2012Agent::kHlavniProgram), Qt::CaseInsensitive) == 0;
}

void TDS2012_skl::UlozVypisZUctu()
{
    IXMLNode* K = Koren();
    const QString nazev = TextCesty(K, kVypis + QStringLiteral("/fileName"));
    const QString data = TextCesty(K, kVypis + QStringLiteral("/data"));
    // Nothing is offered without both a name and data, or when the main import program is running.
    if (nazev.isEmpty() || data.isEmpty() || JeImportniProgram())
        return;
    // Only a plain file name is offered, never a path the report names.
    const QString nabidka = SafeFileName(nazev.trimmed());
    // After the name has been read, the file name element in the bound document is emptied.
    ZapisCestu(K, kVypis + QStringLiteral("/fileName"), QString());
    // Base64 gives three bytes for four characters; the cap is checked before decoding.
    if (qint64(data.size()) / 4 * 3 > THlaseni::MaxVlozenySoubor()) {
        ShowWarning(QStringLiteral("Přiložený soubor %1 je příliš velký, nelze ho uložit.").arg(nabidka));
        return;
    }
    const QByteArray bajty = Base64ToRawString(data.toLatin1());
    const QString cil =
        FileDialogService().GetSaveFileName(nullptr, QStringLiteral("Uložit soubor s bankovním výpisem"), nabidka, QString());
    // Cancelling the dialog saves nothing and raises no error.
    if (cil.isEmpty())
        return;
    // The bytes as they are, the whole file or none; the import itself stays stored.
    QSaveFile soubor(cil);
    // A failed write is only a warning; the landfill row is already committed.
    if (!soubor.open(QIODevice::WriteOnly) || soubor.write(bajty) != bajty.size() || !soubor.commit())
        ShowWarning(QStringLiteral("Soubor %1 nelze uložit: %2").arg(cil, soubor.errorString()));
}

// ---- Export ---------------------------------------------------------------------------

bool TDS2012_skl::NactiFormularZDb(const TSubjekt& T)
{
    // Clears the member first, so a subject without a row leaves no values from an earlier export.
    Skladka.Clear();
    return NactiSkladkuZDb(T, Skladka);
}

bool TDS2012_skl::NactiSkladkuZDb(const TSubjekt& T, TDS2012Skladka& L)
{
    TFIBQuery q;
    q.SetDatabase(FDb);
    q.SetTransaction(FDb->DefaultTransaction());
    // Only the row with the lowest order number is exported.
    q.SetSQL(QStringLiteral("select first 1 *\r\nfrom zarskladka\r\nwhere id_sub = :pIdSub\r\norder by poradcis"));
    q.ParamByName(QStringLiteral("pIdSub")).SetAsInt64(T.uIdSub);
    q.ExecQuery();
    const auto pole = [&q](const char* pNazev) { return q.FieldByName(QString::fromLatin1(pNazev)); };
    // No row, or a row with a NULL subject id, gives false, which ends the export without a
    // message.
    if (q.Eof() || pole("ID_SUB").IsNull())
        return false;
    L.idSub = pole("ID_SUB").AsInt64();
    L.poradCis = pole("PORADCIS").AsInt64();
    // A NULL owner id becomes 0 and then goes through the database lookup.
    const qint64 idMajitele = pole("ID_SUBMAJ").IsNull() ? 0 : pole("ID_SUBMAJ").AsInt64();
    // An owner that is the subject itself is copied instead of loaded again.
    if (idMajitele == T.uIdSub) {
        L.majitel = T;
    } else {
        L.majitel.Clear();
        L.majitel.uIdSub = idMajitele;
        if (!p_NactiSubjekt(FDb, L.majitel))
            throw Exception(QStringLiteral("Nebyl nalezen majitel skládky s ID=%1!").arg(idMajitele));
    }
    const auto text = [&](const char* pNazev) { return pole(pNazev).IsNull() ? QString() : pole(pNazev).AsString(); };
    L.mistoObec = text("OBEC");
    L.mistoZuj = text("NUTS5");
    L.kodSkladky = text("KOD_SKLADKA");
    L.identifikacniKodSkladky = text("KOD_IDENT");
    L.rokPredpokladanehoZahajeniProvozu = text("ROKZAHAJ");
    L.ukonceniProvozu = text("ROKUKONC");
    L.mistniNazevSkladky = text("MISTNAZEV");
    L.plynJeOdcerpavan = !pole("PLYNCERP").IsNull() && pole("PLYNCERP").AsInt64() == 1;
    const QString vyuziti = text("PLYNVYUZ").trimmed();
    // A stored way of use becomes the free text, and the listed value becomes JINY; export writes
    // both into their elements.
    if (!vyuziti.isEmpty()) {
        L.plynJeVyuzivanPopis = vyuziti;
        L.plynJeVyuzivanPopisJiny = QStringLiteral("JINY");
    }
    const auto datum = [&](const char* pNazev, QString& pText) {
        // A NULL column passes an invalid date to DateToXmlText.
        DateToXmlText(pole(pNazev).IsNull() ? QDate() : pole(pNazev).AsDateTime().date(), pText);
    };
    datum("REKUKONC", L.rekultivaceTerminUkonceni);
    datum("DATZNOVU", L.uzavrenaOpetovneZahajeni);
    SqlVarToXmlText(pole("FINREZ"), QString(), 0, L.financniRezerva);

    // A capacity as a whole number, the fraction cut off.
    const auto kapacita = [&](const QString& pNazev) {
        const TFIBXSQLVAR v = q.FieldByName(pNazev);
        // The fraction is cut off toward zero, so 1234.9 gives "1234" and -0.5 gives "0"; NULL
        // gives empty text.
        return v.IsNull() ? QString() : QString::number(qint64(std::trunc(v.AsDouble())));
    };
    const auto skupina = [&](TDS2012SkladkaSkupina& pSkupina, const QString& pKod, const QString& pPripona) {
        pSkupina.kodSkupiny = pKod;
        pSkupina.provozovanaKapacitaM3 = kapacita(QStringLiteral("KAPPROJ") + pPripona);
        pSkupina.volnaKapacitaM3 = kapacita(QStringLiteral("KAPVOLN") + pPripona);
        pSkupina.planovanaKapacitaM3 = kapacita(QStringLiteral("KAPPLAN") + pPripona);
    };
    if (!pole("SKUPVICE").IsNull() && pole("SKUPVICE").AsInt64() == 1) {
        // The standard code is cleared so export takes the multi-group branch.
        L.skupinaStandard.kodSkupiny.clear();
        TDS2012SkladkaSkupina* skupiny[3] = {&L.skupinaSIO, &L.skupinaSOO, &L.skupinaSNO};
        for (int g = 0; g < 3; ++g) {
            const QString kod = QLatin1String(kViceskupinove[g].kod);
            // The last column that names the group counts.
            QString pripona;
            // SKUPOZN1 to SKUPOZN3 are compared with the group code, ignoring case; for example,
            // if SKUPOZN1 and SKUPOZN3 both say "S-IO", suffix 3 is used.
            for (const char* n : {"1", "2", "3"})
                if (text((QStringLiteral("SKUPOZN") + QLatin1String(n)).toLatin1().constData())
                        .compare(kod, Qt::CaseInsensitive) == 0)
                    pripona = QLatin1String(n);
            // A group named in no column keeps its cleared code, which export writes as "neni"; a
            // found group is exported with an underscore, such as "S_IO".
            if (!pripona.isEmpty())
                skupina(*skupiny[g], QString(kod).replace(QLatin1Char('-'), QLatin1Char('_')), pripona);
        }
        // The other-waste group is read only when SKUPOZNO names it.
        const QString ostatni = text("SKUPOZNO");
        if (!ostatni.isEmpty())
            skupina(L.skupinaOstatni, ostatni, QStringLiteral("O"));
        else
            L.skupinaOstatni.kodSkupiny.clear();
    } else if (!text("SKUPOZN").trimmed().isEmpty()) {
        // A single group's hyphens become underscores, so "S-OO" is exported as "S_OO"; its
        // capacity columns have no suffix.
        QString kod = text("SKUPOZN");
        for (const char* s : {"S-IO", "S-OO", "S-NO"})
            kod.replace(QLatin1String(s), QString::fromLatin1(s).replace(QLatin1Char('-'), QLatin1Char('_')),
                        Qt::CaseInsensitive);
        skupina(L.skupinaStandard, kod, QString());
    } else {
        // With no group code at all, the landfill is exported as other waste under code OST with
        // the O columns.
        skupina(L.skupinaStandard, QStringLiteral("OST"), QStringLiteral("O"));
    }
    q.Close();
    return true;
}

void TDS2012_skl::ExportovatSekceFormulare(const TSubjekt& T)
{
    // Each section is announced and then written; section 3 uses the landfill loaded by
    // NactiFormularZDb.
    OznamExportSekce(2);
    ExportovatSekci2(T);
    OznamExportSekce(3);
    ExportovatSekci3(Skladka);
    OznamExportSekce(4);
    ExportovatSekci4(T);
}

void TDS2012_skl::ExportovatSekci2(const TSubjekt&)
{
    // The municipality name is optional, and empty text leaves the element out; the iczuj is
    // always written.
    if (!Skladka.mistoObec.isEmpty())
        ZapisCestu(Koren(), QStringLiteral("sekce2/mistoUmisteniSkladky/obec"), Skladka.mistoObec);
    ZapisCestu(Koren(), QStringLiteral("sekce2/mistoUmisteniSkladky/iczuj"), Skladka.mistoZuj);
}

void TDS2012_skl::ExportovatSekci3(const TDS2012Skladka& L)
{
    // The owner's IČO is padded to eight digits, as in section 1.
    ZapisCestu(Koren(), QStringLiteral("sekce3/majitel/majitel/ic"),
               PadLeft(QLatin1Char('0'), QString::number(L.majitel.uICO), 8));
    // The owner's CZ-NACE comes from its economic-activity code.
    ZapisCestu(Koren(), QStringLiteral("sekce3/majitelOstatni/cznace"), L.majitel.uKodOkec);
}

void TDS2012_skl::ExportovatSekci4(const TSubjekt&)
{
    IXMLNode* K = Koren();
    const TDS2012Skladka& L = Skladka;
    const auto zapis = [K](const QString& pCesta, const QString& pText) { ZapisCestu(K, pCesta, pText); };
    // Required values go through GetPovinnyUdaj with no default.
    const auto povinny = [&](const QString& pCesta, const QString& pHodnota, const QString& pPopis) {
        QString text;
        GetPovinnyUdaj(pHodnota, pPopis, QString(), text);
        zapis(pCesta, text);
    };
    zapis(QStringLiteral("sekce4/kodSkladky"), L.kodSkladky);
    // Each choice below writes either its value or the element that says the value is absent,
    // never both.
    if (!L.identifikacniKodSkladky.isEmpty())
        zapis(QStringLiteral("sekce4/identifikacniKodSkladky"), L.identifikacniKodSkladky);
    povinny(QStringLiteral("sekce4/rokPredpokladanehoZahajeniProvozu"), L.rokPredpokladanehoZahajeniProvozu,
            QStringLiteral("rok předpokládaného zahájení provozu"));
    if (!L.ukonceniProvozu.isEmpty())
        zapis(QStringLiteral("sekce4/ukonceniProvozu/rokPredpokladanehoUkonceniProvozu"), L.ukonceniProvozu);
    else
        ZalozCestu(K, QStringLiteral("sekce4/ukonceniProvozu/bezOmezeni"));
    povinny(QStringLiteral("sekce4/mistniNazevSkladky"), L.mistniNazevSkladky, QStringLiteral("místní název skládky"));

    // Gas that is drawn off with a stated use writes the listed value and the free text; drawn off
    // without a use writes neniVyuzivan, and not drawn off writes neniOdcerpavan.
    if (L.plynJeOdcerpavan && !L.plynJeVyuzivanPopis.isEmpty()) {
        const QString V = kPlyn + QStringLiteral("/jeOdcerpavan/jeVyuzivan/");
        // The listed element gets the value held in the Jiny field, and the free-text element gets
        // the description, as loaded by NactiSkladkuZDb.
        zapis(V + QStringLiteral("skladkovyPlynZpusobVyuzivanVyberVycet"), L.plynJeVyuzivanPopisJiny);
        zapis(V + QStringLiteral("skladkovyPlynZpusobVyuzivanJiny"), L.plynJeVyuzivanPopis);
    } else if (L.plynJeOdcerpavan) {
        ZalozCestu(K, kPlyn + QStringLiteral("/jeOdcerpavan/neniVyuzivan"));
    } else {
        ZalozCestu(K, kPlyn + QStringLiteral("/neniOdcerpavan"));
    }
    if (!L.rekultivaceTerminUkonceni.isEmpty())
        zapis(QStringLiteral("sekce4/rekultivace/probihaRekultivace/predpokladanyTerminUkonceni"),
              L.rekultivaceTerminUkonceni);
    else
        ZalozCestu(K, QStringLiteral("sekce4/rekultivace/neprobihaRekultivace"));
    if (!L.uzavrenaOpetovneZahajeni.isEmpty())
        zapis(QStringLiteral("sekce4/skladkaDocasneUzavrena/skladkaJeDocasneUzavrena/predpokladaneOpetovneZahajeni"),
              L.uzavrenaOpetovneZahajeni);
    else
        ZalozCestu(K, QStringLiteral("sekce4/skladkaDocasneUzavrena/skladkaNeniDocasneUzavrena"));

    const auto kapacity = [&](const QString& pCesta, const TDS2012SkladkaSkupina& pSkupina) {
        zapis(pCesta + QStringLiteral("/provozovanaKapacitaM3"), pSkupina.provozovanaKapacitaM3);
        zapis(pCesta + QStringLiteral("/volnaKapacitaM3"), pSkupina.volnaKapacitaM3);
        zapis(pCesta + QStringLiteral("/planovanaKapacitaM3"), pSkupina.planovanaKapacitaM3);
    };
    // A standard code means a single-group landfill; an empty one means multi-group.
    if (!L.skupinaStandard.kodSkupiny.isEmpty()) {
        if (L.skupinaStandard.kodSkupiny != QLatin1String("OST")) {
            zapis(kSkupiny + QStringLiteral("/standardni/skladkaStandardniVyberVycet"), L.skupinaStandard.kodSkupiny);
            kapacity(kSkupiny + QStringLiteral("/standardni/skladkaOdpKapacita"), L.skupinaStandard);
        } else {
            // Code OST writes only the other-waste capacities and no standard choice.
            kapacity(kOstatni, L.skupinaStandard);
        }
    } else {
        const TDS2012SkladkaSkupina* skupiny[3] = {&L.skupinaSIO, &L.skupinaSOO, &L.skupinaSNO};
        for (int g = 0; g < 3; ++g) {
            const QString cesta = kViceskupinova + QLatin1Char('/') + QLatin1String(kViceskupinove[g].prvek);
            // Each multi-group group writes its capacities when named, or its "neni" element
            // otherwise.
            if (!skupiny[g]->kodSkupiny.isEmpty())
                kapacity(cesta + QStringLiteral("/je/kapacita"), *skupiny[g]);
            else
                ZalozCestu(K, cesta + QStringLiteral("/neni"));
        }
        if (!L.skupinaOstatni.kodSkupiny.isEmpty())
            kapacity(kOstatni, L.skupinaOstatni);
    }
    // The financial reserve is optional; empty text leaves the element out.
    if (!L.financniRezerva.isEmpty())
        zapis(QStringLiteral("sekce4/stavFinancniRezervy"), L.financniRezerva);

    // The bank statement, which the form requires.
    const QString nedodano = QStringLiteral("Nebyly dodány potřebné údaje a není tedy možné exportovat řádné hlášení!");
    // Any answer other than Yes throws, and the frame's ExportData shows this as a warning and
    // writes no file.
    if (ShowQuestion(QStringLiteral("Přejete si přiložit výpis z bankovního účtu?\r\n\r\nDle datového standardu MŽP je "
                                    "tento výpis pro skládku povinný. Bez výpisu z bankovního účtu nelze hlášení "
                                    "vytvořit."))
        != MessageBoxResults::IDYES)
        throw Exception(nedodano);
    const QString soubor = FileDialogService().GetOpenFileName(QApplication::activeWindow(),
                                                               QStringLiteral("Vyberte soubor s bankovním výpisem"),
                                                               QString(), QString());
    // Cancelling the file choice also stops the export.
    if (soubor.isEmpty())
        throw Exception(nedodano);
    // Only the plain file name is stored, not its folder.
    zapis(kVypis + QStringLiteral("/fileName"), QFileInfo(soubor).fileName());
    zapis(kVypis + QStringLiteral("/data"), SouborDoBase64(soubor));
}

QString TDS2012_skl::SouborDoBase64(const QString& pSoubor)
{
    // Embedded files share one cap, in both directions.
    if (QFileInfo(pSoubor).size() > THlaseni::MaxVlozenySoubor())
        throw Exception(QStringLiteral("Soubor %1 je příliš velký, nelze ho přiložit.").arg(QFileInfo(pSoubor).fileName()));
    // The cap is checked on the file's size on disk before anything is read; import checks the
    // same cap after decoding.
    return QString::fromLatin1(FileToBase64(pSoubor));
}

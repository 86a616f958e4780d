// The DS2012 module's database road shown on the examples of examples/ds2012: a fresh
// embedded database of the family's own kind in the user's private temporary folder, its code
// lists filled, the production report imported (subjects, partners, waste rows, sludge
// analysis, municipal-waste codes, the landfill with its attachment) and the vehicle report
// (lists 2 to 5), what was stored printed, and both reports exported again into named files
// of the output folder; the viewer shows the production one (./run.sh ds2012). Messages the
// module would show in a box are printed.
//
//   ds2012_demo [OUTPUT FOLDER [EXAMPLES FOLDER]]
#include "core/db/DAdata.h"
#include "ds2012/db/FamilyDatabase.h"
#include "ds2012/module/uDS2012_av.h"
#include "ds2012/module/uDS2012_prod.h"
#include "platform/system/TempFolder.h"
#include "platform/ui/MessageService.h"
#include "tests/support/ds2012/Ds2012HostExport.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace {

// Boxes on the console: the run never waits for a person.
class KonzoleZprav : public IMessageService
{
public:
    int MessageBox(const QString& text, const QString& caption, int flags) override
    {
        std::fprintf(stderr, "[%s] %s\n", qPrintable(caption), qPrintable(text));
        return DefaultMessageBoxResult(flags);
    }
};

const char* const kLogin = "DEMO";

// The rows of a statement, one line each (columns joined by " | ").
void Vypis(TFIBDatabase* pDb, const char* pNadpis, const char* pSql, const TDASqlParams& pParametry = {})
{
    std::printf("\n%s\n", pNadpis);
    TDASqlQry dotaz(pDb, QString::fromUtf8(pSql), pDb->DefaultTransaction(), pParametry);
    TFIBQuery* q = dotaz.Qry();
    for (; !q->Eof(); q->Next()) {
        QStringList sloupce;
        for (int i = 0; i < q->FieldCount(); ++i)
            sloupce << (q->Fields(i).IsNull() ? QStringLiteral("-") : q->Fields(i).AsString());
        std::printf("  %s\n", qPrintable(sloupce.join(QStringLiteral(" | "))));
    }
}

// The production report: imported, what was stored printed, exported into pVystup.
bool Produkce(TFIBDatabase* pDb, const QString& pSoubor, const QString& pVystup)
{
    std::printf("Import hlášení o produkci: %s\n", qPrintable(pSoubor));
    TDS2012::GetHlaseniType(pSoubor);
    const int rok = TDS2012::RokHlaseni();
    TDS2012_prod import(pSoubor, pDb, QString::fromLatin1(kLogin),
                        [](const QString& krok) { std::printf("  %s\n", qPrintable(krok)); });
    if (!import.ImportData(pDb, JePovolenyOdpad))
        return false;
    const qint64 ohlasovatel = import.IdSubVDatabazi(1);

    Vypis(pDb, "Subjekty (ID_SUB | sídlo | typ | IČO | provozovna | název | ZÚJ):",
          "select ID_SUB, ID_SUBSID, TYPSUB, ICO, KOD_PRO, NAZEV1, NUTS5 from SUBJEKT order by ID_SUB");
    Vypis(pDb, "Odpady (kód | kategorie | nakládání | partner | +t | -t):",
          "select KOD_ODP, KTG, KOD_NAKL, ID_SUBP, MN_PLUS, MN_MINUS from ODPEVI order by ID_ODPEVI");
    Vypis(pDb, "Kaly ČOV (rok | kód | typ subjektu | sušina | pH | Cd | enterokoky | příloha):",
          "select ROK, KOD_ODP, TYPSUBJEKTU, SUSINA, PH, CD, ENTEROKOK_MAX, PRILOHA from HLAS_COV");
    Vypis(pDb, "Zapojení do systému obce (ID_SUB | kód):",
          "select ID_SUB, KOD_ODP from SUB_ODP_KOMUNAL order by KOD_ODP");
    Vypis(pDb, "Skládka (rok | označení | volná kapacita m3 | t | rezerva | poplatky | příloha | bajtů):",
          "select ROK, JS_OZNACENI, JS_VK_M3, JS_VK_T, FIN_REZERVA, ZAPLACENE_POPLATKY, PRILOHA_NAZEV_SOUBORU, "
          "octet_length(PRILOHA) from SKLADKA_TAB1");
    Vypis(pDb, "Údaje hlášení (ID_SUB | sekce | název | hodnota):",
          "select ID_SUB, SEKCE, NAZEV, HODNOTA from SUB_PARAMS order by ID_SUB, SEKCE, NAZEV");

    const QString cil = QDir(pVystup).filePath(QStringLiteral("F_ODP_PROD_%1_export.xml").arg(rok));
    TDS2012_prod vystup(cil, pDb, QString::fromLatin1(kLogin));
    if (!vystup.ExportData(ohlasovatel, osAktualneNastaveny, rok, PripravaOdpaduHostitele()))
        return false;
    std::printf("\nExport hlášení o produkci: %s (%lld bajtů)\n", qPrintable(vystup.ExportovanySoubor()),
                static_cast<long long>(QFileInfo(vystup.ExportovanySoubor()).size()));
    return true;
}

// The vehicle report: imported with its lists 4 and 5 (as the family's vehicle product
// does), what was stored printed, exported with the list totals the import stored.
bool Vozidla(TFIBDatabase* pDb, const QString& pSoubor, const QString& pVystup)
{
    std::printf("\nImport hlášení o zpracování autovraků: %s\n", qPrintable(pSoubor));
    TDS2012::GetHlaseniType(pSoubor);
    const int rok = TDS2012::RokHlaseni();
    TDS2012_av import(pSoubor, pDb, QString::fromLatin1(kLogin), TVrakyList4Udaje(), TVrakyList5Udaje(),
                      [](const QString& krok) { std::printf("  %s\n", qPrintable(krok)); });
    import.SetTypProduktu(4);
    if (!import.ImportData(pDb, JePovolenyOdpad))
        return false;
    const qint64 ohlasovatel = import.IdSubVDatabazi(1);
    const TDASqlParams id{{QStringLiteral("ID"), ohlasovatel}};
    Vypis(pDb, "Odpady zpracovatele (kód | kategorie | nakládání | partner | +t | -t | kusů | značka):",
          "select KOD_ODP, KTG, KOD_NAKL, ID_SUBP, MN_PLUS, MN_MINUS, MN_KUS, VRAK_ZNACKA from ODPEVI "
          "where ID_SUB = :ID order by ID_ODPEVI",
          id);
    Vypis(pDb, "List 4 (uložené hodnoty):", "select * from VRAK_LIST4_IMPORT where ID_SUB = :ID", id);
    Vypis(pDb, "List 5 (uložené hodnoty):", "select * from VRAK_LIST5_IMPORT where ID_SUB = :ID", id);

    TVrakyList4Udaje list4;
    TVrakyList5Udaje list5;
    TDS2012_av::UdajeListuZImportu(pDb, ohlasovatel, rok, list4, list5);
    const QString cil = QDir(pVystup).filePath(QStringLiteral("F_ODP_PROD_AV_%1_export.xml").arg(rok));
    TDS2012_av vystup(cil, pDb, QString::fromLatin1(kLogin), list4, list5);
    if (!vystup.ExportData(ohlasovatel, osAktualneNastaveny, rok, PripravaOdpaduHostitele()))
        return false;
    std::printf("\nExport hlášení o zpracování autovraků: %s (%lld bajtů)\n", qPrintable(vystup.ExportovanySoubor()),
                static_cast<long long>(QFileInfo(vystup.ExportovanySoubor()).size()));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    KonzoleZprav zpravy;
    SetMessageService(&zpravy);
    const QStringList argumenty = app.arguments();
    try {
        const QString pracovni = QDir(UserTempFolder()).filePath(QStringLiteral("ds2012_demo"));
        QDir(pracovni).removeRecursively();
        QDir().mkpath(pracovni);
        const QString vystup = argumenty.size() > 1 ? QDir(argumenty[1]).absolutePath() : pracovni;
        QDir().mkpath(vystup);
        const QDir priklady(argumenty.size() > 2 ? argumenty[2] : QString::fromUtf8(DS2012_DEMO_PRIKLADY));

        const QString soubor = QDir(pracovni).filePath(QStringLiteral("vul_demo.fdb"));
        std::printf("Nová databáze: %s\n", qPrintable(soubor));
        auto db = CreateFamilyDatabase(soubor, TFamilyDbKind::Vul);
        FillCodeLists(db.get());
        Ds2012TestHost host(db.get(), QString::fromLatin1(kLogin), QStringLiteral("KAV"));

        const bool ok = Produkce(db.get(), priklady.filePath(QStringLiteral("F_ODP_PROD_2021.xml")), vystup) &&
                        Vozidla(db.get(), priklady.filePath(QStringLiteral("F_ODP_PROD_AV_2021.xml")), vystup);
        SetMessageService(nullptr);
        return ok ? 0 : 1;
    } catch (const Exception& e) {
        std::fprintf(stderr, "Chyba: %s\n", qPrintable(e.Message()));
        SetMessageService(nullptr);
        return 1;
    }
}

// The 2021 reader: version, dispatch of form codes, the messages for files it cannot show,
// and the ownership of the tables it attaches.
#include "tests/years/2021/report/Rok2021.h"

#include "core/reader/CteckaRegistry.h"
#include "core/reader/uCteckaHlaseni.h"
#include "platform/base/Exception.h"
#include "platform/dataset/DataSet.h"
#include "platform/report/DBDataset.h"
#include "platform/report/Report.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ShellService.h"
#include "years/2021/report/uCteckaHlaseni2021.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// The reader with its working copy set, as the reader base's preparation leaves it.
class TCtecka2021Test : public TCteckaHlaseni2021
{
public:
    explicit TCtecka2021Test(const QString& pSoubor)
        : TCteckaHlaseni2021(pSoubor, QString(), frmtPdf)
    {
        // FFileTmp is the file p_ShowFileHandler reads. Here it is the given path itself, with PDF
        // as the format and no second path.
        FFileTmp = pSoubor;
    }
};

TEST(Ctecka2021, ReportsItsVersionFromTheStart)
{
    TCteckaHlaseni2021 ctecka(QStringLiteral("x.xml"), QString(), frmtPdf);
    // The version comes from the constructor alone: no file is read before p_GetMzpVerze.
    EXPECT_EQ(ctecka.p_GetMzpVerze(), DS2021);
}

TEST(Ctecka2021, FileOf2022IsShownWithThe2021Report)
{
    TSoubory soubory;
    QFile fixture(Fixture2021(QStringLiteral("F_ODP_ZARIZENI.xml")));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    QString xml = QString::fromUtf8(fixture.readAll());
    // Only the version attribute changes. The 2022 file is still dispatched by its root and shown
    // with the 2021 template.
    xml.replace(QStringLiteral("version=\"2021\""), QStringLiteral("version=\"2022\""));
    TCtecka2021Test ctecka(soubory.Zapis(QStringLiteral("z2022.xml"), xml));
    TfrxReport* report = nullptr;
    ctecka.p_ShowFileHandler(report);
    ASSERT_NE(report, nullptr);
    // The shown report is the module's own repZarizeni object, prepared in place.
    EXPECT_EQ(report, ctecka.FReporty2021()->Report(QStringLiteral("repZarizeni")));
    EXPECT_TRUE(report->Prepared());
    EXPECT_EQ(report->PreparedPages().Count(), 5);
    // The report data keeps the version the file states, "2022", not the reader's.
    EXPECT_EQ(ctecka.FHlaseni2021()->Verze(), QStringLiteral("2022"));
}

TEST(Ctecka2021, UnknownRootShowsOneErrorAndNoReport)
{
    RecordingMessageService zpravy;
    RecordingMessageService::Scope scope(zpravy);
    TSoubory soubory;
    // F_NECO matches no 2021 form, so dispatch ends before any report data is made.
    TCtecka2021Test ctecka(soubory.Zapis(QStringLiteral("x.xml"), HlaseniXml(QStringLiteral("F_NECO"), QString())));
    TfrxReport* report = nullptr;
    ctecka.p_ShowFileHandler(report);
    EXPECT_EQ(report, nullptr);
    EXPECT_EQ(ctecka.FHlaseni2021(), nullptr);
    // Exactly one message: an unknown root must not also raise or show a second error.
    ASSERT_EQ(zpravy.calls.size(), 1u);
    EXPECT_EQ(zpravy.calls[0].text, QStringLiteral("Soubor neodpovídá žádnému typu hlášení DS 2021!"));
    EXPECT_EQ(zpravy.calls[0].caption, QStringLiteral("Chyba!"));
}

TEST(Ctecka2021, KnownFormWithoutReportRaises)
{
    TSoubory soubory;
    // Both roots are known forms with no 2021 report. Unlike an unknown root, they raise an
    // exception instead of showing a message.
    for (const char* koren : {"F_ODPRZ_VOZ", "F_ODP_DO"}) {
        TCtecka2021Test ctecka(soubory.Zapis(QStringLiteral("x.xml"),
                                             HlaseniXml(QString::fromLatin1(koren), QStringLiteral("<sekce1/>"))));
        TfrxReport* report = nullptr;
        try {
            ctecka.p_ShowFileHandler(report);
            // Reached only if p_ShowFileHandler returned without throwing.
            ADD_FAILURE() << koren << " was shown";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Tento typ hlášení za rok 2021 nelze zobrazit.")) << koren;
        }
        EXPECT_EQ(report, nullptr);
        // The report module exists even though nothing could be shown, so it was created before
        // the form was rejected.
        EXPECT_NE(ctecka.FReporty2021(), nullptr);
    }
}

// Without sections 3 and 3b the one placeholder table stays on both facility components;
// the module frees it once. Replaced tables are freed as they are replaced.
TEST(Ctecka2021, AttachedTablesAreFreedOnce)
{
    TSoubory soubory;
    {
        // The reader is held by unique_ptr so that it and its module can be destroyed inside the
        // block while the placeholder table is attached twice.
        auto ctecka = std::make_unique<TCtecka2021Test>(soubory.Zapis(
            QStringLiteral("z.xml"), HlaseniXml(QStringLiteral("F_ODP_ZARIZENI"), QStringLiteral("<sekce1/>"))));
        TfrxReport* report = nullptr;
        ctecka->p_ShowFileHandler(report);
        TdmReporty2021* modul = ctecka->FReporty2021();
        ASSERT_NE(modul->Dataset(QStringLiteral("frxSetZarizeniOdpady"))->DataSet(), nullptr);
        // Both facility components hold the same placeholder object.
        EXPECT_EQ(modul->Dataset(QStringLiteral("frxSetZarizeniOdpady"))->DataSet(), modul->Dataset(QStringLiteral("frxSetZarizeniNakladani"))->DataSet());
        // Destroying the reader also destroys its module, which frees the shared placeholder; the
        // test only finishes if that teardown completes.
        ctecka.reset();
    }
    {
        // Both sections: each list replaced twice, the placeholder once.
        auto z = Zobraz(Fixture2021(QStringLiteral("F_ODP_ZARIZENI.xml")));
        // QPointer becomes null when its object is deleted, so it shows whether the module freed
        // each table.
        QPointer<TDataSet> odpady = z->Modul->Dataset(QStringLiteral("frxSetZarizeniOdpady"))->DataSet();
        QPointer<TDataSet> nakladani = z->Modul->Dataset(QStringLiteral("frxSetZarizeniNakladani"))->DataSet();
        ASSERT_NE(odpady.data(), nakladani.data());
        // Resetting the module alone must free both tables.
        z->Modul.reset();
        EXPECT_TRUE(odpady.isNull());
        EXPECT_TRUE(nakladani.isNull());
    }
}

} // namespace

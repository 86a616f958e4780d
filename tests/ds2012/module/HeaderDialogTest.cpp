// The report header dialog: the boxes filled from production and vehicle reports, and the
// dialog's behaviour (closing rule, seat copy, note reminder).
#include "ReportXml.h"

#include "controls/AComboBox.h"
#include "controls/AEdit.h"
#include "controls/ABitBtn.h"
#include "ds2012/module/fXmlHlavicka2012_prod.h"
#include "ds2012/module/uDS2012_av.h"
#include "ds2012/module/uDS2012_prod.h"
#include "platform/ui/MessageService.h"

#include <QApplication>
#include <QGroupBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Writes a report built from pParts under pRoot through ReportFiles, which keeps the file for the
// caller. The root picks the reader: exactly "F_ODP_PROD" gives the production reader, any other
// root the vehicle reader. The dialog from NaplnXmlHlavicku is handed to the caller, and the
// reader is destroyed on return.
std::unique_ptr<TfrmXmlHlavicka2012> Hlavicka(const char* pRoot, const ReportParts& p, ReportFiles& files)
{
    const QString path = files.Write("h.xml", ReportXml(pRoot, p));
    std::unique_ptr<TDS2012> modul;
    if (QByteArray(pRoot) == "F_ODP_PROD")
        modul = std::make_unique<TDS2012_prod>(path, nullptr, QString());
    else
        modul = std::make_unique<TDS2012_av>(path, nullptr, QString(), TVrakyList4Udaje(), TVrakyList5Udaje());
    EXPECT_TRUE(modul->Import2Object());
    return std::unique_ptr<TfrmXmlHlavicka2012>(modul->NaplnXmlHlavicku());
}

TEST(HeaderDialog, FilledBoxes)
{
    struct Case
    {
        const char* nazev;
        std::function<void(ReportParts&)> uprav;
        // Pointers to members of THlavickaDialog, applied to the dialog with .* below. This
        // compiles only while the dialog type is THlavickaDialog or derives from it. Only the
        // boxes listed in a case are checked.
        std::vector<std::pair<TAEdit* THlavickaDialog::*, QString>> boxes;
        QString typ;
    };
    // Each case changes the default ReportParts and lists what the boxes should then show. The
    // foreign case shows IC as "00000000" and the establishment name as the seat name. The
    // natural-person IC 123 is padded to 00000123. In the last case, non-numeric codes, a psc
    // holding only an element, and a date written 10.2.2017 each leave their box empty.
    const Case cases[] = {
        {"regular",
         [](ReportParts&) {},
         {{&THlavickaDialog::edtOznaceni, "řádné"},
          {&THlavickaDialog::edtEvidencniCislo, ""},
          {&THlavickaDialog::edtRok, "2016"},
          {&THlavickaDialog::edtOrpKod, "6107"},
          {&THlavickaDialog::edtOrpNazev, "Žďár"},
          {&THlavickaDialog::edtDatum, "10.02.2017"},
          {&THlavickaDialog::edtIc, "25478963"},
          {&THlavickaDialog::edtZeme, ""},
          {&THlavickaDialog::edtNazevSidla, "Firma a.s."},
          {&THlavickaDialog::edtNazevProvozovny, "Výrobna"},
          {&THlavickaDialog::edtJmeno, "Marie"},
          {&THlavickaDialog::edtTelefonPredvolba, "+420"},
          {&THlavickaDialog::edtTelefon, "566521770"},
          {&THlavickaDialog::edtEmail, "m@x.cz"},
          {&THlavickaDialog::edtSidloUlice, "Náměstí"},
          {&THlavickaDialog::edtSidloObec, "Velké Meziříčí"},
          {&THlavickaDialog::edtSidloZuj, "596973"},
          {&THlavickaDialog::edtSidloCp, "79"},
          {&THlavickaDialog::edtSidloPsc, "59401"},
          {&THlavickaDialog::edtProvozovnaObec, "Křoví"},
          {&THlavickaDialog::edtProvozovnaZuj, "585521"},
          {&THlavickaDialog::edtProvoz, ""}},
         "PRAVNICKA_OSOBA"},
        {"supplementary",
         [](ReportParts& p) {
             p.radneDoplnene = "<radneDoplneneHlaseni><doplnene><evidencniCislo>2021/123</evidencniCislo>"
                               "</doplnene></radneDoplneneHlaseni>";
             p.provozovna = "<icz><icz>CZA12345</icz></icz>";
             p.poznamka = "<poznamka>Viz příloha</poznamka>";
         },
         {{&THlavickaDialog::edtOznaceni, "doplněné"},
          {&THlavickaDialog::edtEvidencniCislo, "2021/123"},
          {&THlavickaDialog::edtProvoz, "CZA12345"},
          {&THlavickaDialog::edtPoznamka, "Viz příloha"}},
         "PRAVNICKA_OSOBA"},
        {"foreign",
         [](ReportParts& p) {
             p.spolecnost = "<zahranicniOsoba><kodZeme>DE</kodZeme><nazev>Müller GmbH</nazev></zahranicniOsoba>";
             p.provozovna = "<icp>1006543219</icp>";
         },
         {{&THlavickaDialog::edtIc, "00000000"},
          {&THlavickaDialog::edtZeme, "DE"},
          {&THlavickaDialog::edtNazevSidla, "Výrobna"},
          {&THlavickaDialog::edtProvoz, "1006543219"}},
         "SUBJEKT_BEZ_IC"},
        {"natural person",
         [](ReportParts& p) {
             p.spolecnost = "<fyzickaOsobaPodnikajici><nazev>Jan Malý</nazev><ic>123</ic></fyzickaOsobaPodnikajici>";
         },
         {{&THlavickaDialog::edtIc, "00000123"}, {&THlavickaDialog::edtNazevSidla, "Jan Malý"}},
         "FYZICKA_OSOBA_PODNIKAJICI"},
        {"missing numbers and a bad date",
         [](ReportParts& p) {
             p.rok.clear();
             p.overovatel = "<overovatel><orpSop><orpSopText>Žďár</orpSopText></orpSop></overovatel>";
             p.sidloAdresa = "<zujNazev>Velké Meziříčí</zujNazev><psc><x/></psc>";
             p.provozovnaAdresa = "<zujKod>x</zujKod>";
             p.vyplnil = "<datumVyplneni>10.2.2017</datumVyplneni>";
         },
         {{&THlavickaDialog::edtRok, ""},
          {&THlavickaDialog::edtOrpKod, ""},
          {&THlavickaDialog::edtOrpNazev, "Žďár"},
          {&THlavickaDialog::edtSidloZuj, ""},
          {&THlavickaDialog::edtSidloPsc, ""},
          {&THlavickaDialog::edtSidloObec, "Velké Meziříčí"},
          {&THlavickaDialog::edtProvozovnaZuj, ""},
          {&THlavickaDialog::edtDatum, ""}},
         "PRAVNICKA_OSOBA"},
    };
    // Every case runs under both roots. Only the report code and description differ between them,
    // and the version box reads "2016" for both.
    for (const char* root : {"F_ODP_PROD", "F_ODP_PROD_AV"}) {
        for (const Case& c : cases) {
            ReportParts p;
            c.uprav(p);
            ReportFiles files;
            auto f = Hlavicka(root, p, files);
            ASSERT_TRUE(f) << root << " " << c.nazev;
            EXPECT_EQ(f->edtKodHlaseni->text(), root);
            EXPECT_EQ(f->edtPopisHlaseni->text(), QByteArray(root) == "F_ODP_PROD" ? QString("produkce odpadů")
                                                                                  : QString("zpracování autovraků"));
            EXPECT_EQ(f->edtVerze->text(), "2016");
            for (const auto& [box, text] : c.boxes)
                EXPECT_EQ(((*f).*box)->text(), text) << root << " " << c.nazev << " " << text.toStdString();
            // The subject-type combo holds exactly one entry, the type chosen from the company
            // element, e.g. SUBJEKT_BEZ_IC for a foreign company.
            ASSERT_EQ(f->cmbTypSubjektu->count(), 1);
            EXPECT_EQ(f->cmbTypSubjektu->currentText(), c.typ) << root << " " << c.nazev;
        }
    }
}

TEST(HeaderDialog, ClosingRule)
{
    TfrmXmlHlavicka2012_prod f(nullptr);
    ASSERT_TRUE(f.btnOpravit);
    EXPECT_FALSE(f.btnOpravit->isVisibleTo(&f));
    int dotazy = 0;
    bool povolit = false;
    // Records each call so the table can check how often closing was asked, and what the hook was
    // allowed to decide.
    f.OnValidate = [&](QObject* sender, bool& canClose) {
        EXPECT_EQ(sender, &f);
        ++dotazy;
        canClose = povolit;
    };
    struct Case
    {
        int result;
        bool povolit;
        bool zavreno;
        int dotazy;
    } cases[] = {{mrOk, false, false, 1}, {mrOk, true, true, 1}, {mrCancel, false, true, 0},
                 {mrRetry, true, false, 0}};
    for (const Case& c : cases) {
        // Shown again before each done, so the visibility check reflects only that call.
        f.show();
        dotazy = 0;
        povolit = c.povolit;
        f.done(c.result);
        EXPECT_EQ(!f.isVisible(), c.zavreno) << c.result;
        EXPECT_EQ(dotazy, c.dotazy) << c.result;
    }
    f.show();
    // Escape closes the dialog with mrCancel as its result.
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), mrCancel);

    // With no hook set, mrRetry closes the dialog.
    f.OnValidate = nullptr;
    f.show();
    f.done(mrRetry);
    EXPECT_FALSE(f.isVisible());
}

TEST(HeaderDialog, SeatCopiedFromEstablishment)
{
    TfrmXmlHlavicka2012_prod f(nullptr);
    // With this flag set, the seat address mirrors the establishment address and is read-only.
    f.OhlasovatelJeSidlo = true;
    f.show();
    // Focus-out events are delivered only within the active window, and the copy is made when the
    // establishment field loses focus.
    QApplication::setActiveWindow(&f);
    EXPECT_TRUE(f.edtSidloUlice->ReadOnly());
    EXPECT_FALSE(f.edtProvozovnaUlice->ReadOnly());
    f.edtProvozovnaUlice->setFocus();
    f.edtProvozovnaUlice->setText("Nová");
    f.edtProvozovnaZuj->setText("585521");
    f.edtProvozovnaCo->setFocus();
    EXPECT_EQ(f.edtSidloUlice->text(), "Nová");
    EXPECT_EQ(f.edtSidloZuj->text(), "585521");
    f.close();

    // A second dialog with the flag left at its default keeps the seat editable and uncopied.
    TfrmXmlHlavicka2012_prod g(nullptr);
    g.show();
    g.edtProvozovnaUlice->setFocus();
    g.edtProvozovnaUlice->setText("Jiná");
    g.edtProvozovnaCo->setFocus();
    EXPECT_EQ(g.edtSidloUlice->text(), "");
    EXPECT_FALSE(g.edtSidloUlice->ReadOnly());
}

TEST(HeaderDialog, EnterMovesToTheNextField)
{
    TfrmXmlHlavicka2012_prod f(nullptr);
    f.show();
    QApplication::setActiveWindow(&f);
    f.edtJmeno->setFocus();
    QTest::keyClick(f.edtJmeno, Qt::Key_Return);
    // Lets the focus change posted by Enter take effect before it is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.edtPrijmeni->hasFocus());
    EXPECT_TRUE(f.isVisible()); // Enter did not press the default button
}

TEST(HeaderDialog, NoteReminderAtMostOncePerRun)
{
    RecordingMessageService boxes;
    RecordingMessageService::Scope scope(boxes);
    // Resets the shared once-per-run flag first, so the result does not depend on which tests ran
    // before.
    TfrmXmlHlavicka2012_prod::ObnovUpozorneniNaPoznamku();
    auto ukaz = [](const QString& poznamka) {
        TfrmXmlHlavicka2012_prod f(nullptr);
        f.edtPoznamka->setText(poznamka);
        f.show();
        QCoreApplication::processEvents();
        f.close();
    };
    ukaz("Viz příloha");
    ukaz("Znovu");
    // Two dialogs with notes produce a single reminder box.
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, "Prosím, zkontrolujte Poznámku k hlášení.");
    EXPECT_EQ(boxes.calls[0].caption, "Upozornění");

    TfrmXmlHlavicka2012_prod::ObnovUpozorneniNaPoznamku();
    ukaz("   ");
    ukaz("Poznámka");
    // After a second reset, neither a whitespace-only note nor a later dialog with a note adds a
    // box.
    EXPECT_EQ(boxes.calls.size(), 1u);
}

TEST(HeaderDialog, Layout)
{
    TfrmXmlHlavicka2012_prod f(nullptr);
    EXPECT_EQ(f.windowTitle(), "Informace z el. hlášení o odpadech");
    EXPECT_EQ(f.size(), QSize(794, 572));
    const std::pair<QGroupBox*, QRect> groups[] = {{f.grpInformace, QRect(8, 8, 778, 201)},
                                                   {f.grpOhlasovatel, QRect(8, 216, 491, 199)},
                                                   {f.grpHlaseniVyplnil, QRect(512, 215, 274, 200)},
                                                   {f.grpAdresaSidla, QRect(8, 421, 385, 109)},
                                                   {f.grpAdresaProvozovny, QRect(401, 421, 385, 109)}};
    for (const auto& [group, rect] : groups) {
        EXPECT_EQ(group->geometry(), rect) << group->title().toStdString();
        // Every direct child widget must lie inside its group's own rectangle, so no field is
        // clipped.
        for (QWidget* child : group->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(group->rect().contains(child->geometry())) << group->title().toStdString();
    }
    EXPECT_TRUE(f.edtVerze->ReadOnly());
    EXPECT_FALSE(f.edtPoznamka->ReadOnly());
    EXPECT_FALSE(f.edtSidloUlice->ReadOnly());
    EXPECT_EQ(f.edtSidloPsc->maxLength(), 5);
    EXPECT_EQ(f.edtProvozovnaZuj->maxLength(), 6);
    EXPECT_EQ(f.btnPokracovat->text(), "Pokračovat");
    // It is the default button, yet the Enter test shows Enter moves between fields instead of
    // pressing it.
    EXPECT_TRUE(f.btnPokracovat->isDefault());
    EXPECT_EQ(f.btnClose->text(), "Zpět");
}

} // namespace

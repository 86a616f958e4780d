// Grabs the DS2012 module's dialogs, filled with sample values, into PNG files of a folder,
// so that their layout can be looked at against the intended rectangles.
#include "controls/AComboBox.h"
#include "controls/AEdit.h"
#include "controls/dVulImgList.h"
#include "ds2012/module/fResFilt.h"
#include "ds2012/module/fResView.h"
#include "ds2012/module/fXmlHlavicka2012_prod.h"
#include "ds2012/module/fXmlObalka2011AS.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <cstdio>

namespace {

// Accepts any THlavickaDialog, so the same sample values fill both header dialogs and the
// envelope.
void Vypln(THlavickaDialog& f)
{
    f.edtVerze->setText("2016");
    f.edtOrpKod->setText("6107");
    f.edtOrpNazev->setText("Žďár nad Sázavou");
    f.edtKodHlaseni->setText("F_ODP_PROD");
    f.edtPopisHlaseni->setText("produkce odpadů");
    f.edtRok->setText("2016");
    f.edtDatum->setText("10.2.2017");
    f.edtOznaceni->setText("doplněné");
    f.edtEvidencniCislo->setText("2021/123");
    f.edtPoznamka->setText("Viz příloha");
    f.SetTypySubjektu({"PRAVNICKA_OSOBA"});
    f.edtIc->setText("25478963");
    f.edtProvoz->setText("CZJ00327");
    f.edtZeme->setText("");
    f.edtNazevSidla->setText("Odpady Žďár s.r.o.");
    f.edtNazevProvozovny->setText("Autovrakoviště Velké Meziříčí");
    f.edtJmeno->setText("Marie");
    f.edtPrijmeni->setText("Nováčková");
    f.edtTelefonPredvolba->setText("+420");
    f.edtTelefon->setText("566521770");
    f.edtEmail->setText("ucetni@pekarna-krovi.cz");
    // The seat and the establishment address are filled by the same steps, each from its own six
    // edits.
    for (auto [ulice, cp, co, obec, psc, zuj] :
         {std::tuple{f.edtSidloUlice, f.edtSidloCp, f.edtSidloCo, f.edtSidloObec, f.edtSidloPsc, f.edtSidloZuj},
          std::tuple{f.edtProvozovnaUlice, f.edtProvozovnaCp, f.edtProvozovnaCo, f.edtProvozovnaObec,
                     f.edtProvozovnaPsc, f.edtProvozovnaZuj}}) {
        // Only the street edit is checked. A dialog without it for one of the two addresses skips
        // that whole block.
        if (!ulice)
            continue;
        ulice->setText("Průmyslová");
        cp->setText("2188");
        co->setText("12a");
        obec->setText("Žďár nad Sázavou");
        psc->setText("59101");
        zuj->setText("595209");
    }
}

// Shows the widget and processes pending events so that layout and painting are finished before
// grab renders it. The file format follows the name's .png ending. Hiding it afterwards leaves
// only the next dialog on screen.
void Uloz(QWidget& w, const QDir& dir, const char* name)
{
    w.show();
    QApplication::processEvents();
    const QString path = dir.filePath(QString::fromLatin1(name));
    w.grab().save(path);
    std::printf("%s (%d x %d)\n", qPrintable(path), w.width(), w.height());
    w.hide();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    CreateImageLists();
    // The output folder is the first argument, or the current directory when none is given. It is
    // not created here.
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    TfrmXmlHlavicka2012_prod prod(nullptr);
    Vypln(prod);
    Uloz(prod, dir, "hlavicka2012_prod.png");
    TfrmXmlHlavicka2012 zaklad(nullptr);
    Vypln(zaklad);
    Uloz(zaklad, dir, "hlavicka2012.png");
    TfrmXmlObalka2011AS obalka(nullptr);
    Vypln(obalka);
    // The envelope has an extra RES field beyond the shared header fields, filled separately after
    // Vypln.
    obalka.edtRes->setText("RES 2011");
    Uloz(obalka, dir, "obalka2011as.png");
    TfrmRFiltr filtr(nullptr);
    filtr.edtNazev->setText("pekárna");
    filtr.lblResPro->setText("Vytříděním se výrazně urychlí práce s databází RES.");
    Uloz(filtr, dir, "res_filtr.png");
    // The result view is grabbed as constructed, with no values filled in.
    TfrmRView view(nullptr);
    Uloz(view, dir, "res_view.png");
    return 0;
}

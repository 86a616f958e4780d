/*
 * Shows the header of a 2011 report envelope in the shared header dialog, set up with the first
 * subject type, the RES version and the seat address. TXmlObalka2011AS::NaplnFormular checks that
 * it got this form, fills the subject-type list, then copies every envelope value into the edits.
 * showEvent then resolves the ORP name from the filled ORP code through an optional callback, just
 * before the window appears. GetPopisHlaseni turns a report or form code into its description.
 */
#include "ds2012/module/fXmlObalka2011AS.h"

#include "controls/AComboBox.h"
#include "controls/AEdit.h"
#include "controls/FormatSettings.h"
#include "platform/xml/XmlErrors.h"

namespace {
THlavickaVolby VolbyObalky()
{
    THlavickaVolby volby;
    volby.TypSubjektu = THlavickaVolby::tsPrvni;
    volby.VerzeRes = true;
    volby.AdresaSidla = true;
    return volby;
}
} // namespace

TfrmXmlObalka2011AS::TfrmXmlObalka2011AS(QWidget* pOwner)
    : THlavickaDialog(pOwner, QStringLiteral("Informace z XML obálky el. hlášení o odpadech"), VolbyObalky())
{
}

QString TfrmXmlObalka2011AS::GetPopisHlaseni(const QString& pKodHlaseni)
{
    struct Radek
    {
        const char* kod;
        const char* formular;
        const char* popis;
    };
    static const Radek radky[] = {
        {"ODP-20-383-2001", "F_ODP_PROD",
         "Roční hlášení o produkci a nakládání s odpady dle přílohy 20 vyhlášky 383/2001 Sb."},
        {"ODP-08-352-2005", "F_ODP_PROD_EL",
         "Roční hlášení o produkci a nakládání s elektroodpady dle přílohy 8 vyhlášky 352/2005 Sb."},
        {"ODP-04-352-2008", "F_ODP_PROD_AV",
         "Roční hlášení o produkci a nakládání s autovraky dle přílohy 4 vyhlášky 352/2008 Sb."},
        {"ODP-22-383-2001", "F_ODP_ZAR", "Popis zařízení dle přílohy 22 vyhlášky 383/2001 Sb."},
        {"ODP-23-383-2001", "F_ODP_SKL", "Popis skládky dle přílohy 23 vyhlášky 383/2001 Sb."},
        {"ODP-24-383-2001", nullptr, "Popis skladu dle přílohy 24 vyhlášky 383/2001 Sb."},
        {"ODP-27-383-2001", "F_ODP_DO", "Popis dopravců dle přílohy 27 vyhlášky 383/2001 Sb."},
    };
    // The match is exact and case-sensitive, on either the report code or the form code. For
    // example, "ODP-23-383-2001" and "F_ODP_SKL" give the same landfill text. ODP-24-383-2001 has
    // no form code, so only its report code matches.
    for (const Radek& r : radky)
        if (pKodHlaseni == QLatin1String(r.kod) || (r.formular && pKodHlaseni == QLatin1String(r.formular)))
            return QString::fromUtf8(r.popis);
    return QString();
}

void TfrmXmlObalka2011AS::showEvent(QShowEvent* pEvent)
{
    // Without a callback, the ORP name edit keeps its text. Running before the base showEvent puts
    // the name in place before the window is drawn, so edtOrpKod must already be filled.
    if (OnGetOrpNazev) {
        QString nazev;
        OnGetOrpNazev(this, edtOrpKod->text(), nazev);
        edtOrpNazev->setText(nazev);
    }
    THlavickaDialog::showEvent(pEvent);
}

void TXmlObalka2011AS::NaplnFormular(QWidget* pForm)
{
    auto* form = qobject_cast<TfrmXmlObalka2011AS*>(pForm);
    // A null pointer or another form type fails the cast and raises EIntfCastError.
    if (!form)
        throw EIntfCastError(QStringLiteral("Invalid class typecast"));
    // The list of subject types is filled before NaplnFormularObalky, so the envelope's subject
    // type can be matched against its items.
    form->SetTypySubjektu(TypySubjektu2011AS());
    NaplnFormularObalky(form, FObalka);
}

void TXmlObalka2011AS::NaplnFormularObalky(TfrmXmlObalka2011AS* pFormObalky,
                                           const TXmlObalka2011AS_Hlavicka& pDataObalka)
{
    TfrmXmlObalka2011AS* f = pFormObalky;
    const TXmlObalka2011AS_Hlavicka& h = pDataObalka;
    const TXmlObalka2011AS_Odesilatel& o = h.Odesilatel;
    f->edtVerze->setText(h.Verze);
    f->edtOrpKod->setText(h.Orp);
    f->edtKodHlaseni->setText(o.KodHlaseni);
    f->edtPopisHlaseni->setText(TfrmXmlObalka2011AS::GetPopisHlaseni(o.KodHlaseni));
    // The year is written as a number, so a year of 0 shows as "0".
    f->edtRok->setText(QString::number(o.Rok));
    // An invalid date leaves the edit empty instead of showing a formatted invalid value.
    f->edtDatum->setText(h.Datum.isValid() ? DateToStr(h.Datum) : QString());
    f->edtRes->setText(h.Res);
    // An empty corrected-report number marks the report as "řádné"; any number marks it
    // "doplněné".
    f->edtOznaceni->setText(h.EvidencniCisloOpravnehoHlaseni.isEmpty() ? QStringLiteral("řádné")
                                                                        : QStringLiteral("doplněné"));
    f->edtEvidencniCislo->setText(h.EvidencniCisloOpravnehoHlaseni);
    f->edtPoznamka->setText(o.Poznamka);
    // The first item equal to the envelope's subject type, ignoring case, is selected. With no
    // match, index -1 leaves the list with no selection.
    int typ = -1;
    for (int i = 0; i < f->cmbTypSubjektu->count(); ++i)
        if (f->cmbTypSubjektu->itemText(i).compare(o.TypSubjektu, Qt::CaseInsensitive) == 0) {
            typ = i;
            break;
        }
    f->cmbTypSubjektu->setCurrentIndex(typ);
    f->edtIc->setText(o.Ico);
    f->edtZeme->setText(o.KodZeme);
    f->edtProvoz->setText(o.Provoz);
    f->edtNazevSidla->setText(o.Sidlo.Nazev);
    f->edtNazevProvozovny->setText(o.Provozovna.Nazev);
    f->edtJmeno->setText(h.Jmeno);
    f->edtPrijmeni->setText(h.Prijmeni);
    f->edtTelefonPredvolba->setText(h.TelefonPredvolba);
    f->edtTelefon->setText(h.Telefon);
    f->edtEmail->setText(h.Email);
    // One helper fills both address groups from the same subject fields; Misto goes into the
    // municipality edit.
    auto adresa = [](const TXmlObalka2011AS_Subjekt& s, TAEdit* pUlice, TAEdit* pObec, TAEdit* pZuj, TAEdit* pCp,
                     TAEdit* pCo, TAEdit* pPsc) {
        pUlice->setText(s.Ulice);
        pObec->setText(s.Misto);
        pZuj->setText(s.Zuj);
        pCp->setText(s.CisloPopisne);
        pCo->setText(s.CisloOrientacni);
        pPsc->setText(s.Psc);
    };
    adresa(o.Sidlo, f->edtSidloUlice, f->edtSidloObec, f->edtSidloZuj, f->edtSidloCp, f->edtSidloCo, f->edtSidloPsc);
    adresa(o.Provozovna, f->edtProvozovnaUlice, f->edtProvozovnaObec, f->edtProvozovnaZuj, f->edtProvozovnaCp,
           f->edtProvozovnaCo, f->edtProvozovnaPsc);
}

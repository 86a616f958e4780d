/*
 * Tests the link message box. BuildLinkText turns a message into a plain form and a form tagged
 * with HTML anchors. ShowAndClose queues a zero-delay timer before the blocking show call, so the
 * inspection runs inside the box's own modal loop and then closes it with a key. The tests cover
 * each kind of box (title, icon, buttons, sizes), escaping of markup, links opened through a
 * recording shell service and the "don't show again" choice stored per user in a test database.
 * The link test puts back the previous box service once the box is closed.
 */
#include "core/db/DAdata.h"
#include "core/ui/fDABoxLink.h"
#include "controls/ACheckBox.h"
#include "controls/ABitBtn.h"
#include "controls/AImage.h"
#include "platform/ui/ShellService.h"
#include "tests/core/db/CoreDbSchema.h"
#include "tests/support/ds2012/Ds2012TestHost.h"
#include "tests/support/firebird/TestDatabase.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>

namespace {

TEST(BoxLinkText, LinksAsTheBoxFindsThem)
{
    struct Case
    {
        const char* text;
        const char* plain;
        const char* tagged;
    };
    // Each case holds the input, the plain text and the tagged text. A trailing period after a
    // mail address stays in the link, which gets a mailto: prefix. "url|label|" shows only the
    // label. A missing closing bar drops the bar and keeps the address as the label. A bare www
    // address gets no scheme added.
    const Case cases[] = {
        {"Viz www.firma.cz, děkujeme", "Viz www.firma.cz, děkujeme",
         "Viz <a href=\"www.firma.cz\">www.firma.cz</a>, děkujeme"},
        {"Pište na info@firma.cz.", "Pište na info@firma.cz.",
         "Pište na <a href=\"mailto:info@firma.cz.\">info@firma.cz.</a>"},
        {"Kontakt:info@firma.cz", "Kontakt:info@firma.cz", "Kontakt:<a href=\"mailto:info@firma.cz\">info@firma.cz</a>"},
        {"info@firma.cz je adresa", "info@firma.cz je adresa", "<a href=\"mailto:info@firma.cz\">info@firma.cz</a> je adresa"},
        {"Adresa:\r\ninfo@firma.cz", "Adresa:\r\ninfo@firma.cz", "Adresa:\r\n<a href=\"mailto:info@firma.cz\">info@firma.cz</a>"},
        {"Stáhněte https://Firma.cz/Verze|novou verzi| zde", "Stáhněte novou verzi zde",
         "Stáhněte <a href=\"https://Firma.cz/Verze\">novou verzi</a> zde"},
        {"Odkaz http://x.cz|bez konce", "Odkaz http://x.czbez konce", "Odkaz <a href=\"http://x.cz\">http://x.cz</a>bez konce"},
        {"HTTP://A.CZ\r\nWWW.B.CZ", "HTTP://A.CZ\r\nWWW.B.CZ",
         "<a href=\"HTTP://A.CZ\">HTTP://A.CZ</a>\r\n<a href=\"WWW.B.CZ\">WWW.B.CZ</a>"},
        {"Bez odkazu", "Bez odkazu", "Bez odkazu"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        // The outputs start non-empty, so the empty case proves that both are overwritten rather
        // than left alone.
        QString plain = QStringLiteral("x"), tagged = QStringLiteral("y");
        TfrmDABoxLink::BuildLinkText(QString::fromUtf8(c.text), plain, tagged);
        EXPECT_EQ(plain, QString::fromUtf8(c.plain)) << c.text;
        EXPECT_EQ(tagged, QString::fromUtf8(c.tagged)) << c.text;
    }
}

// Runs pInspect on the box once it shows, then closes it with pKey.
int ShowAndClose(const std::function<int()>& pShow, const std::function<void(TfrmDABoxLink*)>& pInspect,
                 int pKey = Qt::Key_Escape)
{
    bool seen = false;
    // The timer fires only once the show call has entered the modal loop, so the active modal
    // widget is the box. If no box became modal, the lambda does nothing.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<TfrmDABoxLink*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen = true;
        pInspect(box);
        QKeyEvent key(QEvent::KeyPress, pKey, Qt::NoModifier);
        // The key press is sent straight to the box; Escape is used unless another key is given.
        QApplication::sendEvent(box, &key);
    });
    const int result = pShow();
    // Either the box appeared or the call returned 3, which is what a suppressed box returns in
    // the last test.
    EXPECT_TRUE(seen || result == 3);
    return result;
}

TEST(BoxLink, KindsSizesAndEscape)
{
    QString lines;
    // Twenty lines with the last break chopped give a label height of 273 and a box height of 383,
    // against 26 and 140 for the one-line question below.
    for (int i = 0; i < 20; ++i)
        lines += QStringLiteral("Řádek %1\r\n").arg(i);
    lines.chop(2);
    // ShowBox with true as its second argument gives the information box: icon 0, a centred OK
    // button and no check box. Escape returns 1.
    int result = ShowAndClose([&] { return TfrmDABoxLink::ShowBox(lines, true, false, false, false, {}); },
                              [](TfrmDABoxLink* box) {
                                  EXPECT_EQ(box->windowTitle(), QStringLiteral("Informace"));
                                  EXPECT_EQ(box->lblText->height(), 273);
                                  EXPECT_EQ(box->height(), 383);
                                  EXPECT_EQ(box->imgIcon->ImageIndex(), 0);
                                  EXPECT_FALSE(box->chkPristeNe->isVisible());
                                  // The OK button is centred: its x is half of the width left
                                  // beside it.
                                  EXPECT_EQ(box->btnOK->x(), (box->width() - box->btnOK->width()) / 2);
                              });
    EXPECT_EQ(result, 1);
    result = ShowAndClose([] { return TfrmDABoxLink::QuestYesNo(QStringLiteral("Pokračovat?")); },
                          [](TfrmDABoxLink* box) {
                              EXPECT_EQ(box->windowTitle(), QStringLiteral("Dotaz"));
                              EXPECT_EQ(box->lblText->height(), 26);
                              EXPECT_EQ(box->height(), 140);
                              // A question hides OK, shows yes and no and uses icon 3.
                              EXPECT_FALSE(box->btnOK->isVisible());
                              EXPECT_TRUE(box->btnAno->isVisible() && box->btnNe->isVisible());
                              EXPECT_EQ(box->imgIcon->ImageIndex(), 3);
                          });
    EXPECT_EQ(result, 6);  // Escape on a question answers yes
    ShowAndClose([] { TfrmDABoxLink::Error(QStringLiteral("<b>není</b> značka")); return 1; },
                 [](TfrmDABoxLink* box) {
                     EXPECT_EQ(box->windowTitle(), QStringLiteral("Chyba"));
                     EXPECT_EQ(box->imgIcon->ImageIndex(), 2);
                     // Markup in an error message arrives as entities, so the tags show literally
                     // instead of formatting the text.
                     EXPECT_EQ(box->lblText->text(), QStringLiteral("&lt;b&gt;není&lt;/b&gt; značka"));
                 });
}

TEST(BoxLink, LinksOpenWithTheShellAndHelpersUseTheBox)
{
    // The recording shell keeps what would have been opened, so nothing is started.
    RecordingShellService shell;
    RecordingShellService::Scope shellScope(shell);
    // SetBoxLink returns the service it replaces, which is restored once the box has closed.
    IBoxLink* previous = SetBoxLink(&BoxLinkService());
    ShowAndClose([] { return ShowWarning(QStringLiteral("Viz www.firma.cz"), true); },
                 [](TfrmDABoxLink* box) {
                     EXPECT_EQ(box->windowTitle(), QStringLiteral("Upozornění"));
                     EXPECT_EQ(box->lblText->text(), QStringLiteral("Viz <a href=\"www.firma.cz\">www.firma.cz</a>"));
                     // Emitting linkActivated acts as a click on the link. The shell must receive
                     // the href exactly as written, with no scheme added.
                     emit box->lblText->linkActivated(QStringLiteral("www.firma.cz"));
                 });
    SetBoxLink(previous);
    EXPECT_EQ(shell.calls, std::vector<QString>{QStringLiteral("www.firma.cz")});
}

TEST(BoxLink, DoNotShowAgainIsStoredForTheUserOfTheFamilyDatabase)
{
    // without a host the check box shows, but nothing is stored or read
    ShowAndClose([] { TfrmDABoxLink::Warn(QStringLiteral("Tip dne"), QStringLiteral("TIP")); return 1; },
                 [](TfrmDABoxLink* box) {
                     EXPECT_TRUE(box->chkPristeNe->isVisible());
                     // Without a host there is nowhere to store the tick, so the same key still
                     // shows its box once a host exists below.
                     box->chkPristeNe->setChecked(true);
                 });

    TestDatabase db(QString::fromUtf8(kCoreDbSchema), QStringLiteral("vul.fdb"));
    // The user name holds an apostrophe, so the query below doubles it and matches the name in
    // upper case.
    Ds2012TestHost host(db.Database(), QStringLiteral("O'Neil"), QStringLiteral("VUL"));
    EXPECT_EQ(ShowAndClose([] { return TfrmDABoxLink::ShowBox(QStringLiteral("Tip dne"), false, true, false, false,
                                                               QStringLiteral("TIP")); },
                           [](TfrmDABoxLink* box) { box->chkPristeNe->setChecked(true); }),
              1);
    // The choice lands in VUL$PARAMS under section OBECNE, with the key as NAZEV and 1 in VALUE_B.
    EXPECT_EQ(DA_SqlGetString(QStringLiteral("select VALUE_B from VUL$PARAMS where UZIV = 'O''NEIL' and SEKCE = 'OBECNE'"
                                             " and NAZEV = 'TIP'"),
                              db.Database()),
              QStringLiteral("1"));
    // now it stays hidden
    EXPECT_EQ(TfrmDABoxLink::ShowBox(QStringLiteral("Tip dne"), false, true, false, false, QStringLiteral("TIP")), 3);
    // another setting whose stored kind is unknown reads as not set: the box shows
    DA_SqlExec(QStringLiteral("insert into VUL$PARAMS (UZIV, KOD_PROG, SEKCE, NAZEV, DATATYP, VALUE_B)"
                              " values ('O''NEIL', 'VUL', 'OBECNE', 'JINY', 'X', 1)"),
               db.Database());
    // The hand-inserted row has DATATYP 'X', which reads as not set, so the box appears and Escape
    // gives 1.
    EXPECT_EQ(ShowAndClose([] { return TfrmDABoxLink::ShowBox(QStringLiteral("Jiný tip"), false, true, false, false,
                                                               QStringLiteral("JINY")); },
                           [](TfrmDABoxLink*) {}),
              1);
}

} // namespace

// The windows of the road laid out in the application's font at its default and at one and
// a half times its size: every visible label, button and check box gets at least the size
// it asks for, lies inside its window, and no two visible texts overlap. The windows are
// never smaller than their classic sizes.
#include "app/UpdThread.h"
#include "app/fDSUpdInfo.h"
#include "app/fMain.h"
#include "controls/ASpeedButton.h"
#include "core/ui/fDAWait.h"
#include "core/ui/fPrubehPripravyDat.h"
#include "platform/ui/MessageService.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A label counts only while it shows text, but every button (check boxes included, being
// QAbstractButton) and every line edit counts even when empty. An empty label may therefore share
// space with other texts without failing the overlap check.
bool IsTextWidget(const QWidget* w)
{
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return !label->text().isEmpty();
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w);
}

// Maps the widget's own top-left corner through all its parents into window coordinates and keeps
// the widget's size, so widgets in different containers can be compared. For example, a label at
// (5,5) inside a frame at (10,20) gives a rectangle starting at (15,25).
QRect PlaceIn(const QWidget* window, const QWidget* w)
{
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

// Describes a widget for a failure message.
std::string Name(const QWidget* w)
{
    const auto* label = qobject_cast<const QLabel*>(w);
    const auto* button = qobject_cast<const QAbstractButton*>(w);
    // Only labels and buttons contribute text; a line edit or other widget shows an empty pair of
    // quotes. The text is cut to 40 characters so that long status lines keep the failure message
    // short.
    const QString text = label ? label->text() : button ? button->text() : QString();
    return (w->objectName() + QStringLiteral(" \"") + text.left(40) + QLatin1Char('"')).toStdString();
}

void ExpectWholeTexts(const QWidget* window, const std::string& what)
{
    std::vector<const QWidget*> texts;
    // findChildren searches recursively by default, so widgets nested in frames and group boxes
    // are checked as well as direct children.
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        // isVisibleTo judges visibility relative to the window. A child hidden by its own flag or
        // by a hidden ancestor is skipped, whatever the state of the window itself.
        if (!w->isVisibleTo(window) || !IsTextWidget(w))
            continue;
        texts.push_back(w);
        const QRect place = PlaceIn(window, w);
        // contains() needs the whole rectangle inside the window's own rectangle, so a text cut
        // off by even one pixel at an edge fails.
        EXPECT_TRUE(window->rect().contains(place)) << what << ": " << Name(w) << " leaves the window";
        if (qobject_cast<const QLineEdit*>(w))
            continue; // an edit shows its text scrolled, whatever its width
        // The size hint follows the current application font. A control left at a fixed classic
        // size therefore passes at 1.0 but falls short at 1.5.
        const QSize hint = w->sizeHint();
        EXPECT_GE(w->width(), hint.width()) << what << ": " << Name(w);
        EXPECT_GE(w->height(), hint.height()) << what << ": " << Name(w);
    }
    // Each unordered pair is compared once because j starts after i, so n texts give n(n-1)/2
    // checks; 6 texts give 15. QRect's right edge is left+width-1, so rectangles that merely touch
    // do not count as intersecting.
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(PlaceIn(window, texts[i]).intersects(PlaceIn(window, texts[j])))
                << what << ": " << Name(texts[i]) << " overlaps " << Name(texts[j]);
}

class WindowLayout : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FOldTmp = qgetenv("TMPDIR");
        // Temporary files written by the windows under test go into the QTemporaryDir, which is
        // deleted together with the fixture.
        qputenv("TMPDIR", FTemp.path().toUtf8());
        // The main window's automatic check finds no server and stays silent.
        TUpdThread::SetUpdateServer(QStringLiteral("http://127.0.0.1:1"));
        // The application-wide font is changed by the test, so it is saved here and restored in
        // TearDown; otherwise the enlarged font would reach later tests.
        FOldFont = QApplication::font();
        // The returned earlier setting is kept so that TearDown can put it back.
        FOldOnScreen = SetWaitWindowOnScreen(true);
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse order. It first hides any wait window still shown, for example
        // when an ASSERT ended the test before its own HideWait.
        HideWait(false);
        SetWaitWindowOnScreen(FOldOnScreen);
        QApplication::setFont(FOldFont);
        TUpdThread::SetUpdateServer(QString());
        qputenv("TMPDIR", FOldTmp);
    }

    QTemporaryDir FTemp;
    QByteArray FOldTmp;
    QFont FOldFont;
    bool FOldOnScreen = false;
    // Records message boxes instead of showing them; the layout test ends by expecting that none
    // were shown.
    RecordingMessageService FMessages;
    // Must stay declared after FMessages. Members are built in declaration order, so the scope
    // gets a finished recorder, and it is destroyed first, ending before the recorder does.
    RecordingMessageService::Scope FMessagesScope{FMessages};
};

// The height is set before the labels are filled, and FitToLines runs after all texts are set, so
// the fit sees the final lines. newer=true fills five labels and the URL; false fills only the
// first. The caller owns the returned window.
TfrmDSUpdInfo* UpdateWindow(bool newer)
{
    auto* okno = new TfrmDSUpdInfo;
    if (newer) {
        // 200 and 110 are also the smallest heights the two update-window cases below require.
        okno->SetWindowHeight(200);
        okno->labText1->setText(QStringLiteral("Byla nalezena nová verze programu Tralvin Reader."));
        okno->labText2->setText(QStringLiteral("Stávající verze: \t 1.2.3.4"));
        okno->labText3->setText(QStringLiteral("Nová verze: \t 1.2.10.0 ze dne 1.2.2025"));
        okno->labText4->setText(QStringLiteral("Opravy chyb a nové tiskopisy hlášení za rok 2022"));
        okno->labUrl->setText(QStringLiteral("https://www.bremlix.cz/dareza/update/stahnout"));
    } else {
        okno->SetWindowHeight(110);
        okno->labText1->setText(QStringLiteral("Používáte aktuální verzi programu Tralvin Reader."));
    }
    okno->FitToLines();
    return okno;
}

TEST_F(WindowLayout, EveryTextIsWholeAtTwoFontSizes)
{
    struct Case
    {
        const char* name;
        // Lower bound for the window's width and height, checked at both font sizes.
        QSize smallest;
        // Builds the window; the test owns it unless it is the wait window.
        std::function<QWidget*()> make;
    };
    // Six windows, each built fresh for every font size.
    const Case cases[] = {
        {"main window", {470, 394},
         [] {
             auto* w = new TfrmMain;
             // An empty argument list, as when the program starts without command-line arguments.
             w->InitFromCommandLine({});
             return w;
         }},
        {"update window, newer version", {344, 200}, [] { return UpdateWindow(true); }},
        {"update window, current version", {344, 110}, [] { return UpdateWindow(false); }},
        {"wait window with bar and cancel button", {397, 90},
         [] { return ShowWait(QStringLiteral("Probíhá import ..."), QStringLiteral("Soubor 3 z 12"), 50, [](QObject*) {}); }},
        {"wait window with a long status", {397, 90},
         [] {
             // Unlike the first wait case, this call passes 0 and no callback; the long texts
             // check that status lines are laid out without being cut.
             return ShowWait(QStringLiteral("Probíhá vyhledávání provozoven v registru subjektů podle IČO ..."),
                             QStringLiteral("Podrobnější popis probíhání: načítají se adresy, názvy a kódy ZÚJ"), 0);
         }},
        {"progress window", {500, 65},
         [] {
             // Only the info label gets text; the window is shown through ShowNonModal below.
             auto* w = new TfrmPrubehPripravyDat;
             w->labInfo->setText(QStringLiteral("Probíhá příprava dat ..."));
             return w;
         }},
    };
    // The original font is captured once, so each scale multiplies the original size and not the
    // previous pass. For example, 9 pt gives 9 and then 13.5, never 20.25.
    const QFont normal = QApplication::font();
    for (const double scale : {1.0, 1.5}) {
        QFont font = normal;
        font.setPointSizeF(normal.pointSizeF() * scale);
        QApplication::setFont(font);
        for (const Case& c : cases) {
            // std::to_string prints six decimals, so a label reads like "main window at 13.500000
            // pt".
            const std::string what = std::string(c.name) + " at " + std::to_string(font.pointSizeF()) + " pt";
            QWidget* window = c.make();
            // A wait window is not deleted here; HideWait closes it. Every other window is deleted
            // at the end of the iteration, even when an ASSERT below returns early.
            std::unique_ptr<QWidget> owned(window == CurrentWait() ? nullptr : window);
            // The progress window is shown through its own ShowNonModal; every other window
            // through plain show().
            if (auto* progress = qobject_cast<TfrmPrubehPripravyDat*>(window))
                progress->ShowNonModal();
            else
                window->show();
            // Sizes and positions are checked only after the window is exposed, so they reflect
            // the layout actually applied on screen.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window)) << what;
            EXPECT_GE(window->width(), c.smallest.width()) << what;
            EXPECT_GE(window->height(), c.smallest.height()) << what;
            ExpectWholeTexts(window, what);

            if (auto* main = qobject_cast<TfrmMain*>(window)) {
                // The banner spans the window at the bottom.
                EXPECT_EQ(main->imgReklama->width(), main->width()) << what;
                // Comparing the pixmap's width as well shows the picture itself is scaled to the
                // window's width, not merely its label stretched.
                EXPECT_EQ(main->imgReklama->pixmap().width(), main->width()) << what;
                // Both rectangles use QRect's inclusive bottom(), so equality means the banner
                // ends exactly at the window's lower edge.
                EXPECT_EQ(PlaceIn(main, main->imgReklama).bottom(), main->rect().bottom()) << what;
                EXPECT_FALSE(main->labBremlix->text().isEmpty());
            }
            // The wait window is hidden before the next case can open another one.
            if (window == CurrentWait())
                HideWait(false);
        }
    }
    // No case at either size produced a message box. That includes the main window's update check
    // against the unreachable server.
    EXPECT_TRUE(FMessages.calls.empty());
}

// The licence sentence is one text: "Zobrazit" in italics and the agreement as its link
// in the maker's colour.
TEST_F(WindowLayout, LicenceSentenceIsOneText)
{
    TfrmMain window;
    QTextDocument sentence;
    // Parses the label's rich text so that plain text and character formats can be inspected
    // separately; toPlainText drops all markup.
    sentence.setHtml(window.labLic->text());
    EXPECT_EQ(sentence.toPlainText(),
              QStringLiteral("Stisknutím tlačítka Zobrazit potvrzujete souhlas s tímto licenčním ujednáním!"));
    QStringList italic, linked;
    // Walks the fragments of the first block only, since the sentence is expected as one
    // paragraph. A fragment is a run of equal character format, so a formatted phrase forms a
    // single fragment.
    for (QTextBlock::iterator it = sentence.begin().begin(); !it.atEnd(); ++it) {
        const QTextFragment part = it.fragment();
        if (part.charFormat().fontItalic())
            italic << part.text();
        if (part.charFormat().isAnchor()) {
            linked << part.text();
            // Checked on the anchor fragment itself, so the colour must be set on the link's text
            // and not only inherited from surrounding markup.
            EXPECT_EQ(part.charFormat().foreground().color(), QColor(0, 169, 218));
        }
    }
    // Exactly one italic fragment is allowed. A second italic run, or the word split across two
    // formats, fails.
    EXPECT_EQ(italic, QStringList{QStringLiteral("Zobrazit")});
    EXPECT_EQ(linked, QStringList{QStringLiteral("licenčním ujednáním!")});
}

} // namespace

// The shared image lists and the picture buttons built on them.
#include "controls/ABitBtn.h"
#include "controls/ASpeedButton.h"
#include "controls/dVulImgList.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A module of our own with a list and its twin, so tests need not rely on the shared one.
struct TwinLists
{
    // Builds three lists with `owner` as their parent: a 16-pixel list and its greyed twin, each
    // with three slots, and a 20-pixel list with one slot. The twin's name is the base name with
    // "dis" appended, the same pattern as the shared pair imgList16 and imgList16dis, whose
    // DisabledTwin link the first test checks. The 20-pixel list has no such partner.
    TwinLists()
    {
        base = new TImageList(QStringLiteral("imgTest"), 16, 16, 3, &owner);
        twin = new TImageList(QStringLiteral("imgTestdis"), 16, 16, 3, &owner);
        lonely = new TImageList(QStringLiteral("imgList20"), 20, 20, 1, &owner);
        QImage red(16, 16, QImage::Format_ARGB32_Premultiplied);
        red.fill(QColor(220, 0, 0));
        // Only slot 2 gets a picture. Slots 0 and 1 stay empty, which the empty-slot case in
        // IndexOutsideTheListOrNoTwin relies on.
        base->SetImage(2, red);
        // The twin's slot 2 holds what TImageList::Greyed makes of the red square, so the glyph
        // tests can tell the two halves apart by colour.
        twin->SetImage(2, TImageList::Greyed(red));
        QImage blue(20, 20, QImage::Format_ARGB32_Premultiplied);
        blue.fill(Qt::blue);
        lonely->SetImage(0, blue);
    }
    // Passed as parent to each list, so under Qt's parent rules the lists are deleted with it when
    // a test's TwinLists goes out of scope.
    QObject owner;
    TImageList* base;
    TImageList* twin;
    TImageList* lonely;
};

// True when red, green and blue are equal. Alpha is not looked at, so a half-transparent grey
// pixel also counts.
bool IsGrey(QRgb px)
{
    return qRed(px) == qGreen(px) && qGreen(px) == qBlue(px);
}

} // namespace

// CreateImageLists makes the shared module once and returns the same pointer, also stored in
// dmVulImgList, on every later call. For imgList16 the 367 slots give indices 0 to 366; the ends 0
// and 366 are empty, while 26 and 44 hold pictures in both the colour list and its twin.
TEST(SharedImageLists, UsedPicturesAreThereAndTheRestStaysEmpty)
{
    TdmVulImgList* dm = CreateImageLists();
    ASSERT_EQ(dm, dmVulImgList);
    EXPECT_EQ(CreateImageLists(), dm); // once only
    struct ListCase { TImageList* list; int size; int count; };
    const ListCase lists[] = {
        {dm->imgList16, 16, 367}, {dm->imgList16dis, 16, 367}, {dm->imgList32, 32, 133},
        {dm->imgList32dis, 32, 133}, {dm->imgList48, 48, 4}, {dm->imgList20, 20, 1},
        {dm->imgRegistrZarizeni, 16, 16},
    };
    for (const ListCase& c : lists) {
        EXPECT_EQ(c.list->Width(), c.size) << c.list->objectName().toStdString();
        EXPECT_EQ(c.list->Count(), c.count) << c.list->objectName().toStdString();
    }
    // Width and height differ for this list, so both are checked.
    EXPECT_EQ(dm->imgList33_19->Width(), 33);
    EXPECT_EQ(dm->imgList33_19->Height(), 19);

    for (int index : {26, 44}) {
        ASSERT_TRUE(dm->imgList16->HasPicture(index)) << index;
        ASSERT_TRUE(dm->imgList16dis->HasPicture(index)) << index;
        EXPECT_EQ(dm->imgList16->Image(index).size(), QSize(16, 16));
        // isGrayscale being false shows that the colour list holds colour pictures rather than
        // greyed ones.
        EXPECT_FALSE(dm->imgList16->Image(index).isGrayscale()) << index;
    }
    // All four 48-pixel slots are filled, and this list has no disabled twin.
    for (int index = 0; index < 4; ++index) {
        ASSERT_TRUE(dm->imgList48->HasPicture(index)) << index;
        EXPECT_EQ(dm->imgList48->Image(index).size(), QSize(48, 48));
    }
    // The four message-box pictures are four different pictures.
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            EXPECT_NE(dm->imgList48->Image(a), dm->imgList48->Image(b)) << a << " " << b;
    // Slots 0 and 366 are inside the list's range but empty, and slot 25 is empty in the twin.
    EXPECT_FALSE(dm->imgList16->HasPicture(0));
    EXPECT_FALSE(dm->imgList16->HasPicture(366));
    EXPECT_FALSE(dm->imgList16dis->HasPicture(25));
    EXPECT_EQ(dm->imgList16->DisabledTwin(), dm->imgList16dis);
    EXPECT_EQ(dm->imgList48->DisabledTwin(), nullptr);
}

// Compares slot 26 pixel by pixel with its twin. A fully transparent pixel must stay transparent,
// and every other pixel must become grey with a lower alpha than the original.
TEST(SharedImageLists, TwinIsTheGreyedPicture)
{
    TdmVulImgList* dm = CreateImageLists();
    const QImage open = dm->imgList16->Image(26);
    // Both pictures are converted to one format before pixel() is called, so the colour and twin
    // pixels are read alike.
    const QImage grey = dm->imgList16dis->Image(26).convertToFormat(QImage::Format_ARGB32);
    const QImage colour = open.convertToFormat(QImage::Format_ARGB32);
    int opaque = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const QRgb src = colour.pixel(x, y);
            const QRgb dst = grey.pixel(x, y);
            if (qAlpha(src) == 0) {
                EXPECT_EQ(qAlpha(dst), 0) << x << "," << y;
                continue;
            }
            ++opaque;
            EXPECT_LT(qAlpha(dst), qAlpha(src)) << x << "," << y;
            EXPECT_TRUE(IsGrey(grey.pixel(x, y) | 0xFF000000)) << x << "," << y;
        }
    }
    // More than 50 of the 256 pixels must be drawn, so the loop checked a real picture and not an
    // empty slot.
    EXPECT_GT(opaque, 50);
}

// A glyph is two frames side by side: the list's own picture and the twin's picture. For a
// 16-pixel list it is 32 by 16 and NumGlyphs is 2; pixel (3, 3) lies in the left frame and (19, 3)
// in the right one.
TEST(PictureButtons, GlyphWithTheTwinsGreyedPicture)
{
    TwinLists lists;
    TABitBtn bit;
    TASpeedButton speed;
    // The index may come before the list.
    bit.SetImageIndex(2);
    // Setting the list after the index must still build the glyph from slot 2.
    bit.SetImages(lists.base);
    speed.SetImageIndex(2);
    speed.SetImages(lists.base);
    for (const QImage* glyph : {&bit.Glyph(), &speed.Glyph()}) {
        ASSERT_EQ(glyph->size(), QSize(32, 16));
        const QImage argb = glyph->convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(QColor(argb.pixel(3, 3)), QColor(220, 0, 0));
        // 16 + 3 is the same spot in the right-hand frame, which must be the twin's grey, partly
        // transparent pixel.
        EXPECT_TRUE(IsGrey(argb.pixel(16 + 3, 3)));
        EXPECT_LT(qAlpha(argb.pixel(16 + 3, 3)), 255);
    }
    EXPECT_EQ(bit.NumGlyphs(), 2);
    EXPECT_EQ(speed.NumGlyphs(), 2);
    // The push button shows the twin's picture when disabled.
    const QImage disabled = bit.icon().pixmap(QSize(16, 16), QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_TRUE(IsGrey(disabled.pixel(3, 3)));
    // The icon in normal mode keeps the red colour picture.
    EXPECT_EQ(QColor(bit.icon().pixmap(QSize(16, 16)).toImage().pixel(3, 3)), QColor(220, 0, 0));
}

// SetImageIndex stores an index past the end of the list but builds no glyph for it, and stores a
// negative index as -1. With three slots, index 3 gives no glyph and stays 3, indices 2 and 0 give
// glyphs, and -5 becomes -1.
TEST(PictureButtons, IndexOutsideTheListOrNoTwin)
{
    TwinLists lists;
    TASpeedButton button;
    button.SetImages(lists.base);
    struct Case { int index; bool glyph; int storedIndex; };
    const Case cases[] = {{3, false, 3}, {2, true, 2}, {0, true, 0}, {-5, false, -1}};
    for (const Case& c : cases) {
        button.SetImageIndex(c.index);
        EXPECT_EQ(!button.Glyph().isNull(), c.glyph) << c.index;
        EXPECT_EQ(button.ImageIndex(), c.storedIndex) << c.index;
    }
    // An empty slot still gives a glyph of the list's size (transparent, with its twin).
    button.SetImageIndex(0);
    // Slot 0 is empty in both lists, yet the glyph is still 32 by 16, with fully transparent
    // pixels.
    EXPECT_EQ(button.Glyph().size(), QSize(32, 16));
    EXPECT_EQ(qAlpha(button.Glyph().pixel(5, 5)), 0);

    // A list without a twin: one glyph, the style greys it.
    TABitBtn bit;
    bit.SetImages(lists.lonely);
    bit.SetImageIndex(0);
    // With no twin the glyph is a single 20 by 20 frame and NumGlyphs is 1, but the icon is still
    // built.
    EXPECT_EQ(bit.NumGlyphs(), 1);
    EXPECT_EQ(bit.Glyph().size(), QSize(20, 20));
    EXPECT_FALSE(bit.icon().isNull());

    // The shared 16-pixel list: 367 is past its end, 366 its last slot.
    TdmVulImgList* dm = CreateImageLists();
    TASpeedButton shared;
    shared.SetImages(dm->imgList16);
    // 367 equals the slot count, so it is one past the last valid index and yields a null glyph.
    // 366 is the last slot: empty, but still a full two-frame glyph.
    shared.SetImageIndex(367);
    EXPECT_TRUE(shared.Glyph().isNull());
    shared.SetImageIndex(366);
    EXPECT_EQ(shared.Glyph().size(), QSize(32, 16));
    shared.SetImageIndex(44);
    // Pixel (8, 8) is the centre of the left frame, where slot 44 has a drawn pixel.
    EXPECT_GT(qAlpha(shared.Glyph().pixel(8, 8)), 0);
}

// While captions are hidden, SetCaption and an action's text go only to StoredCaption, and text()
// stays empty; showing the caption again copies the stored text back. Hiding a second time must
// not overwrite the stored caption with the empty visible text.
TEST(PictureButtons, HiddenCaptionIsRemembered)
{
    TASpeedButton button;
    EXPECT_TRUE(button.ShowCaption());
    button.SetShowCaption(false);
    button.SetCaption(QStringLiteral("Tisk"));
    EXPECT_EQ(button.text(), QString());
    EXPECT_EQ(button.StoredCaption(), QStringLiteral("Tisk"));
    button.SetShowCaption(false); // hiding twice loses nothing
    EXPECT_EQ(button.StoredCaption(), QStringLiteral("Tisk"));
    button.SetShowCaption(true);
    EXPECT_EQ(button.text(), QStringLiteral("Tisk"));

    // A caption brought by an action follows the same rule.
    QAction action(QStringLiteral("Otevřít"));
    button.SetShowCaption(false);
    button.SetAction(&action);
    EXPECT_EQ(button.text(), QString());
    EXPECT_EQ(button.StoredCaption(), QStringLiteral("Otevřít"));
    // Later changes to the action's text also update only the stored caption while it is hidden.
    action.setText(QStringLiteral("Otevřít soubor"));
    EXPECT_EQ(button.text(), QString());
    EXPECT_EQ(button.StoredCaption(), QStringLiteral("Otevřít soubor"));
    button.SetShowCaption(true);
    EXPECT_EQ(button.text(), QStringLiteral("Otevřít soubor"));
    QSignalSpy triggered(&action, &QAction::triggered);
    // The button stays linked to the action, so one click triggers it exactly once.
    button.click();
    EXPECT_EQ(triggered.count(), 1);
}

// CalcMargin is half the free width left after the glyph, the dropdown part and the caption, minus
// 4 for a raised button or 2 for a flat one, and never below 0. In a 60 by 22 button: with a menu,
// (60 - 16 - 16) / 2 - 4 = 10; flat gives 12; without a menu, (60 - 16) / 2 - 4 = 18; glyph on the
// right gives 10 + 16 = 26; glyph on top gives (22 - 16) / 2 - 4 = -1, which becomes 0.
TEST(PictureButtons, GlyphMargin)
{
    TwinLists lists;
    QMenu menu;
    TASpeedButton button;
    button.SetImages(lists.base);
    button.SetImageIndex(2);
    button.resize(60, 22);
    button.SetDropdownMenu(&menu);
    struct Case { TButtonLayout layout; bool flat; bool withMenu; int margin; };
    const Case cases[] = {
        {blGlyphLeft, false, true, (60 - 16 - 16) / 2 - 4},
        {blGlyphLeft, true, true, (60 - 16 - 16) / 2 - 2},
        {blGlyphLeft, false, false, (60 - 16) / 2 - 4},
        {blGlyphRight, false, true, (60 - 16 - 16) / 2 + 16 - 4},
        {blGlyphTop, false, true, (22 - 16) / 2 - 4 < 0 ? 0 : (22 - 16) / 2 - 4},
    };
    for (const Case& c : cases) {
        button.SetLayout(c.layout);
        button.SetFlat(c.flat);
        button.SetDropdownMenu(c.withMenu ? &menu : nullptr);
        EXPECT_EQ(button.CalcMargin(), c.margin) << c.layout << c.flat << c.withMenu;
    }
    // The loop left the layout at blGlyphTop, so the last case's clamped value still holds.
    EXPECT_EQ(button.CalcMargin(), 0); // (22 - 16) / 2 - 4 is negative
    button.SetLayout(blGlyphLeft);
    button.SetFlat(false);
    button.SetDropdownMenu(&menu);
    EXPECT_EQ(button.CalcMargin(), 10);
    // A caption narrows the margin by its width.
    button.SetCaption(QStringLiteral("Tisk"));
    // The caption's width also comes off the free room, and qMax applies the same clamping at 0.
    EXPECT_EQ(button.CalcMargin(), qMax(0, (60 - 16 - 16 - button.fontMetrics().horizontalAdvance(QStringLiteral("Tisk"))) / 2 - 4));
    // Painting stores the margin it used.
    QImage canvas(60, 22, QImage::Format_ARGB32_Premultiplied);
    // Rendering into an image runs the paint code, which records the margin it used in Margin().
    button.render(&canvas);
    EXPECT_EQ(button.Margin(), button.CalcMargin());
}

// With a dropdown menu, a press in the right-hand part opens the menu and sets Dropped instead of
// producing a click, and hiding the menu clears Dropped. At width 60, x = 10 lies in the clickable
// part and x = 52 in the menu part.
TEST(PictureButtons, RightHandPartOpensTheMenuInsteadOfClicking)
{
    QMenu menu;
    menu.addAction(QStringLiteral("Položka"));
    TASpeedButton button;
    button.resize(60, 22);
    button.SetDropdownMenu(&menu);
    QSignalSpy clicks(&button, &QAbstractButton::clicked);

    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_FALSE(menu.isVisible());

    QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(52, 10));
    EXPECT_TRUE(button.Dropped());
    EXPECT_TRUE(menu.isVisible());
    menu.hide();
    EXPECT_FALSE(button.Dropped());
    // The release after the menu closed still emits no click, so the count stays at 1.
    QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, QPoint(52, 10));
    EXPECT_EQ(clicks.count(), 1);

    // Without a menu the whole button clicks; a removed menu is forgotten.
    auto* temporary = new QMenu;
    button.SetDropdownMenu(temporary);
    // Deleting the menu must clear the button's pointer to it. After that, x = 52 is an ordinary
    // click.
    delete temporary;
    EXPECT_EQ(button.DropdownMenu(), nullptr);
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(52, 10));
    EXPECT_EQ(clicks.count(), 2);
}

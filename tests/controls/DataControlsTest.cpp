// The data-aware edit, the combo box, the image control and the check box.
#include "ControlsTestSupport.h"
#include "controls/ACheckBox.h"
#include "controls/AComboBox.h"
#include "controls/ADBEdit.h"
#include "controls/AImage.h"
#include "platform/base/Exception.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A field held in memory; a "date" field refuses text that is no date, as a dataset would.
class MemoryField : public TFieldLink
{
public:
    explicit MemoryField(QString value, bool date = false) : value(std::move(value)), date(date) {}

    QString FieldName() const override { return QStringLiteral("POLE"); }
    QString Text() const override { return value; }
    bool CanModify() const override { return modifiable; }
    // Refuses when not modifiable. Only the first successful call sets editing and reports
    // DataChanged, so a dataset entering edit state is signalled once however often Edit is
    // called.
    bool Edit() override
    {
        if (!modifiable)
            return false;
        if (!editing) {
            editing = true;
            DataChanged(); // the dataset's state changed, as a real one reports
        }
        return true;
    }
    // A date field refuses non-empty text that TryStrToDate cannot read against the fixed
    // reference date, and throws before anything changes. Empty text is always accepted.
    void SetText(const QString& text) override
    {
        QDate d;
        if (date && !text.isEmpty() && !TryStrToDate(text, d, QDate(2023, 3, 15)))
            throw Exception(QStringLiteral("'%1' není platné datum").arg(text));
        value = text;
        ++writes;
    }
    int MaxLength() const override { return 20; }

    // Simulates a change made on the dataset side; DataChanged makes the edit reload the text.
    void ChangeFromOutside(const QString& text)
    {
        value = text;
        DataChanged();
    }
    // UpdateDataRequested asks the edit to hand over its pending text, as posting a dataset would.
    void Post() { UpdateDataRequested(); }

    QString value;
    bool date;
    bool modifiable = true;
    bool editing = false;
    // Counts only accepted SetText calls, because a refused text throws before the increment; the
    // tests use it to see whether anything was posted.
    int writes = 0;
};



// An image list of `count` distinct solid pictures.
std::unique_ptr<TImageList> SolidList(int count)
{
    auto list = std::make_unique<TImageList>(QStringLiteral("imgSolid"), 16, 16, count);
    for (int i = 0; i < count; ++i) {
        QImage img(16, 16, QImage::Format_ARGB32_Premultiplied);
        // Each index gets its own colour (40*i, 255-40*i, 0). Index 3 gives (120,135,0), the
        // colour the combo-box drawing check expects.
        img.fill(QColor(40 * i, 255 - 40 * i, 0));
        list->SetImage(i, img);
    }
    return list;
}

} // namespace

TEST(ADBEdit, EditsTheFieldAndPostsWhenLeft)
{
    ControlsEnvironment env;
    TADBEdit edit;
    auto owned = std::make_unique<MemoryField>(QStringLiteral("Praha"));
    MemoryField* field = owned.get();
    edit.SetField(std::move(owned));
    EXPECT_EQ(edit.text(), QStringLiteral("Praha"));
    EXPECT_EQ(edit.maxLength(), 20);
    EXPECT_FALSE(edit.Modified());

    // Leaving an unchanged edit writes nothing to the field.
    LeaveField(&edit);
    EXPECT_EQ(field->writes, 0); // nothing changed, nothing written

    // The cursor is placed after the five letters of "Praha", so the typed text is appended.
    edit.setCursorPosition(5);
    QTest::keyClicks(&edit, QStringLiteral(" 4"));
    // The first keystroke puts the field into edit state, but its value changes only when the edit
    // is left.
    EXPECT_TRUE(field->editing);
    EXPECT_TRUE(edit.Modified());
    EXPECT_EQ(field->value, QStringLiteral("Praha"));
    LeaveField(&edit);
    EXPECT_EQ(field->value, QStringLiteral("Praha 4"));
    EXPECT_FALSE(edit.Modified());

    // The dataset side changes the value, or posts while the user is still typing.
    field->ChangeFromOutside(QStringLiteral("Brno"));
    EXPECT_EQ(edit.text(), QStringLiteral("Brno"));
    // The edit is never left; Post alone takes the typed text.
    QTest::keyClicks(&edit, QStringLiteral("-sever"));
    field->Post();
    EXPECT_EQ(field->value, QStringLiteral("Brno-sever"));

    // A field that cannot be changed takes no input.
    field->modifiable = false;
    // Once the field refuses modification, typing changes nothing. The colour stays clWindow
    // because only the edit's own ReadOnly flag drives it.
    field->ChangeFromOutside(QStringLiteral("Plzeň"));
    QTest::keyClicks(&edit, QStringLiteral("x"));
    EXPECT_EQ(edit.text(), QStringLiteral("Plzeň"));
    EXPECT_EQ(edit.Color(), clWindow); // its own ReadOnly is still False
}

TEST(ADBEdit, DateFieldIsCompletedCheckedAndOnlyThenPosted)
{
    ControlsEnvironment env(QDate(2023, 3, 15));
    struct Case { const char* typed; const char* shown; const char* message; bool posted; };
    // "5" is completed from today's month and year and posted. "32" is completed to 32.3.2023 and
    // then refused. "abc" stays as typed. A date before 1900 is replaced by today but not posted.
    const Case cases[] = {
        {"5", "5.3.2023", nullptr, true},
        {"1.1.1900", "1.1.1900", nullptr, true},
        {"abc", "abc", "'abc' není platné datum!", false},
        {"32", "32", "'32.3.2023' není platné datum!", false},
        {"31.12.1899", "15.3.2023",
         "Datum musí být větší než 1.1.1900!\r\nZadaná hodnota byla nahrazena aktuálním datem (15.3.2023).", false},
    };
    for (const Case& c : cases) {
        env.messages.calls.clear();
        TADBEdit edit;
        edit.SetCharType(ctDate);
        // A fresh edit and field for each case, so writes and messages count only the current
        // text.
        auto owned = std::make_unique<MemoryField>(QString(), true);
        MemoryField* field = owned.get();
        edit.SetField(std::move(owned));
        edit.setText(QString::fromUtf8(c.typed));
        LeaveField(&edit);
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.shown)) << c.typed;
        EXPECT_EQ(field->writes, c.posted ? 1 : 0) << c.typed;
        if (c.posted) {
            EXPECT_EQ(field->value, QString::fromUtf8(c.shown)) << c.typed;
        }
        ASSERT_EQ(env.messages.calls.size(), c.message ? 1u : 0u) << c.typed;
        if (c.message) {
            EXPECT_EQ(env.messages.calls[0].text, QString::fromUtf8(c.message));
            // The edit's own checks use the caption "Upozornění", unlike the "Chyba" box shown
            // when the field refuses a text.
            EXPECT_EQ(env.messages.calls[0].caption, QStringLiteral("Upozornění"));
        }
    }
}

TEST(ADBEdit, DateBefore1900TakesTheFocusBack)
{
    ControlsEnvironment env(QDate(2023, 3, 15));
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new TADBEdit(&window);
    edit->SetCharType(ctDate);
    edit->SetField(std::make_unique<MemoryField>(QString(), true));
    auto* next = new QLineEdit(&window);
    layout->addWidget(edit);
    layout->addWidget(next);
    window.show();
    // The window must be active for focus moves to take effect, otherwise the focus check below is
    // meaningless.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    edit->setText(QStringLiteral("31.12.1899"));
    // Moving the focus with TabFocusReason behaves like pressing Tab. processEvents lets the edit
    // run its check and take the focus back.
    next->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->text(), QStringLiteral("15.3.2023"));
}

TEST(ADBEdit, FieldRefusingTheTextReportsIt)
{
    ControlsEnvironment env;
    // ctAll has no date check of its own, so the field's exception becomes a "Chyba" box.
    TADBEdit edit; // ctAll: the field itself checks
    auto owned = std::make_unique<MemoryField>(QString(), true);
    MemoryField* field = owned.get();
    edit.SetField(std::move(owned));
    edit.setText(QStringLiteral("zítra"));
    // The refused update returns false and leaves the edit modified, so the typed text stays for
    // correction.
    EXPECT_FALSE(edit.UpdateRecord());
    ASSERT_EQ(env.messages.calls.size(), 1u);
    EXPECT_EQ(env.messages.calls[0].text, QStringLiteral("'zítra' není platné datum"));
    EXPECT_EQ(env.messages.calls[0].caption, QStringLiteral("Chyba"));
    EXPECT_TRUE(edit.Modified());
    EXPECT_EQ(field->writes, 0);
}

TEST(ADBEdit, CalculatorAndPaste)
{
    ControlsEnvironment env;
    CalculatorAnswer answer(QStringLiteral("1-3,5"));
    TADBEdit edit;
    // The calculator result is taken as it is, even though -2,5 is neither an integer nor
    // unsigned.
    edit.SetCharType(ctIntegerUnsigned); // no check of the result against the kind
    auto owned = std::make_unique<MemoryField>(QStringLiteral("7"));
    MemoryField* field = owned.get();
    edit.SetField(std::move(owned));
    // Ctrl+K opens the calculator through the installed runner: 1-3,5 = -2,5.
    QTest::keyClick(&edit, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), QStringLiteral("-2,5"));
    EXPECT_TRUE(edit.Modified());
    LeaveField(&edit);
    EXPECT_EQ(field->value, QStringLiteral("-2,5"));
    EXPECT_TRUE(env.messages.calls.empty());

    // Read-only: the calculator still opens, but the value stays.
    edit.SetReadOnly(true);
    // The calculator still runs, so the count reaches 2, but a read-only edit keeps its text.
    QTest::keyClick(&edit, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(answer.calls, 2);
    EXPECT_EQ(edit.text(), QStringLiteral("-2,5"));
    edit.SetReadOnly(false);

    // A refused paste beeps; an accepted one converts.
    edit.SetCharType(ctFloat);
    edit.clear();
    // The system clipboard is shared by the whole application. "1a" is refused with one beep and
    // the text stays empty; "2.75" is pasted with its point turned into a comma.
    QApplication::clipboard()->setText(QStringLiteral("1a"));
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(env.beeps, 1);
    EXPECT_EQ(edit.text(), QString());
    QApplication::clipboard()->setText(QStringLiteral("2.75"));
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), QStringLiteral("2,75"));
    EXPECT_EQ(env.beeps, 1);
}

TEST(AComboBox, ColourRuleAndReadOnlyColour)
{
    TAComboBox box;
    // Default ReadOnlyColor, checked before any state changes.
    EXPECT_EQ(box.ReadOnlyColor(), clMenuBar);
    const Qt::FocusPolicy tabStop = box.focusPolicy();
    box.SetReadOnly(true);
    // Read-only shows clBtnFace regardless of ReadOnlyColor and removes the box from the tab
    // order; clearing read-only restores the saved focus policy.
    EXPECT_EQ(box.Color(), clBtnFace); // the rule wins over ReadOnlyColor
    EXPECT_EQ(box.focusPolicy(), Qt::NoFocus);
    box.SetReadOnly(false);
    EXPECT_EQ(box.Color(), clWindow);
    EXPECT_EQ(box.focusPolicy(), tabStop);
    // The required colour survives a read-only round trip. Disabling shows clBtnFace, and enabling
    // again brings the required colour back.
    box.SetRequired(true);
    box.SetReadOnly(true);
    box.SetReadOnly(false);
    EXPECT_EQ(box.Color(), gRequiredColor);
    box.SetEnabled(false);
    EXPECT_EQ(box.Color(), clBtnFace);
    box.SetEnabled(true);
    EXPECT_EQ(box.Color(), gRequiredColor);
}

TEST(AComboBox, ReadOnlyKeepsTheChosenItem)
{
    TAComboBox box;
    box.SetStyle(csDropDownList);
    box.addItems({QStringLiteral("jedna"), QStringLiteral("dva"), QStringLiteral("tři")});
    box.setCurrentIndex(1);
    QSignalSpy changes(&box, &TAComboBox::Changed);

    box.SetReadOnly(true);
    // A user's choice is imitated by setting the index and emitting activated by hand. The
    // read-only box returns to index 1 and emits no Changed.
    box.setCurrentIndex(2); // as a choice by the user would
    emit box.activated(2);
    EXPECT_EQ(box.currentIndex(), 1);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_FALSE(box.Modified());
    // A read-only box does not open its list.
    box.showPopup();
    EXPECT_FALSE(box.view()->isVisible());

    box.SetReadOnly(false);
    box.setCurrentIndex(2);
    emit box.activated(2);
    EXPECT_EQ(box.currentIndex(), 2);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(box.Modified());
    // SQLSafeText doubles every single quote, so the text can be placed inside an SQL string
    // literal.
    box.setItemText(0, QStringLiteral("rock'n'roll"));
    box.setCurrentIndex(0);
    EXPECT_EQ(box.SQLSafeText(), QStringLiteral("rock''n''roll"));
}

TEST(AComboBox, ItemPictureByItsKey)
{
    auto list = SolidList(4);
    TAComboBox box;
    box.SetStyle(csOwnerDrawFixed);
    box.SetImageList(list.get());
    // Items have the form "name=key"; ItemName returns the part before '=', or the whole text when
    // there is no key.
    box.addItems({QStringLiteral("Praha=PH"), QStringLiteral("Brno=BR"), QStringLiteral("Ostrava=OV"),
                  QStringLiteral("Bez klíče"), QStringLiteral("Zlín=ZL")});
    // Keys map to image indices. PH=3 is in range; BR=x is not a number and gives -1; OV has no
    // entry and gives -1. ZL=7 is returned as 7 even though the list holds only 4 pictures.
    box.SetImageValueNamesText(QStringLiteral("PH=3,BR=x,ZL=7"));
    struct Case { int index; const char* name; int image; };
    const Case cases[] = {
        {0, "Praha", 3}, {1, "Brno", -1}, {2, "Ostrava", -1}, {3, "Bez klíče", -1}, {4, "Zlín", 7}, {9, "", -1},
    };
    // Index 9 lies beyond the five items and gives an empty name and -1.
    for (const Case& c : cases) {
        EXPECT_EQ(box.ItemName(c.index), QString::fromUtf8(c.name)) << c.index;
        EXPECT_EQ(box.ItemImageIndex(c.index), c.image) << c.index;
    }

    // Drawn: the picture at (left + 2, top), the text after the picture's width + 8.
    auto draw = [&](int index) {
        // The point (10,8) checked below lies inside a 16-pixel picture drawn from x = 2.
        QImage canvas(120, 16, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::white);
        QPainter p(&canvas);
        p.setBrush(Qt::white);
        p.setPen(Qt::black);
        box.DrawItem(&p, canvas.rect(), index, false);
        return canvas;
    };
    // Item 0 draws picture 3, whose colour is (40*3, 255-40*3, 0) = (120,135,0).
    EXPECT_EQ(QColor(draw(0).pixel(2 + 8, 8)), QColor(120, 135, 0)); // picture 3
    EXPECT_EQ(QColor(draw(1).pixel(2 + 8, 8)), QColor(Qt::white));   // key not a number
    // Index 7 is outside the four-picture list, so nothing is drawn there.
    EXPECT_EQ(QColor(draw(4).pixel(2 + 8, 8)), QColor(Qt::white));   // outside the list
    // A handler of its own replaces the drawing.
    int handled = 0;
    // The handler receives item 4 and draws nothing, so the canvas stays white where the text
    // would otherwise start.
    box.SetOnDrawItem([&](QPainter*, const QRect&, int index, bool) { handled += index; });
    const QImage plain = draw(4);
    EXPECT_EQ(handled, 4);
    EXPECT_EQ(QColor(plain.pixel(60, 8)), QColor(Qt::white));
}

TEST(AImage, ShowsThePictureOfItsIndex)
{
    auto list = SolidList(5);
    TAImage image;
    EXPECT_TRUE(image.Picture().isNull());
    // An index set before any list is kept and applied once the list arrives.
    image.SetImageIndex(4); // the index may come before the list
    EXPECT_TRUE(image.Picture().isNull());
    image.SetImageList(list.get());
    EXPECT_EQ(image.Picture(), list->Image(4));
    EXPECT_FALSE(image.pixmap().isNull());
    // Index 5 is outside a five-picture list, so both the picture and the shown pixmap are empty.
    image.SetImageIndex(5);
    EXPECT_TRUE(image.Picture().isNull());
    EXPECT_TRUE(image.pixmap().isNull());
    image.SetImageIndex(-1);
    EXPECT_TRUE(image.Picture().isNull());
    image.SetImageIndex(0);
    // Removing the list empties the picture even though the index 0 would be valid.
    image.SetImageList(nullptr);
    EXPECT_TRUE(image.Picture().isNull());
}

TEST(EnterIsTab, CheckBoxAndComboBoxMoveOn)
{
    ControlsEnvironment env;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* check = new TACheckBox(QStringLiteral("Příště nezobrazovat"), &window);
    check->setFocusPolicy(Qt::StrongFocus);
    auto* box = new TAComboBox(&window);
    box->SetStyle(csDropDownList);
    box->addItems({QStringLiteral("a"), QStringLiteral("b")});
    auto* last = new QLineEdit(&window);
    layout->addWidget(check);
    layout->addWidget(box);
    layout->addWidget(last);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // A check box moves on with Enter by default.
    EXPECT_TRUE(check->EnterIsTab());
    check->setFocus();
    // Return moves the focus to the combo box without toggling the check box.
    QTest::keyClick(check, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(box->hasFocus());
    EXPECT_FALSE(check->isChecked());
    // In the combo box, Return moves on to the line edit instead of opening the list.
    QTest::keyClick(box, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(last->hasFocus());
    EXPECT_FALSE(box->view()->isVisible());

    // With the option off, Return leaves the focus on the check box.
    check->SetEnterIsTab(false);
    check->setFocus();
    QTest::keyClick(check, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(check->hasFocus());
}

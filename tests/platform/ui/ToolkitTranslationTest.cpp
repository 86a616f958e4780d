// The toolkit's own texts in Czech once its translation is installed: the standard buttons of
// its dialogs and the labels of its file dialog.
#include "platform/ui/ToolkitTranslation.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>

TEST(ToolkitTranslation, TheToolkitSpeaksCzechOnceInstalled)
{
    // The button box built before installing shows the English "Cancel", so the Czech texts
    // checked later must come from the installed translation.
    QDialogButtonBox before(QDialogButtonBox::Cancel);
    EXPECT_EQ(before.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));

    ASSERT_TRUE(InstallToolkitTranslation(QStringLiteral("cs")));
    // A second install for the same language still reports success, and the count below shows it
    // adds no second translator to the application.
    EXPECT_TRUE(InstallToolkitTranslation(QStringLiteral("cs")));
    EXPECT_EQ(QCoreApplication::instance()->findChildren<QTranslator*>().size(), 1) << "one translator, installed once";

    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes | QDialogButtonBox::No);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Zrušit"));
    EXPECT_EQ(box.button(QDialogButtonBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Ano"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:").remove(QLatin1Char('&')),
              QStringLiteral("Název souboru:"));

    // A language with no shipped translation returns false and leaves the one installed translator
    // in place.
    EXPECT_FALSE(InstallToolkitTranslation(QStringLiteral("xx"))) << "a language the toolkit does not ship";
    EXPECT_EQ(QCoreApplication::instance()->findChildren<QTranslator*>().size(), 1);
}

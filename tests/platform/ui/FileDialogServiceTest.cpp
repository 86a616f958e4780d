/*
 * Checks ToQtFileFilter, which turns pipe-separated name|pattern pairs into Qt's "name (patterns)"
 * form joined by ;;. It also checks the recording service, which stands in for FileDialogService()
 * while its Scope is alive.
 */
#include "platform/ui/FileDialogService.h"

#include <gtest/gtest.h>

TEST(FileDialogService, ClassicFiltersBecomeQtFilters)
{
    // Semicolons between patterns become spaces, *.* becomes *, and an empty filter stays empty.
    const std::pair<QString, QString> cases[] = {
        {"XML soubory|*.xml|Všechny soubory|*.*", "XML soubory (*.xml);;Všechny soubory (*)"},
        {"Obrázky|*.png;*.jpg", "Obrázky (*.png *.jpg)"},
        {"Soubory pdf|*.pdf", "Soubory pdf (*.pdf)"},
        {"", ""},
    };
    for (const auto& [classic, qt] : cases)
        EXPECT_EQ(ToQtFileFilter(classic), qt) << classic.toStdString();
}

TEST(FileDialogService, RecorderAnswersInOrderThenCancels)
{
    RecordingFileDialogService recorder;
    recorder.answers = {QStringLiteral("/data/a.xml")};
    {
        RecordingFileDialogService::Scope scope(recorder);
        EXPECT_EQ(FileDialogService().GetOpenFileName(nullptr, "Otevřít", "/data", "XML soubory|*.xml"),
                  QStringLiteral("/data/a.xml"));
        // The only queued answer is used up, so the save dialog gets an empty string, which reads
        // as cancelled.
        EXPECT_EQ(FileDialogService().GetSaveFileName(nullptr, "Uložit", "b.pdf", ""), QString());
    }
    ASSERT_EQ(recorder.calls.size(), 2u);
    EXPECT_EQ(recorder.calls[0].kind, RecordingFileDialogService::Kind::Open);
    EXPECT_EQ(recorder.calls[0].filter, QStringLiteral("XML soubory|*.xml"));
    EXPECT_EQ(recorder.calls[1].kind, RecordingFileDialogService::Kind::Save);
    EXPECT_EQ(recorder.calls[1].path, QStringLiteral("b.pdf"));
    // Without a display the default answers every dialog as cancelled.
    EXPECT_EQ(FileDialogService().GetExistingDirectory(nullptr, "Složka", "/"), QString());
}

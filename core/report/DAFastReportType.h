// Report parameters of the product family's printing helper: a default folder and a user
// folder for report files, and the printing switches. Declared for the family's printing
// code; the viewer creates no instance.
#pragma once

#include <QString>
#include <functional>

class TFRParams
{
public:
    enum TPrintType { ptPreview, ptPrint, ptDesign };

    QString DefaultDir() const { return fvDefaultDir; }
    void SetDefaultDir(const QString& Value);
    QString UserDir() const { return fvUserDir; }
    void SetUserDir(const QString& Value);

    TPrintType PrintType = ptPreview;
    bool PrintEnabled = true;
    int Buttons = 0;
    bool Localization = false;
    QString LocalizationFile;
    QString LocalizationLanguage;
    std::function<void(const QString& name, const QString& value)> OnSetGloalVariable;

    // A folder name with one trailing backslash; the empty text stays empty.
    static QString IncludeBackslash(const QString& Value);

private:
    QString fvUserDir;
    QString fvDefaultDir;
};

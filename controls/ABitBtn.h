// Push button whose picture comes from an image list by index; the greyed picture of the
// disabled state comes from the list's "dis" twin when it has one.
#pragma once

#include "controls/ImageList.h"

#include <QPointer>
#include <QPushButton>

class TABitBtn : public QPushButton
{
    Q_OBJECT
public:
    explicit TABitBtn(QWidget* parent = nullptr);

    TImageList* Images() const { return FImages; }
    void SetImages(TImageList* value);
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int value);

    // The picture (and the disabled one beside it when NumGlyphs is 2).
    const QImage& Glyph() const { return FGlyph.Glyph; }
    int NumGlyphs() const { return FGlyph.NumGlyphs; }

private:
    void UpdateGlyph();

    QPointer<TImageList> FImages;
    int FImageIndex = -1;
    TButtonGlyph FGlyph;
};

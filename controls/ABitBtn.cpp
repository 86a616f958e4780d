// Push button with a picture from an image list (see ABitBtn.h).
#include "controls/ABitBtn.h"

#include <QIcon>
#include <QPixmap>

TABitBtn::TABitBtn(QWidget* parent) : QPushButton(parent) {}

void TABitBtn::SetImages(TImageList* value)
{
    FImages = value;
    UpdateGlyph();
}

void TABitBtn::SetImageIndex(int value)
{
    FImageIndex = value;
    UpdateGlyph();
}

void TABitBtn::UpdateGlyph()
{
    // The index is kept while no list is set, so index and list may come in either order.
    if (FImageIndex < 0)
        FImageIndex = -1;
    FGlyph = BuildButtonGlyph(FImages, FImageIndex);
    QIcon icon;
    if (!FGlyph.IsEmpty()) {
        icon.addPixmap(QPixmap::fromImage(FGlyph.Part(true)), QIcon::Normal);
        // Without a twin the style greys the picture itself.
        if (FGlyph.NumGlyphs == 2)
            icon.addPixmap(QPixmap::fromImage(FGlyph.Part(false)), QIcon::Disabled);
        setIconSize(FGlyph.Part(true).size());
    }
    setIcon(icon);
    update();
}

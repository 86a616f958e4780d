// Picture control fed from an image list (see AImage.h).
#include "controls/AImage.h"

#include <QPixmap>

TAImage::TAImage(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    // This runs once with index -1, so the label starts empty.
    UpdatePicture();
}

void TAImage::SetImageIndex(int value)
{
    FImageIndex = value;
    UpdatePicture();
}

void TAImage::SetImageList(TImageList* value)
{
    FImageList = value;
    UpdatePicture();
}

void TAImage::UpdatePicture()
{
    // Resetting first means a missing list or an out-of-range index leaves a null picture, and
    // clear() then empties the label.
    FPicture = QImage();
    if (FImageList && FImageIndex >= 0 && FImageIndex < FImageList->Count())
        FPicture = FImageList->Image(FImageIndex);
    if (FPicture.isNull())
        clear();
    else
        setPixmap(QPixmap::fromImage(FPicture));
}

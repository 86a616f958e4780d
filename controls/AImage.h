// Picture control that shows one picture of an image list by index; nothing when the list
// is missing or the index lies outside it.
#pragma once

#include "controls/ImageList.h"

#include <QLabel>
#include <QPointer>

class TAImage : public QLabel
{
    Q_OBJECT
public:
    explicit TAImage(QWidget* parent = nullptr);

    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int value);
    TImageList* ImageList() const { return FImageList; }
    void SetImageList(TImageList* value);

    // The picture shown; a null image when none.
    const QImage& Picture() const { return FPicture; }

private:
    void UpdatePicture();

    int FImageIndex = -1;
    QPointer<TImageList> FImageList;
    QImage FPicture;
};

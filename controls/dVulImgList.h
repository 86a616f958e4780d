// The shared image lists of the program's windows. Buttons and image controls take their
// pictures from these lists by index instead of storing one per control; forms refer to
// them by name (imgList16, imgList48) and a list's greyed twin is its name with "dis"
// appended. The one instance is created by the start-up function before any window.
#pragma once

#include "controls/ImageList.h"

#include <QObject>

class TdmVulImgList : public QObject
{
    Q_OBJECT
public:
    explicit TdmVulImgList(QObject* owner = nullptr);

    TImageList* imgList16;          // 16 x 16, general toolbar pictures (26 open file, 44 cancel)
    TImageList* imgList32;          // 32 x 32
    TImageList* imgList16dis;       // greyed twins of imgList16
    TImageList* imgList32dis;       // greyed twins of imgList32
    TImageList* imgList33_19;       // 33 x 19
    TImageList* imgList20;          // 20 x 20
    TImageList* imgRegistrZarizeni; // 16 x 16, pictures of the facility register
    TImageList* imgList48;          // 48 x 48, message boxes: 0 information, 1 warning, 2 error, 3 question
};

// The one instance; nullptr before CreateImageLists and after FreeImageLists.
extern TdmVulImgList* dmVulImgList;

// Creates the shared lists unless they exist; runs before any window that uses them.
// Answers the instance.
TdmVulImgList* CreateImageLists();
void FreeImageLists();

// The shared image lists (see dVulImgList.h). Pictures come from the program's resources,
// one file per used index under ":/imglist/<list name>/<index>.png"; every other slot stays
// empty. The greyed twins are computed from their lists.
#include "controls/dVulImgList.h"

#include <QDir>
#include <QFileInfo>

TdmVulImgList* dmVulImgList = nullptr;

namespace {

// Fills a list from the resource folder named after it. A file name that is not an integer is
// skipped, and an index outside the list is ignored because SetImage refuses it; e.g. "26.png" of
// imgList16 lands in slot 26.
void LoadPictures(TImageList* list)
{
    const QDir dir(QStringLiteral(":/imglist/") + list->objectName());
    const QStringList files = dir.entryList(QStringList{QStringLiteral("*.png")}, QDir::Files);
    for (const QString& file : files) {
        bool ok = false;
        const int index = QFileInfo(file).completeBaseName().toInt(&ok);
        if (ok)
            list->SetImage(index, QImage(dir.filePath(file)));
    }
}

// Greys each filled slot into the same index of the twin, so the twin's empty slots match the
// list's.
void FillTwin(const TImageList* list, TImageList* twin)
{
    for (int i = 0; i < list->Count(); ++i)
        if (list->HasPicture(i))
            twin->SetImage(i, TImageList::Greyed(list->Image(i)));
}

} // namespace

static void InitImageResources()
{
    Q_INIT_RESOURCE(imglist); // the resources live in a static library
}

TdmVulImgList::TdmVulImgList(QObject* owner) : QObject(owner)
{
    setObjectName(QStringLiteral("dmVulImgList"));
    InitImageResources();
    imgList16 = new TImageList(QStringLiteral("imgList16"), 16, 16, 367, this);
    imgList32 = new TImageList(QStringLiteral("imgList32"), 32, 32, 133, this);
    imgList16dis = new TImageList(QStringLiteral("imgList16dis"), 16, 16, 367, this);
    imgList32dis = new TImageList(QStringLiteral("imgList32dis"), 32, 32, 133, this);
    imgList33_19 = new TImageList(QStringLiteral("imgList33_19"), 33, 19, 6, this);
    imgList20 = new TImageList(QStringLiteral("imgList20"), 20, 20, 1, this);
    imgRegistrZarizeni = new TImageList(QStringLiteral("imgRegistrZarizeni"), 16, 16, 16, this);
    imgList48 = new TImageList(QStringLiteral("imgList48"), 48, 48, 4, this);
    // The twins get no files of their own; they are filled only after their lists have loaded,
    // since FillTwin copies what the lists hold at that moment.
    for (TImageList* list : {imgList16, imgList32, imgList33_19, imgList20, imgRegistrZarizeni, imgList48})
        LoadPictures(list);
    FillTwin(imgList16, imgList16dis);
    FillTwin(imgList32, imgList32dis);
}

TdmVulImgList* CreateImageLists()
{
    // A second call returns the existing instance instead of building another.
    if (!dmVulImgList)
        dmVulImgList = new TdmVulImgList();
    return dmVulImgList;
}

void FreeImageLists()
{
    // Deleting the owner deletes its lists; the cleared pointer lets a later CreateImageLists
    // build them anew.
    delete dmVulImgList;
    dmVulImgList = nullptr;
}

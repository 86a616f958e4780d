// Image lists and the glyphs that picture buttons build from them (see ImageList.h).
#include "controls/ImageList.h"

#include "controls/uAKomponenty.h"

#include <QPainter>

// The list starts with count empty slots, and a negative count gives none.
TImageList::TImageList(const QString& name, int width, int height, int count, QObject* owner)
    : QObject(owner), FWidth(width), FHeight(height), FImages(size_t(qMax(0, count)))
{
    setObjectName(name);
}

// Every stored picture has the list's size and premultiplied format. A picture of another aspect
// is scaled to fit and then centred on transparency. For example, 32x16 in a 16x16 list becomes
// 16x8, drawn 4 pixels down.
QImage TImageList::Fit(const QImage& image) const
{
    QImage fitted = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (fitted.width() != FWidth || fitted.height() != FHeight)
        fitted = fitted.scaled(FWidth, FHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (fitted.size() == QSize(FWidth, FHeight))
        return fitted;
    // Keeps the aspect: centred on a transparent picture of the list's size.
    QImage framed(FWidth, FHeight, QImage::Format_ARGB32_Premultiplied);
    framed.fill(Qt::transparent);
    QPainter p(&framed);
    p.drawImage((FWidth - fitted.width()) / 2, (FHeight - fitted.height()) / 2, fitted);
    return framed;
}

bool TImageList::SetImage(int index, const QImage& image)
{
    if (index < 0 || index >= Count())
        return false;
    // A null image empties the slot. An index outside the list returns false and never grows it.
    FImages[size_t(index)] = image.isNull() ? QImage() : Fit(image);
    return true;
}

int TImageList::Add(const QImage& image)
{
    FImages.push_back(image.isNull() ? QImage() : Fit(image));
    return Count() - 1;
}

bool TImageList::HasPicture(int index) const
{
    return index >= 0 && index < Count() && !FImages[size_t(index)].isNull();
}

QImage TImageList::Image(int index) const
{
    return HasPicture(index) ? FImages[size_t(index)] : QImage();
}

void TImageList::Draw(QPainter* painter, int x, int y, int index, bool enabled) const
{
    if (!HasPicture(index))
        return;
    // Disabled pictures are greyed at each draw and are not stored.
    painter->drawImage(x, y, enabled ? FImages[size_t(index)] : Greyed(FImages[size_t(index)]));
}

TImageList* TImageList::DisabledTwin() const
{
    QObject* owner = parent();
    if (!owner || objectName().isEmpty())
        return nullptr;
    // The twin is a direct child of the same owner, named like this list plus "dis". A list
    // without an owner or a name has no twin.
    return owner->findChild<TImageList*>(objectName() + QStringLiteral("dis"), Qt::FindDirectChildrenOnly);
}

QImage TImageList::Greyed(const QImage& image)
{
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const QRgb px = line[x];
            // Lightened grey of the picture's brightness, at half its opacity.
            const int grey = 96 + qGray(px) * 5 / 8;
            line[x] = qRgba(grey, grey, grey, qAlpha(px) / 2);
        }
    }
    return result.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage TButtonGlyph::Part(bool enabled) const
{
    // The glyph is a strip of NumGlyphs equal pictures, enabled first and disabled second. Without
    // a second picture the disabled part is empty.
    if (Glyph.isNull() || (!enabled && NumGlyphs < 2))
        return QImage();
    const int w = Glyph.width() / NumGlyphs;
    return Glyph.copy(enabled ? 0 : w, 0, w, Glyph.height());
}

TButtonGlyph BuildButtonGlyph(const TImageList* images, int index)
{
    TButtonGlyph result;
    if (!images || index < 0 || index >= images->Count())
        return result;
    QImage glyph(images->Width(), images->Height(), QImage::Format_ARGB32_Premultiplied);
    glyph.fill(Qt::transparent);
    {
        TCanvasLock::Scope lock(&glyph);
        QPainter p(&glyph);
        images->Draw(&p, 0, 0, index, true);
    }
    const TImageList* twin = images->DisabledTwin();
    // The twin must hold the same index. Its picture is drawn enabled, since it is already the
    // disabled look, and both halves take the twin's width.
    if (twin && index < twin->Count()) {
        // Twice the twin's width: the picture, then the twin's greyed one.
        QImage both(twin->Width() * 2, twin->Height(), QImage::Format_ARGB32_Premultiplied);
        both.fill(Qt::transparent);
        {
            TCanvasLock::Scope lock(&both);
            QPainter p(&both);
            p.drawImage(0, 0, glyph);
            twin->Draw(&p, twin->Width(), 0, index, true);
        }
        result.Glyph = both;
        result.NumGlyphs = 2;
    } else {
        result.Glyph = glyph;
    }
    return result;
}
